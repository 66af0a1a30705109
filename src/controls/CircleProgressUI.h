#pragma once
// A progress ring: a full circle in the track colour and over it an arc, from nine o'clock
// clockwise, as long as the progress in percent. The ring is (outer - inner) / 2 thick with
// its outer edge on the control's rectangle. Layouts create it under "CircleProgress".

#include "duilib/ControlUI.h"

class CCircleProgressUI : public DuiLib::CControlUI {
 public:
  ~CCircleProgressUI() override = default;
  LPCTSTR GetClass() const override;
  // "outerdiameter", "innerdiameter", "Circlecolor" (invalidates), "progresscolor".
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintStatusImage(HDC hDC) override;

  // Callers keep it at most 100; invalidates only on a change.
  void SetProgress(int percent);

 private:
  friend class CCircleProgressUITestApi;

  // What the attributes and SetProgress stored; only the tests read them back.
  float GetProgress() const { return m_fProgress; }
  DWORD GetCircleColor() const { return m_dwCircleColor; }
  DWORD GetProgressColor() const { return m_dwProgressColor; }

  int m_nOuterDiameter = 0;
  int m_nInnerDiameter = 0;
  DWORD m_dwCircleColor = 0xFFEBEEF4;
  DWORD m_dwProgressColor = 0xFF0E71EB;
  float m_fProgress = 0.0f;
};
