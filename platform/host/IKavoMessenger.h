#pragma once

// The messenger: buddies, presence, sessions and messages. Getters answer at once;
// requests answer "accepted" or "refused" at once and report their outcome later through
// the registered IKavoMessengerUI, on the UI thread, never inside the request's call.

#include <map>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"
#include "host/IMessengerBuddyStore.h"
#include "host/ContentSearchRequest.h"
#include "host/ChatCommandRecords.h"
#include "host/FileActionRecords.h"
#include "host/MessageItemRecords.h"

namespace ns_kavo_messager {

class IKavoBuddyGroup;
class IKavoMessengerUI;
class IKavoPublicRoomSearch;
class IMessengerListEntry;
class IRichTextBuilder;
class IMessengerBuddy;
class IMessengerGroup;
class IMessengerSession;
class IMessengerSystemNotice;
class IMessengerUnreadState;
class IThreadDataService;

// Session id to the server times (µs) of its starred messages, oldest first.
using StarredRowEntries = std::map<std::u16string, std::vector<LONGLONG>>;

// Answers of SendChatMessage.
enum SendChatResult : int {
  SendChat_Accepted = 0,
  SendChat_NoSession = 1,
  SendChat_NotConnected = 2,
  SendChat_Empty = 3,
};

class IKavoMessenger {
 public:
  // The host owns its messenger and deletes it through this interface.
  virtual ~IKavoMessenger() = default;
  // Null unregisters; the messenger calls no sink afterwards.
  virtual void SetUISink(IKavoMessengerUI* sink) = 0;
  // The signed-in user; null before sign-in.
  virtual IMessengerBuddy* GetMyself() = 0;
  // flag and includeNonContacts are 0 for the plain lookup of a contact.
  virtual IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag, int includeNonContacts) = 0;
  virtual IMessengerSession* GetSessionById(const WCHAR* sessionId) = 0;
  // The messenger's second lookup of a session by id (role name), which the file and message
  // menu questions use; it finds the sessions GetSessionById finds.
  virtual IMessengerSession* GetSessionByIdAlt(const WCHAR* sessionId) {
    return GetSessionById(sessionId);
  }
  // SendChat_Accepted, or why it was refused. On acceptance result.messageId names the
  // new message, already in its session in the sending state.
  virtual int SendChatMessage(const SendMessageRequest& request, SendMessageResult& result) = 0;
  // Asks the backend for a buddy's data again; force skips the cache.
  virtual bool RefreshBuddyInfo(const WCHAR* jid, int force) = 0;
  virtual IThreadDataService* GetThreadDataService() = 0;
  virtual IKavoPublicRoomSearch* GetPublicRoomSearch() = 0;
  // The buddies whose availability the user asked to be alerted about.
  virtual bool GetAlertWatchList(IdSet& jids) = 0;
  virtual bool IsConnected() = 0;

  // A group or channel; null for an id the messenger does not know as a group.
  virtual IMessengerGroup* GetGroupById(const WCHAR* groupId) = 0;
  // The user leaves a group session; flag 0 keeps its history. False for an unknown one.
  virtual bool LeaveSession(const WCHAR* sessionId, int flag) = 0;
  // Takes the session out of the user's chats. False for an unknown one.
  virtual bool RemoveSession(const WCHAR* sessionId) = 0;
  // True when the session holds messages the user starred.
  virtual bool IsSessionStarred(const WCHAR* sessionId) = 0;
  // Fills `name` with the group's name when the user may join it again (a group the user
  // left); false otherwise.
  virtual bool CheckGroup(const WCHAR* groupId, std::u16string& name) = 0;
  // The user joins the group again; false when the group cannot be joined.
  virtual bool JoinGroup(const WCHAR* groupId, int openChat, int notify) = 0;
  // Writes a group's name, members and option bits; 0 on success, else an error code.
  virtual int UpdateGroup(const WCHAR* groupId, const WCHAR* name, const IdList& members,
                          ULONGLONG optionFlags) = 0;
  // True when the buddy may be added to the user's contacts.
  virtual bool IsBuddyAvailable(const WCHAR* jid) = 0;
  // True when the messenger bars the user from writing to the buddy (role name: the barred
  // test); false for an unknown buddy.
  virtual bool IsBuddyBarred(const WCHAR* /*jid*/) { return false; }
  // Whether a notice about a session offers its link (role name: the notice-link test); flag 1
  // asks for the compose area's notice.
  virtual bool IsNoticeLinkOffered(const WCHAR* /*sessionId*/, int /*flag*/) { return false; }
  // Adds the buddy to the user's contacts; flag 1 also tells the buddy.
  virtual bool AddContact(const WCHAR* jid, int flag) = 0;
  // Takes the listed sessions out of the user's chats; false when none was known.
  virtual bool RemoveSessions(const IdList& sessionIds) = 0;
  // Forwards a message (by id) to a session; `answer` names the copy.
  virtual bool ForwardMessage(const WCHAR* sessionId, const WCHAR* messageId,
                              std::u16string& answer) = 0;
  // Sends a message that failed again; `answer` names the new attempt.
  virtual bool ResendMessage(const WCHAR* messageId, std::u16string& answer) = 0;
  // Takes the listed buddies out of a group.
  virtual bool RemoveGroupMembers(const WCHAR* groupId, const IdList& jids) = 0;
  // 1 while the messenger is usable, 2 while chat is unavailable to the user.
  virtual int GetMessengerState() = 0;

  // Downloads by address, whose progress and end reach the sink as rows 113, 120 and 119.
  // Starts downloading `address` into the file `target` (role name: the download request);
  // `kind` is 1 for a plain file, flags A and B choose the messenger's own handling. True
  // with the new request's id (decimal text, the number the events carry) when accepted.
  virtual bool DownloadFileByUrl(const WCHAR* /*address*/, const WCHAR* /*target*/, int /*kind*/,
                                 std::u16string& /*requestId*/, int /*flagA*/, int /*flagB*/) {
    return false;
  }
  // Stops a running download by its id; its sink hears nothing more of it. True when one ran.
  virtual bool CancelDownloadByUrl(const WCHAR* /*requestId*/) { return false; }
  // Recording conversion and accessors of the module class
  // The second buddy store (people found on the server); null when the messenger has none.
  virtual IMessengerBuddyStore* GetSecondBuddyStore() { return nullptr; }

