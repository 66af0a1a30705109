/*
 * Arranges option controls as a row of tabs that can share the bar's width, be aligned and scroll
 * sideways. SetPos leads to LayoutRow, which collects the visible, non-float children as slots,
 * settles their widths with Share, updates the scroll bar and places each child from left to
 * right. Tabs are counted apart from other children, so a tab index is not an item index.
 * Selection is exclusive among the tabs that have no group name of their own, and OnTabSelected
 * enforces that.
 */
#include "duilib/HorizontalTabBarUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "duilib/LayoutMath.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// One child during a layout pass, in pixels. An estimated width (sz.cx) of 0 or less marks a child
// that takes what room is left; width is the working value and stays between lo and hi.
struct Slot {
  CControlUI* c;
  SIZE sz;
  RECT pad;
  int64_t width;
  int64_t lo;
  int64_t hi;
};

// Adds amount (takes it when negative) to the slots' widths in equal parts, the remainder
// one pixel each to the first slots, every width staying within its lo and hi; a slot held
// back by its bound drops out and the others share what it left. What no slot can take is
// left over.
void Share(std::vector<Slot*> takers, int64_t amount) {
  // Each round either ends the loop or drops a slot, so it finishes. Sharing 10 among three slots
  // of width 0, the first with a maximum of 2, offers 4, 3 and 3; the first takes 2 and drops out,
  // and the remaining 2 go to the others, giving 2, 4 and 4.
  while (amount != 0 && !takers.empty()) {
    const int64_t n = static_cast<int64_t>(takers.size());
    const int64_t part = amount / n;
    // Division truncates toward zero, so the remainder has the sign of amount and the same loop
    // serves growing and shrinking: -2 among three slots gives -1, -1 and 0.
    int64_t extra = amount - part * n;
    std::vector<Slot*> next;
    for (Slot* s : takers) {
      int64_t give = part;
      if (extra != 0) {
        const int64_t unit = extra > 0 ? 1 : -1;
        give += unit;
        extra -= unit;
      }
      const int64_t want = std::clamp(s->width + give, s->lo, s->hi);
      amount -= want - s->width;
      if (want - s->width == give) next.push_back(s);
      s->width = want;
    }
    if (next.size() == takers.size()) break;  // every slot took its part: nothing is left
    takers.swap(next);
  }
}

// Both alignment attributes share this parser, so either accepts the horizontal and the vertical
// words. Any other value means the start edge.
CHorizontalTabBarUI::Align ParseAlign(std::u16string_view v) {
  if (CompareNoCase(v, u"center") == 0 || CompareNoCase(v, u"vcenter") == 0)
    return CHorizontalTabBarUI::Align::kCenter;
  if (CompareNoCase(v, u"right") == 0 || CompareNoCase(v, u"bottom") == 0)
    return CHorizontalTabBarUI::Align::kEnd;
  return CHorizontalTabBarUI::Align::kStart;
}

int64_t AlignOffset(CHorizontalTabBarUI::Align align, int64_t room) {
  // Content that does not fit starts at the near edge, whatever the alignment, so its beginning
  // stays reachable by scrolling.
  if (room <= 0) return 0;
  if (align == CHorizontalTabBarUI::Align::kCenter) return room / 2;
  if (align == CHorizontalTabBarUI::Align::kEnd) return room;
  return 0;
}

}  // namespace

CHorizontalTabBarUI::CHorizontalTabBarUI() = default;

LPCTSTR CHorizontalTabBarUI::GetClass() const { return u"HorizontalTabBarUI"; }

LPVOID CHorizontalTabBarUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"HorizontalTabBar") == 0)
    return static_cast<CHorizontalTabBarUI*>(this);
  return CHorizontalLayoutUI::GetInterface(name);
}

COptionUI* CHorizontalTabBarUI::AsTab(CControlUI* control) {
  // A control that answers to CheckBox is no tab, even if it answers to Option as well.
  if (!control || control->GetInterface(u"CheckBox")) return nullptr;
  return static_cast<COptionUI*>(control->GetInterface(u"Option"));
}

