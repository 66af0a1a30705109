#pragma once
// A progress bar: a value between a minimum and a maximum, shown by its fore image cut to
// the covered share of the control (from the left when horizontal, from the bottom when
// vertical). A change of value sends "valuechanged"; derived bars draw their own status.

#include "duilib/LabelUI.h"

namespace DuiLib {

class CProgressUI : public CLabelUI {
 public:
  CProgressUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  bool IsHorizontal() const { return m_bHorizontal; }
  void SetHorizontal(bool horizontal = true);
  int GetMinValue() const { return m_nMin; }
  void SetMinValue(int min);
  int GetMaxValue() const { return m_nMax; }
  void SetMaxValue(int max);
  int GetValue() const { return m_nValue; }
  // Stores the value as given (no clamping: painting keeps within the control) and, when it
  // differs, invalidates and sends "valuechanged".
  virtual void SetValue(int value);
  LPCTSTR GetForeImage() const { return m_diFore.sDrawString; }
  void SetForeImage(LPCTSTR image);
  // The colour that fills the covered share of the bar (0: none), under the fore image.
  DWORD GetForeColor() const { return m_dwForeColor; }
  void SetForeColor(DWORD color);

  // "hor", "min", "max", "value", "foreimage", "forecolor"; the rest is the label's.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintStatusImage(HDC hDC) override;

 protected:
  bool m_bHorizontal = true;
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nValue = 0;
  TDrawInfo m_diFore;
  DWORD m_dwForeColor = 0;
};

}  // namespace DuiLib
