#pragma once
// A control that shows one text with a font of the window's table, a colour, a text style
// (DT_*) and a text padding; it can size itself to its text ("autowidth").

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
  RECT GetTextPadding() const { return m_rcTextPadding; }
  void SetTextPadding(RECT rc);
  bool IsAutoWidth() const { return m_bAutoWidth; }
  void SetAutoWidth(bool autoWidth);
  int GetAutoMaxWidth() const { return m_iAutoMaxWidth; }
  void SetAutoMaxWidth(int width) { m_iAutoMaxWidth = width; }
  bool IsShowHtml() const { return m_bShowHtml; }
  void SetShowHtml(bool show) { m_bShowHtml = show; }

  SIZE EstimateSize(SIZE available) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintText(HDC hDC) override;

 protected:
  // The text as painted (an edit's password mask replaces it).
  virtual CDuiString GetDisplayText() const { return m_sText; }
  // Colour for the current state; derived buttons choose per state.
  virtual DWORD GetStateTextColor() const;

  int m_iFont = -1;
  UINT m_uTextStyle;
  DWORD m_dwTextColor = 0;
  DWORD m_dwDisabledTextColor = 0;
  RECT m_rcTextPadding = {0, 0, 0, 0};
  bool m_bAutoWidth = false;
  int m_iAutoMaxWidth = 0;
  bool m_bShowHtml = false;
};

}  // namespace DuiLib
