#pragma once

// Records that the messenger hands to its UI sink and takes in its requests.
// A record passed to a sink operation lives only for that call; a sink copies what it keeps.
// Numbers that another component reads as pointers are pointer-sized; the rest keep the
// width the messenger gives them.

#include "win32/WinTypes.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ns_kavo_messager {

using IdList = std::vector<std::u16string>;
using IdSet = std::set<std::u16string>;

// Three texts and one 64-bit value carried as two 32-bit halves (valueA low, valueB high).
// The module sends it as the payload of its message notifications; some sink operations
// pass the messenger's own copy straight through, so both sides share this layout.
struct tagStringTriple {
  std::u16string first;
  std::u16string second;
  std::u16string third;
  uint32_t valueA = 0;
  uint32_t valueB = 0;
};

// A contact-invitation notice; the second text names a chat session. The code stays 318
// unless the messenger says otherwise.
struct tagSessionNotifyParam {
  std::u16string address;
  std::u16string sessionId;
  INT_PTR value1 = 0;
  INT_PTR value2 = 0;
  int code = 318;
};

// One entry of the buddy list the messenger loads at sign-in.
struct BuddyListEntry {
  std::u16string groupId;
  IdList buddyJids;
};

// The answer to adding a buddy: four texts, then the result.
struct AddBuddyResultRecord {
  std::u16string jid;
  std::u16string email;
  std::u16string name;
  std::u16string requestId;
  int result = 0;
};

// A contact request or its answer; the second text is the requester's session.
struct ContactRequestInfo {
  std::u16string address;
  std::u16string sessionId;
  int state = 0;
};

// A member entry of a group result.
struct GroupMemberEntry {
  std::u16string jid;
  std::u16string name;
  int value = 0;
};

// A notice about several members of a group at once (joined by link, moved in, a channel's
// own notice), passed to the UI sink by address as its value: the group, who acted (for a
// link, its owner), the members (value: the mark or member type the notice reads), and the
// notice's flags and member type.
struct MembersNoticeRecord {
  std::u16string groupId;
  std::u16string actorJid;
  std::u16string actorName;
  std::vector<GroupMemberEntry> members;
  LONGLONG time = 0;  // µs; 0: now
  int memberType = 0;
  int firstFlag = 0;
  int secondFlag = 0;
};

// The outcome of a group or channel action (create, invite, remove, rename, leave).
struct GroupActionResult {
  int code = 0;            // 0 for success
  std::u16string firstId;  // the buddy the event is about
  std::u16string secondId;
  std::u16string groupId;
  std::vector<GroupMemberEntry> members;
  int u1 = 0;
  int u2 = 0;
  int u3 = 0;
  LONGLONG time = 0;
  std::vector<GroupMemberEntry> changes;
  std::u16string text;
  int v1 = 0;
  int v2 = 0;
  int v3 = 0;
  int v4 = 0;
  int errorValue = 0;  // shown with the "limit reached" error text
  int openChat = 0;    // set on success: open the group's chat instead of notifying
  int w = 0;
  int y = 0;
  IdList ids;
  std::u16string fourthId;  // the second group of a result that names two
};

// Two results in one answer: a group part and a setting part, each present when its flag is set.
struct GroupCombinedResult {
  std::u16string firstId;
  std::u16string secondId;
  std::u16string groupId;
  std::u16string fourthId;
  LONGLONG time = 0;
  std::u16string text;
  int v1 = 0;
  int v2 = 0;
  int v3 = 0;
  int v4 = 0;
  int y = 0;
  INT_PTR settingValueA = 0;
  INT_PTR settingValueB = 0;
  int hasGroupPart = 0;
  int hasSettingPart = 0;
};

// A change of one group property.
struct GroupPropertyChange {
  std::u16string groupId;
  std::u16string propertyText;
  int y = 0;
};

// A session that waits for the messenger (for example a chat being created).
struct PendingSessionInfo {
  int state = 0;
  std::u16string sessionId;
};

// A pinned message of a pin event.
struct PinnedMessageEntry {
  LONGLONG serverTime = 0;
  std::u16string senderJid;
};

// A message was pinned or unpinned in a session.
struct PinEventRecord {
  int result = 0;  // not 0: the action failed and the module shows its own tip
  std::u16string sessionId;
  std::u16string actorJid;
  std::u16string actorName;
  std::u16string noticeMessageId;
  LONGLONG noticeTime = 0;  // ms
  LONGLONG secondValue = 0;
  std::vector<PinnedMessageEntry> pinned;
  int noLink = 0;        // unpin only
  int alsoUnpinned = 0;  // a removed pin that also counts as an unpin
};

