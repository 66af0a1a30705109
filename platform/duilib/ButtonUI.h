#pragma once
// A label that can be pressed: hot while the mouse is over it, pushed while the button is
// held on it; a release over it (or Space/Return while focused) activates it and sends
// "click". It tells of the pointer coming onto it and leaving it with "mouseenter" and
// "mouseleave".

#include "duilib/LabelUI.h"

namespace DuiLib {

class CButtonUI : public CLabelUI {
 public:
  CButtonUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;

  bool Activate() override;
  void SetEnabled(bool enabled = true) override;
  void DoEvent(TEventUI& event) override;
  UINT GetButtonState() const { return m_uButtonState; }
  // Whether the pointer over the button is the hand (the default) or the arrow: a name that
  // leads nowhere shows the arrow.
  void SetHandCursor(bool hand) { m_bHandCursor = hand; }
  bool HasHandCursor() const { return m_bHandCursor; }

  void SetNormalImage(LPCTSTR image) { SetStateImage(m_diNormal, image); }
  void SetHotImage(LPCTSTR image) { SetStateImage(m_diHot, image); }
  void SetPushedImage(LPCTSTR image) { SetStateImage(m_diPushed, image); }
  void SetFocusedImage(LPCTSTR image) { SetStateImage(m_diFocused, image); }
  void SetDisabledImage(LPCTSTR image) { SetStateImage(m_diDisabled, image); }
  LPCTSTR GetNormalImage() const { return m_diNormal.sDrawString; }
  LPCTSTR GetHotImage() const { return m_diHot.sDrawString; }
  LPCTSTR GetPushedImage() const { return m_diPushed.sDrawString; }
  LPCTSTR GetFocusedImage() const { return m_diFocused.sDrawString; }
  LPCTSTR GetDisabledImage() const { return m_diDisabled.sDrawString; }
  // Foreground images are drawn over the state's background image, for the same state.
  void SetForeImage(LPCTSTR image) { SetStateImage(m_diFore, image); }
  void SetHotForeImage(LPCTSTR image) { SetStateImage(m_diHotFore, image); }
  void SetPushedForeImage(LPCTSTR image) { SetStateImage(m_diPushedFore, image); }
  void SetDisabledForeImage(LPCTSTR image) { SetStateImage(m_diDisabledFore, image); }
  LPCTSTR GetForeImage() const { return m_diFore.sDrawString; }
  LPCTSTR GetHotForeImage() const { return m_diHotFore.sDrawString; }
  LPCTSTR GetPushedForeImage() const { return m_diPushedFore.sDrawString; }
  LPCTSTR GetDisabledForeImage() const { return m_diDisabledFore.sDrawString; }
  // An icon drawn over the state's background image in every state, under the foreground.
  void SetForeStatusImage(LPCTSTR image) { SetStateImage(m_diForeStatus, image); }
  LPCTSTR GetForeStatusImage() const { return m_diForeStatus.sDrawString; }
  void SetHotTextColor(DWORD c) { m_dwHotTextColor = c; }
  void SetPushedTextColor(DWORD c) { m_dwPushedTextColor = c; }
  void SetFocusedTextColor(DWORD c) { m_dwFocusedTextColor = c; }
  void SetHotBkColor(DWORD c) { m_dwHotBkColor = c; }
  void SetPushedBkColor(DWORD c) { m_dwPushedBkColor = c; }
  void SetDisabledBkColor(DWORD c) { m_dwDisabledBkColor = c; }

  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintBkColor(HDC hDC) override;
  bool PaintsOpaqueBackground() const override;
  void PaintStatusImage(HDC hDC) override;
  void PaintForeImage(HDC hDC);

 protected:
  // The background colour of the state the button is in (0: none).
  virtual DWORD GetStateBkColor() const;
  void SetStateImage(TDrawInfo& info, LPCTSTR image);
  DWORD GetStateTextColor() const override;

  UINT m_uButtonState = 0;
  bool m_bHandCursor = true;
  TDrawInfo m_diNormal, m_diHot, m_diPushed, m_diFocused, m_diDisabled;
  TDrawInfo m_diFore, m_diHotFore, m_diPushedFore, m_diDisabledFore;
  DWORD m_dwHotTextColor = 0, m_dwPushedTextColor = 0, m_dwFocusedTextColor = 0;
  DWORD m_dwHotBkColor = 0, m_dwPushedBkColor = 0, m_dwDisabledBkColor = 0;
  TDrawInfo m_diForeStatus;
};

}  // namespace DuiLib
