/*
 * Runs the main window: it finds the layout's controls by name, passes messages and control
 * notifications to the controller, and works the tabs, the search box, the search detail and the
 * popup mask. InitWindow binds the controls and then attaches the delegates; WM_DESTROY detaches
 * them and then clears the pointers, so later calls find null and do nothing. A message passes the
 * navigation maps and the controller before this window's own switch, and then the paint manager
 * and the default handling. Pages are numbered from 1, while the arrays that hold their controls
 * start at 0.
 */
#include "mainframe/MainFrameWindow.h"

#include <string>

#include "account/dialogs/FeedbackWnd.h"
#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "controls/ControlBinding.h"
#include "controls/ImageViewerUI.h"
#include "controls/PopupWindowMaskView.h"
#include "duilib/BubbleOptionUI.h"
#include "duilib/HorizontalTabBarUI.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameEventHandler.h"
#include "mainframe/MainFrameMessages.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "search/SearchDetailPanel.h"
#include "skarn/AccHelper.h"
#include "skarn/ClickableRichEdit.h"
#include "skarn/LoadResString.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Win32.h"

namespace {

// The chat manager hears the window's activation, minimising and closing only in the wide
// layout, where the chat page is beside the list, and while chat may be used.
CChatUIManager* ChatForWindowNotices(CMainFrameDataSource* source) {
  CYLPTUI* ui = GetYLPTUI();
  if (!source || source->IsLandscapeMode() != 1 || !ui || !ui->IsChatAvailable()) return nullptr;
  return GetChatUIManager();
}

using namespace mainframe_res;

// Set at the end of InitWindow and removed at WM_DESTROY, so the property is present only while
// the window is set up.
constexpr WCHAR kMainWindowProperty[] = u"KAVOIMWND";
constexpr UINT kMeetingsMessage = 0x8013;
constexpr UINT kEnableWindowMessage = WM_APP_ENABLE_WINDOW;
constexpr UINT kMessageCopyGlobalData = 0x0049;
constexpr RECT kSearchInsetIdle = {28, 6, 10, 0};
constexpr RECT kSearchInsetFocused = {28, 6, 25, 0};

// Tab buttons of pages 1-5 with their labels.
struct TabRow {
  const WCHAR* name;
  UINT label;
};
// Row i belongs to page i + 1. kPanels has to keep the same order, since BindControls fills both
// arrays with one index.
constexpr TabRow kTabs[CMainFrameWindow::kPageCount] = {
    {u"tbtn_home", kStringTabHome},         {u"tbtn_chats", kStringTabChats},
    {u"tbtn_sipcall", kStringTabPhone},     {u"tbtn_mymeeting", kStringTabMeetings},
    {u"tbtn_contacts", kStringTabContacts},
};
constexpr const WCHAR* kPanels[CMainFrameWindow::kPageCount] = {
    u"panel_home", u"panel_chat", u"panel_phone", u"panel_mettings", u"panel_contacts"};

bool IsUsableTab(DuiLib::CControlUI* control) {
  // The tab bar may hold items that are not tabs; the Option interface tells them apart.
  return control && control->GetInterface(u"Option") && control->IsVisible() &&
         control->IsEnabled();
}

}  // namespace

CMainFrameWindow::CMainFrameWindow() = default;

CMainFrameWindow::~CMainFrameWindow() {
  // WM_DESTROY releases the taskbar object too, so ReleaseTaskbar has to stand being called twice.
  ReleaseTaskbar();
  m_chatAnnounceTimer.Stop();
  m_contactsAnnounceTimer.Stop();
}

// The pointers are kept here for direct calls and also handed to the base class. Either may be
// null, so each use tests them first.
void CMainFrameWindow::SetFaces(CMainFrameEventHandler* handler, CMainFrameDataSource* source) {
  m_pHandler = handler;
  m_pSource = source;
  SetEventHandler(handler);
  SetDataSource(source);
}

LPCTSTR CMainFrameWindow::GetWindowClassName() const { return u"TKPTMainFrmWndClassEx"; }

UINT CMainFrameWindow::GetSkinRes() { return kLayoutMainFrame; }

DuiLib::CControlUI* CMainFrameWindow::CreateControl(LPCTSTR pstrClass) {
  // With a controller, its builder callback answers the layout's classes (the two-argument
  // form that the builder asks next); the common controls only stand in without one.
  if (m_pOwner) return m_pOwner->CreateControl(pstrClass);
  return CPTUIWinPopupBase::CreateControl(pstrClass);
}

DuiLib::CControlUI* CMainFrameWindow::CreateControlEx(LPCTSTR pstrClass,
                                                      DuiLib::CPaintManagerUI* pManager) {
  if (m_pOwner) {
    if (DuiLib::CControlUI* control = m_pOwner->CreateControlEx(pstrClass, pManager))
      return control;
    // The owner did not know the class. The qualified call goes straight to the base version; this
    // class's own CreateControl would ask the owner again.
    return CPTUIWinPopupBase::CreateControl(pstrClass);
  }
  return CPTUIWinPopupBase::CreateControlEx(pstrClass, pManager);
}

void CMainFrameWindow::QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                                       DuiLib::CPaintManagerUI* pManager) {
  if (m_pOwner) m_pOwner->QelInitModuleEx(pControl, uLayoutId, pManager);
  else CPTUIWinPopupBase::QelInitModuleEx(pControl, uLayoutId, pManager);
}

// ---- Controls ----

