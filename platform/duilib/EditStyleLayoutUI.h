#pragma once
// Children flowed left to right in lines that wrap at the content area's right edge:
// "space" (logical) between children of a line, "linespace" between lines. A child keeps its
// estimated size and its padding. With "autoheight" the layout's height follows its lines
// (the parent is asked to lay out again when it changes); otherwise lines past the bottom
// are still placed, and clipped by the paint.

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

 protected:
  // Places the visible, non-float children from `start` on in lines starting at (x, y) of the
  // content area; answers the bottom of the last line (pixels), y when nothing was placed.
  int FlowChildren(size_t start, int x, int y);
  // With "autoheight": the height that ends at `bottom` (pixels) below the inset, the parent
  // asked to lay out again when it changed.
  void FitHeightTo(int bottom);

 private:
  int m_iSpace = 0;
  int m_iLineSpace = 0;
  bool m_bAutoHeight = false;
};

}  // namespace DuiLib
