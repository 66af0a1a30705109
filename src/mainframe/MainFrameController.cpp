/*
 * Owns the main window and steers it from two inputs: hub notifications that arrive in OnNotify
 * and window messages that arrive in OnWindowMessage. The layout mode, page and saved rectangles
 * are kept in the data model; its setters store first and then notify synchronously, which leads
 * back here to OnLayoutModeChanged or OnPageChanged, where the window is brought into line. The
 * controller outlives its window, so a handler may run with no window at all and checks for a live
 * handle before using it. The flag m_rememberLayoutRect tells the layout handler whether the
 * current rectangle belongs to the mode being left.
 */
#include "mainframe/MainFrameController.h"

#include "account/IPTUIAccountManager.h"
#include "chat/list/ChatPageController.h"
#include "contacts/page/ContactsPageController.h"
#include "controls/ControlFactory.h"
#include "controls/ImageViewerUI.h"
#include "controls/PopupWindowMaskView.h"
#include "controls/TipXWndMgr.h"
#include "duilib/ControlUI.h"
#include "duilib/HighDpi.h"
#include "host/IAppClientState.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/PTMenuController.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "meetings/page/MeetingsPageController.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "module/ptui_plugin_manager.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/PhonePageController.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "search/SearchDetailController.h"
#include "search/SearchDetailPanel.h"
#include "skarn/ClickableRichEdit.h"
#include "skarn/LoadResString.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/ScreenInfo.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// An overlapped window with caption, system menu, sizing frame, minimise and maximise
// boxes that clips its children.
constexpr DWORD kMainFrameStyle = 0x02CF0000;
// Client widths in pixels at 100 %: wider than this is the wide layout.
constexpr int kWideLayoutMinWidth = 650;
// EnsureWideMinimumWidth widens a wide layout up to this client width, scaled to the window: at
// 150 % it is 1350 pixels.
constexpr int kWideMinimumWidth = 900;
// The client width below which ClampSizing does not let a drag go while the search detail is
// visible; the panel's own minimum can raise it.
constexpr int kSearchDetailMinWidth = 655;
// The account manager's reasons that sign the user out at once.
constexpr WPARAM kSignOutReasons[] = {1001, 1134, 1141};
constexpr int kSignOutNoticeKind = 3;

// The order in which the controller hears the hub.
constexpr UINT kSubscriptions[] = {
    kNotifyMainFrameWideLayout,
    kNotifyModuleUninit1,
    kNotifyAppEvent12,
    kNotifyAppStatePost,
    kNotifySignInResult,
    kNotifySignedOutState,
    kNotifyMessengerReconnecting,
    kNotifyConnectionStateChanged,
    kNotifyMyPresenceChanged,
    kNotifyMainFramePageChanged,
    kNotifyAppEvent22,
    kNotifyInvitationClosed,
    kNotifyUnreadCountsChanged,
    kNotifyPhoneUnreadChanged,
    kNotifySessionUpdated,
    kNotifyAppEvent7,
    kNotifyMinimizeMainFrame,
    kNotifyAlwaysShowMeetingControls,
    kNotifyMainFrameEvent,
    kNotifyAppEvent7Before,
    kNotifyQuitting,
    kNotifyShowMainFrameOnPage,
    kNotifyEnsureWideMinimumWidth,
    kNotifyPhoneAvailability,
    kNotifyChatServiceLimited,
    kNotifyChatServiceRestored,
    kNotifyChatFontScaleChanged,
    kNotifyAppEvent71,
};
// A new id changes this count and also needs its own case in OnNotify, where an id without one
// falls to the default and does nothing.
static_assert(sizeof(kSubscriptions) / sizeof(kSubscriptions[0]) == 28);

