#pragma once
// Whether the controls painted over an area hide all of it with their opaque backgrounds,
// so that a background painted there before them can be left out: every pixel of it would
// be replaced. Only the shapes a layout makes are recognised (one control over the whole
// area, or a stack of controls each spanning it across); anything else counts as not
// covered, which costs a fill and never a wrong pixel.

#include <utility>
#include <vector>

#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;

class CBackgroundCover {
 public:
  explicit CBackgroundCover(const RECT& area) : m_area(area) {}

  // The part of `item` a background fill would reach on the DC now (within its clip), when
  // the controls painted over it, which draw within `within` only, can hide all of it;
  // false when they cannot, or when leaving backgrounds out is turned off.
  static bool FillReach(HDC hDC, const RECT& item, const RECT& within, RECT& reach);

  // A control painted over the area, in any order; true once the area is known covered.
  bool Add(const CControlUI* control);
  bool Covered();

 private:
  // Whether the spans, sorted, leave no gap in [from, to).
  static bool SpansFill(std::vector<std::pair<LONG, LONG>>& spans, LONG from, LONG to);

  friend class CBackgroundCoverTestApi;
  static bool s_bEnabled;

  RECT m_area;
  bool m_bWhole = false;
  std::vector<std::pair<LONG, LONG>> m_rows;     // top, bottom of controls spanning the width
  std::vector<std::pair<LONG, LONG>> m_columns;  // left, right of controls spanning the height
};

}  // namespace DuiLib
