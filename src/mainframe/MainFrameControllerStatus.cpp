// The main frame controller's status services: what keeps the main window in step with the
// signed-in user and the backend (tabs, title, avatar and presence, badges and taskbar
// flashing, the inactivity sign-out, the copy hot key, the pending recording and the search
// banner).

#include <cstdlib>

#include "account/IPTUIAccountManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/WindowHelpers.h"
#include "host/IAppClientState.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/ResourceIds.h"
#include "meetings/IRecordControlUIManager.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "module/DialogRecords.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/OsVersion.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "search/SearchDetailController.h"
#include "search/SearchDetailPanel.h"
#include "skarn/AccHelper.h"
#include "skarn/LoadResString.h"
#include "skarn/NewAvatarUI.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

using namespace mainframe_res;

constexpr UINT kIdlePeriodMs = 30000;
constexpr UINT kHideSignInPeriodMs = 1000;
constexpr UINT kBadgePeriodMs = 1000;
constexpr UINT kCopyPeriodMs = 500;
constexpr UINT kBannerPeriodMs = 120000;
constexpr UINT kPromptPeriodMs = 2000;
constexpr LONGLONG kMinuteMs = 60000;
// The pending recording's dialog reports these to the module's dialog-command handler.
constexpr DLG_CMD_CODE kRecordingOkCode = 53;
constexpr DLG_CMD_CODE kRecordingCancelCode = 54;
// Presence states as the presence manager answers them, and the codes it sets.
constexpr int kPresenceAvailable = 4;
constexpr int kPresenceAway = 1;
constexpr int kSetAvailable = 3;
constexpr int kSetAway = 1;

using module_res::Formatted;
using module_res::Text;

// The status text of the account: busy (12108), busy with the second flag (12109), else
// available (12107).
UINT StatusTextId(IPTUIAccountManager* account) {
  if (account && account->GetAccountLevel() != 0)
    return account->GetAccountSubLevel() != 0 ? kStringStatusBusyMore : kStringStatusBusy;
  return kStringStatusAvailable;
}

// The user's own id for the avatar colour: the messenger's JID when there is one.
Vrel::CStringW OwnId() {
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    if (ns_kavo_messager::IMessengerBuddy* me = messenger->GetMyself()) return me->GetJid();
  if (IUserProfile* profile = GetPTUserProfile()) return profile->GetUserId();
  return Vrel::CStringW();
}

}  // namespace

// ---- Timers ----

void CMainFrameController::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_idleTimer) {
    CheckInactivity();
  } else if (timer == &m_hideSignInTimer) {
    CYLWndContainer::GetInstance()->HideSignInWindow();
  } else if (timer == &m_badgeTimer) {
    m_badgeTimer.Stop();
    DoRefreshBadges();
  } else if (timer == &m_copyTimer) {
    OnCopyTimer();
  } else if (timer == &m_bannerTimer) {
    OnBannerTimer();
  } else if (timer == &m_promptTimer) {
    // The one-time prompt's condition belongs to the chat data manager.
    m_promptTimer.Stop();
  }
}

void CMainFrameController::ArmBadgeTimer() {
  if (!m_badgeTimer.IsRunning()) m_badgeTimer.Start(kBadgePeriodMs, this, true);
}

// ---- Sign-in and sign-out ----

void CMainFrameController::RegisterSessionNotification(bool on) {
  if (!IsWindowAlive()) return;
  HWND hwnd = m_pWindow->GetHWND();
  if (on) RegisterSessionChangeNotifications(hwnd);
  else UnregisterSessionChangeNotifications(hwnd);
}

void CMainFrameController::OnSignedIn(WPARAM result) {
  if (result != 0) return;
  m_signInAwaitsWindow = !IsWindowAlive();
  UpdateTabVisibility();
  UpdateUserInfo();
  ArmIdleMonitor();
  PrepareWindowForSignIn();
  CYLWndContainer::GetInstance()->CloseStatusDialog();
  m_hideSignInTimer.Start(kHideSignInPeriodMs, this, true);
  ShowMainFrame();
  UpdateTitle();
  // The chat data manager's notice (top notification kind 3) joins with the chat data.
  m_promptTimer.Start(kPromptPeriodMs, this, false);
  CMainFrameDataModel* model = GetMainFrameDataModel();
  POINT pt = {};
  if (GetPTAppAPI() && model && model->GetToasterBasePoint(pt))
    CToasterMgr::GetInstance()->SetToasterPoint(pt);
}

