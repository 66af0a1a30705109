#pragma once

// The messenger's part of the simulated data set: keys "buddies", "sessions", "messages",
// "pendingRequests", and the messenger's state "messengerState" (an integer, 1 when absent).
// A group session may list its members and have a name and option bits ("name", "flags");
// any session may have a subject line ("subject") and starred messages ("starred"); a message may
// be a comment in the thread of an earlier message of its session (its "thread" names that
// message), or, with "threadReply", a reply in that thread that stays in the session. The
// chat services' keys (buddy flags and names, group posting rules, chat-list and star marks,
// message kinds with their files, spans and mentions) and the top-level "messenger" object
// are read here too; README.md lists them.

#include <json/value.h>

#include "host/MessengerRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/ChatCommandRecords.h"
#include "host/JoinMeetingRecords.h"
#include "host/FileActionRecords.h"

namespace sim {

struct SimBuddyData {
  std::u16string jid;
  std::u16string name;
  std::u16string email;
  std::u16string picturePath;  // "picture": a path, or a file name of sim/data/files
  int presence = 0;
  int accountStatus = 0;
  std::u16string note;  // "note": the personal note
  int busyDetail = 0;   // "busyDetail": with presence 2
  bool self = false;    // the signed-in user: the buddy whose jid is the user's
  bool contact = true;  // "contact": false for someone the user has not added yet

  // "secondStore": known only to the messenger's second buddy store.
  bool secondStore = false;
  // "barred": the messenger bars the user from writing to the buddy.
  bool barred = false;

  // What the chat services read of a buddy.
  std::u16string secondName;  // "secondName"
  std::u16string thirdName;   // "thirdName"
  int kind = 0;               // "kind"
  bool flags[5] = {};         // "flags": letters "A" to "E"
  bool chatBlock = false;     // "chatBlock"
  bool listExcluded = false;  // "listExcluded"
  bool restricted = false;    // "restricted": the buddy's account is restricted
  bool jidExcluded = false;   // "jidExcluded": the messenger leaves the JID out
  bool alert = false;         // "alert": the user waits to hear the buddy is available
  bool external = false;      // "external"
  bool crossAccount = false;  // "crossAccount"
  bool chatAllowed = true;    // "chatAllowed"
  std::u16string buddyText;   // "buddyText"
  int contentMode = 0;        // "contentMode": QueryContentMode's answer
  // "blocked": a member of buddy group 61; "blockedInactive": listed there, not active.
  bool blocked = false;
  bool blockedInactive = false;
  bool chatPermission = false;  // "chatPermission": QueryChatPermission's answer
  bool refused = false;         // "refused": IsPeerRefused's answer
  // "commandPrefix" and "commands" ([{"first", "word", "third"}]): a command-carrying buddy.
  std::u16string commandPrefix;
  std::vector<ns_kavo_messager::tagSlashCommand> commands;
  // "meetingRoom": a meeting-room contact; "robot": a robot, and "robotReady": the
  // messenger lists and offers its session (only for a robot).
  bool meetingRoom = false;
  bool robot = false;
  bool robotReady = false;
  bool hiddenFromChat = false;  // "hiddenFromChat": no chat-list row shows its session

