#pragma once

// The simulated messenger: buddies with presence, sessions with text messages. Requests
// answer at once; their outcome reaches the registered UI sink through sim::PostToUiThread,
// so a sink is never called inside the request's own call. The operations each request
// raises are the "messenger." rows of sim/SinkTable.h, and every call goes through the
// sink slot, which logs it and reports a call to an unregistered sink.

#include "host/IKavoMessenger.h"
#include "host/IKavoMessengerUI.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"
#include "sim/messenger/SimBuddy.h"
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
#include <utility>
#include <vector>

namespace sim {

class SimScript;

class SimMessenger : public ns_kavo_messager::IKavoMessenger {
 public:
  static constexpr int kConnectionLost = 17;

  explicit SimMessenger(const SimMessengerData& data);
  ~SimMessenger() override;
  SimMessenger(const SimMessenger&) = delete;
  SimMessenger& operator=(const SimMessenger&) = delete;

  // IKavoMessenger
  void SetUISink(ns_kavo_messager::IKavoMessengerUI* sink) override { sink_.Set(sink); }
  ns_kavo_messager::IMessengerBuddy* GetMyself() override;
  ns_kavo_messager::IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag,
                                                     int includeNonContacts) override;
  ns_kavo_messager::IMessengerSession* GetSessionById(const WCHAR* sessionId) override;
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
  bool JoinGroup(const WCHAR* groupId, int openChat, int notify) override;
  int UpdateGroup(const WCHAR* groupId, const WCHAR* name, const ns_kavo_messager::IdList& members,
                  ULONGLONG optionFlags) override;
  bool IsBuddyAvailable(const WCHAR* jid) override;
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

  // The requests of the operations above (not the getters and tests), in order.
  const CallLog& Calls() const { return calls_; }
  // The user's own buddy's jid.
  const std::u16string& SelfJid() const { return selfJid_; }

  ns_kavo_messager::IKavoMessengerUI* Sink() const { return sink_.Get(); }
  SimThreadDataService& Threads() { return *threads_; }

  // GetMyself answers the user only while this test holds (the host asks its app module's
  // sign-in state); without one the user is always there.
  void SetSignedInTest(std::function<bool()> signedIn) { signedIn_ = std::move(signedIn); }

