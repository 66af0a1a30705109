/*
 * Places children from left to right and wraps them into lines like words, optionally fitting the
 * layout's height to the result. Without keep-flow each SetPos runs FlowChildren over all
 * children. With it, KeepFlow records where every child stands relative to the content area, and
 * later SetPos calls reuse that record, moving few children when only the position changed.
 * Changes to the child list discard the record through DropFlow, while children that ask for an
 * update are queued and judged by SettleChangedChildren at the next placement. m_flow runs
 * parallel to m_items, so one index serves both only while the flow is kept.
 */
#include "duilib/EditStyleLayoutUI.h"

#include <algorithm>
#include <climits>

#include "duilib/DrawInfo.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace DuiLib {

CEditStyleLayoutUI::CEditStyleLayoutUI() = default;

LPCTSTR CEditStyleLayoutUI::GetClass() const { return u"EditStyleLayoutUI"; }

LPVOID CEditStyleLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"EditStyleLayout") == 0)
    return static_cast<CEditStyleLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CEditStyleLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (CompareNoCase(name, u"space") == 0) {
    WithInt(pstrName, pstrValue, [&](int v) { SetSpace(std::max(0, v)); });
  } else if (CompareNoCase(name, u"linespace") == 0) {
    WithInt(pstrName, pstrValue, [&](int v) { SetLineSpace(std::max(0, v)); });
  } else if (CompareNoCase(name, u"autoheight") == 0) {
    SetAutoHeight(ParseBool(pstrValue));
  } else if (CompareNoCase(name, u"keepflow") == 0) {
    SetKeepFlow(ParseBool(pstrValue));
  } else {
    CContainerUI::SetAttribute(pstrName, pstrValue);
  }
}

// Returns the bottom of the last line, or `y` when nothing was placed. In an area 100 wide with a
// space of 10, children 40, 40 and 30 wide stand at 0 and 50; the third would run from 100 to 130,
// so it wraps to 0 on the next line.
int CEditStyleLayoutUI::FlowChildren(size_t start, int x, int y) {
  const RECT area = GetContentArea();
  const int space = ToPixel(m_iSpace);
  const int lineSpace = ToPixel(m_iLineSpace);
  int lineTop = y;
  int lineHeight = 0;
  // An `x` away from the left edge means the line already holds something, so the first child gets
  // a space before it and may wrap.
  bool lineEmpty = x == area.left;
  for (size_t i = start; i < m_items.size(); ++i) {
    CControlUI* child = m_items[i];
    if (!child->IsVisible() || child->IsFloat()) continue;
    const RECT pad = ToPixel(child->GetPadding());
    const SIZE size = child->EstimateSize(SIZE{area.right - area.left, area.bottom - area.top});
    const int width = pad.left + std::max<int>(0, size.cx) + pad.right;
    const int height = pad.top + std::max<int>(0, size.cy) + pad.bottom;
    int left = lineEmpty ? x : x + space;
    // A child wider than a whole line still gets a line of its own.
    if (!lineEmpty && left + width > area.right) {
      lineTop += lineHeight + lineSpace;
      lineHeight = 0;
      left = area.left;
    }
    child->SetPos(RECT{left + pad.left, lineTop + pad.top, left + width - pad.right,
                       lineTop + height - pad.bottom},
                  false);
    x = left + width;
    lineHeight = std::max(lineHeight, height);
    lineEmpty = false;
  }
  return lineEmpty ? y : lineTop + lineHeight;
}

void CEditStyleLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  // The base container's version is skipped, since the children are placed below.
  CControlUI::SetPos(rc, needInvalidate);
  const RECT area = GetContentArea();
  if (!m_bKeepFlow) {
    FitHeightTo(FlowChildren(0, area.left, area.top));
    return;
  }
  // Has to run before the test below: it may drop the flow, which then leads to a full new one.
  SettleChangedChildren();
  // Spacing is compared after ToPixel, so a change of scale is noticed even when the logical
  // values stay the same.
  if (!m_bFlowKept || area.right - area.left != m_iFlowWidth || ToPixel(m_iSpace) != m_iFlowSpace ||
      ToPixel(m_iLineSpace) != m_iFlowLineSpace) {
    const int bottom = FlowChildren(0, area.left, area.top);
    KeepFlow(area);
    // Kept relative to the content area, so it still holds after the layout has moved.
    m_iFlowBottom = bottom - area.top;
    FitHeightTo(bottom);
    return;
  }
  const RECT view = VisibleView();
  size_t first = 0;
  size_t end = 0;
  FindMeeting(view, area, first, end);
  if (!::EqualRect(&view, &m_rcFlowView)) {
    // A child left outside the old view may stand inside the new one.
    PlaceKept(0, m_flow.size(), area);
  } else if (area.left != m_rcFlowArea.left || area.top != m_rcFlowArea.top) {
    // Both ranges have to move: children visible so far must leave the view and the new ones must
    // enter it. Ranges far apart are placed separately to spare those between: going from 0..10 to
    // 500..510 places 20 children, not 510. Ranges that overlap or touch are placed as one.
    if (m_liveEnd < first || end < m_liveFirst) {
      PlaceKept(m_liveFirst, m_liveEnd, area);
      PlaceKept(first, end, area);
    } else {
      PlaceKept(std::min(first, m_liveFirst), std::max(end, m_liveEnd), area);
    }
  }
  // Overwritten only now, because the branches above compare with the previous placement.
  m_rcFlowView = view;
  m_rcFlowArea = area;
  m_liveFirst = first;
  m_liveEnd = end;
  FitHeightTo(area.top + m_iFlowBottom);
}