  // What a message page's sending side reads: "specialMember" and "mentionExcluded" keep
  // the buddy out of mention lists; "encryptionState" is its end-to-end state (1 and 2
  // encrypted).
  bool specialMember = false;
  bool mentionExcluded = false;
  int encryptionState = 0;
  // Calls from a chat: "roomSystem", a meeting room's video system a meeting calls in, and
  // "phone", the number the buddy is called at.
  bool roomSystem = false;
  std::u16string phone;
  // What the session menus ask: "removalOffered" (the red removal command is offered),
  // "removalOnly" (nothing but it), "alertAllowed" (an availability alert may be set),
  // "presenceFlagB".
  bool removalOffered = false;
  bool removalOnly = false;
  bool alertAllowed = false;
  bool presenceFlagB = false;
  // "titleStyleFlag" (`IMessengerBuddy::GetTitleStyleFlag`), 0 when left out.
  int titleStyleFlag = 0;
};

// A custom contact group (buddy group of type 500) of "customGroups": "key" (required,
// unique), "name", "messengerGroupId", "members" (JIDs of buddies).
struct SimCustomGroupData {
  std::u16string key;
  std::u16string name;
  std::u16string messengerGroupId;
  std::vector<std::u16string> members;
};

// A contact request of the messenger's system-notice list ("systemNotices"): "id"
// (required, unique), "requester", "secondRequester", "email", "time" (µs), "state",
// "direction", "type", and "unread" (counted in the unread state until it is reset).
struct SimSystemNoticeData {
  std::u16string id;
  std::u16string requester;
  std::u16string secondRequester;
  std::u16string email;
  long long time = 0;
  int state = 0;
  int direction = 0;
  int type = 0;
  bool unread = false;
};

struct SimSessionData {
  std::u16string id;  // a one-to-one session is named after the peer's JID
  bool group = false;
  std::vector<std::u16string> members;  // a group's members, buddies of the data set
  std::u16string name;                  // a group's name
  long long flags = 0;                  // a group's option bits
  std::u16string subject;               // the session's second text; empty: none
  bool starred = false;                 // the session holds starred messages

  // A group anyone may find by the public channel search and join ("public").
  bool isPublic = false;

  // "muted": the session's unread messages show only as a dot.
  bool muted = false;
  // A group's chat-list marks: a channel ("channel"; else a group chat) and a broadcast
  // group ("broadcast"). Any session: the server time (µs) the session was last active at
  // ("activityTime"; its last message's time counts when that is later).
  bool channel = false;
  bool broadcast = false;
  long long activityTime = 0;
  // A session whose messages are encrypted end to end ("encrypted"): a group, or a
  // one-to-one chat.
  bool encrypted = false;
  // A group's kind ("groupKind"): nonzero for a group the encryption tip words as a group.
  int groupKind = 0;
  // A group's description ("description").
  std::u16string description;

  // A group's posting rules and flags: "owner", "admins", "postingCode",
  // "postingRestricted", "contentRestricted", "groupFlags" (letters "A" to "F", "GA" and
  // "GN"), "groupOption" and "valueFor".
  std::u16string owner;
  std::vector<std::u16string> admins;
  int postingCode = 0;
  bool postingRestricted = false;
  bool contentRestricted = false;
  bool groupFlags[6] = {};
  bool groupMarked = false;  // "groupFlags" letter "M"
  bool flagGWithAdmins = false;
  bool flagGWithoutAdmins = false;
  bool groupOption = false;
  int valueFor = 0;
  // Any session: the chat-list mark ("chatList"), the stored star value ("starMark"), the
  // pinned message ("pinned", a message of the session), the second unread counter
  // ("secondUnread") and whether only FindSession finds it ("prepared").
  bool chatList = false;
  int starMark = 0;
  std::u16string pinned;
  int secondUnread = 0;
  bool prepared = false;
  // "markedUnread": the second ids ("linkedId") of the session's messages the user marked,
  // each a text or {"id", "time"}; with each the server time (µs) its mark keeps, 0 for the
  // message's own.
  std::vector<std::u16string> markedUnread;
  std::vector<long long> markedUnreadTimes;
  // "draft": {"text", "secondText", "time" (seconds)}: the session's stored draft.
  ns_kavo_messager::ChatDraftRecord draft;
  // "lastReadTime": the server time (µs) up to which the user has read the session, kept by
  // the session until it is marked read; absent: the messages' read state says.
  std::optional<long long> lastReadTime;