// A session's pinned-message record (GetPinnedMessageInfo). The module reads only the
// pinned message's id and who pinned it; the rest is the server's own.
struct PinnedMessageRecord {
  std::u16string first;
  std::u16string messageId;
  std::u16string third;
  LONGLONG timeA = 0;
  LONGLONG timeB = 0;
  unsigned char flag = 0;
  std::u16string pinnerJid;
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
};

// One earlier pin of a session's pin history; the module reads the message id.
struct PinHistoryRecord {
  std::u16string first;
  std::u16string messageId;
  LONGLONG serverTime = 0;
  std::u16string pinnerJid;
};

// What a message's update operation takes from a chat view (role name: the update record):
// the items to apply, nothing to do when empty.
struct MessageUpdateRecord {
  IdList items;
};

// A link-preview request (the link and the text the messenger supplies) and the record the
// messenger fills for it.
struct LinkPreviewRequest {
  std::u16string link;
  std::u16string text;
};
struct LinkPreviewRecord {
  std::u16string title;
  std::u16string description;
  std::u16string imagePath;
  int state = 0;
};

// A device signed in to the user's account; copied by value.
struct kDeviceInfo {
  std::u16string deviceName;
  std::u16string deviceId;
  std::u16string resource;
  int resType = 0;             // 2 and 3 are mobile kinds, 4 a room device
  int isCurrentSession = 0;    // 0 or 1
  int isSupportedSignOut = 0;  // 0 or 1
  int presenceStatus = 0;
  int presenceSubStatus = 0;
};

// A meeting or call event inside a chat, with a block of three further values.
struct MessageStateRecord {
  int value = 0;
  std::u16string sessionId;
  LONGLONG time = 0;
  std::u16string messageId;
  int values[4] = {0, 0, 0, 0};
  std::u16string text1;
  std::u16string text2;
  std::u16string text3;
  int block[3] = {0, 0, 0};
  // The meeting a meeting event of a chat is about; 0 for other events.
  LONGLONG meetingNumber = 0;
};

// The end of a file transfer.
enum FileTransferState : int {
  FileTransfer_Canceled = 0,
  FileTransfer_Uploaded = 1,
  FileTransfer_Downloaded = 2,
  FileTransfer_Failed = 3,
};

struct FileTransferResult {
  int state = FileTransfer_Uploaded;
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string fileId;  // the text after the state and the id block
  std::u16string localPath;
  IdSet sharedSessions;  // sessions the file went to; may be empty
};

// A message that was revoked or edited. The revocation's fields follow the three both events
// carry; an edit leaves them empty.
struct MessageChangeInfo {
  std::u16string messageId;
  std::u16string sessionId;
  LONGLONG serverTime = 0;
  std::u16string actorId;     // who deleted the message
  std::u16string senderId;    // who had sent it
  int kind = 0;               // the message's kind
  LONGLONG deletionTime = 0;  // ms
  LONGLONG valueA = 0;        // two values the messenger takes back with the notice
  LONGLONG valueB = 0;
  LONGLONG threadValue = 0;   // the thread the message belonged to, 0: none
  LONGLONG threadValue2 = 0;  // the thread-data service's second value
  int flagA = 0;
  int flagB = 0;
  int reason = 0;  // 3: removed by the service's rules rather than by a person
};

// A message file's state: whether there is a file, then its transfer state.
struct FileStateRecord {
  int hasFile = 0;
  int state = 0;
};

// One rendition of a GIF record: where it is served and its size in bytes.
struct GiphyRendition {
  std::u16string address;
  LONGLONG size = 0;
};

// One of the messenger's GIF records, which a GIF message names by id: the local paths of
// its two variants (variant 0 the sender's own file, variant 1 the downloaded file), index
// by variant; the GIF's page, its three renditions and the search keys it was found by.
struct GiphyInfoRecord {
  std::u16string gifId;
  std::u16string variantPaths[2];
  std::u16string pageLink;
  GiphyRendition renditions[3];
  IdList searchKeys;
};

// What starts a GIF's download: the record's id, the search key, the session, the address
// of the rendition to fetch and a flag.
struct GiphyDownloadParam {
  std::u16string gifId;
  std::u16string searchKey;
  std::u16string sessionId;
  std::u16string address;
  int flag = 1;
};

// The messenger's answer to a buddy-detail request.
struct BuddyDetailRecord {
  int result = 0;
  std::u16string requestId;
  std::u16string jid;
  std::u16string text1;
  std::u16string text2;
  std::u16string text3;
  std::u16string text4;
  LONGLONG value = 0;
  std::u16string text5;
};

