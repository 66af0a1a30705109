// The chat data manager's stored settings: the per-user "client.config", the app
// properties of section "KavoChat" and the policies and user settings it reads and writes.

#include "chat/services/ChatDataManager.h"

#include "chat/ChatUIManager.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataText.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IThreadDataService.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "vadorar/AppPropData.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kConfigFileName[] = u"client.config";
constexpr WCHAR kCodeSnippetFolder[] = u"CodeSnippet";

constexpr WCHAR kSectionRecent[] = u"chat.recent";
constexpr WCHAR kSectionTooltip[] = u"tooltip";
constexpr WCHAR kSectionEmoji[] = u"emoji.download";
constexpr WCHAR kKeyDoRemind[] = u"do_remind";
constexpr WCHAR kKeyMuteNeverShow[] = u"tooltip.mute_session.nevershow";
constexpr WCHAR kKeyUnmuteNeverShow[] = u"tooltip.unmute_session.nevershow";
constexpr WCHAR kKeyMixedNotice[] = u"chat.mixed.msg.send.e2e.";
constexpr WCHAR kKeyLastSession[] = u"last.session";
constexpr WCHAR kKeyChatListWidth[] = u"chat.list.last.width";
constexpr WCHAR kKeyEditBoxHeight[] = u"chat.edit.box.height";
constexpr DWORD kLastSessionLimit = 260;
constexpr int kChatListWidthMin = 1;
constexpr int kChatListWidthMax = 10000;

constexpr WCHAR kAppSection[] = u"KavoChat";
constexpr WCHAR kKeyTooltipCount[] = u"client.app.marketplace.tooltips.display.count";
constexpr WCHAR kKeyViewPosition[] = u"messenger.view_message_pos";
constexpr WCHAR kKeyHiddenBots[] = u"robot_session_show_hide_key";
// The store's flag for the hidden-bot text, on both its read and its write.
constexpr int kHiddenBotsFlag = 1;

constexpr int kPolicyChatFlag = 267;
constexpr int kSettingThreadReplies = 185;
constexpr int kSettingThreadData = 187;

}  // namespace

// ---- the settings file ----

Vrel::CStringW CChatDataManager::UserFolder(bool create) {
  ns_kavo_messager::IKavoMessenger* messenger = Messenger();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (!myself) return Vrel::CStringW();
  // The JID comes from the server: one that is not a plain folder name would put the
  // user's files (and the folders made for them) anywhere on the disk.
  const Vrel::CStringW jid(myself->GetJid());
  if (!IsSafeConfigFolderName(jid)) return Vrel::CStringW();
  Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, create);
  if (folder.IsEmpty()) return folder;
  folder += u'\\';
  folder += jid;
  // An existing folder is fine; one that cannot be made shows as a failed write later.
  if (create) CreateDirectoryW(folder, nullptr);
  return folder;
}

Vrel::CStringW CChatDataManager::GetUserClientConfigPath() {
  Vrel::CStringW folder = UserFolder(false);
  if (folder.IsEmpty()) return folder;
  folder += u'\\';
  folder += kConfigFileName;
  return folder;
}

Vrel::CStringW CChatDataManager::GetSignedInUserFolder() { return UserFolder(false); }

Vrel::CStringW CChatDataManager::GetCodeSnippetFolder() {
  Vrel::CStringW folder = UserFolder(false);
  if (folder.IsEmpty()) return folder;
  folder += u'\\';
  folder += kCodeSnippetFolder;
  return folder;
}

Vrel::CStringW CChatDataManager::MakeCodeSnippetWorkDir() {
  if (UserFolder(true).IsEmpty()) return Vrel::CStringW();
  Vrel::CStringW folder = GetCodeSnippetFolder();
  CreateDirectoryW(folder, nullptr);
  folder += u'\\';
  folder += Vrel::CmmGUID::GetStr();
  // A fresh GUID names no folder yet, so anything but a new folder is a failure.
  if (!CreateDirectoryW(folder, nullptr)) return Vrel::CStringW();
  return folder;
}

