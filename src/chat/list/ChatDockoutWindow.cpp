#include "chat/list/ChatDockoutWindow.h"

#include <algorithm>
#include <memory>
#include <new>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ControlBinding.h"
#include "controls/ImageViewerUI.h"
#include "controls/ListUIEx.h"
#include "controls/PopupWindowMaskView.h"
#include "controls/UIHelpers.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/OsVersion.h"
#include "module/PTUIControllerBase.h"
#include "module/PTUIViewBase.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kDockoutPageContainer[] = u"containerui_chat_panel_msg";
constexpr WCHAR kDockoutWarningBar[] = u"warning_panel";
constexpr WCHAR kDockoutWarningIcon[] = u"warning_panel_icon_warning";
constexpr WCHAR kDockoutWarningMessage[] = u"warning_panel_message";
constexpr WCHAR kDockoutWarningClose[] = u"warning_panel_btn_close";
constexpr WCHAR kDockoutMask[] = u"profile_card_mask_view";
constexpr WCHAR kDockoutAsyncPrefix[] = u"asyncop_";
constexpr WCHAR kDockoutShellExecute[] = u"asyncop_shellexecute";
constexpr WCHAR kDockoutOverlayDescription[] = u"UnReaded";
// Admitted from less privileged processes with the files dropped on the window; nothing
// here reads what they carry.
constexpr UINT kDockoutCopyGlobalData = 0x0049;
// The mask's own event that closes the popup above it: the pointer's button let go on it.
constexpr int kDockoutMaskCloseEvent = DuiLib::UIEVENT_BUTTONUP;
constexpr int kDockoutDefaultScale = 100;
// The badge reads the count up to 98; from 99 on it reads 99.
constexpr int kDockoutOverlayMaxCount = 99;

}  // namespace

// ---- Making the window ----

CChatDockoutWindow* CChatDockoutWindow::CreateTopLevel(const WCHAR* title) {
  auto* window = new (std::nothrow) CChatDockoutWindow();
  if (!window) return nullptr;
  // A window refused during its creation has had its final message, which deleted the
  // object; one that never got that far is still ours to delete.
  bool deleted = false;
  window->m_pDeletedFlag = &deleted;
  HWND hwnd =
      window->Create(nullptr, title ? title : u"", kWindowStyle, kWindowExStyle, RECT{0, 0, 0, 0});
  if (deleted) return nullptr;
  window->m_pDeletedFlag = nullptr;
  if (hwnd) return window;
  delete window;
  return nullptr;
}

CChatDockoutWindow::CChatDockoutWindow() {
  if (IsWindows7OrLater())
    m_taskbarButtonCreated = ::RegisterWindowMessageW(u"TaskbarButtonCreated");
  LiveWindows().push_back(this);
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyUnreadCountsChanged, this);
  hub->AddHandler(kNotifySessionUpdated, this);
}

CChatDockoutWindow::~CChatDockoutWindow() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  std::erase(LiveWindows(), this);
  if (m_pTaskbarList) m_pTaskbarList->Release();
  if (m_overlayIcon) ::DestroyIcon(m_overlayIcon);
  if (m_pDeletedFlag) *m_pDeletedFlag = true;
}

std::vector<CChatDockoutWindow*>& CChatDockoutWindow::LiveWindows() {
  static std::vector<CChatDockoutWindow*> windows;
  return windows;
}

BOOL CChatDockoutWindow::CenterOnWindow(HWND host) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return FALSE;
  return Skarn::CenterWindowFromParent(m_hWnd, host);
}

UINT CChatDockoutWindow::GetSkinRes() { return chat_res::kLayoutChatDockoutWindow; }

DuiLib::CControlUI* CChatDockoutWindow::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == u"PopupWindowMaskView")
    return new (std::nothrow) CPopupWindowMaskView;
  return CPTUIWinPopupBase::CreateControl(pstrClass);
}

