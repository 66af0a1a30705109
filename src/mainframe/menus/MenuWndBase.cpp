#include "mainframe/menus/MenuWndBase.h"

#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/menus/CustomizeTabButton.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "mainframe/menus/ListUIWithoutAccNotify.h"
#include "win32/Win32.h"

CMenuWndBase::CMenuWndBase() = default;

CMenuWndBase::~CMenuWndBase() {
  ClearAccItems();
  if (m_pAccProxy) KAccDestroyProxyObject(m_pAccProxy);
  m_pAccProxy = nullptr;
}

bool CMenuWndBase::IsActivatable() { return true; }

HWND CMenuWndBase::CreateMenuWnd(HWND parent, LPCTSTR name, DWORD style, DWORD exStyle, int x,
                                 int y, int cx, int cy, HMENU menu, int scaleFactor) {
  HWND hwnd = CreateDuiWindow(parent, name, style, exStyle, scaleFactor);
  if (hwnd && (x || y || cx || cy))
    ::SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  (void)menu;
  return hwnd;
}

HWND CMenuWndBase::CreateMenuWindow(HWND parent, int scaleFactor) {
  DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
  if (!IsActivatable()) exStyle |= WS_EX_NOACTIVATE;
  return CreateMenuWnd(parent, nullptr, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, exStyle, 0, 0,
                       0, 0, nullptr, scaleFactor);
}

void CMenuWndBase::ShowAt(POINT pt) {
  if (!HasWindow()) return;
  UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
  if (!IsActivatable()) flags |= SWP_NOACTIVATE;
  ::SetWindowPos(m_hWnd, nullptr, pt.x, pt.y, 0, 0, flags);
}

void CMenuWndBase::CloseMenu() {
  if (HasWindow()) Close(1);
}

void CMenuWndBase::OnMenuDestroy() {}
void CMenuWndBase::BuildAccItems() {}

void CMenuWndBase::OnDefaultCancel() { CloseMenu(); }

UINT CMenuWndBase::GetSkinRes() { return GetLayoutId(); }

DuiLib::CControlUI* CMenuWndBase::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  if (name == u"ListContainerElementUIEx") return new CListContainerElementUIEx();
  if (name == u"ListWithoutAccNotify") return new CListUIWithoutAccNotify();
  if (name == u"CustomizeTabButton") return new CCustomizeTabButton();
  return nullptr;
}

void CMenuWndBase::SetMenuList(DuiLib::CListUI* list) {
  m_pMenuList = list;
  ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CMenuWndBase::OnMenuMouseMove(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  if (!m_pMenuList) return 0;
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  if (x == m_nLastMouseX && y == m_nLastMouseY) {
    // The same position again (a window moved under the cursor, a re-sent move): the
    // selection stays and the paint manager hears nothing.
    handled = TRUE;
    return 0;
  }
  m_nLastMouseX = x;
  m_nLastMouseY = y;
  DuiLib::CListContainerElementUI* item = FindItemAtPoint({x, y});
  if (item && !item->IsSelected()) item->Select(true);
  return 0;
}

LRESULT CMenuWndBase::OnMouseActivate(UINT, WPARAM, LPARAM, BOOL& handled) {
  handled = TRUE;
  return IsActivatable() ? MA_ACTIVATE : MA_NOACTIVATE;
}

LRESULT CMenuWndBase::OnMenuWindowDestroy(UINT, WPARAM, LPARAM, BOOL&) {
  OnMenuDestroy();
  m_pMenuList = nullptr;
  ClearAccItems();
  ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
  return 0;
}

LRESULT CMenuWndBase::OnGetObject(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  handled = TRUE;
  if (!m_pAccProxy) m_pAccProxy = KAccCreateProxyObject(0, this);
  if (!m_pAccProxy) return 0;
  if (m_accItems.empty()) BuildAccItems();
  return LresultFromObject(IID_IAccessible, wParam, m_pAccProxy);
}

DuiLib::CListContainerElementUI* CMenuWndBase::FindItemAtPoint(POINT pt) {
  if (!m_pMenuList) return nullptr;
  for (int i = 0; i < m_pMenuList->GetCount(); ++i) {
    auto* element = dynamic_cast<DuiLib::CListContainerElementUI*>(m_pMenuList->GetItemAt(i));
    if (!element) continue;
    RECT rc = element->GetPos();
    if (::PtInRect(&rc, pt)) return element;
  }
  return nullptr;
}

void CMenuWndBase::MoveSelection(bool forward) {
  if (!m_pMenuList) return;
  const int count = m_pMenuList->GetCount();
  if (count <= 0) return;
  const int current = m_pMenuList->GetCurSel();
  int from = forward ? current + 1 : current - 1;
  if (current < 0) from = forward ? 0 : count - 1;
  const int next = m_pMenuList->GetNextItem(from, forward);
  if (next >= 0) m_pMenuList->SelectItem(next, false, false, true);
}

void CMenuWndBase::ClearHoverState() {
  if (!m_pMenuList) return;
  for (int i = 0; i < m_pMenuList->GetCount(); ++i) {
    DuiLib::CControlUI* control = m_pMenuList->GetItemAt(i);
    auto* item =
        control ? static_cast<DuiLib::IListItemUI*>(control->GetInterface(u"ListItem")) : nullptr;
    if (item && item->IsHot()) item->HoverItem(false);
  }
}

void CMenuWndBase::ActivateSelectedItem() {
  if (!m_pMenuList) return;
  const int current = m_pMenuList->GetCurSel();
  if (current < 0) return;
  if (DuiLib::CControlUI* item = m_pMenuList->GetItemAt(current)) item->Activate();
}

void CMenuWndBase::ClearAccItems() { m_accItems.clear(); }

void CMenuWndBase::ResetAccItemFocus() {
  for (auto& item : m_accItems) item->m_bFocused = 0;
}

void CMenuWndBase::MarkAccItemFocused(int index, int checkState) {
  if (index < 0 || index >= static_cast<int>(m_accItems.size())) return;
  ResetAccItemFocus();
  m_accItems[static_cast<size_t>(index)]->m_bFocused = 1;
  m_accItems[static_cast<size_t>(index)]->m_nCheckState = checkState;
  ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, index + 1);
}

