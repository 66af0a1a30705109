#pragma once
// A single-line text field edited in place: characters typed while it has the focus
// (WM_CHAR) go in at the caret, Backspace and Delete remove, Return sends "return". Every
// change sends "textchanged". A password field paints a mask character per unit.

#include "duilib/LabelUI.h"
#include "win32/WinGdi.h"

namespace DuiLib {

class CEditUI : public CLabelUI {
 public:
  CEditUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;

  void SetText(LPCTSTR text) override;
  void SetEnabled(bool enabled = true) override;
  void DoEvent(TEventUI& event) override;

  int GetMaxChar() const { return m_iMaxChar; }
  void SetMaxChar(int max) { m_iMaxChar = max; }
  bool IsReadOnly() const { return m_bReadOnly; }
  void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
  bool IsPasswordMode() const { return m_bPasswordMode; }
  void SetPasswordMode(bool password);
  WCHAR GetPasswordChar() const { return m_cPasswordChar; }
  void SetPasswordChar(WCHAR ch) {
    m_cPasswordChar = ch;
    Invalidate();
  }
  bool IsNumberOnly() const { return m_bNumberOnly; }
  void SetNumberOnly(bool numberOnly) { m_bNumberOnly = numberOnly; }
  // Characters the field accepts; empty accepts all.
  void SetValidChars(LPCTSTR chars) { m_sValidChars = chars; }
  CDuiString GetPromptText() const { return m_sPromptText; }
  void SetPromptText(LPCTSTR text) {
    m_sPromptText = text;
    Invalidate();
  }
  DWORD GetPromptTextColor() const { return m_dwPromptTextColor; }
  void SetPromptTextColor(DWORD c) { m_dwPromptTextColor = c; }
  // Where the prompt stands across the field: DT_LEFT, DT_CENTER or DT_RIGHT (the
  // "promptalign" attribute: "left", "center", "right"); the text keeps its own style.
  UINT GetPromptAlign() const { return m_uPromptAlign; }
  void SetPromptAlign(UINT align);
  // Drawn over the background while the pointer is over the field ("hotimage").
  LPCTSTR GetHotImage() const { return m_diHot.sDrawString; }
  void SetHotImage(LPCTSTR image);
  bool IsHot() const { return m_bHot; }
  int GetCaret() const { return m_iCaret; }
  void SetSel(int start, int end);
  void SetSelAll() { SetSel(0, -1); }
  void GetSel(int& start, int& end) const {
    start = m_iSelStart;
    end = m_iCaret;
  }

  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintText(HDC hDC) override;
  void PaintStatusImage(HDC hDC) override;

 protected:
  CDuiString GetDisplayText() const override;

 private:
  bool InsertChar(WCHAR ch);
  void DeleteSelection();
  void ChangeText(std::u16string text, int caret);

  int m_iMaxChar = 255;
  bool m_bReadOnly = false;
  bool m_bPasswordMode = false;
  bool m_bNumberOnly = false;
  WCHAR m_cPasswordChar = u'*';
  CDuiString m_sValidChars;
  CDuiString m_sPromptText;
  DWORD m_dwPromptTextColor = 0;
  UINT m_uPromptAlign = DT_LEFT;
  TDrawInfo m_diHot;
  bool m_bHot = false;
  int m_iCaret = 0;
  int m_iSelStart = 0;
};

}  // namespace DuiLib
