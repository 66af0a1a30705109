/*
 * Drives the new-meeting menu: it makes the window object on first use, answers the window's
 * questions from the shared meeting option model, and writes the user's choices back to that
 * model. The window object outlives its native window, so the code asks for a live HWND and not
 * just for the pointer. With the mouse the sub-menu opens through the hover timer, with the
 * keyboard directly from OnMenuKey. Keys pressed in the sub-menu come back through
 * OnSubMenuMessage and run through the same key table.
 */
#include "mainframe/menus/NewMeetingMenuController.h"

#include <algorithm>

#include "duilib/CheckBoxUI.h"
#include "duilib/HighDpi.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/menus/NewMeetingMenuWnd.h"
#include "mainframe/menus/PMISubMenuController.h"
#include "mainframe/menus/PMISubMenuWnd.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

namespace {

constexpr int kNmcKeyDown = 3;
constexpr int kNmcKeyUp = 4;

// After the menu is closed the object is still there without a window, so a non-null pointer
// proves nothing; the handle must be set and still name a window.
bool NmcHasNativeWindow(DuiLib::CWindowWnd* window) {
  return window && window->GetHWND() && ::IsWindow(window->GetHWND());
}

}  // namespace

CNewMeetingMenuController::CNewMeetingMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CNewMeetingMenuController::~CNewMeetingMenuController() {
  // DestroyWindow delivers WM_DESTROY before it returns, and the window object handles that
  // message, so the native window has to go while m_pWindow is still alive.
  if (NmcHasNativeWindow(m_pWindow.get())) ::DestroyWindow(m_pWindow->GetHWND());
  m_pWindow.reset();
  m_hoverTimer.Stop();
}

CPTUIControllerBase* CNewMeetingMenuController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  if (controllerId != kPMISubMenuId) return nullptr;
  auto* child = new CPMISubMenuController(this);
  // A refused child belongs to nobody yet and is deleted here; once added, it is found again
  // through FindChildController.
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

CPTUIViewBase* CNewMeetingMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  EnsureWindow();
  return GetView();
}

CPTUIViewBase* CNewMeetingMenuController::GetView() {
  return m_pWindow ? static_cast<CPTUIViewBase*>(m_pWindow.get()) : nullptr;
}

CNewMeetingMenuWnd* CNewMeetingMenuController::EnsureWindow() {
  if (!m_pWindow) {
    m_pWindow = std::make_unique<CNewMeetingMenuWnd>();
    m_pWindow->SetController(this);
    // The controller has several bases, so each setter is given the pointer of the matching
    // interface; the window gets that interface back with a dynamic_cast.
    m_pWindow->SetEventHandler(static_cast<INewMeetingMenuEventHandler*>(this));
    m_pWindow->SetDataSource(static_cast<INewMeetingMenuWndDataSource*>(this));
  }
  return m_pWindow.get();
}

int CNewMeetingMenuController::ShowMenu(HWND owner, POINT screenPoint) {
  if (!EnsureWindow()) return 0;
  if (NmcHasNativeWindow(m_pWindow.get())) return 1;
  m_pWindow->CreateMenuWindow(owner, GetMainFrameScaleFactor());
  if (NmcHasNativeWindow(m_pWindow.get())) m_pWindow->ShowAt(screenPoint);
  return 1;
}

void CNewMeetingMenuController::CloseMenu() {
  if (NmcHasNativeWindow(m_pWindow.get())) m_pWindow->Close(1);
}

// ---- the options ----------------------------------------------------------------------

void CNewMeetingMenuController::OnUIEvent(int code, WPARAM kind, LPARAM value, LRESULT*) {
  if (code != kEventOption) return;
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!options) return;
  if (kind == static_cast<WPARAM>(kKindStartWithVideo)) {
    options->SetStartWithVideo(value ? 1 : 0);
  } else if (kind == static_cast<WPARAM>(kKindUsePMI)) {
    options->SetUsePMI(value != 0);
    // Turning the personal meeting off leaves the video choice as it stands.
    if (!value) return;
    // A personal meeting starts as its own settings say: the video choice follows them.
    const bool pmiVideo = options->IsPMIVideoOn();
    // The model isn't written here. With video on in the model and off for the personal meeting,
    // SetCheck(false, true) unticks the box and raises its notification, which returns to
    // OnUIEvent as the with-video kind with value 0 and is stored there. Equal values skip this
    // round trip.
    DuiLib::CCheckBoxUI* check = m_pWindow ? m_pWindow->GetWithVideoCheck() : nullptr;
    if (NmcHasNativeWindow(m_pWindow.get()) && check &&
        (options->IsStartWithVideo() != 0) != pmiVideo)
      check->SetCheck(pmiVideo, true);
  }
}

