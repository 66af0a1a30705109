/*
 * Passes a menu item's mouse events to its menu and keeps the item's background in step with its
 * state. Entering or leaving changes the menu's hot item, not the hovered flag directly; the state
 * setters end in the virtual UpdateLook. The constructor only stores the menu, while SetMenu also
 * registers an enabled item for key navigation.
 */
#include "duilib/MenuItemXML.h"

#include "duilib/ModelessMenu.h"

namespace DuiLib {
namespace UIMenu {

CMenuItemXML::CMenuItemXML(CModelessMenu* menu) : m_pMenu(menu) {}

// The menu holds plain pointers to the item, so both are withdrawn before it goes.
CMenuItemXML::~CMenuItemXML() {
  if (m_pMenu) {
    m_pMenu->UnregisterKeyNavigation(this);
    if (m_pMenu->GetHotItem() == this) m_pMenu->SetHotItem(nullptr);
  }
}

LPCTSTR CMenuItemXML::GetClass() const { return u"MenuItemXML"; }

LPVOID CMenuItemXML::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"MenuItemXML") return this;
  return CVerticalLayoutUI::GetInterface(name);
}

void CMenuItemXML::DoInit() { UpdateLook(); }

void CMenuItemXML::DoEvent(TEventUI& event) {
  switch (event.Type) {
    case UIEVENT_MOUSEENTER:
      if (m_pMenu && IsEnabled()) m_pMenu->SetHotItem(this);
      return;
    case UIEVENT_MOUSELEAVE:
      // Clears only its own mark: another item may already be hot.
      if (m_pMenu && m_pMenu->GetHotItem() == this) m_pMenu->SetHotItem(nullptr);
      return;
    case UIEVENT_BUTTONUP:
      if (m_pMenu && IsEnabled()) m_pMenu->ClickItem(this);
      return;
    default: CVerticalLayoutUI::DoEvent(event);
  }
}

void CMenuItemXML::SetEnabled(bool enabled) {
  // An unchanged state returns early, so the menu gets no repeated registration.
  if (IsEnabled() == enabled) return;
  CVerticalLayoutUI::SetEnabled(enabled);
  if (m_pMenu) {
    if (enabled) {
      m_pMenu->RegisterKeyNavigation(this);
    } else {
      m_pMenu->UnregisterKeyNavigation(this);
      if (m_pMenu->GetHotItem() == this) m_pMenu->SetHotItem(nullptr);
    }
  }
  UpdateLook();
}

void CMenuItemXML::SetMenu(CModelessMenu* menu) {
  // Setting the same menu again skips the unregistering but still registers an enabled item.
  if (m_pMenu && m_pMenu != menu) m_pMenu->UnregisterKeyNavigation(this);
  m_pMenu = menu;
  if (m_pMenu && IsEnabled()) m_pMenu->RegisterKeyNavigation(this);
}

void CMenuItemXML::SetHovered(bool hovered) {
  if (m_bHovered == hovered) return;
  m_bHovered = hovered;
  UpdateLook();
}

void CMenuItemXML::SetMarked(bool marked) {
  if (m_bMarked == marked) return;
  m_bMarked = marked;
  UpdateLook();
}

void CMenuItemXML::ApplyMenuStyle(const tagMenuItemStyle& style) {
  SetFixedHeight(style.nItemHeight);
  SetInset(style.rcItemInset);
}

void CMenuItemXML::UpdateLook() {
  if (!m_pMenu) return;
  const tagMenuItemStyle& style = m_pMenu->GetItemStyle();
  // Disabled wins over hovered: a disabled item with m_bHovered set takes colour 2, not 1. The
  // marked state does not affect the colour here.
  SetBkColor(!IsEnabled() ? style.dwItemColors[2]
                          : (m_bHovered ? style.dwItemColors[1] : style.dwItemColors[0]));
}

// A fixed width of 100 with side insets of 8 gives 116.
int CMenuItemXML::GetItemWidth() { return GetFixedWidth() + GetInset().left + GetInset().right; }

}  // namespace UIMenu
}  // namespace DuiLib