int CMenuWndBase::GetItemCount() { return static_cast<int>(m_accItems.size()); }

IKAccViewMenuItemStub* CMenuWndBase::GetItem(int index) {
  if (index < 0 || index >= GetItemCount()) return nullptr;
  return m_accItems[static_cast<size_t>(index)].get();
}

void CMenuWndBase::DoItemAction(int) {}

HWND CMenuWndBase::GetWindowHandle() { return m_hWnd; }

int CMenuWndBase::GetFocusedItemIndex() {
  for (size_t i = 0; i < m_accItems.size(); ++i)
    if (m_accItems[i]->m_bFocused) return static_cast<int>(i);
  return -1;
}

RECT CMenuWndBase::GetMenuRect() {
  RECT rc = {0, 0, 0, 0};
  if (HasWindow()) ::GetWindowRect(m_hWnd, &rc);
  return rc;
}

RECT CMenuWndBase::GetItemRect(int) { return {0, 0, 0, 0}; }

bool CMenuWndBase::RouteMenuMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  BOOL handled = FALSE;
  switch (uMsg) {
    case WM_MOUSEACTIVATE: result = OnMouseActivate(uMsg, wParam, lParam, handled); break;
    case WM_MOUSEMOVE: result = OnMenuMouseMove(uMsg, wParam, lParam, handled); break;
    case WM_DESTROY: result = OnMenuWindowDestroy(uMsg, wParam, lParam, handled); break;
    case WM_GETOBJECT:
      result = OnGetObject(uMsg, wParam, lParam, handled);
      // Every WM_GETOBJECT is answered here, 0 for objects the menu does not serve.
      handled = TRUE;
      break;
    default: break;
  }
  return handled != FALSE;
}

RECT CMenuWndBase::GetListElementScreenRect(int index) {
  RECT rc = {0, 0, 0, 0};
  if (!HasWindow() || !m_pMenuList || index < 0 || index >= m_pMenuList->GetCount()) return rc;
  DuiLib::CControlUI* item = m_pMenuList->GetItemAt(index);
  if (!item) return rc;
  RECT pos = item->GetPos();
  POINT topLeft = {pos.left, pos.top};
  POINT bottomRight = {pos.right, pos.bottom};
  ::ClientToScreen(m_hWnd, &topLeft);
  ::ClientToScreen(m_hWnd, &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool CMenuWndBase::HasWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
