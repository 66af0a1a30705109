#include "notifications/NotifyIconMgr.h"

#include <algorithm>

#include "chat/services/ChatSessionService.h"
#include "mainframe/MainFrameController.h"
#include "module/LoadTimeGlobals.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "duilib/HighDpi.h"
#include "host/IYLPTAppAPI.h"
#include "host/IAppClientState.h"
#include "host/IAppNoticeObject.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/MessengerRecords.h"
#include "account/IPTUIAccountManager.h"
#include "chat/services/ISessionService.h"
#include "notifications/MenuMgr.h"
#include "module/YLPTUI.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kRecordSize = NOTIFYICONDATAW_SIZE_32;
constexpr UINT kRecordFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr UINT kTextOnline = 12000;
constexpr UINT kTextOffline = 2033;
constexpr UINT kFlashStepMs = 700;
constexpr UINT kFlashCycles = 3;
constexpr UINT kDeleteWaitMs = 500;
constexpr UINT kRetryMs = 5000;
constexpr int kUserActionTrayClick = 12;
constexpr int kUserActionTrayMenu = 13;
constexpr int kUserActionQuit = 9;
constexpr int kQuitFromJumpList = 3;
constexpr int kMessengerStateBusy = 2;
constexpr int kKindMainWindow = 1;
constexpr WCHAR kBringToolbarToTop[] = u"BringToolbarToTopFromSystmeTray";

}  // namespace

// The runner does not check that a task's target still lives, so icon callbacks go through
// this process-wide relay, which reaches the manager only while it exists.
class CNotifyIconMgr::CallbackRelay {
 public:
  static CallbackRelay* Get() {
    static CallbackRelay relay;
    return &relay;
  }
  void Run(std::weak_ptr<CNotifyIconMgr*> owner, WPARAM wParam, LPARAM lParam) {
    if (std::shared_ptr<CNotifyIconMgr*> alive = owner.lock())
      if (*alive) (*alive)->HandleIconCallback(wParam, lParam);
  }
};

CNotifyIconMgr::CNotifyIconMgr()
    : m_taskbarCreatedMessage(GetTaskbarCreatedMessage()),
      m_self(std::make_shared<CNotifyIconMgr*>(this)) {
  RegisterNotifications();
}

CNotifyIconMgr::~CNotifyIconMgr() {
  m_self.reset();
  if (IsWindow()) Destroy();
}

void CNotifyIconMgr::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyAppEvent7, kNotifyAppEvent16, kNotifySignInResult, kNotifySignedOutState,
                  kNotifyTrayClientState, kNotifyMessageArrived, kNotifyTrayNormalIcon})
    hub->AddHandler(id, this);
}

void CNotifyIconMgr::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (!IsWindow()) return;
  switch (id) {
    case kNotifyMessageArrived: OnMessageArrived(HubValue2<kNotifyMessageArrived>(value2)); break;
    case kNotifyTrayClientState:
      if (IYLPTAppAPI* app = GetPTAppAPI())
        if (IAppClientState* state = app->GetClientState(); state && state->IsSignedInState()) {
          SetTooltip(Skarn::LoadResStringEx(kTextOffline));
          SetIcon(kIconNormal);
        }
      break;
    case kNotifySignInResult:
      StopFlash();
      SetTooltip(Skarn::LoadResStringEx(
          HubValue1<kNotifySignInResult>(value1) != 0 ? kTextOnline : kTextOffline));
      SetIcon(kIconNormal);
      break;
    case kNotifyAppEvent16:
      StopFlash();
      SetTooltip(Skarn::LoadResStringEx(kTextOnline));
      SetIcon(kIconNormal);
      break;
    case kNotifySignedOutState:
      if (HubValue1<kNotifySignedOutState>(value1) == 0) break;
      SetTooltip(Skarn::LoadResStringEx(kTextOnline));
      SetIcon(kIconNormal);
      break;
    case kNotifyTrayNormalIcon:
      StopFlash();
      SetIcon(kIconNormal);
      break;
    default: break;
  }
}

