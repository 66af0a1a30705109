#include "duilib/ComboWnd.h"

#include <algorithm>

#include "duilib/ComboUI.h"
#include "duilib/ListUI.h"
#include "win32/Win32.h"

namespace DuiLib {

namespace {

// The popup's list: its items take their look from the combo.
class CComboListUI : public CListUI {
 public:
  explicit CComboListUI(CComboUI* combo) : CListUI(false), m_pCombo(combo) {}
  TListInfoUI* GetListInfo() override { return m_pCombo->GetListInfo(); }

 private:
  CComboUI* m_pCombo;
};

// One row of the popup: the text of the combo's item, in the list's look.
class CComboRowUI : public CListContainerElementUI {
 public:
  void UseLook(const TListInfoUI& info) {
    m_dwSelectedBkColor = info.dwSelectedBkColor;
    m_dwHotBkColor = info.dwHotBkColor;
  }
  void PaintText(HDC hDC) override { DrawItemText(hDC, m_rcItem); }
};

}  // namespace

CComboWnd* CComboWnd::Open(CComboUI* owner) {
  CPaintManagerUI* ownerPm = owner->GetManager();
  if (!ownerPm || !ownerPm->GetPaintWindow()) return nullptr;
  auto* wnd = new CComboWnd(owner);
  if (!wnd->Build()) {
    wnd->m_pOwner = nullptr;
    if (wnd->m_hWnd && ::IsWindow(wnd->m_hWnd)) ::DestroyWindow(wnd->m_hWnd);  // deletes it
    else delete wnd;
    return nullptr;
  }
  return wnd;
}

RECT CComboWnd::PlaceBelowOrAbove(const RECT& combo, SIZE size, const RECT& work) {
  RECT rc = {combo.left, combo.bottom, combo.left + size.cx, combo.bottom + size.cy};
  if (rc.bottom > work.bottom && combo.top - size.cy >= work.top)
    rc = {combo.left, combo.top - size.cy, combo.left + size.cx, combo.top};
  return rc;
}

bool CComboWnd::Build() {
  CPaintManagerUI* ownerPm = m_pOwner->GetManager();
  HWND ownerWnd = ownerPm->GetPaintWindow();
  Create(ownerWnd, u"", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, RECT{});
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  m_pm.Init(m_hWnd);
  m_pm.SetUseParentResource(ownerPm);
  m_pm.SetDPI(ownerPm->GetDPI());
  m_pm.AddNotifier(this);

  auto* list = new CComboListUI(m_pOwner);
  const TListInfoUI* info = m_pOwner->GetListInfo();
  list->SetBkColor(info->dwBkColor != 0 ? info->dwBkColor : 0xFFFFFFFF);
  list->SetBorderColor(0xFF888888);
  list->SetBorderSize(1);
  list->SetInset({1, 1, 1, 1});
  m_pm.AttachDialog(list);
  m_pList = list;
  int rows = 0;
  for (int i = 0; i < m_pOwner->GetCount(); ++i) {
    CControlUI* item = m_pOwner->GetItemAt(i);
    auto* row = new CComboRowUI;
    row->SetText(item->GetText());
    row->SetFixedHeight(m_pOwner->GetDropItemHeight(i));
    row->SetEnabled(item->IsEnabled());
    row->UseLook(*info);
    list->Add(row);
    row->SetOwner(list);
    rows += row->GetFixedHeight();
  }
  list->SelectItem(m_pOwner->GetCurSel(), false, false, false);

  // The combo's rectangle on the screen.
  RECT combo = m_pOwner->GetPos();
  POINT topLeft = {combo.left, combo.top};
  POINT bottomRight = {combo.right, combo.bottom};
  ::ClientToScreen(ownerWnd, &topLeft);
  ::ClientToScreen(ownerWnd, &bottomRight);
  combo = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  const SIZE box = m_pOwner->GetDropBoxSize();
  const int width = box.cx > 0 ? m_pm.ToPixel(box.cx) : combo.right - combo.left;
  const int height = std::min(m_pm.ToPixel(rows + 2), m_pm.ToPixel(box.cy));
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  ::GetMonitorInfoW(::MonitorFromRect(&combo, MONITOR_DEFAULTTONEAREST), &mi);
  const RECT rc = PlaceBelowOrAbove(combo, {width, height}, mi.rcWork);
  ::SetWindowPos(m_hWnd, HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_SHOWWINDOW);
  m_pm.UpdateLayout();
  if (m_pList->GetCurSel() >= 0) m_pList->EnsureVisible(m_pList->GetCurSel());
  ::SetForegroundWindow(m_hWnd);
  ::SetFocus(m_hWnd);
  m_pm.SetFocus(m_pList);
  // The owner stays drawn active while its drop-down has the activation.
  ::SendMessageW(ownerWnd, WM_NCACTIVATE, TRUE, 0);
  return true;
}

void CComboWnd::Finish(int pick) {
  CComboUI* owner = m_pOwner;
  if (!owner) return;
  // ExitDropList dismisses this window.
  owner->ExitDropList(pick);
}

bool CComboWnd::PressIsOnCombo() const {
  CPaintManagerUI* ownerPm = m_pOwner->GetManager();
  if (!ownerPm || (::GetKeyState(VK_LBUTTON) & 0x8000) == 0) return false;
  POINT pt = {};
  ::GetCursorPos(&pt);
  ::ScreenToClient(ownerPm->GetPaintWindow(), &pt);
  const RECT& rc = m_pOwner->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

void CComboWnd::Dismiss() {
  m_pOwner = nullptr;
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  HWND ownerWnd = ::GetWindow(m_hWnd, GW_OWNER);
  const bool active = ::GetActiveWindow() == m_hWnd;
  ::ShowWindow(m_hWnd, SW_HIDE);
  // Closed by the user's key or pick: the activation goes back to the combo's window.
  if (active && ownerWnd) ::SetForegroundWindow(ownerWnd);
  Close();
}

void CComboWnd::DestroyNow() {
  m_pOwner = nullptr;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CComboWnd::OnFinalMessage(HWND) {
  if (m_pOwner) m_pOwner->OnDropWindowGone();
  delete this;
}

void CComboWnd::Notify(TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_ITEMCLICK && m_pList) Finish(m_pList->GetCurSel());
}

LRESULT CComboWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_RETURN: Finish(m_pList ? m_pList->GetCurSel() : -1); return 0;
        case VK_ESCAPE: Finish(-1); return 0;
        default: break;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (m_pOwner && PressIsOnCombo()) m_pOwner->IgnoreNextPress();
        Finish(-1);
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
