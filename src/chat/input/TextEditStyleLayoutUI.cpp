/*
 * Places visible, non-floating items in wrapping rows and keeps the index of one selected item.
 * SetPos and Reflow both run FlowItems, which also settles the automatic height and the scroll
 * range. Arrow keys go through DoEvent to SelectItem, which drops the old selection before it
 * tries the new one. The methods that add or remove items call the base first, correct the
 * selected index where it can shift, and send the count notification last, so a receiver sees list
 * and index in step.
 */
#include "chat/input/TextEditStyleLayoutUI.h"

#include <algorithm>
#include <cmath>

#include "duilib/AccProxyObject.h"
#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

CTextEditStyleLayoutUI::CTextEditStyleLayoutUI() = default;
CTextEditStyleLayoutUI::~CTextEditStyleLayoutUI() = default;

LPCTSTR CTextEditStyleLayoutUI::GetClass() const { return u"TextEditStyleLayoutUI"; }

LPVOID CTextEditStyleLayoutUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, u"TextEditStyleLayout") == 0) return this;
  return CEditStyleLayoutUI::GetInterface(name);
}

UINT CTextEditStyleLayoutUI::GetControlFlags() const { return IsTabStop() ? UIFLAG_TABSTOP : 0; }

void CTextEditStyleLayoutUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (name && DuiLib::CompareNoCase(name, u"autosetpos") == 0) {
    // Any value other than "true", null included, turns the automatic placing off.
    m_bAutoSetPos = value && DuiLib::CompareNoCase(value, u"true") == 0;
    return;
  }
  CEditStyleLayoutUI::SetAttribute(name, value);
}

void CTextEditStyleLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  // The qualified call goes straight to CControlUI and passes over the direct base; placing the
  // items is left to FlowItems.
  CControlUI::SetPos(rc, needInvalidate);
  if (!m_bAutoSetPos) return;
  FlowItems(false);
}

// Works with "autosetpos" off too, since that flag stops only the flow started by SetPos.
void CTextEditStyleLayoutUI::Reflow() { FlowItems(true); }

void CTextEditStyleLayoutUI::FlowItems(bool reflow) {
  const RECT inset = ToPixel(GetInset());
  const RECT& pos = GetPos();
  const RECT content = {pos.left + inset.left, pos.top + inset.top, pos.right - inset.right,
                        pos.bottom - inset.bottom};
  const int available = std::max<int>(0, content.right - content.left);
  const int availableHeight = std::max<int>(0, content.bottom - content.top);
  // The scroll position is taken off here, so the rectangles the items get are already scrolled;
  // ScrollItemIntoView relies on that.
  const int top = content.top - GetScrollPos().cy;
  const int hGap = reflow ? GetSpace() : ToPixel(GetSpace());
  const int vGap = ToPixel(GetLineSpace());
  int narrowing = 0;
  if (reflow && m_pManager) {
    // A gap of 5 at scale 150 gives 7.5, so narrowing becomes 1; at scale 125 it gives 6.25 and
    // narrowing stays 0.
    const double scaled = GetSpace() * m_pManager->GetDPIObj()->GetScale() / 100.0;
    if (scaled - std::floor(scaled) >= 0.5) narrowing = 1;
  }
  int x = 0, rowTop = 0, rowHeight = 0;
  for (DuiLib::CControlUI* item : m_items) {
    if (!item->IsVisible() || item->IsFloat()) continue;
    const RECT pad = ToPixel(item->GetPadding());
    const SIZE size = item->EstimateSize(SIZE{available, availableHeight});
    const int width = std::max<int>(0, size.cx);
    const int height = std::max<int>(0, size.cy);
    // Narrowing shortens the step to the next item and the wrap test, while the rectangle set
    // below keeps the full width. With 100 available, a gap of 10 and two unpadded items of 45,
    // the second starts at 55 and just fits; at 46 each it would reach 102 and wraps.
    const int itemWidth = pad.left + width + pad.right - narrowing;
    // An item wider than a whole row still starts on the row it finds empty.
    if (x != 0 && x + itemWidth > available) {
      rowTop += rowHeight + vGap;
      x = 0;
      rowHeight = 0;
    }
    const int left = content.left + pad.left + x;
    const int itemTop = top + pad.top + rowTop;
    item->SetPos(RECT{left, itemTop, left + width, itemTop + height}, false);
    x += hGap + itemWidth;
    rowHeight = std::max<int>(rowHeight, pad.top + height + pad.bottom);
  }
  // The last row adds no line gap below it, and a layout without placed items has a content height
  // of 0.
  const int contentHeight = rowTop + rowHeight;
  if (IsAutoHeight()) {
    int height = contentHeight + inset.top + inset.bottom;
    // A limit of 0 means no limit. The maximum is applied last and so wins over a larger minimum:
    // content of 30 with limits 50 and 40, unscaled, ends at 40.
    if (GetMinHeight() > 0) height = std::max(height, ToPixel(GetMinHeight()));
    if (GetMaxHeight() > 0) height = std::min(height, ToPixel(GetMaxHeight()));
    if (height != GetFixedHeight(true)) SetFixedHeight(height, true);
  }
  UpdateScrollRange(0, contentHeight);
}