void CEditStyleLayoutUI::SetKeepFlow(bool on) {
  if (on == m_bKeepFlow) return;
  m_bKeepFlow = on;
  DropFlow();
  NeedUpdate();
}

bool CEditStyleLayoutUI::SetItemIndex(CControlUI* control, int index) {
  // Slots are found by position in m_items, so a reordering makes the record useless, as adding
  // and removing do below.
  DropFlow();
  return CContainerUI::SetItemIndex(control, index);
}

bool CEditStyleLayoutUI::Add(CControlUI* control) {
  DropFlow();
  return CContainerUI::Add(control);
}

bool CEditStyleLayoutUI::AddAt(CControlUI* control, int index) {
  DropFlow();
  return CContainerUI::AddAt(control, index);
}

bool CEditStyleLayoutUI::Remove(CControlUI* control) {
  DropFlow();
  return CContainerUI::Remove(control);
}

bool CEditStyleLayoutUI::RemoveAt(int index) {
  DropFlow();
  return CContainerUI::RemoveAt(index);
}

void CEditStyleLayoutUI::RemoveAll() {
  DropFlow();
  CContainerUI::RemoveAll();
}

void CEditStyleLayoutUI::ChildNeedsUpdate(CControlUI* child) {
  if (m_bFlowKept) {
    // Looked at on the next placement; a burst of changes beyond one per child drops it.
    m_changedChildren.push_back(child);
    if (m_changedChildren.size() > m_flow.size()) DropFlow();
  } else {
    // With a flow kept the stamp waits: SettleChangedChildren moves it through DropFlow only if
    // the change turns out to matter.
    ++m_uFlowStamp;
  }
  CContainerUI::ChildNeedsUpdate(child);
}

void CEditStyleLayoutUI::DropFlow() {
  // Moves ahead of the early return, so the stamp changes even when no flow was kept.
  ++m_uFlowStamp;
  // Every child added or removed comes here: only a kept flow has anything to forget.
  if (!m_bFlowKept && m_flow.empty() && m_changedChildren.empty()) return;
  m_bFlowKept = false;
  m_flow.clear();
  m_flowIndex.clear();
  m_changedChildren.clear();
  m_liveFirst = m_liveEnd = 0;
}

// Must agree with the sizes FlowChildren computes, padding included: line bottoms and the test for
// changed children rest on it.
SIZE CEditStyleLayoutUI::MeasureChild(CControlUI* child, const RECT& area) const {
  const RECT pad = ToPixel(child->GetPadding());
  const SIZE size = child->EstimateSize(SIZE{area.right - area.left, area.bottom - area.top});
  return {pad.left + std::max<LONG>(0, size.cx) + pad.right,
          pad.top + std::max<LONG>(0, size.cy) + pad.bottom};
}

// The flow just placed every child: where each stands relative to the content area, and the
// line it is on (a line's top is where its children's padding starts).
void CEditStyleLayoutUI::KeepFlow(const RECT& area) {
  // Clears the old index too, since emplace would leave an existing entry with its former
  // position.
  DropFlow();
  m_flow.resize(m_items.size());
  m_flowIndex.reserve(m_items.size());
  int lineTop = 0;
  size_t lineStart = 0;
  int lineBottom = 0;
  for (size_t i = 0; i < m_items.size(); ++i) {
    CControlUI* child = m_items[i];
    FlowSlot& slot = m_flow[i];
    m_flowIndex.emplace(child, i);
    slot.flowed = child->IsVisible() && !child->IsFloat();
    slot.measured = slot.flowed ? MeasureChild(child, area) : SIZE{0, 0};
    RECT rc = child->GetPos();
    ::OffsetRect(&rc, -area.left, -area.top);
    slot.rc = rc;
    if (slot.flowed) {
      // Taking the padding off gives children of one line the same top: one at 25 with a padding
      // of 5 and one at 20 without any both yield 20. A different top thus marks a new line.
      const int top = rc.top - ToPixel(child->GetPadding()).top;
      if (top != lineTop) {
        // A new line: the lines before it are complete.
        for (size_t j = lineStart; j < i; ++j) m_flow[j].lineBottom = lineBottom;
        lineStart = i;
        lineTop = top;
        lineBottom = top;
      }
      lineBottom = std::max(lineBottom, top + int(slot.measured.cy));
    }
    // Hidden and floating children also get the line they fall in, which keeps the slots ordered
    // for the searches in FindMeeting.
    slot.lineTop = lineTop;
  }
  // No later line follows to complete the last one, so it is done here.
  for (size_t j = lineStart; j < m_flow.size(); ++j) m_flow[j].lineBottom = lineBottom;
  m_bFlowKept = true;
  m_iFlowWidth = area.right - area.left;
  m_iFlowSpace = ToPixel(m_iSpace);
  m_iFlowLineSpace = ToPixel(m_iLineSpace);
  m_rcFlowArea = area;
  m_rcFlowView = VisibleView();
  FindMeeting(m_rcFlowView, area, m_liveFirst, m_liveEnd);
}