void CMainFrameController::PrepareWindowForSignIn() {
  if (!IsWindowAlive()) return;
  RegisterSessionNotification(true);
  m_pWindow->SetTabBubbleText(u"tbtn_chats", u"");
  if (CSearchDetailPanel* panel = m_pWindow->GetSearchDetailPanel()) panel->ResetToStart();
  m_pWindow->SetDiskCheckPending(true);
  m_pWindow->CheckDiskSpace();
}

void CMainFrameController::ApplySignInToWindow() {
  m_signInAwaitsWindow = false;
  if (!IsWindowAlive()) return;
  UpdateTabVisibility();
  UpdateUserInfo();
  PrepareWindowForSignIn();
  UpdateTitle();
}

void CMainFrameController::OnSignedOut() {
  m_signInAwaitsWindow = false;
  ShowSearchDetail(0, -1, u"");
  m_idleTimer.Stop();
  m_idleReference = 0;
  UpdateTitle();
  if (m_pWindow) m_pWindow->ClearTopNotifications();
  m_hideSignInTimer.Stop();
  m_badgeTimer.Stop();
  m_promptTimer.Stop();
  if (IsWindowAlive()) {
    m_pWindow->ClearSearchBox();
    m_pWindow->RestoreSearchPrompt();
    m_pWindow->SetPhoneTabBubble(u"", u"", false);
    m_pWindow->SetContactsTabBubble(u"");
    ClearSearchBanner();
  }
  // The quick search window resets itself with the search window.
}

void CMainFrameController::OnSigningOut() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (!model) return;
  if (IsWindowAlive()) {
    RECT rc = {};
    const int mode = model->IsLandscapeMode();
    if (m_pWindow->GetNormalRect(rc, mode)) model->SetSavedRect(rc, mode);
  }
  model->Save();
  POINT pt = {};
  CToasterMgr::GetInstance()->GetToasterPoint(pt);
  model->SaveToasterBasePoint(pt.x, pt.y);
  // The contacts and phone tips switch off with the contacts page.
}

// ---- Tabs and title ----

void CMainFrameController::UpdateTabVisibility() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!model || !m_pWindow || !app) return;
  const bool imEnabled = app->IsChatEnabled() != FALSE;
  int chatState = 3;
  if (imEnabled)
    if (IPTUIChatManager* chat = GetPTUIChatManager()) chatState = chat->GetChatConnectionState();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  const bool phoneVisible = sip && sip->IsSipCallAvailable();
  const bool alive = IsWindowAlive();
  if (alive) {
    m_pWindow->SetTabVisible(5, imEnabled);
    m_pWindow->SetTabVisible(2, imEnabled && chatState != 3);
    m_pWindow->SetTabVisible(3, phoneVisible);
    m_pWindow->SetSearchBoxVisible(imEnabled);
  }
  int page = model->GetPage();
  int shown = page;
  if ((page == 5 && !imEnabled) || (page == 2 && chatState != 1)) {
    SetMainFramePage(1);
    shown = 1;
  } else if (page == 3 && !phoneVisible) {
    // A phone page that is still being prepared keeps its place; the user sees home.
    if (!(sip && sip->IsPagePreparing())) SetMainFramePage(1);
    shown = 1;
  }
  if (alive) {
    m_pWindow->ShowPage(shown);
    m_pWindow->SelectTab(shown);
  }
}

