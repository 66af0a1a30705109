#include "controls/AudioWaveDiagramProgressUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/RenderEngine.h"
#include "win32/Utf.h"

LPCTSTR CAudioWaveDiagramProgressUI::GetClass() const { return u"AudioWaveDiagramProgressUI"; }

void CAudioWaveDiagramProgressUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view n = pt::WideView(name);
  if (n == u"maxsample") {
    DuiLib::WithInt(name, value, [&](int v) { m_nMaxSample = v; });
  } else if (n == u"middlebarheight") {
    DuiLib::WithInt(name, value, [&](int v) { m_nMiddleBarHeight = v; });
  } else if (n == u"middlebarcolor") {
    DuiLib::WithColor(name, value, [&](DWORD c) { m_dwMiddleBarColor = c; });
  } else if (n == u"wavebarimage") {
    m_diWaveBar.Parse(value);
  } else {
    CProgressUI::SetAttribute(name, value);
    return;
  }
  Invalidate();
}

void CAudioWaveDiagramProgressUI::SetValue(int value) {
  const int old = GetValue();
  CProgressUI::SetValue(value);
  if (value < old)
    m_mapSamples.erase(m_mapSamples.upper_bound(static_cast<float>(value)), m_mapSamples.end());
}

void CAudioWaveDiagramProgressUI::PaintStatusImage(HDC hDC) {
  if (!m_bHorizontal) return;
  const int64_t b = std::max(0, ToPixel(m_nBarWidth));
  const int64_t m = std::max(0, ToPixel(m_nMiddleBarHeight));
  const int64_t step = b + 1;
  const RECT& R = m_rcItem;
  const int64_t W = std::max<int64_t>(0, int64_t{R.right} - R.left);
  const int64_t H = std::max<int64_t>(0, int64_t{R.bottom} - R.top);

  // The covered width stays within the control; an empty range covers nothing.
  const int64_t range = int64_t{m_nMax} - m_nMin;
  int64_t p = range == 0 ? 0 : (int64_t{m_nValue} - m_nMin) * W / range;
  p = std::clamp<int64_t>(p, 0, W);
  const int64_t pe = p - ((p + 1) % step);
  const int64_t fe = W - ((W + 1) % step);
  const int64_t n = (pe + 1) / step;
  const int64_t t = (fe + 1) / step;
  if (n <= 0 || t <= 0) return;

  const float span = static_cast<float>(m_nMax) / static_cast<float>(t);
  const int64_t middleTop = (int64_t{R.top} + R.bottom - m) >> 1;
  for (int64_t i = 0; i < n; ++i) {
    const float from = static_cast<float>(i) * span, to = static_cast<float>(i + 1) * span;
    int a = 0;
    for (auto it = m_mapSamples.upper_bound(from); it != m_mapSamples.end() && it->first < to; ++it)
      a = std::max(a, it->second);
    // A silent recording (maximum sample 0) shows every bar at the middle height.
    int64_t h = m;
    if (m_nMaxSample != 0)
      h = static_cast<int64_t>(static_cast<double>(a) / m_nMaxSample * static_cast<double>(H - m) +
                               static_cast<double>(m));
    h = std::clamp<int64_t>(h, 0, H);
    const int64_t left = R.left + i * step;
    const int64_t top = (int64_t{R.top} + R.bottom - h) >> 1;
    const RECT bar = {static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + b),
                      static_cast<LONG>(top + h)};
    DuiLib::CRenderEngine::DrawImageInfo(hDC, m_pManager, bar, m_diWaveBar);
  }
  const RECT middle = {static_cast<LONG>(R.left + pe + 1), static_cast<LONG>(middleTop),
                       static_cast<LONG>(R.left + fe), static_cast<LONG>(middleTop + m)};
  DuiLib::CRenderEngine::DrawColor(hDC, middle, m_dwMiddleBarColor);
}
