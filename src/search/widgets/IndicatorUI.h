#pragma once
// The coloured bar under the selected tab of a page: a band as wide as the control it is
// pointed at, as high as the indicator itself, following the target at every paint.

#include "duilib/ControlUI.h"

class CIndicatorUI : public DuiLib::CControlUI {
 public:
  CIndicatorUI();
  ~CIndicatorUI() override;

  // "indicatorcolor" (any case) is the bar's colour; the rest goes to the control.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  // The control the bar follows; not owned. A target destroyed first is forgotten, and the
  // bar stays where it was last drawn.
  void SetTarget(DuiLib::CControlUI* target);
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

 private:
  friend class CIndicatorUITestApi;
  // The bar's colour, which only tests read back.
  DWORD GetIndicatorColor() const { return m_dwIndicatorColor; }

  bool OnTargetDestroy(void* param);

  DWORD m_dwIndicatorColor = 0xFF000000;
  RECT m_rcBand = {0, 0, 0, 0};
  DuiLib::CControlUI* m_pTarget = nullptr;
};