  // The devices signed in to the account and the server's sign-out demands
  // Copies the known devices into `devices`, in the server's order.
  virtual void GetDeviceList(std::vector<kDeviceInfo>& devices) { devices.clear(); }
  // Asks the server for a fresh list (answered by OnDeviceListUpdated); 0 when refused.
  virtual int RequestDeviceList() { return 0; }
  // Signs one device out by id and resource (answered by OnSignOutDeviceResult); 0 when refused.
  virtual int SignOutDevice(const WCHAR* /*deviceId*/, const WCHAR* /*resource*/) { return 0; }
  // True when the server asks this client to sign out.
  virtual bool NeedsSignOut() { return false; }
  // True when the server asks for a sign-out that also forgets the account.
  virtual bool NeedsFullSignOut() { return false; }
  // Why the full sign-out is asked for; 1 names the case the user is told of separately.
  virtual int GetFullSignOutKind() { return 0; }
  // 2 when the messenger runs with chat only partly available; other values: full use.
  virtual int GetMessengerMode() { return 0; }
  // The messenger's file-sending mode (role name): 1 lets messages with files be shared on
  // and edited.
  virtual int GetFileSendingMode() { return 0; }

  // The main window's status: the chat tab, the badges and the idle sign-out
  // (GetMessengerState is the first state; GetMyself's JID is the user's own id.)
  // The secondary messenger state (role name): 1 makes a restricted messenger (state 2)
  // still show the chat tab, disabled.
  virtual int GetConnectionState() { return 0; }
  // Minutes without input after which the client signs the user out; 0 for none.
  virtual int GetIdleLimitMinutes() { return 0; }
  // True while the messenger suspends the inactivity check.
  virtual bool IsIdleCheckSuspended() { return false; }
  // The user's sessions, in the messenger's order; null outside [0, GetSessionCount()).
  virtual int GetSessionCount() { return 0; }
  virtual IMessengerSession* GetSessionAt(int /*index*/) { return nullptr; }
  // The pending request items, in order; GetPendingRequestAt fills `item` and answers false
  // outside [0, GetPendingRequestCount()).
  virtual int GetPendingRequestCount() { return 0; }
  virtual bool GetPendingRequestAt(int /*index*/, tagPendingRequestItem& /*item*/) { return false; }
  // The messenger's own count of requests (role name), as it keeps it.
  virtual int GetOwnRequestCount() { return 0; }
  // The mark that the chat tab's request tip was shown (role name): read and set.
  virtual bool IsRequestTipShown() { return false; }
  virtual void SetRequestTipShown() {}

  // The chat services: sessions, chat list and stars, sending, posting rules
  // The session of an id as the chat list looks it up: also a session the messenger
  // only prepares (a new chat); null for an id it does not know. (GetSessionByIdEx is this
  // lookup.)
  virtual IMessengerSession* FindSession(const WCHAR* /*sessionId*/) { return nullptr; }
  // The buddy group of a type code (61: the blocked buddies); null when there is none.
  virtual IKavoBuddyGroup* GetBuddyGroupByType(int /*type*/) { return nullptr; }
  // The chat-list mark of a session: read, and written (the answer is the messenger's).
  virtual bool IsInChatList(const WCHAR* /*sessionId*/) { return false; }
  virtual bool SetInChatList(const WCHAR* /*sessionId*/, bool /*on*/) { return false; }
  // The star mark of a session as stored (the module inverts it for some sessions):
  // read, and written (nonzero answer: accepted).
  virtual int GetStarMark(const WCHAR* /*sessionId*/) { return 0; }
  virtual int SetStarMark(const WCHAR* /*sessionId*/, int /*value*/) { return 0; }
  // Whether the starred-messages row waits for a starred message before it shows (role name:
  // the starred row's condition).
  virtual bool IsStarredRowConditional() { return GetChatValue(Value_StarredRowConditional) != 0; }
  // Appends the ids of the messenger's own chat list.
  virtual void AppendChatListIds(IdList& /*ids*/) {}
  // Fills `ids` with the starred sessions; the answer is the count, 0 when there is none.
  virtual int GetStarredSessionIds(IdList& ids) {
    ids.clear();
    return 0;
  }
  // The messenger-wide content mode: 0, 1 or 2 (strictest).
  virtual int GetContentMode() { return 0; }
  // The messenger's file mode (role name): 2 holds back the files and pictures others send
  // (the chat shows a notice in their place); 0 and 1 let them through.
  virtual int GetFileMode() { return 0; }
  // The send block (role name): fills `state` (1 blocked with a notice, 2 blocked with a
  // dialog, else not blocked); nonzero when the query failed.
  virtual int QuerySendBlockState(int& state) {
    state = 0;
    return 1;
  }
  // The largest file the user may send, in MiB.
  virtual LONGLONG GetMaxFileSize() { return 0; }
  // The outside storage services the user may attach files from, as provider codes in the
  // messenger's order (1 to 5 name the services the client knows; others may come).
  virtual void GetCloudStorageSources(std::vector<int>& codes) { codes.clear(); }
  // The page on which the user uploads a file from that storage service (its provider code)
  // into the session, or into the thread of that root message (empty: the session itself);
  // an empty address when the service offers none.
  virtual void GetCloudUploadUrl(int source, const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                                 std::u16string& address) {
    (void)source;
    address.clear();
  }
  // Asks the server for the current state of the sessions (role name: session sync request);
  // the answer comes as OnSessionUpdated for each id. False when nothing was asked.
  virtual bool RequestSessionSync(const IdList& /*sessionIds*/, int /*flag*/) { return false; }
  // The two group-session requests (role names: group member refresh, group session refresh):
  // the group's member list and its session record are fetched again.
  virtual bool RefreshGroupMembers(const WCHAR* /*groupId*/) { return false; }
  virtual bool RefreshGroupSession(const WCHAR* /*groupId*/) { return false; }
  // The builder that collects the style spans of the next message; null when unavailable.
  virtual IRichTextBuilder* GetRichTextBuilder() { return nullptr; }
  // The GIF record of a GIF message (role name: the GIF record lookup): false when the
  // messenger has none for the id, else fills it.
  virtual bool GetGiphyInfo(const WCHAR* /*gifId*/, GiphyInfoRecord& /*record*/) { return false; }
  // Whether the file of one variant of a GIF record is on disk (role name: the GIF-file check).
  virtual bool IsGiphyFileReady(const WCHAR* /*gifId*/, int /*variant*/) { return false; }
  // Asks the backend for the GIF record of an id (or a search key) for a message of the
  // session; the answer reaches the UI sink later. False when nothing was asked.
  virtual bool RequestGiphyInfo(const WCHAR* /*gifId*/, const WCHAR* /*sessionId*/,
                                const WCHAR* /*messageId*/, const WCHAR* /*text*/) {
    return false;
  }
  // Starts the download of one rendition of a GIF record; its end reaches the UI sink as
  // OnGiphyFileDownloaded with the request id written here. False when it did not start.
  virtual bool DownloadGiphyFile(const GiphyDownloadParam& /*request*/,
                                 std::u16string& /*requestId*/) {
    return false;
  }
  // A GIF message: as SendChatMessage.
  virtual int SendGifChatMessage(const SendMessageRequest& /*request*/,
                                 SendMessageResult& /*result*/) {
    return SendChat_NoSession;
  }
  // The link text of a file kept by an outside storage service.
  virtual std::u16string GetFileLinkText(const ChatFileInfo& /*file*/) { return {}; }
  // The local path the messenger keeps a message file's copy at.
  virtual std::u16string GetLocalPathForFile(const ChatFileInfo& /*file*/) { return {}; }
  // The messenger's display name for a shared file record; empty when it knows none.
  virtual std::u16string GetFileRecordName(const ChatFileInfo& /*file*/) { return {}; }
  // The messenger's entry list (role name: the entries the chat list shows above the
  // sessions); null outside [0, GetListEntryCount()).
  virtual int GetListEntryCount() { return 0; }
  virtual IMessengerListEntry* GetListEntryAt(int /*index*/) { return nullptr; }

