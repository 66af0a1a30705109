#include "duilib/BubbleBoxUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "duilib/DrawInfo.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

struct PointF {
  double x;
  double y;
};
using Polygon = std::vector<PointF>;

// The bubble is drawn into a bitmap of its own size; a larger one is not drawn at all.
constexpr int64_t kMaxBubblePixels = int64_t{16} << 20;
// Vertical samples per pixel row; across a row the coverage is exact.
constexpr int kSubRows = 4;

void AddArc(Polygon& poly, double cx, double cy, double r, double from, double to) {
  int steps = std::clamp(static_cast<int>(r / 2), 4, 32);
  for (int i = 0; i <= steps; ++i) {
    double a = from + (to - from) * i / steps;
    poly.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

Polygon RoundedRect(double l, double t, double r, double b, double radius) {
  Polygon poly;
  radius = std::min({radius, (r - l) / 2, (b - t) / 2});
  if (radius <= 0) return {{l, t}, {r, t}, {r, b}, {l, b}};
  const double q = M_PI / 2;
  AddArc(poly, r - radius, t + radius, radius, -q, 0);
  AddArc(poly, r - radius, b - radius, radius, 0, q);
  AddArc(poly, l + radius, b - radius, radius, q, 2 * q);
  AddArc(poly, l + radius, t + radius, radius, 2 * q, 3 * q);
  return poly;
}

void AddQuad(Polygon& poly, PointF a, PointF c, PointF b) {
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps, s = 1 - t;
    poly.push_back(
        {s * s * a.x + 2 * s * t * c.x + t * t * b.x, s * s * a.y + 2 * s * t * c.y + t * t * b.y});
  }
}

// The arrow in a frame of its own: its edge along u at v = 0, pointing to negative v, with
// a strip reaching `overlap` into the body so body and arrow meet without a seam.
Polygon Arrow(double u0, double indent, double smoothness, double overlap) {
  const double u1 = u0 + 3 * indent, um = (u0 + u1) / 2;
  const PointF b0{u0, 0}, b1{u1, 0}, tip{um, -indent}, mid{um, 0};
  auto toward = [&](PointF from) {
    return PointF{from.x + (mid.x - from.x) * smoothness, from.y + (mid.y - from.y) * smoothness};
  };
  Polygon poly{{u0, overlap}, b0};
  AddQuad(poly, b0, toward(b0), tip);
  AddQuad(poly, tip, toward(b1), b1);
  poly.push_back({u1, overlap});
  return poly;
}

// Where the polygon's edges cross the horizontal line y, as [x0, x1) spans (even-odd).
void SpansOf(const Polygon& poly, double y, std::vector<std::pair<double, double>>& out) {
  std::vector<double> xs;
  for (size_t i = 0; i < poly.size(); ++i) {
    const PointF& p = poly[i];
    const PointF& q = poly[(i + 1) % poly.size()];
    if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y))
      xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
  }
  std::sort(xs.begin(), xs.end());
  for (size_t i = 0; i + 1 < xs.size(); i += 2) out.emplace_back(xs[i], xs[i + 1]);
}

// Coverage (0 to 1) of each pixel of a width x height grid by the union of the polygons.
std::vector<float> Coverage(const std::vector<Polygon>& polys, int width, int height) {
  std::vector<float> cover(static_cast<size_t>(width) * height, 0.0f);
  std::vector<std::pair<double, double>> spans;
  for (int row = 0; row < height; ++row) {
    float* line = &cover[static_cast<size_t>(row) * width];
    for (int sub = 0; sub < kSubRows; ++sub) {
      double y = row + (sub + 0.5) / kSubRows;
      spans.clear();
      for (const Polygon& p : polys) SpansOf(p, y, spans);
      std::sort(spans.begin(), spans.end());
      // Merged, so a pixel where arrow and body meet is not counted twice.
      double start = 0, end = -1;
      auto flush = [&] {
        double a = std::max(0.0, start), b = std::min<double>(width, end);
        for (int x = static_cast<int>(a); x < width && x < b; ++x)
          line[x] +=
              static_cast<float>((std::min<double>(x + 1, b) - std::max<double>(x, a)) / kSubRows);
      };
      for (const auto& s : spans) {
        if (s.first > end) {
          if (end > start) flush();
          start = s.first;
          end = s.second;
        } else {
          end = std::max(end, s.second);
        }
      }
      if (end > start) flush();
    }
  }
  return cover;
}

bool ParseFloat(LPCTSTR text, float& out) {
  std::string s = pt::Utf16ToUtf8(pt::WideView(text));
  size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  if (b == std::string::npos) return false;
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data() + b, s.data() + e + 1, v);
  if (ec != std::errc() || ptr != s.data() + e + 1 || !std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace

CBubbleBoxUI::CBubbleBoxUI() = default;

LPCTSTR CBubbleBoxUI::GetClass() const { return u"BubbleBoxUI"; }

LPVOID CBubbleBoxUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"BubbleBox") == 0) return static_cast<CBubbleBoxUI*>(this);
  return CVerticalLayoutUI::GetInterface(name);
}

void CBubbleBoxUI::SetInset(RECT rc, bool bPixel) {
  if (bPixel && m_pManager) rc = m_pManager->GetDPIObj()->ToLogic(rc);
  CContainerUI::SetInset(rc);
}

void CBubbleBoxUI::SetArrowIndent(int indent) {
  m_nArrowIndent = std::max(0, indent);
  Invalidate();
}

