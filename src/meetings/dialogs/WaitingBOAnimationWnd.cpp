#include "meetings/dialogs/WaitingBOAnimationWnd.h"

#include <algorithm>

#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/ResourceIds.h"
#include "module/YLPTUI.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/Skarn.h"
#include "vadorar/AppPropData.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kJoiningArrow[] = u"res='waiting_BO_arrow_left.svg' restype='TKIMGRES'";
constexpr WCHAR kLeavingArrow[] = u"res='waiting_BO_arrow_left.svg|r180' restype='TKIMGRES'";
constexpr WCHAR kLitBox[] = u"res='waiting_BO_animation_box.svg' restype='TKIMGRES' ";
constexpr WCHAR kDimBox[] = u"res='waiting_BO_animation_box.svg|:#FF4B4B4B' restype='TKIMGRES' ";

constexpr WCHAR kSection[] = u"KavoChat";
constexpr const WCHAR* kNewKeys[4] = {u"com.kavo.conf.pri_window_placement_normal_new_l",
                                      u"com.kavo.conf.pri_window_placement_normal_new_t",
                                      u"com.kavo.conf.pri_window_placement_normal_new_r",
                                      u"com.kavo.conf.pri_window_placement_normal_new_b"};
constexpr const WCHAR* kOldKeys[4] = {
    u"com.kavo.conf.pri_window_placement_normal_l", u"com.kavo.conf.pri_window_placement_normal_t",
    u"com.kavo.conf.pri_window_placement_normal_r", u"com.kavo.conf.pri_window_placement_normal_b"};
constexpr WCHAR kDpiKey[] = u"com.kavo.conf.pri_window_placement_normal_dpi";

constexpr int kMinSavedWidth = 160;
constexpr int kMinUsableSide = 100;
constexpr int kScreenTolerance = 2;
constexpr int kArrowGap = 5;

LONG* Side(RECT& rc, int i) {
  LONG* sides[4] = {&rc.left, &rc.top, &rc.right, &rc.bottom};
  return sides[i];
}

RECT NearestScreen(const RECT& rc) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &info)) return rc;
  return info.rcMonitor;
}

// Moves the rectangle onto its nearest screen without resizing it, as far as it fits.
RECT RestrictToScreen(const RECT& rc) {
  const RECT screen = NearestScreen(rc);
  RECT out = rc;
  const LONG dx = out.right > screen.right ? screen.right - out.right : 0;
  OffsetRect(&out, dx, 0);
  if (out.left < screen.left) OffsetRect(&out, screen.left - out.left, 0);
  const LONG dy = out.bottom > screen.bottom ? screen.bottom - out.bottom : 0;
  OffsetRect(&out, 0, dy);
  if (out.top < screen.top) OffsetRect(&out, 0, screen.top - out.top);
  return out;
}

RECT PrimaryScreen() {
  const POINT origin{0, 0};
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcMonitor;
}

}  // namespace

CWaitingBOAnimationWnd::CWaitingBOAnimationWnd() = default;
CWaitingBOAnimationWnd::~CWaitingBOAnimationWnd() = default;

LPCTSTR CWaitingBOAnimationWnd::GetWindowClassName() const { return u"kWaitingBOAnimationWnd"; }

UINT CWaitingBOAnimationWnd::GetSkinRes() { return meetings_res::kLayoutWaitingBOAnimationWnd; }

void CWaitingBOAnimationWnd::InitWindow() {
  m_pAnimRow = m_pm.FindControl(u"hor_anim");
  m_pArrow = m_pm.FindControl(u"ctrl_arrow");
  m_pBoxRow = m_pm.FindControl(u"hor_boxs");
  m_pTopLeft = m_pm.FindControl(u"ctrl_tl");
  m_pBottomLeft = m_pm.FindControl(u"ctrl_bl");
  m_pTopRight = m_pm.FindControl(u"ctrl_tr");
  m_pBottomRight = m_pm.FindControl(u"ctrl_br");
  DuiLib::CControlUI* description = m_pm.FindControl(u"lb_desc");
  m_pDescription =
      description ? static_cast<DuiLib::CLabelUI*>(description->GetInterface(u"Label")) : nullptr;
}

void CWaitingBOAnimationWnd::ShowForMode(int joining) {
  if (!m_pArrow || !m_pDescription) return;
  if (joining) {
    m_pArrow->SetBkImage(kJoiningArrow);
    CYLPTUI* ui = GetYLPTUI();
    IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
    if (const WCHAR* room = app ? app->GetBreakoutInfo() : nullptr) {
      Vrel::CStringW text = Skarn::LoadResStringEx(meetings_res::kStringJoiningBreakoutRoom, -1);
      text.Replace(u"%1", room);
      m_pDescription->SetText(text);
    }
  } else {
    m_pArrow->SetBkImage(kLeavingArrow);
    m_pDescription->SetText(Skarn::LoadResStringEx(meetings_res::kStringLeavingBreakoutRoom, -1));
  }
  const RECT place = GetPlacementRect();
  SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  const DuiLib::CDuiString said = m_pDescription->GetText();
  if (!said.IsEmpty()) NotifyAccText(said);
  ::SetTimer(m_hWnd, kAnimationTimerId, kAnimationPeriodMs, nullptr);
}