  // Pass-through values the chat views read without knowing their meaning (role names:
  // counts A and B, flag C, the options of the chat data manager A to I, the screenshot
  // feature, the contact-request texts option).
  enum ChatValue : int {
    Value_CountA = 1,
    Value_CountB,
    Value_FlagC,
    Value_OptionA,
    Value_OptionB,
    Value_OptionD,
    Value_OptionE,
    Value_OptionF,
    Value_OptionG,
    Value_OptionH,
    Value_OptionI,
    Value_Screenshot,
    Value_ContactRequestTexts,
    Value_ThreadReplySetting,     // the messenger's own copy of user setting 185
    Value_FeatureSwitch,          // the switch IsMessengerModeOne tests with the mode
    Value_StarredRowConditional,  // the switch IsStarredRowConditional reads
    Value_CodeSnippet,            // 1 when the messenger takes code snippets
    Value_VoiceMessage,           // 1 when the messenger takes voice messages
    // The jump buttons over a message list: nonzero hides them.
    Value_JumpButtonsHidden,
    Value_Copy,  // the copy setting: 1 lets the user copy from the list
    // Role names: above 0 turns thread replies off, non-zero turns reactions off.
    Value_ThreadReplySwitch,
    Value_ReactionSwitch,
    // Nonzero: the backend holds its messages, so none may be edited now.
    Value_EditBlocked,
    // Nonzero: the chat with oneself never shows its note screen.
    Value_MyNoteScreenDisabled,
  };
  virtual int GetChatValue(int /*which*/) { return 0; }
  // Whether the user hid the chat info panel of a group, kept per group (role names): 1
  // hidden, 0 not; 0 for a group the user never chose for.
  virtual int GetInfoPanelHiddenFlag(const WCHAR* /*groupId*/) { return 0; }
  virtual void SetInfoPanelHiddenFlag(const WCHAR* /*groupId*/, int /*hidden*/) {}
  // Option C of the chat data manager: a query with a value, passed through.
  virtual int QueryChatOptionC(int /*value*/) { return 0; }
  // Writes a pair of values (role name: the messenger pair command).
  virtual void SetValuePair(int /*first*/, int /*second*/) {}
  // True when the messenger knows the id (role name: the known-id query).
  virtual bool IsKnownId(const WCHAR* /*id*/) { return false; }
  // A member query with a value (role name: the member-pair query).
  virtual bool QueryMemberPair(int /*value*/, const WCHAR* /*id*/) { return false; }
  // A group's own option (role name: the per-group option).
  virtual bool IsGroupOptionOn(const WCHAR* /*groupId*/) { return false; }
  // Whether the user may chat with the buddy (role name: the permission query); the two
  // values choose the messenger's test.
  virtual bool QueryChatPermission(const WCHAR* /*jid*/, int /*a*/, int /*b*/) { return false; }
  // True when the messenger refuses the user's posts to the peer (role name: the refusal
  // test).
  virtual bool IsPeerRefused(const WCHAR* /*jid*/) { return false; }
  // Retention of old messages: the record (false when unknown), the period and the mode.
  virtual bool GetRetentionRecord(RetentionRecord& /*record*/) { return false; }
  virtual bool GetRetentionPeriod(RetentionPeriod& /*period*/) { return false; }
  virtual int GetRetentionMode() { return 0; }
  // The message ids of each session that are not yet drawn (role name: the pending-message
  // lists); false when the messenger has none to give.
  virtual bool GetPendingMessageLists(std::map<std::u16string, IdList>& lists) {
    lists.clear();
    return false;
  }
  // Stores a notice the client composed as a local system message of `kind` in the session
  // (no server round trip; time is a common-library time value). `flag` is 1 for a notice;
  // an empty message id lets the messenger choose one. True when it was stored.
  virtual bool AddLocalSystemMessage(const WCHAR* /*sessionId*/, const WCHAR* /*secondId*/,
                                     const WCHAR* /*text*/, LONGLONG /*time*/, int /*kind*/,
                                     int /*flag*/, const WCHAR* /*messageId*/, LONGLONG /*valueA*/,
                                     LONGLONG /*valueB*/) {
    return false;
  }