// A server notice: its kind, then what it carries.
struct ServerNoticeRecord {
  int kind = 0;
  std::u16string first;
  std::u16string second;
};

// What the GIF queries ask for (the GIF panel's search and the GIF item's lookup): the query
// text, a second text (a paging value or a second id), how many and from where, and the
// rating the results may carry (empty: any).
struct GifQueryRecord {
  std::u16string query;
  std::u16string secondText;
  int count = 1;
  int offset = 0;
  std::u16string rating;
};
// The GIF panel's search request is that query record: the keyword is the query, the session
// id the second text.
using GiphySearchParam = GifQueryRecord;

// GIF answers.
struct GiphyListAnswer {
  int result = 0;
  std::u16string requestId;
  IdList gifIds;
  std::u16string searchText;
};

struct GiphyDownloadAnswer {
  int result = 0;
  std::u16string requestId;
  std::u16string sessionId;
};

// A conference event shown as a toast.
struct ConferenceEventRecord {
  std::u16string senderJid;
  int type = 0;
  LONGLONG meetingNumber = 0;
};

// The outcome of a custom buddy-group action.
struct CustomGroupResult {
  int code = 0;  // the operation (2: rename)
  std::u16string groupId;
  IdList members;
  std::u16string name;
  std::u16string requestId;
  int result = 0;  // 0 done, else the backend's error code
};

// A message the messenger sent on the user's behalf (shared or forwarded).
struct SentMessageInfo {
  int kind = 0;
  std::u16string sessionId;
  std::u16string messageId;
};

class IRichTextBuilder;

// One mention inside a message text: whom (for everyone in a group, the group's own id),
// where it starts and ends, and its type (2 with the session's id: every member).
struct MentionItem {
  std::u16string jid;
  uint32_t start = 0;
  uint32_t end = 0;
  uint32_t type = 0;
};
using MentionList = std::vector<MentionItem>;

// One range of formatted text, keyed in a StyleRangeMap by its style kind. Start and end are
// signed: (-1, -1) marks a range a conversion dropped. The two states close the record.
struct StyleRange {
  int32_t rangeStart = 0;
  int32_t rangeEnd = 0;
  std::u16string rangeTextA;
  std::u16string rangeTextB;
  uint32_t numbers[5] = {0, 0, 0, 0, 0};
  int64_t rangeValue = 0;
  std::u16string texts[5];
  uint32_t rangeNumber = 0;
  int32_t rangeStateA = 0;
  int32_t rangeStateB = 0;
};
using StyleRangeMap = std::map<int64_t, std::vector<StyleRange>>;

// The messenger's style span of a message text. A span read back from a message has the
// same layout; start and end stay -1 until set.
struct StyleSpan {
  std::u16string text;
  int32_t start = -1;
  int32_t end = -1;
  uint32_t styleKind = 0;
  uint32_t styleValue = 0;
  std::u16string firstText;
  std::u16string secondText;
};

// A session's draft as the session keeps it: the text, the draft time (seconds), a second
// text, the style spans of the text, and the compose box's style items (font styles and the
// attachments past the end of the text, as a message carries them).
struct ChatDraftRecord {
  std::u16string text;
  LONGLONG draftTime = 0;
  std::u16string secondText;
  std::vector<StyleSpan> spans;
  StyleRangeMap styleItems;
};

// The file description of a file message. kind 0: the message carries no file; for a file
// kept by an outside storage service, the service's code 1 to 5.
struct ChatFileInfo {
  uint32_t fileKind = 0;
  std::u16string fileTextA;
  std::u16string localPath;
  std::u16string fileTextC;
  std::u16string fileTextD;
  std::u16string fileTextE;
  std::u16string fileName;
  uint32_t fileValue = 0;
};

// The message a thread reply answers.
struct ReplyTarget {
  std::u16string threadMessageId;
  uint32_t reserved = 0;
  LONGLONG threadServerTime = 0;
  std::u16string threadSenderJid;
};

// A number with three texts, a block the send request carries twice.
struct SendValueBlock {
  uint32_t number = 0;
  std::u16string textA;
  std::u16string textB;
  std::u16string textC;
};