BOOL CChatDataManager::WriteConfigString(const WCHAR* section, const WCHAR* key,
                                         const WCHAR* value) {
  Vrel::CStringW path = UserFolder(true);
  if (path.IsEmpty()) return FALSE;
  path += u'\\';
  path += kConfigFileName;
  return WritePrivateProfileStringW(section, key, value, path);
}

BOOL CChatDataManager::WriteConfigInt(const WCHAR* section, const WCHAR* key, int value) {
  Vrel::CStringW text;
  text.Format(u"%d", value);
  return WriteConfigString(section, key, text);
}

int CChatDataManager::ReadConfigInt(const WCHAR* section, const WCHAR* key, int defaultValue) {
  const Vrel::CStringW path = GetUserClientConfigPath();
  if (path.IsEmpty()) return defaultValue;
  return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, path));
}

BOOL CChatDataManager::SaveLastSession(const WCHAR* sessionId) {
  return WriteConfigString(kSectionRecent, kKeyLastSession, sessionId ? sessionId : u"");
}

Vrel::CStringW CChatDataManager::LoadLastSession() {
  const Vrel::CStringW path = GetUserClientConfigPath();
  if (path.IsEmpty()) return Vrel::CStringW();
  // One unit more than the limit tells a stored text that is too long from one that fits.
  WCHAR buffer[kLastSessionLimit + 2] = {};
  const DWORD read = GetPrivateProfileStringW(kSectionRecent, kKeyLastSession, u"", buffer,
                                              kLastSessionLimit + 2, path);
  if (read > kLastSessionLimit) return Vrel::CStringW();
  return Vrel::CStringW(buffer, static_cast<int>(read));
}

BOOL CChatDataManager::SaveChatListWidth(int width) {
  if (width <= 0) return FALSE;
  return WriteConfigInt(kSectionRecent, kKeyChatListWidth, width);
}

// Read as text: an integer read would wrap a long number into the range.
int CChatDataManager::LoadChatListWidth() {
  const Vrel::CStringW path = GetUserClientConfigPath();
  if (path.IsEmpty()) return 0;
  WCHAR buffer[16] = {};
  const DWORD read =
      GetPrivateProfileStringW(kSectionRecent, kKeyChatListWidth, u"", buffer, 16, path);
  if (read == 0 || read > 5) return 0;
  int width = 0;
  for (DWORD i = 0; i < read; ++i) {
    if (buffer[i] < u'0' || buffer[i] > u'9') return 0;
    width = width * 10 + (buffer[i] - u'0');
  }
  return width >= kChatListWidthMin && width <= kChatListWidthMax ? width : 0;
}

BOOL CChatDataManager::SaveEditBoxHeight(int height) {
  return WriteConfigInt(kSectionRecent, kKeyEditBoxHeight, height);
}
int CChatDataManager::LoadEditBoxHeight() {
  return ReadConfigInt(kSectionRecent, kKeyEditBoxHeight, 0);
}

void CChatDataManager::SetMuteSessionTipNeverShow() {
  muteTipNeverShow = 1;
  WriteConfigInt(kSectionTooltip, kKeyMuteNeverShow, 1);
}

void CChatDataManager::SetUnmuteSessionTipNeverShow() {
  unmuteTipNeverShow = 1;
  WriteConfigInt(kSectionTooltip, kKeyUnmuteNeverShow, 1);
}

void CChatDataManager::MarkMixedMessageNoticeShown() {
  if (mixedNoticeShown) return;
  if (WriteConfigInt(kSectionRecent, kKeyMixedNotice, 1)) mixedNoticeShown = 1;
}

bool CChatDataManager::ShouldShowMixedMessageNotice() {
  if (mixedNoticeShown) return false;
  if (GetUserClientConfigPath().IsEmpty()) return false;
  mixedNoticeShown = static_cast<UINT>(ReadConfigInt(kSectionRecent, kKeyMixedNotice, 0));
  return mixedNoticeShown == 0;
}

// ---- loading ----