  // Names, members, contact queries and searches of the chat services (role names where the
  // messenger's meaning is its own).
  // Pass-through queries A, B and C: values the chat views hand on unread.
  virtual int QueryValueA(int /*value*/) { return 0; }
  virtual int QueryValueB(int /*first*/, int /*second*/) { return 0; }
  virtual int QueryValueC(int /*value*/) { return 0; }
  // The list-state query: five values in, one value out; its answer.
  virtual int QueryListState(int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*e*/, int& state) {
    state = 0;
    return 0;
  }
  // The command that may name a session to open: fills `text` and `sessionId` (empty when
  // there is nothing to open); its answer.
  virtual int RunSessionCommand(const WCHAR* /*c*/, const WCHAR* /*b*/, const WCHAR* /*a*/,
                                std::u16string& text, std::u16string& sessionId, int /*d*/) {
    text.clear();
    sessionId.clear();
    return 0;
  }
  // The per-id query: 0 lets a session's display name carry the buddy's second name field.
  virtual int QueryIdValue(const WCHAR* /*id*/) { return 0; }
  // The contact value the user's own contact record carries.
  virtual int GetOwnContactValue() { return 0; }
  // True when the member (a JID) matches every one of the lower-case keyword words.
  virtual bool MatchesKeywordWords(const WCHAR* /*jid*/, const IdList& /*words*/) { return false; }
  // Ends a run of lookups: the messenger may let go of what it loaded for them.
  virtual void EndBatch() {}
  // The ids of the user's groups, in the messenger's order.
  virtual void GetGroupIds(IdList& ids) { ids.clear(); }
  // Appends to `jids` the group's members whose names match `text`, at most `limit`.
  virtual void FindGroupMembers(const WCHAR* /*groupId*/, const WCHAR* /*text*/, int /*limit*/,
                                IdList& /*jids*/) {}
  // Hands a list of JIDs with a group id on (the group JID-list operation); its answer.
  virtual int SubmitGroupJidList(const WCHAR* /*groupId*/, const IdList& /*jids*/) { return 0; }
  // The people search: buddies whose names or JID hold the keyword (all contacts for an
  // empty one), at most `limit`, in the messenger's order.
  virtual void SearchBuddies(const WCHAR* /*keyword*/, int /*limit*/, IdList& jids) {
    jids.clear();
  }
  // Starts a message or file search; results come later through the sink. Nonzero when
  // accepted, with the request's id.
  virtual int StartContentSearch(const ContentSearchRequest& /*request*/, int /*valueA*/,
                                 int /*valueB*/, std::u16string& requestId) {
    requestId.clear();
    return 0;
  }

  // The chat feature as the account allows it now; the chat views read it again when the
  // service says chat was switched off or on.
  virtual bool IsChatEnabled() { return true; }

  // Pinned and starred messages
  // The pin mode: 1 while pinning is enabled.
  virtual int GetPinMode() { return 0; }
  // Asks the server for the pin data of the sessions; `fetched` names those it asks for.
  // False when the request was refused.
  virtual bool FetchPinData(const IdList& /*sessionIds*/, IdList& fetched) {
    fetched.clear();
    return false;
  }
  // The session's pin history, newest first.
  virtual void GetPinHistory(const WCHAR* /*sessionId*/, std::vector<PinHistoryRecord>& records) {
    records.clear();
  }
  // Asks the server for more of the session's pin history (the anchor, a value passed on,
  // at most `maxCount`); false when refused.
  virtual bool FetchPinHistory(const WCHAR* /*sessionId*/, LONGLONG /*anchor*/, int /*value*/,
                               int /*maxCount*/) {
    return false;
  }
  // The counter of the one-time notice before clearing a pin history (0: still due), and
  // the mark that it was shown.
  virtual int GetPinNoticeCount() { return 0; }
  virtual void MarkPinNoticeShown() {}
  // Whether the message of that server time in the session is starred.
  virtual bool IsMessageStarred(const WCHAR* /*sessionId*/, LONGLONG /*serverTime*/) {
    return false;
  }

  // Link previews: the text the messenger adds to a preview request, and the preview of a
  // request (0 when `record` was filled).
  virtual std::u16string GetLinkPreviewText() { return {}; }
  virtual int QueryLinkPreview(const LinkPreviewRequest& /*request*/,
                               LinkPreviewRecord& /*record*/) {
    return 1;
  }

  // Session operations, meetings from chat, slash commands and share replays (the chat
  // services pass these through; role names where the backend's meaning is its own).
  // Query D: five values and a sixth the service passes as 0.
  virtual int QueryValuesD(int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*e*/, int /*f*/) {
    return 0;
  }
  // Query E: four values.
  virtual int QueryValuesE(int /*a*/, int /*b*/, int /*c*/, int /*d*/) { return 0; }
  // A command on a message with a text to send in its place when the original cannot be.
  virtual int RunMessageCommand(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/, int /*c*/,
                                int /*d*/, const WCHAR* /*fallbackText*/, int /*e*/) {
    return 0;
  }
  // An operation on a message by a code (role name: the message operation F).
  virtual int RunMessageOperation(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                  LONGLONG /*value*/, int /*code*/, int /*extra*/) {
    return 0;
  }
  // Queries G (two values), H (one) and I (two).
  virtual int QueryValuesG(int /*a*/, int /*b*/) { return 0; }
  virtual int QueryValueH(int /*a*/) { return 0; }
  virtual int QueryValuesI(int /*a*/, int /*b*/) { return 0; }
  // Answers the contact request of a peer (accepts it) with two texts and the names to
  // show; nonzero when the backend took the answer.
  virtual int AnswerContactRequest(const WCHAR* /*jid*/, const WCHAR* /*textA*/,
                                   const WCHAR* /*textB*/,
                                   const tagContactRequestNames& /*names*/) {
    return 0;
  }
  // Starts a meeting with a session's people: the group text is the group's id (empty for
  // a one-to-one session), `mode` the kind of start. 0 when started, else an error code.
  virtual int StartSessionMeeting(const WCHAR* /*groupId*/, const WCHAR* /*sessionId*/, int /*a*/,
                                  int /*b*/, int /*mode*/) {
    return 1;
  }
  // The command-carrying buddies (bots and apps) of a session or buddy id, in the
  // messenger's order; borrowed.
  virtual void GetCommandBuddies(const WCHAR* /*id*/, std::vector<IMessengerBuddy*>& buddies) {
    buddies.clear();
  }
  // Sends a pending shared message again in its final form; `text` gets the backend's
  // answer text.
  virtual int ReplayShare(const tagShareReplayRecord& /*record*/, std::u16string& text) {
    text.clear();
    return 0;
  }