void CNotifyIconMgr::OnMessageArrived(const ns_kavo_messager::tagStringTriple* record) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppNoticeObject* notice = app ? app->GetNoticeObject() : nullptr;
  ns_kavo_messager::IKavoMessenger* messenger = app ? app->GetMessenger() : nullptr;
  CChatSessionService* sessions = GetChatSessionService();
  if (!notice || !messenger || !sessions) return;
  // A muted session stays quiet unless the message itself asks for attention.
  bool quiet = false;
  if (record) {
    ns_kavo_messager::IMessengerMessage* message =
        sessions->GetMessage(record->first.c_str(), record->second.c_str());
    if (message && sessions->IsSessionMuted(record->first.c_str()))
      quiet = !message->OverridesMute();
  }
  if (!notice->IsNewMessageNoticeEnabled() || quiet) return;
  if (CYLWndContainer::GetInstance()->IsWindowOfKindVisible(kKindMainWindow)) return;
  if (messenger->GetMessengerState() == kMessengerStateBusy) return;
  StartFlash({kIconNewMessage, kIconNormal});
}

bool CNotifyIconMgr::CreateTrayWindow() {
  // The hidden windows of the module belong to the resource library's instance.
  HINSTANCE instance = GetResourceInstance();
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &DuiLib::CWindowImplBase::WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = GetWndClassName();
  if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  HWND hwnd =
      CreateWindowExW(WS_EX_TOOLWINDOW, GetWndClassName(), nullptr, WS_POPUP, 0, 0, 0, 0, nullptr,
                      nullptr, instance, static_cast<DuiLib::CWindowImplBase*>(this));
  return hwnd != nullptr;
}

void CNotifyIconMgr::Create() {
  if (IsWindow() || !CreateTrayWindow()) return;
  SetTooltip(Skarn::LoadResStringEx(kTextOnline));
  LoadTrayIcon(kIconNewMessage);
  LoadTrayIcon(kIconNormal);
  SetIcon(kIconNormal);
}

void CNotifyIconMgr::Destroy() {
  StopFlash();
  RemoveIcon();
  m_flashSequence.clear();
  // The icons were loaded unshared, one set per manager and DPI: each goes when it is dropped.
  for (const auto& [id, icon] : m_icons) DestroyIcon(icon);
  m_icons.clear();
  if (IsWindow()) DestroyWindow();
}

void CNotifyIconMgr::FillRecord(UINT iconId) {
  m_record = {};
  m_record.cbSize = kRecordSize;
  m_record.hWnd = m_hWnd;
  m_record.uID = 0;
  m_record.uFlags = kRecordFlags;
  m_record.uCallbackMessage = kIconCallbackMessage;
  auto it = m_icons.find(iconId);
  m_record.hIcon = it != m_icons.end() ? it->second : nullptr;
  // The tip field holds 127 characters and the terminator; longer texts are cut.
  size_t length = std::min(m_tooltip.size(), std::size(m_record.szTip) - 1);
  std::copy_n(m_tooltip.data(), length, m_record.szTip);
  m_record.szTip[length] = u'\0';
}

bool CNotifyIconMgr::SetIcon(UINT iconId) {
  FinishPendingDelete();
  StopFlash();
  m_retryTimer.Stop();
  if (m_icons.find(iconId) == m_icons.end() || !IsWindow()) return false;

  UINT previous = m_currentIcon;
  m_currentIcon = iconId;
  FillRecord(iconId);
  if (Shell_NotifyIconW(previous != 0 ? NIM_MODIFY : NIM_ADD, &m_record)) {
    m_pendingIcon = 0;
    return true;
  }
  // A shell that is still starting answers 1008 although it took the add; a modify settles it.
  if (GetLastError() == ERROR_NO_TOKEN && Shell_NotifyIconW(NIM_MODIFY, &m_record)) {
    m_pendingIcon = 0;
    return true;
  }
  // Give the shell a moment before the delete, on the clock rather than by blocking the UI
  // thread; the delete then arms the retry.
  m_pendingIcon = iconId;
  m_deleteWaitTimer.Start(kDeleteWaitMs, this, false);
  return false;
}