// Windows still counts a minimised window as visible, so the iconic test has to come first. A
// window that is already on screen is left alone, which keeps a maximised one maximised.
void ShowRestored(HWND hwnd) {
  if (::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  else if (!::IsWindowVisible(hwnd)) ::ShowWindow(hwnd, SW_SHOW);
}

// The rectangle starts zeroed, so a failed call gives width 0, which AutoSwitchLayoutMode reads as
// narrow.
int ClientWidth(HWND hwnd) {
  RECT rc = {};
  ::GetClientRect(hwnd, &rc);
  return rc.right - rc.left;
}

struct PageClass {
  const WCHAR* name;
  UINT controllerId;
};
// Ties the class names used in the window's layout to the child controllers that supply those
// panels. A name must be spelled as the layout spells it; only case is ignored.
constexpr PageClass kPageClasses[] = {
    {u"HomePanel", CMainFrameController::kHomePageId},
    {u"ChatPanel", CMainFrameController::kChatPageId},
    {u"PhonePanel", CMainFrameController::kPhonePageId},
    {u"MettingsPanel", CMainFrameController::kMeetingsPageId},
    {u"ContactsPanel", CMainFrameController::kContactsPageId},
    {u"SearchDetailView", CMainFrameController::kSearchDetailId},
};

bool SameClass(LPCTSTR a, const WCHAR* b) { return a && DuiLib::CompareNoCase(a, b) == 0; }

}  // namespace

// Subscribes before there is a window, so notifications can arrive while m_pWindow is still null.
CMainFrameController::CMainFrameController() : CPTUIControllerBase(nullptr, kControllerId) {
  RegisterNotifications();
}

// Leaves the hub first, so that nothing sent while the timers stop and the window goes down is
// handled by an object that is half destroyed.
CMainFrameController::~CMainFrameController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_idleTimer.Stop();
  m_hideSignInTimer.Stop();
  m_badgeTimer.Stop();
  m_copyTimer.Stop();
  m_bannerTimer.Stop();
  m_promptTimer.Stop();
  DestroyMainFrame();
}

void CMainFrameController::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kSubscriptions) hub->AddHandler(id, this);
}

// ---- Controller base ----

DuiLib::CControlUI* CMainFrameController::CreateControl(LPCTSTR) { return nullptr; }

// A page's class name leads to a child controller, and the control handed back is that child's
// view. The other known names give plain controls, and null tells the caller that the class is not
// handled here.
DuiLib::CControlUI* CMainFrameController::CreateControlEx(LPCTSTR pstrClass,
                                                          DuiLib::CPaintManagerUI* pManager) {
  if (!pstrClass) return nullptr;
  for (const PageClass& page : kPageClasses) {
    if (!SameClass(pstrClass, page.name)) continue;
    CPTUIControllerBase* child = CreateChildController(page.controllerId);
    if (!child || !m_pWindow) return nullptr;
    // Every panel is a control that is also its controller's view.
    return dynamic_cast<DuiLib::CControlUI*>(child->CreateView(pManager));
  }
  if (SameClass(pstrClass, u"NewAvatarUI")) return new Skarn::CNewAvatarUI;
  if (SameClass(pstrClass, u"ClickableRichEdit")) return new Skarn::CClickableRichEdit;
  if (SameClass(pstrClass, u"NotifyBarContainer")) return new CNotifyBarContainerUI;
  if (SameClass(pstrClass, u"PopupWindowMaskView")) return new CPopupWindowMaskView;
  if (SameClass(pstrClass, u"ImageViewer")) return CImageViewerUI::GetInstance(pManager, this);
  if (SameClass(pstrClass, u"ChatImage") || SameClass(pstrClass, u"ChatImageContainer"))
    return CreateCommonControl(pstrClass);
  return nullptr;
}

// Keeps at most one child for each id: an existing one is returned as it is. Null means an unknown
// id, no memory, or a child that the base did not accept.
CPTUIControllerBase* CMainFrameController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  CPTUIControllerBase* child = nullptr;
  switch (controllerId) {
    case kHomePageId: child = new (std::nothrow) CHomePageController(this); break;
    case kChatPageId: child = new (std::nothrow) CChatPageController(this); break;
    case kPhonePageId: child = new (std::nothrow) CPhonePageController(this); break;
    case kMeetingsPageId: child = new (std::nothrow) CMeetingsPageController(this); break;
    case kContactsPageId: child = new (std::nothrow) CContactsPageController(this); break;
    case kSearchDetailId: child = new (std::nothrow) CSearchDetailController(this); break;
    default: return nullptr;
  }
  if (!child) return nullptr;
  // A refused child has no owner yet, so it is deleted here. After a successful add it must not be
  // deleted by this method.
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

