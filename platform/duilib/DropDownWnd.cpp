/*
 * Builds, shows and tears down a popup window on behalf of an owner control. A derived class
 * creates the window with CreatePopup and, once that has succeeded, shows it with ShowAtOwner,
 * which uses the owner's manager without testing it again. The shared state is m_pOwnerControl:
 * while it is set, keys and the loss of the activation reach the virtual hooks, and clearing it
 * silences them. The object deletes itself, in OnFinalMessage once its window is gone or in
 * Abandon when there is no window.
 */
#include "duilib/DropDownWnd.h"

#include "win32/Win32.h"

namespace DuiLib {

namespace {

// One row of a drop-down list: its text, in the list's look.
class CDropRowUI : public CListContainerElementUI {
 public:
  void UseLook(const TListInfoUI& info) {
    m_dwSelectedBkColor = info.dwSelectedBkColor;
    m_dwHotBkColor = info.dwHotBkColor;
  }
  void PaintText(HDC hDC) override { DrawItemText(hDC, m_rcItem); }
};

}  // namespace

void CDropDownWnd::AttachList(CListUI* list, DWORD bkColor) {
  list->SetBkColor(bkColor != 0 ? bkColor : 0xFFFFFFFF);
  list->SetBorderColor(0xFF888888);
  list->SetBorderSize(1);
  list->SetInset({1, 1, 1, 1});
  m_pm.AttachDialog(list);
}

int CDropDownWnd::AddRow(CListUI* list, LPCTSTR text, int height, bool enabled) {
  auto* row = new CDropRowUI;
  row->SetText(text);
  row->SetFixedHeight(height);
  row->SetEnabled(enabled);
  if (const TListInfoUI* info = list->GetListInfo()) row->UseLook(*info);
  list->Add(row);
  row->SetOwner(list);
  return row->GetFixedHeight();
}

// Goes above only when the whole popup fits there; with room on neither side it stays below. With
// a work area from 0 to 1000, an owner from 900 to 920 and a height of 200, below would end at
// 1120, so the popup takes 700 to 900.
RECT CDropDownWnd::PlaceBelowOrAbove(const RECT& owner, SIZE size, const RECT& work) {
  RECT rc = {owner.left, owner.bottom, owner.left + size.cx, owner.bottom + size.cy};
  if (rc.bottom > work.bottom && owner.top - size.cy >= work.top)
    rc = {owner.left, owner.top - size.cy, owner.left + size.cx, owner.top};
  return rc;
}

bool CDropDownWnd::CreatePopup() {
  CPaintManagerUI* ownerPm = m_pOwnerControl ? m_pOwnerControl->GetManager() : nullptr;
  if (!ownerPm || !ownerPm->GetPaintWindow()) return false;
  Create(ownerPm->GetPaintWindow(), u"", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, RECT{});
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  m_pm.Init(m_hWnd);
  m_pm.SetUseParentResource(ownerPm);
  m_pm.SetDPI(ownerPm->GetDPI());
  m_pm.AddNotifier(this);
  return true;
}

void CDropDownWnd::ShowAtOwner(SIZE size, CControlUI* focus) {
  HWND ownerWnd = m_pOwnerControl->GetManager()->GetPaintWindow();
  // The owner's rectangle on the screen.
  RECT owner = m_pOwnerControl->GetPos();
  POINT topLeft = {owner.left, owner.top};
  POINT bottomRight = {owner.right, owner.bottom};
  ::ClientToScreen(ownerWnd, &topLeft);
  ::ClientToScreen(ownerWnd, &bottomRight);
  owner = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  if (size.cx <= 0) size.cx = owner.right - owner.left;
  MONITORINFO mi = {};
  // GetMonitorInfoW fails unless the size is filled in first.
  mi.cbSize = sizeof(mi);
  ::GetMonitorInfoW(::MonitorFromRect(&owner, MONITOR_DEFAULTTONEAREST), &mi);
  const RECT rc = PlaceBelowOrAbove(owner, size, mi.rcWork);
  // Above its owner even when the owner stays on top of other windows.
  const bool topmost = (::GetWindowLongW(ownerWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  ::SetWindowPos(m_hWnd, topmost ? HWND_TOPMOST : HWND_TOP, rc.left, rc.top, rc.right - rc.left,
                 rc.bottom - rc.top, SWP_SHOWWINDOW);
  m_pm.UpdateLayout();
  ::SetForegroundWindow(m_hWnd);
  ::SetFocus(m_hWnd);
  if (focus) m_pm.SetFocus(focus);
  // The owner stays drawn active while its drop-down has the activation.
  ::SendMessageW(ownerWnd, WM_NCACTIVATE, TRUE, 0);
}

void CDropDownWnd::Abandon() {
  // Cleared first, so that OnFinalMessage does not call OwnerLost while the window is destroyed.
  m_pOwnerControl = nullptr;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);  // deletes it
  else delete this;
}

bool CDropDownWnd::PressIsOnOwner() const {
  CPaintManagerUI* ownerPm = m_pOwnerControl->GetManager();
  // The high bit tells that the button is down right now; an activation lost through the keyboard
  // therefore never counts as a press on the owner.
  if (!ownerPm || (::GetKeyState(VK_LBUTTON) & 0x8000) == 0) return false;
  POINT pt = {};
  ::GetCursorPos(&pt);
  ::ScreenToClient(ownerPm->GetPaintWindow(), &pt);
  const RECT& rc = m_pOwnerControl->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

void CDropDownWnd::Dismiss() {
  // Must come before the window is hidden: hiding takes the activation away, and WM_ACTIVATE would
  // otherwise call Cancel for a popup already being closed.
  m_pOwnerControl = nullptr;
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  HWND ownerWnd = ::GetWindow(m_hWnd, GW_OWNER);
  // Read before hiding, which moves the activation elsewhere.
  const bool active = ::GetActiveWindow() == m_hWnd;
  ::ShowWindow(m_hWnd, SW_HIDE);
  // Closed by the user's key or pick: the activation goes back to the owner's window.
  if (active && ownerWnd) ::SetForegroundWindow(ownerWnd);
  Close();
}

void CDropDownWnd::DestroyNow() {
  // With the owner cleared, OwnerLost stays silent. The object is gone after DestroyWindow, so
  // nothing may use it from there on.
  m_pOwnerControl = nullptr;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CDropDownWnd::OnFinalMessage(HWND) {
  // An owner still set here was not told of the closing by any other path, so it hears of it
  // before the object goes.
  if (m_pOwnerControl) OwnerLost();
  delete this;
}

LRESULT CDropDownWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        if (m_pOwnerControl) Cancel(false);
        return 0;
      }
      if (m_pOwnerControl && OnKey(wParam)) return 0;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The button and the cursor are read at once, while the press that took the activation is
        // still held.
        if (m_pOwnerControl) Cancel(PressIsOnOwner());
        return 0;
      }
      break;
    default: break;
  }
  LRESULT result = 0;
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

}  // namespace DuiLib