void CChatDockoutWindow::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  BindControls();
  if (m_pMask) {
    m_pMask->OnEvent += DuiLib::MakeDelegate(this, &CChatDockoutWindow::OnMaskEvent);
    m_maskHooked = true;
  }
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!data || !data->IsFileSharingBlocked()) ::DragAcceptFiles(m_hWnd, TRUE);
  if (HMODULE user = ::GetModuleHandleW(u"User32.dll")) {
    using FilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
    if (auto filter =
            reinterpret_cast<FilterFn>(::GetProcAddress(user, "ChangeWindowMessageFilterEx"))) {
      filter(m_hWnd, WM_DROPFILES, MSGFLT_ALLOW, nullptr);
      filter(m_hWnd, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
      filter(m_hWnd, kDockoutCopyGlobalData, MSGFLT_ALLOW, nullptr);
    }
  }
}

void CChatDockoutWindow::BindControls() {
  m_pPageContainer = BindControl<DuiLib::CContainerUI>(&m_pm, kDockoutPageContainer);
  m_pWarningBar = BindControl<DuiLib::CControlUI>(&m_pm, kDockoutWarningBar);
  m_pWarningIcon = BindControl<DuiLib::CControlUI>(&m_pm, kDockoutWarningIcon);
  m_pWarningMessage = BindControl<DuiLib::CLabelUI>(&m_pm, kDockoutWarningMessage);
  m_pWarningClose = BindControl<DuiLib::CButtonUI>(&m_pm, kDockoutWarningClose);
  m_pMask = BindControl<CPopupWindowMaskView>(&m_pm, kDockoutMask);
}

void CChatDockoutWindow::ForgetControls() {
  if (m_pMask && m_maskHooked)
    m_pMask->OnEvent -= DuiLib::MakeDelegate(this, &CChatDockoutWindow::OnMaskEvent);
  m_maskHooked = false;
  m_pPageContainer = nullptr;
  m_pWarningBar = nullptr;
  m_pWarningIcon = nullptr;
  m_pWarningMessage = nullptr;
  m_pWarningClose = nullptr;
  m_pMask = nullptr;
}

// ---- The page ----

int CChatDockoutWindow::AttachController(CPTUIControllerBase* controller) {
  if (!controller || m_pController || !m_pPageContainer) return 0;
  auto* view = dynamic_cast<DuiLib::CControlUI*>(controller->GetView());
  if (!view || !m_pPageContainer->Add(view)) return 0;
  m_pController = controller;
  view->SetVisible(true);
  CImageViewerUI::SetHostContainer(&m_pm, m_pPageContainer);
  return 1;
}

CPTUIControllerBase* CChatDockoutWindow::DetachController() {
  if (!m_pController || !m_pPageContainer) return nullptr;
  if (auto* view = dynamic_cast<DuiLib::CControlUI*>(m_pController->GetView()))
    m_pPageContainer->DetachControl(view);
  CPTUIControllerBase* controller = m_pController;
  m_pController = nullptr;
  return controller;
}

ISessionHost* CChatDockoutWindow::GetSessionHost() const {
  return dynamic_cast<ISessionHost*>(m_pController);
}

void CChatDockoutWindow::ShowProfileCardMask(bool show, IMaskControlListener* listener) {
  if (!m_pMask) return;
  if (m_pPageContainer) m_pPageContainer->SetEnabled(!show);
  if (m_pWarningBar) m_pWarningBar->SetEnabled(!show);
  m_pMask->SetListener(show ? listener : nullptr);
  m_pMask->SetVisible(show);
  if (m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
}

bool CChatDockoutWindow::OnMaskEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (event && m_pMask && event->pSender == m_pMask && event->Type == kDockoutMaskCloseEvent)
    m_pMask->NotifyListener();
  return true;
}