void CChatDataManager::LoadSettings() {
  SyncThreadPolicy();
  if (GetUserClientConfigPath().IsEmpty()) return;

  emojiDownloadRemind = static_cast<UINT>(ReadConfigInt(kSectionEmoji, kKeyDoRemind, 1));
  muteTipNeverShow = static_cast<UINT>(ReadConfigInt(kSectionTooltip, kKeyMuteNeverShow, 0));
  unmuteTipNeverShow = static_cast<UINT>(ReadConfigInt(kSectionTooltip, kKeyUnmuteNeverShow, 0));
  if (Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData()) {
    int count = 0;
    if (store->GetIntProperty(kKeyTooltipCount, count, kAppSection))
      tooltipDisplayCount = static_cast<UINT>(count);
    else if (store->SetIntProperty(kKeyTooltipCount, 0, kAppSection)) tooltipDisplayCount = 0;
  }
  mixedNoticeShown = static_cast<UINT>(ReadConfigInt(kSectionRecent, kKeyMixedNotice, 0));

  Vrel::CStringW flag;
  QueryStringPolicyValueFromMemory(kPolicyChatFlag, flag, nullptr, nullptr);
  policy267Flag = flag.IsEmpty() ? 1u : static_cast<UINT>(wcstoul(flag, nullptr, 10) & 1u);
}

void CChatDataManager::ClearCachedUserFlags() {
  muteTipNeverShow = 0;
  unmuteTipNeverShow = 0;
  mixedNoticeShown = 0;
}

void CChatDataManager::SyncThreadPolicy() {
  ISessionService* service = GetSessionService();
  if (!service) return;
  ns_kavo_messager::IThreadDataService* threads = service->GetThreadDataMgr();
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  if (!threads || !messenger) return;
  const int high = threads->GetThreadCount() != 0 ? 1 : 0;
  int option = 0;
  const int low = threads->QueryThreadOption(option) ? (option != 0 ? 1 : 0) : high;
  CChatCallbackManager* callbacks = GetChatCallbackManager();
  kpref::IPolicyUpdateObserver* observer = callbacks ? callbacks->GetPolicyObserver() : nullptr;
  Vrel::UpdateUserSettingAsInt32(kSettingThreadData, (high << 16) | low, 1, observer);
  const bool replies =
      messenger->GetChatValue(ns_kavo_messager::IKavoMessenger::Value_ThreadReplySetting) != 0;
  Vrel::UpdateUserSettingAsBoolean(kSettingThreadReplies, replies, 1, observer);
}

// ---- the app properties ----

BOOL CChatDataManager::SaveHiddenBotSessions(const std::vector<Vrel::CStringW>& sessionIds) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  if (!store) return FALSE;
  for (const Vrel::CStringW& id : sessionIds)
    if (!IsStorableHiddenBotSession(id)) return FALSE;
  const Vrel::CStringW joined = JoinHiddenBotSessions(sessionIds);
  return store->SetProperty(kKeyHiddenBots, joined, kAppSection, kHiddenBotsFlag);
}

void CChatDataManager::LoadHiddenBotSessions(std::vector<Vrel::CStringW>& sessionIds) {
  sessionIds.clear();
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  Vrel::CStringW text;
  if (!store || !store->GetProperty(kKeyHiddenBots, text, kAppSection, kHiddenBotsFlag, 0)) return;
  SplitHiddenBotSessions(text, sessionIds);
}

void CChatDataManager::SyncViewMessagePosition() {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  CYLPTUI* ui = GetYLPTUI();
  INotificationSettingMgr* settings = ui ? ui->GetNotificationSettingMgr() : nullptr;
  if (!store || !settings) return;
  int stored = 0;
  if (store->GetIntProperty(kKeyViewPosition, stored, kAppSection)) {
    if (stored == 0) settings->SetChannelStartPosition(1);
    else if (stored == 1) settings->SetChannelStartPosition(2);
  }
  store->SetIntProperty(kKeyViewPosition, settings->GetChannelStartPosition() == 1 ? 2 : 3,
                        kAppSection);
}

bool CChatDataManager::IsViewMessagePositionOne() {
  CYLPTUI* ui = GetYLPTUI();
  INotificationSettingMgr* settings = ui ? ui->GetNotificationSettingMgr() : nullptr;
  return !settings || settings->GetChannelStartPosition() == 1;
}