template <class T>
T* CMainFrameWindow::Bind(LPCTSTR name) {
  return BindControl<T>(&m_pm, name);
}

// Each pointer filled here is cleared in ForgetControls, and one added here needs its reset there,
// or it would outlive the control it points to.
void CMainFrameWindow::BindControls() {
  m_pPageLayout = Bind<DuiLib::CTabLayoutUI>(u"panel_main");
  for (int i = 0; i < kPageCount; ++i) {
    m_pPagePanels[i] = Bind<DuiLib::CControlUI>(kPanels[i]);
    m_pTabButtons[i] = Bind<DuiLib::CBubbleOptionUI>(kTabs[i].name);
  }
  m_pTabBar = Bind<DuiLib::CHorizontalTabBarUI>(u"panel_tab_bar");
  m_pAvatar = Bind<Skarn::CNewAvatarUI>(u"btn_avatar");
  m_pCtrlTop = Bind<DuiLib::CContainerUI>(u"ctrl_top");
  m_pTabBarTop = Bind<DuiLib::CContainerUI>(u"tabbar_container_top");
  m_pTopBar = Bind<DuiLib::CContainerUI>(u"topbar_container");
  m_pTopBarRight = Bind<DuiLib::CContainerUI>(u"topbar_right_area");
  m_pTabBarBottom = Bind<DuiLib::CContainerUI>(u"tabbar_container_bottom");
  m_pSearchBox = Bind<Skarn::CClickableRichEdit>(u"edit_searchbox");
  m_pCtrlF = Bind<DuiLib::CLabelUI>(u"lb_ctrl_f");
  m_pSearchCancel = Bind<DuiLib::CButtonUI>(u"btn_search_edit_cancel");
  m_pImageViewer = Bind<DuiLib::CContainerUI>(u"image_viewer");
  m_pSearchDetail = Bind<CSearchDetailPanel>(u"search_detail_view");
  m_pMainContent = Bind<DuiLib::CControlUI>(u"vl_mainframe");
  m_pCallTopBar = Bind<DuiLib::CButtonUI>(u"btn_topbar");
  m_pTopNotice = Bind<DuiLib::CContainerUI>(u"top_notification");
  m_pTopNoticeInfo = Bind<DuiLib::CContainerUI>(u"layout_notification_info");
  m_pTopNoticeIcon = Bind<DuiLib::CControlUI>(u"icon_top_notification");
  m_pTopNoticeLabel = Bind<DuiLib::CLabelUI>(u"label_top_notification");
  m_pTopNoticeClose = Bind<DuiLib::CButtonUI>(u"btn_top_notification_close");
  m_pBarCommon = Bind<CNotifyBarContainerUI>(u"notify_bar_common");
  m_pBarPbx = Bind<CNotifyBarContainerUI>(u"notify_bar_pbx");
  m_pMask = Bind<CPopupWindowMaskView>(u"profile_card_mask_view");
}

void CMainFrameWindow::ForgetControls() {
  m_pPageLayout = nullptr;
  for (int i = 0; i < kPageCount; ++i) {
    m_pPagePanels[i] = nullptr;
    m_pTabButtons[i] = nullptr;
  }
  m_pTabBar = nullptr;
  m_pAvatar = nullptr;
  m_pCtrlTop = m_pTabBarTop = m_pTopBar = m_pTopBarRight = m_pTabBarBottom = nullptr;
  m_pSearchBox = nullptr;
  m_pCtrlF = nullptr;
  m_pSearchCancel = nullptr;
  m_pImageViewer = nullptr;
  m_pSearchDetail = nullptr;
  m_pMainContent = nullptr;
  m_pCallTopBar = nullptr;
  m_pTopNotice = m_pTopNoticeInfo = nullptr;
  m_pTopNoticeIcon = nullptr;
  m_pTopNoticeLabel = nullptr;
  m_pTopNoticeClose = nullptr;
  m_pBarCommon = m_pBarPbx = nullptr;
  m_pMask = nullptr;
}

DuiLib::CContainerUI* CMainFrameWindow::GetTabBar() const { return m_pTabBar; }

// Attaches or detaches every delegate with the same list, so the two directions cannot drift
// apart. The flag makes a repeated call harmless; attached twice, a handler would run twice for
// one event. The control pointers must still be bound when detaching.
void CMainFrameWindow::AttachDelegates(bool attach) {
  if (attach == m_delegatesAttached) return;
  m_delegatesAttached = attach;
  // A delegate made again from the same object and method compares equal to the earlier one, which
  // is how the removal finds it.
  auto hook = [attach](DuiLib::CEventSource& source, DuiLib::CDelegateBase&& delegate) {
    if (attach) source += delegate;
    else source -= delegate;
  };
  if (m_pTopBar)
    hook(m_pTopBar->OnSize, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnTopBarEvent));
  if (m_pTopBarRight)
    hook(m_pTopBarRight->OnSize, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnRightAreaEvent));
  for (DuiLib::CBubbleOptionUI* tab : m_pTabButtons)
    if (tab) hook(tab->OnSize, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnTabButtonEvent));
  if (m_pCallTopBar)
    hook(m_pCallTopBar->OnNotify, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnCallTopBarEvent));
  if (m_pAvatar)
    hook(m_pAvatar->OnEvent, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnAvatarEvent));
  if (m_pSearchBox)
    hook(m_pSearchBox->OnEvent, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnSearchBoxEvent));
  if (m_pTopNotice)
    hook(m_pTopNotice->OnSize, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnTopNoticeEvent));
  if (m_pTopNoticeLabel)
    hook(m_pTopNoticeLabel->OnSize,
         DuiLib::MakeDelegate(this, &CMainFrameWindow::OnTopNoticeEvent));
  if (m_pMask) hook(m_pMask->OnNotify, DuiLib::MakeDelegate(this, &CMainFrameWindow::OnMaskEvent));
}