// The children whose lines meet the view while the content area stands at `area`.
void CEditStyleLayoutUI::FindMeeting(const RECT& view, const RECT& area, size_t& first,
                                     size_t& end) const {
  // Slots are relative to the area, so the view is made relative too. With lines at 0-20, 25-45
  // and 50-70 and a view from 30 to 50, the first search skips the line ending at 20 and the
  // second stops at the one starting at 50, leaving the middle line.
  const LONG top = view.top - area.top;
  const LONG bottom = view.bottom - area.top;
  const auto from = std::partition_point(
      m_flow.begin(), m_flow.end(), [&](const FlowSlot& slot) { return slot.lineBottom <= top; });
  const auto to = std::partition_point(from, m_flow.end(),
                                       [&](const FlowSlot& slot) { return slot.lineTop < bottom; });
  first = size_t(from - m_flow.begin());
  // An empty view meets nothing, even where it lies inside a line.
  end = top < bottom ? size_t(to - m_flow.begin()) : first;
}

void CEditStyleLayoutUI::SettleChangedChildren() {
  if (m_changedChildren.empty()) return;
  std::vector<CControlUI*> changed;
  // The loop walks a list of its own, which neither DropFlow nor a new ChildNeedsUpdate can alter.
  changed.swap(m_changedChildren);
  if (!m_bFlowKept) return;
  for (CControlUI* child : changed) {
    auto it = m_flowIndex.find(child);
    // A child without a slot means the record no longer matches the children.
    if (it == m_flowIndex.end()) {
      DropFlow();
      return;
    }
    const FlowSlot& slot = m_flow[it->second];
    const bool flowed = child->IsVisible() && !child->IsFloat();
    if (flowed != slot.flowed) {
      DropFlow();
      return;
    }
    if (!flowed) continue;
    // Measured against the area of the kept flow, so a difference comes from the child. One that
    // still has its size moves no neighbour, and the flow stands.
    const SIZE measured = MeasureChild(child, m_rcFlowArea);
    if (measured.cx != slot.measured.cx || measured.cy != slot.measured.cy) {
      DropFlow();
      return;
    }
  }
}

RECT CEditStyleLayoutUI::VisibleView() const {
  // Half the int range, because FindMeeting subtracts the area's position and the full limits
  // could overflow.
  RECT view = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  for (CControlUI* p = GetParent(); p; p = p->GetParent()) {
    const RECT& rc = p->GetPos();
    view = {std::max(view.left, rc.left), std::max(view.top, rc.top),
            std::min(view.right, rc.right), std::min(view.bottom, rc.bottom)};
  }
  // Ancestors that do not overlap leave a reversed rectangle, which is collapsed to an empty one.
  if (view.right < view.left) view.right = view.left;
  if (view.bottom < view.top) view.bottom = view.top;
  return view;
}

void CEditStyleLayoutUI::PlaceKept(size_t first, size_t end, const RECT& area) {
  end = std::min(end, m_flow.size());
  for (size_t i = first; i < end; ++i) {
    const FlowSlot& slot = m_flow[i];
    if (!slot.flowed) continue;
    RECT rc = slot.rc;
    ::OffsetRect(&rc, area.left, area.top);
    m_items[i]->SetPos(rc, false);
  }
}

// Tells where a child would stand with the layout's corner at `at`, from the record and not from
// the child, which may not have been moved. With the layout at 10, its content area at 14, a slot
// at 6 and `at` at 100, the left edge is 100 + 4 + 6 = 110. On false `rc` is left alone.
bool CEditStyleLayoutUI::GetFlowedRect(int index, const RECT& at, RECT& rc) const {
  if (!m_bFlowKept || index < 0 || size_t(index) >= m_flow.size() || !m_flow[size_t(index)].flowed)
    return false;
  rc = m_flow[size_t(index)].rc;
  ::OffsetRect(&rc, at.left + (m_rcFlowArea.left - m_rcItem.left),
               at.top + (m_rcFlowArea.top - m_rcItem.top));
  return true;
}

void CEditStyleLayoutUI::FitHeightTo(int bottom) {
  if (!m_bAutoHeight) return;
  // Measured from the layout's own top, so the room above the children is already included and
  // only the lower inset is added: a top of 100, a bottom of 160 and an inset of 4 give 64.
  const int height = bottom - GetPos().top + ToPixel(GetInset()).bottom;
  // Ends the cycle: the parent's update places this layout again, and an unchanged height must not
  // ask for another.
  if (height == GetFixedHeight(true)) return;
  SetFixedHeight(height, true);
  NeedParentUpdate();
}

}  // namespace DuiLib