  // Deletes the session with its history on the server (role names of the two flags: keep
  // nothing locally, tell the other devices); false for an unknown session. The removal
  // reaches the UI sink as the sessions-removed report.
  virtual bool DeleteSession(const WCHAR* /*sessionId*/, int /*flagA*/, int /*flagB*/) {
    return false;
  }
  // The buddies whose availability the user waits for (the alert watch list), in order.
  virtual void GetWaitingBuddyIds(IdList& ids) { ids.clear(); }
  // The wait for the buddy is over: it leaves the list.
  virtual void ReleaseWaitingBuddy(const WCHAR* /*jid*/) {}
  // The wait for the buddy goes on.
  virtual void KeepWaitingBuddy(const WCHAR* /*jid*/) {}

  // The chat manager's session pages, unread counts and contact requests. The open
  // requests answer at once; what the backend learns arrives later as sink calls.
  // Each session's messages that failed to send; false when the messenger cannot tell now
  // (the caller asks again later).
  virtual bool GetFailedMessageMap(std::map<std::u16string, IdList>& map) {
    map.clear();
    return false;
  }
  // The contact requests of the system-notice list, newest first; GetRequestAt answers null
  // outside [0, GetRequestCount()).
  virtual int GetRequestCount() { return 0; }
  virtual IMessengerSystemNotice* GetRequestAt(int /*index*/) { return nullptr; }
  // The requests the user has not looked at yet (the unread state's count).
  virtual int GetUnreadRequestCount() { return 0; }
  // Answers the open contact request of that requester (accept 1: the requester becomes a
  // contact; 0: declined); the change is reported as the request's acceptance or decline.
  // False when no open request of that requester is held.
  virtual bool ReplyContactRequest(const WCHAR* /*requesterId*/, int /*accept*/) { return false; }
  // Removes the request of that notice id from the system-notice list; false when the list
  // does not hold it.
  virtual bool DeleteSystemNotice(const WCHAR* /*noticeId*/) { return false; }
  // The one-to-one session with the buddy, made when the messenger knows the buddy and holds
  // no session with it yet; null for an id it does not know as a buddy.
  virtual IMessengerSession* GetSessionWithBuddy(const WCHAR* /*jid*/) { return nullptr; }
  // How accepted requests from outside the organisation are worded in the request list (role
  // name: the request status mode); 0 is the plain wording.
  virtual int GetRequestStatusMode() { return 0; }
  // The unread state of the requests and notices (null when the messenger keeps none), and
  // the request that marks all of it seen; false for a state that is not the messenger's.
  virtual IMessengerUnreadState* GetUnreadState() { return nullptr; }
  virtual bool ResetUnreadState(IMessengerUnreadState* /*state*/) { return false; }
  // Whether the user's own JID is shown as a chat: 2 means it is not.
  virtual int GetSelfChatMode() { return 0; }
  // The robots whose sessions the messenger lists (role name: the robot list), in its order.
  virtual void GetRobotIds(IdList& ids) { ids.clear(); }
  // Whether the messenger offers the robot's session now (role name: the robot readiness).
  virtual bool IsRobotSessionOffered(const WCHAR* /*robotId*/) { return false; }
  // Opens a robot's session, making it ready; the two values choose how (the chat views
  // pass 1, 1). False for an id that is no robot.
  virtual bool OpenRobotSession(const WCHAR* /*robotId*/, int /*a*/, int /*b*/) { return false; }
  // Tells the messenger that an app's, a group's session is being opened.
  virtual bool OpenAppSession(const WCHAR* /*sessionId*/) { return false; }
  virtual bool OpenGroupSession(const WCHAR* /*groupId*/) { return false; }
  // True when the messenger wants buddies' data asked for again when their chats open, and
  // that request for a list of buddies (flag 1: at once).
  virtual bool NeedsBuddyRefresh() { return false; }
  virtual bool RefreshBuddies(const IdList& /*jids*/, int /*flag*/) { return false; }
  // The JIDs whose presence changes the backend reports from now on (each call replaces the
  // previous list; flag 0 is the plain request).
  virtual bool SubscribePresence(const IdList& /*jids*/, int /*flag*/) { return false; }
  // The flag that keeps the system-notification row out of the chat list: read and set.
  virtual int GetSystemNotificationFlag() { return 0; }
  virtual void SetSystemNotificationFlag(int /*flag*/) {}
  // The time of the newest contact request (seconds since the epoch); 0 when there is none.
  virtual LONGLONG GetLastBuddyRequestTime() { return 0; }
  // The starred messages by session (role name: the starred-row entries): each session id
  // that holds starred messages, with the server times (µs) of those messages, oldest first.
  // False, with the map empty, when nothing is starred.
  virtual bool GetStarredRowEntries(StarredRowEntries& entries) {
    entries.clear();
    return false;
  }
  // Asks the server for starred messages the local store lacks (role name: the starred
  // fetch), by session and server time. True with `requestId` set when the request went out;
  // the answer reaches the UI sink as the starred-messages result with that id and the ids of
  // the messages now held locally.
  virtual bool FetchStarredMessages(const StarredRowEntries& /*entries*/,
                                    std::u16string& requestId) {
    requestId.clear();
    return false;
  }

  // The file actions of the chat views. The actions the messenger offers for files; false
  // when it offers none.
  virtual bool GetFileActionList(FileActionList& actions) {
    actions.clear();
    return false;
  }
  // Runs a file action with a text (the chat views pass an empty one); nonzero when taken.
  virtual int RunFileAction(const FileActionRequest& /*request*/, const WCHAR* /*text*/) {
    return 0;
  }
  // The pending request the messenger keeps for a text (a link or a GIF id): nonzero when it
  // filled the record. Running it takes an in/out flag (the callers pass 1); nonzero when
  // it ran and the record's later text applies.
  virtual int GetPendingRequest(const WCHAR* /*text*/, PendingRequestRecord& /*record*/) {
    return 0;
  }
  virtual int RunPendingRequest(const WCHAR* /*text*/, int& /*flag*/) { return 0; }

