#pragma once
// A control that shows one text with a font of the window's table, a colour, a text style
// (DT_*) and a text padding; it can size itself to its text ("autowidth", "autoheight").
// With "showhtml" the text is markup (see HtmlText.h): its links take the mouse and, while
// the label has the focus, the keyboard.

#include <memory>

#include "duilib/ControlUI.h"

namespace DuiLib {

class CLabelUI : public CControlUI {
 public:
  CLabelUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetText(LPCTSTR text) override;
  int GetFont() const { return m_iFont; }
  void SetFont(int index);
  UINT GetTextStyle() const { return m_uTextStyle; }
  void SetTextStyle(UINT style);
  DWORD GetTextColor() const { return m_dwTextColor; }
  void SetTextColor(DWORD color);
  DWORD GetDisabledTextColor() const { return m_dwDisabledTextColor; }
  void SetDisabledTextColor(DWORD color);
  // In design units, or with scaled in pixels at the manager's scale.
  RECT GetTextPadding(bool scaled = false) const {
    return scaled ? ToPixel(m_rcTextPadding) : m_rcTextPadding;
  }
  void SetTextPadding(RECT rc);
  bool IsAutoWidth() const { return m_bAutoWidth; }
  void SetAutoWidth(bool autoWidth);
  int GetAutoMaxWidth() const { return m_iAutoMaxWidth; }
  void SetAutoMaxWidth(int width) { m_iAutoMaxWidth = width; }
  bool IsAutoHeight() const { return m_bAutoHeight; }
  void SetAutoHeight(bool autoHeight);
  bool IsShowHtml() const { return m_bShowHtml; }
  void SetShowHtml(bool show);

  // The size in pixels the text needs when it may be available.cx wide (wrapping there when
  // the style breaks words) and available.cy high (0: no limit on either), without the text
  // padding; what painting the text in such a rectangle covers.
  SIZE CalculateControlSize(SIZE available);
  // Links of the markup: how many, the target of one (empty when out of range), and the one
  // that Return or Space follows while the label has the focus.
  int GetLinkCount() const;
  CDuiString GetLinkContent(int index) const;
  int GetFocusedLink() const { return m_iFocusLink; }

  UINT GetControlFlags() const override;
  SIZE EstimateSize(SIZE available) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;
  void PaintText(HDC hDC) override;
  int GetAccRole() const override;
  CDuiString GetAccText() const override;

  // The kind of the label's accessibility proxy: 0 a plain label, 1 an alert, 2 a text. Only
  // the two announcement kinds can raise an alert.
  enum { kAccLabelPlain = 0, kAccLabelAlert = 1, kAccLabelText = 2 };
  void SetAccLabelProxyType(int type) { m_iAccLabelType = type; }
  int GetAccLabelProxyType() const { return m_iAccLabelType; }
  // Asks screen readers to read the label's accessible name now; false for a plain label.
  bool RaiseAccAlert();

 protected:
  // The text as painted (an edit's password mask replaces it).
  virtual CDuiString GetDisplayText() const { return m_sText; }
  // Colour for the current state; derived buttons choose per state.
  virtual DWORD GetStateTextColor() const;
  RECT GetTextRect() const;
  int LinkAt(POINT pt);
  void SetHoverLink(int link);
  // Sends "link", then the link message to the window; the handlers may destroy this label
  // and its window, so nothing of the label is touched after them.
  void FollowLink(int link);

  int m_iFont = -1;
  UINT m_uTextStyle;
  DWORD m_dwTextColor = 0;
  DWORD m_dwDisabledTextColor = 0;
  RECT m_rcTextPadding = {0, 0, 0, 0};
  int m_iAutoMaxWidth = 0;
  int m_iHoverLink = -1;
  int m_iPressedLink = -1;
  int m_iFocusLink = -1;
  int m_iAccLabelType = kAccLabelPlain;
  // Together after the numbers, so that they pad the label once.
  bool m_bAutoWidth = false;
  bool m_bAutoHeight = false;
  bool m_bShowHtml = false;
};

}  // namespace DuiLib
