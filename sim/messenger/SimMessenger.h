#pragma once

// The simulated messenger: buddies with presence, sessions with text messages. Requests
// answer at once; their outcome reaches the registered UI sink through sim::PostToUiThread,
// so a sink is never called inside the request's own call. The operations each request
// raises are the "messenger." rows of sim/SinkTable.h, and every call goes through the
// sink slot, which logs it and reports a call to an unregistered sink.

#include "host/IKavoMessenger.h"
#include "host/IKavoMessengerUI.h"
#include "host/IMessengerSystemNotice.h"
#include "host/IMessengerUnreadState.h"
#include "sim/CallLog.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SinkSlot.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimIndexedMap.h"
#include "sim/messenger/SimMessengerData.h"
#include "sim/messenger/SimMessengerParts.h"
#include "sim/messenger/SimPublicRoomSearch.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sim {

class SimScript;

// The text with its ASCII capitals made small: names and policy words match in any case.
std::u16string SimLowered(std::u16string_view text);

class SimMessenger : public ns_kavo_messager::IKavoMessenger {
 public:
  static constexpr int kConnectionLost = 17;

  explicit SimMessenger(const SimMessengerData& data);
  ~SimMessenger() override;
  SimMessenger(const SimMessenger&) = delete;
  SimMessenger& operator=(const SimMessenger&) = delete;
  // The GIF search's state for the user (the data set's "giphyState"): 1 offered.
  void SetGiphyState(int state) { giphyState_ = state; }