void CMainFrameController::UpdateTitle() {
  if (!IsWindowAlive()) return;
  IPTUIAccountManager* account = GetPTUIAccountManager();
  Vrel::CStringW title =
      Text(account && account->UseAlternateProductTitle() ? kStringAlternateTitle
                                                          : kStringMainFrameTitle);
  UINT suffix = 0;
  if (!account || !account->IsLoggedIn() || m_connectionLost) suffix = kStringConnecting;
  else if (m_messengerUnavailable) suffix = kStringChatUnavailable;
  else suffix = StatusTextId(account);
  Vrel::CStringW suffixText = Text(suffix);
  if (!suffixText.IsEmpty()) title += u" - " + suffixText;
  ::SetWindowTextW(m_pWindow->GetHWND(), title.GetString());
}

// ---- User name, avatar and presence ----

void CMainFrameController::UpdateUserInfo() {
  IYLPTAppAPI* app = GetPTAppAPI();
  Skarn::CNewAvatarUI* avatar = m_pWindow ? m_pWindow->GetAvatar() : nullptr;
  if (app && avatar) avatar->SetUserName(app->GetMyDisplayName());
  UpdateAvatar();
  UpdatePresence();
}

void CMainFrameController::UpdateAvatar() {
  Skarn::CNewAvatarUI* avatar = m_pWindow ? m_pWindow->GetAvatar() : nullptr;
  if (!avatar) return;
  if (IUserProfile* profile = GetPTUserProfile()) avatar->SetAvatarImage(profile->GetPicturePath());
  avatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(OwnId().GetString()));
}

bool CMainFrameController::HasCustomAvatar() const {
  Skarn::CNewAvatarUI* avatar = m_pWindow ? m_pWindow->GetAvatar() : nullptr;
  return avatar && avatar->IsAvatarImageShown();
}

void CMainFrameController::UpdatePresence() {
  Skarn::CNewAvatarUI* avatar = m_pWindow ? m_pWindow->GetAvatar() : nullptr;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!avatar || !app) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIAccountManager* account = GetPTUIAccountManager();
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  int state = -1;
  Vrel::CStringW presenceText;
  if (messenger) {
    if (account) account->SyncMyPresenceToConf();
    if (presence) {
      if (m_connectionLost == 0 && messenger->IsConnected()) {
        ns_kavo_messager::IMessengerBuddy* me = messenger->GetMyself();
        state = me ? presence->GetBuddyPresenceState(me) : -1;
        if (!IsSessionLocked() && m_presenceAwayByLock && state == kPresenceAway) {
          presence->SetMyPresence(kSetAvailable);
          m_presenceAwayByLock = false;
          state = kPresenceAvailable;
        }
      } else {
        state = 0;
      }
      presence->GetPresenceText(state, presenceText);
    }
  }
  avatar->SetPresence(state);
  avatar->SetToolTip(presenceText.GetString());
  // The screen reader hears who is signed in, with presence and status.
  Vrel::CStringW name = u"Kavo, ";
  if (app) name += app->GetMyDisplayName();
  name +=
      u", " + Text(kStringAvatarRole) + u", " + presenceText + u", " + Text(StatusTextId(account));
  Skarn::CAccHelper::SetAccDisplayName(avatar, name.GetString());
}

// ---- Session lock ----

bool CMainFrameController::IsSessionLocked() const {
  if (!IsWindows10OrLater()) return false;
  HMODULE library = ::LoadLibraryW(u"Wtsapi32.dll");
  if (!library) return false;
  auto query = reinterpret_cast<PFN_WTSQuerySessionInformationW>(
      ::GetProcAddress(library, "WTSQuerySessionInformationW"));
  auto release = reinterpret_cast<PFN_WTSFreeMemory>(::GetProcAddress(library, "WTSFreeMemory"));
  if (!query || !release) return false;
  LPWSTR buffer = nullptr;
  DWORD bytes = 0;
  if (!query(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSSessionInfoEx, &buffer, &bytes) ||
      !buffer)
    return false;
  const auto* info = reinterpret_cast<const WTSINFOEXW*>(buffer);
  const bool locked = bytes < sizeof(WTSINFOEXW) || info->Level != 1 ||
                      info->Data.WTSInfoExLevel1.SessionFlags == WTS_SESSIONSTATE_LOCK;
  release(buffer);
  return locked;
}

