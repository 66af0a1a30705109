#pragma once
// The chat settings of the signed-in user and the chat-wide sets and records several views
// share: the per-user "client.config" (sections "chat.recent", "tooltip", "emoji.download"),
// the chat keys of the app properties (section "KavoChat"), the administrator's chat
// policies, the pending marks and share records, the copy buffer and the file-type icons.
// Owned by the chat manager, which loads the settings when chat starts. Values set go to
// their file or store at once; the path follows whoever is signed in, and without a user
// loads keep their defaults and saves write nothing. UI thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "chat/input/ISessionEditInputHandler.h"
#include "chat/services/ChatDataRecords.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "emoji/IEmojiDataManager.h"
#include "host/AppSinkRecords.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IKavoMessenger;
}  // namespace ns_kavo_messager

class CChatDataManager : public IPTUIChatDataManager,
                         public ISessionEditInputHandler::CopyPasteDelegate,
                         public IEmojiDataManager {
 public:
  CChatDataManager();
  ~CChatDataManager() override;

  CChatDataManager(const CChatDataManager&) = delete;
  CChatDataManager& operator=(const CChatDataManager&) = delete;

  // ---- IPTUIChatDataManager ----
  bool IsEmailOptionOn(int checkToaster) override;
  bool IsFileContentOptionOn() override;
  int GetAppValueC() override;
  bool IsMessengerOptionA() override;
  bool IsMessengerOptionB() override;
  int QueryMessengerOptionC(int value) override;
  // Whether a new message may sound: with a flag never while the system toasts play their
  // own; otherwise the app module's new-message sound setting.
  bool IsMessageSoundWanted(bool checkToaster);
  bool IsMessengerOptionD() override;
  bool IsMessengerOptionE() override;
  bool IsMessengerOptionF() override;
  int GetMessengerOptionG() override;
  bool IsMessengerOptionH() override;
  bool IsMessengerOptionI() override;
  bool IsLinkPreviewEnabled() override;
  bool IsPolicy186On() override;
  void SetPolicy186On() override;
  bool IsPolicy184On() override;
  int GetPolicy267Flag() override;
  bool SetGlobalNotifyKind(int kind) override;
  bool ApplyDoNotDisturbText(const WCHAR* text) override;
  bool SetNotifyOptionB(int value) override;
  void GetFileIconMarkup(Vrel::CStringW& markup, const WCHAR* fileName, int fileKind) override;
  // The same icon for an app card's attachment: kind 100 chooses by the name's extension, 6
  // always gives the code icon.
  void GetFileTypeIcon(Vrel::CStringW& image, const WCHAR* fileName, int kind) {
    GetFileIconMarkup(image, fileName, kind);
  }
  bool IsFileSharingBlocked() override;
  bool IsFileReceiveRestricted() override;
  bool CanPauseFileTransfer(const WCHAR* sessionId) override;
  bool IsFileContentAvailable() override { return IsFileContentOptionOn(); }
  bool IsFileContentBlockedByMessenger() override { return IsFileReceiveRestricted(); }
  bool IsFileContentBlockedByApp() override { return IsFileSharingBlocked(); }
  bool IsAllFilesEnabled() override;
  bool IsMessengerStateTwo() override;
  bool IsCopyAllowed() override;

  // ---- ISessionEditInputHandler::CopyPasteDelegate ----
  // The record is kept as the items' pointer values.
  void SetCopyRecord(const CopyRecord& record) override;
  void ClearCopyRecord() override { ClearCopiedIds(); }
  void GetCopyRecord(CopyRecord& record) override;

  // The kept ids themselves.
  using CopiedIdSet = std::set<UINT_PTR>;
  using CopiedIdMap = std::map<UINT_PTR, UINT_PTR>;
  // Adds every nonzero key of the map.
  void AddCopiedIds(const CopiedIdMap& ids);
  void ClearCopiedIds();
  // Replaces the kept ids; true when some are kept afterwards.
  bool SetCopiedIds(const CopiedIdSet& ids);

 private:
  const CopiedIdSet& GetCopiedIds() const { return copyPasteIds; }

 public:
  // ---- IEmojiDataManager ----
  void SetEmojiBarFlag(UINT value) override;
  UINT GetEmojiBarFlag() override;
  void SetEmojiDownloadRemind(UINT remind) override;
  UINT GetEmojiDownloadRemind() override;

  // ---- settings ----
  // Runs when chat starts for the signed-in user: the thread policy first, then, with a
  // settings file, the file's values, the marketplace tooltip count and policy 267.
  void LoadSettings();
  // Stores the thread-data state as user setting 187 (high half: threads exist; low half:
  // the service's thread option, else the same as the high half) and the messenger's
  // thread-reply switch as setting 185.
  void SyncThreadPolicy();
  // "<client data folder>\<JID>\client.config"; empty without a messenger or user, or for
  // a JID that cannot name a folder of its own below the data folder.
  Vrel::CStringW GetUserClientConfigPath();
  // Creates "<client data folder>\<JID>\CodeSnippet\<new GUID>" and answers it; empty
  // where GetUserClientConfigPath is, or when the folder could not be made.
  Vrel::CStringW MakeCodeSnippetWorkDir();
  // "<client data folder>\<JID>" and "<client data folder>\<JID>\CodeSnippet", the folders
  // of the user's snippet drafts and work folders (neither created); empty as above.
  Vrel::CStringW GetSignedInUserFolder();
  Vrel::CStringW GetCodeSnippetFolder();

  BOOL SaveLastSession(const WCHAR* sessionId);
  // At most 260 characters; empty when none is stored, and empty too for a longer text:
  // cut short, it could name another session.
  Vrel::CStringW LoadLastSession();
  // A width of 0 or less is not written. The stored width reads as 0 (none) unless it is a
  // whole number from 1 to 10,000.
  BOOL SaveChatListWidth(int width);
  int LoadChatListWidth();
  BOOL SaveEditBoxHeight(int height);
  int LoadEditBoxHeight();
  // Each sets its never-show flag and, with a settings file, stores it.
  void SetMuteSessionTipNeverShow();
  void SetUnmuteSessionTipNeverShow();
  UINT GetMuteSessionTipNeverShow() const { return muteTipNeverShow; }
  UINT GetUnmuteSessionTipNeverShow() const { return unmuteTipNeverShow; }
  void MarkMixedMessageNoticeShown();
  // False once shown, or without a settings file.
  bool ShouldShowMixedMessageNotice();
  // The user's three flags read from the settings file go back to 0 when chat stops: the
  // next user, who may have no settings file, starts without them.
  void ClearCachedUserFlags();

  // The robot sessions the user hid, kept in the app properties as one ";"-joined text.
  // An id that would not read back as itself (empty, holding ";" or with blanks around
  // it) refuses the whole save, which then writes nothing: it would split into other ids.
  BOOL SaveHiddenBotSessions(const std::vector<Vrel::CStringW>& sessionIds);
  void LoadHiddenBotSessions(std::vector<Vrel::CStringW>& sessionIds);

  // Moves the old local message-position setting into the notification settings once;
  // later runs find 2 or 3 stored and leave the backend alone.
  void SyncViewMessagePosition();
  // True without the notification settings.
  bool IsViewMessagePositionOne();
  bool HasThreadData();
  // True without a messenger.
  bool IsMessengerCountZeroA();
  bool IsMessengerCountZeroB();
  // The screenshot shortcut follows it.
  bool IsScreenshotEnabled();
  // The compose tools' switches: the app module's file transfer (true: turned off), the
  // messenger's code-snippet and voice-message switches, and the administrator's policies
  // for the two (allowed unless a policy turns them off).
  bool IsFileTransferDisabled();
  bool IsCodeSnippetEnabled();
  bool IsVoiceMessageEnabled();
  bool IsCodeSnippetPolicyOn();
  bool IsVoiceMessagePolicyOn();
  // The jump buttons over a message list: on unless the messenger's value turns them off.
  bool IsJumpButtonEnabled();

  // ---- pending work ----
  // A mark (kind, id) set where work starts whose completion arrives elsewhere later; the
  // place that sees the completion acts only while the mark exists, then clears it.
  void MarkPending(const WCHAR* id, int kind);
  bool IsPending(const WCHAR* id, int kind) const;
  void ClearPending(const WCHAR* id, int kind);
  // While set, the message pages do not show the member searches that finish.
  void SetMemberSearchBlocked(bool on) { m_bMemberSearchBlocked = on; }
  bool IsMemberSearchBlocked() const { return m_bMemberSearchBlocked; }

  // Inserts or replaces the record of a GUID.
  void AddPendingShareRecord(const Vrel::CStringW& guid, const PendingShareRecord& record);
  bool GetPendingShareRecord(const Vrel::CStringW& guid, PendingShareRecord& record) const;
  // How many were removed (0 or 1).
  size_t RemovePendingShareRecord(const Vrel::CStringW& guid);

  // Content checks waiting for the user's answer, by check id.
  void AddPendingContentCheck(const Vrel::CStringW& checkId, const PendingContentCheck& check);
  PendingContentCheck* FindPendingContentCheck(const Vrel::CStringW& checkId);
  // A copy of the request kept under the key (its session and message ids among it); false
  // when none is.
  bool FindPendingRequest(const Vrel::CStringW& key, PendingContentCheck& request);
  // How many were removed (0 or 1).
  size_t RemovePendingContentCheck(const Vrel::CStringW& checkId);

  // The session whose send waits for the user to confirm a mention of everybody, with a
  // second value; both empty while none waits.
  void SetPendingMentionAll(const Vrel::CStringW& sessionId, const Vrel::CStringW& second) {
    pendingMentionAllSession = sessionId;
    pendingMentionAllSecond = second;
  }
  const Vrel::CStringW& GetPendingMentionAllSession() const { return pendingMentionAllSession; }

  // A (message id, session id) pair whose handling waits for the connection.
  void AddIdPair(const Vrel::CStringW& first, const Vrel::CStringW& second);
  // Forgets the pair of a message id (its message was resolved).
  void RemoveIdPair(const Vrel::CStringW& first) { idPairs.erase(first); }
  const std::map<Vrel::CStringW, Vrel::CStringW>& GetIdPairs() const { return idPairs; }

 private:
  const Vrel::CStringW& GetPendingMentionAllSecond() const { return pendingMentionAllSecond; }

 public:
  // ---- the copy buffer of the compose box ----
  void SetCopyBuffer(const Vrel::CStringW& text, const ns_kavo_messager::StyleRangeMap& styles);
  const Vrel::CStringW& GetCopyText() const { return copyText; }
  const ns_kavo_messager::StyleRangeMap& GetCopyStyles() const { return copyStyles; }
  void ResetCopyBuffer();
  // A copy from a message list: its text and its styles by kind, kept in the buffer's mask
  // form, where the compose box's paste reads them.
  void SetCopiedRichText(
      const Vrel::CStringW& text,
      const std::map<int32_t, std::vector<ns_kavo_messager::StyleRange>>& styles);
  // The share target's block kept with the copy buffer: two numbers and five texts (role
  // names), 0, 102 and empty when reset.
  struct ShareTargetBlock {
    uint32_t first = 0;
    uint32_t second = 102;
    Vrel::CStringW texts[5];
  };
  void ResetShareTargetBlock() { shareTarget = ShareTargetBlock(); }

 private:
  const ShareTargetBlock& GetShareTargetBlock() const { return shareTarget; }
  ShareTargetBlock& EditShareTargetBlock() { return shareTarget; }

 public:
  // ---- chats and calls asked for from outside the client ----
  void SetLaunchRecord(const ChatLaunchRecord& record) { launchRecord = record; }
  // The stored record, which goes with it; false while none is stored.
  bool TakeLaunchRecord(ChatLaunchRecord& record) {
    if (!launchRecord) return false;
    record = *launchRecord;
    launchRecord.reset();
    return true;
  }
  // The chat a launch request waits to open until the connection is back.
  void SetDeferredLaunchJid(const Vrel::CStringW& jid) { deferredLaunchJid = jid; }
  Vrel::CStringW TakeDeferredLaunchJid() {
    Vrel::CStringW jid = deferredLaunchJid;
    deferredLaunchJid.Empty();
    return jid;
  }
  void SetCallRequest(const ChatCallRequest& request) { callRequest = request; }
  const ChatCallRequest& GetCallRequest() const { return callRequest; }

  // ---- retention of old messages ----
  // The last value of the messenger's retention record; false when it has none (all 0).
  bool GetOutdatedMessageLimit(int64_t& limit);
  // The tip the message list shows above messages that are no longer kept; `shown` is
  // set when there is a period to tell of (callers pass it cleared).
  void BuildOutdatedMessagesTip(Vrel::CStringW& text, bool& shown);

  // ---- values other chat code keeps here ----
  void SetFullScreenFlag(UINT on) { fullScreenFlag = on; }
  UINT GetFullScreenFlag() const { return fullScreenFlag; }
  void SetEmailInviteFlag(UINT on) { emailInviteFlag = on; }
  void SetContactNoticeFlag(UINT on) { contactNoticeFlag = on; }
  UINT GetContactNoticeFlag() const { return contactNoticeFlag; }
  // The user went on from the robots' category tip through its header's add button.
  void SetCategoryTipSeen() { categoryTipSeen = 1; }
  UINT GetCategoryTipSeen() const { return categoryTipSeen; }
  void SetTooltipCountLoaded(UINT on) { tooltipCountLoaded = on; }
  void SetTooltipDisplayCount(UINT count) { tooltipDisplayCount = count; }
  UINT GetTooltipDisplayCount() const { return tooltipDisplayCount; }
  void SetPolicy267Flag(UINT flag) { policy267Flag = flag & 1u; }

  // What the module class keeps here for the chat views and its own later steps. The
  // records are stored and answered as whole copies.
  virtual void SetReloadFlag(int reload);
  virtual int GetReloadFlag() const;
  virtual void SetLastEntryRecord(const tagEntryResultRecord& record);
  virtual tagEntryResultRecord GetLastEntryRecord() const;
  virtual void SetPendingMeetingRecord(const tagPendingMeetingRecord& record);
  virtual tagPendingMeetingRecord GetPendingMeetingRecord() const;
  // The text of a channel being created; cleared once the creation's result arrived.
  virtual void SetPendingCreationText(const WCHAR* text);
  virtual Vrel::CStringW GetPendingCreationText() const;
  // The public channel a join waits for; non-empty means a join is pending.
  virtual void SetPendingPublicChannelId(const WCHAR* id);
  virtual Vrel::CStringW GetPendingPublicChannelId() const;
  // The channel the join dialog was opened for.
  virtual void SetJoinDialogChannelId(const WCHAR* id);
  virtual Vrel::CStringW GetJoinDialogChannelId() const;
  // The chat font scale in percent, from policy 271 or the font-size shortcut.
  virtual void SetPolicy271Value(int value);
  virtual int GetPolicy271Value() const;
  bool IsThreadActivityOrdering() override { return threadActivityOrdering; }
  void SetThreadActivityOrdering(bool on) override { threadActivityOrdering = on; }
  bool IsUnreadAnnouncementEnabled() override { return unreadAnnouncement; }
  void SetUnreadAnnouncementEnabled(bool on) override { unreadAnnouncement = on; }

  // What the emoji picker offers: the user's own stickers unless the administrator keeps
  // them from the user, and GIFs when the messenger offers them.
  bool IsFileContentEnabled() { return IsFileContentOptionOn(); }
  bool IsStickerRestricted();
  bool IsGiphyEnabled();

 private:
  UINT GetEmailInviteFlag() const { return emailInviteFlag; }
  UINT GetTooltipCountLoaded() const { return tooltipCountLoaded; }
  ns_kavo_messager::IKavoMessenger* Messenger() const;
  int MessengerValue(int which) const;
  // "<client data folder>\<JID>", created when `create` is set; empty as the path is.
  Vrel::CStringW UserFolder(bool create);
  BOOL WriteConfigInt(const WCHAR* section, const WCHAR* key, int value);
  BOOL WriteConfigString(const WCHAR* section, const WCHAR* key, const WCHAR* value);
  int ReadConfigInt(const WCHAR* section, const WCHAR* key, int defaultValue);
  void FillExtensionIcons();

  UINT fullScreenFlag = 0;
  // Lower-case extension with its dot -> icon index; filled on first use.
  std::map<Vrel::CStringW, int> extensionIcons;
  CopiedIdSet copyPasteIds;
  // "%d - %s" of a kind and an id.
  std::set<Vrel::CStringW> pendingKeys;
  UINT emojiDownloadRemind = 1;
  UINT emojiBarFlag = 1;
  UINT emailInviteFlag = 0;
  UINT contactNoticeFlag = 0;
  UINT tooltipCountLoaded = 0;
  UINT categoryTipSeen = 0;
  UINT tooltipDisplayCount = 0;
  Vrel::CStringW copyText;
  ns_kavo_messager::StyleRangeMap copyStyles;
  ShareTargetBlock shareTarget;
  bool m_bMemberSearchBlocked = false;
  UINT policy267Flag = 1;
  UINT muteTipNeverShow = 0;
  UINT unmuteTipNeverShow = 0;
  std::map<Vrel::CStringW, Vrel::CStringW> idPairs;
  std::map<Vrel::CStringW, PendingShareRecord> pendingShares;
  std::map<Vrel::CStringW, PendingContentCheck> pendingContentChecks;
  Vrel::CStringW pendingMentionAllSession;
  Vrel::CStringW pendingMentionAllSecond;
  UINT mixedNoticeShown = 0;
  std::optional<ChatLaunchRecord> launchRecord;
  Vrel::CStringW deferredLaunchJid;
  ChatCallRequest callRequest;

  int reloadFlag = 0;
  tagEntryResultRecord lastEntry;
  tagPendingMeetingRecord pendingMeeting;
  Vrel::CStringW pendingCreationText;
  Vrel::CStringW pendingPublicChannelId;
  Vrel::CStringW joinDialogChannelId;
  int fontScale = 100;
  bool threadActivityOrdering = false;
  bool unreadAnnouncement = true;
  friend class ChatDataManagerTestApi;
};