  // Voice messages: the folder (no trailing separator) where recordings for the session,
  // or for the JID of a person, are kept; empty when the messenger has none.
  virtual std::u16string GetVoiceFolder(const WCHAR* /*sessionOrJid*/) { return {}; }

  // What the message rows and the compose box ask of the messenger (RefreshBuddy is
  // RefreshBuddyInfo, FindSessionById is FindSession).
  // The folder attached files of the session are copied into; empty when there is none.
  virtual void GetSessionFileFolder(std::u16string& folder, const WCHAR* /*sessionId*/) {
    folder.clear();
  }
  // Asks for the buddies' data; the answers arrive as sink calls.
  virtual void RequestBuddiesData(const IdList& /*jids*/, int /*flag*/) {}
  // Stops the download of the message's attachment with the 64-bit key.
  virtual void StopAttachmentDownload(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                      LONGLONG /*key*/, int /*flag*/) {}
  // The period the account keeps messages for (zeroed first); nonzero when it is limited.
  virtual BOOL GetMessageRetention(LONGLONG& years, LONGLONG& months, LONGLONG& days) {
    years = months = days = 0;
    return FALSE;
  }
  // Nonzero when downloads in the session can pause and resume.
  virtual BOOL IsFileResumeSupported(const WCHAR* /*sessionId*/) { return FALSE; }
  // Tries to decrypt the message again: 0 accepted, 37 the record must be rebuilt.
  virtual int RetryDecrypt(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) { return 1; }
  // Asks again for a protected message's content: 0 when the content is readable now.
  virtual int RetryMessageContent(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 1;
  }
  // Send a request; no answer is awaited. Nonzero when it went out.
  virtual BOOL SendHttpGet(const WCHAR* /*url*/, std::u16string& requestId) {
    requestId.clear();
    return FALSE;
  }
  virtual BOOL SendHttpPost(const WCHAR* /*url*/,
                            const std::map<std::u16string, std::u16string>& /*values*/,
                            std::u16string& requestId) {
    requestId.clear();
    return FALSE;
  }
  // The slash command the user ran last (app id, command line, description); nonzero when
  // one is known.
  virtual BOOL GetLastUsedSlashCommand(tagStringTriple& /*command*/) { return FALSE; }
  // Edits a code-snippet file message; nonzero when accepted, with the request's id in the out
  // text. The result arrives as the sink's file-message edit result with that id.
  virtual BOOL EditFileMessage(const SnippetEditRequest& /*request*/, std::u16string& requestId) {
    requestId.clear();
    return FALSE;
  }
  // Nonzero when the link is unfurled as card messages.
  virtual BOOL IsCardLink(const WCHAR* /*link*/) { return FALSE; }
  // Nonzero when an own encrypted message may be edited.
  virtual BOOL CanEditEncryptedMessages() { return FALSE; }

  // The messenger's content policy (role names: the content-policy check and report).
  // Checks a text about to be sent in the session: the action code, with `result` filled.
  virtual int CheckContentPolicy(const WCHAR* /*sessionId*/, const WCHAR* /*text*/,
                                 ContentPolicyResult& result) {
    result = ContentPolicyResult();
    return 0;
  }
  // Tells the messenger what the user answered to a check; nonzero when taken.
  virtual BOOL ReportContentPolicy(const ContentPolicyReport& /*report*/) { return FALSE; }

  // ---- What a message page asks to stay current ----
  // The messenger's one-to-one value of a buddy's session (role name: the peer value), which
  // the page's status line shows; 0 for a group or an unknown session.
  virtual int GetPeerValue(const WCHAR* /*sessionId*/) { return 0; }
  // Opens an opened group session once more on the server, after OpenGroupSession, so the
  // session's state is fetched again (role name); false for an unknown group.
  virtual bool ReopenGroupSession(const WCHAR* /*groupId*/) { return false; }
  // Tells the peer of a session what the user is doing in its compose box (the compose box's
  // typing states 0 to 4; role name); false for an unknown session.
  virtual bool SendTypingState(const WCHAR* /*sessionId*/, int /*state*/) { return false; }
  // The message page's sending side: the encryption icon, the mention list, new group chats.
  // The encryption mode of the account (0 off, 1 available, 2 required for groups), read
  // again from the server's policy by RefreshEncryptionMode.
  virtual void RefreshEncryptionMode() {}
  virtual int GetEncryptionMode() { return 0; }
  // Fills the messenger's own record of a session (its kind and encryption); false for an
  // unknown one.
  virtual bool GetSessionRecord(const WCHAR* /*sessionId*/, SessionEncryptionRecord& /*record*/) {
    return false;
  }
  // The mention list: the display list of a set of candidates for a typed text; the recent
  // mentions; the local candidates whose names match a text; the candidates the messenger
  // keeps for a key (role name: the keyed candidate list).
  virtual void CompleteMentionCandidates(const WCHAR* /*text*/, const IdSet& candidates,
                                         IdList& out) {
    out.assign(candidates.begin(), candidates.end());
  }
  virtual void GetRecentMentionCandidates(IdList& out) { out.clear(); }
  virtual void MatchMentionCandidates(const WCHAR* /*text*/, IdList& out) { out.clear(); }
  virtual void GetCandidatesForKey(const WCHAR* /*key*/, IdList& out) { out.clear(); }
  // The directory search for a key: answered by OnDirectorySearchResult with the key; false
  // when nothing was asked.
  virtual bool SearchBuddyByKey(const WCHAR* /*key*/) { return false; }
  // The people the last search for the key found; false when none finished for it.
  virtual bool GetBuddySearchResult(const WCHAR* /*key*/, IdList& out) {
    out.clear();
    return false;
  }
  // The shortest key the directory search takes; a shorter one is never sent to the server.
  virtual int GetMinSearchKeyLength() { return 0; }
  // The chat sessions whose names hold the key, for a user named by `label` (the user's own
  // chat is found under it); in the messenger's order.
  virtual void SearchSessions(const WCHAR* /*key*/, IdList& out, const WCHAR* /*label*/) {
    out.clear();
  }
  // Orders a set of ids found for the key as they are to be shown.
  virtual void SortSearchResult(const WCHAR* /*key*/, const IdSet& ids, IdList& out) {
    out.assign(ids.begin(), ids.end());
  }
  // The contacts the messenger suggests, in two lists of its own (role names: the first and
  // the second suggestion list); whether the user's own JID stays among the second (2: it is
  // taken out); and the display order of suggested ids, which fills `out` (`extra` is the
  // messenger's own count, passed through) and answers the messenger's result.
  virtual void GetSuggestionIdsFirst(IdList& out) { out.clear(); }
  virtual void GetSuggestionIdsSecond(IdList& out) { out.clear(); }
  virtual int GetSelfSuggestionMode() { return 0; }
  virtual int OrderSuggestedContacts(const IdList& ids, IdList& out, int& extra) {
    out = ids;
    extra = 0;
    return static_cast<int>(out.size());
  }
  // The largest group the server lets the user create: GetGroupSizeCap answers the cap (0 for
  // none), GetMaxGroupSize fills the member limit and answers false when it cannot tell.
  virtual int GetGroupSizeCap() { return 0; }
  virtual bool GetMaxGroupSize(int& /*size*/) { return false; }
  // Creates a group chat of the members (the user among them) and the other invitees (by
  // address). True when accepted: `sessionId` names a group made at once, else `requestId`
  // names the creation whose result reaches the sink later.
  virtual bool CreateGroupChat(const WCHAR* /*name*/, const IdList& /*members*/,
                               const IdList& /*others*/, std::u16string& requestId,
                               std::u16string& sessionId) {
    requestId.clear();
    sessionId.clear();
    return false;
  }

