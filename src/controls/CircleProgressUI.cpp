/*
 * Keeps two diameters, two colours and a percentage, and strokes them with GDI+ as two arcs over
 * one rectangle. PaintStatusImage works out the geometry afresh at each paint, so the values may
 * be set in any order.
 */
#include "controls/CircleProgressUI.h"

#include <cstdint>

#include "duilib/DrawInfo.h"
#include "duilib/Win32Deps.h"
#include "win32/GdiPlus.h"
#include "win32/Utf.h"

LPCTSTR CCircleProgressUI::GetClass() const { return u"CircleProgressUI"; }

void CCircleProgressUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view n = pt::WideView(name);
  auto is = [&](std::u16string_view k) { return DuiLib::CompareNoCase(n, k) == 0; };
  if (is(u"outerdiameter")) {
    m_nOuterDiameter = _wtoi(value);
  } else if (is(u"innerdiameter")) {
    m_nInnerDiameter = _wtoi(value);
  } else if (is(u"Circlecolor")) {
    DuiLib::WithColor(name, value, [&](DWORD c) {
      m_dwCircleColor = c;
      Invalidate();
    });
  } else if (is(u"progresscolor")) {
    DuiLib::WithColor(name, value, [&](DWORD c) { m_dwProgressColor = c; });
  } else {
    CControlUI::SetAttribute(name, value);
  }
}

void CCircleProgressUI::SetProgress(int percent) {
  const float value = static_cast<float>(percent);
  if (value == m_fProgress) return;
  m_fProgress = value;
  Invalidate();
}

void CCircleProgressUI::PaintStatusImage(HDC hDC) {
  Gdiplus::Graphics graphics(hDC);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  // The diameters give only the ring's thickness; its size comes from the control's rectangle.
  // GDI+ centres a pen on its path, so the path is inset by half the pen width: 40 and 32 give d =
  // 8, a pen of 4 and an inset of 2. Equal diameters still draw a line one pixel wide.
  const int64_t d = int64_t{m_nOuterDiameter} - m_nInnerDiameter;
  const int64_t w = d / 2 > 1 ? d / 2 : 1;
  const RECT& R = m_rcItem;
  const auto left = static_cast<Gdiplus::REAL>(R.left + d / 4);
  const auto top = static_cast<Gdiplus::REAL>(R.top + d / 4);
  const auto width = static_cast<Gdiplus::REAL>(int64_t{R.right} - d / 2 - R.left);
  const auto height = static_cast<Gdiplus::REAL>(int64_t{R.bottom} - d / 2 - R.top);
  Gdiplus::Pen track(Gdiplus::Color(m_dwCircleColor), static_cast<Gdiplus::REAL>(w));
  graphics.DrawArc(&track, left, top, width, height, -180.0f, 360.0f);
  // One percent is 3.6 degrees: 25 sweeps 90, from nine o'clock to twelve. Zero or less leaves the
  // bare track.
  if (m_fProgress > 0) {
    Gdiplus::Pen arc(Gdiplus::Color(m_dwProgressColor), static_cast<Gdiplus::REAL>(w));
    graphics.DrawArc(&arc, left, top, width, height, -180.0f, m_fProgress * 3.6f);
  }
}