// Hidden and disabled tabs count, other children do not: in a row of tab, label, tab, the last one
// has index 1.
int CHorizontalTabBarUI::GetTabIndex(CControlUI* control) const {
  if (!control || control->GetParent() != this) return -1;
  int index = 0;
  for (CControlUI* c : m_items) {
    if (!AsTab(c)) continue;
    if (c == control) return index;
    ++index;
  }
  return -1;
}

int CHorizontalTabBarUI::GetTabCount() const {
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(),
                                        [](CControlUI* c) { return AsTab(c) != nullptr; }));
}

COptionUI* CHorizontalTabBarUI::GetTabAt(int index) const {
  if (index < 0) return nullptr;
  for (CControlUI* c : m_items) {
    COptionUI* tab = AsTab(c);
    // The index goes down only for tabs, because the left side of && is tested first.
    if (tab && index-- == 0) return tab;
  }
  return nullptr;
}

COptionUI* CHorizontalTabBarUI::GetSelectedItem() const {
  for (CControlUI* c : m_items)
    if (COptionUI* tab = AsTab(c); tab && tab->IsSelected()) return tab;
  return nullptr;
}

int CHorizontalTabBarUI::GetSelectedIndex() const { return GetTabIndex(GetSelectedItem()); }

bool CHorizontalTabBarUI::SelectItem(int index, bool notify) {
  COptionUI* tab = GetTabAt(index);
  // A disabled tab is refused here, and so is an index out of range, for which GetTabAt answers
  // null.
  if (!tab || !tab->IsEnabled()) return false;
  tab->Selected(true, notify);
  return true;
}

// A tab with a group name neither clears the others nor is cleared by them. The AsTab comparison
// keeps check boxes out.
bool CHorizontalTabBarUI::IsGroupedByBar(const COptionUI* tab) const {
  return tab && tab->GetParent() == this && tab->GetGroup().IsEmpty() &&
         AsTab(const_cast<COptionUI*>(tab)) == tab;
}

void CHorizontalTabBarUI::OnTabSelected(COptionUI* tab, bool notify) {
  if (!IsGroupedByBar(tab)) return;
  std::vector<CControlUI*> items = m_items;  // an unselected tab's handlers may change the bar
  for (CControlUI* c : items) {
    COptionUI* other = AsTab(c);
    if (other && other != tab && other->IsSelected() && IsGroupedByBar(other))
      other->Selected(false, notify);
  }
}

void CHorizontalTabBarUI::SetShareWidth(bool share) {
  m_bShareWidth = share;
  NeedUpdate();
}

// Sets the bar's own alignment, which LayoutRow reads. It hides the base class's
// SetChildAlign(UINT), whose value LayoutRow does not use.
void CHorizontalTabBarUI::SetChildAlign(Align align) {
  m_align = align;
  NeedUpdate();
}

void CHorizontalTabBarUI::SetChildVAlign(Align align) {
  m_valign = align;
  NeedUpdate();
}

void CHorizontalTabBarUI::LineLeft() {
  SIZE pos = GetScrollPos();
  // The step is kept in logical units and scaled on use; the saturating subtraction keeps a huge
  // step from wrapping around.
  SetScrollPos({SubSat(pos.cx, ToPixel(m_nScrollStep)), pos.cy});
}

void CHorizontalTabBarUI::LineRight() {
  SIZE pos = GetScrollPos();
  SetScrollPos({AddSat(pos.cx, ToPixel(m_nScrollStep)), pos.cy});
}

void CHorizontalTabBarUI::SetPos(RECT rc, bool needInvalidate) {
  // The base layout's SetPos is passed over, since it would run LayoutStack on the same children.
  CControlUI::SetPos(rc, needInvalidate);
  LayoutRow();
}