void CChatDockoutWindow::ApplyScale() {
  CPTUIViewBase* view = m_pController ? m_pController->GetView() : nullptr;
  auto* panel = dynamic_cast<CChatMsgPanel*>(view);
  CChatDataManager* data = GetChatDataManager();
  if (!panel || !data) return;
  const int scale =
      data->GetPolicy271Value() > 0 ? data->GetPolicy271Value() : kDockoutDefaultScale;
  if (CListUIEx* list = panel->GetMessageList()) list->SetCustomScaleFactor(scale);
  if (DuiLib::CRichEditUI* input = panel->GetInput()) input->SetCustomScaleFactor(scale);
  const Vrel::CStringW sessionId = panel->GetSessionId();
  SendHub<kNotifyChatPageFontScaleApplied>(sessionId.GetString(), 0);
  SendHub<kNotifyComposeFormatReset>(sessionId.GetString(), 0);
}

// ---- Messages ----

LRESULT CChatDockoutWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes)) return lRes;
  switch (uMsg) {
    case WM_ACTIVATE: OnActivate(wParam, lParam); break;
    case WM_CLOSE:
      // The session's close may destroy this window: nothing of it is touched afterwards.
      if (CloseSessionInstead()) return 0;
      break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE:
      if (LOWORD(lParam) != 0 && HIWORD(lParam) != 0 && m_pMask) {
        const int scale = std::max(m_pm.GetScale(), 1);
        const int cx = DuiLib::CHighDpi::MulDivRound(LOWORD(lParam), 100, scale);
        const int cy = DuiLib::CHighDpi::MulDivRound(HIWORD(lParam), 100, scale);
        // The size is the mask's fixed one too: the layout that follows the resize places
        // the floating mask by it.
        m_pMask->SetFixedWidth(cx);
        m_pMask->SetFixedHeight(cy);
        m_pMask->SetMaskSize(cx, cy);
      }
      break;
    case WM_KEYDOWN:
      if (m_pMask && m_pMask->IsVisible()) {
        m_pMask->HandleEscapeKey(static_cast<UINT>(wParam));
        return 0;
      }
      break;
    case WM_SYSCOMMAND: OnSysCommand(wParam); break;
    case WM_COPYDATA:
    case kDockoutCopyGlobalData:
      // Any process may send these: they go by the content and its filters untouched.
      return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    default:
      if (uMsg != 0 && uMsg == m_taskbarButtonCreated) {
        OnTaskbarButtonCreated();
        return 0;
      }
      break;
  }
  return CPTUIWinPopupBase::HandleMessage(uMsg, wParam, lParam);
}

void CChatDockoutWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const WORD state = LOWORD(wParam);
  ISessionHost* host = GetSessionHost();
  if (state == WA_INACTIVE) {
    // A popup of this window taking the activation leaves the page as it is.
    HWND next = reinterpret_cast<HWND>(lParam);
    if (next && ::GetWindow(next, GW_OWNER) == m_hWnd) return;
    if (host) host->HoldVoiceRecording();
    return;
  }
  FLASHWINFO stop = {sizeof(FLASHWINFO), m_hWnd, FLASHW_STOP, 0, 0};
  ::FlashWindowEx(&stop);
  if (host) host->OnSessionFocused(state == WA_ACTIVE);
}

bool CChatDockoutWindow::CloseSessionInstead() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionHost* host = GetSessionHost();
  if (!chat || !host) return false;
  const Vrel::CStringW sessionId = host->GetSessionId();
  chat->CloseSession(sessionId.GetString());
  return true;
}

void CChatDockoutWindow::OnDestroy() {
  Skarn::RemoveMagicWindowProperty(m_hWnd);
  ForgetControls();
  if (CImageViewerUI* viewer = CImageViewerUI::GetExisting())
    if (viewer->IsVisible()) CImageViewerUI::CloseViewer();
  CImageViewerUI::SetHostContainer(&m_pm, nullptr);
}

void CChatDockoutWindow::OnSysCommand(WPARAM wParam) {
  ISessionHost* host = GetSessionHost();
  if (!host) return;
  switch (wParam & 0xFFF0) {
    case SC_MINIMIZE: host->PausePage(); break;
    case SC_RESTORE: host->OnHostNotify(); break;
    default: break;
  }
}

