#pragma once
// The chat session service: the one gateway from the chat views to the messenger. It keeps
// nothing: every operation fetches the messenger afresh, looks up what it needs by id and
// answers 0, false, null or an empty text when the messenger or that object is missing.
// Backend objects it hands out are the messenger's, borrowed for use at once on the UI
// thread.

#include <cstdint>
#include <vector>

#include "host/ChatCommandRecords.h"
#include "host/INotificationSettingMgr.h"
#include "host/MessengerRecords.h"
#include "host/PrivateSticker.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IKavoMessenger;
class IMessengerBuddy;
class IMessengerGroup;
class IMessengerListEntry;
class IMessengerMessage;
class IMessengerMessageFile;
class IMessengerMessagePage;
class IMessengerSession;
class IThreadDataService;
struct ContentSearchRequest;
struct EditMessageRequest;
}  // namespace ns_kavo_messager

class CChatDataManager;
struct ChatMessageInfo;
struct ContactInfo;
struct FileShareRequest;
struct MessageSpanInfo;
struct PreparedTextMessage;
using ns_kavo_messager::ChatFileInfo;
using ns_kavo_messager::MentionItem;
using ns_kavo_messager::MentionList;
using ns_kavo_messager::StyleRangeMap;

using ns_kavo_messager::tagContactRequestNames;
using ns_kavo_messager::tagSlashCommand;
using SlashCommandList = std::vector<tagSlashCommand>;

// The 64-bit id of a ringing call as the incoming-call notices (65, 66, 68 to 70) carry it,
// and the call-result record that grows after it: whose call, whether nobody answered in
// time, and whether it is a plain call (not a meeting's special invitation).
struct tagRingingCallId {
  uint32_t low = 0;
  uint32_t high = 0;
  Vrel::CStringW callerJid;
  int timedOut = 0;
  int plainCall = 0;

  ULONGLONG Key() const { return (static_cast<ULONGLONG>(high) << 32) | low; }
  static tagRingingCallId FromKey(ULONGLONG key) {
    tagRingingCallId id;
    id.low = static_cast<uint32_t>(key);
    id.high = static_cast<uint32_t>(key >> 32);
    return id;
  }
};

// A person's entry in pick lists, toasts and summaries: seven texts and numbers beside them.
// The display name and the picture path are the fields with a meaning here; the others
// are kept for the entry's other users and stay cleared.
struct tagBuddyItemData {
  Vrel::CStringW itemTextA;
  Vrel::CStringW itemTextB;
  Vrel::CStringW displayName;
  Vrel::CStringW picturePath;
  int itemNumber = 0;
  Vrel::CStringW itemTextC;
  Vrel::CStringW itemTextD;
  int itemNumberA = 0;
  int itemNumberB = 0;
  Vrel::CStringW itemTextE;
  int trailingNumbers[8] = {};

  void Reset() { *this = tagBuddyItemData(); }
};

// What a pending share record is made from: its source texts and the kind that chooses
// its state (1, 2 and 3 give the states 1, 2 and 4; any other kind leaves 0).
struct PendingShareSource {
  Vrel::CStringW sourceText;
  Vrel::CStringW sourceTextB;
  Vrel::CStringW sourceTextC;
  int kind = 0;
};

using SessionIdList = std::vector<Vrel::CStringW>;
using MessageSpanList = std::vector<MessageSpanInfo>;

// A thumbnail a picture's resend carries: its bytes, their count and a flag.
struct ResendThumbnail {
  const BYTE* data = nullptr;
  int64_t size = 0;
  int flag = 0;
};
// What asks the backend for a GIF's record again: the GIF's search key and its session.
struct GiphyInfoRequest {
  Vrel::CStringW searchKey;
  Vrel::CStringW sessionId;
};

class ISessionService {
 public:
  virtual ~ISessionService() = default;

  // ---- core lookups ----
  virtual ns_kavo_messager::IKavoMessenger* GetMessenger() = 0;
  // False without a messenger and while it reports chat unavailable (state 2).
  virtual bool IsChatAvailable() = 0;
  virtual ns_kavo_messager::IThreadDataService* GetThreadDataMgr() = 0;
  virtual ns_kavo_messager::IMessengerBuddy* GetMyself() = 0;
  // The messenger's buddy, else the second buddy store's.
  virtual ns_kavo_messager::IMessengerBuddy* GetBuddyByJid(const WCHAR* jid) = 0;
  virtual ns_kavo_messager::IMessengerGroup* GetGroupById(const WCHAR* groupId) = 0;
  // flag set: the chat list's lookup, which also finds sessions the messenger prepares.
  virtual ns_kavo_messager::IMessengerSession* GetSession(const WCHAR* sessionId, int flag) = 0;
  virtual ns_kavo_messager::IMessengerMessage* GetMessage(const WCHAR* sessionId,
                                                          const WCHAR* messageId) = 0;
  // The session's page of at most `count` messages older than the anchor server time; the
  // session keeps it until its next query. Null without the session.
  virtual ns_kavo_messager::IMessengerMessagePage* QuerySessionMessages(const WCHAR* sessionId,
                                                                        LONGLONG anchorTime,
                                                                        int count) = 0;
  // The first entry of the messenger's entry list that is flagged; null when none.
  virtual ns_kavo_messager::IMessengerListEntry* FindFirstFlaggedEntry() = 0;
  virtual bool IsBuddy(const WCHAR* id) = 0;
  virtual bool IsGroup(const WCHAR* id) = 0;