// Makes the window object but not its handle, which CreateMainFrame adds. Calling it again returns
// the same object and sets the same links once more.
CPTUIViewBase* CMainFrameController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pWindow) m_pWindow.reset(new (std::nothrow) CMainFrameWindow());
  if (!m_pWindow) return nullptr;
  m_pWindow->SetOwnerController(this);
  m_pWindow->SetController(this);
  m_pWindow->SetFaces(this, this);
  return m_pWindow.get();
}

CPTUIViewBase* CMainFrameController::GetView() { return m_pWindow.get(); }

void CMainFrameController::QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                                           DuiLib::CPaintManagerUI* pManager) {
  // Only the main window's own layout starts the plug-in: built for its paint manager, with
  // no parent (a layout built into a container of the window has one by now).
  if (!m_pWindow || pManager != m_pWindow->GetPaintManager() || !pControl || pControl->GetParent())
    return;
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  if (!plugins) return;
  plugins->ForwardInitModuleEx(reinterpret_cast<WPARAM>(m_pWindow->GetHWND()),
                               reinterpret_cast<WPARAM>(pControl), static_cast<WPARAM>(uLayoutId),
                               reinterpret_cast<WPARAM>(pManager));
}

// ---- Window life ----

bool CMainFrameController::IsWindowAlive() const {
  return m_pWindow && ::IsWindow(m_pWindow->GetHWND());
}

// Answers null instead of a stale handle once the window has been destroyed.
HWND CMainFrameController::GetMainFrameHwnd() const {
  return IsWindowAlive() ? m_pWindow->GetHWND() : nullptr;
}

bool CMainFrameController::IsMainFrameShown() const {
  return IsWindowAlive() && ::IsWindowVisible(m_pWindow->GetHWND());
}

int CMainFrameController::GetConferenceState() const {
  // A missing app or meeting module also gives 0, so callers then act as they do for state 0:
  // OpenMainFrame, for example, brings the window to the top instead of minimising it.
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  return meeting ? meeting->GetMeetingState() : 0;
}

int CMainFrameController::CreateMainFrame() {
  // A window destroyed from outside leaves its object behind; a new one starts clean.
  if (m_pWindow && !IsWindowAlive()) m_pWindow.reset();
  if (!m_pWindow) CreateView(nullptr);
  if (!m_pWindow) return 0;
  // With a live window this succeeds at once, so the steps below (menus, first page, waiting
  // sign-in) run once for each new handle.
  if (IsWindowAlive()) return 1;
  // The window is created with an empty rectangle. Its real place comes from PlaceWindow, which
  // OpenMainFrame and ShowMainFrame call while IsPlaced is false.
  m_pWindow->Create(nullptr, Skarn::LoadResStringEx(mainframe_res::kStringMainFrameTitle),
                    kMainFrameStyle, 0, 0, 0, 0, 0);
  if (!IsWindowAlive()) return 0;
  // The session menus open over the main window.
  CSessionMenuHelper::GetInstance()->Init(m_pWindow->GetHWND());
  // A new window starts on the page the user was on.
  OnPageChanged(GetCurrentPage());
  // A sign-in that came while there was no window to show it was only noted; it is applied now
  // that the window exists.
  if (m_signInAwaitsWindow) ApplySignInToWindow();
  return 1;
}

void CMainFrameController::ApplyLayeredStyle() {
  if (!IsWindowAlive()) return;
  HWND hwnd = m_pWindow->GetHWND();
  const LONG_PTR exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  const int state = GetConferenceState();
  if (state == 1 || state == 2) {
    // A window that has just become layered is not drawn until its attributes are set, so the
    // alpha call must follow. Alpha 255 keeps it fully opaque.
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
  } else if (exStyle & WS_EX_LAYERED) {
    ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
  }
}

