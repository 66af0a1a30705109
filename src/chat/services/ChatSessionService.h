#pragma once
// The session service over the messenger (see ISessionService). Besides the drafts the
// compose box saved it keeps nothing: every other answer is asked of the messenger at the
// time, so it works unchanged across sign-out and sign-in. The operations beyond the interface are
// the helpers the chat views reach through GetChatSessionService.

#include <cstdint>
#include <map>

#include "chat/services/ChatMemberNameOrder.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSendRecords.h"
#include "chat/services/ContactInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MsgCheckInfo.h"

// Whether an id or a text the messenger handed over is missing: null or empty.
inline bool IsNullOrEmpty(const WCHAR* text) { return !text || !*text; }

// What kNotifyStarredMessagesChanged carries after a message was starred or unstarred: the state
// the messenger holds afterwards, the session and the message's server time. It lives on the
// sender's stack for the synchronous delivery. Session id to the ids of its messages that failed to
// send.
using FailedMessageMap = std::map<Vrel::CStringW, SessionIdList>;

struct StarEventRecord {
  bool starred = false;
  Vrel::CStringW sessionId;
  LONGLONG serverTime = 0;
};

class CChatSessionService : public ISessionService {
 public:
  // ---- ISessionService ----
  ns_kavo_messager::IKavoMessenger* GetMessenger() override;
  bool IsChatAvailable() override;
  ns_kavo_messager::IThreadDataService* GetThreadDataMgr() override;
  ns_kavo_messager::IMessengerBuddy* GetMyself() override;
  ns_kavo_messager::IMessengerBuddy* GetBuddyByJid(const WCHAR* jid) override;
  ns_kavo_messager::IMessengerGroup* GetGroupById(const WCHAR* groupId) override;
  ns_kavo_messager::IMessengerSession* GetSession(const WCHAR* sessionId, int flag) override;
  ns_kavo_messager::IMessengerMessage* GetMessage(const WCHAR* sessionId,
                                                  const WCHAR* messageId) override;
  ns_kavo_messager::IMessengerMessagePage* QuerySessionMessages(const WCHAR* sessionId,
                                                                LONGLONG anchorTime,
                                                                int count) override;
  ns_kavo_messager::IMessengerListEntry* FindFirstFlaggedEntry() override;
  bool IsBuddy(const WCHAR* id) override;
  bool IsGroup(const WCHAR* id) override;
  bool IsGroupFlagA(const WCHAR* groupId) override;
  bool IsGroupFlagB(const WCHAR* groupId) override;
  bool IsGroupFlagC(const WCHAR* groupId) override;
  bool IsBuddyKindEight(const WCHAR* jid) override;
  bool IsGroupFlagBOnly(const WCHAR* groupId) override;
  bool IsGroupFlagDOpen(const WCHAR* groupId) override;
  bool IsBuddyFlagA(const WCHAR* jid) override;
  bool IsBuddyFlagB(const WCHAR* jid) override;
  bool IsContactRequestSession(const WCHAR* id) override;
  bool IsPostingRestricted(const WCHAR* sessionId) override;
  bool IsNoticeLinkOffered(const WCHAR* sessionId, int flag) override;
  bool IsGroupMember(const WCHAR* groupId, const WCHAR* jid) override;
  bool CanPostAs(const WCHAR* sessionId, const WCHAR* jid) override;
  bool IsActionPermitted(const WCHAR* sessionId, const WCHAR* jid) override;
  bool HasSessionPermission(const WCHAR* sessionId, const WCHAR* jid) override {
    return IsActionPermitted(sessionId, jid);
  }
  bool IsGroupMarked(const WCHAR* groupId) override;
  bool IsBotSession(const WCHAR* id) override;
  bool IsToolbarlessBuddy(const WCHAR* id) override;
  bool IsMyNoteScreenDisabled() override;
  bool IsSessionRestrictedMode(const WCHAR* sessionId) override;
  bool ShowSessionInRecentList(const WCHAR* sessionId) override;
  bool HideSessionFromRecentList(const WCHAR* sessionId, int clear) override;
  bool IsSessionInRecentList(const WCHAR* sessionId) override;
  void GetChatListSessionIds(SessionIdList& ids, int starredApart) override;
  // Forgets the kept chat-list answer, so the next call walks again: called on every change
  // the service makes to what the list is drawn from. What the messenger reports needs no
  // call: each report reaches the module through the hub, and any notice the hub carried
  // since the answer was kept makes it stale.
  void DropKeptChatList() { m_chatListKept = false; }
  void SetSessionActiveNow(const WCHAR* sessionId) override;
  bool StarSession(const WCHAR* sessionId) override;
  bool UnstarSession(const WCHAR* sessionId, int flag) override;
  bool IsSessionStarred(const WCHAR* sessionId) override;
  int GetMemberCount(const WCHAR* sessionId) override;
  // For a group, whether the user hid its chat info panel, as the messenger keeps it; true
  // for every other session and without a messenger. The store changes only a group's.
  bool IsInfoPanelHidden(const WCHAR* sessionId);
  void SetInfoPanelHidden(const WCHAR* sessionId, bool hidden);
  int GetStarredSessionIds(SessionIdList& ids) override;
  int GetMessengerCountA() override;
  int GetMessengerCountB() override;
  bool IsBuddyListExcluded(const WCHAR* jid) override;
  bool IsBuddyFlagC(const WCHAR* jid) override;
  void GetBlockedBuddyJids(SessionIdList& jids, int skipStarred) override;
  bool HasBlockedBuddies() override;
  const Vrel::CStringW& GetBuddyText(Vrel::CStringW& text, const WCHAR* jid) override;
  DWORD GetUserIdleTime() override;
  int64_t GetIdleTime() override { return GetUserIdleTime(); }
  bool IncrementAppTooltipCount() override;
  bool IsPinMessageEnabled() override;
  bool CanPinMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool CanPinMessageAlias(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool IsPinAvailableInSession(const WCHAR* sessionId) override;
  bool CanPinMessageAlias2(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool PinMessage(const WCHAR* sessionId, const WCHAR* messageId, bool ask) override;
  bool UnpinMessage(const WCHAR* sessionId, Vrel::CStringW messageId, bool ask) override;
  bool RemoveFromPinHistory(const WCHAR* sessionId, const WCHAR* messageId, bool ask) override;
  bool IsPinnedMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool GetPinnedMessage(const WCHAR* sessionId, Vrel::CStringW& messageId,
                        Vrel::CStringW& pinnerJid, bool& fetch) override;
  int GetPinHistoryCount(const WCHAR* sessionId) override;
  bool ClearPinHistory(const WCHAR* sessionId) override;
  bool IsPinNoticeDue() override;
  bool MarkPinNoticeShown() override;
  bool GetPinHistoryMessageIds(Vrel::CStringW sessionId, LONGLONG anchor, int value, int maxCount,
                               SessionIdList& ids, bool fetch) override;
  bool HasPinHistory(Vrel::CStringW sessionId) override;
  bool IsPinnedMessageHidden(const WCHAR* sessionId) override;
  void HidePinnedMessage(const WCHAR* sessionId) override;
  bool GetScreenNameByJid(const WCHAR* jid, Vrel::CStringW& name, int& isSelf) override;
  bool GetAvatarPathByJid(const WCHAR* jid, Vrel::CStringW& path) override;
  bool GetBuddyStatusInfo(const WCHAR* jid, int& number, int& flagA, int& flagB) override;
  bool GetBuddySecondaryName(const WCHAR* jid, Vrel::CStringW& text) override;
  bool CanChatWithBuddy(const WCHAR* jid, int checkBlocked) override;
  int QueryMessengerA(int value) override;
  int QueryMessengerB(int first, int second) override;
  int RespondToContactRequest(const WCHAR* jid, const WCHAR* textA, const WCHAR* textB,
                              const tagContactRequestNames& names) override;
  bool IsBuddyChatEnabled(const WCHAR* jid) override;
  bool IsBuddyFlagE(const WCHAR* jid) override;
  Vrel::CStringW GetMessageFieldText(const WCHAR* sessionId, const WCHAR* id) override;
  void UpdateFlaggedEntryText() override;
  bool GetSessionMemberJids(const WCHAR* sessionId, SessionIdList& jids, const WCHAR* keyword,
                            int sort) override;
  bool QueryGroupMemberState(const WCHAR* id, const WCHAR* jid) override;
  bool IsGroupFlagE(const WCHAR* groupId) override;
  Vrel::CStringW GetGroupOwner(const WCHAR* groupId) override;
  bool IsGroupFlagG(const WCHAR* groupId) override;
  bool IsGroupOwnerOrAdmin(const WCHAR* jid, const WCHAR* groupId) override;
  bool GetSessionDisplayName(const WCHAR* sessionId, Vrel::CStringW& name, int decorate) override;
  int QueryMessengerListState(int a, int b, int c) override;
  int MessengerCommandAndOpen(const WCHAR* a, const WCHAR* b, const WCHAR* c, int d) override;
  bool GetBuddyInfo(const WCHAR* jid, ContactInfo& info) override;
  bool GetBuddyEmailByJid(const WCHAR* jid, Vrel::CStringW& email) override;
  int TestGroup(const WCHAR* groupId) override;
  bool GetBuddyItemData(const WCHAR* jid, tagBuddyItemData& data) override;
  int QueryMessengerC(int value) override;
  int SearchDefaultList(SessionIdList& jids, int unused) override;
  int SearchByKeyword(SessionIdList& jids, const WCHAR* keyword, int unused) override;
  void CollectGroupBuddies(SessionIdList& jids, const WCHAR* text) override;
  bool IsAnyPeerFlagSet(const WCHAR* sessionId) override;
  bool IsGroupFlagF(const WCHAR* groupId) override;
  int ForwardGroupJidList(const WCHAR* groupId, const WCHAR* jid) override;
  bool HasMessageFile(const WCHAR* sessionId, const WCHAR* messageId, int first,
                      int second) override;
  int DefaultOneArg(int value) override;
  bool GetMessageFile(ChatFileInfo& file, const WCHAR* sessionId, const WCHAR* messageId, int first,
                      int second, const WCHAR* unused) override;
  bool GetFileErrorText(Vrel::CStringW& text, int code) override;
  bool IsConnected() override;
  int QuerySessionValue(const WCHAR* sessionId, int value) override;
  bool SendMessage(const WCHAR* sessionId, const Vrel::CStringW& body, Vrel::CStringW& newMessageId,
                   Vrel::CStringW& secondId, const MentionList& mentions,
                   const StyleRangeMap& styleRanges, const MessageSpanList& spans, int flag,
                   int extraFlag, int kind, const Vrel::CStringW& threadMessageId) override;
  int BuildEditMessageRequest(ns_kavo_messager::EditMessageRequest& request, const WCHAR* sessionId,
                              const WCHAR* messageId, const Vrel::CStringW& text,
                              const int* restrictionCode, const MentionList& mentions,
                              const StyleRangeMap& styles, const MessageSpanList& spans) override;
  bool SendLocalFileMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                            Vrel::CStringW& newMessageId, int kind, UINT_PTR valueA, int valueB,
                            int valueC, int flag, int localFileValue,
                            const Vrel::CStringW& threadMessageId) override;
  bool SendVoiceMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath, int voiceValue,
                        Vrel::CStringW& newMessageId, int& resultCode,
                        const Vrel::CStringW& threadMessageId) override;
  int ResendMessage(const WCHAR* sessionId, const WCHAR* messageId, int flag) override;
  int ResendMessageWithValues(const WCHAR* sessionId, const WCHAR* messageId, int a,
                              int b) override;
  bool SetSessionText(const WCHAR* sessionId, const Vrel::CStringW& text) override;
  bool UpdateSessionTexts(const WCHAR* sessionId, const Vrel::CStringW& textA,
                          const Vrel::CStringW& textB, int a, int b) override;
  int QuerySessionText(const WCHAR* sessionId) override;
  bool GetSessionFlag(const WCHAR* sessionId) override;
  bool GetMessageRecordByIndex(const WCHAR* sessionId, int index, ChatMessageInfo& record,
                               int flag) override;
  bool DownloadImageFile(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* path,
                         int64_t fileIndex) override;
  bool DownloadVoiceFile(const WCHAR* sessionId, const WCHAR* messageId) override;
  void StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId, int64_t attachmentKey,
                              int flag) override;
  bool PauseFileTransfer(const WCHAR* sessionId, const WCHAR* messageId,
                         int64_t fileIndex) override;
  bool CancelFileTransfer(const WCHAR* sessionId, const WCHAR* messageId, int64_t fileIndex,
                          int flag) override;
  bool RequestFileSave(const WCHAR* sessionId, const WCHAR* messageId, int64_t fileIndex,
                       int resume) override;
  bool SaveFileAs(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* path,
                  int64_t fileIndex) override;
  bool GetMessageRecord(const WCHAR* sessionId, const WCHAR* messageId,
                        ChatMessageInfo& record) override;
  Vrel::CStringW GetMyJid() override;
  bool MarkSessionRead(const WCHAR* sessionId) override;
  bool SendFileMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                       Vrel::CStringW& newMessageId, int& resultCode, int flag,
                       const Vrel::CStringW& threadMessageId) override;
  bool SendExternalFileMessage(const WCHAR* sessionId, const ChatFileInfo& file,
                               Vrel::CStringW& newMessageId, int& resultCode, int flag,
                               const Vrel::CStringW& threadMessageId) override;
  ns_kavo_messager::IMessengerMessageFile* GetMessageFileObject(const WCHAR* sessionId,
                                                                const WCHAR* messageId, int first,
                                                                int second) override;
  int UpdateMessageA(const WCHAR* sessionId, const WCHAR* messageId, int a, int b, int c,
                     int d) override;
  int UpdateMessageB(const WCHAR* sessionId, const WCHAR* messageId, int a, int b, int v1, int v2,
                     int v3, int v4, int v5) override;
  int QueryMessengerD(int a, int b, int c, int d, int e) override;
  int QueryMessengerE(int a, int b, int c, int d) override;
  int MessengerCommandWithFallback(const WCHAR* sessionId, const WCHAR* messageId, int c, int d,
                                   int e) override;
  int QueryMessengerF(const WCHAR* sessionId, const WCHAR* messageId, int64_t value, int code,
                      int extra) override;
  int DefaultThreeArgs(int first, int second, int third) override;
  int UpdateSessionC(const WCHAR* sessionId, int a, int b, int c) override;
  bool PrepareTextMessageRecord(PreparedTextMessage& record, const WCHAR* sessionId,
                                const Vrel::CStringW& textA, const Vrel::CStringW& textB,
                                int number, const SessionIdList& texts,
                                const MessageSpanList& spans, const MentionList& mentions,
                                const StyleRangeMap& styleRanges) override;
  bool SetDoNotDisturbSchedule(int enabled, int startHour, int startMinute, int endHour,
                               int endMinute, int last) override;
  bool IsInDoNotDisturbPeriod() override;
  bool IsDoNotDisturbScheduleOn() override;
  bool AddSessionNotifyAll(const WCHAR* sessionId) override;
  bool IsSessionNotifyAll(const WCHAR* sessionId) override;
  bool AddSessionNotifyNone(const WCHAR* sessionId) override;
  bool IsSessionNotifyNone(const WCHAR* sessionId) override;
  bool AddSessionNotifyMentions(const WCHAR* sessionId) override;
  bool IsSessionNotifyMentions(const WCHAR* sessionId) override;
  bool ResetSessionExceptions() override;
  bool IsSessionInNotifyExceptions(const WCHAR* id) override;
  bool SetGlobalNotifyKind(int kind) override;
  int GetGlobalNotifyKind() override;
  bool SetNotifySnooze(const NotifySnoozeRecord& record) override;
  bool IsNotifySnoozed() override;
  bool SetNotifyOptionA(int value) override;
  bool IsNotifyOptionAOn() override;
  bool SetNotifyOptionB(int value) override;
  bool IsQuietWhenBusy() override;
  int GetNotificationLevel() override;
  bool SetNotifyOptionC(int value) override;
  int GetNotifyOptionC() override;
  bool AddNotifyLists(const ns_kavo_messager::IdList& listA,
                      const ns_kavo_messager::IdList& listB) override;
  bool IsInNotifyListA(const WCHAR* text) override;
  bool RemoveNotifyLists(const ns_kavo_messager::IdList& listA,
                         const ns_kavo_messager::IdList& listB) override;
  bool IsInNotifyListB(const WCHAR* text) override;
  bool ApplyContactExceptionChanges(NotifyListChanges changes) override;
  int QueryMessengerG(int a, int b) override;
  void AskAcceptContactRequest(const WCHAR* sessionId) override;
  bool ShowAcceptContactRequestDialog(const WCHAR* sessionId) override;
  int QueryMessengerJ() override;
  int GetAppValueA(int first, int second) override;
  int GetAppValueB(int first, int second) override;
  bool StartPersonalMeeting() override;
  bool SendGifMessage(const WCHAR* sessionId, const Vrel::CStringW& gifId,
                      const Vrel::CStringW& body, const Vrel::CStringW& filePath,
                      Vrel::CStringW& newMessageId, int flag,
                      const Vrel::CStringW& threadMessageId) override;
  void SetSessionValue(const WCHAR* sessionId, int value) override;
  int ShareFileToSession(const FileShareRequest& request, int value, const WCHAR* text) override;
  bool UpdateMessageFromRecord(const WCHAR* sessionId, const WCHAR* messageId,
                               const ns_kavo_messager::MessageUpdateRecord& record,
                               int value) override;
  bool ApplyNotifySettingValue(int value) override;
  int GetNotifySettingA() override;
  bool SetNotifySettingA(int value) override;
  int GetNotifySettingB() override;
  bool SetSessionNotifySetting(const WCHAR* sessionId, int value) override;
  int GetSessionNotifySetting(const WCHAR* sessionId) override;
  int SendHub65(uint32_t low, uint32_t high) override;
  int SendHub66(uint32_t low, uint32_t high) override;
  int StartSessionMeetingA(const WCHAR* sessionId) override;
  int StartSessionMeetingB(const WCHAR* sessionId) override;
  int ReturnToMeeting() override;
  void JoinRunningMeeting(const SessionIdList& ids) override;
  int StartMeetingInSession(const WCHAR* sessionId) override;
  void ShowCallError(int code) override;
  int ConferenceCommandA(const Vrel::CStringW& text) override;
  int CanStartMeeting() override;
  bool GetMeetingState(int& state, LONGLONG& time) override;
  bool ConferenceQueryB(const WCHAR* text) override;
  int StartMeetingWithBuddy(const WCHAR* jid, int flag) override;
  bool IsBuddyBlocked(const WCHAR* jid) override;
  int SearchMessages(const Vrel::CStringW& keyword, int first, int second, int third,
                     const SessionIdList& ids, const ns_kavo_messager::IdList& callerIds,
                     int restrict, const ns_kavo_messager::IdList& extraIds, int valueA,
                     int valueB) override;
  int SearchNoop(const ns_kavo_messager::ContentSearchRequest& request) override;
  int SearchFiles(const Vrel::CStringW& keyword, int number,
                  const ns_kavo_messager::IdList& groupIds,
                  const ns_kavo_messager::IdList& peopleIds, int valueA, int valueB,
                  Vrel::CStringW& requestId) override;
  void JoinNamesShort(Vrel::CStringW& text, const SessionIdList& jids) override;
  void JoinNames(Vrel::CStringW& text, const SessionIdList& jids,
                 const SessionIdList& emails) override;
  bool IsMessageActionAllowed(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool CheckSendAllowedOrAlert(const WCHAR* sessionId) override;
  int GetLinkPreviewState(const WCHAR* link, ns_kavo_messager::LinkPreviewRecord& record) override;
  int GetMessageLinkPreview(const WCHAR* sessionId, const WCHAR* messageId,
                            ns_kavo_messager::LinkPreviewRecord& record) override;
  bool FindSlashCommands(const WCHAR* sessionId, SlashCommandList& commands,
                         const Vrel::CStringW& typed, int exact) override;
  bool FindSlashCommand(const WCHAR* id, const Vrel::CStringW& typed,
                        tagSlashCommand& command) override;
  bool ReservedQueryA(const WCHAR* text) override;
  int QueryMessengerH(int a) override;
  int QueryMessengerI(int a, int b) override;
  bool CreatePendingShareRecord(Vrel::CStringW& guid, const WCHAR* sessionId,
                                const WCHAR* messageId, const PendingShareSource& source) override;
  void SetPendingShareState(const WCHAR* guid, UINT state) override;
  void ReplayPendingShareRecord(const WCHAR* guid, const WCHAR* messageId) override;
  void RemovePendingShareRecord(const WCHAR* guid) override;
  bool IsMessengerModeOne() override;
  int GetGroupValueFor(const WCHAR* groupId, int value) override;
  bool IsIdKnownToMessenger(const WCHAR* id) override;
  bool IsRoomBuddy(const WCHAR* id) override;
  bool IsRobotBuddy(const WCHAR* id) override;
  bool IsRobotSession(const WCHAR* id) override;
  bool IsRobotSessionReady(const WCHAR* id) override;
  bool IsGroupChat(const WCHAR* id) override;
  bool IsChannelSession(const WCHAR* id) override;
  bool HasPublicSign(const WCHAR* id) override;
  bool IsBroadcastSession(const WCHAR* id) override;
  bool IsBuddyHiddenFromChat(const WCHAR* id) override;
  bool IsExcludedBuddy(const WCHAR* id) override;
  bool IsStarredRowConditional() override;
  bool IsAppMessageUnsupported(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool HandleLinkInApp(const WCHAR* link) override;
  // Group chats from the new-chat page: the chosen people's screen names in JID order, and
  // the messenger's group creation.
  Vrel::CStringW ProposeGroupName(const ns_kavo_messager::IdSet& chosen,
                                  const ns_kavo_messager::IdSet& others) override;
  bool CreateGroupChat(const Vrel::CStringW& name, const ns_kavo_messager::IdSet& chosen,
                       const ns_kavo_messager::IdSet& others, CChatDataManager* data,
                       Vrel::CStringW& requestId, Vrel::CStringW& sessionId) override;

  // ---- a message page's typing state ----
  bool SendTypingState(const WCHAR* sessionId, int state) override;

  // ---- voice messages from a message page ----
  // The messenger's answer; false without a messenger or for an empty session.
  bool CanSendVoiceMessage(const WCHAR* sessionId) override;

  // ---- buddies and groups ----
  // Screen name, else second name field, else first, else the JID; empty when unknown.
  Vrel::CStringW GetBuddyDisplayNameByJid(const WCHAR* jid);
  // The screen name of the buddy the messenger finds including non-contacts.
  Vrel::CStringW GetBuddyNameById(const WCHAR* jid);
  bool IsBuddyDeactivated(const WCHAR* jid);
  bool IsBuddyDisabled(const WCHAR* jid);
  // True without a contact object for the id; else whether the user may chat with it.
  bool IsBuddyFlagSet(const WCHAR* jid);
  // The user asked to hear when the buddy becomes available; false without the buddy.
  bool IsBuddyAlertOn(const WCHAR* jid);
  bool IsBuddyExternal(const WCHAR* jid);
  // The buddy is one of the user's own other accounts.
  bool IsBuddyCrossAccount(const WCHAR* jid);
  // The message is a reply inside a thread; false when the message is not found.
  bool IsMessageComment(const WCHAR* sessionId, const WCHAR* messageId);
  // True too for a peer the messenger does not know.
  bool CanChatWithBuddyJid(const WCHAR* jid);
  bool IsBuddyFlagD(const WCHAR* jid);
  void SetMessengerPair(int first, int second);
  bool GetMessengerFlagC();
  bool QueryMemberPair(int value, const WCHAR* id);
  // True too for an id that is no group and without a messenger.
  bool IsGroupOptionOn(const WCHAR* sessionId);
  bool IsBuddyChatAllowed(const WCHAR* jid);
  bool IsAnyGroupMemberMatching(int value, const WCHAR* groupId);

  // ---- posting ----
  bool CanPostInSession(const WCHAR* sessionId);
  bool CanReplyInSession(const WCHAR* sessionId);
  // True when the file is too large, after showing the notice.
  bool CheckFileSizeLimit(LONGLONG sizeInBytes);

  // ---- records ----
  // Appends to the record's styles: callers start from a fresh record.
  void FillMessageRecord(ChatMessageInfo& record, ns_kavo_messager::IMessengerMessage* message);
  // The file's flag while the file is on disk (state 2), else 0.
  int GetMessageFileFlag(const WCHAR* sessionId, const WCHAR* messageId, int first, int second);
  bool GetReplyTargetInfo(const WCHAR* sessionId, const WCHAR* messageId,
                          ns_kavo_messager::ReplyTarget& target);

  // ---- sending ----
  bool SendCodeSnippetMessage(const WCHAR* sessionId, const Vrel::CStringW& snippetPath,
                              Vrel::CStringW& newMessageId, const Vrel::CStringW& threadMessageId);

  // ---- threads ----
  // True when the message cannot be shown until its thread's data is there.
  bool NeedsThreadData(ns_kavo_messager::IMessengerMessage* message);
  // Hands the thread-data object the thread option that user setting 187 holds.
  void ApplyThreadPolicy();
  // Stores the thread-data object's option as user setting 187.
  void StoreThreadPolicy();
  // False when the message is missing.
  bool IsThreadReplyMessage(const WCHAR* sessionId, const WCHAR* messageId);
  // Empty when the message is missing.
  void GetThreadIdOfMessage(Vrel::CStringW& threadId, const WCHAR* sessionId,
                            const WCHAR* messageId);
  // The messenger's lists of message ids not yet drawn, without the thread replies and
  // without sessions left empty; the messenger's answer.
  bool CollectNonReplyMessages(std::map<Vrel::CStringW, SessionIdList>& lists);
  // Asks for the session's thread list; only the answer is kept.
  bool GetThreadList(const WCHAR* sessionId);
  // The latest time of the session's thread records; time stays as it was when none is found.
  void GetLatestThreadTime(const WCHAR* sessionId, int64_t& time);
  // The JID's own membership answer, else the value is applied to every other member record.
  bool ApplyToOtherMemberRecords(const WCHAR* sessionId, const WCHAR* jid, int value);
  bool ForwardThreadPair(INT_PTR first, INT_PTR second);

  // ---- starred messages ----
  bool IsMessageStarred(const WCHAR* sessionId, const WCHAR* messageId);
  // Stars or unstars the message, then sends kNotifyStarredMessagesChanged with the state the
  // messenger holds.
  void SetMessageStarred(const WCHAR* sessionId, const WCHAR* messageId, bool star);

  // ---- contact requests ----
  // Accepts the session's contact request: 245 (2) when the messenger refuses the answer.
  void AcceptContactRequest(const WCHAR* sessionId);

  // ---- slash commands ----
  // Appends, in the buddy's order, its commands that match; nothing for a null buddy or
  // one without a command prefix.
  void MatchBuddyCommands(SlashCommandList& commands, ns_kavo_messager::IMessengerBuddy* buddy,
                          const Vrel::CStringW& typed, int exact, int prefixMode);
  // Whether "prefix word" matches the typed text: whole (exact, any case) or as a part
  // from its second character; in prefix mode also when the word starts with the text.
  static bool IsCommandMatch(const Vrel::CStringW& prefix, const Vrel::CStringW& word,
                             const Vrel::CStringW& typed, int exact, int prefixMode);

  // ---- the compose box's send: bots, apps' commands, encryption ----
  void GetBotCommand(Vrel::CStringW& text, const WCHAR* sessionId) override;
  bool SendSlashCommand(const WCHAR* sessionId, const Vrel::CStringW& command,
                        Vrel::CStringW& answer, const WCHAR* targetId) override;
  bool SendRobotCommand(const WCHAR* sessionId, const Vrel::CStringW& text,
                        const Vrel::CStringW& secondText, const WCHAR* botJid) override;
  bool IsEncryptedSession(const WCHAR* sessionId) override;
  int GetGroupKind(const WCHAR* sessionId) override;
  // Picture and GIF messages.
  void MessageFileRequest(const WCHAR* sessionId, const WCHAR* messageId, int64_t value, int value2,
                          int mode) override;
  int ResendMessageWithThumbnail(const WCHAR* sessionId, const WCHAR* messageId,
                                 const ResendThumbnail& thumbnail, int flag) override;
  bool RequestGiphyInfo(const GiphyInfoRequest& request, const Vrel::CStringW& retryText) override;
  int ResendGiphyMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  int SendPrivateSticker(const PrivateStickerInfo& sticker, const WCHAR* sessionId,
                         const WCHAR* threadId) override;

  // ---- the content check ----
  // The backend's content policy over a text about to be sent, or over a stored message's
  // text: its code (0 nothing applies, 1 passes, 2 warned, 3 blocked), the record filled.
  int CheckMessageContent(const Vrel::CStringW& text, tagMsgCheckInfo& info);
  int CheckStoredMessageContent(const WCHAR* sessionId, const WCHAR* messageId,
                                tagMsgCheckInfo& info);
  // Keeps the check until the user answers, under a new unique id written to checkId.
  void RecordContentCheck(Vrel::CStringW& checkId, const WCHAR* sessionId, const WCHAR* messageId,
                          const tagMsgCheckInfo& info);
  // The user's answer to a kept check's dialog; false for a check not kept.
  bool SetPendingRequestState(const Vrel::CStringW& checkId, int answer) override;
  // Tells the backend that the checked message went out anyway; false for a check not kept.
  bool SubmitPendingRequest(const Vrel::CStringW& checkId, const WCHAR* messageId) override;
  void RemovePendingRequest(const Vrel::CStringW& checkId) override;

  // ---- muting ----
  bool SetSessionMuted(const WCHAR* sessionId, bool mute);
  // The notification dialogs' lists (ChatSessionServiceNotifyLists.cpp): the local
  // contacts, and a group search result with the group whose session was active last moved
  // to the front (the others keep their order).
  bool GetLocalContacts(ns_kavo_messager::IdList& jids, int unused) override;
  void MoveMostRecentGroupFirst(ns_kavo_messager::IdList& groupIds);
  bool IsSessionMuted(const WCHAR* sessionId);

  // ---- failed sends and saved drafts ----
  // The messenger's sessions with messages that failed to send, without the messages that
  // no longer count as failed and without sessions left with none; false (and the map
  // empty) when the messenger has no map now.
  bool GetFailedMessageMap(FailedMessageMap& map);
  // While one lives, the failed-send map is read from the messenger once and answered from
  // that copy: a pass that builds or refreshes many rows asks it for each row, and nothing in
  // such a pass sends, resends or removes a message. Passes may nest.
  class FailedMapPass {
   public:
    explicit FailedMapPass(CChatSessionService* service);
    ~FailedMapPass();
    FailedMapPass(const FailedMapPass&) = delete;
    FailedMapPass& operator=(const FailedMapPass&) = delete;

   private:
    CChatSessionService* m_service;
  };
  // The draft the compose box saved for the session (seconds since 1970); false when none.
  bool GetSavedDraft(const WCHAR* sessionId, Vrel::CStringW& text, LONGLONG& seconds);
  bool HasStoredDraft(const WCHAR* sessionId);
  // The compose box keeps its text for the session; an empty text drops the draft.
  void SaveDraft(const WCHAR* sessionId, const Vrel::CStringW& text, LONGLONG seconds);

  // ---- unread threads (ChatSessionServiceUnreadThreads.cpp) ----
  ns_kavo_messager::IMessengerMessage* GetMessageByServerTime(const WCHAR* sessionId,
                                                              int64_t serverTime) override;
  ns_kavo_messager::IMessengerMessage* GetMessageByTime(const WCHAR* sessionId,
                                                        int64_t serverTime) override;
  // A link the messenger keeps a request of its own for (one it resolves itself) is run
  // there; every other link is the caller's.
  int TryHandleLink(const WCHAR* link) override;
  // The key the unread threads know the message's thread by: a comment's root server time,
  // 0 when the session does not hold the root; any other message's own server time.
  int64_t GetThreadKey(ns_kavo_messager::IMessengerMessage* message);

  // ---- contact requests (ChatSessionServiceBuddies.cpp) ----
  int GetRequestStatusMode() override;

  // ---- the member rows' buttons (ChatSessionServiceMemberButtons.cpp) ----
  // The messenger's test whether the buddy may be added (a test without the flag).
  bool CanAddContact(const WCHAR* jid, int flag) override;
  // A JID the messenger leaves out, or a special contact.
  bool IsContactOptionExcluded(const WCHAR* jid) override;

  // ---- the chat info panel's answers (ChatSessionServiceInfoAnswers.cpp) ----
  bool IsPrivateChannel(const WCHAR* groupId) override;
  bool IsClosedGroup(const WCHAR* groupId) override;
  bool IsStarredSectionHidden(const WCHAR* id) override;
  bool IsPinnedSectionEnabled(const WCHAR* id) override;
  bool IsKnownGroupMember(const WCHAR* groupId, const WCHAR* jid) override;
  bool IsAllowedToPost(const WCHAR* groupId, const WCHAR* jid) override;
  bool CanManageGroup(const WCHAR* groupId) override;
  bool IsMyselfGroupOwner(const WCHAR* groupId) override;
  bool AllowsContactActions(const WCHAR* jid) override;
  bool HasOwnNotifyOption(const WCHAR* sessionId) override;

  // ---- the chat info panel's contact options (ChatSessionServiceInfoActions.cpp) ----
  bool IsSpecialContact(const WCHAR* jid) override;
  bool IsContactOptionApplied(const WCHAR* jid) override;
  bool OffersSecondContactOption(const WCHAR* jid) override;
  void RunContactAction(const WCHAR* jid) override;
  int UpdateGroupMember(const WCHAR* groupId, const WCHAR* jid) override;

 private:
  // The chat list's ids from one walk of the sessions, as GetChatListSessionIds answers them.
  void WalkChatList(SessionIdList& ids, int starredApart);
  bool ReadFailedMessageMap(FailedMessageMap& map);
  // Message states: sent, failed, and the state that lets anybody act on a state-checked
  // message.
  static constexpr int kMessageStateSent = 2;
  static constexpr int kMessageStateFailed = 3;
  static constexpr int kMessageStateOpenToAll = 7;
  // The messenger's buddy group of the blocked buddies.
  static constexpr int kBlockedBuddyGroup = 61;
  // The buddy kind the service treats apart: no chat is offered with it.
  static constexpr int kBuddyKindTreatedApart = 8;

  struct SavedDraft {
    Vrel::CStringW text;
    LONGLONG seconds = 0;
  };
  std::map<Vrel::CStringW, SavedDraft, Vrel::CNoCaseString> m_savedDrafts;
  // The open failed-map passes, and the map read in them (its answer beside it).
  int m_failedMapPasses = 0;
  bool m_failedMapRead = false;
  bool m_failedMapAnswer = false;
  FailedMessageMap m_failedMapCopy;
  // The member picker's group and the buddy search's group buddies in name order, kept
  // between their requests.
  CChatMemberNameOrder m_memberNameOrder;
  CChatMemberNameOrder m_groupBuddyOrder{CChatMemberNameOrder::Kind::kBuddies};
  // The chat list's ids as the last walk answered them (for a call that brought no ids of
  // its own), with the starred-apart flag and the messenger of that call; valid while
  // m_chatListKept, the hub has carried no notice since m_keptNotices and the messenger
  // still holds m_keptSessions sessions.
  SessionIdList m_keptChatList;
  int m_keptStarredApart = 0;
  uint64_t m_keptNotices = 0;
  int m_keptSessions = 0;
  const ns_kavo_messager::IKavoMessenger* m_keptMessenger = nullptr;
  bool m_chatListKept = false;
};

// The size in bytes of the file at the path (all 64 bits); 0 when there is none.
LONGLONG GetFileSizeByPath(const WCHAR* path);
// Today at hour:minute:00.000 local time, in µs since 1970.
int64_t MakeTodayLocalTime(int hour, int minute);
