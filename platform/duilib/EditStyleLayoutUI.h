#pragma once
// Children flowed left to right in lines that wrap at the content area's right edge:
// "space" (logical) between children of a line, "linespace" between lines. A child keeps its
// estimated size and its padding. With "autoheight" the layout's height follows its lines
// (the parent is asked to lay out again when it changes); otherwise lines past the bottom
// are still placed, and clipped by the paint.
//
// With "keepflow" the layout remembers where its flow put every child. A later placement at
// the same width, with the same children of the same sizes, moves the flow instead of
// measuring again, and places only the children meeting the view (the rectangle every
// ancestor leaves visible) together with those that met it before; every other child keeps
// a rectangle outside the view until it comes into it. A grid of thousands of children thus
// scrolls at the cost of what is in view. `GetFlowedRect` says where any child stands.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CEditStyleLayoutUI : public CContainerUI {
 public:
  CEditStyleLayoutUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;

  void SetSpace(int space) { m_iSpace = space; }
  int GetSpace() const { return m_iSpace; }
  void SetLineSpace(int space) { m_iLineSpace = space; }
  int GetLineSpace() const { return m_iLineSpace; }
  void SetAutoHeight(bool on) { m_bAutoHeight = on; }
  bool IsAutoHeight() const { return m_bAutoHeight; }
  void SetKeepFlow(bool on);
  bool IsKeepFlow() const { return m_bKeepFlow; }

  bool SetItemIndex(CControlUI* control, int index) override;
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;
  void ChildNeedsUpdate(CControlUI* child) override;

  // With "keepflow": the rectangle child `index` takes in the flow while this layout stands
  // at `at` (pixels), placed or not; false when no flow is kept for it (hidden, float, or
  // nothing flowed since the children changed).
  bool GetFlowedRect(int index, const RECT& at, RECT& rc) const;

 protected:
  // Places the visible, non-float children from `start` on in lines starting at (x, y) of the
  // content area; answers the bottom of the last line (pixels), y when nothing was placed.
  int FlowChildren(size_t start, int x, int y);
  // With "autoheight": the height that ends at `bottom` (pixels) below the inset, the parent
  // asked to lay out again when it changed.
  void FitHeightTo(int bottom);
  // With "keepflow": settles the children told changed since the flow was kept, dropping the
  // flow when one of them now measures otherwise; the flow's stamp then moves on.
  void SettleChangedChildren();
  // Moves on each time the kept flow is dropped (children added, removed, moved, or measuring
  // otherwise): a derived layout keeps what it computed from the children while it holds.
  uint32_t GetFlowStamp() const { return m_uFlowStamp; }

 private:
  // One child in the kept flow, relative to the content area's top-left: its rectangle, the
  // top and bottom of its line (never decreasing along the children), its measured size
  // with padding, and whether the flow placed it.
  struct FlowSlot {
    RECT rc;
    int lineTop;
    int lineBottom;
    SIZE measured;
    bool flowed;
  };
  void DropFlow();
  void KeepFlow(const RECT& area);
  SIZE MeasureChild(CControlUI* child, const RECT& area) const;
  RECT VisibleView() const;
  void FindMeeting(const RECT& view, const RECT& area, size_t& first, size_t& end) const;
  void PlaceKept(size_t first, size_t last, const RECT& area);

  int m_iSpace = 0;
  int m_iLineSpace = 0;
  bool m_bAutoHeight = false;
  bool m_bKeepFlow = false;
  bool m_bFlowKept = false;
  uint32_t m_uFlowStamp = 0;
  std::vector<FlowSlot> m_flow;
  std::unordered_map<CControlUI*, size_t> m_flowIndex;
  std::vector<CControlUI*> m_changedChildren;
  // The flow's width, gaps and bottom (pixels) and where it was last placed.
  int m_iFlowWidth = 0;
  int m_iFlowSpace = 0;
  int m_iFlowLineSpace = 0;
  int m_iFlowBottom = 0;
  RECT m_rcFlowArea = {0, 0, 0, 0};
  RECT m_rcFlowView = {0, 0, 0, 0};
  // The children placed last that may meet the view; every other one lies outside it.
  size_t m_liveFirst = 0;
  size_t m_liveEnd = 0;
};

}  // namespace DuiLib