int CMainFrameController::OpenMainFrame() {
  if (!CreateMainFrame()) return 0;
  // The quick search window anchored to the search box joins with the search window.
  if (!GetPTAppAPI()) return 0;
  const int mode = IsLandscapeMode();
  // Only a window without a place is positioned, so opening it again keeps where the user put it.
  // When no rectangle is stored for the mode, PlaceWindow receives an empty one.
  if (!m_pWindow->IsPlaced()) {
    RECT saved = {};
    GetSavedFramePosition(mode, saved);
    m_pWindow->PlaceWindow(mode, saved);
  }
  ApplyLayeredStyle();
  // The notification here applies the current mode to the window; the mode itself does not change.
  // With m_rememberLayoutRect left at 1, mode 1 would make OnLayoutModeChanged take the window's
  // rectangle for the narrow mode 0 and overwrite the saved one.
  if (m_skipNextLayoutNotify == 0) {
    m_rememberLayoutRect = 0;
    SendHub<kNotifyMainFrameWideLayout>(mode);
    m_rememberLayoutRect = 1;
  } else {
    // The request to skip holds for one opening only.
    m_skipNextLayoutNotify = 0;
  }
  // The handlers of the notification above ran synchronously, so the window is checked again
  // before its handle is used.
  if (!IsWindowAlive()) return 0;
  HWND hwnd = m_pWindow->GetHWND();
  ShowRestored(hwnd);
  if (GetConferenceState() != 0) ::ShowWindow(hwnd, SW_SHOWMINIMIZED);
  else Skarn::ActiveWindowToTop(hwnd, FALSE);
  CheckPendingRecording();
  return 1;
}

// Shows a window that exists already: unlike OpenMainFrame it neither creates one nor sends the
// layout notification, and it answers 0 when there is none.
int CMainFrameController::ShowMainFrame() {
  if (!IsWindowAlive()) return 0;
  if (!m_pWindow->IsPlaced()) {
    const int mode = IsLandscapeMode();
    RECT saved = {};
    GetSavedFramePosition(mode, saved);
    m_pWindow->PlaceWindow(mode, saved);
  }
  HWND hwnd = m_pWindow->GetHWND();
  ShowRestored(hwnd);
  ::SetForegroundWindow(hwnd);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
  return 1;
}

// Answers 1 only when it hid something. A minimised window still counts as visible and is hidden
// too.
int CMainFrameController::HideMainFrame() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  ::ShowWindow(m_pWindow->GetHWND(), SW_HIDE);
  return 1;
}

int CMainFrameController::MinimizeMainFrame() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  ::ShowWindow(m_pWindow->GetHWND(), SW_MINIMIZE);
  return 1;
}

// A hidden window stays hidden and gives 0; ShowMainFrame is the one that makes it appear.
int CMainFrameController::BringMainFrameToTop() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  HWND hwnd = m_pWindow->GetHWND();
  if (::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
  return 1;
}

// Works on a hidden window only, the reverse of the checks in the methods above, and leaves the
// activation with the window that has it.
int CMainFrameController::ShowMinimizedNoActivate() {
  if (!IsWindowAlive() || ::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  ::ShowWindow(m_pWindow->GetHWND(), SW_SHOWMINNOACTIVE);
  return 1;
}

void CMainFrameController::DestroyMainFrame() {
  if (IsWindowAlive()) {
    // The session registration belongs to the handle, so it is undone while the handle is still
    // valid.
    RegisterSessionNotification(false);
    ::DestroyWindow(m_pWindow->GetHWND());
  }
  // Runs even when the handle is already gone, so the object left behind by a window destroyed
  // elsewhere is released as well. A second call finds nothing left and does no harm.
  m_pWindow.reset();
  m_idleTimer.Stop();
  m_idleReference = 0;
}

// ---- Pages ----

int CMainFrameController::GetCurrentPage() const {
  // A stored page outside the valid range falls back to 1, the home page.
  const int page = GetMainFramePage();
  return page >= 1 && page <= CMainFrameWindow::kPageCount ? page : 1;
}

void CMainFrameController::SwitchPage(bool forward) {
  if (IsWindowAlive()) m_pWindow->SwitchPage(forward);
}

void CMainFrameController::OnTabSelected(int index) {
  if (index < 0 || index >= CMainFrameWindow::kPageCount || !IsWindowAlive()) return;
  // Tabs count from 0 and pages from 1: index 1 is page 2, chat, and index 3 is page 4, meetings.
  const int page = index + 1;
  SetMainFramePage(page);
  if (page == 4) SendWebServiceRequest(0, 9, 38, 61, {});
  // The chat tab's tip has done its work once the user opens the chat page.
  if (page == 2) CYLWndContainer::GetInstance()->HideTabTip();
}

void CMainFrameController::OnPageChanged(int page) {
  if (IsWindowAlive()) {
    CMainFrameDataModel* model = GetMainFrameDataModel();
    // The model has already moved the old page to "previous" when this runs. Going from chat (2)
    // to phone (3), GetPreviousPage gives 2, and the chat focus must be noted before ShowPage
    // changes the page. The way back restores it only after the chat page is shown.
    if (model && model->GetPreviousPage() == 2) m_pWindow->RememberChatFocus(0);
    m_pWindow->ShowPage(page);
    m_pWindow->SelectTab(page);
    if (page == 2) m_pWindow->RestoreChatFocus();
  }
  CSessionMenuHelper::GetInstance()->CloseMenus();
}

void CMainFrameController::OnShowOnPage(int page) {
  if (page < 1 || page > CMainFrameWindow::kPageCount) return;
  // Without a window this does nothing, but the page is still stored below, and CreateMainFrame
  // starts the next window on it.
  ShowMainFrame();
  if (page != GetMainFramePage()) SetMainFramePage(page);
}

// ---- Layout modes ----

int CMainFrameController::IsLandscapeMode() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  return model ? model->IsLandscapeMode() : 0;
}