  // ---- Voice messages from a message page ----
  // Whether the session takes a voice message now (role name: the voice send check).
  virtual bool CanSendVoiceMessage(const WCHAR* /*sessionId*/) { return false; }

  // The compose box's send. The mixed-message mode: 1 lets the attachments travel inside
  // the text message of a session that is not encrypted. A command handed to a session
  // for its bot or for the app `targetId` (role name: the slash-command hand-over): true
  // when taken, `answer` the backend's text. An app's command that went out is reported.
  virtual int GetMixedMessageMode() { return 0; }
  virtual bool SendSlashCommand(const WCHAR* /*sessionId*/, const WCHAR* /*command*/,
                                std::u16string& answer, const WCHAR* /*targetId*/) {
    answer.clear();
    return false;
  }
  virtual void NotifyCommandSent(const tagStringTriple& /*command*/) {}

  // ---- Availability alerts, unblocking and launch requests ----
  // Switches a buddy's availability alert on or off (`IMessengerBuddy::IsAlertOn` answers it
  // afterwards, GetAlertWatchList lists the buddies it is on for); false for an unknown JID.
  virtual bool SetBuddyAlert(const WCHAR* /*jid*/) { return false; }
  virtual bool ClearBuddyAlert(const WCHAR* /*jid*/) { return false; }
  // Takes the buddies off the user's blocked list; false when none of them was blocked.
  virtual bool UnblockBuddies(const IdList& /*jids*/) { return false; }
  // ---- The session menus' commands on contacts, custom groups and meetings ----
  // Puts the buddies on the user's blocked list (role name: the block request); false when
  // none of them could be blocked.
  virtual bool BlockBuddies(const IdList& /*jids*/) { return false; }
  // Adds a contact or removes one (role names: the contact add and removal, the mode text
  // "AutoAccept" skipping the other side's consent); true when the messenger took the change.
  virtual bool AddBuddy(const WCHAR* /*jid*/, const WCHAR* /*note*/, const WCHAR* /*mode*/,
                        const WCHAR* /*extra*/) {
    return false;
  }
  virtual bool RemoveBuddy(const WCHAR* /*jid*/, const WCHAR* /*mode*/) { return false; }
  // The contacts removed without asking the user first, and their removal (role names: the
  // direct-removal set and the direct removal).
  virtual void GetDirectRemovalSet(IdSet& jids) { jids.clear(); }
  virtual bool RemoveBuddyDirectly(const WCHAR* /*jid*/) { return false; }
  // The user's own contact groups (type 500): add buddies to one, move them from one to
  // another, take them out of one. True when taken; `requestId` names the change whose
  // result reaches the sink later (OnCustomGroupMembersResult), empty on refusal.
  virtual bool AddBuddiesToCustomGroup(const IdList& /*jids*/, const WCHAR* /*groupKey*/,
                                       std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  virtual bool MoveBuddiesToCustomGroup(const IdList& /*jids*/, const WCHAR* /*fromKey*/,
                                        const WCHAR* /*toKey*/, std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  virtual bool RemoveBuddiesFromCustomGroup(const IdList& /*jids*/, const WCHAR* /*groupKey*/,
                                            std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // Readies the messenger for a meeting with the session or buddy (role name: the meeting
  // preparation); the meeting itself starts through the meeting control.
  virtual bool PrepareMeetingWith(const WCHAR* /*id*/, int /*flag*/) { return false; }
  // The second id a pending request (GetPendingRequest) is about; false, with `secondId`
  // empty, when the messenger keeps no such request.
  virtual bool DescribeRequestTarget(const WCHAR* /*requestId*/, std::u16string& secondId) {
    secondId.clear();
    return false;
  }
  // How a contact named only by an address is added: 1 by e-mail invitation; other values
  // offer no way.
  virtual int GetAddContactMode() { return 0; }

  // ---- The user's own presence and personal note ----
  // The user's presence code (BuddyPresenceState) and, with code 2, its busy detail; the
  // user's buddy (GetMyself) answers the same.
  virtual int GetMyPresence() { return 0; }
  virtual int GetMyBusyDetail() { return 0; }
  // Sets the user's presence code; nonzero when accepted.
  virtual int SetMyPresence(int /*code*/) { return 0; }
  // Whether the user has blocked the person with the JID.
  virtual bool IsBlocked(const WCHAR* /*jid*/) { return false; }
  // Whether the messenger leaves the JID out of what the user may pick or be told of.
  virtual bool IsJidExcluded(const WCHAR* /*jid*/) { return false; }
  // Asks to change the user's personal note; nonzero when accepted, `requestId` naming the
  // change whose result reaches the sink later (OnPersonalNoteResult).
  virtual int SetPersonalNote(const WCHAR* /*note*/, std::u16string& requestId) {
    requestId.clear();
    return 0;
  }

  // ---- Resource versions ----
  // The versions of the downloadable resources the server offers, as UTF-8 JSON text
  // (an object such as {"emojione":{"version":"3"}}); empty when it announces none.
  virtual std::string GetResourceVersions() { return {}; }
  // ---- What the session menus ask of a buddy ----
  // The buddy is on the user's blocked list (the same test as IsBlocked).
  virtual bool IsBuddyBlocked(const WCHAR* jid) { return IsBlocked(jid); }
  // The buddy is one of the user's own contacts (role name: the contact test).
  virtual bool IsMyContact(const WCHAR* /*jid*/) { return false; }
  // The messenger offers the red removal command for the buddy (role name: the removal
  // offer).
  virtual bool IsRemovalOffered(const WCHAR* /*jid*/) { return false; }
  // An availability alert may be set for the buddy (role name: the alert permission).
  virtual bool IsAlertAllowed(const WCHAR* /*jid*/) { return false; }
  // The messenger's buddy groups by index (every type: custom groups are type 500); null
  // outside [0, GetBuddyGroupCount()).
  virtual int GetBuddyGroupCount() { return 0; }
  virtual IKavoBuddyGroup* GetBuddyGroupAt(int /*index*/) { return nullptr; }
  // The state of the user's custom contact groups: 2 when they are not available.
  virtual int GetCustomGroupState() { return 2; }
  // ---- Custom contact groups ----
  // Asks to rename the user's custom contact group; false, refused at once, for an unknown
  // group or an empty name. Accepted, `requestId` names the change whose outcome reaches the
  // sink later (OnCustomGroupResult, operation 2, with this request id and a result code).
  virtual bool RenameCustomGroup(const WCHAR* /*groupId*/, const WCHAR* /*name*/,
                                 std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // ---- the sessions' message lists ----
  // Every session that holds messages, with the ids of its messages in list order; false
  // when the messenger cannot answer.
  virtual bool GetSessionMessageIdMap(std::map<std::u16string, IdList>& map) {
    map.clear();
    return false;
  }
  // ---- The presence list ----
  // The people whose presence the messenger reports. A list handed over goes to the
  // presence service, queued (flag 0) or at once; which of the two the client uses is the
  // messenger's choice (IsPresenceListDirect). Each answers whether it was taken.
  virtual bool SubmitPresenceList(const IdList& /*jids*/, int /*flag*/) { return false; }
  virtual bool SubmitPresenceListNow(const IdList& /*jids*/) { return false; }
  virtual bool IsPresenceListDirect() { return false; }
  // The JIDs the list holds now, in the messenger's order.
  virtual void GetPresenceJidList(IdList& jids) { jids.clear(); }
  virtual bool HasPresenceJid(const WCHAR* /*jid*/) { return false; }
  // Hands a batch over; 0 when the messenger took it, nonzero when it refused it.
  virtual int SubmitPresenceModes(const PresenceModeList& /*modes*/) { return 1; }
  // Hands back JIDs that no view shows any more; whether any was taken off.
  virtual bool ReleasePresenceList(const IdList& /*jids*/) { return false; }
  // ---- GIFs ----
  // The state of the GIF search for the user: 1 when it is offered.
  virtual int GetGiphyState() { return 0; }
  // ---- the notification dialogs' group and people searches ----
  // The user's groups by index, in the messenger's order; null outside [0, GetGroupCount()).
  virtual int GetGroupCount() { return 0; }
  virtual IMessengerGroup* GetGroupAt(int /*index*/) { return nullptr; }
  // The groups whose names hold the text, case aside, within the scope (empty: every
  // group); false, with `ids` empty, when the messenger cannot search.
  virtual bool SearchGroups(const WCHAR* /*text*/, IdList& ids, const WCHAR* /*scope*/) {
    ids.clear();
    return false;
  }
  // The directory's people search for a text: answered later by OnDirectorySearchResult
  // with the text, the people found listed by the second buddy store; false when nothing
  // was asked.
  virtual bool SearchDirectory(const WCHAR* /*text*/) { return false; }
  // The shortest text SearchDirectory is worth asking with.
  virtual int GetDirectorySearchMinLength() { return 0; }
  // ---- the picker's GIF search ----
  // A search of the GIF service for the request's query; the answer reaches the UI sink as
  // OnGiphySearchResult with the request id written here. False when nothing was asked.
  virtual bool SearchGiphy(const GiphySearchParam& /*request*/, std::u16string& /*requestId*/) {
    return false;
  }
  // Asks for the list of GIFs offered before any search; the answer reaches the UI sink as
  // OnGiphyListResult with the request id written here. False when nothing was asked.
  virtual bool RequestDefaultGiphy(const GiphySearchParam& /*request*/,
                                   std::u16string& /*requestId*/) {
    return false;
  }
  // The default list as the messenger holds it: 0 with the ids when it has one, non-zero
  // (the ids emptied) when it must be asked for first.
  virtual int GetDefaultGiphyList(IdList& ids) {
    ids.clear();
    return 1;
  }
  // Drops a running GIF download; its answer never comes. False for an unknown request.
  virtual bool CancelGiphyDownload(const WCHAR* /*requestId*/) { return false; }
  // ---- the chat info panel's group edits ----
  // Writes the record (from IMessengerGroup::GetPropertyRecord, changed) as the group's
  // properties; the group's change reaches the UI sink later (OnGroupMembersAdded with the
  // group's id). 0 when the messenger refuses it, with nothing changed.
  virtual int ModifyGroupProperty(const WCHAR* /*groupId*/, const GroupPropertyRecord& /*record*/) {
    return 0;
  }
};

}  // namespace ns_kavo_messager