void CWaitingBOAnimationWnd::AnimateBoxes(int step) {
  if (!m_pTopLeft || !m_pBottomLeft || !m_pTopRight || !m_pBottomRight) return;
  // Each step lights the next box clockwise and dims the one it came from.
  DuiLib::CControlUI* const lit[4] = {m_pTopLeft, m_pTopRight, m_pBottomRight, m_pBottomLeft};
  DuiLib::CControlUI* const dim[4] = {m_pBottomLeft, m_pTopLeft, m_pTopRight, m_pBottomRight};
  lit[step]->SetBkImage(kLitBox);
  dim[step]->SetBkImage(kDimBox);
}

void CWaitingBOAnimationWnd::LayoutArrow() {
  if (!m_pAnimRow || !m_pBoxRow || !m_pArrow) return;
  RECT window = {};
  ::GetWindowRect(m_hWnd, &window);
  const int width = window.right - window.left;
  const int gap = kArrowGap * m_pm.GetScale() / 100;
  const int boxes = m_pBoxRow->GetFixedWidth(true);
  const RECT arrowPadding = m_pArrow->GetPadding();
  const int left = width / 2 - boxes / 2 - gap - arrowPadding.right - arrowPadding.left -
                   m_pArrow->GetFixedWidth(true);
  const int right = (width - boxes) / 2 - gap;
  m_pAnimRow->SetPadding(RECT{left, 0, right, 0});
}

void CWaitingBOAnimationWnd::SavePlacement() {
  if (m_bSkipNextSave) {
    m_bSkipNextSave = false;
    return;
  }
  RECT rc = {};
  ::GetWindowRect(m_hWnd, &rc);
  if (IsRectEmpty(&rc) || rc.right - rc.left < kMinSavedWidth) return;
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  if (!store) return;
  rc = RestrictToScreen(rc);
  for (int i = 0; i < 4; ++i) store->SetIntProperty(kNewKeys[i], *Side(rc, i), kSection);
  store->SetIntProperty(kDpiKey, DuiLib::CHighDpi::GetDpiFromRect(rc), kSection);
}

bool CWaitingBOAnimationWnd::LoadSavedPlacement(RECT* pRect) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  if (!store || !pRect) return false;
  RECT rc = {};
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    if (store->GetIntProperty(kNewKeys[i], value, kSection)) *Side(rc, i) = value;
  }
  if (IsRectEmpty(&rc) && rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0) {
    // Only the older keys, stored at the system's DPI.
    for (int i = 0; i < 4; ++i) {
      int value = 0;
      if (!store->GetIntProperty(kOldKeys[i], value, kSection)) return false;
      *Side(rc, i) = value;
    }
    rc = DuiLib::CHighDpi::ConvertPixel(rc, static_cast<int>(GetDpiForSystem()),
                                        DuiLib::CHighDpi::GetDpiFromRect(rc));
  } else {
    int dpi = 0;
    if (!store->GetIntProperty(kDpiKey, dpi, kSection) ||
        dpi != DuiLib::CHighDpi::GetDpiFromRect(rc))
      return false;
  }
  if (IsRectEmpty(&rc)) return false;
  const RECT screen = NearestScreen(rc);
  if (rc.left < screen.left - kScreenTolerance || rc.top < screen.top - kScreenTolerance ||
      rc.right > screen.right + kScreenTolerance || rc.bottom > screen.bottom + kScreenTolerance)
    return false;
  *pRect = rc;
  return true;
}

RECT CWaitingBOAnimationWnd::GetPlacementRect() {
  RECT saved = {};
  if (!LoadSavedPlacement(&saved)) saved = RECT{};
  if (!IsRectEmpty(&saved) && saved.right - saved.left >= kMinUsableSide &&
      saved.bottom - saved.top >= kMinUsableSide) {
    const RECT restricted = RestrictToScreen(saved);
    if (EqualRect(&saved, &restricted)) return saved;
  }
  RECT out = {};
  CalcWindowRect(&out, PrimaryScreen());
  return out;
}

void CWaitingBOAnimationWnd::GetWindowSize(RECT* pRect, const RECT& rcScreen) {
  if (!pRect) return;
  SIZE size = {};
  GetDefaultWindowSize(&size, rcScreen);
  int t = (size.cx - 249) / 6;
  t -= t % 16;
  const int strip = t < 160 ? 90 : t * 9 / 16;
  *pRect = RECT{0, 0, size.cx, size.cy + 6 + strip};
}

void CWaitingBOAnimationWnd::GetWindowRect(RECT* pRect, int, const RECT& rcAnchor) {
  GetWindowSize(pRect, rcAnchor);
}

LRESULT CWaitingBOAnimationWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_TIMER:
      if (wParam != kAnimationTimerId) break;
      m_nStep = (m_nStep + 1) % 4;
      AnimateBoxes(m_nStep);
      return 0;
    case WM_LBUTTONDOWN: PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, lParam); break;
    // The user cannot close it, whatever asks: the code that opened it destroys it.
    case WM_CLOSE: return 0;
    case WM_SIZE: LayoutArrow(); break;
    case WM_MOVE: SavePlacement(); break;
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kAnimationTimerId);
      m_pAnimRow = m_pArrow = m_pBoxRow = nullptr;
      m_pTopLeft = m_pBottomLeft = m_pTopRight = m_pBottomRight = nullptr;
      m_pDescription = nullptr;
      break;
  }
  return CPTUIWinPopupBase::HandleMessage(uMsg, wParam, lParam);
}