  // "unreadThreads": [{"root" (a message of the session), "count", "readTime"}], the
  // threads whose replies the UI has not acknowledged; the counts are the backend's, and
  // may be below 0 or huge.
  struct UnreadThread {
    std::u16string root;
    long long count = 0;
    long long readTime = 0;
  };
  std::vector<UnreadThread> unreadThreads;
};

// An attachment of a message ("attachments"): "key" (a 64-bit integer, distinct within the
// message), "name" (required), "localPath" (where it is on disk; required when
// "downloaded"), "downloaded", "onServer" (true when absent), "dataFile" (a plain file name
// of sim/data/files, the bytes a download writes), "size" (bytes; absent: the data file's),
// "fallbackPicture" (the picture shown in its place).
struct SimAttachmentData {
  long long key = 0;
  std::u16string name;
  std::u16string localPath;
  bool downloaded = false;
  bool onServer = true;
  std::u16string dataFile;
  std::optional<long long> size;
  std::u16string fallbackPicture;
  // The file of the store the attachment is ("fileId"), and what GetAttachmentTransferInfo
  // answers: the backend's transfer state, its percent (absent: from the bytes moved) and
  // the failure reason.
  std::u16string fileId;
  int state = 0;
  std::optional<int> percent;
  int reason = 0;
};

struct SimMessageData {
  std::u16string session;
  std::u16string id;
  std::u16string sender;
  std::u16string body;
  long long time = 0;  // µs
  bool read = true;
  std::u16string thread;  // the message whose thread this one comments on; empty: none