void CMainFrameController::OnSessionChange() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppClientState* client = app ? app->GetClientState() : nullptr;
  if (client && client->GetSessionLockRule() == -1) return;
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  const int state = presence && me ? presence->GetBuddyPresenceState(me) : -1;
  const bool locked = IsSessionLocked();
  if (locked && !m_presenceAwayByLock) {
    if (state == kPresenceAvailable && presence) {
      m_presenceAwayByLock = true;
      presence->StopIdleTracking();
      presence->SetMyPresence(kSetAway);
    }
    if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->OnSessionLocked();
  } else if (!locked && m_presenceAwayByLock && presence) {
    if (presence->SetMyPresence(kSetAvailable)) m_presenceAwayByLock = false;
  }
}

// ---- Inactivity ----

void CMainFrameController::ArmIdleMonitor() {
  IUserProfile* profile = GetPTUserProfile();
  if (profile && profile->GetSessionTimeLimit() != 0) {
    m_idleReference = profile->GetSessionReferenceTime();
    m_idleTimer.Stop();
    m_idleTimer.Start(kIdlePeriodMs, this, true);
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && messenger->GetIdleLimitMinutes() != 0) {
    m_idleTimer.Stop();
    m_idleTimer.Start(kIdlePeriodMs, this, true);
  }
}

void CMainFrameController::CheckInactivity() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  const int conference = GetConferenceState();
  if (conference == 1 || conference == 2) return;
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->IsSipCallActive()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && messenger->IsIdleCheckSuspended()) return;
  IPTUIAccountManager* account = GetPTUIAccountManager();

  // Tick counts wrap every 49.7 days; the unsigned difference is right across the wrap.
  LASTINPUTINFO input = {sizeof(LASTINPUTINFO), 0};
  DWORD idleMs = 0;
  if (::GetLastInputInfo(&input)) idleMs = ::GetTickCount() - input.dwTime;

  if (IUserProfile* profile = GetPTUserProfile()) {
    const LONGLONG limit = profile->GetSessionTimeLimit();
    if (limit != 0 && m_idleReference > 0 &&
        Vrel::Time::NowMs() - m_idleReference >= limit * kMinuteMs) {
      if (account) account->SignOut(Text(kStringSessionLimitSignOut).GetString());
      return;
    }
  }
  if (messenger) {
    const LONGLONG limit = messenger->GetIdleLimitMinutes();
    if (limit != 0 && static_cast<LONGLONG>(idleMs) >= limit * kMinuteMs && account)
      account->SignOut(Formatted(kStringIdleSignOut, static_cast<int>(limit)).GetString());
  }
}

// ---- Connection and presence notices ----

void CMainFrameController::OnConnectionLost() {
  m_messengerUnavailable = 0;
  DWORD flags = 0;
  if (::InternetGetConnectedState(&flags, 0)) m_connectionLost = 1;
  UpdateTitle();
}

void CMainFrameController::OnConnectionResult(WPARAM result) {
  m_connectionLost = 0;
  UpdatePresence();
  DoRefreshBadges();
  if (result != 0) {
    if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->CheckMessengerSignOut();
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    if (!messenger) return;
    if (messenger->GetMessengerState() == 2) m_messengerUnavailable = 1;
  } else if (m_messengerUnavailable == 0) {
    if (IYLPTAppAPI* app = GetPTAppAPI()) app->RequestServiceRefresh();
  }
  UpdateTitle();
}

void CMainFrameController::OnPhoneAvailabilityChanged(WPARAM value) {
  UpdateUserInfo();
  UpdateTabVisibility();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (value != 0 && sip && sip->IsSipCallAvailable()) PostHub<kNotifyUnreadCountsChanged>(0, 0);
}

// ---- Badges ----