  // ---- buddy and group flags ----
  virtual bool IsGroupFlagA(const WCHAR* groupId) = 0;
  virtual bool IsGroupFlagB(const WCHAR* groupId) = 0;
  virtual bool IsGroupFlagC(const WCHAR* groupId) = 0;
  virtual bool IsBuddyKindEight(const WCHAR* jid) = 0;
  virtual bool IsGroupFlagBOnly(const WCHAR* groupId) = 0;
  virtual bool IsGroupFlagDOpen(const WCHAR* groupId) = 0;
  virtual bool IsBuddyFlagA(const WCHAR* jid) = 0;
  virtual bool IsBuddyFlagB(const WCHAR* jid) = 0;
  // "ContactRequestSessionID" in any letter case.
  virtual bool IsContactRequestSession(const WCHAR* id) = 0;
  virtual bool IsPostingRestricted(const WCHAR* sessionId) = 0;
  // Whether the notice of a buddy who may not chat offers its link (flag 1: the compose
  // area's notice); the messenger's answer.
  virtual bool IsNoticeLinkOffered(const WCHAR* sessionId, int flag) = 0;
  // Exact (case-sensitive) comparison.
  virtual bool IsGroupMember(const WCHAR* groupId, const WCHAR* jid) = 0;
  virtual bool CanPostAs(const WCHAR* sessionId, const WCHAR* jid) = 0;
  // The group's permission mode lets the user act in it; true for a one-to-one session.
  virtual bool IsActionPermitted(const WCHAR* sessionId, const WCHAR* jid) = 0;
  // The combined permission test of a user in a session (the one IsActionPermitted makes).
  virtual bool HasSessionPermission(const WCHAR* sessionId, const WCHAR* jid) = 0;
  // The group of that id exists and carries its mark; a marked group, like a marked buddy
  // (IsBuddyFlagA), takes no thread replies.
  virtual bool IsGroupMarked(const WCHAR* groupId) = 0;
  // The buddy of the id carries the bot mark.
  virtual bool IsBotSession(const WCHAR* id) = 0;
  // The buddy of the id is a room system (or a meeting room): its chat offers no compose
  // tools.
  virtual bool IsToolbarlessBuddy(const WCHAR* id) = 0;
  // The messenger-wide switch that keeps the note screen of the chat with oneself hidden.
  virtual bool IsMyNoteScreenDisabled() = 0;
  virtual bool IsSessionRestrictedMode(const WCHAR* sessionId) = 0;

  // ---- chat list and stars ----
  virtual bool ShowSessionInRecentList(const WCHAR* sessionId) = 0;
  virtual bool HideSessionFromRecentList(const WCHAR* sessionId, int clear) = 0;
  virtual bool IsSessionInRecentList(const WCHAR* sessionId) = 0;
  // The ids the chat list is drawn from, sorted, each once; starredApart leaves out (and
  // takes off the list) the starred ones.
  virtual void GetChatListSessionIds(SessionIdList& ids, int starredApart) = 0;
  virtual void SetSessionActiveNow(const WCHAR* sessionId) = 0;
  virtual bool StarSession(const WCHAR* sessionId) = 0;
  virtual bool UnstarSession(const WCHAR* sessionId, int flag) = 0;
  virtual bool IsSessionStarred(const WCHAR* sessionId) = 0;
  // The member count of a group session; 0 or less until its members have been loaded.
  virtual int GetMemberCount(const WCHAR* sessionId) = 0;
  virtual int GetStarredSessionIds(SessionIdList& ids) = 0;
  virtual int GetMessengerCountA() = 0;
  virtual int GetMessengerCountB() = 0;
  virtual bool IsBuddyListExcluded(const WCHAR* jid) = 0;
  virtual bool IsBuddyFlagC(const WCHAR* jid) = 0;
  virtual void GetBlockedBuddyJids(SessionIdList& jids, int skipStarred) = 0;
  virtual bool HasBlockedBuddies() = 0;
  virtual const Vrel::CStringW& GetBuddyText(Vrel::CStringW& text, const WCHAR* jid) = 0;
  // Milliseconds since the user's last keyboard or pointer input; 0 when unknown.
  virtual DWORD GetUserIdleTime() = 0;
  // Counts one more showing of the apps tooltip in the app properties; false without the
  // chat data manager.
  virtual bool IncrementAppTooltipCount() = 0;