bool CNewMeetingMenuController::GetStartWithVideo() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  // Without a model the video option reads as on, while the personal meeting getters below fall
  // back to off and 0.
  return !options || options->IsStartWithVideo() != 0;
}

bool CNewMeetingMenuController::GetUsePMI() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options && options->GetPMIOptionFlag();
}

bool CNewMeetingMenuController::IsUsePMIEnabled() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options && options->IsPMIUsable();
}

LONGLONG CNewMeetingMenuController::GetPMINumber() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options ? options->GetPMINumber() : 0;
}

bool CNewMeetingMenuController::IsPMIHidden() {
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  return control && control->IsPMIHidden();
}

// ---- the sub-menu -----------------------------------------------------------------------

void CNewMeetingMenuController::OpenSubMenu(POINT screenPoint) {
  // This is the call that may create the sub-menu's controller; closing and querying use
  // FindChildController, so they never create one.
  auto* sub = dynamic_cast<CPMISubMenuController*>(GetOrCreateChildController(kPMISubMenuId));
  if (!sub || !NmcHasNativeWindow(m_pWindow.get())) return;
  DuiLib::CPaintManagerUI* manager = m_pWindow->GetPaintManager();
  if (!manager || !manager->GetPaintWindow()) return;
  // The window object is needed before the sub-menu is shown, because its width decides on which
  // side it opens.
  CPMISubMenuWnd* subWindow = sub->EnsureWindow();
  if (!subWindow) return;
  const POINT point = AdjustSubMenuPoint(screenPoint, subWindow->GetMenuWidth());
  sub->ShowSubMenu(manager->GetPaintWindow(), point, this);
}

// If the window or monitor can't be read, the point comes back unchanged. Example at 96 dpi: a
// monitor from 0 to 1920, a menu 200 wide, a sub-menu 150 wide and x = 1800. 1800 + 150 is not
// below 1920, so x becomes 1800 + 10 - 200 - 150 = 1460.
POINT CNewMeetingMenuController::AdjustSubMenuPoint(POINT point, int subMenuWidth) {
  if (!NmcHasNativeWindow(m_pWindow.get())) return point;
  RECT window = {};
  if (!::GetWindowRect(m_pWindow->GetHWND(), &window)) return point;
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return point;
  // The menu width and the monitor edges are scaled to 96-dpi units; a dpi of 0 or less counts as
  // 96.
  const int dpi = m_pWindow->GetWindowDpi() > 0 ? m_pWindow->GetWindowDpi() : 96;
  const int menuWidth = (window.right - window.left) * 96 / dpi;
  const int left = info.rcMonitor.left * 96 / dpi;
  const int right = info.rcMonitor.right * 96 / dpi;
  // The comparison is strict: a sub-menu that would end exactly on the right edge is moved to the
  // left too.
  if (point.x + subMenuWidth < right) return point;
  point.x = std::max(point.x + 10 - menuWidth - subMenuWidth, left);
  return point;
}

void CNewMeetingMenuController::CloseSubMenu() {
  auto* sub = dynamic_cast<CPMISubMenuController*>(FindChildController(kPMISubMenuId));
  if (sub) sub->CloseMenu();
}

bool CNewMeetingMenuController::IsSubMenuVisible() {
  auto* sub = dynamic_cast<CPMISubMenuController*>(FindChildController(kPMISubMenuId));
  return sub && sub->IsMenuVisible();
}

HWND CNewMeetingMenuController::GetSubMenuHwnd() {
  auto* sub = dynamic_cast<CPMISubMenuController*>(FindChildController(kPMISubMenuId));
  return sub ? sub->GetMenuHwnd() : nullptr;
}

void CNewMeetingMenuController::SetSubMenuTimer(bool start) {
  // Stopping first makes each new request wait the full 200 ms again.
  m_hoverTimer.Stop();
  if (start) m_hoverTimer.Start(kSubMenuHoverMs, this, false);
}

