/*
 * Shows a popup menu in a window that is not activated and runs no message loop of its own. Init
 * records the owner, provider and observer; ShowMenu builds the window, its manager and the items
 * when there is no live window, then measures and places it. The items belong to the root, while
 * m_keyItems and m_pHot are plain pointers that CloseMenu clears before the tree goes. Keys and
 * clicks end in ClickItem, which hides the window rather than destroying it, so a later ShowMenu
 * finds the same items again.
 */
#include "duilib/ModelessMenu.h"

#include <algorithm>

#include "duilib/MenuItemXML.h"
#include "duilib/VerticalLayoutUI.h"
#include "win32/Win32.h"

namespace DuiLib {

CModelessMenu::CModelessMenu() = default;

CModelessMenu::~CModelessMenu() { CloseMenu(); }

void CModelessMenu::Init(HWND owner, IModelessWindowUIProvider* provider,
                         UIMenu::IMenuObserver* observer) {
  // CloseMenu also clears the provider and the observer, so it has to run before the new ones are
  // stored.
  CloseMenu();
  m_hOwner = owner;
  m_pProvider = provider;
  m_pObserver = observer;
}

bool CModelessMenu::IsMenuShown() const {
  return m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd);
}

bool CModelessMenu::ShowMenu(POINT screen) {
  if (!m_pProvider) return false;
  if (!(m_hWnd && ::IsWindow(m_hWnd)) && !BuildWindow()) return false;
  const SIZE size = MeasureWindow();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, screen.x, screen.y, size.cx, size.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  m_pm->UpdateLayout();
  return true;
}

void CModelessMenu::CloseMenu() {
  m_pHot = nullptr;
  m_keyItems.clear();
  // The window goes while m_pm still lives, because HandleMessage passes it messages that arrive
  // during the destruction.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
  // With m_pRoot null, GetItemCount gives 0 and GetItemAt null while the manager takes the tree
  // down.
  m_pRoot = nullptr;
  // The items unregister from this menu while they go.
  m_pm.reset();
  m_keyItems.clear();
  m_pProvider = nullptr;
  m_pObserver = nullptr;
}

bool CModelessMenu::BuildWindow() {
  Create(m_hOwner, u"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, RECT{});
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  m_pm = std::make_unique<CPaintManagerUI>();
  m_pm->Init(m_hWnd);
  if (CPaintManagerUI* owner = m_hOwner ? CPaintManagerUI::FromWindow(m_hOwner) : nullptr) {
    m_pm->SetUseParentResource(owner);
    m_pm->SetDPI(owner->GetDPI());
  }
  // Keeps CPaintManagerUI::SetFocus from giving this window the keyboard focus when a control in
  // it is focused.
  m_pm->SetNoWindowFocus(true);
  // Each build starts from the default style, so nothing an earlier StyleMenuWindow set carries
  // over.
  m_style = UIMenu::tagMenuItemStyle();
  m_pRoot = new CVerticalLayoutUI;
  m_pRoot->SetManager(m_pm.get(), nullptr, false);
  m_pProvider->StyleMenuWindow(this, m_pm.get(), m_pRoot);
  m_pm->AttachDialog(m_pRoot);
  // Items are added to the attached root, so each is initialised (bound) as it arrives.
  m_pProvider->BuildMenuItems(this);
  return true;
}

// The widest visible menu item sets the width, and the heights of the visible controls add up,
// whether they are menu items or not. The sums are converted to pixels once, at the end: three
// rows of 32 with a top and bottom inset of 4 give 104 before the conversion.
SIZE CModelessMenu::MeasureWindow() const {
  const RECT inset = m_pRoot->GetInset();
  int width = 0;
  int height = 0;
  for (int i = 0; i < m_pRoot->GetCount(); ++i) {
    CControlUI* control = m_pRoot->GetItemAt(i);
    if (!control->IsVisible()) continue;
    auto* item = static_cast<UIMenu::CMenuItemXML*>(control->GetInterface(u"MenuItemXML"));
    if (item) width = std::max(width, item->GetItemWidth());
    height += control->GetFixedHeight();
  }
  return {m_pm->ToPixel(width + inset.left + inset.right),
          m_pm->ToPixel(height + inset.top + inset.bottom)};
}

DWORD CModelessMenu::GetItemTextColor(bool hot, bool enabled) const {
  if (!enabled) return m_style.dwDisabledTextColor;
  return hot ? m_style.dwHotTextColor : m_style.dwTextColor;
}

bool CModelessMenu::AddMenuItem(UIMenu::CMenuItemXML* item) {
  if (!item || !m_pRoot) return false;
  if (!m_pRoot->Add(item)) return false;
  item->SetMenu(this);
  return true;
}

int CModelessMenu::GetItemCount() const { return m_pRoot ? m_pRoot->GetCount() : 0; }

UIMenu::CMenuItemXML* CModelessMenu::GetItemAt(int index) const {
  CControlUI* control = m_pRoot ? m_pRoot->GetItemAt(index) : nullptr;
  return control ? static_cast<UIMenu::CMenuItemXML*>(control->GetInterface(u"MenuItemXML"))
                 : nullptr;
}

UIMenu::CMenuItemXML* CModelessMenu::FindItem(UINT id) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    UIMenu::CMenuItemXML* item = GetItemAt(i);
    if (item && item->GetID() == id) return item;
  }
  return nullptr;
}