void CMainFrameWindow::InitWindow() {
  // Without a root the layout was not built, and there is nothing to bind.
  if (!m_pm.GetRoot()) return;
  BindControls();
  if (m_pSearchDetail) m_pSearchDetail->SetFakePopupViewHost(this);
  // A container with auto-destroy on deletes a control that is removed from it. It is off for both
  // homes so that the tab bar can move from one to the other.
  if (m_pTabBarTop) m_pTabBarTop->SetAutoDestroy(false);
  if (m_pTabBarBottom) m_pTabBarBottom->SetAutoDestroy(false);
  AttachDelegates(true);

  for (int i = 0; i < kPageCount; ++i)
    if (m_pTabButtons[i]) m_pTabButtons[i]->SetText(Skarn::LoadResStringEx(kTabs[i].label));
  // The hint may have been set by SetSearchShortcutText before the label existed, so it is applied
  // here again.
  if (m_pCtrlF) m_pCtrlF->SetText(m_searchHint.GetString());
  if (m_pSearchBox) {
    const Vrel::CStringW prompt = Skarn::LoadResStringEx(kStringSearchPrompt);
    m_pSearchBox->SetPromptText(prompt.GetString());
    Skarn::CAccHelper::SetAccPrefixName(m_pSearchBox, prompt.GetString());
  }
  if (m_pSearchCancel) {
    const Vrel::CStringW cancel = Skarn::LoadResStringEx(kStringSearchCancel);
    // Hidden until the search box has text; the text-changed branch of OnNotify shows and hides
    // it.
    m_pSearchCancel->SetVisible(false);
    m_pSearchCancel->SetToolTip(cancel.GetString());
    Skarn::CAccHelper::SetAccDisplayName(m_pSearchCancel, cancel.GetString());
  }
  if (m_pTopNoticeClose)
    Skarn::CAccHelper::SetAccDisplayName(m_pTopNoticeClose,
                                         Skarn::LoadResStringEx(kStringTopNoticeClose));

  CImageViewerUI::SetHostContainer(&m_pm, m_pImageViewer);

  // The common bar carries the top notifications and wins over the call bar.
  if (m_pBarCommon) m_pBarCommon->SetPriority(3);
  if (m_pBarPbx) m_pBarPbx->SetPriority(2);
  for (CNotifyBarContainerUI* bar : {m_pBarCommon, m_pBarPbx})
    if (bar) {
      bar->SetPageMask(31);
      bar->SetLayoutMask(3);
    }

  ::DragAcceptFiles(m_hWnd, TRUE);
  if (HMODULE user = ::GetModuleHandleW(u"User32.dll")) {
    using FilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
    // The function is looked up at run time, so the window still works where User32 does not
    // export it. The filter lets these messages in from processes of a lower integrity level,
    // which Windows would otherwise hold back from an elevated window.
    if (auto filter =
            reinterpret_cast<FilterFn>(::GetProcAddress(user, "ChangeWindowMessageFilterEx"))) {
      filter(m_hWnd, WM_DROPFILES, MSGFLT_ALLOW, nullptr);
      filter(m_hWnd, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
      filter(m_hWnd, kMessageCopyGlobalData, MSGFLT_ALLOW, nullptr);
    }
  }
  // Sent only after the controls are bound and labelled, so a receiver that calls back into the
  // window finds them in place.
  SendHub<kNotifyMainFrameCreated>();
  ::SetPropW(m_hWnd, kMainWindowProperty, reinterpret_cast<HANDLE>(1));
  m_taskbarButtonCreated = ::RegisterWindowMessageW(u"TaskbarButtonCreated");
  FireViewInit();
}

// ---- Messages ----

LRESULT CMainFrameWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  // This map can consume a message, and its result is then final.
  if (CConfTabTopContainerNavigateMap::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes, 0))
    return lRes;
  if (HandleMenuOwnerMessage(m_hWnd, uMsg, wParam, lParam)) return 0;
  // The return value is not tested: this map sees the message, but the handling goes on whatever
  // it did.
  CConfPopupWndNavigateMap<CMainFrameWindow>::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam,
                                                                   lRes, 0);
  // Creation is handled before the controller's turn, so OnWindowMessage is not called for
  // WM_CREATE.
  if (uMsg == WM_CREATE) return DoCreate(GetSkinRes());

  if (m_pHandler) {
    BOOL handled = FALSE;
    lRes = m_pHandler->OnWindowMessage(uMsg, wParam, lParam, handled);
    // A controller that sets handled ends the message here. It must leave WM_DESTROY unhandled, or
    // the clean-up in the switch below does not run.
    if (handled) return lRes;
  }

  bool handled = false;
  switch (uMsg) {
    case WM_DESTROY:
      ::RemovePropW(m_hWnd, kMainWindowProperty);
      SendHub<kNotifyMainFrameDestroyed>();
      // Has to come before ForgetControls, because detaching needs the control pointers.
      AttachDelegates(false);
      // The tab bar's two homes keep it while it moves; whichever holds it now deletes it
      // with the window.
      if (m_pTabBarTop) m_pTabBarTop->SetAutoDestroy(true);
      if (m_pTabBarBottom) m_pTabBarBottom->SetAutoDestroy(true);
      CImageViewerUI::SetHostContainer(&m_pm, nullptr);
      FireViewDestroy();
      ForgetControls();
      ReleaseTaskbar();
      // The placement and layout flags go back to their start values, so a window created again on
      // this object is placed and laid out afresh.
      m_bPlaced = false;
      m_bTopBarLaidOut = false;
      if (m_bClipboardListening) ::RemoveClipboardFormatListener(m_hWnd);
      m_bClipboardListening = false;
      break;
    case WM_SIZE:
      // A minimised window reports a size of 0 by 0; it is skipped, and the masks keep their last
      // real size.
      if (LOWORD(lParam) != 0 && HIWORD(lParam) != 0) {
        const int scale = m_pm.GetScale();
        // Pixels to logical units by the percent scale: a width of 1500 at scale 150 gives 1000.
        const int cx = DuiLib::CHighDpi::MulDivRound(LOWORD(lParam), 100, scale);
        const int cy = DuiLib::CHighDpi::MulDivRound(HIWORD(lParam), 100, scale);
        if (m_pSearchDetail) m_pSearchDetail->SetMaskSize(cx, cy);
        if (m_pMask) m_pMask->SetMaskSize(cx, cy);
        if (m_pHandler) m_pHandler->OnWindowMoved();
      }
      break;
    case WM_ACTIVATE: OnActivate(wParam, lParam); break;
    case WM_SYSKEYDOWN:
      // Shift+F10 is the context-menu key of the page, never the system menu.
      if (wParam == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000)) return 0;
      break;
    case WM_KEYDOWN: OnKeyDown(wParam, lParam, handled); break;
    case kMeetingsMessage:
      if (m_pHandler) m_pHandler->OnMeetingsMessage(wParam, lParam);
      break;
    case WM_COMMAND: {
      // Accelerator commands of the shortcuts come back as the shortcut.
      const WORD cmd = LOWORD(wParam);
      CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
      // A command that is blocked or belongs to no shortcut fires nothing. In each case the
      // message still goes on to the paint manager.
      if (!CShortcutMgr::IsShortcutCommandBlocked() && !CShortcutMgr::IsFontSizeCommandBlocked(cmd))
        if (const WORD id = shortcuts->GetShortcutIdByCommand(cmd)) shortcuts->FireCommand(id);
      break;
    }
    case WM_SYSCOMMAND:
      // True means the command is finished; otherwise the default handling below still minimises,
      // closes or restores the window.
      if (OnSysCommand(wParam)) return 0;
      break;
    case kEnableWindowMessage: {
      // Any process may post this message: only a window of this process is touched.
      HWND target = reinterpret_cast<HWND>(wParam);
      DWORD process = 0;
      // The message is posted, so the target may be gone when it arrives. IsWindow catches that,
      // and a zero thread id catches a window that vanishes between the two calls.
      if (::IsWindow(target) && (lParam == 0 || lParam == 1) &&
          ::GetWindowThreadProcessId(target, &process) && process == ::GetCurrentProcessId())
        ::EnableWindow(target, lParam ? TRUE : FALSE);
      return 0;
    }
    case WM_MOVE:
      if (m_pHandler) m_pHandler->OnWindowMoved();
      // The tip has to be moved along with the window while it is shown.
      if (CYLWndContainer::GetInstance()->IsTabTipVisible()) UpdateChatTabTipPosition();
      break;
    case WM_HOTKEY: CShortcutMgr::GetInstance()->OnHotKey(uMsg, wParam, lParam); return 0;
    case WM_CLIPBOARDUPDATE:
      if (m_pOwner) m_pOwner->OnClipboardUpdate();
      break;
    default:
      // The number is registered at run time and cannot be a case label. RegisterWindowMessage
      // returns 0 on failure, so the zero test keeps WM_NULL from matching then.
      if (uMsg != 0 && uMsg == m_taskbarButtonCreated) {
        OnTaskbarButtonCreated();
        return 0;
      }
      break;
  }
  // Only OnKeyDown sets this flag, when the visible mask has taken the key.
  if (handled) return 0;
  if (m_pm.GetRoot() && m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
  return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CMainFrameWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const WORD state = LOWORD(wParam);
  if (state == WA_INACTIVE) {
    // Deactivation to an owned window (a popup of this window) keeps the chat's state; the
    // slash-command popup comes with the compose box.
    HWND next = reinterpret_cast<HWND>(lParam);
    // A null handle, as when another program's window becomes active, counts as leaving the
    // window. Only a window whose owner is this one leaves the recording alone.
    if (!next || ::GetWindow(next, GW_OWNER) != m_hWnd) {
      if (CChatUIManager* chat = ChatForWindowNotices(m_pSource)) chat->HoldCurrentPageRecording();
    }
    RememberChatFocus(1);
    return;
  }
  FLASHWINFO stop = {sizeof(FLASHWINFO), m_hWnd, FLASHW_STOP, 0, 0};
  ::FlashWindowEx(&stop);
  if (m_diskCheckPending) CheckDiskSpace();
  // WA_CLICKACTIVE is left out: a mouse click on the main window does not bring the windows below
  // to the front.
  if (state == WA_ACTIVE) {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    // One window that asks something of the user stays in front of the main window: a
    // meeting's feedback question first, then a message being written, then a required update.
    if (container->IsFeedbackOrSurveyVisible()) {
      // A visible survey without a feedback window brings nothing forward, but it still keeps the
      // windows of lower rank from being raised.
      if (CFeedbackWnd* feedback = container->GetFeedbackWnd())
        if (HWND hwnd = feedback->GetHWND(); hwnd && ::IsWindow(hwnd)) ::BringWindowToTop(hwnd);
    } else if (container->IsLeaveMsgWndVisible()) {
      // a shown leave-a-message window
      container->BringLeaveMsgWndToTop();
    } else if (container->IsForceUpdateWndVisible()) {
      container->BringForceUpdateWndToTop();
    }
  }
  if (CChatUIManager* chat = ChatForWindowNotices(m_pSource)) chat->FocusCurrentPage(true);
  // The chat input's focus comes back with the compose box, after the activation finished.
}

