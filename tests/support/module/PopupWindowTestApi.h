#pragma once
// What the popup base keeps to itself, for tests: the layout it settled last.

#include "controls/PopupWindow.h"

class CPopupWindowTestApi {
 public:
  static int Placement(const CPopupWindow& p) { return p.m_nPlacement; }
  static float Alignment(const CPopupWindow& p) { return p.m_fAlignment; }
  static bool ArrowShown(const CPopupWindow& p) { return p.m_bArrowShown; }
  static bool ArrowWanted(const CPopupWindow& p) { return p.m_bArrowWanted; }
  static RECT BubbleInset(const CPopupWindow& p) { return p.m_rcBubbleInset; }
  static int Gap(const CPopupWindow& p) { return p.m_nGap; }
  static DuiLib::CBubbleBoxUI* Bubble(const CPopupWindow& p) { return p.m_pBubble; }
};