void CChatDockoutWindow::OnFinalMessage(HWND hWnd) {
  CPTUIWinPopupBase::OnFinalMessage(hWnd);
  CPTUIControllerBase* controller = m_pController;
  m_pController = nullptr;
  delete controller;
  // However the window went, the chat manager must not keep it.
  if (CChatUIManager* chat = GetChatUIManager()) chat->OnDockoutWindowGone(this);
  delete this;
}

// ---- Deferred shell requests ----

void CChatDockoutWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!msg.sType.View().starts_with(kDockoutAsyncPrefix)) return;
  if (msg.sType == kDockoutShellExecute) RunShellRequest(msg.wParam, msg.lParam);
}

void CChatDockoutWindow::RunShellRequest(WPARAM path, LPARAM kind) {
  const std::unique_ptr<Vrel::CStringW> target(reinterpret_cast<Vrel::CStringW*>(path));
  if (!target || !GetSessionService()) return;
  CChatPageController::RunShellRequest(m_hWnd, *target, static_cast<int>(kind));
}

// ---- The taskbar overlay ----

void CChatDockoutWindow::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id != kNotifyUnreadCountsChanged && id != kNotifySessionUpdated) return;
  // Every window hears the change; the oldest reads the counts once and sets every overlay,
  // so one change costs one walk of the sessions however many chats are docked out.
  std::vector<CChatDockoutWindow*>& windows = LiveWindows();
  if (windows.empty() || windows.front() != this || !IsWindows7OrLater()) return;
  OverlayCounts counts;
  if (!ReadOverlayCounts(counts)) return;
  for (CChatDockoutWindow* window : std::vector<CChatDockoutWindow*>(windows))
    window->ApplyOverlay(counts);
}

void CChatDockoutWindow::OnTaskbarButtonCreated() {
  if (!IsWindows7OrLater()) return;
  if (!m_pTaskbarList) {
    ITaskbarList4* list = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_ITaskbarList4, reinterpret_cast<void**>(&list))) &&
        list) {
      if (SUCCEEDED(list->HrInit())) m_pTaskbarList = list;
      else list->Release();
    }
  }
  OverlayCounts counts;
  if (ReadOverlayCounts(counts)) ApplyOverlay(counts);
}

bool CChatDockoutWindow::ReadOverlayCounts(OverlayCounts& counts) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return false;
  counts.count = chat->GetTotalUnreadCount(0, 0) +
                 chat->GetContactRequestCount(chat->IsChatUnavailable() ? 1 : 0);
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && sip->IsSipCallAvailable()) {
    int first = 0, second = 0, third = 0, fourth = 0;
    counts.count += sip->GetBadgeCount(first, second, third, fourth);
  }
  counts.dots = chat->GetTotalUnreadCount(1, 0);
  return true;
}

void CChatDockoutWindow::ApplyOverlay(const OverlayCounts& counts) {
  if (!m_pTaskbarList || !m_hWnd || !::IsWindow(m_hWnd)) return;
  if (m_overlayIcon) {
    ::DestroyIcon(m_overlayIcon);
    m_overlayIcon = nullptr;
  }
  // A count below zero is a count of nothing.
  const int count = std::max(counts.count, 0);
  if (count > 0 || counts.dots > 0) {
    HDC dc = ::GetDC(m_hWnd);
    if (count == 0) {
      m_overlayIcon = CreateDotIcon(m_hWnd);
    } else {
      Vrel::CStringW text;
      text.Format(u"%d", std::min(count, kDockoutOverlayMaxCount));
      m_overlayIcon = CreateBadgeIcon(m_hWnd, dc, text.GetString());
    }
    ::ReleaseDC(m_hWnd, dc);
  }
  m_pTaskbarList->SetOverlayIcon(m_hWnd, m_overlayIcon, kDockoutOverlayDescription);
}