  // The message id of the session's message sent at the server time; empty when none.
  std::u16string FindMessageIdByServerTime(const std::u16string& sessionId, LONGLONG time) const;
  // The local notices the module stored, one line each.
  bool AddLocalSystemMessage(const WCHAR* sessionId, const WCHAR* secondId, const WCHAR* text,
                             LONGLONG time, int kind, int flag, const WCHAR* noticeMessageId,
                             LONGLONG valueA, LONGLONG valueB) override;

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
  // Notices the server raises by itself ("messenger.BuddyNotice", "messenger.ChatServiceState",
  // "messenger.LeaveNotice").
  void RaiseBuddyNotice(const std::u16string& jid, int code);
  void RaiseChatServiceState(int state);
  void RaiseLeaveNotice(int countdown, int value);
  // Message-list events (SimMessengerListEvents.cpp). Each posts its sink calls for the
  // next pump; a deletion or a successful revocation drops the message first.
  void DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId);
  void RevokeMessage(const ns_kavo_messager::MessageChangeInfo& info, int result);
  void DropMessage(const std::u16string& sessionId, const std::u16string& messageId);
  bool EditMessage(const std::u16string& sessionId, const std::u16string& messageId,
                   const std::u16string& body);
  void RaiseFileTransferResult(const std::u16string& sessionId, const std::u16string& messageId,
                               LONGLONG value, int result);
  void RaiseFileTransferProgress(const std::u16string& sessionId, const std::u16string& messageId,
                                 LONGLONG value, int a, int b, int c);
  void RaiseFileStateChanged(const std::u16string& sessionId, const std::u16string& messageId,
                             LONGLONG value, int state);
  // The sink's first value carries the session id, its text the message id.
  void RaiseMessageCountsChanged(const std::u16string& sessionId, const std::u16string& messageId,
                                 int count);
  void RaiseMessageFilesChanged(const std::u16string& sessionId,
                                const ns_kavo_messager::IdList& messageIds);
  void RaiseFilesOutdated(const ns_kavo_messager::IdList& sessionIds, int from, int to);
  void RaiseFileShareFailed(const std::u16string& fileId, const std::u16string& sessionId);

  struct SinkOp {
    const char* name;  // as sim/SinkTable.h lists it
    std::function<void(ns_kavo_messager::IKavoMessengerUI*)> call;
  };

  SimBuddy* FindBuddy(const std::u16string& jid) const;
  // A session of the user's; a prepared one only with FindAnySession.
  SimSession* FindSimSession(const std::u16string& id) const;
  SimSession* FindAnySession(const std::u16string& id) const;
  SimSession* FindGroup(const WCHAR* id) const;
  SimSession& AddSession(const std::u16string& id, bool group, bool prepared = false);
  std::u16string NextMessageId();
  LONGLONG NextTime();
  // On the next pump: runs `work`, then makes the calls in order on the sink registered
  // now, stopping as soon as that sink is no longer the registered one (a sink may
  // unregister from inside one of the calls).
  void Post(std::function<void()> work, std::vector<SinkOp> ops);

  SinkSlot<ns_kavo_messager::IKavoMessengerUI> sink_;
  bool connected_ = true;
  int state_ = 1;  // GetMessengerState's answer: the data set's, then the script's
  bool failNextSend_ = false;
  int messageCounter_ = 0;
  LONGLONG clock_ = 0;
  std::u16string selfJid_;
  std::function<bool()> signedIn_;
  CallLog calls_;
  int requestCounter_ = 0;
  std::map<std::u16string, std::unique_ptr<SimBuddy>> buddies_;
  std::map<std::u16string, std::unique_ptr<SimSession>> sessions_;
  // Sessions the messenger only prepares (a new chat): FindSession finds them, nothing else
  // does, until the first message is sent in one.
  std::map<std::u16string, std::unique_ptr<SimSession>> prepared_;
  // Where the session walk (GetSessionAt) stands, valid while the generation is the map's.
  unsigned sessionsGeneration_ = 0;
  unsigned walkGeneration_ = 0;
  int walkIndex_ = -1;
  std::map<std::u16string, std::unique_ptr<SimSession>>::iterator walkAt_;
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
  class SecondStore final : public ns_kavo_messager::IMessengerBuddyStore {
   public:
    const WCHAR* GetKeyword() override { return keyword.c_str(); }
    int GetCount() override { return static_cast<int>(buddies.size()); }
    ns_kavo_messager::IMessengerBuddy* GetAt(int index) override {
      return index >= 0 && index < GetCount() ? buddies[index].get() : nullptr;
    }
    ns_kavo_messager::IMessengerBuddy* FindBuddy(const WCHAR* jid) override;
    std::u16string keyword;
    std::vector<std::unique_ptr<SimBuddy>> buddies;
  };
  SecondStore secondStore_;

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
  int GetSecondState() override { return secondState_; }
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
  void AppendChatListIds(ns_kavo_messager::IdList& ids) override;
  int GetStarredSessionIds(ns_kavo_messager::IdList& ids) override;
  int GetContentMode() override { return contentMode_; }
  int QuerySendBlockState(int& state) override;
  LONGLONG GetMaxFileSize() override { return maxFileSize_; }
  ns_kavo_messager::IRichTextBuilder* GetRichTextBuilder() override { return &builder_; }
  int SendGifChatMessage(const ns_kavo_messager::SendMessageRequest& request,
                         ns_kavo_messager::SendMessageResult& result) override;
  std::u16string GetFileLinkText(const ns_kavo_messager::ChatFileInfo& file) override;
  std::u16string GetLocalPathForFile(const ns_kavo_messager::ChatFileInfo& file) override;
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
  // The script's bulk: `count` one-to-one sessions with new buddies "bulk-N@sim.local",
  // each with `messagesPerSession` read messages, and `count` read messages added to one
  // session. No sink hears of them.
  void BuildSessions(int count, int messagesPerSession);
  bool BuildMessages(const std::u16string& sessionId, int count);
  void AddBulkMessages(SimSession& session, int count);
  // A prepared session of that id becomes one of the user's (its first message); null when
  // there is none.
  SimSession* Promote(const std::u16string& id);

  int contentMode_ = 0;
  std::optional<int> sendBlockState_;  // unset: the query fails, as a messenger without one
  bool sendBlockQueryFails_ = false;
  LONGLONG maxFileSize_ = 512;
  std::map<int, int> chatValues_;
  int optionC_ = 0;
  std::set<std::u16string> knownIds_;
  std::set<std::u16string> memberPairs_;
  ns_kavo_messager::IdList chatListIds_;
  std::vector<std::unique_ptr<SimListEntry>> listEntries_;
  std::optional<ns_kavo_messager::RetentionRecord> retentionRecord_;
  std::optional<ns_kavo_messager::RetentionPeriod> retentionPeriod_;
  int retentionMode_ = 0;
  SimRichTextBuilder builder_;
  SimBuddyGroup blocked_{61};
  std::vector<ns_kavo_messager::SendMessageRequest> requests_;
  std::vector<ns_kavo_messager::StyleSpan> lastRequestSpans_;
  std::vector<std::pair<int, int>> valuePairs_;
  int bulkBuddies_ = 0;
};

// "<prefix><number>", as the messenger names what it makes ("sim-msg-7").
std::u16string NumberedText(std::u16string_view prefix, long long number);

// The messenger of the simulated host, filled from its data set.
std::unique_ptr<SimMessenger> CreateSimMessenger(const SimMessengerData& data);

}  // namespace sim