void CNotifyIconMgr::DeleteAfterFailedAdd() {
  m_deleteWaitTimer.Stop();
  Shell_NotifyIconW(NIM_DELETE, &m_record);
  m_currentIcon = 0;
  m_retryTimer.Start(kRetryMs, this, false);
}

void CNotifyIconMgr::FinishPendingDelete() {
  if (m_deleteWaitTimer.IsRunning()) DeleteAfterFailedAdd();
}

void CNotifyIconMgr::RemoveIcon() {
  FinishPendingDelete();
  StopFlash();
  // A removed icon stays removed: no retry brings it back.
  m_retryTimer.Stop();
  m_pendingIcon = 0;
  if (m_currentIcon == 0) return;
  FillRecord(m_currentIcon);
  Shell_NotifyIconW(NIM_DELETE, &m_record);
  m_currentIcon = 0;
}

void CNotifyIconMgr::SetTooltip(const WCHAR* text) { m_tooltip = text ? text : u""; }

void CNotifyIconMgr::LoadTrayIcon(UINT iconId) {
  HICON icon = DuiLib::CHighDpi::LoadIconHighDpi(GetResourceInstance(), MAKEINTRESOURCEW(iconId));
  if (!icon) return;
  // Loading again replaces the icon of that id; the one replaced is no one else's.
  auto [it, added] = m_icons.try_emplace(iconId, icon);
  if (!added) {
    DestroyIcon(it->second);
    it->second = icon;
  }
}

void CNotifyIconMgr::UnloadTrayIcon(UINT iconId) {
  if (iconId == m_currentIcon) RemoveIcon();
  auto it = m_icons.find(iconId);
  if (it == m_icons.end()) return;
  DestroyIcon(it->second);
  m_icons.erase(it);
}

void CNotifyIconMgr::StartFlash(const std::vector<UINT>& sequence) {
  FinishPendingDelete();
  StopFlash();
  m_retryTimer.Stop();
  m_flashSequence = sequence;
  m_flashCycles = 0;
  m_flashing = true;
  m_flashTimer.Start(kFlashStepMs, this);
}

void CNotifyIconMgr::StopFlash() {
  m_flashing = false;
  m_flashTimer.Stop();
}

void CNotifyIconMgr::OnFlashTick() {
  if (m_flashSequence.empty() || m_flashCycles >= kFlashCycles || !IsWindow()) {
    StopFlash();
    return;
  }
  UINT next = m_flashSequence.front();
  DWORD message = NIM_ADD;
  if (m_currentIcon != 0) {
    message = NIM_MODIFY;
    auto it = std::find(m_flashSequence.begin(), m_flashSequence.end(), m_currentIcon);
    if (it != m_flashSequence.end() && std::next(it) != m_flashSequence.end())
      next = *std::next(it);
    else ++m_flashCycles;
  }
  m_currentIcon = next;
  FillRecord(next);
  if (!Shell_NotifyIconW(message, &m_record) && message == NIM_ADD) m_currentIcon = 0;
}

void CNotifyIconMgr::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_flashTimer) {
    OnFlashTick();
  } else if (timer == &m_deleteWaitTimer) {
    DeleteAfterFailedAdd();
  } else if (timer == &m_retryTimer) {
    m_retryTimer.Stop();
    SetIcon(m_pendingIcon);
  }
}

void CNotifyIconMgr::OnDpiChanged(int newDpi, int oldDpi) {
  DuiLib::CWindowImplHdpi<CNotifyIconMgr>::OnDpiChanged(newDpi, oldDpi);
  const bool wasFlashing = m_flashing;
  const std::vector<UINT> sequence = m_flashSequence;
  const UINT shown = m_currentIcon;
  for (UINT id : {kIconNewMessage, kIconNormal}) {
    UnloadTrayIcon(id);
    LoadTrayIcon(id);
  }
  if (wasFlashing) StartFlash(sequence);
  else if (shown != 0) SetIcon(shown);
}