int CMainFrameController::GetSavedFramePosition(int mode, RECT& rc) {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  return model && model->GetSavedRect(rc, mode) ? 1 : 0;
}

void CMainFrameController::OnLayoutModeChanged(int mode) {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (m_rememberLayoutRect == 1 && model && m_pWindow) {
    // The window still has the size of the mode it is leaving. When 1 (wide) arrives, leaving is 0
    // and the rectangle is stored as the narrow one. Code that raises this notification when the
    // rectangle does not belong to the mode being left clears m_rememberLayoutRect first.
    const int leaving = mode ? 0 : 1;
    RECT rc = {};
    if (m_pWindow->GetNormalRect(rc, leaving)) model->SetSavedRect(rc, leaving);
  }
  if (!IsWindowAlive()) return;
  m_pWindow->ApplyModeStyle(mode);
  m_pWindow->MoveTabBar(mode);
  m_pWindow->RelayoutSearchBox();
  m_pWindow->RelayoutForMode(mode);
  ::UpdateWindow(m_pWindow->GetHWND());
}

void CMainFrameController::AutoSwitchLayoutMode() {
  if (!IsWindowAlive()) return;
  HWND hwnd = m_pWindow->GetHWND();
  // The limit is strict and scaled: at 100 % a client width of 650 stays narrow and 651 turns
  // wide; at 150 % the limit is 975.
  const int scale = m_pWindow->GetPaintManager()->GetScale();
  const int wanted =
      IsWideLayoutAllowed() &&
              ClientWidth(hwnd) > DuiLib::CHighDpi::MulDivRound(kWideLayoutMinWidth, scale, 100)
          ? 1
          : 0;
  if (wanted == IsLandscapeMode()) return;
  RECT rc = {};
  ::GetWindowRect(hwnd, &rc);
  // The drag has already given the window its size for the new mode, so the rectangle is stored
  // under that mode, before the change is announced. The flag stays 0 until the synchronous
  // notification is over; otherwise OnLayoutModeChanged would store the same rectangle for the
  // mode being left too.
  m_rememberLayoutRect = 0;
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->SetSavedRect(rc, wanted);
  SetMainFrameLandscapeMode(wanted);
  m_rememberLayoutRect = 1;
}

void CMainFrameController::ToggleViewMode() {
  const int wide = IsLandscapeMode();
  // Listeners hear this while the mode is still wide. The flag m_rememberLayoutRect is not cleared
  // here as it is in AutoSwitchLayoutMode, so the rectangle of the mode being left can be kept for
  // the next toggle.
  if (wide) SendHub<kNotifyLeavingWideLayout>();
  SetMainFrameLandscapeMode(wide ? 0 : 1);
}

void CMainFrameController::OnUserDataReloaded() {
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->Load();
  // Checked after the load, so that a wide mode is not kept where the edition does not allow it.
  if (!IsWideLayoutAllowed()) SetMainFrameLandscapeMode(0);
}

bool CMainFrameController::IsWideLayoutAllowed() {
  // Starts as allowed, so a hook that leaves the value untouched permits the wide layout.
  int allowed = 1;
  InvokeEditionHook(20, 168, 1, &allowed);
  return allowed != 0;
}

