#pragma once
// A speech bubble: a vertical layout drawn as a rounded rectangle in its background colour,
// with an arrow on one edge that points out of the bubble. The children sit inside the
// inset, which the owner widens on the arrow's side so the content stays clear of it.
//
// Geometry, in logical units scaled at the window's DPI:
//  - the arrow direction names the edge that carries it: -1 none, 0 the left edge (the
//    arrow points left), 1 the top edge, 2 the right edge, 3 the bottom edge;
//  - the arrow indent is how far the arrow reaches out: the rounded body is the control's
//    rectangle less the indent on the arrow's edge, and the tip touches the rectangle;
//  - the arrow position is where the arrow's base begins along its edge, counted from the
//    rectangle's left (top and bottom edges) or top (left and right edges); the base is
//    three indents long and the tip sits over its middle, 1.5 indents further on;
//  - the smoothness (0 to 1) bends the arrow's sides from straight lines (0) into curves
//    that leave the body's edge along it (1);
//  - the corner radius rounds the body's corners.
// After the bubble and its children are painted, the bubble's OnNotify delegates hear
// "control_post" with the DC in wParam and the bubble's rectangle (RECT*) in lParam, so an
// owner can paint over the whole bubble (a high-contrast frame).

#include "duilib/VerticalLayoutUI.h"

namespace DuiLib {

#define DUI_MSGTYPE_CONTROLPOST (u"control_post")

class CBubbleBoxUI : public CVerticalLayoutUI {
 public:
  CBubbleBoxUI();

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  using CContainerUI::SetInset;
  // The inset in logical units, or in the window's pixels with bPixel.
  void SetInset(RECT rc, bool bPixel);

  int GetArrowIndent() const { return m_nArrowIndent; }
  void SetArrowIndent(int indent);
  int GetArrowDir() const { return m_nArrowDir; }
  // A direction outside -1 to 3 is no arrow (-1).
  void SetArrowDir(int dir);
  int GetArrowPos() const { return m_nArrowPos; }
  void SetArrowPos(int pos);
  float GetSmoothness() const { return m_fSmoothness; }
  // Clamped to [0, 1]; a value that is not a number leaves the smoothness as it was.
  void SetSmoothness(float smoothness);
  int GetCornerRadius() const { return m_nCornerRadius; }
  void SetCornerRadius(int radius);

  // The rounded body in pixels: the rectangle less the indent on the arrow's edge.
  RECT GetBodyRect() const;
  // The arrow's tip in pixels; meaningless without an arrow.
  POINT GetArrowTip() const;

  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // The bubble itself, in place of a rectangle of the background colour.
  void PaintBkColor(HDC hDC) override;
  bool PaintsOpaqueBackground() const override { return false; }

 private:
  int m_nArrowIndent = 0;
  int m_nArrowDir = -1;
  int m_nArrowPos = 0;
  float m_fSmoothness = 0.5f;
  int m_nCornerRadius = 0;
};

}  // namespace DuiLib