void CTextEditStyleLayoutUI::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type != DuiLib::UIEVENT_KEYDOWN) {
    CEditStyleLayoutUI::DoEvent(event);
    return;
  }
  switch (event.chKey) {
    case VK_RETURN:
    case VK_SPACE:
      // Return and Space end here even with nothing selected; the base does not see them.
      if (IsValidSelection()) GetItemAt(m_iSelected)->Activate();
      return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      // Arrow keys are dropped, not passed on, while the focus is elsewhere, for instance on an
      // item.
      if (!IsFocused()) return;
      const bool forward = event.chKey == VK_RIGHT || event.chKey == VK_DOWN;
      // With nothing selected the walk starts at the end it moves away from.
      const int from =
          m_iSelected < 0 ? (forward ? 0 : GetCount() - 1) : m_iSelected + (forward ? 1 : -1);
      // The start may lie one past either end: Right on the last of three items asks from 3, Left
      // on the first asks from -1. A result of -1 leaves the selection as it is.
      const int next = GetNextItem(from, forward);
      if (next != -1) SelectItem(next);
      return;
    }
    default: CEditStyleLayoutUI::DoEvent(event); return;
  }
}

bool CTextEditStyleLayoutUI::SelectItem(int index) {
  // Selecting the current item again succeeds without scrolling or notifying.
  if (index == m_iSelected) return true;
  // Kept for the notification, because m_iSelected is cleared before the new item is checked. A
  // refused index therefore loses the old selection, and no "itemselect" is sent for that.
  const int previous = m_iSelected;
  if (m_iSelected >= 0) {
    DuiLib::CControlUI* old = GetItemAt(m_iSelected);
    auto* listItem =
        old ? static_cast<DuiLib::IListItemUI*>(old->GetInterface(u"ListItem")) : nullptr;
    if (listItem) listItem->Select(false);
    m_iSelected = -1;
  }
  DuiLib::CControlUI* item = index >= 0 ? GetItemAt(index) : nullptr;
  if (!item || !item->IsVisible() || !item->IsEnabled()) return false;
  auto* listItem = static_cast<DuiLib::IListItemUI*>(item->GetInterface(u"ListItem"));
  if (!listItem) return false;
  // Set before Select runs, so code called from there already sees the new index; a refusal takes
  // it back.
  m_iSelected = index;
  if (!listItem->Select(true)) {
    m_iSelected = -1;
    return false;
  }
  ScrollItemIntoView(item);
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, index, previous);
  if (item->IsFocused() || IsFocused()) NotifyGotAccFocus();
  return true;
}