bool CMainFrameWindow::OnSysCommand(WPARAM wParam) {
  // Windows uses the low four bits of the command itself, so they are cleared before comparing:
  // 0xF122 becomes 0xF120, which is SC_RESTORE.
  switch (wParam & 0xFFF0) {
    case SC_MINIMIZE:
      RememberChatFocus(1);
      if (CChatUIManager* chat = ChatForWindowNotices(m_pSource)) chat->PauseCurrentPage();
      return false;
    case SC_CLOSE:
      if (CChatUIManager* chat = ChatForWindowNotices(m_pSource)) chat->PauseCurrentPageAlt();
      return false;
    case SC_RESTORE: {
      RestoreChatFocus();
      WINDOWPLACEMENT placement = {};
      placement.length = sizeof(WINDOWPLACEMENT);
      if (!::GetWindowPlacement(m_hWnd, &placement)) return false;
      // The virtual screen spans all monitors, and its left and top are negative when a monitor
      // lies left of or above the primary one. Right and bottom are therefore origin plus size.
      const RECT virt = {
          ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
          ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
      RECT overlap = {};
      // Any overlap at all leaves the restore to the default handling.
      if (::IntersectRect(&overlap, &placement.rcNormalPosition, &virt)) return false;
      // A window whose place is on a screen that is gone comes back to the default place.
      ::ShowWindow(m_hWnd, SW_RESTORE);
      ::SetWindowPos(m_hWnd, nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      PlaceWindow(m_pSource ? m_pSource->IsLandscapeMode() : 1, RECT{0, 0, 0, 0});
      // The window was already restored above, so the command must not reach the default handling
      // as well.
      return true;
    }
    default: return false;
  }
}

void CMainFrameWindow::OnKeyDown(WPARAM wParam, LPARAM, bool& handled) {
  // While the mask is visible it gets every key and nothing below runs, so the search box and the
  // search detail do not react behind it.
  if (m_pMask && m_pMask->IsVisible()) {
    m_pMask->HandleEscapeKey(static_cast<UINT>(wParam));
    handled = true;
    return;
  }
  if (m_pSearchBox && m_pSearchBox->IsFocused() && wParam == VK_ESCAPE) {
    // Escape works in two steps: with text in the box it clears the text, and on an empty box it
    // takes the focus away. The banner is cleared in both cases.
    if (m_pSearchBox->GetText().IsEmpty()) m_pm.SetFocus(nullptr);
    else ClearSearchBox();
    if (m_pOwner) m_pOwner->ClearSearchBanner();
  }
  // Not an else branch: an Escape used by the search box reaches a visible search detail too.
  if (m_pSearchDetail && m_pSearchDetail->IsVisible())
    m_pSearchDetail->OnKey(static_cast<UINT>(wParam));
}

void CMainFrameWindow::StartClipboardListener() {
  // An earlier registration is dropped first so that the window is not listed twice and told twice
  // of one change.
  if (::GetClipboardSequenceNumber() != 0) ::RemoveClipboardFormatListener(m_hWnd);
  // Records whether the registration succeeded; WM_DESTROY removes the listener only when it did.
  m_bClipboardListening = ::AddClipboardFormatListener(m_hWnd) != FALSE;
}

// ---- Notifications ----

void CMainFrameWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  // The controller has to be linked before the window-init notification arrives, or the clipboard
  // listener is not started by it.
  if (!m_pHandler) return;
  const DuiLib::CDuiString& type = msg.sType;
  DuiLib::CControlUI* sender = msg.pSender;
  if (type == DUI_MSGTYPE_SELECTCHANGED) {
    // An option of a group also reports being unselected; only the newly selected tab counts.
    auto* option = dynamic_cast<DuiLib::COptionUI*>(sender);
    const int index = TabIndexOf(option);
    if (option && option->IsSelected() && index >= 0) m_pHandler->OnTabSelected(index);
  } else if (type == DUI_MSGTYPE_CLICK) {
    // Both the sender and the bound pointer can be null and would then compare equal, so these
    // branches also test that there is a sender.
    if (sender == m_pAvatar && sender) {
      m_pHandler->OnAvatarClicked(-1);
    } else if (sender == m_pSearchCancel && sender) {
      ClearSearchBox();
      if (m_pOwner) m_pOwner->ClearSearchBanner();
      // The click moved the focus away from the box; giving it back lets the user type the next
      // search at once.
      if (m_pSearchBox) m_pSearchBox->SetFocus();
    } else if (sender == m_pTopNoticeClose && sender && !m_topNotices.empty()) {
      // A copy and not a reference, because hiding the notice may take it out of m_topNotices
      // while its kind is still needed.
      const TopNotice first = m_topNotices.front();
      // Once the user has closed the disk notice, the next activation no longer repeats the check.
      if (first.kind == kTopNoticeDiskSpace) m_diskCheckPending = false;
      ShowTopNotification(first.kind, false, nullptr);
    }
  } else if (type == DUI_MSGTYPE_TEXTCHANGED && sender == m_pSearchBox && sender) {
    const Vrel::CStringW text = m_pSearchBox->GetText().GetData();
    // When the text is the banner's own keyword, the banner is dropped before the controller hears
    // of the search.
    if (m_pOwner && !text.IsEmpty() && m_pOwner->GetBannerKeyword() == text)
      m_pOwner->DropSearchBanner();
    m_pHandler->OnSearchTextChanged(text.GetString());
    if (m_pSearchCancel) m_pSearchCancel->SetVisible(!text.IsEmpty());
  } else if (type == u"ClickableRichEditClick" && sender == m_pSearchBox && sender) {
    m_pHandler->OnSearchTextChanged(m_pSearchBox->GetText().GetData());
  } else if (type == u"ClickableRichEditKeydown" && sender == m_pSearchBox && sender) {
    // Down and Return search again with the text unchanged, which the text-changed branch would
    // not do.
    if (msg.wParam == VK_DOWN || msg.wParam == VK_RETURN)
      m_pHandler->OnSearchTextChanged(m_pSearchBox->GetText().GetData());
  } else if (type == DUI_MSGTYPE_LINK && sender == m_pTopNoticeLabel && sender) {
    OnTopNotificationLink(msg);
  } else if (type == u"asyncop_shellexecute") {
    RunPendingLaunch(msg.wParam, msg.lParam);
  } else if (type == u"dpi_changed") {
    m_pHandler->OnDpiChanged();
  } else if (type == DUI_MSGTYPE_WINDOWINIT) {
    StartClipboardListener();
  }
}

// ---- Delegates ----

bool CMainFrameWindow::OnTopBarEvent(void*) {
  RelayoutTopBar();
  return true;
}

bool CMainFrameWindow::OnRightAreaEvent(void*) {
  RelayoutSearchBox();
  return true;
}

bool CMainFrameWindow::OnTabButtonEvent(void* param) {
  // The void pointer holds a CControlUI, so it is first cast back to exactly that type; the
  // dynamic cast then gives null for anything that is not a bubble tab.
  PlaceTabBadge(dynamic_cast<DuiLib::CBubbleOptionUI*>(static_cast<DuiLib::CControlUI*>(param)));
  return true;
}

bool CMainFrameWindow::OnCallTopBarEvent(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // The source reports all of the button's notifications, and only a click opens the call.
  if (msg && msg->sType == DUI_MSGTYPE_CLICK)
    if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->ShowCall();
  return true;
}

bool CMainFrameWindow::OnAvatarEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || event->Type != DuiLib::UIEVENT_KEYDOWN || !m_pHandler) return true;
  switch (event->chKey) {
    case VK_DOWN:
    case VK_SPACE:
    // In DuiLib a delegate that returns false stops the event, so the avatar's own key handling
    // does not act on the key as well.
    case VK_RETURN: m_pHandler->OnAvatarClicked(0); return false;
    case VK_UP: m_pHandler->OnAvatarClicked(1); return false;
    default: return true;
  }
}

