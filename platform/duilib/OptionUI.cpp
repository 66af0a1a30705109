/*
 * Implements a button with a selected state. The manager keeps the list of each named group, and
 * SetManager, SetGroup and the destructor keep this option's entry in step with its manager and
 * group name. Selected is where every change of state ends up: it unselects the rest of the group,
 * or tells the tab bar, before it sends its own notification.
 */
#include "duilib/OptionUI.h"

#include "duilib/HorizontalTabBarUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

COptionUI::COptionUI() = default;

COptionUI::~COptionUI() {
  if (!m_sGroupName.IsEmpty() && m_pManager) m_pManager->RemoveOptionGroup(m_sGroupName, this);
}

LPCTSTR COptionUI::GetClass() const { return u"OptionUI"; }

LPVOID COptionUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Option") == 0) return static_cast<COptionUI*>(this);
  return CButtonUI::GetInterface(name);
}

void COptionUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  // The old manager must be told first, as the base call replaces m_pManager.
  if (m_pManager && m_pManager != manager && !m_sGroupName.IsEmpty())
    m_pManager->RemoveOptionGroup(m_sGroupName, this);
  CButtonUI::SetManager(manager, parent, init);
  if (manager && !m_sGroupName.IsEmpty()) manager->AddOptionGroup(m_sGroupName, this);
}

void COptionUI::SetGroup(LPCTSTR group) {
  if (m_sGroupName == group) return;
  if (m_pManager && !m_sGroupName.IsEmpty()) m_pManager->RemoveOptionGroup(m_sGroupName, this);
  m_sGroupName = group;
  if (m_pManager && !m_sGroupName.IsEmpty()) m_pManager->AddOptionGroup(m_sGroupName, this);
  // Applies the current state to the new group: a selected option unselects its new fellows,
  // without notifications.
  Selected(m_bSelected, false);
}

void COptionUI::Selected(bool selected, bool notify) {
  // Selecting an already selected member of a group still runs on, so that the others get
  // unselected; changed is then false and no notification is sent for this option.
  if (m_bSelected == selected && !(selected && !m_sGroupName.IsEmpty())) return;
  bool changed = m_bSelected != selected;
  m_bSelected = selected;
  if (m_bSelected && m_pManager && !m_sGroupName.IsEmpty()) {
    if (auto* group = m_pManager->GetOptionGroup(m_sGroupName)) {
      std::vector<CControlUI*> members = *group;  // unselecting may notify and change the group
      for (CControlUI* c : members) {
        auto* o = static_cast<COptionUI*>(c->GetInterface(u"Option"));
        // The nested call cannot come back here, because the group part runs only for a selection.
        // The others therefore report their change before this option does.
        if (o && o != this && o->IsSelected()) o->Selected(false, notify);
      }
    }
  }
  if (m_bSelected && m_sGroupName.IsEmpty()) {
    if (CHorizontalTabBarUI* bar = GetTabBar()) bar->OnTabSelected(this, notify);
  }
  Invalidate();
  if (changed && notify && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
}

CHorizontalTabBarUI* COptionUI::GetTabBar() const {
  auto* bar = m_pParent
                  ? static_cast<CHorizontalTabBarUI*>(m_pParent->GetInterface(u"HorizontalTabBar"))
                  : nullptr;
  // Null also when the parent is a tab bar that does not group this option; Activate then toggles
  // it.
  return bar && bar->IsGroupedByBar(this) ? bar : nullptr;
}

bool COptionUI::Activate() {
  if (!CControlUI::Activate()) return false;
  // A tab of a tab bar, like an option of a group, is selected by activation, never unselected.
  if (!m_sGroupName.IsEmpty() || GetTabBar()) Selected(true);
  else Selected(!m_bSelected);
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
  return true;
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"group")) SetGroup(pstrValue);
  else if (is(u"selected")) Selected(ParseBool(pstrValue), false);
  else if (is(u"selectedimage")) SetSelectedImage(pstrValue);
  else if (is(u"selecteddisableimage") || is(u"selecteddisabledimage"))
    SetSelectedDisabledImage(pstrValue);
  else if (is(u"selectedtextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetSelectedTextColor(c); });
  else if (is(u"selectedbkcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetSelectedBkColor(c); });
  else CButtonUI::SetAttribute(pstrName, pstrValue);
}

DWORD COptionUI::GetStateTextColor() const {
  // A colour of 0 counts as not set, and a disabled option takes the button's text colour even
  // while selected.
  if (m_bSelected && IsEnabled() && m_dwSelectedTextColor) return m_dwSelectedTextColor;
  return CButtonUI::GetStateTextColor();
}

DWORD COptionUI::GetStateBkColor() const {
  if (m_bSelected && m_dwSelectedBkColor) return m_dwSelectedBkColor;
  return CButtonUI::GetStateBkColor();
}

void COptionUI::PaintStatusImage(HDC hDC) {
  // Falls back step by step: the selected disabled image, the selected image, then the button's
  // own images. An image that fails to draw counts as absent.
  if (m_bSelected) {
    if (!IsEnabled() && !m_diSelectedDisabled.IsEmpty() &&
        DrawImageString(hDC, m_diSelectedDisabled))
      return;
    if (!m_diSelected.IsEmpty() && DrawImageString(hDC, m_diSelected)) return;
  }
  CButtonUI::PaintStatusImage(hDC);
}

void COptionUI::DoEvent(TEventUI& event) {
  if (event.Type == UIEVENT_KEYDOWN && m_bOnlyHorizontallySwitchFocus &&
      (event.chKey == VK_LEFT || event.chKey == VK_RIGHT)) {
    SwitchFocusToSibling(event.chKey == VK_LEFT ? -1 : 1, true);
    // The key stops here even if no sibling could take the focus.
    return;
  }
  CButtonUI::DoEvent(event);
}

bool COptionUI::SwitchFocusToSibling(int direction, bool wrap) {
  if (!m_pManager || m_sGroupName.IsEmpty() || direction == 0) return false;
  std::vector<CControlUI*>* group = m_pManager->GetOptionGroup(m_sGroupName.GetData());
  if (!group) return false;
  const int count = static_cast<int>(group->size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if ((*group)[i] == this) at = i;
  if (at < 0) return false;
  const int step = direction < 0 ? -1 : 1;
  // Tries each other member once and never comes back to this option, so a group of one gives
  // false.
  for (int tried = 1; tried < count; ++tried) {
    int next = at + step * tried;
    if (next < 0 || next >= count) {
      if (!wrap) return false;
      // The added count keeps the remainder from being negative: with three members, -1 becomes
      // (-1 + 3) % 3 = 2, and 3 becomes 0.
      next = (next % count + count) % count;
    }
    CControlUI* sibling = (*group)[next];
    if (sibling && sibling->IsVisible() && sibling->IsEnabled()) {
      sibling->SetFocus();
      return true;
    }
  }
  return false;
}

}  // namespace DuiLib