  int kind = 0;                            // "kind"
  std::optional<int> state;                // "state"; absent: sent for the user's own, else none
  std::optional<long long> serverTime;     // "serverTime"; absent: time
  std::u16string linkedId;                 // "linkedId"
  std::u16string auxText;                  // "auxText"
  long long auxTime = 0;                   // "auxTime"
  int auxValue = 0;                        // "auxValue"
  int auxValue2 = 0;                       // "auxValue2"
  int skipsEffectTest = 0;                 // "skipsEffectTest"
  long long scaledValue = 0;               // "scaledValue"
  int marks[5] = {};                       // "marks": A to E
  bool usable = true;                      // "usable"
  std::vector<std::u16string> textList;    // "textList"
  ns_kavo_messager::MentionList mentions;  // "mentions"
  ns_kavo_messager::StyleRangeMap styleRanges;                    // "styleRanges"
  std::optional<std::vector<ns_kavo_messager::StyleSpan>> spans;  // "spans"
  std::u16string preview;                                         // "preview": the preview's path
  std::u16string localPath;                                       // "localPath"
  int localState = 0;                                             // "localState"
  int mediaState = 0;                                             // "mediaState"
  int voiceValue = 0;                                             // "voiceValue"
  std::u16string voiceFile;                                       // "voiceFile"
  // "voiceOnServer": the clip of "voiceFile" waits on the server until it is downloaded.
  bool voiceOnServer = false;
  std::u16string fileName;                             // "fileName"
  int fileNameValue = 0;                               // "fileNameValue"
  int transfer[5] = {};                                // "transfer"
  bool transferFlag = false;                           // "transferFlag"
  std::optional<ns_kavo_messager::ChatFileInfo> file;  // "file"
  bool fileAvailable = true;       // "file.available": the server still keeps the file
  std::u16string gifId;            // "gifId"
  bool threadReply = false;        // "threadReply": a reply in "thread", kept in the session
  int unsupported = 0;             // "unsupported": nonzero, a message the client cannot show
  bool notReady = false;           // "notReady": the messenger still fills it in
  int fileState[2] = {};           // "fileState": has a file, transfer state
  long long threadTime = 0;        // "threadTime": the thread service's time of it
  std::optional<int> linkedCount;  // "linkedCount": the session's count for linkedId
  bool overridesMute = false;      // "overridesMute"
  bool retained = true;            // "retained": the server still keeps it
  bool allowsRichText = false;     // "allowsRichText": the text may carry formatting
  int retryDecrypt = 37;           // "retryDecrypt": RetryDecrypt's answer, 0 or 37 (no key yet)
  bool restricted = false;         // "restricted": the file policy holds its file back
  bool silent = false;             // "silent": it arrives without a notification
  bool hidden = false;             // "hidden": content the desktop toasts must not repeat
  // "meetingCard": {"number", "firstText", "secondText", "thirdText"}.
  std::optional<ns_kavo_messager::MeetingCardInfo> meetingCard;
  // "server": only the server's store holds it until a sync fetches it (a comment too).
  bool server = false;
  bool starred = false;     // "starred": the user starred it
  bool timeAnchor = false;  // "timeAnchor": a page counted from it is asked from its time
  // "target": the earlier message of the session whose link previews this update changes;
  // "merged": earlier messages of the session merged into this one.
  std::u16string target;
  std::vector<std::u16string> merged;
  std::vector<SimAttachmentData> attachments;  // "attachments", in the data set's order
  std::u16string cardLink;                     // "cardLink": the link it is a card message of
  // "files": a text-with-files message's file list, each as "file" is written;
  // "previewFile": the plain name of sim/data/files its picture's preview request downloads.
  std::vector<ns_kavo_messager::ChatFileInfo> files;
  std::u16string previewFile;
  // "snippetTitle": a code snippet's title; "snippetText": its content, written beside its
  // package when the title is a plain file name.
  std::u16string snippetTitle;
  std::optional<std::string> snippetText;
  // "protection": [flag, state] of protected content; "retryContent": what a retry answers.
  int protection[2] = {};
  int retryContent = 1;
  // "editResult": the result an edit of its file reports (0 done, 491 refused, others failed).
  int editResult = 0;
  // "reactions": {emoji: [[jid, ms], …]}, who reacted with each emoji and when;
  // "reactionsStale": its counts wait for a refresh from the server.
  ns_kavo_messager::EmojiReactorMap reactions;
  bool reactionsStale = false;
};

// A GIF record ("gifs"): {"id" (distinct, not empty), "files" (two plain file names of
// sim/data/files, variant 0 then 1), "ready" (which variants are on disk, two booleans),
// "page" (the GIF's page), "keys" (its search keys), "renditions" (up to three
// {"address", "size"}), "known" (false: the messenger has no record until it is asked for
// one; default true)}.
struct SimGifData {
  std::u16string id;
  std::u16string files[2];
  bool ready[2] = {};
  std::u16string page;
  std::vector<std::u16string> keys;
  std::u16string renditionAddresses[3];
  long long renditionSizes[3] = {};
  bool known = true;
};

// A row of the messenger's entry list ("messenger.listEntries").
struct SimListEntryData {
  std::u16string id;  // a session of the data set
  bool flagged = false;
};

// The top-level "messenger" object: the messenger-wide values of the chat services.
struct SimMessengerSettings {
  int contentMode = 0;                // "contentMode"
  int fileMode = 0;                   // "fileMode": GetFileMode's answer
  std::optional<int> sendBlockState;  // "sendBlockState"; absent: the query fails
  bool sendBlockQueryFails = false;   // "sendBlockQueryFails"
  long long maxFileSize = 512;        // "maxFileSize", MiB
  std::optional<int> mode;            // "mode": GetMessengerMode's answer
  std::map<int, int> values;          // "values": by IKavoMessenger::ChatValue
  int optionC = 0;                    // "values.OptionC": QueryChatOptionC's answer
  // "resourceVersions": the resource-version text (UTF-8 JSON) GetResourceVersions answers:
  // an object is written out compactly, a string taken as it stands; absent: empty.
  std::string resourceVersions;
  std::vector<std::u16string> knownIds;       // "knownIds"
  std::vector<std::u16string> memberPairs;    // "memberPairs"
  std::vector<std::u16string> chatList;       // "chatList": sessions of the data set
  std::vector<SimListEntryData> listEntries;  // "listEntries"
  // "retention": {"record": [8 ints], "period": [a, b, c], "mode": int,
  // "counts": [years, months, days]}.
  std::optional<ns_kavo_messager::RetentionRecord> retentionRecord;
  std::optional<ns_kavo_messager::RetentionPeriod> retentionPeriod;
  // How long the account keeps messages, as GetMessageRetention answers it.
  std::optional<ns_kavo_messager::RetentionPeriod> retentionCounts;
  int retentionMode = 0;
  // "cardLinks": the links unfurled as card messages; "editEncrypted": an own encrypted
  // message may be edited; "fileResume": downloads can pause and resume (true when absent);
  // "lastSlashCommand": {"app", "command", "description"}, the one the user ran last.
  std::vector<std::u16string> cardLinks;
  // "linkCards": {link: card id}, the data set's card a card link's card message carries.
  std::map<std::u16string, std::u16string> linkCards;
  bool editEncrypted = false;
  bool fileResume = true;
  // "mixedMode": the mixed-message mode (1: attachments travel inside a text message).
  int mixedMode = 0;
  std::optional<ns_kavo_messager::tagStringTriple> lastSlashCommand;
  // "threads": {"count", "option", "state"}; an absent count is the number of threads held.
  std::optional<int> threadCount;
  std::optional<int> threadOption;
  // "threads.state": what the thread-data service's state query answers (ready, 1, when
  // absent; 0 or below: not ready).
  std::optional<int> threadState;
  // "messenger.threads.unreadLevel": the thread-data service's unread level (1 when absent).
  int threadUnreadLevel = 1;
  // "cloudSources": the provider codes of the outside storage services, in order.
  std::vector<int> cloudSources;
  // "cloudUploadUrl": the upload page every storage service answers, in place of the
  // simulated server's own address for the service, session and thread.
  std::optional<std::u16string> cloudUploadUrl;
  // "contentCheck": {word: verdict}, the content policy's words; a text holding one of them
  // (in any letter case) gets that verdict, the word found first in the text winning.
  std::vector<std::pair<std::u16string, int>> contentCheck;
  // "minSearchKeyLength": the shortest key the directory search takes (3 when absent).
  int minSearchKeyLength = 3;
  // "requestStatusMode": the contact requests' status mode (0 when absent).
  int requestStatusMode = 0;
  // "suggestionsFirst", "suggestionsSecond": the messenger's two lists of suggested contacts
  // (JIDs or session ids); "selfSuggestionMode": 2 takes the user's own JID out of the second.
  std::vector<std::u16string> suggestionsFirst;
  std::vector<std::u16string> suggestionsSecond;
  int selfSuggestionMode = 0;
  // "gifDefaults": the GIF ids the GIF service offers before any search, in its order.
  std::vector<std::u16string> gifDefaults;
};

// An address the messenger can download ("downloads"): a file of sim/data/files, or a
// failure code or an abort in its place.
struct SimDownloadData {
  std::u16string address;
  std::u16string file;  // a plain file name in sim/data/files
  int failure = 0;      // the finish's result instead of a file
  bool abort = false;   // the download is aborted instead
  // A product of the build served instead (the code editor's package); never from the data
  // set, whose files are those of sim/data/files.
  std::u16string built;
  // A folder of sim/data ("folder", a plain name) served as a zip archive of its files,
  // made when the download is asked for.
  std::u16string folder;
};

// Pinned and starred messages and the marks pinning and the message actions test ("pins"):
// {"mode" (the pin mode, 1 when absent), "noticeCount", "refuse" (the server refuses every
// pin request and star change), "sessions": [{"id", "history" (message ids, newest first),
// "pinner", "pending"}], "starred": [{"session", "msg"}], "messages": [{"id", "stateChecked",
// "pinBlock", "available", "actionBlock", "linkText", "fileState", "fileFlag"}]}. Every id
// names a session or message of the data set.
struct SimPinSessionData {
  std::u16string id;
  std::vector<std::u16string> history;
  std::u16string pinner;
  bool pending = false;
};
struct SimMessageMarksData {
  std::u16string id;
  bool stateChecked = false;
  int pinBlock = 0;
  bool available = true;
  int actionBlock = 0;
  std::u16string linkText;
  int fileState = 0;
  int fileFlag = 0;
};
struct SimMessengerData;
struct SimPinData {
  int mode = 1;
  int noticeCount = 0;
  bool refuse = false;
  std::vector<SimPinSessionData> sessions;
  std::vector<std::pair<std::u16string, std::u16string>> starred;  // session, message
  std::vector<SimMessageMarksData> messages;
};
// Reads "pins" once sessions and messages are read.
bool ReadSimPinData(const Json::Value& root, const SimMessengerData& data, SimPinData& out,
                    std::string& error);

// What the chat's file actions ask of messages and the messenger ("messageActions"):
// {"actions": [{"kind", "handler", "name"}] (the file actions the messenger offers, in
// order), "messages": [{"id", "withdrawn", "unavailable", "notShareable", "notResendable",
// "notice", "status" (five integers: the status record), "fileActions" (kinds of the
// offered actions its file has)}], "pendingLinks": [{"link", "earlier", "later", "runs"
// (RunPendingRequest's answer)}]}. Every message id names a message of the data set.
struct SimMessageActionMarks {
  std::u16string id;
  bool withdrawn = false;
  bool unavailable = false;
  bool notShareable = false;
  bool notResendable = false;
  int notice = 0;
  std::optional<ns_kavo_messager::MessageStatusRecord> status;
  std::vector<int> fileActions;
};
struct SimPendingLinkData {
  std::u16string link;
  ns_kavo_messager::PendingRequestRecord record;
  int runs = 0;
  int laterRuns = -1;  // the answer with the later text (flag 1); negative: `runs`
};
struct SimMessageActionData {
  ns_kavo_messager::FileActionList actions;
  std::vector<SimMessageActionMarks> messages;
  std::vector<SimPendingLinkData> pendingLinks;
};
// Reads "messageActions" once the messages are read.
bool ReadSimMessageActionData(const Json::Value& root, const SimMessengerData& data,
                              SimMessageActionData& out, std::string& error);

struct SimMessengerData {
  std::vector<SimBuddyData> buddies;
  std::vector<SimSessionData> sessions;
  std::vector<SimMessageData> messages;
  int state = 1;                                 // "messengerState": 1 usable, 2 chat unavailable
  std::vector<SimCustomGroupData> customGroups;  // "customGroups"
  int customGroupState = 0;                      // "customGroupState": 2 unavailable
  int giphyState = 1;                            // "giphyState": 1 GIFs offered
  std::vector<std::u16string> directory;         // "directory": JIDs the directory may find