bool CMainFrameWindow::OnSearchBoxEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pSearchBox) return true;
  switch (event->Type) {
    case DuiLib::UIEVENT_MOUSEENTER:
      // The shortcut hint appears only over an empty box without the focus, where it cannot cover
      // typed text.
      if (!m_pSearchBox->IsFocused() && m_pCtrlF && m_pSearchBox->GetText().IsEmpty())
        m_pCtrlF->SetVisible(true);
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (m_pCtrlF) m_pCtrlF->SetVisible(false);
      break;
    case DuiLib::UIEVENT_SETFOCUS:
      if (m_pCtrlF) m_pCtrlF->SetVisible(false);
      m_pSearchBox->SetInset(kSearchInsetFocused);
      m_pSearchBox->SetPromptText(u"");
      RelayoutSearchBox();
      break;
    case DuiLib::UIEVENT_KILLFOCUS:
      // With text in the box neither the prompt nor the idle inset comes back; both wait until it
      // is empty.
      if (m_pSearchBox->GetText().IsEmpty()) RestoreSearchPrompt();
      RelayoutSearchBox();
      break;
    default: break;
  }
  return true;
}

bool CMainFrameWindow::OnTopNoticeEvent(void*) {
  LayoutTopNotification();
  return true;
}

bool CMainFrameWindow::OnMaskEvent(void*) { return true; }