void CMainFrameController::RefreshAccountView() {
  UpdateTabVisibility();
  UpdateUserInfo();
  UpdateTitle();
}

// Answers true only when it resized the window; OnNotify then calls KeepInsideScreen, because the
// left edge stays put and the right one may have left the screen.
bool CMainFrameController::EnsureWideMinimumWidth() {
  if (!IsWindowAlive() || IsLandscapeMode() != 1) return false;
  HWND hwnd = m_pWindow->GetHWND();
  const int scale = m_pWindow->GetPaintManager()->GetScale();
  const int minimum = DuiLib::CHighDpi::MulDivRound(kWideMinimumWidth, scale, 100);
  RECT client = {};
  ::GetClientRect(hwnd, &client);
  if (client.right - client.left >= minimum) return false;
  RECT rc = {};
  ::GetWindowRect(hwnd, &rc);
  // The minimum is a client width while SetWindowPos takes the outer one. At 100 %, a window 816
  // wide with a client of 800 has a frame of 16 and grows to 916.
  const int frame = (rc.right - rc.left) - (client.right - client.left);
  ::SetWindowPos(hwnd, nullptr, 0, 0, minimum + frame, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void CMainFrameController::KeepInsideScreen() {
  if (!IsWindowAlive()) return;
  HWND hwnd = m_pWindow->GetHWND();
  RECT rc = {};
  ::GetWindowRect(hwnd, &rc);
  if (Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE))
    ::SetWindowPos(hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

// Corrects the rectangle proposed by WM_SIZING in place, and only while the search detail is
// visible.
void CMainFrameController::ClampSizing(WPARAM edge, RECT* rc) {
  if (!rc || !IsWindowAlive() || !m_pWindow->IsSearchDetailVisible()) return;
  HWND hwnd = m_pWindow->GetHWND();
  int minimum = kSearchDetailMinWidth;
  if (CSearchDetailPanel* panel = m_pWindow->GetSearchDetailPanel())
    minimum = std::max(minimum, panel->GetViewMinWidth());
  const int scale = m_pWindow->GetPaintManager()->GetScale();
  RECT window = {}, client = {};
  ::GetWindowRect(hwnd, &window);
  ::GetClientRect(hwnd, &client);
  const int frame = (window.right - window.left) - (client.right - client.left);
  // Both minimums are for 100 % and are scaled together here; the frame is already in real pixels
  // and is added after. At 200 %, 655 becomes 1310, and a frame of 16 makes it 1326.
  const int outer = DuiLib::CHighDpi::MulDivRound(minimum, scale, 100) + frame;
  if (rc->right - rc->left >= outer) return;
  // The edge being dragged gives way and the opposite one stays, so the window does not slide
  // along with the pointer. Dragging only the top or bottom does not change the width, so those
  // edges need no case.
  switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_TOPLEFT:
    case WMSZ_BOTTOMLEFT: rc->left = rc->right - outer; break;
    case WMSZ_RIGHT:
    case WMSZ_TOPRIGHT:
    case WMSZ_BOTTOMRIGHT: rc->right = rc->left + outer; break;
    default: break;
  }
}

// ---- Window messages ----

void CMainFrameController::OnCloseRequest() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppClientState* state = app ? app->GetClientState() : nullptr;
  // Closing never destroys the window here. Without a client state to ask, it is minimised, so it
  // stays reachable from the taskbar.
  if (state && state->IsCloseToHide()) HideMainFrame();
  else MinimizeMainFrame();
  SendHub<kNotifyTrayClientState>();
}

LRESULT CMainFrameController::OnWindowMessage(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                              BOOL& handled) {
  LRESULT result = 0;
  switch (uMsg) {
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
    case WM_CREATE:
    // One flag for four messages: only entering the size-move loop sets it, while leaving the
    // loop, creation and destruction clear it.
    case WM_DESTROY: m_inSizeMove = uMsg == WM_ENTERSIZEMOVE ? 1 : 0; break;
    case WM_SIZE:
      // The mode follows the width only while the user drags; a size set by code, such as a
      // placement, does not switch it.
      if (m_inSizeMove) AutoSwitchLayoutMode();
      if (wParam == SIZE_RESTORED) SendHub<kNotifyMainFrameShown>();
      break;
    case WM_SIZING: ClampSizing(wParam, reinterpret_cast<RECT*>(lParam)); break;
    case WM_CLOSE:
      OnCloseRequest();
      handled = TRUE;
      break;
    case WM_SHOWWINDOW:
      if (wParam) SendHub<kNotifyMainFrameShown>();
      else SendHub<kNotifyTrayClientState>();
      break;
    case WM_NCACTIVATE:
      if (wParam == 1) SendHub<kNotifyMainFrameShown>();
      break;
    case WM_WTSSESSION_CHANGE: OnSessionChange(); break;
    default: break;
  }
  // The plug-ins hear every message after the controller, including those handled above.
  if (ptui_plugin_manager* plugins = GetPTUIPluginManager())
    if (m_pWindow) plugins->OnMainWindowMessage(m_pWindow->GetHWND(), uMsg, wParam, lParam);
  return result;
}

// The main menu hangs from the avatar: its right edge 2 pixels right of the avatar's, its
// top at the avatar's bottom. The hint picks the first selection (0 the first item, 1 the
// last, -1 none for a click).
void CMainFrameController::OnAvatarClicked(int focusHint) {
  Skarn::CNewAvatarUI* avatar = m_pWindow ? m_pWindow->GetAvatar() : nullptr;
  const HWND hwnd = m_pWindow ? m_pWindow->GetHWND() : nullptr;
  CPTMenuController* root = GetPTMenuController();
  if (!avatar || !hwnd || !root) return;
  auto* menu = dynamic_cast<CMainMenuController*>(
      root->GetOrCreateChildController(CMainMenuController::kControllerId));
  if (!menu) return;
  const RECT rc = avatar->GetPos();
  POINT anchor = {rc.right + 2, rc.bottom};
  DuiLib::CHighDpi::ClientToScreenHdpi(hwnd, &anchor, m_pWindow->GetPaintManager()->GetScale());
  menu->ShowMenu(hwnd, anchor, focusHint);
}

// The quick search window and the meetings list arrive with their own windows; the main
// window already reports to these.
void CMainFrameController::OnSearchTextChanged(const WCHAR*) {}
void CMainFrameController::OnMeetingsMessage(WPARAM, LPARAM) {}
void CMainFrameController::ShowSearchWindow() {}

// Posts the same notification that a real change of the counts sends, so the refresh takes the
// usual way through OnNotify and the badge timer.
void CMainFrameController::RefreshBadges() { PostHub<kNotifyUnreadCountsChanged>(0, 0); }

void CMainFrameController::OnDpiChanged() {
  UpdateTitle();
  CNewTipXWndMgr::GetInstance()->RepositionAll(true);
}

void CMainFrameController::OnWindowMoved() { CNewTipXWndMgr::GetInstance()->RepositionAll(true); }

// ---- Hub ----

void CMainFrameController::OnMinimizeRequest(WPARAM value) {
  if (!IsWindowAlive()) return;
  HWND hwnd = m_pWindow->GetHWND();
  // Value 1 minimises, any other value undoes it. A second 1 finds the window minimised and leaves
  // m_wasRestored as it is, so the undo still works, while a window the user had minimised
  // beforehand is not brought back.
  if (value == 1) {
    if (!::IsIconic(hwnd)) {
      ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      // A window disabled under a modal dialog ignores the command: only a minimising that
      // happened is undone later.
      m_wasRestored = ::IsIconic(hwnd) ? 1 : 0;
    }
    return;
  }
  if (m_wasRestored) ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  m_wasRestored = 0;
}

void CMainFrameController::OnMainFrameEvent(WPARAM value) {
  bool known = false;
  for (WPARAM reason : kSignOutReasons) known = known || reason == value;
  if (!known) return;
  // Signs out before the notice is shown; without an account manager the notice still appears.
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
  CYLWndContainer::GetInstance()->ShowStatusDialog(0, kSignOutNoticeKind);
}

void CMainFrameController::OnConferenceStateChanged() {
  CToasterMgr::GetInstance();
  IYLPTAppAPI* app = GetPTAppAPI();
  IPTUIAccountManager* account = GetPTUIAccountManager();
  // The call-invitation manager hears the conference state with the phone pages.
  if (app && account) {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    // State 0 brings the other windows back, state 1 minimises them only when nobody is logged in,
    // and further states leave them alone.
    switch (GetConferenceState()) {
      // A shown update window keeps the other windows where they are.
      case 0:
        if (!container->IsUpdateWndVisible()) container->RestoreAll();
        break;
      case 1:
        if (!account->IsLoggedIn()) container->MinimizeAll();
        break;
      default: break;
    }
  }
  // Outside the check above on purpose of the fallback: without the app module the state reads 0
  // and the layered style is removed.
  ApplyLayeredStyle();
}

void CMainFrameController::OnNotify(UINT id, WPARAM value1, LPARAM) {
  switch (id) {
    // This and the next case usually run inside the model's setter, so the code that changed the
    // page or mode continues only after the window has been updated.
    case kNotifyMainFramePageChanged:
      OnPageChanged(HubValue1<kNotifyMainFramePageChanged>(value1));
      break;
    case kNotifyMainFrameWideLayout:
      OnLayoutModeChanged(HubValue1<kNotifyMainFrameWideLayout>(value1));
      break;
    case kNotifyShowMainFrameOnPage:
      OnShowOnPage(HubValue1<kNotifyShowMainFrameOnPage>(value1));
      break;
    case kNotifyEnsureWideMinimumWidth:
      if (EnsureWideMinimumWidth()) KeepInsideScreen();
      break;
    case kNotifyAppEvent7Before: OnUserDataReloaded(); break;
    case kNotifyModuleUninit1: DestroyMainFrame(); break;
    case kNotifyMinimizeMainFrame:
      OnMinimizeRequest(HubValue1<kNotifyMinimizeMainFrame>(value1));
      break;
    case kNotifyAlwaysShowMeetingControls: break;  // the meetings page's list and direct share
    case kNotifyMainFrameEvent: OnMainFrameEvent(HubValue1<kNotifyMainFrameEvent>(value1)); break;
    case kNotifyInvitationClosed: CToasterMgr::GetInstance(); break;
    case kNotifyAppEvent22: OnConferenceStateChanged(); break;
    case kNotifyChatFontScaleChanged:
      if (IsWindowAlive()) m_pWindow->ApplyChatScale();
      // The phone plug-in is asked to rescale only once the phone page, 3, has its panel.
      if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
        if (IsWindowAlive() && m_pWindow->HasPagePanel(3)) sip->ApplyChatScale();
      break;
    case kNotifySignInResult: OnSignedIn(HubValue1<kNotifySignInResult>(value1)); break;
    case kNotifyAppEvent7:
      RefreshAccountView();
      if (IsWindowAlive()) m_pWindow->SetTabBubbleText(u"tbtn_chats", u"");
      break;
    case kNotifySignedOutState: OnSignedOut(); break;
    case kNotifyQuitting: OnSigningOut(); break;
    case kNotifyAppStatePost: RefreshAccountView(); break;
    case kNotifyAppEvent12: UpdateAvatar(); break;
    // These four arm one timer instead of updating the badges on the spot.
    case kNotifyUnreadCountsChanged:
    case kNotifySessionUpdated:
    case kNotifyChatServiceRestored:
    case kNotifyPhoneUnreadChanged: ArmBadgeTimer(); break;
    case kNotifyPhoneAvailability:
      OnPhoneAvailabilityChanged(HubValue1<kNotifyPhoneAvailability>(value1));
      break;
    // Nothing reads the launch action the calendar add-in stores: acting on it takes the
    // calendar bridge's scheduling operations, which are not built yet, so it stays stored
    // for them.
    case kNotifyAppEvent71: break;
    case kNotifyMessengerReconnecting: OnConnectionLost(); break;
    case kNotifyConnectionStateChanged:
      OnConnectionResult(HubValue1<kNotifyConnectionStateChanged>(value1));
      break;
    case kNotifyMyPresenceChanged: UpdatePresence(); break;
    case kNotifyChatServiceLimited:
      // Stopping first makes the idle monitor start afresh even if it was already running.
      m_idleTimer.Stop();
      ArmIdleMonitor();
      break;
    default: break;
  }
}

bool CMainFrameController::IsSearchDetailVisible() const {
  return IsWindowAlive() && m_pWindow->IsSearchDetailVisible();
}