  // IKavoMessenger
  void SetUISink(ns_kavo_messager::IKavoMessengerUI* sink) override { sink_.Set(sink); }
  ns_kavo_messager::IMessengerBuddy* GetMyself() override;
  // A buddy of the data set, or one the last directory search found (the second store).
  ns_kavo_messager::IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag,
                                                     int includeNonContacts) override;
  ns_kavo_messager::IMessengerSession* GetSessionById(const WCHAR* sessionId) override;
  // A code snippet (kind 13) keeps a copy of its package as the message's own, titled by the
  // package's name ("messenger.SendChatMessage.snippet").
  int SendChatMessage(const ns_kavo_messager::SendMessageRequest& request,
                      ns_kavo_messager::SendMessageResult& result) override;
  bool RefreshBuddyInfo(const WCHAR* jid, int force) override;
  ns_kavo_messager::IThreadDataService* GetThreadDataService() override { return threads_.get(); }
  ns_kavo_messager::IKavoPublicRoomSearch* GetPublicRoomSearch() override;
  bool GetAlertWatchList(ns_kavo_messager::IdSet& jids) override;
  bool IsConnected() override { return connected_; }
  ns_kavo_messager::IMessengerGroup* GetGroupById(const WCHAR* groupId) override;
  bool LeaveSession(const WCHAR* sessionId, int flag) override;
  bool RemoveSession(const WCHAR* sessionId) override;
  bool IsSessionStarred(const WCHAR* sessionId) override;
  bool CheckGroup(const WCHAR* groupId, std::u16string& name) override;
  // Stores the notice as a message of its kind in a session the user has (the module puts
  // it on the page itself, so no message event follows); false for an unknown session.
  bool AddLocalSystemMessage(const WCHAR* sessionId, const WCHAR* secondId, const WCHAR* text,
                             LONGLONG time, int kind, int flag, const WCHAR* messageId,
                             LONGLONG valueA, LONGLONG valueB) override;
  bool JoinGroup(const WCHAR* groupId, int openChat, int notify) override;
  int UpdateGroup(const WCHAR* groupId, const WCHAR* name, const ns_kavo_messager::IdList& members,
                  ULONGLONG optionFlags) override;
  bool IsBuddyAvailable(const WCHAR* jid) override;
  bool IsBuddyBarred(const WCHAR* jid) override;
  // Logged; true for the sessions the script offered it for.
  bool IsNoticeLinkOffered(const WCHAR* sessionId, int flag) override;
  bool AddContact(const WCHAR* jid, int flag) override;
  bool RemoveSessions(const ns_kavo_messager::IdList& sessionIds) override;
  bool ForwardMessage(const WCHAR* sessionId, const WCHAR* messageId,
                      std::u16string& answer) override;
  bool ResendMessage(const WCHAR* messageId, std::u16string& answer) override;
  bool RemoveGroupMembers(const WCHAR* groupId, const ns_kavo_messager::IdList& jids) override;
  int GetMessengerState() override { return state_; }
  bool DownloadFileByUrl(const WCHAR* address, const WCHAR* target, int kind,
                         std::u16string& requestId, int flagA, int flagB) override;
  bool CancelDownloadByUrl(const WCHAR* requestId) override;

  // UpdateGroup's answers besides 0.
  static constexpr int kNoSuchGroup = 1;
  static constexpr int kUnknownMember = 2;

  // What the message rows and the compose box ask (SimMessengerRowRequests.cpp). The
  // requests are logged in Calls() with their arguments.
  // "<data root>/sessions/<id>" for a session the user has; empty for any other.
  void GetSessionFileFolder(std::u16string& folder, const WCHAR* sessionId) override;
  // "<data root>/voice/<id>" (created when missing) for an id that is a plain name; empty
  // for any other.
  std::u16string GetVoiceFolder(const WCHAR* sessionOrJid) override;
  void RequestBuddiesData(const ns_kavo_messager::IdList& jids, int flag) override;
  void StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG key,
                              int flag) override;
  // 0 for a message the messenger holds, 37 (rebuild the record) for any other.
  int RetryDecrypt(const WCHAR* sessionId, const WCHAR* messageId) override;
  // The message's "retryContent" answer; 0 makes its content readable (state 2). Logged.
  int RetryMessageContent(const WCHAR* sessionId, const WCHAR* messageId) override;
  BOOL SendHttpGet(const WCHAR* url, std::u16string& requestId) override;
  BOOL SendHttpPost(const WCHAR* url, const std::map<std::u16string, std::u16string>& values,
                    std::u16string& requestId) override;
  // Accepted for a message the messenger holds (and a new package that can be read), with a
  // request id of its own; the result (0, or the message's "editResult" such as 491) reaches
  // the sink with that id on the next pump ("messenger.EditFileMessage"). Done, the message's
  // file name is the new one and a snippet holds the new package under it.
  BOOL EditFileMessage(const ns_kavo_messager::SnippetEditRequest& request,
                       std::u16string& requestId) override;
  // Every text gets the policy the script set last (SetContentPolicy; none: code 0).
  int CheckContentPolicy(const WCHAR* sessionId, const WCHAR* text,
                         ns_kavo_messager::ContentPolicyResult& result) override;
  // Kept in ContentReports() in order; refused without a message id.
  BOOL ReportContentPolicy(const ns_kavo_messager::ContentPolicyReport& report) override;
  const std::vector<ns_kavo_messager::ContentPolicyReport>& ContentReports() const {
    return contentReports_;
  }
  // The data set's "retention.counts" (years, months, days); nonzero when one is limited.
  BOOL GetMessageRetention(LONGLONG& years, LONGLONG& months, LONGLONG& days) override;
  // A session the user has, while the data set's "messenger.fileResume" holds.
  BOOL IsFileResumeSupported(const WCHAR* sessionId) override;
  // The data set's "messenger.lastSlashCommand" until the user runs one: a session's bot
  // command then becomes it (the bot's JID, the command line and the description of the
  // bot's command whose word the line holds).
  BOOL GetLastUsedSlashCommand(ns_kavo_messager::tagStringTriple& command) override;
  // The data set's "messenger.cardLinks", compared exactly.
  BOOL IsCardLink(const WCHAR* link) override;
  BOOL CanEditEncryptedMessages() override { return editEncrypted_ ? TRUE : FALSE; }
  // The compose box's send: the data set's "messenger.mixedMode"; a command handed to a
  // session the user has is logged ("SendSlashCommand(session,command,target)"), becomes the
  // last slash command of a bot or app target and is answered at once; a reported app
  // command is logged ("NotifyCommandSent(app,command,third)").
  int GetMixedMessageMode() override { return mixedMode_; }
  // The data set's "messenger.resourceVersions", or what a script set since.
  std::string GetResourceVersions() override;
  void SetResourceVersions(std::string text) { resourceVersions_ = std::move(text); }
  bool SendSlashCommand(const WCHAR* sessionId, const WCHAR* command, std::u16string& answer,
                        const WCHAR* targetId) override;
  void NotifyCommandSent(const ns_kavo_messager::tagStringTriple& command) override;
  // The link service's unfurl: taken for a message a session of the user's holds; on the
  // next pump each card link of the request becomes a card message of the session from the
  // message's sender (its body and card link the link), listed in the message's card ids,
  // and arrives ("link.RequestUnfurl" per card link). Links that are no card links raise
  // nothing.
  // `attach` (may be empty) is told of each card message made for a link of "linkCards",
  // with the card id, before the message arrives.
  using AttachLinkCard =
      std::function<void(const std::u16string& sessionId, const std::u16string& messageId,
                         const std::u16string& cardId)>;
  bool UnfurlLinks(const ns_kavo_messager::LinkUnfurlRequest& request, AttachLinkCard attach = {});

  // The requests of the operations above (not the getters and tests), in order.
  const CallLog& Calls() const { return calls_; }
  // Forgets the requests logged so far (a benchmark's loop keeps the log from growing).
  void ClearCalls() { calls_.Clear(); }
  // The user's own buddy's jid.
  const std::u16string& SelfJid() const { return selfJid_; }

  ns_kavo_messager::IKavoMessengerUI* Sink() const { return sink_.Get(); }

  struct SinkOp {
    const char* name;  // as sim/SinkTable.h lists it
    std::function<void(ns_kavo_messager::IKavoMessengerUI*)> call;
  };
  // On the next pump: `decide` changes the data and answers the calls to make then, on the
  // sink registered now, as Post makes them (Post is this with fixed calls). The app
  // module's file store reports its downloads through it.
  void PostReport(std::function<std::vector<SinkOp>()> decide);
  SimThreadDataService& Threads() { return *threads_; }

  // GetMyself answers the user only while this test holds (the host asks its app module's
  // sign-in state); without one the user is always there.
  void SetSignedInTest(std::function<bool()> signedIn) { signedIn_ = std::move(signedIn); }

  // The message id of the session's message sent at the server time; empty when none.
  std::u16string FindMessageIdByServerTime(const std::u16string& sessionId, LONGLONG time) const;
  // The store's file ("fileId") of the attachment with the key in the session's message of
  // that second id; empty when there is none.
  std::u16string FindAttachmentFileId(const std::u16string& sessionId,
                                      const std::u16string& secondId, LONGLONG key) const;

 private:
  // Tests and the demo host script the messenger through SimScript only.
  friend class SimScript;

  // A buddy writes to the user: the one-to-one session gets the message on the next
  // pump. Answers the new message's id, empty for an unknown buddy or the user.
  std::u16string DeliverMessage(const std::u16string& buddyJid, const std::u16string& text);
  bool SetBuddyPresence(const std::u16string& jid, int presence);
  // Sends are refused from the call on; the sink hears of it on the next pump.
  void DropConnection();
  void RestoreConnection();
  // The next accepted send fails instead of being sent.
  void FailNextSend() { failNextSend_ = true; }
  // The user's presence and note: the user's buddy answers them. A note change answers a
  // new request id and reports OnPersonalNoteResult on the next pump; after FailNextNote
  // that result is an error and the old note stays.
  int GetMyPresence() override;
  int GetMyBusyDetail() override;
  int SetMyPresence(int code) override;
  bool IsBlocked(const WCHAR* jid) override;
  bool IsJidExcluded(const WCHAR* jid) override;
  // The session menus' facts: contacts, the removal offer and alert permission per buddy,
  // the buddy groups by index (61, then the custom groups) and the custom groups' state.
  bool IsMyContact(const WCHAR* jid) override;
  bool IsRemovalOffered(const WCHAR* jid) override;
  bool IsAlertAllowed(const WCHAR* jid) override;
  int GetBuddyGroupCount() override;
  ns_kavo_messager::IKavoBuddyGroup* GetBuddyGroupAt(int index) override;
  int GetCustomGroupState() override { return customGroupState_; }
  int GetGiphyState() override { return giphyState_; }
  int SetPersonalNote(const WCHAR* note, std::u16string& requestId) override;
  void FailNextNote() { failNextNote_ = true; }
  // The next edit of the user's own message is taken, then reported failed on the next
  // pump, the message unchanged.
  void FailNextEdit() { failNextEdit_ = true; }

 public:
  // Custom contact groups: a rename answers a new request id, renames the group and reports
  // OnCustomGroupResult (2, group id, request id, 0) on the next pump; after
  // FailNextGroupRename that result carries the code and the name stays. An unknown group or
  // an empty name is refused at once.
  bool RenameCustomGroup(const WCHAR* groupId, const WCHAR* name,
                         std::u16string& requestId) override;
  void FailNextGroupRename(int code) { failNextGroupRename_ = code; }
  // The group's name; empty for an unknown group.
  std::u16string GetCustomGroupName(const std::u16string& groupId) const;

 private:
  // The content policy's answer to every later check.
  void SetContentPolicy(int code, const std::u16string& details) {
    contentPolicy_.code = code;
    contentPolicy_.details = details;
  }
  // Notices the server raises by itself ("messenger.BuddyNotice", "messenger.ChatServiceState",
  // "messenger.LeaveNotice").
  void RaiseBuddyNotice(const std::u16string& jid, int code);
  void RaiseChatServiceState(int state);
  // The chat list changed beyond its sessions (a setting adds or takes away a row).
  void RaiseChatListReloaded();
  void RaiseLeaveNotice(int countdown, int value);
  // The chat prompts' reports ("messenger.GroupPropertyChanged", "messenger.AddContactResult",
  // "messenger.MeetingChatEvent"); records live for the call only.
  void RaiseGroupPropertyChanged(ns_kavo_messager::GroupPropertyChange change);
  void RaiseAddContactResult(ns_kavo_messager::ContactRequestInfo request, int code);
  void RaiseMeetingChatEvent(ns_kavo_messager::MessageStateRecord event);
  bool IsChatEnabled() override { return chatEnabled_; }
  // Message-list events (SimMessengerListEvents.cpp). Each posts its sink calls for the
  // next pump; a deletion or a successful revocation drops the message right after its
  // report, except that a deleted root with replies stays as its thread's placeholder.
  void DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId);
  void RevokeMessage(const ns_kavo_messager::MessageChangeInfo& info, int result);
  // Drops a listed message or a thread's comment; a reply leaves its thread too.
  void DropMessage(const std::u16string& sessionId, const std::u16string& messageId);
  // The session's listed message or thread comment of that id; null when it has neither.
  SimMessage* FindMessageOrComment(const std::u16string& sessionId,
                                   const std::u16string& messageId) const;
  bool EditMessage(const std::u16string& sessionId, const std::u16string& messageId,
                   const std::u16string& body);
  void RaiseFileTransferResult(const std::u16string& sessionId, const std::u16string& messageId,
                               LONGLONG value, int result);
  void RaiseFileTransferProgress(const std::u16string& sessionId, const std::u16string& messageId,
                                 LONGLONG value, int a, int b, int c);
  void RaiseFileStateChanged(const std::u16string& sessionId, const std::u16string& messageId,
                             LONGLONG value, int state);
  // A file event of a kind as the messenger reports it, on the next pump: the report that
  // carries the kind gets the transfer id and the file id (sim/README.md, "fileevent").
  // False, raising nothing, for a kind no report carries.
  bool RaiseFileEvent(int kind, const std::u16string& transferId, const std::u16string& fileId,
                      int percent, INT_PTR result);
  // The sink's first value carries the session id, its text the message id.
  void RaiseMessageCountsChanged(const std::u16string& sessionId, const std::u16string& messageId,
                                 int count);
  void RaiseMessageFilesChanged(const std::u16string& sessionId,
                                const ns_kavo_messager::IdList& messageIds);
  void RaiseFilesOutdated(const ns_kavo_messager::IdList& sessionIds, int from, int to);
  void RaiseFileShareFailed(const std::u16string& fileId, const std::u16string& sessionId);

  // Looked up without a copy of the id.
  SimBuddy* FindBuddy(std::u16string_view jid) const;
  // A session of the user's; a prepared one only with FindAnySession.
  SimSession* FindSimSession(std::u16string_view id) const;
  SimSession* FindAnySession(std::u16string_view id) const;
  SimSession* FindGroup(const WCHAR* id) const;
  SimSession& AddSession(const std::u16string& id, bool group, bool prepared = false);
  // Sets a session's chat-list mark; every change of a mark goes through here, so that the
  // kept order of the chat list learns of it.
  void MarkInChatList(SimSession& session, bool on);
  std::u16string NextMessageId();
  LONGLONG NextTime();
  // On the next pump: runs `work`, then makes the calls in order on the sink registered
  // now, stopping as soon as that sink is no longer the registered one (a sink may
  // unregister from inside one of the calls).
  void Post(std::function<void()> work, std::vector<SinkOp> ops);
  // Reports a known session updated on the next pump; false for an unknown id.
  bool PostSessionUpdated(const std::u16string& sessionId);

  SinkSlot<ns_kavo_messager::IKavoMessengerUI> sink_;
  bool connected_ = true;
  int state_ = 1;            // GetMessengerState's answer: the data set's, then the script's
  bool chatEnabled_ = true;  // IsChatEnabled's answer, the script's
  bool failNextSend_ = false;
  bool failNextNote_ = false;
  bool failNextEdit_ = false;
  int failNextGroupRename_ = 0;
  int groupRenameRequests_ = 0;
  int noteRequests_ = 0;
  // Attachment downloads (IMessengerSession::DownloadAttachment): taken for an attachment
  // of a message the session holds that the server keeps, to a target path, while no
  // download of it runs; it is downloading at once, and on the next pump the attachment's
  // data file is written to the target, which becomes its local path, and the transfer
  // result (0, or kDiskWriteFailed with the attachment marked failed) reaches the sink
  // ("session.DownloadAttachment"). StopAttachmentDownload ends one that runs before that:
  // its state is back to 0 and nothing is raised.
  bool StartAttachmentDownload(SimSession& session, const std::u16string& messageId,
                               const std::u16string& target, LONGLONG key);
  // An in-place edit of the user's own message of the session: its text, mentions and
  // style ranges change on the next pump, as the sink hears of it ("session.EditMessage").
  bool EditOwnMessage(SimSession& session, const ns_kavo_messager::EditMessageRequest& request);
  void KeepSlashCommand(const std::u16string& line, const std::u16string& botJid);
  std::set<std::tuple<std::u16string, std::u16string, LONGLONG>> attachmentDownloads_;
  std::set<std::u16string> cardLinks_;
  std::map<std::u16string, std::u16string> linkCards_;
  bool editEncrypted_ = false;
  bool fileResume_ = true;
  int mixedMode_ = 0;
  std::string resourceVersions_;
  std::optional<ns_kavo_messager::tagStringTriple> lastSlashCommand_;
  ns_kavo_messager::ContentPolicyResult contentPolicy_;
  // The data set's content-policy words and their verdicts; a text holding none of them gets
  // contentPolicy_.
  std::vector<std::pair<std::u16string, int>> contentWords_;
  std::vector<ns_kavo_messager::ContentPolicyReport> contentReports_;
  int messageCounter_ = 0;
  LONGLONG clock_ = 0;
  std::u16string selfJid_;
  std::function<bool()> signedIn_;
  CallLog calls_;
  int requestCounter_ = 0;
  int starredFetchCounter_ = 0;
  // The sessions that hold failed sends; declared before them, which keep it as they change.
  std::set<SimSession*> failedHolders_;
  IndexedMap<SimBuddy> buddies_;
  IndexedMap<SimSession> sessions_;
  // Sessions the messenger only prepares (a new chat): FindSession finds them, nothing else
  // does, until the first message is sent in one.
  IndexedMap<SimSession> prepared_;
  // Raised by every change of the sessions map.
  unsigned sessionsGeneration_ = 0;
  // The sessions in id order, as GetSessionAt hands them out: made again once the map
  // changed, so that a walk reads an array, not the map's nodes.
  unsigned walkGeneration_ = 0;
  std::vector<SimSession*> walkOrder_;
  // The marked sessions' ids in id order, prepared ones too, as the chat list hands them out
  // after the data set's list. Made again once the sessions or a mark changed (each raises
  // its generation), so a request copies it instead of walking every session.
  unsigned chatListMarksGeneration_ = 0;
  unsigned listedSessionsGeneration_ = 0;
  unsigned listedMarksGeneration_ = 0;
  bool chatListOrderMade_ = false;
  ns_kavo_messager::IdList chatListOrder_;
  std::unique_ptr<SimThreadDataService> threads_;
  // Cleared when the messenger goes, so work still queued on the UI thread does nothing.
  std::shared_ptr<bool> alive_;

  // Channel and group results the server reports, each changing the groups on the next
  // pump just before the sink hears of it. A create with code 0 adds the group with the
  // user as its only member (a known id is kept as it is); a leave of a member takes the
  // member out, the user's own marks the group left; a leave from an unknown group or of
  // someone who is no member fails with code 10 and changes nothing. A removed group is
  // gone; an unknown id raises nothing.
  static constexpr int kGroupNotFound = 10;
  void RaiseCreateGroupResult(const std::u16string& groupId, const std::u16string& name, int code,
                              int openChat);
  void RaiseMemberLeftResult(const std::u16string& groupId, const std::u16string& jid);
  bool RaiseGroupRemoved(const std::u16string& groupId);
  // Notices about a chat's pins, group and members, raised as the server would on the
  // data set's sessions (sim/messenger/SimMessengerNotices.cpp; SimScript names each).
  bool RaisePinEvent(bool pin, const std::u16string& sessionId, const std::u16string& actorJid,
                     const std::u16string& messageId, int noLink);
  void RaiseGroupCreated(const std::u16string& groupId, const std::u16string& creatorJid,
                         int actorKind);
  void RaiseGroupSettingChanged(const std::u16string& groupId, const std::u16string& actorJid,
                                int code, const std::u16string& detail);
  void RaiseMembersAdded(const std::u16string& groupId, const std::u16string& actorJid,
                         int actorKind, int memberType, const std::vector<std::u16string>& jids);
  void RaiseMemberRemoved(const std::u16string& groupId, const std::u16string& actorJid,
                          const std::u16string& jid);
  void RaiseAdminsAdded(const std::u16string& groupId, const std::u16string& actorJid,
                        const std::vector<std::u16string>& jids);
  void RaiseChannelJoined(const std::u16string& groupId, const std::u16string& joinText);
  // 0 joined by link, 1 moved in, 2 a channel's member notice.
  void RaiseMembersNotice(int which, const std::u16string& groupId, const std::u16string& actorJid,
                          int memberType, const std::vector<std::u16string>& jids);
  std::vector<ns_kavo_messager::GroupMemberEntry> EntriesOf(const std::vector<std::u16string>& jids,
                                                            int value) const;
  ns_kavo_messager::GroupActionResult GroupResultOf(const SimSession& group) const;
  // The public channels: the data set's group sessions marked public, in its order, and
  // their search.
 public:
  SimPublicRoomSearch& Rooms() { return *rooms_; }
  const std::vector<std::u16string>& PublicChannelIds() const { return publicChannels_; }

 private:
  // Adds the user to a public channel; false for an id that is none.
  bool JoinPublicChannel(const std::u16string& id);
  std::vector<std::u16string> publicChannels_;
  std::unique_ptr<SimPublicRoomSearch> rooms_;

  // The second buddy store: the data set's buddies marked "secondStore", whom only it knows
  // (GetBuddyWithJid does not find them); found by id in any case.
 public:
  ns_kavo_messager::IMessengerBuddyStore* GetSecondBuddyStore() override { return &secondStore_; }

 private:
  // It lists what the last directory search found (nothing before the first), under that
  // search's keyword; FindBuddy knows every buddy of the store.
  class SecondStore final : public ns_kavo_messager::IMessengerBuddyStore {
   public:
    const WCHAR* GetKeyword() override { return keyword.c_str(); }
    int GetCount() override { return static_cast<int>(answer.size()); }
    ns_kavo_messager::IMessengerBuddy* GetAt(int index) override {
      return index >= 0 && index < GetCount() ? answer[index] : nullptr;
    }
    ns_kavo_messager::IMessengerBuddy* FindBuddy(const WCHAR* jid) override;
    std::u16string keyword;
    std::vector<std::unique_ptr<SimBuddy>> buddies;
    std::vector<SimBuddy*> answer;
  };
  SecondStore secondStore_;
  std::set<std::u16string> noticeLinkSessions_;

  // Downloads by address: a known address is written to its target in kDownloadSteps
  // steps, one per pump, each raising a progress (113), then the finish (120, result 0);
  // an address given a failure finishes with it at once, one given an abort raises 119.
  // An unknown address, or one that is not http(s), is refused.
 public:
  static constexpr int kDownloadSteps = 4;
  // The running downloads' ids (text), in order.
  std::vector<std::u16string> RunningDownloads() const;

 private:
  struct RunningDownload {
    std::u16string address;
    std::u16string target;
    std::string bytes;  // the file's content
    size_t written = 0;
    int failure = 0;
    bool abort = false;
  };
  // A script holds downloads before their finish until released, or fails the next one.
  void HoldDownloads(bool hold);
  void FailNextDownload(int code) { failNextDownload_ = code; }
  void DownloadStep(const std::u16string& id);
  std::map<std::u16string, SimDownloadData> downloadTable_;
  std::map<std::u16string, RunningDownload> downloads_;
  std::vector<std::u16string> heldDownloads_;
  bool holdDownloads_ = false;
  int failNextDownload_ = 0;
  int downloadCounter_ = 0;

  // The account's devices ("messenger.RequestDeviceList", "messenger.SignOutDevice"): a
  // sign-out by an empty or unknown id is refused (0) and signs nothing out; an accepted one
  // (1) takes the device off the list on the next pump, reports its result (0) and then the
  // list. The server's sign-out demands and the messenger mode come from the script.
 public:
  void GetDeviceList(std::vector<ns_kavo_messager::kDeviceInfo>& devices) override {
    devices = devices_;
  }
  int RequestDeviceList() override;
  int SignOutDevice(const WCHAR* deviceId, const WCHAR* resource) override;
  bool NeedsSignOut() override { return needsSignOut_; }
  bool NeedsFullSignOut() override { return needsFullSignOut_; }
  int GetFullSignOutKind() override { return fullSignOutKind_; }
  int GetMessengerMode() override { return messengerMode_; }
  // The sim's messenger lets messages with files be shared and edited.
  int GetFileSendingMode() override { return 1; }
  // What a sign-out of all devices leaves: the current session only.
  void KeepOnlyCurrentDevice();
  const std::vector<ns_kavo_messager::kDeviceInfo>& Devices() const { return devices_; }

 private:
  std::vector<ns_kavo_messager::kDeviceInfo> devices_;
  bool needsSignOut_ = false;
  bool needsFullSignOut_ = false;
  int fullSignOutKind_ = 0;
  int messengerMode_ = 1;

  // The main window's status. The second state, the idle limit and the suspension of the
  // idle check are the script's (0, 0 and no until set). Sessions are walked in id order.
  // Pending request items come from the data set and the script: an added one joins the end
  // of the list and a removed one leaves it on the next pump, just before the sink hears of
  // it as a contact request received or removed ("messenger.AddPendingRequest",
  // "messenger.RemovePendingRequest"). The own count is the number of open items (neither
  // finished kind) unless the script fixed it. The request tip's mark is set by the module
  // (logged as "SetRequestTipShown()") or the script.
 public:
  int GetConnectionState() override { return secondState_; }
  int GetIdleLimitMinutes() override { return idleLimitMinutes_; }
  bool IsIdleCheckSuspended() override { return idleCheckSuspended_; }
  int GetSessionCount() override { return static_cast<int>(sessions_.size()); }
  ns_kavo_messager::IMessengerSession* GetSessionAt(int index) override;
  int GetPendingRequestCount() override { return static_cast<int>(pendingRequests_.size()); }
  bool GetPendingRequestAt(int index, ns_kavo_messager::tagPendingRequestItem& item) override;
  int GetOwnRequestCount() override;
  bool IsRequestTipShown() override { return requestTipShown_; }
  void SetRequestTipShown() override;

 private:
  void AddPendingRequest(const ns_kavo_messager::tagPendingRequestItem& item);
  // Every item between the two ids; false, and nothing raised, when there is none.
  bool RemovePendingRequest(const std::u16string& firstId, const std::u16string& secondId);
  // The session's dot-only mark, reported as an update of the session on the next pump
  // ("messenger.SetUnreadDotOnly"); false for an unknown session.
  bool SetUnreadDotOnly(const std::u16string& sessionId, bool dotOnly);
  // The server stars or unstars a session by itself ("messenger.StarSession"): on the next
  // pump its stored mark (inverted where the mark is) and its starred state change, just
  // before the sink hears that the starred sessions changed; false for an unknown session.
  bool StarSession(const std::u16string& sessionId, bool on);
  // The server reports a session's unread, badge and priority counts, right or wrong (even
  // negative; "messenger.SetUnreadCounts"): on the next pump the session answers them until
  // it is read, just before the sink hears that the session changed; false for an unknown
  // session.
  bool ReportUnreadCounts(const std::u16string& sessionId, int unread, int badge, int priority);
  int secondState_ = 0;
  int idleLimitMinutes_ = 0;
  bool idleCheckSuspended_ = false;
  std::vector<ns_kavo_messager::tagPendingRequestItem> pendingRequests_;
  int ownRequestCount_ = -1;  // -1: counted from the items
  bool requestTipShown_ = false;

  // The chat services: sessions as the chat list looks them up, the chat-list and star
  // marks, the blocked buddies, the send gates and sends of every kind, the entry list and
  // the values the chat views pass through. Writes are logged in Calls() with their
  // arguments ("SetInChatList(id,1)", "SetStarMark(id,1)", "SetValuePair(1,2)",
  // "SendChatMessage(session,kind,mode,body,file,gif)", "SetListEntryText(id,text)", and
  // the sessions' and messages' own writes).
 public:
  ns_kavo_messager::IMessengerSession* FindSession(const WCHAR* sessionId) override;
  ns_kavo_messager::IKavoBuddyGroup* GetBuddyGroupByType(int type) override;
  bool IsInChatList(const WCHAR* sessionId) override;
  bool SetInChatList(const WCHAR* sessionId, bool on) override;
  int GetStarMark(const WCHAR* sessionId) override;
  int SetStarMark(const WCHAR* sessionId, int value) override;
  // Per group; an unknown group answers 0 and keeps nothing. The change is logged.
  int GetInfoPanelHiddenFlag(const WCHAR* groupId) override;
  void SetInfoPanelHiddenFlag(const WCHAR* groupId, int hidden) override;
  // A group's members are not loaded (its count answers 0) until LoadGroupMembers.
  bool UnloadGroupMembers(const std::u16string& groupId);
  void LoadGroupMembers(const std::u16string& groupId);
  void AppendChatListIds(ns_kavo_messager::IdList& ids) override;
  int GetStarredSessionIds(ns_kavo_messager::IdList& ids) override;
  // Whether the session's stored star mark means starred.
  static bool IsStarred(const SimSession& session);
  int GetContentMode() override { return contentMode_; }
  int GetFileMode() override { return fileMode_; }
  int QuerySendBlockState(int& state) override;
  LONGLONG GetMaxFileSize() override { return maxFileSize_; }
  void GetCloudStorageSources(std::vector<int>& codes) override { codes = cloudSources_; }
  // "https://cloud.sim.local/upload/<source>?session=<id>&thread=<id>", or the data set's
  // "cloudUploadUrl" ("messenger.SetCloudUploadUrl"); logged as
  // "GetCloudUploadUrl(source,session,thread)".
  void GetCloudUploadUrl(int source, const WCHAR* sessionId, const WCHAR* threadId,
                         std::u16string& address) override;
  // Logged as ("RequestSessionSync", ids joined by ",", flag), ("RefreshGroupMembers", id) and
  // ("RefreshGroupSession", id); each known session is reported updated on the next pump.
  bool RequestSessionSync(const ns_kavo_messager::IdList& sessionIds, int flag) override;
  bool RefreshGroupMembers(const WCHAR* groupId) override;
  bool RefreshGroupSession(const WCHAR* groupId) override;
  ns_kavo_messager::IRichTextBuilder* GetRichTextBuilder() override { return &builder_; }
  int SendGifChatMessage(const ns_kavo_messager::SendMessageRequest& request,
                         ns_kavo_messager::SendMessageResult& result) override;
  std::u16string GetFileLinkText(const ns_kavo_messager::ChatFileInfo& file) override;
  std::u16string GetLocalPathForFile(const ns_kavo_messager::ChatFileInfo& file) override;
  // The name of the file a message of the messenger's carries under the record's link text.
  std::u16string GetFileRecordName(const ns_kavo_messager::ChatFileInfo& file) override;
  int GetListEntryCount() override { return static_cast<int>(listEntries_.size()); }
  ns_kavo_messager::IMessengerListEntry* GetListEntryAt(int index) override;
  int GetChatValue(int which) override;
  int QueryChatOptionC(int /*value*/) override { return optionC_; }
  void SetValuePair(int first, int second) override;
  bool IsKnownId(const WCHAR* id) override;
  bool QueryMemberPair(int value, const WCHAR* id) override;
  bool IsGroupOptionOn(const WCHAR* groupId) override;
  bool QueryChatPermission(const WCHAR* jid, int a, int b) override;
  bool IsPeerRefused(const WCHAR* jid) override;
  bool GetRetentionRecord(ns_kavo_messager::RetentionRecord& record) override;
  bool GetRetentionPeriod(ns_kavo_messager::RetentionPeriod& period) override;
  int GetRetentionMode() override { return retentionMode_; }
  // The retention record as the server would change it (the data set's "retention.record").
  void SetRetentionRecord(const ns_kavo_messager::RetentionRecord& record) {
    retentionRecord_ = record;
  }
  // How long the account keeps messages as the server would change it ("retention.counts");
  // none answers GetMessageRetention false.
  void SetRetentionCounts(std::optional<ns_kavo_messager::RetentionPeriod> counts) {
    retentionCounts_ = counts;
  }

  // What the module sent: the last request (an empty one before any), its builder's spans
  // as they were at the send, and every request in order, refused ones too.
  const ns_kavo_messager::SendMessageRequest& LastRequest() const;
  const std::vector<ns_kavo_messager::StyleSpan>& LastRequestSpans() const {
    return lastRequestSpans_;
  }
  const std::vector<ns_kavo_messager::SendMessageRequest>& Requests() const { return requests_; }
  // The text the module gave the entry of that session id; empty when it gave none.
  std::u16string ListEntryText(const std::u16string& id) const;
  // Each pair SetValuePair wrote, in order.
  const std::vector<std::pair<int, int>>& ValuePairs() const { return valuePairs_; }

 private:
  void ApplyChatData(const SimMessengerData& data);
  // Both sends: checks at once, then the message lands and its outcome is posted.
  int Send(const char* op, const ns_kavo_messager::SendMessageRequest& request,
           ns_kavo_messager::SendMessageResult& result);
  // A sent or changed code snippet's package (the bytes of its file) kept as the message's
  // own, under its name (a plain one: title, extension, ".zip") in a folder of the message in
  // the session's file folder; the message's title is that name. False when it cannot be kept.
  // A reply the user sent joins its thread as an arrived reply does.
  void LandSentReply(SimSession& session, SimMessage& reply, const std::u16string& parentId);
  bool KeepSnippetPackage(const std::u16string& sessionId, const std::u16string& messageId,
                          const std::u16string& name, const std::string& bytes,
                          SimMessage::Details& details);
  // The script's bulk: `count` one-to-one sessions with new buddies "bulk-N@sim.local",
  // each with `messagesPerSession` read messages, and `count` read messages added to one
  // session. No sink hears of them.
  void BuildSessions(int count, int messagesPerSession);
  // The script's bulk custom groups: `groups` groups of type 500 ("bulk-group-N", named
  // "Bulk group N"), each holding the first `members` bulk buddies (made when missing).
  void BuildCustomGroups(int groups, int members);
  bool BuildMessages(const std::u16string& sessionId, int count);
  void AddBulkMessages(SimSession& session, int count, int unread = 0);

 public:
  // Bulk for benchmarks: the one-to-one session with the buddy `jid` (made with `name`, the
  // jid when empty, unless known) gains `count` messages, the peer's and the user's in turn,
  // the peer's newest `unread` of them unread. No sink hears of them.
  SimSession& AddBulkSession(const std::u16string& jid, int count, int unread = 0,
                             const std::u16string& name = std::u16string());
  // As BuildSessions, each session also in the chat list; the ids of the new sessions, in
  // order ("messenger.BuildSessions").
  ns_kavo_messager::IdList BuildListedSessions(int count, int messagesPerSession);
  // Bulk for benchmarks: `count` open contact requests received from new buddies
  // "bulk-N@sim.local" (numbered on with the bulk sessions'), older than every request held,
  // so they come last. No sink hears of them.
  void BuildContactRequests(int count);

 private:
  // A prepared session of that id becomes one of the user's (its first message); null when
  // there is none.
  SimSession* Promote(const std::u16string& id);

  // ---- arriving messages of every kind (SimMessengerArrivals.cpp) ----
 public:
  // How a scripted message arrives: its alert mode (2: quietly) and whether the client
  // ignores it on arrival.
  struct ArrivalOptions {
    int alertMode = 0;
    bool skipped = false;
    // Whom the text mentions: a member, or everyone by the session's own id; empty: none.
    std::u16string mentioned;
    // The message's type; 0 leaves the plain text message's.
    int type = 0;
    // The message's file, its name and size taken from it; none for a plain message.
    std::optional<ns_kavo_messager::ChatFileInfo> file;
    // A code snippet: its title and where its package lies, and whether it is there yet.
    std::u16string snippetTitle = {};
    std::u16string snippetPackage = {};
    bool snippetOnDisk = false;
    // The GIF a GIF message (type 12) names; empty: none.
    std::u16string gifId = {};
    // The message's second id and its file's entry in the file store; empty: none.
    std::u16string linkedId = {};
    std::u16string fileId = {};
  };

 private:
  // A member's message in a session of the user's (a group, a channel or a one-to-one chat;
  // "messenger.DeliverSessionMessage"); answers its id, empty for an unknown session or
  // sender, or when the sender is the user.
  std::u16string DeliverSessionMessage(const std::u16string& sessionId,
                                       const std::u16string& senderJid, const std::u16string& text,
                                       ArrivalOptions options);
  // One message written with the data set's message fields ("messenger.DeliverSessionRecord"):
  // staged as the data set's messages are, arriving as DeliverSessionMessage's. An empty
  // sender is the session itself; the user's own message arrives read.
  std::u16string DeliverSessionRecord(const std::u16string& sessionId, SimMessageData record);
  // A reply in the thread of `parentId` ("messenger.DeliverThreadReply"), delivered whether
  // or not the client has the parent.
  std::u16string DeliverThreadReply(const std::u16string& sessionId,
                                    const std::u16string& senderJid, const std::u16string& parentId,
                                    const std::u16string& text);
  // A message the server keeps but the client has not loaded: a thread request or
  // DeliverThreadData brings it in. False for an unknown session or a taken id.
  bool StageThreadParent(const std::u16string& sessionId, const std::u16string& parentId,
                         const std::u16string& senderJid, const std::u16string& text);
  // The thread's data reaches the client on the next pump: its staged parent lands, then
  // OnThreadDataArrived and OnParentMessageArrived ("threads.DeliverThreadData").
  bool DeliverThreadData(const std::u16string& sessionId, const std::u16string& parentId);
  // Moves a staged parent into its session; false when none is staged.
  bool LoadStagedParent(const std::u16string& sessionId, const std::u16string& parentId);
  // An arrival's posted calls: the message event, then the session's unread count.
  static std::vector<SinkOp> ArrivalOps(const std::u16string& sessionId,
                                        const std::u16string& senderJid,
                                        const std::u16string& messageId);
  // A thread reply's: the arrival's, then the reply's record as the server settled it.
  static std::vector<SinkOp> ThreadReplyOps(const std::u16string& sessionId,
                                            const std::u16string& senderJid,
                                            const std::u16string& messageId);
  std::map<std::pair<std::u16string, std::u16string>, std::unique_ptr<SimMessage>> stagedParents_;

  int contentMode_ = 0;
  int fileMode_ = 0;  // "messenger.fileMode" of the data set; "messenger.SetFileMode"
  std::optional<int> sendBlockState_;  // unset: the query fails, as a messenger without one
  bool sendBlockQueryFails_ = false;
  LONGLONG maxFileSize_ = 512;
  std::vector<int> cloudSources_;  // "messenger.cloudSources"; "messenger.SetCloudSources"
  std::optional<std::u16string> cloudUploadUrl_;
  std::map<int, int> chatValues_;
  int optionC_ = 0;
  std::set<std::u16string> knownIds_;
  std::set<std::u16string> memberPairs_;
  ns_kavo_messager::IdList chatListIds_;
  std::vector<std::unique_ptr<SimListEntry>> listEntries_;
  std::optional<ns_kavo_messager::RetentionRecord> retentionRecord_;
  std::optional<ns_kavo_messager::RetentionPeriod> retentionPeriod_;
  std::optional<ns_kavo_messager::RetentionPeriod> retentionCounts_;
  int retentionMode_ = 0;
  SimRichTextBuilder builder_;
  SimBuddyGroup blocked_{61};
  // The custom contact groups (type 500) of the data set, in its order.
  std::vector<std::unique_ptr<SimBuddyGroup>> customGroups_;
  int customGroupState_ = 0;
  int giphyState_ = 1;
  std::vector<ns_kavo_messager::SendMessageRequest> requests_;
  std::vector<ns_kavo_messager::StyleSpan> lastRequestSpans_;
  std::vector<std::pair<int, int>> valuePairs_;
  int bulkBuddies_ = 0;

  // Names, members, contact queries and searches of the chat services. The answers of the
  // pass-through queries are the test's (NameQueries); buddies and groups are changed in
  // place through EditBuddy and EditGroup. Members match keyword words when each word is
  // part of the member's JID or one of its name fields, without case. Searches and JID
  // lists handed on are recorded with their fields; a search is accepted (its id
  // "sim-search-N") unless the test refuses it, and its results reach the sink on a later
  // pump as the search table lists (none are listed yet: the chat views read the record).
 public:
  struct NameQueries {
    int valueA = 0, valueB = 0, valueC = 0;  // QueryValueA/B/C answer these
    int listAnswer = 0, listState = 0;       // QueryListState: the answer and the out value
    int commandAnswer = 0;                   // RunSessionCommand
    std::u16string commandText, commandSessionId;
    std::set<std::u16string> plainIds;  // QueryIdValue answers 0 for these, else 1
    int ownContactValue = 0;
    int jidListAnswer = 0;
    bool refuseSearches = false;
  };
  NameQueries& Queries() { return queries_; }
  struct RecordedSearch {
    ns_kavo_messager::ContentSearchRequest request;
    int valueA = 0, valueB = 0;
    std::u16string requestId;
  };
  const std::vector<RecordedSearch>& Searches() const { return searches_; }
  struct RecordedJidList {
    std::u16string groupId;
    ns_kavo_messager::IdList jids;
  };
  const std::vector<RecordedJidList>& JidLists() const { return jidLists_; }
  int BatchEnds() const { return batchEnds_; }
  // The messenger's own buddy or group, to change as the server would; null when unknown.
  SimBuddy* EditBuddy(const std::u16string& jid) const { return FindBuddy(jid); }
  SimSession* EditGroup(const std::u16string& id) const { return FindGroup(id.c_str()); }
  // Bulk: a group of `members` new buddies "<id>-N@sim.local" named "Member N" (numbered
  // from a high number down, so the messenger's order is not the name order), the user
  // among them when `withUser`; its buddy-search mark as given.
  SimSession& BuildGroup(const std::u16string& id, int members, bool withUser, bool buddySearch);

  int QueryValueA(int) override { return queries_.valueA; }
  int QueryValueB(int, int) override { return queries_.valueB; }
  int QueryValueC(int) override { return queries_.valueC; }
  int QueryListState(int a, int b, int c, int d, int e, int& state) override;
  int RunSessionCommand(const WCHAR* c, const WCHAR* b, const WCHAR* a, std::u16string& text,
                        std::u16string& sessionId, int d) override;
  int QueryIdValue(const WCHAR* id) override;
  int GetOwnContactValue() override { return queries_.ownContactValue; }
  bool MatchesKeywordWords(const WCHAR* jid, const ns_kavo_messager::IdList& words) override;
  void EndBatch() override { ++batchEnds_; }
  void GetGroupIds(ns_kavo_messager::IdList& ids) override;
  void FindGroupMembers(const WCHAR* groupId, const WCHAR* text, int limit,
                        ns_kavo_messager::IdList& jids) override;
  int SubmitGroupJidList(const WCHAR* groupId, const ns_kavo_messager::IdList& jids) override;
  void SearchBuddies(const WCHAR* keyword, int limit, ns_kavo_messager::IdList& jids) override;
  int StartContentSearch(const ns_kavo_messager::ContentSearchRequest& request, int valueA,
                         int valueB, std::u16string& requestId) override;

 private:
  bool BuddyMatches(const std::u16string& jid, const std::u16string& lowerText) const;
  NameQueries queries_;
  std::vector<RecordedSearch> searches_;
  std::vector<RecordedJidList> jidLists_;
  int batchEnds_ = 0;
  int searchCounter_ = 0;
  // Pinned and starred messages (the data set's "pins"). Pin, unpin, removal and clearing
  // answer at once (0 while the data set refuses them, or for a message the session does
  // not hold) and change the session on the next pump, just before the sink hears of it
  // ("messenger.PinMessage", "messenger.UnpinMessage", "messenger.RemovePinHistoryEntry",
  // "messenger.ClearPinHistory"); a pin goes to the front of the history. The pin-data and
  // history fetches raise the pin states and the history sync. Link previews: every http(s)
  // link has one, of state 1.
 public:
  int GetPinMode() override { return pinMode_; }
  // The pin mode from now on (1: pinning on).
  void SetPinMode(int mode) { pinMode_ = mode; }
  bool FetchPinData(const ns_kavo_messager::IdList& sessionIds,
                    ns_kavo_messager::IdList& fetched) override;
  void GetPinHistory(const WCHAR* sessionId,
                     std::vector<ns_kavo_messager::PinHistoryRecord>& records) override;
  bool FetchPinHistory(const WCHAR* sessionId, LONGLONG anchor, int value, int maxCount) override;
  int GetPinNoticeCount() override { return pinNoticeCount_; }
  void MarkPinNoticeShown() override;
  bool IsMessageStarred(const WCHAR* sessionId, LONGLONG serverTime) override;
  std::u16string GetLinkPreviewText() override { return u"sim-preview"; }
  int QueryLinkPreview(const ns_kavo_messager::LinkPreviewRequest& request,
                       ns_kavo_messager::LinkPreviewRecord& record) override;

 private:
  int HandlePinRequest(SimSession& session, SimSession::PinAction action, LONGLONG serverTime);
  void ApplyPinData(const SimPinData& pins);
  ns_kavo_messager::PinEventRecord PinEventOf(const SimSession& session,
                                              const SimMessage& message) const;
  int pinMode_ = 1;
  int pinNoticeCount_ = 0;
  bool refusePins_ = false;
  // Session operations, meetings from chat, slash commands and share replays. Each request
  // is logged in Calls() with its arguments ("QueryValuesD(1,2,3,4,5,0)",
  // "AnswerContactRequest(jid,a,b,name,second)", "StartSessionMeeting(group,session,0,0,3)",
  // "ReplayShare(session,message,source)"). The pass-through queries answer the sum of
  // their values; a contact request is answered (1) for a known buddy, refused (0) for any
  // other id; a meeting start answers the script's result code (0 until set). The
  // command-carrying buddies of an id are the data set's buddies with a command prefix that
  // are that id, or members of the group of that id, in JID order.
 public:
  int QueryValuesD(int a, int b, int c, int d, int e, int f) override;
  int QueryValuesE(int a, int b, int c, int d) override;
  int RunMessageCommand(const WCHAR* sessionId, const WCHAR* messageId, int c, int d,
                        const WCHAR* fallbackText, int e) override;
  int RunMessageOperation(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG value, int code,
                          int extra) override;
  int QueryValuesG(int a, int b) override;
  int QueryValueH(int a) override;
  int QueryValuesI(int a, int b) override;
  int AnswerContactRequest(const WCHAR* jid, const WCHAR* textA, const WCHAR* textB,
                           const ns_kavo_messager::tagContactRequestNames& names) override;
  int StartSessionMeeting(const WCHAR* groupId, const WCHAR* sessionId, int a, int b,
                          int mode) override;
  void GetCommandBuddies(const WCHAR* id,
                         std::vector<ns_kavo_messager::IMessengerBuddy*>& buddies) override;
  int ReplayShare(const ns_kavo_messager::tagShareReplayRecord& record,
                  std::u16string& text) override;
  // The contact requests answered, in order.
  const std::vector<std::u16string>& AnsweredRequests() const { return answeredRequests_; }

 private:
  void SetMeetingStartResult(int code) { meetingStartResult_ = code; }
  int meetingStartResult_ = 0;
  std::vector<std::u16string> answeredRequests_;

 public:
  bool DeleteSession(const WCHAR* sessionId, int flagA, int flagB) override;
  void GetWaitingBuddyIds(ns_kavo_messager::IdList& ids) override { ids = waitingBuddies_; }
  void ReleaseWaitingBuddy(const WCHAR* jid) override;
  void KeepWaitingBuddy(const WCHAR* jid) override;

 private:
  // Takes the known ones of the sessions away now and reports them on the next pump; false,
  // and nothing raised, when none is known.
  bool RaiseSessionsRemoved(const ns_kavo_messager::IdList& ids);
  // The buddy's account becomes disabled, reported as a change of the contact (false for
  // an unknown buddy).
  bool DisableBuddyAccount(const std::u16string& jid);
  // Whether the messenger bars the user from writing to the buddy; false for an unknown one.
  bool SetBuddyBarred(const std::u16string& jid, bool barred);
  void SetNoticeLinkOffered(const std::u16string& sessionId, bool offered);
  // Adds the buddy to the waiting list (once) and reports the loaded list.
  void AddWaitingBuddy(const std::u16string& jid);
  // The buddy's state code and flag, reported as an update of the buddy's information.
  bool SetBuddyState(const std::u16string& jid, int code, bool flag);
  // The member's membership of the group ends; the user's own marks the group left.
  bool RaiseMembershipEnded(const std::u16string& groupId, const std::u16string& memberId);
  // The connection's state as the server reports it: 0 connected, anything else not.
  void RaiseConnectionState(int state);
  ns_kavo_messager::IdList waitingBuddies_;

  // GIF records (the data set's "gifs") and the files of messages. A record's variants
  // marked ready are copied into the sim's files folder when the host starts; the others
  // name where they would be. A message's file is the file store's entry of its session and
  // second id; DownloadMessageFile of a message's own reference marks the entry downloading
  // (10) at once, then on the next pump writes the entry's bytes into the sim's downloads
  // folder under the leaf of the file's name, sets the message's and the entry's local path
  // and raises the message's send result with the file index as value and 0
  // ("messenger.DownloadMessageFile"); a scripted failure leaves the entry at 11 and raises
  // the result with its code ("messenger.DownloadMessageFile.failed"). Starring and
  // unstarring a message raise OnStarredMessagesChanged ("messenger.StarMessage",
  // "messenger.UnstarMessage").
 public:
  bool GetGiphyInfo(const WCHAR* gifId, ns_kavo_messager::GiphyInfoRecord& record) override;
  bool IsGiphyFileReady(const WCHAR* gifId, int variant) override;
  // A record the messenger does not know yet ("known": false) becomes known when asked for;
  // the answer names the message and its GIF ("RequestGiphyInfo(gif,session,message,text)").
  // A download ("DownloadGiphyFile(gif,session,address)") copies the downloaded variant's
  // file into the downloads folder on the next pump and raises OnGiphyFileDownloaded.
  bool RequestGiphyInfo(const WCHAR* gifId, const WCHAR* sessionId, const WCHAR* messageId,
                        const WCHAR* text) override;
  bool DownloadGiphyFile(const ns_kavo_messager::GiphyDownloadParam& request,
                         std::u16string& requestId) override;
  // The picker's GIF search (SimGiphySearch.cpp). A search ("SearchGiphy(query,session)")
  // answers OnGiphySearchResult on the next pump with the ids of the records one of whose
  // keys holds the query, case aside, in id order. The default list ("messenger.gifDefaults")
  // is held only once asked for: GetDefaultGiphyList answers 1 until a
  // RequestDefaultGiphy ("RequestDefaultGiphy(session)") was answered by OnGiphyListResult
  // on the next pump. A download copies the variant its kind names (0 or 1); a cancelled one
  // ("CancelGiphyDownload(request)") never answers. FailGiphyDownloads makes downloads
  // answer that code (0 again: they succeed).
  bool SearchGiphy(const ns_kavo_messager::GiphySearchParam& request,
                   std::u16string& requestId) override;
  bool RequestDefaultGiphy(const ns_kavo_messager::GiphySearchParam& request,
                           std::u16string& requestId) override;
  int GetDefaultGiphyList(ns_kavo_messager::IdList& ids) override;
  bool CancelGiphyDownload(const WCHAR* requestId) override;
  void FailGiphyDownloads(int code) { failGiphyDownloads_ = code; }
  bool IsGiphyDownloadPending(const std::u16string& requestId) const {
    return pendingGifDownloads_.count(requestId) != 0;
  }
  // A GIF message of the session's buddy ("messenger.DeliverGif"); its id, empty for an
  // unknown session or GIF.
  std::u16string DeliverGif(const std::u16string& sessionId, const std::u16string& gifId);
  void StageGifFiles();
  // Links each message to its entry of the store (its on-disk mark and, when on disk, its
  // local path) and downloads messages' files into it from now on.
  void AttachFileStore(SimFileContentMgr* store);

 private:
  struct GifRecord {
    ns_kavo_messager::GiphyInfoRecord record;
    std::u16string dataFiles[2];
    bool ready[2] = {};
    bool known = true;
  };
  int gifDownloads_ = 0;
  int gifSearches_ = 0;
  int failGiphyDownloads_ = 0;
  bool gifDefaultsHeld_ = false;
  std::vector<std::u16string> gifDefaults_;
  std::set<std::u16string> pendingGifDownloads_;
  // A preview request of a message whose "previewFile" is set: the file lands in the
  // downloads folder as the message's file, then its file result (0) is raised.
  bool DownloadFilePreview(SimSession& session, const std::u16string& messageId);
  bool DownloadMessageFile(SimSession& session, const std::u16string& reference,
                           const std::u16string& messageId);
  // A code snippet's package fetch: the data file lands at the package's path on the next
  // pump and the message's send result (0) is raised; while downloads are held it starts
  // and never ends.
  bool DownloadSnippetPackage(SimSession& session, SimMessage& message);
  // A voice clip the server keeps: on the next pump its file is staged on disk and the
  // message-changed event tells the client (OnMessageUpdated with 0).
  bool DownloadVoiceClip(SimSession& session, const std::u16string& messageId);

 public:
  // A code snippet from the session's buddy ("messenger.DeliverSnippet"): its title is the
  // package's name, its package (a plain file of sim/data/files) lies in the session's data
  // folder, there at once with onDisk, else fetched on request. Answers the message id,
  // empty for an unknown session or package.
  std::u16string DeliverSnippet(const std::u16string& sessionId, const std::u16string& package,
                                bool onDisk);
  void HoldSnippetDownloads(bool hold) { holdSnippetDownloads_ = hold; }
  // A bot's card from the one-to-one session of that bot ("messenger.DeliverBotCard"): the
  // document (a plain file of sim/data/files) goes into the body as the backend stores it,
  // "<robot>" + its bytes in base64 + "</robot>", in a kind-11 message that arrives as any
  // other. Answers the message id, empty when the session is not a bot's or the file is not
  // there.
  std::u16string DeliverBotCard(const std::u16string& sessionId, const std::u16string& document);
  // A kind-11 message from the bot of that session with the body exactly as given (a body the
  // backend could store but no client could read, for tests of what arrives broken). Answers
  // the message id, empty when the session is not a bot's.
  std::u16string DeliverBotBody(const std::u16string& sessionId, const std::u16string& body);

 private:
  std::map<std::u16string, std::u16string> snippetSources_;  // message id -> data file
  bool holdSnippetDownloads_ = false;
  void FailNextMessageFileDownload(int code) { failNextMessageFileDownload_ = code; }
  bool SetMessageRestricted(const std::u16string& sessionId, const std::u16string& messageId,
                            bool restricted);
  std::map<std::u16string, GifRecord> gifs_;
  SimFileContentMgr* fileStore_ = nullptr;
  int failNextMessageFileDownload_ = 0;

  // The chat's file actions (SimMessageActions.cpp, the data set's "messageActions"): the
  // marks of messages, the file actions the messenger offers and the pending requests of
  // links. RunFileAction is logged ("RunFileAction(kind,session,message,handler,text)") and
  // taken for an action the messenger offers; RunPendingRequest is logged and answers the
  // link's "runs".
 public:
  bool GetFileActionList(ns_kavo_messager::FileActionList& actions) override;
  int RunFileAction(const ns_kavo_messager::FileActionRequest& request, const WCHAR* text) override;
  int GetPendingRequest(const WCHAR* text, ns_kavo_messager::PendingRequestRecord& record) override;
  // The later text of the pending request for a text, as GetPendingRequest would fill it.
  bool DescribeRequestTarget(const WCHAR* requestId, std::u16string& secondId) override;
  // Availability alerts, kept on the buddy and in the watch list (logged): setting adds the
  // buddy to the end of the list, clearing takes it off; false for an unknown JID.
  bool SetBuddyAlert(const WCHAR* jid) override;
  bool ClearBuddyAlert(const WCHAR* jid) override;
  // Logged; takes the blocked ones of the buddies off the blocked group and reports them
  // (OnBuddiesUnblocked); false when none was blocked.
  bool UnblockBuddies(const ns_kavo_messager::IdList& jids) override;
  // The session menus' commands (SimMessengerContacts.cpp), each logged. Blocking puts the
  // buddies on the blocked list and group 61 and reports them (OnBuddiesBlocked); false
  // when none could be. AddBuddy and RemoveBuddy make a known buddy a contact or not; false
  // for an unknown JID or when nothing changes. The direct-removal set is `directRemoval`;
  // RemoveBuddyDirectly removes a contact of that set. PrepareMeetingWith is logged only.
  bool BlockBuddies(const ns_kavo_messager::IdList& jids) override;
  bool AddBuddy(const WCHAR* jid, const WCHAR* note, const WCHAR* mode,
                const WCHAR* extra) override;
  bool RemoveBuddy(const WCHAR* jid, const WCHAR* mode) override;
  // The named contact groups: the sim keeps only "AutoAccept" (a buddy's `autoAccepted`, the
  // data set's "autoAccept"). Each change is logged and lands at once; false for another
  // group, an unknown JID or when nothing changes. HasContactEntry: the buddy is a contact.
  bool AddBuddyToGroup(const WCHAR* jid, const WCHAR* group) override;
  bool RemoveBuddyFromGroup(const WCHAR* jid, const WCHAR* group) override;
  bool IsAutoAccepted(const WCHAR* jid) override;
  bool HasContactEntry(const WCHAR* jid) override;
  void GetDirectRemovalSet(ns_kavo_messager::IdSet& jids) override { jids = directRemoval; }
  bool RemoveBuddyDirectly(const WCHAR* jid) override;
  bool PrepareMeetingWith(const WCHAR* id, int flag) override;
  ns_kavo_messager::IdSet directRemoval;
  // The custom groups' trio on the data set's groups of type 500, by key (logged): each
  // answers a new request id ("group-change-N") and changes the members at once; false,
  // with nothing changed, for an unknown group or buddy, a move from a group the buddy is
  // not in, or after FailNextGroupChange (once).
  bool AddBuddiesToCustomGroup(const ns_kavo_messager::IdList& jids, const WCHAR* groupKey,
                               std::u16string& requestId) override;
  bool MoveBuddiesToCustomGroup(const ns_kavo_messager::IdList& jids, const WCHAR* fromKey,
                                const WCHAR* toKey, std::u16string& requestId) override;
  bool RemoveBuddiesFromCustomGroup(const ns_kavo_messager::IdList& jids, const WCHAR* groupKey,
                                    std::u16string& requestId) override;
  void FailNextGroupChange() { failNextGroupChange_ = true; }
  // Writes the record's name, description, posting rules and option bits into the group
  // (logged) and tells the sink of the change (OnGroupMembersAdded with the group's id and
  // no members); 0, with nothing changed, for an unknown group or after FailNextGroupChange.
  int ModifyGroupProperty(const WCHAR* groupId,
                          const ns_kavo_messager::GroupPropertyRecord& record) override;

 private:
  SimBuddyGroup* FindCustomGroup(const WCHAR* key) const;
  bool TakeGroupChange(std::u16string& requestId);
  bool failNextGroupChange_ = false;
  int groupChanges_ = 0;

 public:
  int GetAddContactMode() override { return addContactMode; }
  int addContactMode = 1;
  // The server finds the buddy available (presence 3 with the desktop client online, available
  // for an alert) and tells the sink of its presence and of its changed info, the path the
  // watched-buddy pass runs on.
  bool RaiseBuddyAvailable(const std::u16string& jid);
  // A file the user sent does not go: a message of the user's own session carrying the file
  // (named `fileName`) is added, and the transfer's result is reported for it.
  std::u16string RaiseFileSendError(int code, const std::u16string& fileName);
  // A share (kind 4), forward (6) or removal (7) of a file to a JID failed with the code, as
  // the sink's report of that kind says; false for another kind.
  bool RaiseFileTransferFailed(int kind, int code, const std::u16string& jid,
                               const std::u16string& fileId);
  // The GIF answers: a file downloaded for a request (in the session the request names) and
  // a search's list of GIF ids.
  void RaiseGifDownloaded(int result, const std::u16string& requestId,
                          const std::u16string& sessionId);
  void RaiseGifSearchResult(int result, const std::u16string& requestId,
                            const ns_kavo_messager::IdList& gifIds,
                            const std::u16string& searchText = {});
  // The new-message sound option (QueryChatOptionC's answer).
  void SetMessageSound(int on) { optionC_ = on; }
  int RunPendingRequest(const WCHAR* text, int& flag) override;

 private:
  void ApplyMessageActionData(const SimMessageActionData& data);
  ns_kavo_messager::FileActionList fileActions_;
  std::vector<SimPendingLinkData> pendingLinks_;

  // The chat manager's session pages, unread counts and contact requests
  // (SimMessengerSessionPages.cpp). Every request is logged in Calls() with its arguments
  // ("OpenRobotSession(bot@sim.local,1,1)", "RefreshBuddies([alex@sim.local],1)",
  // "ResetUnreadState()"). The failed-message map lists each session's messages that failed
  // to send, and is not available while the connection is down. The system notices come
  // from the data set, newest first; the unread state counts those marked unread until it
  // is reset. Robots: a ready robot is in the robot list and its session is offered; opening
  // a robot's session readies it (making its session when there is none) on the next pump,
  // just before the sink hears of the session's state ("messenger.OpenRobotSession"); an id
  // that is no robot is refused and raises nothing. The self-chat mode, the robots'
  // readiness and the buddy-refresh wish are the script's.
 public:
  bool GetFailedMessageMap(std::map<std::u16string, ns_kavo_messager::IdList>& map) override;
  int GetRequestCount() override { return static_cast<int>(systemNotices_.size()); }
  ns_kavo_messager::IMessengerSystemNotice* GetRequestAt(int index) override;
  int GetUnreadRequestCount() override { return unreadState_.count; }
  // The contact requests answered and removed: an open request (state 0) received from
  // the requester (direction 0, by requester or second requester id) takes state 1 when
  // accepted, 2 when declined, and on the next pump the sink hears of the acceptance or the
  // decline ("messenger.AcceptContactRequest", "messenger.DeclineContactRequest"); false,
  // nothing raised, without such a request. Both are logged
  // ("ReplyContactRequest(jid,1)", "DeleteSystemNotice(id)"). A deleted notice leaves the
  // list at once and raises nothing.
  bool ReplyContactRequest(const WCHAR* requesterId, int accept) override;
  bool DeleteSystemNotice(const WCHAR* noticeId) override;
  // The session named after the buddy's JID, made (as the server would) for a buddy the
  // messenger knows; null for anything else.
  ns_kavo_messager::IMessengerSession* GetSessionWithBuddy(const WCHAR* jid) override;
  // "messenger.requestStatusMode" of the data set, 0 when absent; tests may change it.
  int GetRequestStatusMode() override { return requestStatusMode; }
  int requestStatusMode = 0;
  ns_kavo_messager::IMessengerUnreadState* GetUnreadState() override { return &unreadState_; }
  bool ResetUnreadState(ns_kavo_messager::IMessengerUnreadState* state) override;
  int GetSelfChatMode() override { return selfChatMode_; }
  void GetRobotIds(ns_kavo_messager::IdList& ids) override;
  bool IsRobotSessionOffered(const WCHAR* robotId) override;
  bool OpenRobotSession(const WCHAR* robotId, int a, int b) override;
  bool OpenAppSession(const WCHAR* sessionId) override;
  bool OpenGroupSession(const WCHAR* groupId) override;
  bool NeedsBuddyRefresh() override { return needsBuddyRefresh_; }
  bool RefreshBuddies(const ns_kavo_messager::IdList& jids, int flag) override;
  // Logged as "SubscribePresence([a,b],0)"; true when the messenger knows any of them.
  bool SubscribePresence(const ns_kavo_messager::IdList& jids, int flag) override;
  int GetSystemNotificationFlag() override { return systemNotificationFlag_; }
  void SetSystemNotificationFlag(int flag) override;
  // The newest system notice's time in seconds; 0 without notices.
  LONGLONG GetLastBuddyRequestTime() override;
  // Every session (prepared ones too) holding starred messages, with their server times.
  bool GetStarredRowEntries(ns_kavo_messager::StarredRowEntries& entries) override;
  // Answers "sim-starred-N" at once (logged as "FetchStarredMessages(sessions,id)"); on the
  // next pump the starred messages of those server times that only the server holds move
  // into their sessions, and the sink hears the result with their ids ("messenger.
  // FetchStarredMessages").
  bool FetchStarredMessages(const ns_kavo_messager::StarredRowEntries& entries,
                            std::u16string& requestId) override;

  // ---- What a message page asks to stay current ----
  // A buddy's peer value: 0 until a test sets one, 0 for a group. Logged as
  // "GetPeerValue(jid)".
  int GetPeerValue(const WCHAR* sessionId) override;
  void SetPeerValue(const std::u16string& jid, int value) { peerValues_[jid] = value; }
  // Logged; true for a group the messenger has.
  bool ReopenGroupSession(const WCHAR* groupId) override;
  // Logged as "SendTypingState(session,state)"; true for a session the user has.
  bool SendTypingState(const WCHAR* sessionId, int state) override;

 private:
  std::map<std::u16string, int> peerValues_;
  class SimSystemNotice final : public ns_kavo_messager::IMessengerSystemNotice {
   public:
    explicit SimSystemNotice(const SimSystemNoticeData& data) : data_(data) {}
    const WCHAR* GetId() const override { return data_.id.c_str(); }
    const WCHAR* GetRequesterId() const override { return data_.requester.c_str(); }
    const WCHAR* GetSecondRequesterId() const override { return data_.secondRequester.c_str(); }
    const WCHAR* GetEmailText() const override { return data_.email.c_str(); }
    LONGLONG GetTime() const override { return data_.time; }
    int GetState() const override { return data_.state; }
    int GetDirection() const override { return data_.direction; }
    int GetRequestType() const override { return data_.type; }
    void SetState(int state) { data_.state = state; }
    bool IsOpenRequestFrom(const std::u16string& jid) const {
      return data_.state == 0 && data_.direction == 0 &&
             (data_.requester == jid || data_.secondRequester == jid);
    }

   private:
    SimSystemNoticeData data_;
  };
  struct UnreadState final : ns_kavo_messager::IMessengerUnreadState {
    int GetUnreadCount() const override { return count; }
    int count = 0;
  };
  void ApplySystemNotices(const std::vector<SimSystemNoticeData>& notices);
  // The open request received from the JID takes the state; false when none is held.
  bool AnswerContactRequest(const std::u16string& jid, int state);
  // False for an id that is no robot of the messenger's.
  bool SetRobotReady(const std::u16string& jid, bool ready);
  std::vector<std::unique_ptr<SimSystemNotice>> systemNotices_;
  UnreadState unreadState_;
  int selfChatMode_ = 0;
  bool needsBuddyRefresh_ = false;
  int systemNotificationFlag_ = 0;
  // The robots among the buddies, in JID order, so the robot list costs what the robots do.
  std::set<std::u16string> robotJids_;

  // The message page's sending side (SimMessengerMentions.cpp): the encryption mode and the
  // session records, the mention candidates and the directory search, the group size limits.
  // RefreshEncryptionMode and SearchBuddyByKey are logged ("SearchBuddyByKey(key)"); a search
  // answers OnDirectorySearchResult (key, 0) on the next pump, having put its matches
  // (buddies whose name or JID holds the key, case aside) into the search answers. The
  // recent and keyed candidate lists and the limits are the test's.
 public:
  void RefreshEncryptionMode() override;
  int GetEncryptionMode() override { return encryptionMode; }
  bool GetSessionRecord(const WCHAR* sessionId,
                        ns_kavo_messager::SessionEncryptionRecord& record) override;
  void GetRecentMentionCandidates(ns_kavo_messager::IdList& out) override { out = recentMentions; }
  void MatchMentionCandidates(const WCHAR* text, ns_kavo_messager::IdList& out) override;
  void GetCandidatesForKey(const WCHAR* key, ns_kavo_messager::IdList& out) override;
  // Refused while disconnected and for an empty key. On the next pump the key's answer
  // holds the buddies but the user whose name or JID holds the key, the second store lists
  // its buddies that match under the key, and the sink hears OnDirectorySearchResult.
  bool SearchBuddyByKey(const WCHAR* key) override;
  // The chat list's search (SimMessengerSearch.cpp): the data set's
  // "messenger.minSearchKeyLength" (3 when absent); the group sessions whose name or id
  // holds the key, and the user's own JID when the label or the user's name holds it; the
  // ids in set order with those whose names begin with the key first.
  int GetMinSearchKeyLength() override { return minSearchKeyLength_; }
  void SearchSessions(const WCHAR* key, ns_kavo_messager::IdList& out, const WCHAR* label) override;
  void SortSearchResult(const WCHAR* key, const ns_kavo_messager::IdSet& ids,
                        ns_kavo_messager::IdList& out) override;
  int GetGroupSizeCap() override { return groupSizeCap; }
  bool GetMaxGroupSize(int& size) override;
  // Logged ("CreateGroupChat(name,members,others)"); refused while `refuseGroupCreation`.
  // With `groupMadeAtOnce` the group session (named "sim-group-N@groups.sim.local", the
  // members as given) exists at once and is answered; else a request id ("sim-create-N") is.
  bool CreateGroupChat(const WCHAR* name, const ns_kavo_messager::IdList& members,
                       const ns_kavo_messager::IdList& others, std::u16string& requestId,
                       std::u16string& sessionId) override;
  bool GetBuddySearchResult(const WCHAR* key, ns_kavo_messager::IdList& out) override;
  // The suggested contacts (SimMessengerSuggestions.cpp): the data set's
  // "messenger.suggestionsFirst" and "messenger.suggestionsSecond" lists and
  // "messenger.selfSuggestionMode"; the order puts the ids whose chats were active last
  // first (newest activity first), then the ids without a chat in their given order, with
  // the number that have a chat as `extra` and the count as the answer.
  void GetSuggestionIdsFirst(ns_kavo_messager::IdList& out) override { out = suggestionsFirst; }
  void GetSuggestionIdsSecond(ns_kavo_messager::IdList& out) override { out = suggestionsSecond; }
  int GetSelfSuggestionMode() override { return selfSuggestionMode; }
  int OrderSuggestedContacts(const ns_kavo_messager::IdList& ids, ns_kavo_messager::IdList& out,
                             int& extra) override;
  ns_kavo_messager::IdList suggestionsFirst;
  ns_kavo_messager::IdList suggestionsSecond;
  int selfSuggestionMode = 0;
  // A pending request for a text (a GIF id) as the data set's "pendingLinks" give them:
  // GetPendingRequest fills the record, RunPendingRequest answers `runs`. Without one, a
  // known GIF record's id has the request of its two files (the full file earlier).
  // `laterRuns`, when not negative, answers the runs with the later text (flag 1).
  void AddPendingRequest(const std::u16string& text,
                         const ns_kavo_messager::PendingRequestRecord& record, int runs,
                         int laterRuns = -1);

  int encryptionMode = 0;
  ns_kavo_messager::IdList recentMentions;
  std::map<std::u16string, ns_kavo_messager::IdList> keyedCandidates;
  int groupSizeCap = 0;
  int maxGroupSize = 0;  // 0: the messenger cannot tell
  bool groupMadeAtOnce = true;
  bool refuseGroupCreation = false;

 private:
  std::map<std::u16string, ns_kavo_messager::IdList> searchAnswers_;
  int minSearchKeyLength_ = 3;
  long long groupsCreated_ = 0;

  // Voice messages from a message page: a session the user has takes them until the script
  // turns them off ("messenger.SetCanSendVoice 0"). Logged as "CanSendVoiceMessage(session)".
 public:
  bool CanSendVoiceMessage(const WCHAR* sessionId) override;
  bool canSendVoice = true;

  // Files received and their transfers (SimFileTransfers.cpp). A delivered file is a file
  // message (type 10) not yet downloaded, with its entry in the file store; a download asked
  // for reports 50 % after 500 ms and ends 1,000 ms after it was asked for: the file is then
  // written to the downloads folder and the sink hears the send result 5003 (the transfer's
  // end) and 0 (its finished state), or, when an error code was set for the message, the
  // failed transfer. Pause and cancel stop a running download and report the file's new
  // state; save-as copies a downloaded file to the path and answers at once. Each request
  // is logged by the session.
 public:
  // "messenger.DeliverFile SESSION SENDER NAME SIZE": answers the message id, empty when
  // the session or the sender is unknown, the name has no leaf or the store is busy.
  std::u16string DeliverFile(const std::u16string& sessionId, const std::u16string& senderJid,
                             const std::u16string& name, LONGLONG size);
  // "messenger.FileTransferError SESSION MESSAGE CODE": the next end of the message's
  // transfer fails with the code (GetFileTransferError answers it from then on).
  bool SetNextFileTransferError(const std::u16string& sessionId, const std::u16string& messageId,
                                int code);
  // The sessions in the order the messenger keeps them, each with its listed message ids.
  bool GetSessionMessageIdMap(std::map<std::u16string, ns_kavo_messager::IdList>& map) override;
  // Downloads running now, by "<session>/<message>".
  size_t RunningFileTransfers() const { return fileRuns_.size(); }

 private:
  class FileTransferRun;
  bool HandleFileTransfer(SimSession& session, SimSession::FileTransferOp op,
                          const std::u16string& messageId, LONGLONG index, int value,
                          const std::u16string& path);
  bool StartFileTransfer(SimSession& session, SimMessage& message, LONGLONG index);
  void StopFileTransfer(SimSession& session, SimMessage& message, LONGLONG index, int state);
  bool CopyDownloadedFile(SimMessage& message, const std::u16string& path);
  // The timer of a run fired: its progress, or its end (the run is gone afterwards).
  void StepFileTransfer(const std::u16string& key);
  std::map<std::u16string, std::unique_ptr<FileTransferRun>> fileRuns_;
  long long deliveredFiles_ = 0;

  // The presence list (SimPresenceList.cpp). Every one of its seven operations is logged in
  // Calls() with its arguments ("SubmitPresenceModes([a:3|b:1])"). A batch the messenger
  // takes adds its JIDs to the list it holds, in the batch's order, each once; a release
  // takes them off. Lists handed over with SubmitPresenceList or SubmitPresenceListNow are
  // only logged: the list grows by batches. Batches are taken (answer 0) unless the script
  // asked that the next ones be refused ("messenger.RefusePresenceModes N": answer 1).
 public:
  bool SubmitPresenceList(const ns_kavo_messager::IdList& jids, int flag) override;
  bool SubmitPresenceListNow(const ns_kavo_messager::IdList& jids) override;
  bool IsPresenceListDirect() override;
  void GetPresenceJidList(ns_kavo_messager::IdList& jids) override;
  bool HasPresenceJid(const WCHAR* jid) override;
  int SubmitPresenceModes(const ns_kavo_messager::PresenceModeList& modes) override;
  bool ReleasePresenceList(const ns_kavo_messager::IdList& jids) override;
  // The next `count` batches are refused.
  void RefusePresenceModes(int count) { presenceModeRefusals_ = count > 0 ? count : 0; }
  // What IsPresenceListDirect answers; tests may change it.
  bool presenceListDirect = false;

 private:
  ns_kavo_messager::IdList presenceJids_;
  // Found by the caller's text itself: HasPresenceJid is asked of every JID of a batch, and
  // a copy of each would cost an allocation.
  struct PresenceJidHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view jid) const {
      return std::hash<std::u16string_view>()(jid);
    }
  };
  std::unordered_set<std::u16string, PresenceJidHash, std::equal_to<>> presenceJidSet_;
  int presenceModeRefusals_ = 0;
  // The notification dialogs' searches (SimMessengerDirectory.cpp). The groups by index are
  // every group session the messenger knows, in id order, the ones the user is not in
  // included (they may keep a notification level); SearchGroups finds the groups whose names
  // hold the text, case aside, in that order (the scope is not used). SearchDirectory is
  // logged ("SearchDirectory(text)") and refused while disconnected and for an empty text;
  // on the next pump the second buddy store lists the data set's "directory" people whose
  // name or JID holds the text, and the sink hears OnDirectorySearchResult (text, 0).
 public:
  int GetGroupCount() override;
  ns_kavo_messager::IMessengerGroup* GetGroupAt(int index) override;
  bool SearchGroups(const WCHAR* text, ns_kavo_messager::IdList& ids, const WCHAR* scope) override;
  bool SearchDirectory(const WCHAR* text) override;
  int GetDirectorySearchMinLength() override { return 3; }

 private:
  SimBuddy* FindDirectoryBuddy(const std::u16string& jid);
  void ListKnownGroups(ns_kavo_messager::IdList& ids) const;
  std::vector<std::u16string> directory_;
  // The group ids GetGroupCount last listed, which GetGroupAt reads by index.
  ns_kavo_messager::IdList groupsByIndex_;
};

// Sessions deleted and taken away, disabled accounts, the buddies whose availability the
// user waits for, and memberships that end. DeleteSession of a known session takes it (and
// its chat-list and star marks) away at once and reports it on the next pump as the
// sessions-removed report; an unknown or empty id is refused and raises nothing. The script
// ("messenger.SessionsRemoved", "messenger.DisableBuddyAccount", "messenger.AddWaitingBuddy",
// "messenger.SetBuddyState", "messenger.MembershipEnded", "messenger.ConnectionState") makes
// the server do the same by itself. Waiting buddies are kept in the order they were added;
// GetAlertWatchList answers the same buddies. ReleaseWaitingBuddy takes one off the list,
// KeepWaitingBuddy leaves it; both are logged.
// "<prefix><number>", as the messenger names what it makes ("sim-msg-7").
std::u16string NumberedText(std::u16string_view prefix, long long number);

// The messenger of the simulated host, filled from its data set.
std::unique_ptr<SimMessenger> CreateSimMessenger(const SimMessengerData& data);

}  // namespace sim