// ---- Pages and tabs ----

int CMainFrameWindow::TabIndexOf(DuiLib::CControlUI* control) const {
  if (!m_pTabBar || !control || !control->GetInterface(u"Option")) return -1;
  return m_pTabBar->GetItemIndex(control);
}

// Page 3 gives the button at index 2; a page outside 1 to kPageCount gives null, which callers
// have to test.
DuiLib::COptionUI* CMainFrameWindow::GetTabButton(int page) const {
  return page >= 1 && page <= kPageCount ? m_pTabButtons[page - 1] : nullptr;
}

// Changes only the content area; the tab's selection and the data model's page are left to the
// caller. A page out of range shows page 1, and a page whose panel was not found is selected by
// its position.
void CMainFrameWindow::ShowPage(int page) {
  if (!m_pPageLayout) return;
  if (page < 1 || page > kPageCount) page = 1;
  if (m_pPagePanels[page - 1]) m_pPageLayout->SelectItem(m_pPagePanels[page - 1]);
  else m_pPageLayout->SelectItem(page - 1);
}

void CMainFrameWindow::SelectTab(int page) {
  DuiLib::COptionUI* tab = GetTabButton(page);
  if (tab && !tab->IsSelected()) tab->Selected(true);
}

// Answers a page number and not an index, so 0 is free to mean that no tab is selected.
int CMainFrameWindow::GetSelectedTabPage() const {
  for (int i = 0; i < kPageCount; ++i)
    if (m_pTabButtons[i] && m_pTabButtons[i]->IsSelected()) return i + 1;
  return 0;
}

