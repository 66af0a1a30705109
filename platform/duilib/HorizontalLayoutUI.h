#pragma once
// Children stacked left to right; the rules are stated with CContainerUI::LayoutStack. A
// child with a separator (CControlUI::GetSepWidth) can be resized by the mouse: the strip at
// its right edge belongs to the layout, which takes the press there, follows the drag and
// gives the child its new fixed width, clamped to the child's minimum and maximum and to the
// layout's content area. Each width given is told as "sep_area_drag" from the child.
// The "childalign" attribute (left, center, right) places children that leave room.

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CHorizontalLayoutUI : public CContainerUI {
 public:
  CHorizontalLayoutUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void DoEvent(TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  // DT_LEFT, DT_CENTER or DT_RIGHT: where children that leave room sit; left by default.
  void SetChildAlign(UINT align);
  UINT GetChildAlign() const { return m_uChildAlign; }

  // The separator strip of a visible, non-float child in pixels; empty when it has none.
  RECT GetSeparatorRect(CControlUI* child) const;
  bool IsSeparatorDragging() const { return m_pSepChild != nullptr; }

 private:
  // The child whose separator strip holds the point; null when none does.
  CControlUI* SeparatorChildAt(POINT pt) const;
  bool IsOwnItem(CControlUI* control) const;
  // The width (pixels) the drag to x gives the dragged child.
  int DraggedWidth(int x) const;
  void ApplySeparatorWidth(int width);

  UINT m_uChildAlign = DT_LEFT;
  CControlUI* m_pSepChild = nullptr;  // the child being resized; one of the items
  int m_iSepDownX = 0;
  int m_iSepStartWidth = 0;
  int m_iSepPendingWidth = 0;
};

}  // namespace DuiLib