void CMainFrameController::UpdatePhoneTab() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!sip || !chat || !IsWindowAlive()) return;
  const int total = sip->GetUnreadTotal();
  int flag = 0, counts[3] = {0, 0, 0};
  sip->GetUnreadDetail(flag, counts[0], counts[1], counts[2]);
  static constexpr UINT kOne[3] = {kStringPhoneMissedOne, kStringPhoneVoicemailOne,
                                   kStringPhoneMessageOne};
  static constexpr UINT kMany[3] = {kStringPhoneMissedMany, kStringPhoneVoicemailMany,
                                    kStringPhoneMessageMany};
  Vrel::CStringW suffix;
  for (int i = 0; i < 3; ++i) {
    if (counts[i] == 0) continue;
    suffix += counts[i] == 1 ? Text(kOne[i]) : Formatted(kMany[i], counts[i]);
    suffix += u" ";
  }
  Vrel::CStringW text;
  chat->FormatUnreadBadge(total, text);
  m_pWindow->SetPhoneTabBubble(text.GetString(), suffix.GetString(), total == 0 && flag == 1);
}

void CMainFrameController::DoRefreshBadges() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!IsWindowAlive() || !messenger || !GetPTAppAPI() || !chat) return;
  int phoneTotal = 0;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && sip->IsSipCallAvailable()) {
    UpdatePhoneTab();
    phoneTotal = sip->GetUnreadTotal();
  }
  const bool unavailable = chat->IsChatUnavailable();
  const int requests = chat->GetContactRequestCount(unavailable ? 1 : 0);
  int total = 0;
  int dotCount = 0;
  Vrel::CStringW text;
  if (!unavailable) {
    const int unread = chat->GetTotalUnreadCount(0, 1);
    const int other = chat->GetTotalUnreadCount(1, 1);
    chat->FormatUnreadBadge(requests + unread, text);
    m_pWindow->SetChatTabBubble(text.GetString(), text.IsEmpty() && other != 0);
    m_pWindow->UpdateChatTabTip(requests != 0);
    total = chat->GetTotalUnreadCount(0, 0) + requests;
    dotCount = chat->GetTotalUnreadCount(1, 0);
  } else {
    chat->FormatUnreadBadge(requests, text);
    m_pWindow->SetContactsTabBubble(text.GetString());
    total = std::min(requests, 99);
  }
  total += phoneTotal;
  if (total == m_lastBadgeTotal && dotCount != 0 && total != 0) return;
  m_lastBadgeTotal = total;
  HWND hwnd = m_pWindow->GetHWND();
  FLASHWINFO flash = {sizeof(FLASHWINFO), hwnd, FLASHW_STOP, 0, 0};
  if (total == 0) {
    ::FlashWindowEx(&flash);
  } else if (::IsWindowVisible(hwnd) && (::IsIconic(hwnd) || ::GetActiveWindow() != hwnd)) {
    ::FlashWindowEx(&flash);
    FLASHWINFO tray = {sizeof(FLASHWINFO), hwnd, FLASHW_TRAY, 4, 0};
    ::FlashWindowEx(&tray);
  }
  if (IsWindows7OrLater()) m_pWindow->SetOverlayBadge(m_lastBadgeTotal, dotCount);
}

// ---- Copy hot key ----

void CMainFrameController::CopyForegroundSelection() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (!app || !IsWindowAlive() || !model || !app->GetCopyService()) return;
  model->SaveClipboard();
  ::keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY, 0);
  ::keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY, 0);
  ::keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  ::keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  m_copyPending = 1;
  m_copyTimer.Start(kCopyPeriodMs, this, false);
}

void CMainFrameController::OnClipboardUpdate() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (!app || !IsWindowAlive() || !phone || !model) return;
  if (!app->IsCopyToPhoneAllowed() || m_copyPending != 1) return;
  const Vrel::CStringW text = model->GetClipboardText();
  // An empty copy waits for the timer: the application may still be filling the clipboard.
  if (text.IsEmpty()) return;
  phone->HandleCopiedText(text.GetString());
  model->RestoreClipboard();
  m_copyPending = 0;
  m_copyTimer.Stop();
}

void CMainFrameController::OnCopyTimer() {
  m_copyTimer.Stop();
  m_copyPending = 0;
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->RestoreClipboard();
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) phone->HandleCopiedText(u"");
}

// ---- Pending recording ----