int CMainFrameWindow::VisibleTabCount() const {
  int count = 0;
  for (DuiLib::CBubbleOptionUI* tab : m_pTabButtons)
    if (tab && tab->IsVisible()) ++count;
  return count;
}

// For the chat page the connection state can overrule the visible argument: state 3, also assumed
// without a chat manager, hides the tab, and state 2 shows it disabled. In other states the
// argument counts.
void CMainFrameWindow::SetTabVisible(int page, bool visible) {
  DuiLib::CBubbleOptionUI* tab =
      page >= 1 && page <= kPageCount ? m_pTabButtons[page - 1] : nullptr;
  if (!tab) return;
  bool enabled = true;
  if (page == 2) {
    IPTUIChatManager* chat = GetPTUIChatManager();
    const int state = chat ? chat->GetChatConnectionState() : 3;
    if (state == 3) {
      visible = false;
    } else if (state == 2) {
      // A restricted messenger keeps the tab in place, greyed, with the reason as its tip.
      visible = true;
      enabled = false;
      // The dot and the bubble go, so the disabled tab does not announce messages that cannot be
      // opened.
      tab->SetShowDot(false);
      tab->SetBubbleText(u"");
      tab->SetToolTip(Skarn::LoadResStringEx(kStringChatRestricted));
    }
  }
  tab->SetEnabled(enabled);
  // Read before the change, because both the move of the selection and the new layout below depend
  // on whether the visibility really changed.
  const bool wasVisible = tab->IsVisible();
  tab->SetVisible(visible);
  // Hiding the selected tab would leave its page open with no tab for it, so the first other
  // visible tab is activated.
  if (!visible && wasVisible && tab->IsSelected() && m_pTabBar) {
    for (int i = 0; i < m_pTabBar->GetCount(); ++i) {
      DuiLib::CControlUI* other = m_pTabBar->GetItemAt(i);
      if (other != tab && other->IsVisible() && other->GetInterface(u"Option")) {
        other->Activate();
        break;
      }
    }
  }
  // Before the first layout there is nothing to correct, since that layout will see the new
  // visibility itself.
  if (wasVisible != visible && m_bTopBarLaidOut) RelayoutTopBar();
}

void CMainFrameWindow::SetSearchBoxVisible(bool visible) {
  if (m_pSearchBox) m_pSearchBox->SetVisible(visible);
}

// Walks the tab bar from the selected tab in one direction, wraps at the ends and activates the
// first usable tab it meets.
void CMainFrameWindow::SwitchPage(bool forward) {
  if (!m_pTabBar) return;
  const int count = m_pTabBar->GetCount();
  if (count == 0) return;
  int current = -1;
  for (int i = 0; i < count; ++i) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(m_pTabBar->GetItemAt(i));
    if (option && option->IsSelected()) current = i;
  }
  // With nothing selected the walk starts before the first tab (or after the last).
  if (current < 0) current = forward ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, hence the added count. With five
    // tabs, back from index 0 gives -1 and then 4; forward from index 4 gives 5 and then 0.
    int index = ((current + (forward ? step : -step)) % count + count) % count;
    DuiLib::CControlUI* next = m_pTabBar->GetItemAt(index);
    if (!IsUsableTab(next)) continue;
    // The walk has come full circle, so the selected tab is the only usable one.
    if (index == current) return;
    if (m_pm.GetPaintWindow()) m_pm.SetNeedFocusIndicator(true);
    next->Activate();
    return;
  }
}

// ---- Focus keeping ----

// The chat page's input and its focus arrive with the chat pages; until then there is no
// chat input to remember.
void CMainFrameWindow::RememberChatFocus(int) {}

void CMainFrameWindow::RestoreChatFocus() {}

// ---- Search box and search detail ----

void CMainFrameWindow::SetSearchBoxText(const WCHAR* text) {
  // Null is accepted and empties the box.
  if (m_pSearchBox) m_pSearchBox->SetText(text ? text : u"");
}

void CMainFrameWindow::ClearSearchBox() { SetSearchBoxText(u""); }

void CMainFrameWindow::RestoreSearchPrompt() {
  if (!m_pSearchBox || m_pSearchBox->IsFocused()) return;
  m_pSearchBox->SetInset(kSearchInsetIdle);
  m_pSearchBox->SetPromptText(Skarn::LoadResStringEx(kStringSearchPrompt));
}