LRESULT CNotifyIconMgr::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The icon is keyed by this window: a delete already decided on must happen now.
  FinishPendingDelete();
  StopFlash();
  m_retryTimer.Stop();
  handled = FALSE;
  return 0;
}

LRESULT CNotifyIconMgr::OnClose(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT CNotifyIconMgr::OnIconCallback(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
  // The shell waits for this call; the work, which may show windows, runs after it returns.
  PostMethodInvoke(CallbackRelay::Get(), &CallbackRelay::Run,
                   std::weak_ptr<CNotifyIconMgr*>(m_self), wParam, lParam);
  return 0;
}

LRESULT CNotifyIconMgr::OnRestoreMainWindow(UINT, WPARAM wParam, LPARAM, BOOL&) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // A main window that is hidden on purpose stays hidden when the request says so.
  const bool keepHidden = container->GetMode() == CYLWndContainer::kMainWindowMode &&
                          GetMainFrameController() != nullptr && wParam != 0 &&
                          !container->IsWindowOfKindVisible(kKindMainWindow);
  if (!keepHidden) RestoreMainWindow();
  return 0;
}

LRESULT CNotifyIconMgr::OnEndSession(UINT, WPARAM, LPARAM, BOOL&) { return 1; }

LRESULT CNotifyIconMgr::OnSignOutRequest(UINT, WPARAM, LPARAM, BOOL&) {
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
  return 0;
}

LRESULT CNotifyIconMgr::OnQuitFromJumpList(UINT, WPARAM, LPARAM, BOOL&) {
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->ReportUserAction(kUserActionQuit, u"From Jump List");
  if (CYLPTUI* module = GetYLPTUI()) module->QuitClient(0, kQuitFromJumpList);
  return 0;
}

LRESULT CNotifyIconMgr::OnMandatoryUpdate(UINT, WPARAM, LPARAM, BOOL&) {
  if (CYLPTUI* module = GetYLPTUI()) module->ShowMandatoryUpdate();
  return 0;
}

LRESULT CNotifyIconMgr::OnQueryEndSession(UINT, WPARAM, LPARAM, BOOL&) {
  // The client agrees to end and quits in its own way; the session need not wait for it.
  if (CYLPTUI* module = GetYLPTUI()) module->RequestQuit();
  return 1;
}

LRESULT CNotifyIconMgr::OnTaskbarCreated(UINT, WPARAM, LPARAM, BOOL&) {
  // A restarted shell has none of the old icons: add the current (or pending) one anew.
  UINT icon = m_currentIcon != 0 ? m_currentIcon : m_pendingIcon;
  if (icon != 0) {
    m_currentIcon = 0;
    SetIcon(icon);
  }
  return 0;
}

void CNotifyIconMgr::RestoreMainWindow() {
  // The user brings the client back: whatever the host hid is no longer hidden by it.
  if (CMainFrameController* controller = GetMainFrameController()) controller->SetHiddenByHost(0);
  CYLWndContainer::GetInstance()->ActivateMainWindow();
}

void CNotifyIconMgr::HandleIconCallback(WPARAM, LPARAM lParam) {
  if (!IsWindow()) return;
  switch (LOWORD(lParam)) {
    case WM_LBUTTONUP:
      StopFlash();
      SetIcon(kIconNormal);
      if (IYLPTAppAPI* app = GetPTAppAPI()) app->ReportUserAction(kUserActionTrayClick, u"");
      RestoreMainWindow();
      // A running meeting's tool bar comes up with the client.
      if (IYLPTAppAPI* app = GetPTAppAPI()) {
        IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI();
        if (meeting && meeting->IsInConference())
          meeting->SendConferenceRequest(u"", kBringToolbarToTop);
      }
      break;
    case WM_RBUTTONUP:
      if (IYLPTAppAPI* app = GetPTAppAPI()) app->ReportUserAction(kUserActionTrayMenu, u"");
      CMenuMgr::GetInstance()->ShowTrayMenu();
      break;
    default: break;
  }
}
