#pragma once
// A button whose text can be painted with a diagonal colour gradient (the account-type
// badge of the main menu). Without the gradient, or in high contrast, it paints as any
// button.

#include "duilib/ButtonUI.h"

class CCustomizeTabButton : public DuiLib::CButtonUI {
 public:
  CCustomizeTabButton();
  ~CCustomizeTabButton() override;

  void PaintText(HDC hDC) override;
  bool IsMsgFocusControlWant(const MSG* msg) override;

  void SetGradient(bool gradient) { m_bGradient = gradient; }
  void SetGradientColours(DWORD start, DWORD end) {
    m_dwGradientStart = start;
    m_dwGradientEnd = end;
  }
  DWORD GetGradientStart() const { return m_dwGradientStart; }
  DWORD GetGradientEnd() const { return m_dwGradientEnd; }

  // Draws (or with DT_CALCRECT only measures into rc) the text with a gradient from colour1
  // to colour2 over the text rectangle.
  static void DrawGradientText(HDC hDC, DuiLib::CPaintManagerUI* manager, RECT& rc, LPCTSTR text,
                               int font, DWORD colour1, DWORD colour2, UINT style);

 private:
  friend class CCustomizeTabButtonTestApi;
  // Whether the text is drawn with the gradient, which only tests read back.
  bool IsGradient() const { return m_bGradient; }

  bool m_bGradient = false;
  DWORD m_dwGradientStart = 0;
  DWORD m_dwGradientEnd = 0;
};
