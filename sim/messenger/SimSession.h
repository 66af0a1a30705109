#pragma once

#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "sim/messenger/SimMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sim {

class CallLog;
class SimBuddy;

// A session of the simulated messenger; it owns its messages, kept in server-time order
// (oldest first; equal times in the order they came) and indexed by id. Its unread counts
// (all, priority, mentions of the user and of everyone, jump targets) are kept as a server
// keeps them: each unread message is filed once, with what it counts for, as it arrives or
// is marked unread, and taken out as it is read or deleted, so no count walks the messages.
// A group session is also the messenger's group of
// that id: its name, members, option bits and posting rules.
class SimSession final : public ns_kavo_messager::IMessengerSession,
                         public ns_kavo_messager::IMessengerGroup {
 public:
  // Told when the user marked the session read, so the messenger can report it.
  using ReadHandler = std::function<void(SimSession&)>;

  // `log` (may be null) records what the module asked of the session and its messages.
  SimSession(std::u16string id, bool group, SimBuddy* peer, ReadHandler onRead, CallLog* log);
  ~SimSession();

  // Takes the message in at its place by server time; the session owns it from now on.
  SimMessage& Append(std::unique_ptr<SimMessage> message);
  SimMessage* Find(const std::u16string& messageId) const;
  // Takes in a comment of one of the session's threads: found by id, never listed among the
  // session's messages (the thread-data service pages it).
  SimMessage& KeepComment(std::unique_ptr<SimMessage> comment);
  SimMessage* FindComment(const std::u16string& messageId) const;
  // Drops the comment (deleted); false when the session keeps no comment of that id.
  bool RemoveComment(const std::u16string& messageId) { return comments_.erase(messageId) > 0; }
  // Drops the message (deleted or revoked); false when the session does not hold it.
  bool Remove(const std::u16string& messageId);
  // Room for `more` messages, before a bulk of them.
  void Reserve(int more);
  // The messages in order, for the messenger's own walks.
  const std::vector<std::unique_ptr<SimMessage>>& Messages() const { return messages_; }

  const WCHAR* GetSessionId() const override { return id_.c_str(); }
  bool IsGroup() const override { return group_; }
  ns_kavo_messager::IMessengerBuddy* GetPeerBuddy() const override;
  int GetMessageCount() const override { return static_cast<int>(messages_.size()); }
  ns_kavo_messager::IMessengerMessage* GetMessageAt(int index) const override;
  ns_kavo_messager::IMessengerMessage* GetMessageById(const WCHAR* messageId) const override;
  ns_kavo_messager::IMessengerMessage* GetLastMessage() const override;
  int GetUnreadCount() const override {
    return reported ? reported->unread : static_cast<int>(unread_.size());
  }
  bool MarkAllRead() override;
  bool IsMember() const override { return !left; }
  bool QuerySecondText(std::u16string& text) const override;
  bool IsUnreadDotOnly() const override { return unreadDotOnly; }
  int GetSecondUnreadCount() const override { return secondUnread; }
  void ClearUnreadState() override;
  void SetActiveTime(LONGLONG serverTime) override;
  void SetSessionValue(int value) override;
  int GetLinkedCount(const WCHAR* linkedId) const override;
  const WCHAR* GetPinnedMessageId() const override { return pinned.c_str(); }
  bool GetPinnedMessageInfo(ns_kavo_messager::PinnedMessageRecord& record) const override;
  int PinMessage(LONGLONG serverTime) override;
  int UnpinMessage(LONGLONG serverTime) override;
  int RemovePinHistoryEntry(LONGLONG serverTime) override;
  int ClearPinHistory() override;
  bool HasPendingPinData() const override { return pinPending; }
  int GetPinHistoryCount() const override { return static_cast<int>(pinHistory.size()); }
  bool HasPinHistory() const override { return !pinHistory.empty(); }
  // The user's hide of the pinned message lasts until the next pin. Logged.
  bool IsPinnedMessageHidden() const override { return pinHidden; }
  bool HidePinnedMessage() override;
  // Handed to the messenger (onFilePreview); false when it has no handler. Logged.
  bool RequestFilePreview(const WCHAR* messageId, const WCHAR* reference) override;
  int StarMessage(LONGLONG serverTime) override;
  int UnstarMessage(LONGLONG serverTime) override;
  // Handed to the messenger (onFileDownload); false when it has no handler.
  bool DownloadMessageFile(const WCHAR* reference, const WCHAR* messageId) override;
  // Both go through the same download of the message's file (its first file) as
  // DownloadMessageFile; DownloadFile finds the message by its second id. A retry that is
  // taken clears the message's failed send state and file state. Logged.
  bool RetryFileMessage(const WCHAR* messageId, int flag) override;
  int DownloadFile(const WCHAR* messageKey, int flag) override;
  // Binary search on server time: the `count` messages just older than the anchor.
  ns_kavo_messager::IMessengerMessagePage* QueryMessages(LONGLONG anchorTime, int count,
                                                         int flags) override;
  // The first message of that server time; null when there is none.
  SimMessage* FindByServerTime(LONGLONG serverTime) const;

  const WCHAR* GetGroupId() const override { return id_.c_str(); }
  const WCHAR* GetGroupName() const override { return name.c_str(); }
  const ns_kavo_messager::IdList& GetMembers() const override { return members; }
  ULONGLONG GetOptionFlags() const override { return flags; }
  bool GetFlagA() const override { return groupFlags[0]; }
  bool GetFlagB() const override { return groupFlags[1]; }
  bool GetFlagC() const override { return groupFlags[2]; }
  bool GetFlagD() const override { return groupFlags[3]; }
  bool GetFlagE() const override { return groupFlags[4]; }
  bool GetFlagF() const override { return groupFlags[5]; }
  bool GetMarkFlag() const override { return groupMarked; }
  bool GetFlagGWithAdmins() const override { return flagGWithAdmins; }
  bool GetFlagGWithoutAdmins() const override { return flagGWithoutAdmins; }
  bool IsPostingRestricted() const override { return postingRestricted; }
  int GetPostingCode() const override { return postingCode; }
  bool IsContentRestricted() const override { return contentRestricted; }
  const WCHAR* GetOwnerJid() const override { return owner.c_str(); }
  const ns_kavo_messager::IdList& GetAdminJids() const override { return admins; }
  int GetValueFor(int /*value*/) const override { return valueFor; }
  const WCHAR* GetJoinText() const override { return joinText.c_str(); }
  bool QueryMemberState(const WCHAR* jid) const override;
  bool QueryOwnMemberState() const override { return ownMemberState; }
  bool IsBuddySearchGroup() const override { return buddySearch; }
  bool IsChannel() const override { return channel; }
  bool IsGroupChat() const override { return !channel; }
  bool IsBroadcast() const override { return broadcast; }
  bool HasPublicMark() const override { return publicMark; }
  // The encryption icon and the mention list: a group session is its own group; members
  // are looked up through the messenger (memberLookup) and searched by their names.
  ns_kavo_messager::IMessengerGroup* GetGroup() const override;
  ns_kavo_messager::IMessengerBuddy* GetMemberAt(int index) const override;
  void SearchMembers(const WCHAR* text, ns_kavo_messager::IdList& out) const override;
  bool IsEncrypted() const override { return encrypted; }
  int GetGroupKind() const override { return groupKind; }
  const WCHAR* GetDescription() const override { return description.c_str(); }
  void GetPropertyRecord(ns_kavo_messager::GroupPropertyRecord& record) const override;
  // The management tests: A the user owns the group or is one of its admins, B the user owns
  // it.
  bool GetManageTestA() const override;
  bool GetManageTestB() const override;
  bool IsClosed() const override { return closed; }
  bool HidesStarredMessages() const override { return hidesStarred; }
  const ns_kavo_messager::IdList& GetAllowedPosters() const override { return allowedPosters; }
  // Answered from the messages filed by second id, as a server's index answers it: the
  // first held message (in the session's order) with that second id.
  ns_kavo_messager::IMessengerMessage* FindMessageBySecondId(const WCHAR* id) const override;
  SimMessage* FindByLinkedId(std::u16string_view linkedId) const;

  // From its messages: one read by the module is logged and reported; a mark is logged.
  void OnMessageRead(SimMessage& message);
  // A held message became unread or read (SetUnread): the kept counts follow.
  void OnUnreadChanged(SimMessage& message);
  // A held message's mentions (or mute override) changed: an unread one is filed again.
  void OnMentionsChanged(SimMessage& message);
  void OnMessageFlag(SimMessage& message, int value);
  // A held message's send state changed: the failed sends are counted here, and a session
  // that holds any is in the messenger's set, so finding them walks no other session.
  void OnSendStateChanged(int from, int to);
  int FailedSendCount() const { return failedSends_; }
  void ListFailedSendsIn(std::set<SimSession*>* holders);

  // Plain data the messenger changes as the server would.
  ns_kavo_messager::IdList members;
  bool left = false;  // the user has left this group
  std::u16string name;
  std::u16string joinText;  // what a member who just joined is shown
  ULONGLONG flags = 0;
  std::u16string subject;
  bool starred = false;
  bool unreadDotOnly = false;  // muted: its unread messages show only as a dot
  // A group's posting rules and flags (A to F by index).
  std::u16string owner;
  ns_kavo_messager::IdList admins;
  int postingCode = 0;
  bool postingRestricted = false;
  bool contentRestricted = false;
  bool groupFlags[6] = {};
  bool groupMarked = false;
  bool flagGWithAdmins = false;
  bool flagGWithoutAdmins = false;
  bool groupOption = false;
  int valueFor = 0;
  // The chat info panel's marks.
  bool closed = false;
  bool hidesStarred = false;
  // The member-state query's answers: the members it holds for, and the user's own; and
  // whether the buddy search collects the group's members.
  ns_kavo_messager::IdList memberStates;
  bool ownMemberState = false;
  bool buddySearch = false;
  // A group's chat-list marks: a channel (else a group chat), a broadcast group, public.
  bool channel = false;
  bool broadcast = false;
  bool publicMark = false;
  // The group's messages are encrypted end to end; the messenger's buddy of a member JID.
  bool encrypted = false;
  int groupKind = 0;  // the data set's "groupKind"
  // The group's description (the data set's "description") and the members chosen to post
  // when only some may (posting code 2), as ModifyGroupProperty writes them.
  std::u16string description;
  ns_kavo_messager::IdList allowedPosters;
  // A group whose members the client has not loaded yet counts none until a load of the
  // group-member reader lands; the user's hide of its chat info panel (1 hidden).
  bool membersUnloaded = false;
  int infoPanelHidden = 0;
  int GetMemberCount() const override {
    return membersUnloaded ? 0 : static_cast<int>(members.size());
  }
  std::function<SimBuddy*(const std::u16string&)> memberLookup;
  // The marks and values of any session.
  bool chatList = false;
  int starMark = 0;
  std::u16string pinned;
  int secondUnread = 0;
  LONGLONG activeTime = 0;  // as SetActiveTime left it
  int sessionValue = 0;     // as SetSessionValue left it
  std::map<std::u16string, int> linkedCounts;
  // Pins: who pinned the pinned message, the history (message ids, newest first), whether
  // the server still owes the pin data, and the messenger's handling of the four pin
  // requests (set by the messenger; answers 0 when the request is refused).
  enum PinAction : int { Pin_Pin, Pin_Unpin, Pin_Remove, Pin_Clear };
  std::u16string pinner;
  // The user hid the pinned message; the next pin shows again.
  bool pinHidden = false;
  std::vector<std::u16string> pinHistory;
  // Older pins only the server holds (newest first); a history fetch moves a page of them to
  // the end of the history.
  std::vector<std::u16string> serverPinHistory;
  bool pinPending = false;
  bool refuseStars = false;  // the server refuses star changes
  std::function<int(SimSession&, PinAction, LONGLONG)> onPinRequest;
  // The messenger's handling of a message-file download and of a star change taken.
  std::function<bool(SimSession&, const std::u16string&, const std::u16string&)> onFileDownload;
  std::function<void(SimSession&)> onStarsChanged;
  // The messenger's handling of a preview request of a message's picture.
  std::function<bool(SimSession&, const std::u16string&)> onFilePreview;
  // The messenger's deletion of a message the session holds (its report, then the drop).
  std::function<void(SimSession&, const std::u16string&)> onDelete;

  // The deletions: a failed message only while it is failed (the server never had it), any
  // message by its second id. Logged ("DeleteFailedLocalMessage(session,message)", ...).
  bool DeleteFailedLocalMessage(const WCHAR* messageId) override;
  bool DeleteMessageBySecondId(const WCHAR* secondId) override;

  // The message rows' and the compose box's requests, handed to the messenger (each
  // refused without its handler) and logged ("DownloadAttachment(session,message,target,
  // key,flag)", "EditMessage(session,message,body)", "SendRobotCommand(session,text,second,
  // bot)").
  BOOL DownloadAttachment(const WCHAR* messageId, const WCHAR* targetPath, LONGLONG key,
                          int flag) override;
  BOOL EditMessage(const ns_kavo_messager::EditMessageRequest& request) override;
  void SendRobotCommand(const WCHAR* text, const WCHAR* secondText, const WCHAR* botJid) override;
  std::function<bool(SimSession&, const std::u16string& messageId, const std::u16string& target,
                     LONGLONG key)>
      onAttachmentDownload;
  std::function<bool(SimSession&, const ns_kavo_messager::EditMessageRequest&)> onEdit;
  // The transfers of the messages' files, handed to the messenger (refused without its
  // handler) and logged ("PauseFileTransfer(session,message,index)", "CancelFileTransfer(
  // session,message,index,flag)", "DownloadOrResumeFile(session,message,index,resume)",
  // "SaveFileAs(session,message,path,index)"). The error is the message's last transfer's.
  enum FileTransferOp : int { File_Pause, File_Cancel, File_Download, File_SaveAs };
  bool PauseFileTransfer(const WCHAR* messageId, LONGLONG fileIndex) override;
  bool CancelFileTransfer(const WCHAR* messageId, LONGLONG fileIndex, int flag) override;
  bool DownloadOrResumeFile(const WCHAR* messageId, LONGLONG fileIndex, int resume,
                            const WCHAR* text) override;
  bool SaveFileAs(const WCHAR* messageId, const WCHAR* path, LONGLONG fileIndex) override;
  int GetFileTransferError(const WCHAR* messageId, LONGLONG fileIndex) const override;
  std::function<bool(SimSession&, FileTransferOp, const std::u16string& messageId, LONGLONG index,
                     int value, const std::u16string& path)>
      onFileTransfer;
  std::function<void(SimSession&, const std::u16string& text, const std::u16string& botJid)>
      onRobotCommand;

  // The session operations the chat services pass through: each is logged with its
  // arguments ("ResendMessage(session,message,fallback,flag)", ...) and answers the
  // session's scripted value (resends: 1 for a message it holds, else 0).
  int QueryValue(int value) override;
  int ResendMessage(const WCHAR* messageId, const WCHAR* fallbackText, int flag) override;
  int ResendMessageWithValues(const WCHAR* messageId, const WCHAR* fallbackText, int a,
                              int b) override;
  // The picture and GIF resends ("ResendMessageWithThumbnail(session,message,fallback,size,
  // dataFlag,flag)", "ResendGiphyMessage(session,message)") land as the other resends; the
  // message-file request ("MessageFileRequest(session,message,value,value2,mode)") fetches
  // the message's file again as its download does.
  int ResendMessageWithThumbnail(const WCHAR* messageId, const WCHAR* fallbackText,
                                 const BYTE* data, LONGLONG size, int dataFlag, int flag) override;
  int ResendGiphyMessage(const WCHAR* messageId) override;
  bool MessageFileRequest(const WCHAR* messageId, LONGLONG value, int value2, int mode) override;
  void SetText(const WCHAR* text) override;
  void SetTexts(const WCHAR* textA, const WCHAR* textB, int a, int b) override;
  int QueryText(const WCHAR* text) override;
  bool GetFlag() const override { return sessionFlag; }
  void SetReadByUser() override;
  int RunOperationC(int a, int b, int c) override;
  CallLog* Log() const { return log_; }
  // What the operations keep and answer.
  std::u16string text;
  std::u16string textB;
  bool sessionFlag = false;
  int answer = 0;  // QueryValue's, QueryText's and RunOperationC's answer
  bool readByUser = false;

  // The unread counts of the chat list, from the unread messages: those that mention the
  // user (SelfJid, without case) or break through the mute count as priority.
  int GetPriorityUnreadCount() const override;
  bool HasUnreadAtMe() const override;
  // An unread message mentions the session itself (everyone in it).
  bool HasUnreadAtAll() const override;
  ns_kavo_messager::IMessengerMessage* GetMessageByTime(LONGLONG serverTime) const override;
  // The user's JID, which the mentions of the user are matched against; a change files the
  // unread messages again.
  const std::u16string& SelfJid() const { return selfJid_; }
  void SetSelfJid(const std::u16string& jid);
  // The unread messages outside the priority count; none for a dot-only session.
  int GetUnreadBadgeCount() const override;
  // Counts the server reports in place of the ones the messages give (unread, badge and
  // priority; they may be wrong, negative even) until the session is read.
  struct ReportedCounts {
    int unread = 0;
    int badge = 0;
    int priority = 0;
  };
  std::optional<ReportedCounts> reported;
  // The later of the last message's server time and the time SetActiveTime (or the data
  // set's "activityTime") left.
  LONGLONG GetActivityTime() const override;
  // The time SetActiveTime (or the data set's "activityTime") left: a session the user
  // never used has none.
  LONGLONG GetSessionStamp() const override { return activeTime; }
  // The user's marks, by second id ("linkedId"): a mark or unmark of an id no held message
  // has is refused, an unmark of an id not marked too; both are logged
  // ("MarkMessageUnread(session,id)", "UnmarkMessageUnread(session,id)").
  bool MarkMessageUnread(const WCHAR* secondId) override;
  // The session unread from the message of that id on (logged "MarkUnreadFromMessage"): it
  // and every later message count as unread and the read position moves before it; false
  // for an id the session does not hold.
  bool MarkUnreadFromMessage(const WCHAR* messageId) override;
  // Meetings with the members may start unless the data set says otherwise.
  bool IsMeetAllowed() const override { return meetAllowed; }
  bool meetAllowed = true;
  bool UnmarkMessageUnread(const WCHAR* secondId) override;
  bool IsMarkedUnread(const WCHAR* secondId) const override;
  std::set<std::u16string> markedUnread;
  // A mark keeps what it named when it was set: the message's id, thread, thread key and
  // server time. A message deleted afterwards leaves its mark, as a server that has not
  // caught up does, until the user unmarks it; the count, times and records come from the
  // marks in their order (by second id), and drop with an unmark.
  int GetMarkedUnreadCount() const override { return static_cast<int>(markedUnread.size()); }
  bool GetMarkedUnreadTimes(std::vector<LONGLONG>& times) const override;
  bool GetMarkedUnreadRecords(
      std::vector<ns_kavo_messager::MarkedUnreadRecord>& records) const override;
  // The data set's mark: the second id, and the server time it keeps (0: its message's).
  void KeepMark(const std::u16string& secondId, LONGLONG time);
  // The unread messages that mention the user or everyone (MentionsMe, MentionsAll), oldest
  // first.
  bool GetJumpMessageIds(ns_kavo_messager::IdList& ids) const override;
  // The message's "retained" value; false for one the session does not hold.
  bool IsMessageRetained(const WCHAR* messageId) const override;

  // Read up to the message just before the oldest unread one (every message when none is
  // unread): that message's server time in ms; 0 when nothing is read. It follows the
  // messages' read state, so marking messages read moves it. A session given a read position
  // of its own (KeepLastReadTime) answers that instead.
  LONGLONG GetLastReadTime() const override;
  // One draft, kept with its time apart (see IMessengerSession); SetDraft and SetDraftTime
  // are logged as "SetDraft(session,text)" and "SetDraftTime(session,seconds)".
  bool GetDraft(ns_kavo_messager::ChatDraftRecord& draft) const override;
  void SetDraft(const ns_kavo_messager::ChatDraftRecord& draft) override;
  LONGLONG GetDraftTime() const override { return draftTime_; }
  void SetDraftTime(LONGLONG seconds) override;
  // The draft the data set stores, with its time; not logged.
  void KeepDraft(const ns_kavo_messager::ChatDraftRecord& draft);

  // ---- the session's own read position ----
  // The data set's "lastReadTime" (a server time, µs): the server's read position of the
  // session, which stays where it is until the session is marked read as a whole; then it
  // moves to the newest message.
  void KeepLastReadTime(LONGLONG serverTime) { lastReadTime_ = serverTime; }

  // ---- unread threads (SimSessionThreads.cpp) ----
  // By the root's server time: the threads whose replies the UI has not acknowledged. A
  // reply raises its thread's count; SetThreadRead (logged "SetThreadRead(session,key)")
  // drops the entry, so later reports hold only the replies that came afterwards. The
  // data set may give counts a backend would not (below 0, or huge).
  void GetUnreadThreads(ns_kavo_messager::ThreadUnreadMap& threads) const override;
  void SetThreadRead(LONGLONG threadKey) override;
  void CountThreadReply(LONGLONG rootTime, LONGLONG replyTime);
  ns_kavo_messager::ThreadUnreadMap unreadThreads;

 private:
  std::u16string id_;
  bool group_;
  SimBuddy* peer_;
  ReadHandler onRead_;
  CallLog* log_;
  std::u16string selfJid_;
  // ---- the kept unread counts (SimSessionUnread.cpp) ----
  // What an unread message counts for: priority (it mentions the user or breaks through
  // the mute), a mention of the user, of everyone (the session's id or its ".atall"), and
  // a jump target (MentionsMe or MentionsAll).
  enum UnreadKind : unsigned { kUnreadPriority, kUnreadAtMe, kUnreadAtAll, kUnreadJump, kKinds };
  unsigned UnreadKindsOf(const SimMessage& message) const;
  void FileUnread(SimMessage& message);
  void UnfileUnread(SimMessage& message);
  // The unread messages in the session's order (server time, then arrival), each with the
  // kinds it was counted under; the counts of each kind.
  struct UnreadEntry {
    SimMessage* message;
    unsigned kinds;
  };
  std::map<std::pair<LONGLONG, unsigned long long>, UnreadEntry> unread_;
  int unreadKinds_[kKinds] = {};
  unsigned long long arrivals_ = 0;
  int failedSends_ = 0;
  std::set<SimSession*>* failedHolders_ = nullptr;
  void AddFailedSends(int delta);
  ns_kavo_messager::ChatDraftRecord draft_;  // its time is draftTime_
  LONGLONG draftTime_ = 0;
  // Marks every unread message read (and moves a read position of the session's own to the
  // newest message).
  void ClearUnreadMessages();
  std::optional<LONGLONG> lastReadTime_;  // µs; unset: follows the messages' read state
  std::vector<std::unique_ptr<SimMessage>> messages_;
  // By second id: what each mark kept; a data-set mark keeps only its time until its
  // record is first asked for.
  std::map<std::u16string, ns_kavo_messager::MarkedUnreadRecord> markRecords_;
  // The mark's record, its message read now where the mark kept no id; false when it names
  // nothing the session holds or held.
  bool MarkRecordOf(const std::u16string& secondId,
                    ns_kavo_messager::MarkedUnreadRecord& out) const;
  ns_kavo_messager::MarkedUnreadRecord RecordOfMessage(const SimMessage& message) const;
  class Page final : public ns_kavo_messager::IMessengerMessagePage {
   public:
    int GetCount() const override { return static_cast<int>(messages.size()); }
    ns_kavo_messager::IMessengerMessage* GetAt(int index) const override {
      return index >= 0 && index < GetCount() ? messages[static_cast<size_t>(index)] : nullptr;
    }
    std::vector<SimMessage*> messages;
  };
  Page page_;  // the last QueryMessages answer
  // Keyed by a view of each message's own id, which stays as it is while the session holds
  // the message.
  std::unordered_map<std::u16string_view, SimMessage*> byId_;
  std::map<std::u16string, std::unique_ptr<SimMessage>> comments_;
  // ---- the messages by second id (SimSessionLinked.cpp) ----
  // A second id can change while the session holds its message (Edit), so an edited message
  // waits in linkedPending_ and is filed again before the next look-up; each filed message
  // remembers the id it is filed under. Nearly every id names one message; those that name
  // more are told apart by the session's order.
  friend class SimMessage;  // NoteEditedByOwner
  void FileLinked(SimMessage& message) const;
  void UnfileLinked(const SimMessage& message) const;
  void FilePendingLinked() const;
  mutable std::unordered_map<std::u16string, std::vector<SimMessage*>> byLinked_;
  mutable std::unordered_map<const SimMessage*, std::u16string> linkedOf_;
  mutable std::vector<SimMessage*> linkedPending_;
};

}  // namespace sim