void CTextEditStyleLayoutUI::ScrollItemIntoView(DuiLib::CControlUI* item) {
  const RECT inset = ToPixel(GetInset());
  const RECT& pos = GetPos();
  const LONG areaTop = pos.top + inset.top;
  const LONG areaBottom = pos.bottom - inset.bottom;
  const RECT& rc = item->GetPos();
  // For an area from 100 to 200, an item at 190 to 230 gives an offset of 30, which is added to
  // the current scroll position. If the item sticks out at both ends, the second test overrides
  // the first and the bottom edges are aligned.
  if (rc.top >= areaTop && rc.bottom < areaBottom) return;
  LONG offset = 0;
  if (rc.top < areaTop) offset = rc.top - areaTop;
  if (rc.bottom >= areaBottom) offset = rc.bottom - areaBottom;
  SIZE scroll = GetScrollPos();
  scroll.cy += offset;
  SetScrollPos(scroll);
}

void CTextEditStyleLayoutUI::NotifyGotAccFocus() {
  HWND hwnd = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!hwnd || !IsWindow(hwnd) || !IsWindowVisible(hwnd)) return;
  if (!IsValidSelection()) {
    CControlUI::NotifyGotAccFocus();
    return;
  }
  // The qualified call runs CControlUI's version on the item even if its class overrides the
  // method, so the selected item is announced in place of the container.
  if (DuiLib::CControlUI* item = GetItemAt(m_iSelected)) item->CControlUI::NotifyGotAccFocus();
}

void CTextEditStyleLayoutUI::NotifyCountChanged(int before) {
  if (m_pManager)
    m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMCOUNTCHANGED, WPARAM(before), LPARAM(GetCount()));
}

bool CTextEditStyleLayoutUI::Add(DuiLib::CControlUI* control) {
  // Requested before the base call, so the parent update is asked for even when the base refuses
  // the control.
  if (IsAutoHeight()) NeedParentUpdate();
  const int before = GetCount();
  if (!CEditStyleLayoutUI::Add(control)) return false;
  NotifyCountChanged(before);
  return true;
}

// The control's index is read back after the insertion. With item 2 selected, a control inserted
// at 2 pushes it to 3, which is why an equal index also counts.
bool CTextEditStyleLayoutUI::AddAt(DuiLib::CControlUI* control, int index) {
  if (IsAutoHeight()) NeedParentUpdate();
  const int before = GetCount();
  if (!CEditStyleLayoutUI::AddAt(control, index)) return false;
  // An item put in before the selected one moves it on.
  if (m_iSelected >= 0 && GetItemIndex(control) <= m_iSelected) ++m_iSelected;
  NotifyCountChanged(before);
  return true;
}

// With item 3 selected, removing item 1 makes it 2, and removing item 3 itself leaves -1 without
// an "itemselect" notification.
void CTextEditStyleLayoutUI::ItemRemovedAt(int removed) {
  if (removed < 0 || m_iSelected < 0) return;
  if (removed == m_iSelected) m_iSelected = -1;
  else if (removed < m_iSelected) --m_iSelected;
}

bool CTextEditStyleLayoutUI::Remove(DuiLib::CControlUI* control) {
  if (IsAutoHeight()) NeedParentUpdate();
  const int before = GetCount();
  // Looked up before the removal, because afterwards the control is no longer in the list.
  const int index = control ? GetItemIndex(control) : -1;
  if (!CEditStyleLayoutUI::Remove(control)) return false;
  ItemRemovedAt(index);
  NotifyCountChanged(before);
  return true;
}

bool CTextEditStyleLayoutUI::RemoveAt(int index) {
  if (IsAutoHeight()) NeedParentUpdate();
  const int before = GetCount();
  if (!CEditStyleLayoutUI::RemoveAt(index)) return false;
  ItemRemovedAt(index);
  NotifyCountChanged(before);
  return true;
}

void CTextEditStyleLayoutUI::RemoveAll() {
  if (IsAutoHeight()) NeedParentUpdate();
  const int before = GetCount();
  CEditStyleLayoutUI::RemoveAll();
  m_iSelected = -1;
  // Sent even when the layout was already empty, with both counts 0.
  NotifyCountChanged(before);
}