void CMainFrameController::CheckPendingRecording() {
  IRecordControlUIManager* recording = GetRecordControlUIManager();
  Vrel::CStringW id;
  if (!recording || !recording->GetPendingRecordingId(id) || id.IsEmpty()) return;
  const LONGLONG number = _wtoi64(id.GetString());
  if (!recording->HasRecording(number)) {
    recording->ClearPendingRecording();
    return;
  }
  Vrel::CStringW path;
  recording->GetRecordingPath(number, path);
  if (recording->CheckRecordingPath(path.GetString())) {
    recording->ClearPendingRecording();
    return;
  }
  PostMethodInvoke(this, &CMainFrameController::ShowPendingRecordingNotice, id);
}

void CMainFrameController::ShowPendingRecordingNotice(Vrel::CStringW id) {
  tagSimpleDlgParams params;
  params.owner = GetMainFrameHwnd();
  params.caption = Text(kStringMainFrameTitle);
  params.title = Text(kStringRecordingTitle);
  params.description = Text(kStringRecordingText);
  params.okText = Text(kStringRecordingAction);
  params.cancelText = Text(kStringCancel);
  params.iconImage = kRecordingWarningDrawing;
  params.callerString = id;
  params.okCode = kRecordingOkCode;
  params.cancelCode = kRecordingCancelCode;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
}

// ---- Search banner and search detail ----

void CMainFrameController::ClearSearchBox() {
  if (IsWindowAlive()) m_pWindow->ClearSearchBox();
}

void CMainFrameController::SetSearchBanner(const WCHAR* keyword) {
  m_bannerKeyword = keyword ? keyword : u"";
  if (m_bannerKeyword.IsEmpty()) {
    if (IsWindowAlive()) {
      m_pWindow->ClearSearchBox();
      m_pWindow->RestoreSearchPrompt();
    }
    m_bannerShown = 0;
    m_bannerTimer.Stop();
    return;
  }
  m_bannerShown = 1;
  if (IsWindowAlive()) m_pWindow->SetSearchBoxText(m_bannerKeyword.GetString());
  m_bannerTimer.Start(kBannerPeriodMs, this, false);
}

void CMainFrameController::DropSearchBanner() {
  m_bannerTimer.Stop();
  m_bannerShown = 0;
  m_bannerKeyword.Empty();
}

void CMainFrameController::ClearSearchBanner() {
  DropSearchBanner();
  if (auto* search = dynamic_cast<CSearchDetailController*>(FindChildController(kSearchDetailId)))
    search->ResetKeyword();
}

void CMainFrameController::OnBannerTimer() {
  m_bannerTimer.Stop();
  if (IsWindowAlive()) {
    m_pWindow->ClearSearchBox();
    m_pWindow->RestoreSearchPrompt();
  }
  ClearSearchBanner();
}

void CMainFrameController::ShowSearchDetail(int show, int tab, const WCHAR* keyword) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  if (show) SetMainFrameLandscapeMode(1);
  if (IsWindowAlive()) {
    m_pWindow->ShowSearchDetail(show != 0, messenger->GetMessengerState() != 2, tab, keyword);
    CSearchDetailPanel* panel = m_pWindow->GetSearchDetailPanel();
    if (show && panel && panel->IsWideWindowWanted()) EnsureWideMinimumWidth();
  }
  KeepInsideScreen();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (GetMainFramePage() == 3 && sip) sip->OnSearchDetailShown(show != 0);
}

void CMainFrameController::OpenSearchDetail() {
  m_bannerTimer.Stop();
  SetMainFrameLandscapeMode(1);
  EnsureWideMinimumWidth();
  auto* search =
      dynamic_cast<CSearchDetailController*>(GetOrCreateChildController(kSearchDetailId));
  if (search) search->PrepareView();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (IsWindowAlive())
    m_pWindow->ShowSearchDetail(true, !messenger || messenger->GetMessengerState() != 2, -1,
                                m_bannerKeyword.GetString());
  KeepInsideScreen();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (GetMainFramePage() == 3 && sip) sip->OnSearchDetailShown(true);
}