  // The addresses downloads may fetch.
  std::vector<SimDownloadData> downloads;

  // The devices signed in to the account ("devices"): "name", "id" (required, unique),
  // "resource", "resType", "current" (true for this client's own session, at most one),
  // "canSignOut", "presence", "subPresence".
  std::vector<ns_kavo_messager::kDeviceInfo> devices;

  // The pending request items ("pendingRequests"): "kind", "state", "firstId" (required),
  // "secondId", "owner", in order.
  std::vector<ns_kavo_messager::tagPendingRequestItem> pendingRequests;

  std::vector<SimSystemNoticeData> systemNotices;  // "systemNotices", newest first

  SimMessengerSettings settings;        // "messenger"
  SimPinData pins;                      // "pins"
  SimMessageActionData messageActions;  // "messageActions"
  std::vector<SimGifData> gifs;         // "gifs"
};

// Reads the messenger's keys of a parsed data set; the buddy named `selfJid` (the user's
// jid) is the user. False with `error` naming the place (for example
// "messages[2].session: unknown session") when a value is malformed or the values do not
// agree: a member who is no buddy, a sender outside the group that lists its members, a
// thread that is not an earlier message of the same session or is itself a comment.
bool ReadSimMessengerData(const Json::Value& root, const std::u16string& selfJid,
                          SimMessengerData& out, std::string& error);

}  // namespace sim