void CMainFrameWindow::FocusSearchBox() {
  if (!m_pSearchBox || !m_pSearchBox->GetManager()) return;
  // Dropping the focus first makes the next call a real change of focus even when the box already
  // had it, so its focus handling runs again.
  m_pm.SetFocus(nullptr);
  m_pSearchBox->SetFocus();
}

void CMainFrameWindow::SetSearchShortcutText(const Vrel::CStringW& text) {
  if (text.IsEmpty()) return;
  // A text such as Ctrl+F is kept as (CTRL+F). It is stored even while the label does not exist,
  // and InitWindow applies it then.
  m_searchHint = u"(" + text + u")";
  m_searchHint.MakeUpper();
  if (m_pCtrlF) m_pCtrlF->SetText(m_searchHint.GetString());
}

bool CMainFrameWindow::IsSearchDetailVisible() const {
  return m_pSearchDetail && m_pSearchDetail->IsVisible();
}

void CMainFrameWindow::ShowSearchDetail(bool show, bool usable, int tab, const WCHAR* keyword) {
  if (!m_pSearchDetail) return;
  // The content behind the panel is disabled while the panel is open, so it takes neither clicks
  // nor keys.
  if (m_pMainContent) m_pMainContent->SetEnabled(!show);
  // The panel has to be a notifier of the paint manager to hear its own controls; it is added
  // before it is filled and removed when it is hidden.
  if (show) m_pm.AddNotifier(m_pSearchDetail);
  else m_pm.RemoveNotifier(m_pSearchDetail);
  if (show) {
    m_pSearchDetail->ShowChannelTab(usable);
    m_pSearchDetail->SelectTab(tab);
    m_pSearchDetail->SetKeyword(keyword ? keyword : u"", false);
    // A null or empty keyword opens the panel in its start state instead of keeping the last
    // search.
    if (!keyword || !*keyword) m_pSearchDetail->ResetToStart();
  }
  m_pSearchDetail->SetVisible(show);
}

// Undoes what ShowSearchDetail did when the panel closes by itself: it hides the panel, removes
// the notifier and enables the main content again. The focus returns to the search box.
void CMainFrameWindow::OnFakePopupViewClose(CMaskControl*) {
  if (!m_pSearchDetail) return;
  m_pSearchDetail->SetVisible(false);
  m_pm.RemoveNotifier(m_pSearchDetail);
  if (m_pSearchBox && m_pHandler) m_pSearchBox->SetFocus();
  if (m_pMainContent) m_pMainContent->SetEnabled(true);
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // Only the phone page is told, and only while it is the selected page.
  if (GetMainFramePage() == 3 && sip) sip->OnSearchDetailShown(false);
}

void CMainFrameWindow::ShowPopupMask(bool show, IMaskControlListener* listener) {
  if (!m_pMask) return;
  const bool detail = IsSearchDetailVisible();
  if (m_pSearchDetail) m_pSearchDetail->SetEnabled(!show);
  // The mask can lie over an open search detail. When it goes, the main content stays disabled in
  // that case, because the detail still covers it.
  if (m_pMainContent) m_pMainContent->SetEnabled(!show && !detail);
  if (!detail)
    if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->OnPopupMaskShown(show);
  // The listener is dropped on hiding, so the mask does not keep a pointer to an object that may
  // be gone by the next time.
  m_pMask->SetListener(show ? listener : nullptr);
  m_pMask->SetVisible(show);
  // Repaints at once instead of waiting for the next paint message, so the mask does not appear or
  // vanish late.
  if (::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
}

// The docked-out chat windows and the chat pages' scalable areas follow the chat scale
// with the chat pages.
void CMainFrameWindow::ApplyChatScale() {}

// ---- Keyboard navigation with the phone page's child window ----

HWND CMainFrameWindow::GetPhoneChildWindow() const {
  // Page 3 is the phone page. On the other pages the answer is null, and the three navigation
  // methods below rely on that.
  if (GetSelectedTabPage() != 3) return nullptr;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::IsWindowVisible(child)) return child;
  return nullptr;
}

// Takes the focus back from the phone page's child window. Going forward it lands on the tab bar
// in the wide layout or the search box in the narrow one; going backward it lands on the call bar
// if usable, else on the avatar. False means that the focus was not moved.
bool CMainFrameWindow::EnterFrom(bool forward) {
  if (!GetPhoneChildWindow()) return false;
  DuiLib::CControlUI* first = m_pSource && m_pSource->IsLandscapeMode()
                                  ? static_cast<DuiLib::CControlUI*>(m_pTabBar)
                                  : static_cast<DuiLib::CControlUI*>(m_pSearchBox);
  DuiLib::CControlUI* last =
      m_pCallTopBar && m_pCallTopBar->IsVisible() && m_pCallTopBar->IsEnabled()
          ? static_cast<DuiLib::CControlUI*>(m_pCallTopBar)
          : static_cast<DuiLib::CControlUI*>(m_pAvatar);
  DuiLib::CControlUI* stop = forward ? first : last;
  if (!stop || !stop->IsVisible() || !stop->IsEnabled()) return false;
  stop->SetFocus();
  return true;
}

// While the phone page shows a child window the focus may not leave, whichever the direction.
bool CMainFrameWindow::CanLeave(bool) { return GetPhoneChildWindow() == nullptr; }

HWND CMainFrameWindow::GetNextChild(bool, HWND from) {
  HWND child = GetPhoneChildWindow();
  // Null when the focus already comes from that child, so the navigation does not hand it the
  // focus again.
  return child && child != from ? child : nullptr;
}
