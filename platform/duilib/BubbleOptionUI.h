#pragma once
// An option with a badge (layout tag "BubbleOption", interface "BubbleOption"): a bubble
// with a short text (a count) or, while the text is empty, a dot. Both are drawn over the
// option, in rectangles relative to its top-left corner, in logical units scaled at the
// window's DPI (or pixels of the window with the pixel flag).
//  - The bubble shows while its text is not empty: its background image (a drawing string,
//    e.g. "res='badge.svg' restype='TKIMGRES' corner='8,8,8,8'"; else its background colour,
//    when one is set) fills the bubble rectangle, and the text is centred in it, on one line,
//    in the bubble font and colour. A rectangle without a height is 16 high; one without a
//    width is as wide as the text plus 4 on each side, never narrower than it is high.
//  - The dot shows while the dot flag is set and the bubble text is empty: the dot image, or
//    else a disc of the dot colour, fills the dot rectangle. A rectangle without a width or
//    height is 8 on that side.
// Attributes: "bubbletext", "bubblerect", "bubblebkimage", "bubblebkcolor",
// "bubbletextcolor" (white by default), "bubblefont" (a font index, -1 the default font),
// "showdot", "dotrect", "dotimage", "dotcolor" (red by default); the rest is the option's.

#include "duilib/OptionUI.h"

namespace DuiLib {

class CBubbleOptionUI : public COptionUI {
 public:
  static constexpr int kDefaultBubbleHeight = 16;
  static constexpr int kDefaultDotSize = 8;

  CBubbleOptionUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetBubbleText(LPCTSTR text);
  CDuiString GetBubbleText() const { return m_sBubbleText; }
  void SetShowDot(bool show);
  bool IsShowDot() const { return m_bShowDot; }

  // The rectangles as set, with the default sizes filled in (the bubble's width only when
  // set: its painted width follows the text otherwise).
  void SetBubbleRect(RECT rc, bool pixel = false);
  RECT GetBubbleRect(bool pixel = false) const;
  void SetDotRect(RECT rc, bool pixel = false);
  RECT GetDotRect(bool pixel = false) const;

  void SetBubbleBkImage(LPCTSTR image);
  LPCTSTR GetBubbleBkImage() const { return m_diBubbleBk.sDrawString; }
  void SetBubbleBkColor(DWORD color);
  DWORD GetBubbleBkColor() const { return m_dwBubbleBkColor; }
  void SetBubbleTextColor(DWORD color);
  DWORD GetBubbleTextColor() const { return m_dwBubbleTextColor; }
  void SetBubbleFont(int font);
  int GetBubbleFont() const { return m_iBubbleFont; }
  void SetDotImage(LPCTSTR image);
  LPCTSTR GetDotImage() const { return m_diDot.sDrawString; }
  void SetDotColor(DWORD color);
  DWORD GetDotColor() const { return m_dwDotColor; }

  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  // The option, then its bubble or dot over it.
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

 private:
  RECT ToItem(const RECT& relative) const;
  void PaintBubble(HDC hDC);
  void PaintDot(HDC hDC);

  CDuiString m_sBubbleText;
  bool m_bShowDot = false;
  RECT m_rcBubble = {0, 0, 0, 0};
  RECT m_rcDot = {0, 0, 0, 0};
  TDrawInfo m_diBubbleBk;
  DWORD m_dwBubbleBkColor = 0;
  DWORD m_dwBubbleTextColor = 0xFFFFFFFF;
  int m_iBubbleFont = -1;
  TDrawInfo m_diDot;
  DWORD m_dwDotColor = 0xFFE02828;
};

}  // namespace DuiLib