void CHorizontalTabBarUI::LayoutRow() {
  const RECT area = GetContentArea();
  const SIZE available = {RectWidth(area), RectHeight(area)};
  const int64_t childPadding = ToPixel(m_iChildPadding);

  std::vector<Slot> slots;
  slots.reserve(m_items.size());
  for (CControlUI* c : m_items) {
    if (!c->IsVisible() || c->IsFloat()) continue;
    Slot s{c, c->EstimateSize(available), ToPixel(c->GetPadding()), 0, 0, 0};
    s.lo = std::max<int64_t>(0, ToPixel(c->GetMinWidth()));
    // Keeps hi at or above lo when the maximum is set below the minimum, as std::clamp in Share
    // requires.
    s.hi = std::max<int64_t>(s.lo, ToPixel(c->GetMaxWidth()));
    s.width = s.sz.cx > 0 ? std::max<LONG>(0, ClampSize(s.sz.cx, ToPixel(c->GetMinWidth()),
                                                        ToPixel(c->GetMaxWidth())))
                          : s.lo;
    slots.push_back(s);
  }
  auto rowWidth = [&] {
    int64_t total = 0;
    for (const Slot& s : slots) total += s.width + s.pad.left + s.pad.right;
    if (!slots.empty()) total += childPadding * (static_cast<int64_t>(slots.size()) - 1);
    return total;
  };
  // These are pointers into slots, so nothing may be added to slots from here on.
  std::vector<Slot*> relatives, fixed;
  for (Slot& s : slots) (s.sz.cx > 0 ? fixed : relatives).push_back(&s);
  if (int64_t free = available.cx - rowWidth(); free > 0) Share(relatives, free);
  // The row is measured again after the children without a width have grown. The amount may be
  // negative: five tabs of 100 in 400 pixels, with no padding, shrink to 80 each if their minimum
  // allows, while three tabs of 100 grow to 134, 133 and 133 if their maximum does.
  if (m_bShareWidth) Share(fixed, available.cx - rowWidth());

  const int64_t total = rowWidth();
  // Comes before GetScrollPos is read, so the row is placed with the position that holds after the
  // scroll bar update.
  ProcessScrollBar(m_rcItem, static_cast<int>(std::clamp<int64_t>(total, 0, INT_MAX)), 0);
  int64_t cursor =
      int64_t{area.left} + AlignOffset(m_align, available.cx - total) - GetScrollPos().cx;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& s = slots[i];
    const int64_t top = int64_t{area.top} + s.pad.top;
    const int64_t bottom = int64_t{area.bottom} - s.pad.bottom;
    // A child without a height fills the space between its paddings, and never ends above its top
    // when they exceed the bar's height.
    int64_t y0 = top, y1 = std::max(top, bottom);
    if (s.sz.cy > 0) {
      const int64_t h = std::max<LONG>(
          0, ClampSize(s.sz.cy, ToPixel(s.c->GetMinHeight()), ToPixel(s.c->GetMaxHeight())));
      // In 40 pixels of space a centred child 30 high starts 5 down; one higher than the space
      // starts at the top and runs past the bottom.
      y0 = top + AlignOffset(m_valign, bottom - top - h);
      y1 = y0 + h;
    }
    cursor += s.pad.left;
    // Positions are summed in 64 bits and saturated only here, so a very long row cannot wrap to
    // the other side.
    s.c->SetPos(
        {SaturateLong(cursor), SaturateLong(y0), SaturateLong(cursor + s.width), SaturateLong(y1)},
        false);
    cursor += s.width + s.pad.right;
    if (i + 1 < slots.size()) cursor += childPadding;
  }
  PlaceFloatChildren();
}

void CHorizontalTabBarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  // childalign has to be caught before the base class sees it, as the base would store it in its
  // own field.
  if (is(u"sharewidth")) SetShareWidth(ParseBool(pstrValue));
  else if (is(u"childalign")) SetChildAlign(ParseAlign(pt::WideView(pstrValue)));
  else if (is(u"childvalign")) SetChildVAlign(ParseAlign(pt::WideView(pstrValue)));
  else if (is(u"scrollstep")) WithInt(pstrName, pstrValue, [&](int v) { SetScrollStep(v); });
  else CHorizontalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CHorizontalTabBarUI::DoEvent(TEventUI& event) {
  // Without a horizontal scroll range the wheel goes on to the base class. The high word is
  // signed: turning the wheel forward is positive and scrolls left, one step per event.
  if (event.Type == UIEVENT_SCROLLWHEEL && GetScrollRange().cx > 0) {
    if (static_cast<short>(HIWORD(event.wParam)) > 0) LineLeft();
    else LineRight();
    return;
  }
  CHorizontalLayoutUI::DoEvent(event);
}

}  // namespace DuiLib