void CNewMeetingMenuController::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_hoverTimer || !NmcHasNativeWindow(m_pWindow.get())) return;
  m_hoverTimer.Stop();
  DuiLib::CListUI* list = m_pWindow->GetList();
  // The selection can change during the wait, so the row is checked again, and a sub-menu opened
  // by key in the meantime is left alone.
  if (list && list->GetCurSel() == kRowPMI && !IsSubMenuVisible())
    OpenSubMenu(m_pWindow->GetSubMenuAnchor());
}

LRESULT CNewMeetingMenuController::OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM,
                                                    BOOL& handled) {
  if (!NmcHasNativeWindow(m_pWindow.get())) return 0;
  // wParam is the window that gets the focus. It is null when no window of this thread takes it,
  // and that closes the menu as well.
  if (uMsg == WM_KILLFOCUS) {
    // Back to the menu keeps both; anywhere else closes the menu and its owned sub-menu.
    if (reinterpret_cast<HWND>(wParam) != m_pWindow->GetWindowHandle()) CloseMenu();
    handled = TRUE;
  } else if (uMsg == WM_KEYDOWN) {
    DuiLib::CListUI* list = m_pWindow->GetList();
    // A key from the sub-menu is judged by the row selected in the menu's list; without a list the
    // row is -1, which matches none of the rows.
    OnMenuKey(kNmcKeyDown, static_cast<WORD>(wParam), list ? list->GetCurSel() : -1);
    handled = TRUE;
  }
  return 0;
}

// ---- the keys ----------------------------------------------------------------------------

bool CNewMeetingMenuController::OnMenuKey(int eventType, WORD key, int selectedIndex) {
  if (!NmcHasNativeWindow(m_pWindow.get())) return true;
  auto* sub = dynamic_cast<CPMISubMenuController*>(FindChildController(kPMISubMenuId));
  const bool subVisible = IsSubMenuVisible();
  auto openSub = [this, &sub](bool clearHover) {
    OpenSubMenu(m_pWindow->GetSubMenuAnchor());
    // The child may not have existed when sub was first looked up, so it is looked up again after
    // opening. The lambda holds sub by reference, so the outer variable is updated too.
    sub = dynamic_cast<CPMISubMenuController*>(FindChildController(kPMISubMenuId));
    if (!sub) return;
    if (clearHover) sub->ClearHighlight();
    sub->MoveSelection(true);
  };
  const bool activate = key == VK_RETURN || key == VK_SPACE;
  // The two check rows toggle on key up only, so a held key, which repeats key down, doesn't flip
  // them again and again. The new state is the opposite of the model's, and the notification from
  // SetCheck stores it.
  if (eventType == kNmcKeyUp) {
    if (!activate) return true;
    if (selectedIndex == kRowWithVideo) {
      if (DuiLib::CCheckBoxUI* check = m_pWindow->GetWithVideoCheck())
        check->SetCheck(!GetStartWithVideo(), true);
    } else if (selectedIndex == kRowUsePMI) {
      if (DuiLib::CCheckBoxUI* check = m_pWindow->GetUsePMICheck())
        check->SetCheck(!GetUsePMI(), true);
    }
    return true;
  }
  if (eventType != kNmcKeyDown) return true;
  switch (key) {
    case VK_RETURN:
    case VK_SPACE:
      // On this row the first press opens the sub-menu and the next one activates the entry
      // selected in it.
      if (selectedIndex == kRowPMI) {
        if (subVisible && sub) sub->ActivateSelection();
        else if (!subVisible) openSub(true);
      }
      return true;
    case VK_ESCAPE:
      // Esc goes back one level at a time: first the sub-menu, then the menu.
      if (subVisible) CloseSubMenu();
      else CloseMenu();
      return true;
    case VK_LEFT: CloseSubMenu(); return true;
    case VK_RIGHT:
      if (selectedIndex == kRowPMI && !subVisible) openSub(false);
      return false;
    case VK_UP:
    case VK_DOWN:
      // With the sub-menu closed, true lets the list move its own selection. With it open, the
      // sub-menu's selection moves and false keeps the list on its row.
      m_pWindow->ClearHoverState();
      if (!subVisible) return true;
      if (selectedIndex == kRowPMI && sub) {
        sub->ClearHighlight();
        sub->MoveSelection(key == VK_DOWN);
      }
      return false;
    default: return true;
  }
}