void CBubbleBoxUI::SetArrowDir(int dir) {
  m_nArrowDir = dir >= 0 && dir <= 3 ? dir : -1;
  Invalidate();
}

void CBubbleBoxUI::SetArrowPos(int pos) {
  m_nArrowPos = pos;
  Invalidate();
}

void CBubbleBoxUI::SetSmoothness(float smoothness) {
  if (std::isnan(smoothness)) return;
  m_fSmoothness = std::clamp(smoothness, 0.0f, 1.0f);
  Invalidate();
}

void CBubbleBoxUI::SetCornerRadius(int radius) {
  m_nCornerRadius = std::max(0, radius);
  Invalidate();
}

RECT CBubbleBoxUI::GetBodyRect() const {
  RECT body = m_rcItem;
  const int indent = ToPixel(m_nArrowIndent);
  switch (m_nArrowDir) {
    case 0: body.left = std::min(AddSat(body.left, indent), body.right); break;
    case 1: body.top = std::min(AddSat(body.top, indent), body.bottom); break;
    case 2: body.right = std::max(SubSat(body.right, indent), body.left); break;
    case 3: body.bottom = std::max(SubSat(body.bottom, indent), body.top); break;
    default: break;
  }
  return body;
}

POINT CBubbleBoxUI::GetArrowTip() const {
  const int along = AddSat(ToPixel(m_nArrowPos), ToPixel(3 * m_nArrowIndent) / 2);
  switch (m_nArrowDir) {
    case 0: return {m_rcItem.left, AddSat(m_rcItem.top, along)};
    case 1: return {AddSat(m_rcItem.left, along), m_rcItem.top};
    case 2: return {m_rcItem.right, AddSat(m_rcItem.top, along)};
    case 3: return {AddSat(m_rcItem.left, along), m_rcItem.bottom};
    default: return {m_rcItem.left, m_rcItem.top};
  }
}

void CBubbleBoxUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"arrowindent")) WithInt(pstrName, pstrValue, [&](int v) { SetArrowIndent(v); });
  else if (is(u"arrowdir")) WithInt(pstrName, pstrValue, [&](int v) { SetArrowDir(v); });
  else if (is(u"arrowpos")) WithInt(pstrName, pstrValue, [&](int v) { SetArrowPos(v); });
  else if (is(u"cornerradius")) WithInt(pstrName, pstrValue, [&](int v) { SetCornerRadius(v); });
  else if (is(u"smoothness")) {
    float v = 0;
    if (ParseFloat(pstrValue, v)) SetSmoothness(v);
    else RefuseAttribute(pstrName, pstrValue);
  } else CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CBubbleBoxUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  CVerticalLayoutUI::DoPaint(hDC, rcPaint);
  TNotifyUI msg;
  msg.sType = DUI_MSGTYPE_CONTROLPOST;
  msg.pSender = this;
  msg.dwTimestamp = GetTickCount();
  msg.wParam = reinterpret_cast<WPARAM>(hDC);
  RECT rc = m_rcItem;
  msg.lParam = reinterpret_cast<LPARAM>(&rc);
  OnNotify(&msg);
}

void CBubbleBoxUI::PaintBkColor(HDC hDC) {
  const DWORD color = m_dwBackColor;
  const int width = GetWidth(), height = GetHeight();
  if (!hDC || (color >> 24) == 0 || width <= 0 || height <= 0 ||
      int64_t{width} * height > kMaxBubblePixels)
    return;

  const RECT body = GetBodyRect();
  const double ox = m_rcItem.left, oy = m_rcItem.top;
  std::vector<Polygon> shape{RoundedRect(body.left - ox, body.top - oy, body.right - ox,
                                         body.bottom - oy, ToPixel(m_nCornerRadius))};
  const double indent = ToPixel(m_nArrowIndent);
  if (m_nArrowDir >= 0 && indent > 0) {
    Polygon arrow = Arrow(ToPixel(m_nArrowPos), indent, m_fSmoothness, 1.0);
    for (PointF& p : arrow) {
      const double u = p.x, v = p.y;
      switch (m_nArrowDir) {
        case 0: p = {indent + v, u}; break;
        case 1: p = {u, indent + v}; break;
        case 2: p = {width - indent - v, u}; break;
        default: p = {u, height - indent - v}; break;
      }
    }
    shape.push_back(std::move(arrow));
  }
  std::vector<float> cover = Coverage(shape, width, height);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the coverage rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib || !bits) {
    if (dib) DeleteObject(dib);
    return;
  }
  auto* px = static_cast<uint32_t*>(bits);
  const uint32_t a = color >> 24, r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF,
                 b = color & 0xFF;
  for (size_t i = 0; i < cover.size(); ++i) {
    const uint32_t alpha = static_cast<uint32_t>(std::lround(std::min(cover[i], 1.0f) * a));
    px[i] = (alpha << 24) | (r * alpha / 255 << 16) | (g * alpha / 255 << 8) | (b * alpha / 255);
  }
  HDC mem = CreateCompatibleDC(hDC);
  if (mem) {
    HGDIOBJ old = SelectObject(mem, dib);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(hDC, m_rcItem.left, m_rcItem.top, width, height, mem, 0, 0, width, height, blend);
    SelectObject(mem, old);
    DeleteDC(mem);
  }
  DeleteObject(dib);
}

}  // namespace DuiLib