  // ---- pins ----
  // Pinning is enabled by the messenger's pin mode 1.
  virtual bool IsPinMessageEnabled() = 0;
  // Whether the user may pin (or unpin, or take out of the history) the message.
  virtual bool CanPinMessage(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  virtual bool CanPinMessageAlias(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  virtual bool IsPinAvailableInSession(const WCHAR* sessionId) = 0;
  virtual bool CanPinMessageAlias2(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // With ask set these first ask the user (the dialog repeats the call without asking) and
  // answer true; otherwise the session's answer, false when a lookup fails. PinMessage
  // asks only while another message is pinned; an empty id unpins the pinned message.
  virtual bool PinMessage(const WCHAR* sessionId, const WCHAR* messageId, bool ask) = 0;
  virtual bool UnpinMessage(const WCHAR* sessionId, Vrel::CStringW messageId, bool ask) = 0;
  virtual bool RemoveFromPinHistory(const WCHAR* sessionId, const WCHAR* messageId, bool ask) = 0;
  virtual bool IsPinnedMessage(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // Fills the pinned message's id and pinner when the session holds the message; clears
  // `fetch` when nothing is left to ask, else asks the server for the pin data (false when
  // that fails).
  virtual bool GetPinnedMessage(const WCHAR* sessionId, Vrel::CStringW& messageId,
                                Vrel::CStringW& pinnerJid, bool& fetch) = 0;
  virtual int GetPinHistoryCount(const WCHAR* sessionId) = 0;
  // The first call only shows the one-time notice.
  virtual bool ClearPinHistory(const WCHAR* sessionId) = 0;
  virtual bool IsPinNoticeDue() = 0;
  virtual bool MarkPinNoticeShown() = 0;
  // Appends the history's message ids (at most maxCount, 0: all); fetch also asks for more.
  virtual bool GetPinHistoryMessageIds(Vrel::CStringW sessionId, LONGLONG anchor, int value,
                                       int maxCount, SessionIdList& ids, bool fetch) = 0;
  virtual bool HasPinHistory(Vrel::CStringW sessionId) = 0;
  // The user hid the session's pinned message; it shows again once a message is pinned.
  virtual bool IsPinnedMessageHidden(const WCHAR* sessionId) = 0;
  virtual void HidePinnedMessage(const WCHAR* sessionId) = 0;

  // ---- names, members and contacts ----
  // The user's own name (isSelf 1) when the id is the user's in any case, else the buddy's
  // screen name; false when neither is known.
  virtual bool GetScreenNameByJid(const WCHAR* jid, Vrel::CStringW& name, int& isSelf) = 0;
  // The local picture of the user or the buddy, chosen as GetScreenNameByJid chooses.
  virtual bool GetAvatarPathByJid(const WCHAR* jid, Vrel::CStringW& path) = 0;
  virtual bool GetBuddyStatusInfo(const WCHAR* jid, int& number, int& flagA, int& flagB) = 0;
  virtual bool GetBuddySecondaryName(const WCHAR* jid, Vrel::CStringW& text) = 0;
  // Whether a one-to-one chat with the buddy may start; checkBlocked also asks whether the
  // buddy accepts chats.
  virtual bool CanChatWithBuddy(const WCHAR* jid, int checkBlocked) = 0;
  virtual int QueryMessengerA(int value) = 0;
  virtual int QueryMessengerB(int first, int second) = 0;
  // Answers (accepts) the peer's contact request; the messenger's answer, 0 without one.
  virtual int RespondToContactRequest(const WCHAR* jid, const WCHAR* textA, const WCHAR* textB,
                                      const tagContactRequestNames& names) = 0;
  virtual bool IsBuddyChatEnabled(const WCHAR* jid) = 0;
  virtual bool IsBuddyFlagE(const WCHAR* jid) = 0;
  // A text of the message the session finds by the messenger's second id; empty when none.
  virtual Vrel::CStringW GetMessageFieldText(const WCHAR* sessionId, const WCHAR* id) = 0;
  // Gives the flagged entry the localised text of string id 12669.
  virtual void UpdateFlaggedEntryText() = 0;
  // A one-to-one session: its id. A group: the members matching every keyword word, sorted
  // by name when asked, the user last (only without a keyword). False for no session.
  virtual bool GetSessionMemberJids(const WCHAR* sessionId, SessionIdList& jids,
                                    const WCHAR* keyword, int sort) = 0;
  virtual bool QueryGroupMemberState(const WCHAR* id, const WCHAR* jid) = 0;
  virtual bool IsGroupFlagE(const WCHAR* groupId) = 0;
  // The group owner's JID; empty for an unknown group.
  virtual Vrel::CStringW GetGroupOwner(const WCHAR* groupId) = 0;
  virtual bool IsGroupFlagG(const WCHAR* groupId) = 0;
  virtual bool IsGroupOwnerOrAdmin(const WCHAR* jid, const WCHAR* groupId) = 0;
  // The session's display name: the group's, else the buddy's screen name; decorate adds
  // the buddy's second name field in brackets.
  virtual bool GetSessionDisplayName(const WCHAR* sessionId, Vrel::CStringW& name,
                                     int decorate) = 0;
  virtual int QueryMessengerListState(int a, int b, int c) = 0;
  // Runs the messenger's command and opens the session it names, if any; its answer.
  virtual int MessengerCommandAndOpen(const WCHAR* a, const WCHAR* b, const WCHAR* c, int d) = 0;
  // The contact record of a buddy or of the user; cleared first.
  virtual bool GetBuddyInfo(const WCHAR* jid, ContactInfo& info) = 0;
  // The person's entry, cleared first: for the user (any letter case of the user's JID)
  // from the user's own data, else from the buddy of either store. The display name is
  // the screen name, else the second name, else the e-mail address. False without a
  // messenger or when neither store knows the JID.
  virtual bool GetBuddyItemData(const WCHAR* jid, tagBuddyItemData& data) = 0;
  virtual int QueryMessengerC(int value) = 0;
  // The people the @-mention list offers before anything is typed, and for a keyword.
  virtual int SearchDefaultList(SessionIdList& jids, int unused) = 0;
  virtual int SearchByKeyword(SessionIdList& jids, const WCHAR* keyword, int unused) = 0;
  // The members of the buddy-search groups matching the text, each once, sorted by name.
  virtual void CollectGroupBuddies(SessionIdList& jids, const WCHAR* text) = 0;
  virtual bool IsAnyPeerFlagSet(const WCHAR* sessionId) = 0;
  virtual bool IsGroupFlagF(const WCHAR* groupId) = 0;
  virtual int ForwardGroupJidList(const WCHAR* groupId, const WCHAR* jid) = 0;

  // ---- files ----
  // True when the message's file is there and of a kind other than 0.
  virtual bool HasMessageFile(const WCHAR* sessionId, const WCHAR* messageId, int first,
                              int second) = 0;
  // No caller relies on it; answers 0.
  virtual int DefaultOneArg(int value) = 0;
  virtual bool GetMessageFile(ChatFileInfo& file, const WCHAR* sessionId, const WCHAR* messageId,
                              int first, int second, const WCHAR* unused) = 0;
  // The text of an outside storage service's code 1 to 5; false for any other code.
  virtual bool GetFileErrorText(Vrel::CStringW& text, int code) = 0;

  // ---- session and message operations ----
  // The messenger's connection flag; while it is off the views show a notice, not a send.
  virtual bool IsConnected() = 0;
  virtual int QuerySessionValue(const WCHAR* sessionId, int value) = 0;

  // ---- sending ----
  virtual bool SendMessage(const WCHAR* sessionId, const Vrel::CStringW& body,
                           Vrel::CStringW& newMessageId, Vrel::CStringW& secondId,
                           const MentionList& mentions, const StyleRangeMap& styleRanges,
                           const MessageSpanList& spans, int flag, int extraFlag, int kind,
                           const Vrel::CStringW& threadMessageId) = 0;
  // Fills an in-place edit of a sent message: the ids, the new text with its mentions (ends
  // inclusive), style masks and emoji spans, and the row's restriction code (null: 0). 0
  // without a messenger.
  virtual int BuildEditMessageRequest(ns_kavo_messager::EditMessageRequest& request,
                                      const WCHAR* sessionId, const WCHAR* messageId,
                                      const Vrel::CStringW& text, const int* restrictionCode,
                                      const MentionList& mentions, const StyleRangeMap& styles,
                                      const MessageSpanList& spans) = 0;
  virtual bool SendLocalFileMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                                    Vrel::CStringW& newMessageId, int kind, UINT_PTR valueA,
                                    int valueB, int valueC, int flag, int localFileValue,
                                    const Vrel::CStringW& threadMessageId) = 0;
  virtual bool SendVoiceMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                                int voiceValue, Vrel::CStringW& newMessageId, int& resultCode,
                                const Vrel::CStringW& threadMessageId) = 0;

  // Resends a failed message with the resend fallback text (string 12449); 0 for an empty
  // or unknown session.
  virtual int ResendMessage(const WCHAR* sessionId, const WCHAR* messageId, int flag) = 0;
  virtual int ResendMessageWithValues(const WCHAR* sessionId, const WCHAR* messageId, int a,
                                      int b) = 0;
  // Hand copies of the texts to the session (the chat list's lookup); false for an empty or
  // unknown session.
  virtual bool SetSessionText(const WCHAR* sessionId, const Vrel::CStringW& text) = 0;
  virtual bool UpdateSessionTexts(const WCHAR* sessionId, const Vrel::CStringW& textA,
                                  const Vrel::CStringW& textB, int a, int b) = 0;
  virtual int QuerySessionText(const WCHAR* sessionId) = 0;
  virtual bool GetSessionFlag(const WCHAR* sessionId) = 0;

  // ---- message records ----
  virtual bool GetMessageRecordByIndex(const WCHAR* sessionId, int index, ChatMessageInfo& record,
                                       int flag) = 0;
  virtual bool GetMessageRecord(const WCHAR* sessionId, const WCHAR* messageId,
                                ChatMessageInfo& record) = 0;
  // Hands the picture of that file index (the path it is to be shown from), or the voice
  // clip, of the message to its session's file download. False for an empty session id or
  // without the messenger or the session; true once the request was handed over, whatever
  // the backend makes of it (the row follows the download's progress).
  virtual bool DownloadImageFile(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* path,
                                 int64_t fileIndex) = 0;
  virtual bool DownloadVoiceFile(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // Stops the download of the message's attachment with the 64-bit key: forwarded to the
  // messenger unchanged; nothing without one.
  virtual void StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId,
                                      int64_t attachmentKey, int flag) = 0;
  // The transfer of one file of a message, handed to the message's session: pause, cancel
  // (the flag passed on), a download or resume to the backend's own folder without a
  // dialog (resume 1 goes on from where it stopped), and a copy of the downloaded file to a
  // path. Each answers whether the backend took the request; false without the messenger,
  // the session or the message.
  virtual bool PauseFileTransfer(const WCHAR* sessionId, const WCHAR* messageId,
                                 int64_t fileIndex) = 0;
  virtual bool CancelFileTransfer(const WCHAR* sessionId, const WCHAR* messageId, int64_t fileIndex,
                                  int flag) = 0;
  virtual bool RequestFileSave(const WCHAR* sessionId, const WCHAR* messageId, int64_t fileIndex,
                               int resume) = 0;
  virtual bool SaveFileAs(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* path,
                          int64_t fileIndex) = 0;

  // ---- messages waiting for a content-check decision, kept under their check's key ----
  // The decision's state; false for a key not kept.
  virtual bool SetPendingRequestState(const Vrel::CStringW& key, int state) = 0;
  // Names the message that went out and hands the request to the backend; false for a key
  // not kept.
  virtual bool SubmitPendingRequest(const Vrel::CStringW& key, const WCHAR* messageId) = 0;
  virtual void RemovePendingRequest(const Vrel::CStringW& key) = 0;
  // Empty without a messenger or a signed-in user.
  virtual Vrel::CStringW GetMyJid() = 0;
  // Tells the session that the user has read it.
  virtual bool MarkSessionRead(const WCHAR* sessionId) = 0;
  virtual bool SendFileMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                               Vrel::CStringW& newMessageId, int& resultCode, int flag,
                               const Vrel::CStringW& threadMessageId) = 0;
  // Sends a file kept by an outside storage service as a small local text file naming it.
  virtual bool SendExternalFileMessage(const WCHAR* sessionId, const ChatFileInfo& file,
                                       Vrel::CStringW& newMessageId, int& resultCode, int flag,
                                       const Vrel::CStringW& threadMessageId) = 0;
  // The message's update with (c, d, a, b), in that order.
  virtual int UpdateMessageA(const WCHAR* sessionId, const WCHAR* messageId, int a, int b, int c,
                             int d) = 0;
  // The message's file chosen by the two values; null when there is none.
  virtual ns_kavo_messager::IMessengerMessageFile* GetMessageFileObject(const WCHAR* sessionId,
                                                                        const WCHAR* messageId,
                                                                        int first, int second) = 0;
  // The message's update with a record of the five values, then a and b.
  virtual int UpdateMessageB(const WCHAR* sessionId, const WCHAR* messageId, int a, int b, int v1,
                             int v2, int v3, int v4, int v5) = 0;
  virtual int QueryMessengerD(int a, int b, int c, int d, int e) = 0;
  virtual int QueryMessengerE(int a, int b, int c, int d) = 0;
  // A messenger command on a message with the resend fallback text (string 12449).
  virtual int MessengerCommandWithFallback(const WCHAR* sessionId, const WCHAR* messageId, int c,
                                           int d, int e) = 0;
  // A messenger operation on a message (the code says which); its answer.
  virtual int QueryMessengerF(const WCHAR* sessionId, const WCHAR* messageId, int64_t value,
                              int code, int extra) = 0;
  // No caller relies on it; answers 0.
  virtual int DefaultThreeArgs(int first, int second, int third) = 0;
  // A session operation with three values (the chat list's lookup).
  virtual int UpdateSessionC(const WCHAR* sessionId, int a, int b, int c) = 0;
  virtual bool PrepareTextMessageRecord(PreparedTextMessage& record, const WCHAR* sessionId,
                                        const Vrel::CStringW& textA, const Vrel::CStringW& textB,
                                        int number, const SessionIdList& texts,
                                        const MessageSpanList& spans, const MentionList& mentions,
                                        const StyleRangeMap& styleRanges) = 0;

  // ---- notification settings ----
  virtual bool SetDoNotDisturbSchedule(int enabled, int startHour, int startMinute, int endHour,
                                       int endMinute, int last) = 0;
  virtual bool IsInDoNotDisturbPeriod() = 0;
  virtual bool IsDoNotDisturbScheduleOn() = 0;
  virtual bool AddSessionNotifyAll(const WCHAR* sessionId) = 0;
  virtual bool IsSessionNotifyAll(const WCHAR* sessionId) = 0;
  virtual bool AddSessionNotifyNone(const WCHAR* sessionId) = 0;
  virtual bool IsSessionNotifyNone(const WCHAR* sessionId) = 0;
  virtual bool AddSessionNotifyMentions(const WCHAR* sessionId) = 0;
  virtual bool IsSessionNotifyMentions(const WCHAR* sessionId) = 0;
  // Takes every group's level of its own away; the write's answer, true when no group had
  // one, false without the notification-settings service.
  virtual bool ResetSessionExceptions() = 0;
  virtual bool IsSessionInNotifyExceptions(const WCHAR* id) = 0;
  virtual bool SetGlobalNotifyKind(int kind) = 0;
  virtual int GetGlobalNotifyKind() = 0;
  virtual bool SetNotifySnooze(const NotifySnoozeRecord& record) = 0;
  virtual bool IsNotifySnoozed() = 0;
  virtual bool SetNotifyOptionA(int value) = 0;
  virtual bool IsNotifyOptionAOn() = 0;
  // Quiet during calls, as the chat data manager hands it on.
  virtual bool SetNotifyOptionB(int value) = 0;
  // Whether alerts keep quiet while the user is in a call or a meeting (the option above).
  virtual bool IsQuietWhenBusy() = 0;
  // How much the user is notified of, 0 to 2 (the global kind of the notification settings);
  // 0 is nothing at all.
  virtual int GetNotificationLevel() = 0;
  // Notices for replies in threads, as the conference process sets them.
  virtual bool SetNotifyOptionC(int value) = 0;
  virtual int GetNotifyOptionC() = 0;
  // List A is the contact exceptions, list B the keywords.
  virtual bool AddNotifyLists(const ns_kavo_messager::IdList& listA,
                              const ns_kavo_messager::IdList& listB) = 0;
  // Whether the JID is a contact exception.
  virtual bool IsInNotifyListA(const WCHAR* text) = 0;
  virtual bool RemoveNotifyLists(const ns_kavo_messager::IdList& listA,
                                 const ns_kavo_messager::IdList& listB) = 0;
  virtual bool IsInNotifyListB(const WCHAR* text) = 0;
  // Adds and removes contact exceptions in one write; its answer.
  virtual bool ApplyContactExceptionChanges(NotifyListChanges changes) = 0;
  virtual int QueryMessengerG(int a, int b) = 0;

  virtual bool SendGifMessage(const WCHAR* sessionId, const Vrel::CStringW& gifId,
                              const Vrel::CStringW& body, const Vrel::CStringW& filePath,
                              Vrel::CStringW& newMessageId, int flag,
                              const Vrel::CStringW& threadMessageId) = 0;
  virtual void SetSessionValue(const WCHAR* sessionId, int value) = 0;
  // Shares a file of the file-content store through the app module's sharing service,
  // after the file-size limit; 0 when it did not go.
  virtual int ShareFileToSession(const FileShareRequest& request, int value, const WCHAR* text) = 0;
  virtual bool UpdateMessageFromRecord(const WCHAR* sessionId, const WCHAR* messageId,
                                       const ns_kavo_messager::MessageUpdateRecord& record,
                                       int value) = 0;

  // ---- notification setting values ----
  // Setting B (keep unread chats on top); posts kNotifyUnreadOnTopChanged when accepted.
  virtual bool ApplyNotifySettingValue(int value) = 0;
  virtual int GetNotifySettingA() = 0;
  // Setting A (the unread badge for channels); re-applies the chat list's mutes, posts
  // kNotifyUnreadBadgeSettingChanged.
  virtual bool SetNotifySettingA(int value) = 0;
  virtual int GetNotifySettingB() = 0;
  virtual bool SetSessionNotifySetting(const WCHAR* sessionId, int value) = 0;
  virtual int GetSessionNotifySetting(const WCHAR* sessionId) = 0;

  // ---- meetings from chat ----
  // Send kNotifyRingingCallTaken (take the call) or kNotifyRingingCallDropped (let it go) with the
  // ringing call's id halves; answer 1.
  virtual int SendHub65(uint32_t low, uint32_t high) = 0;
  virtual int SendHub66(uint32_t low, uint32_t high) = 0;
  // A meeting with the session's members, in mode 3 (A) or 4 (B); 11 when nothing started,
  // else the start's code.
  virtual int StartSessionMeetingA(const WCHAR* sessionId) = 0;
  virtual int StartSessionMeetingB(const WCHAR* sessionId) = 0;
  // Brings the running meeting to the front; answers 0.
  virtual int ReturnToMeeting() = 0;
  // Joins the meeting that runs for these ids (a group's id, or a chat's members) through
  // the app module's meeting face.
  virtual void JoinRunningMeeting(const SessionIdList& ids) = 0;
  // A meeting in the session through the app module's meeting face; 1 when asked for.
  virtual int StartMeetingInSession(const WCHAR* sessionId) = 0;
  // The dialog for a meeting start's code: nothing for 0, the update prompt for 8, the
  // notice 12074 for 14, else the error-code dialog.
  virtual void ShowCallError(int code) = 0;
  virtual int ConferenceCommandA(const Vrel::CStringW& text) = 0;
  virtual int CanStartMeeting() = 0;
  // The conference's state (1 preparing, 2 in a meeting, -1 unknown, else 0) and its time;
  // false without the app module.
  virtual bool GetMeetingState(int& state, LONGLONG& time) = 0;
  virtual bool ConferenceQueryB(const WCHAR* text) = 0;
  // Back to the running meeting, else a meeting with the buddy (flag: mode 3, else 4);
  // 1 when started.
  virtual int StartMeetingWithBuddy(const WCHAR* jid, int flag) = 0;

  virtual bool IsBuddyBlocked(const WCHAR* jid) = 0;

  // ---- slash commands ----
  // Appends the commands of the session's command-carrying buddies that match the typed
  // text; true when any was appended.
  virtual bool FindSlashCommands(const WCHAR* sessionId, SlashCommandList& commands,
                                 const Vrel::CStringW& typed, int exact) = 0;
  // The command that matches the typed text (its leading "/" removed) first.
  virtual bool FindSlashCommand(const WCHAR* id, const Vrel::CStringW& typed,
                                tagSlashCommand& command) = 0;
  // Always false.
  virtual bool ReservedQueryA(const WCHAR* text) = 0;

  // ---- searches and name lists ----
  // Starts the messenger's message search; 0 without a messenger or keyword, else its
  // answer. The keyword is cut to its first 256 units, never inside a surrogate pair.
  virtual int SearchMessages(const Vrel::CStringW& keyword, int first, int second, int third,
                             const SessionIdList& ids, const ns_kavo_messager::IdList& callerIds,
                             int restrict, const ns_kavo_messager::IdList& extraIds, int valueA,
                             int valueB) = 0;
  // Searches nothing; answers 0.
  virtual int SearchNoop(const ns_kavo_messager::ContentSearchRequest& request) = 0;
  // Starts the messenger's file search; a returned id goes to requestId.
  virtual int SearchFiles(const Vrel::CStringW& keyword, int number,
                          const ns_kavo_messager::IdList& groupIds,
                          const ns_kavo_messager::IdList& peopleIds, int valueA, int valueB,
                          Vrel::CStringW& requestId) = 0;
  virtual int QueryMessengerH(int a) = 0;
  virtual int QueryMessengerI(int a, int b) = 0;
  // The people's names joined by ", "; past three, the first two and the "more" text.
  virtual void JoinNamesShort(Vrel::CStringW& text, const SessionIdList& jids) = 0;
  // Up to two people and the invited addresses (masked) in one line.
  virtual void JoinNames(Vrel::CStringW& text, const SessionIdList& jids,
                         const SessionIdList& emails) = 0;

  // ---- contact requests ----
  // Asks the user to accept the session's contact request (offline: notice 245 instead).
  virtual void AskAcceptContactRequest(const WCHAR* sessionId) = 0;
  // The accept confirmation (dialog command 18 with the session id); true.
  virtual bool ShowAcceptContactRequestDialog(const WCHAR* sessionId) = 0;
  // The messenger's option of the contact-request texts; nonzero when it is on.
  virtual int QueryMessengerJ() = 0;
  // The first and second value of the app-value service's object for the pair; 0 without.
  virtual int GetAppValueA(int first, int second) = 0;
  virtual int GetAppValueB(int first, int second) = 0;
  // Starts the user's personal meeting (prepares it first when it has no text yet); true
  // when the start was accepted.
  virtual bool StartPersonalMeeting() = 0;

  // Whether the message actions (the second read-state item among them) apply.
  virtual bool IsMessageActionAllowed(const WCHAR* sessionId, const WCHAR* messageId) = 0;

  // ---- posting ----
  // True when sending may go on; false after telling the user why not.
  virtual bool CheckSendAllowedOrAlert(const WCHAR* sessionId) = 0;
  // The preview state of a link (0 when there is none) and of a message's link.
  virtual int GetLinkPreviewState(const WCHAR* link,
                                  ns_kavo_messager::LinkPreviewRecord& record) = 0;
  virtual int GetMessageLinkPreview(const WCHAR* sessionId, const WCHAR* messageId,
                                    ns_kavo_messager::LinkPreviewRecord& record) = 0;

  // ---- pending share records ----
  // Makes a record under a new GUID (written to `guid`); true with the chat data manager.
  virtual bool CreatePendingShareRecord(Vrel::CStringW& guid, const WCHAR* sessionId,
                                        const WCHAR* messageId,
                                        const PendingShareSource& source) = 0;
  virtual void SetPendingShareState(const WCHAR* guid, UINT state) = 0;
  // Sends the stored record again with its final message id.
  virtual void ReplayPendingShareRecord(const WCHAR* guid, const WCHAR* messageId) = 0;
  virtual void RemovePendingShareRecord(const WCHAR* guid) = 0;
  virtual bool IsMessengerModeOne() = 0;
  virtual int GetGroupValueFor(const WCHAR* groupId, int value) = 0;
  virtual bool IsIdKnownToMessenger(const WCHAR* id) = 0;

  // ---- robots and meeting rooms ----
  // The buddy of that id exists and is a meeting-room contact.
  virtual bool IsRoomBuddy(const WCHAR* id) = 0;
  // The buddy of that id exists and is a robot.
  virtual bool IsRobotBuddy(const WCHAR* id) = 0;
  // The messenger's robot list holds the id (compared without case).
  virtual bool IsRobotSession(const WCHAR* id) = 0;
  // The robot's session can be used now: the buddy exists, the messenger offers its
  // session and the buddy's account is not disabled.
  virtual bool IsRobotSessionReady(const WCHAR* id) = 0;

  // ---- the chat list's marks ----
  // The messenger's group of that id is a group chat; false without such a group.
  virtual bool IsGroupChat(const WCHAR* id) = 0;
  // The group of that id is a channel.
  virtual bool IsChannelSession(const WCHAR* id) = 0;
  // The group of that id carries the public mark.
  virtual bool HasPublicSign(const WCHAR* id) = 0;
  // The group of that id is a broadcast group.
  virtual bool IsBroadcastSession(const WCHAR* id) = 0;
  // The buddy of that id is hidden from chat; false for an empty id or without a messenger.
  virtual bool IsBuddyHiddenFromChat(const WCHAR* id) = 0;
  // The buddy of that id is a room system, which no search ever offers; false without the
  // buddy.
  virtual bool IsExcludedBuddy(const WCHAR* id) = 0;
  // While the backend holds this switch, the starred-messages row shows only when some
  // message is starred.
  virtual bool IsStarredRowConditional() = 0;

  // ---- app cards ----
  // The app card the message carries cannot be shown by this client, as the app module's
  // app-template service says; false without the app module or its service.
  virtual bool IsAppMessageUnsupported(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // Hands a card's link to the app module, which may open it itself (an in-app link); true
  // when it took the link, false for an empty link or without the app module.
  virtual bool HandleLinkInApp(const WCHAR* link) = 0;

  // ---- a message page's typing state ----
  // Hands the user's typing state (below 5) to the session's peer; false without a messenger,
  // for an empty session or a state of 5 and above.
  virtual bool SendTypingState(const WCHAR* sessionId, int state) = 0;
  // ---- group chats started from the new-chat page ----
  // A name for a group of the chosen people and the other invitees.
  virtual Vrel::CStringW ProposeGroupName(const ns_kavo_messager::IdSet& /*chosen*/,
                                          const ns_kavo_messager::IdSet& /*others*/) {
    return Vrel::CStringW();
  }
  // Creates the group: false when the messenger refused. A group made at once names its
  // session; one the server still makes names the request its answer will carry.
  virtual bool CreateGroupChat(const Vrel::CStringW& /*name*/,
                               const ns_kavo_messager::IdSet& /*chosen*/,
                               const ns_kavo_messager::IdSet& /*others*/,
                               CChatDataManager* /*data*/, Vrel::CStringW& requestId,
                               Vrel::CStringW& sessionId) {
    requestId.Empty();
    sessionId.Empty();
    return false;
  }
  // ---- voice messages from a message page ----
  // False when the session takes no voice message now.
  virtual bool CanSendVoiceMessage(const WCHAR* /*sessionId*/) { return false; }

  // ---- the compose box's send: bots, apps' commands, encryption ----
  // The command word of the session's bot; empty for any other session.
  virtual void GetBotCommand(Vrel::CStringW& text, const WCHAR* /*sessionId*/) { text.Empty(); }
  // Hands a command to the session; the target is the session (a bot) or the app that
  // offers the command. True when it was handed over.
  virtual bool SendSlashCommand(const WCHAR* /*sessionId*/, const Vrel::CStringW& /*command*/,
                                Vrel::CStringW& answer, const WCHAR* /*targetId*/) {
    answer.Empty();
    return false;
  }
  // Hands a bot's card command to the session's bot (the text, a second text, the bot's id).
  // True when the session took the call; false without a messenger or the session.
  virtual bool SendRobotCommand(const WCHAR* /*sessionId*/, const Vrel::CStringW& /*text*/,
                                const Vrel::CStringW& /*secondText*/, const WCHAR* /*botJid*/) {
    return false;
  }
  // The session is end-to-end encrypted (never the session with oneself).
  virtual bool IsEncryptedSession(const WCHAR* /*sessionId*/) { return false; }

  // ---- unread threads ----
  // The session's message of that server time (µs); null when it holds none.
  virtual ns_kavo_messager::IMessengerMessage* GetMessageByServerTime(const WCHAR* /*sessionId*/,
                                                                      int64_t /*serverTime*/) {
    return nullptr;
  }

  // ---- the starred-messages page ----
  // The session's message of that server time (µs); null when it holds none.
  virtual ns_kavo_messager::IMessengerMessage* GetMessageByTime(const WCHAR* /*sessionId*/,
                                                                int64_t /*serverTime*/) {
    return nullptr;
  }
  // Nonzero when the service follows the clicked link itself; the caller then does nothing
  // more with it.
  virtual int TryHandleLink(const WCHAR* /*link*/) { return 0; }
  // ---- contact requests ----
  // The messenger's request status mode: nonzero picks the other wording of an accepted
  // request's status line. 0 without a messenger.
  virtual int GetRequestStatusMode() { return 0; }
  // ---- the encryption icon's tip ----
  // The kind of the session's group (role name); 0 without a group. Nonzero picks the
  // group's wording of the tip.
  virtual int GetGroupKind(const WCHAR* /*sessionId*/) { return 0; }
  // ---- picture and GIF messages ----
  // Asks the messenger again for the file of a message whose download stayed silent (the
  // value, a second value and the mode are the messenger's); nothing comes back.
  virtual void MessageFileRequest(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                  int64_t /*value*/, int /*value2*/, int /*mode*/) {}
  // Resends a failed picture together with a thumbnail the client made (the bytes are read
  // during the call only); the backend's result, 0 without the session.
  virtual int ResendMessageWithThumbnail(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                         const ResendThumbnail& /*thumbnail*/, int /*flag*/) {
    return 0;
  }
  // Asks the backend for a GIF's record again (its search key and session); true when asked.
  virtual bool RequestGiphyInfo(const GiphyInfoRequest& /*request*/,
                                const Vrel::CStringW& /*retryText*/) {
    return false;
  }
  // Resends a failed GIF message; the backend's result, 0 without the session.
  virtual int ResendGiphyMessage(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 0;
  }
  // ---- the mention list's rows ----
  // The e-mail address of the buddy with the id; false (the text emptied) when the buddy
  // is unknown.
  virtual bool GetBuddyEmailByJid(const WCHAR* /*jid*/, Vrel::CStringW& email) {
    email.Empty();
    return false;
  }
  // Nonzero when a group with the id exists and names itself; 0 for none.
  virtual int TestGroup(const WCHAR* /*groupId*/) { return 0; }
  // ---- the user's presence ----
  // Milliseconds since the user's last keyboard or mouse input; 0 when the system can't
  // tell.
  virtual int64_t GetIdleTime() { return 0; }
  // ---- the notification dialogs ----
  // The contacts the local contact search lists for an empty key, at most 500, in the
  // messenger's order; false when the list cannot be had.
  virtual bool GetLocalContacts(ns_kavo_messager::IdList& jids, int /*unused*/) {
    jids.clear();
    return false;
  }
  // ---- the user's own stickers ----
  // Sends a sticker of the file-content store into the session, or into the thread of that
  // message: refused (0) when its file is unknown, not on disk or of a blocked type;
  // nonzero when the sticker service sent it.
  virtual int SendPrivateSticker(const PrivateStickerInfo& /*sticker*/, const WCHAR* /*sessionId*/,
                                 const WCHAR* /*threadId*/) {
    return 0;
  }
  // ---- the member rows' buttons ----
  // The person may be added as a contact of the user (`flag` as the caller passes it, 1 by
  // the rows); false without a messenger.
  virtual bool CanAddContact(const WCHAR* /*jid*/, int /*flag*/) { return false; }
  // The person's contact options are withheld (role name: the contact-option exclusion):
  // the member menu's button is not offered, nor the panel's contact options.
  virtual bool IsContactOptionExcluded(const WCHAR* /*jid*/) { return false; }

  // ---- the chat info panel's answers (false without the messenger or the group) ----
  // A channel that is not public; a closed group.
  virtual bool IsPrivateChannel(const WCHAR* /*groupId*/) { return false; }
  virtual bool IsClosedGroup(const WCHAR* /*groupId*/) { return false; }
  // The group hides its starred messages and is not closed.
  virtual bool IsStarredSectionHidden(const WCHAR* /*id*/) { return false; }
  // The pin feature is on and the id is a group.
  virtual bool IsPinnedSectionEnabled(const WCHAR* /*id*/) { return false; }
  // The group's own test for a member the messenger holds no buddy data of.
  virtual bool IsKnownGroupMember(const WCHAR* /*groupId*/, const WCHAR* /*jid*/) { return false; }
  // The JID is on the group's list of members allowed to post.
  virtual bool IsAllowedToPost(const WCHAR* /*groupId*/, const WCHAR* /*jid*/) { return false; }
  // The user may manage the group (the description row is editable exactly then).
  virtual bool CanManageGroup(const WCHAR* /*groupId*/) { return false; }
  // The signed-in user owns the group.
  virtual bool IsMyselfGroupOwner(const WCHAR* /*groupId*/) { return false; }
  // True when no buddy exists for the JID, else the buddy's contact-actions flag.
  virtual bool AllowsContactActions(const WCHAR* /*jid*/) { return true; }
  // The session has a notification level of its own.
  virtual bool HasOwnNotifyOption(const WCHAR* /*sessionId*/) { return false; }

  // ---- the chat info panel's contact options and member commands ----
  // The person's buddy is a special contact.
  virtual bool IsSpecialContact(const WCHAR* /*jid*/) { return false; }
  // The person is already one of the user's contacts: the add-contact option is not offered.
  virtual bool IsContactOptionApplied(const WCHAR* /*jid*/) { return false; }
  // The messenger offers the red removal of the contact.
  virtual bool OffersSecondContactOption(const WCHAR* /*jid*/) { return false; }
  // Adds the person as a contact, then tells the session's notice (245 with 1 and the JID).
  virtual void RunContactAction(const WCHAR* /*jid*/) {}
  // The messenger's group-member call for the group with a list holding the JID.
  virtual int UpdateGroupMember(const WCHAR* /*groupId*/, const WCHAR* /*jid*/) { return 0; }
};