// What a send carries, field by field in the messenger's order. The fields named reserved
// are the messenger's; the module's sends leave them at their defaults.
struct SendMessageRequest {
  uint32_t kind = 0;
  uint32_t mode = 1;  // 1 normal, 2 reply inside a thread
  uint32_t flag = 0;
  uint32_t reserved4a = 0;
  uint32_t reserved4b = 0;
  uint32_t isSelfChat = 0;
  std::u16string sessionId;
  std::u16string bodyText;
  std::u16string fallbackText;
  IdList reservedList9;
  MentionList mentions;
  StyleRangeMap styleRanges;
  IdList reservedList12;
  // Holds every style span of the message; the messenger's, only referred to.
  IRichTextBuilder* styleBuilder = nullptr;
  uint32_t reserved14 = 0;
  std::u16string filePath;
  uint32_t reserved16[3] = {0, 0, 0};
  uint32_t voiceValue = 0;
  uint32_t mentionsAll = 0;
  SendValueBlock blockA;
  uint32_t reserved20 = 0;
  SendValueBlock blockB;
  std::u16string reservedText22;
  uint32_t reserved22 = 0;
  uint32_t reserved23 = 0;
  // A picture's preview block: its bytes (a pointer), their count and 1.
  uintptr_t pictureValues[3] = {0, 0, 1};
  ChatFileInfo file;
  std::u16string gifId;
  uint32_t localFileValue = 0;
  uint32_t reserved28 = 0;
  ReplyTarget replyTarget;
  IdList reservedList30;
};

// The messenger's message-retention answers: an eight-field record (all 0: no limit; the
// last is the limit) and the period of the oldest kept messages (A, B, C).
struct RetentionRecord {
  int64_t values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
struct RetentionPeriod {
  int64_t a = 0;
  int64_t b = 0;
  int64_t c = 0;
};

// Filled by the send: the second text is the new message's id, the third a further id.
struct SendMessageResult {
  std::u16string first;
  std::u16string messageId;
  std::u16string secondId;
  std::u16string fourth;
};

// The kinds and states of a pending request item. Kinds 1 (accepted) and 2 (declined) are
// the two finished kinds: the request has been answered and waits for nobody; any other
// kind is still open. State 1: the request waits for the user's answer.
enum PendingRequestKind : int {
  PendingRequest_Accepted = 1,
  PendingRequest_Declined = 2,
};
enum PendingRequestState : int {
  PendingRequest_Waiting = 1,
};

inline bool IsFinishedPendingRequestKind(int kind) {
  return kind == PendingRequest_Accepted || kind == PendingRequest_Declined;
}

// One of the messenger's pending request items (a contact request the user sent or was
// sent): the two buddies it is between, first the one who asked, and the account it
// belongs to.
struct tagPendingRequestItem {
  int kind = 0;
  int state = 0;
  std::u16string firstId;
  std::u16string secondId;
  std::u16string owner;
};

// The messenger's record of a session as the encryption icon asks for it.
struct SessionEncryptionRecord {
  std::u16string sessionId;
  bool isGroup = false;
  bool encrypted = false;
};

// A message the user marked as unread, as the session keeps the mark: the message's session,
// id and thread (a reply's root id, else empty), the thread key and the message's server time
// (µs), and whether the message is a reply in a thread.
struct MarkedUnreadRecord {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string threadId;
  LONGLONG threadKey = 0;
  LONGLONG messageTime = 0;
  int commentFlag = 0;
};

// A batch of the presence list: each JID with the mode the client hands it over in.
using PresenceModeList = std::vector<std::pair<std::u16string, int>>;
// One emoji's reactions to a message as the messenger keeps them (read only): the emoji
// text, how many reacted (64-bit), the first reaction's time (ms since 1970; 0 or less when
// unknown) and whether the signed-in user is among them.
struct EmojiReactionInfo {
  std::u16string emoji;
  LONGLONG count = 0;
  LONGLONG firstTime = 0;
  int own = 0;
};
// A message's reactions by emoji text.
using EmojiReactionMap = std::map<std::u16string, EmojiReactionInfo>;
// Who reacted with an emoji: each reactor's JID and the time of the reaction (ms, 64-bit).
using EmojiReactorList = std::vector<std::pair<std::u16string, LONGLONG>>;
// The reactors by emoji text.
using EmojiReactorMap = std::map<std::u16string, EmojiReactorList>;

// A group's properties as the server keeps them, read and written whole
// (IMessengerGroup::GetPropertyRecord, IKavoMessenger::ModifyGroupProperty): a client changes
// the fields it means to and hands the others back as it read them, so nothing it does not
// know of is reset.
struct GroupPropertyRecord {
  std::u16string groupId;
  std::u16string name;
  std::u16string description;
  // Who may post: 0 everyone, 1 owners and admins, 2 owners, admins and the chosen members.
  int postingMode = 0;
  IdList allowedPosters;  // the chosen members of mode 2
  ULONGLONG optionFlags = 0;
  // The server's own fields, passed back unchanged.
  std::u16string ownerJid;
  int valueA = 0;
  int valueB = 0;
};

}  // namespace ns_kavo_messager