void CModelessMenu::RegisterKeyNavigation(UIMenu::CMenuItemXML* item) {
  if (item && std::find(m_keyItems.begin(), m_keyItems.end(), item) == m_keyItems.end())
    m_keyItems.push_back(item);
}

void CModelessMenu::UnregisterKeyNavigation(UIMenu::CMenuItemXML* item) {
  m_keyItems.erase(std::remove(m_keyItems.begin(), m_keyItems.end(), item), m_keyItems.end());
}

void CModelessMenu::SetHotItem(UIMenu::CMenuItemXML* item) {
  if (m_pHot == item) return;
  UIMenu::CMenuItemXML* old = m_pHot;
  // Stored before the two calls, so an item that asks GetHotItem from within SetHovered gets the
  // new one.
  m_pHot = item;
  if (old) old->SetHovered(false);
  if (item) item->SetHovered(true);
}

// Candidates follow the order of the root, not that of registration. With four of them, backward
// from index 0 gives (0 + 3) % 4 = 3 and forward from 3 gives 0. A hot item that is null or no
// longer a candidate makes the move start at the first or the last.
void CModelessMenu::MoveHotItem(bool forward) {
  std::vector<UIMenu::CMenuItemXML*> order;
  for (int i = 0; i < GetItemCount(); ++i) {
    UIMenu::CMenuItemXML* item = GetItemAt(i);
    if (item && item->IsEnabled() && item->IsVisible() &&
        std::find(m_keyItems.begin(), m_keyItems.end(), item) != m_keyItems.end())
      order.push_back(item);
  }
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), m_pHot);
  const int count = static_cast<int>(order.size());
  int next = 0;
  if (at == order.end()) {
    next = forward ? 0 : count - 1;
  } else {
    const int index = static_cast<int>(at - order.begin());
    next = (index + (forward ? 1 : count - 1)) % count;
  }
  SetHotItem(order[static_cast<size_t>(next)]);
}

void CModelessMenu::ClickItem(UIMenu::CMenuItemXML* item) {
  if (!item || !item->IsEnabled() || item->GetMenu() != this) return;
  // Compared after the callback: m_hWnd differs once the observer has closed or rebuilt the menu.
  // As that member is read again, the menu object itself must outlive the callback, and the item
  // is not touched after it.
  HWND self = m_hWnd;
  if (m_pObserver) m_pObserver->OnMenuItemClick(this, item->GetID());
  // The observer may have closed the menu (and the item with it).
  if (self && m_hWnd == self && ::IsWindow(self)) ::ShowWindow(self, SW_HIDE);
}

LRESULT CModelessMenu::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_UP: MoveHotItem(false); return 0;
        case VK_DOWN: MoveHotItem(true); return 0;
        case VK_RETURN:
          if (m_pHot) ClickItem(m_pHot);
          return 0;
        case VK_ESCAPE: ::ShowWindow(m_hWnd, SW_HIDE); return 0;
        default: break;
      }
      break;
    default: break;
  }
  LRESULT result = 0;
  if (m_pm && m_pm->MessageHandler(uMsg, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

}  // namespace DuiLib
