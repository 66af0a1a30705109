/*
 * Draws the library's colours, borders, text, lines and pictures through GDI and GDI+, and
 * prepares the bitmaps for them. An image string is parsed into a TDrawInfo, its name is resolved
 * to a plain or recoloured bitmap held by the manager, and the result is blended either in one
 * piece or as a nine-grid. SVG documents are checked and kept as bytes, then rendered at the size
 * asked for. Functions that select an object into a device context select the old one back before
 * they return. Pixels blended with their own alpha are premultiplied throughout.
 */
#include "duilib/RenderEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "duilib/ControlUI.h"
#include "duilib/HtmlText.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/SvgCheck.h"
#include "win32/GdiPlus.h"
#include "win32/base/ThreadKept.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// The alpha is dropped and the byte order turns round: 0xFF336699 becomes the COLORREF 0x00996633.
COLORREF ToColorRef(DWORD argb) {
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// A null result means that the caller leaves the font already selected in the device context.
HFONT FontOf(CPaintManagerUI* manager, int font) {
  return manager ? manager->GetFont(font) : nullptr;
}

// Fills or frames rc with a solid brush of the colour; an alpha of 0 draws nothing.
// The brushes of the colours filled lately, kept for the thread: a frame fills a few colours
// many times, and a brush made and deleted for each fill costs two trips through the handle
// table. They are only ever handed to a fill, never selected.
class CKeptBrushes {
 public:
  CKeptBrushes() = default;
  // The destructor deletes the brushes, so a copy would delete the same handles a second time.
  CKeptBrushes(const CKeptBrushes&) = delete;
  CKeptBrushes& operator=(const CKeptBrushes&) = delete;
  ~CKeptBrushes() {
    for (const Kept& k : m_kept)
      if (k.brush) DeleteObject(k.brush);
  }

  // The brush stays the cache's own: callers must not delete it, nor keep it, since a later colour
  // that falls in the same slot replaces it. The multiplication spreads similar colours, and the
  // shift leaves the top six bits, 0 to 63; colour 1, for example, goes to slot 39.
  HBRUSH Of(COLORREF color) {
    // Placed by colour, so that a look-up reads one slot.
    Kept& slot = m_kept[((color * 0x9E3779B1u) >> 26) % m_kept.size()];
    // The handle is tested as well because an empty slot holds colour 0, which is also black.
    if (slot.brush && slot.color == color) return slot.brush;
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush) return nullptr;
    // The old brush goes only once the new one exists, so a failed creation leaves the slot with a
    // valid pair.
    if (slot.brush) DeleteObject(slot.brush);
    slot = {color, brush};
    return brush;
  }

 private:
  struct Kept {
    COLORREF color = 0;
    HBRUSH brush = nullptr;
  };
  std::array<Kept, 64> m_kept{};
};

// The draw argument is called with the device context, a rectangle pointer and a brush, which fits
// both FillRect and FrameRect. A GDI brush has no alpha, so every alpha other than 0 paints solid
// here; DrawColor handles translucent fills itself.
template <class Draw>
void WithBrush(HDC hDC, const RECT& rc, DWORD color, Draw draw) {
  if (!hDC || (color >> 24) == 0) return;
  // At exit the thread's brushes may be gone while a static destructor still paints.
  if (CKeptBrushes* kept = pt::ThreadKept<CKeptBrushes>()) {
    if (HBRUSH brush = kept->Of(ToColorRef(color))) draw(hDC, &rc, brush);
  } else if (HBRUSH brush = CreateSolidBrush(ToColorRef(color))) {
    draw(hDC, &rc, brush);
    // Only the brush made in this branch is deleted; one from the cache must survive the call.
    DeleteObject(brush);
  }
}

// What follows the resource name in an image name (see GetImageOfName).
struct TImageSuffix {
  // The recolouring and the state are independent, so one name can ask for both.
  enum class Kind { None, Tint, Modulate } kind = Kind::None;
  DWORD color = 0;
  std::u16string state;
};

bool IsImageState(std::u16string_view s) {
  return s == u"selected" || s == u"selected_hover" || s == u"press" || s == u"selected_press" ||
         s == u"hover" || s == u"disabled";
}

// Splits "name|:#AARRGGBB?state" into the resource name and what the suffixes ask for; a
// suffix of another form, or a colour that is no hex number, is ignored.
std::u16string SplitImageName(std::u16string_view full, TImageSuffix& suffix) {
  // For "a.svg|:#FF0000FF?press" the cut is at 5: the base is "a.svg", the next piece ":#FF0000FF"
  // gives a tint, and "press" gives the state. Without a separator the cut is npos, the base is
  // the whole name and the loop does not run.
  const size_t cut = full.find_first_of(u"|?");
  std::u16string base(full.substr(0, cut));
  size_t i = cut;
  while (i != std::u16string_view::npos && i < full.size()) {
    const size_t next = full.find_first_of(u"|?", i + 1);
    std::u16string_view piece = full.substr(
        i + 1, next == std::u16string_view::npos ? std::u16string_view::npos : next - i - 1);
    // The character in front of a piece decides how it is read. When a kind of suffix is repeated,
    // the last accepted one wins.
    if (full[i] == u'?') {
      if (IsImageState(piece)) suffix.state = std::u16string(piece);
    } else if (piece.size() > 2 && (piece[0] == u':' || piece[0] == u'*') && piece[1] == u'#') {
      std::u16string hex(piece.substr(2));
      DWORD color = 0;
      // The length test keeps out more than the eight digits that a 32-bit colour can hold.
      if (hex.size() <= 8 && ParseColor(hex.c_str(), color)) {
        suffix.kind = piece[0] == u':' ? TImageSuffix::Kind::Tint : TImageSuffix::Kind::Modulate;
        suffix.color = color;
      }
    }
    i = next;
  }
  return base;
}

// "round_bk.SVG" in state "press" is "round_bk_press.SVG".
std::u16string StateImageName(const std::u16string& base, const std::u16string& state) {
  const size_t dot = base.rfind(u'.');
  // A name without a dot gets the state at its end: "icon" becomes "icon_press".
  if (dot == std::u16string::npos) return base + u"_" + state;
  return base.substr(0, dot) + u"_" + state + base.substr(dot);
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Pixels are premultiplied: a tint keeps each pixel's alpha and gives it the colour at that
// coverage; a modulation scales every channel by the colour's.
void Recolor(pt::Image& image, const TImageSuffix& suffix) {
  // Works in place on the pixels, each a 32-bit value with alpha in the top byte, then red, green
  // and blue.
  const uint32_t ca = Channel(suffix.color, 24), cr = Channel(suffix.color, 16),
                 cg = Channel(suffix.color, 8), cb = Channel(suffix.color, 0);
  uint32_t* px = image.Pixels();
  const size_t n = static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height());
  for (size_t k = 0; k < n; ++k) {
    const uint32_t p = px[k];
    uint32_t a = Channel(p, 24), r, g, b;
    if (suffix.kind == TImageSuffix::Kind::Tint) {
      // The pixel's own colour is not used for a tint, and its alpha is scaled by the colour's, so
      // it stays unchanged only at 255. An alpha of 128 tinted with 0x80FF0000 gives alpha 128 *
      // 128 / 255 = 64 and red 255 * 64 / 255 = 64.
      a = a * ca / 255;
      r = cr * a / 255;
      g = cg * a / 255;
      b = cb * a / 255;
    } else {
      a = a * ca / 255;
      // The colour's alpha is applied to the channels too, so that none exceeds the new alpha of a
      // premultiplied pixel. Red 200 with a colour red of 128 and alpha of 128 gives 100, then 50.
      r = Channel(p, 16) * cr / 255 * ca / 255;
      g = Channel(p, 8) * cg / 255 * ca / 255;
      b = Channel(p, 0) * cb / 255 * ca / 255;
    }
    px[k] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

}  // namespace

const TImageInfo* CRenderEngine::GetImageOfName(CPaintManagerUI* manager, LPCTSTR name,
                                                LPCTSTR resType) {
  if (!manager) return nullptr;
  std::u16string_view full = pt::WideView(name);
  if (full.find_first_of(u"|?") == std::u16string_view::npos)
    return manager->GetImage(name, resType);
  std::u16string key(full);
  // A recoloured picture is registered under its full name with suffixes, so the work below is
  // done once and later calls end here.
  if (const TImageInfo* made = manager->GetImage(key.c_str())) return made;
  TImageSuffix suffix;
  std::u16string base = SplitImageName(full, suffix);
  const TImageInfo* plain = nullptr;
  if (!suffix.state.empty())
    plain = manager->GetImage(StateImageName(base, suffix.state).c_str(), resType);
  // A state without a picture of its own falls back to the base picture.
  if (!plain) plain = manager->GetImage(base.c_str(), resType);
  if (!plain || !plain->hBitmap) return nullptr;
  // With only a state, or with suffixes that were ignored, the manager's own entry serves and no
  // second bitmap is made.
  if (suffix.kind == TImageSuffix::Kind::None) return plain;
  pt::Image pixels = pt::ImageFromBitmap(plain->hBitmap);
  if (pixels.Empty()) return nullptr;
  Recolor(pixels, suffix);
  HBITMAP bitmap = pt::BitmapFromImage(pixels);
  if (!bitmap) return nullptr;
  // The entry takes over the plain picture's nX and nY, so a recoloured picture is laid out at the
  // same size as the plain one. The bitmap is not deleted here, as the new entry refers to it.
  return manager->AddImage(key.c_str(), bitmap, plain->nX, plain->nY, true);
}

// Returns null for empty data, a document that fails the check, one without a readable size or one
// over the pixel budget. Otherwise the caller owns the result and releases it with SVGFree.
TSVGImage* CRenderEngine::SVGFromData(const void* data, size_t size) {
  if (!data || size == 0) return nullptr;
  const std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data), size);
  int width = 0, height = 0;
  // The order matters: the size is read only from a document that passed the check, and the budget
  // test sees width and height only after they were filled in.
  if (pt::CheckSvgDocument(bytes) != pt::ImageError::None || !pt::SvgSize(bytes, &width, &height) ||
      !pt::WithinPixelBudget(width, height))
    return nullptr;
  auto* svg = new TSVGImage;
  // The bytes are copied, so the caller's buffer may go away after the call, as the local vector
  // in SVGLoadFromFile does.
  svg->bytes.assign(bytes.begin(), bytes.end());
  svg->width = float(width);
  svg->height = float(height);
  return svg;
}

void CRenderEngine::SVGFree(TSVGImage* svg) { delete svg; }

TSVGImage* CRenderEngine::SVGLoadFromFile(LPCTSTR path) {
  if (!path) return nullptr;
  const std::u16string_view full(path);
  std::vector<uint8_t> bytes;
  // Whatever follows the first '|' is a drawing suffix and not part of the path:
  // "icon.svg|:#FF00FF00" reads "icon.svg".
  if (!pt::ReadPictureFile(full.substr(0, full.find(u'|')), &bytes)) return nullptr;
  return SVGFromData(bytes.data(), bytes.size());
}

HBITMAP CRenderEngine::GpBitmapFromSVG(const TSVGImage* svg, float percent) {
  // Written as a negated comparison so that a NaN is refused as well.
  if (!svg || !(percent > 0)) return nullptr;
  // Part pixels round up, but an excess of up to a hundredth is forgiven, so float noise adds no
  // extra column. A width of 25 at 150 percent is 37.5 and gives 38; a width of 24 gives exactly
  // 36.
  const double width = std::ceil(double(svg->width) * percent / 100.0 - 0.01);
  const double height = std::ceil(double(svg->height) * percent / 100.0 - 0.01);
  // The cap at 1e12 keeps the conversion to int64_t defined even for a huge or infinite size.
  if (!(width >= 1 && height >= 1) ||
      !pt::WithinPixelBudget(int64_t(std::min(width, 1e12)), int64_t(std::min(height, 1e12))))
    return nullptr;
  pt::Image pixels = pt::RenderSvg(svg->bytes, int(width), int(height));
  if (pixels.Empty()) return nullptr;
  // Recolouring is done on the rendered pixels, so the document's bytes stay as they are and can
  // be rendered again at another size or in another colour.
  if (svg->recolor != 0) {
    TImageSuffix suffix;
    suffix.kind = svg->recolor == 1 ? TImageSuffix::Kind::Tint : TImageSuffix::Kind::Modulate;
    suffix.color = svg->color;
    Recolor(pixels, suffix);
  }
  return pt::BitmapFromImage(pixels);
}

SVGParameterProcessor::SVGParameterProcessor(LPCTSTR path) {
  if (!path) return;
  TImageSuffix suffix;
  m_file = SplitImageName(path, suffix);
  if (suffix.kind != TImageSuffix::Kind::None) {
    // These numbers are what GpBitmapFromSVG reads: 1 is a tint and any other value except 0 a
    // modulation.
    m_recolor = suffix.kind == TImageSuffix::Kind::Tint ? 1 : 2;
    m_color = suffix.color;
  }
}

// Must run before GpBitmapFromSVG to have an effect; it replaces whatever recolouring the image
// carried.
bool SVGParameterProcessor::ProcessImage(TSVGImage* svg) const {
  if (!svg) return false;
  svg->recolor = m_recolor;
  svg->color = m_color;
  return true;
}

// Right and bottom edges are exclusive, so rectangles that only touch, such as 0 to 10 and 10 to
// 20, do not intersect. Each field is read before it is overwritten, so out may be the same object
// as a or b.
bool CRenderEngine::IntersectRect(RECT& out, const RECT& a, const RECT& b) {
  out.left = std::max(a.left, b.left);
  out.top = std::max(a.top, b.top);
  out.right = std::min(a.right, b.right);
  out.bottom = std::min(a.bottom, b.bottom);
  // An empty result is set to zeros, so that a caller who ignores the return value does not get an
  // inverted rectangle.
  if (out.left >= out.right || out.top >= out.bottom) {
    out = {0, 0, 0, 0};
    return false;
  }
  return true;
}

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color) {
  const BYTE alpha = static_cast<BYTE>(color >> 24);
  // Opaque colours take the cheaper brush route. A null device context or an alpha of 0 goes the
  // same way and is dropped inside WithBrush.
  if (alpha == 255 || !hDC || alpha == 0 || rc.right <= rc.left || rc.bottom <= rc.top) {
    WithBrush(hDC, rc, color, FillRect);
    return;
  }
  // A translucent colour is blended over what is there: one premultiplied pixel stretched
  // over the rectangle.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP pixel = CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!pixel || !bits) {
    if (pixel) DeleteObject(pixel);
    return;
  }
  // AC_SRC_ALPHA expects channels already multiplied by alpha: 0x80FF0000 is stored as 0x80800000.
  const uint32_t r = ((color >> 16) & 0xFF) * alpha / 255, g = ((color >> 8) & 0xFF) * alpha / 255,
                 b = (color & 0xFF) * alpha / 255;
  *static_cast<uint32_t*>(bits) = (uint32_t{alpha} << 24) | (r << 16) | (g << 8) | b;
  HDC memory = CreateCompatibleDC(hDC);
  HGDIOBJ old = SelectObject(memory, pixel);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, memory, 0, 0, 1, 1,
             blend);
  // GDI does not delete a bitmap that is still selected, so the old one goes back first, then the
  // context and the pixel are deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(pixel);
}

// The fields of w are the thicknesses of the four sides, and each strip grows inwards: a left edge
// at 10 with a thickness of 2 fills 10 to 12. A thickness of 0 or less leaves that side out.
void CRenderEngine::DrawBorder(HDC hDC, const RECT& rc, const RECT& w, DWORD color) {
  if (w.left > 0) DrawColor(hDC, {rc.left, rc.top, AddSat(rc.left, w.left), rc.bottom}, color);
  if (w.top > 0) DrawColor(hDC, {rc.left, rc.top, rc.right, AddSat(rc.top, w.top)}, color);
  if (w.right > 0) DrawColor(hDC, {SubSat(rc.right, w.right), rc.top, rc.right, rc.bottom}, color);
  if (w.bottom > 0)
    DrawColor(hDC, {rc.left, SubSat(rc.bottom, w.bottom), rc.right, rc.bottom}, color);
}

void CRenderEngine::DrawRoundRect(HDC hDC, const RECT& rc, int size, int width, int height,
                                  DWORD color) {
  if (!hDC || rc.right <= rc.left || rc.bottom <= rc.top || (color >> 24) == 0) return;
  Gdiplus::REAL pen = static_cast<Gdiplus::REAL>(std::max(1, size));
  // A pen paints half its width on either side of the path, so the path is moved in by half a pen
  // to keep the outline inside rc. With a pen of 2 and a rectangle from 0 to 100, the path runs
  // from 1 to 99.
  Gdiplus::REAL x = rc.left + pen / 2, y = rc.top + pen / 2;
  Gdiplus::REAL w = (rc.right - rc.left) - pen, h = (rc.bottom - rc.top) - pen;
  // Width and height are the full axes of the corner ellipses, not radii, so each can reach at
  // most the side of the path.
  Gdiplus::REAL ew = std::clamp(static_cast<Gdiplus::REAL>(width), Gdiplus::REAL(0), w);
  Gdiplus::REAL eh = std::clamp(static_cast<Gdiplus::REAL>(height), Gdiplus::REAL(0), h);
  Gdiplus::GraphicsPath path;
  // An arc needs an ellipse with both axes above zero; otherwise the outline has square corners.
  if (ew > 0 && eh > 0) {
    // The arcs go clockwise from the top left. GDI+ joins each to the end of the one before with a
    // straight line, and CloseFigure adds the left side.
    path.AddArc(x, y, ew, eh, 180, 90);
    path.AddArc(x + w - ew, y, ew, eh, 270, 90);
    path.AddArc(x + w - ew, y + h - eh, ew, eh, 0, 90);
    path.AddArc(x, y + h - eh, ew, eh, 90, 90);
    path.CloseFigure();
  } else {
    path.AddRectangle(Gdiplus::RectF(x, y, w, h));
  }
  Gdiplus::Graphics graphics(hDC);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen outline(Gdiplus::Color(color), pen);
  graphics.DrawPath(&outline, &path);
}

// Where an image goes: its dest= rectangle (logical, relative to the control) when given;
// else, with an alignment, its own size scaled to the window's DPI and aligned in the
// control less its inset=; else stretched over the control less its inset.
bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* manager, const RECT& rcItem,
                                    const RECT& rcPaint, LPCTSTR image) {
  RECT clip{};
  if (!hDC || !image || !IntersectRect(clip, rcItem, rcPaint)) return false;
  TDrawInfo info;
  info.Parse(image);
  const int saved = SaveDC(hDC);
  // Only the clip is limited to the painted part. The full rcItem is still passed on, so a partial
  // repaint places and scales the picture just as a full one does.
  IntersectClipRect(hDC, clip.left, clip.top, clip.right, clip.bottom);
  const bool drawn = DrawImageInfo(hDC, manager, rcItem, info);
  // Restoring the saved state removes the added clip, which would otherwise cut off later drawing.
  RestoreDC(hDC, saved);
  return drawn;
}

bool CRenderEngine::DrawImageInfo(HDC hDC, CPaintManagerUI* manager, const RECT& rcItem,
                                  const TDrawInfo& info) {
  if (!hDC || !manager || info.IsEmpty()) return false;
  const TImageInfo* image = GetImageOfName(manager, info.sName, info.sResType);
  if (!image || !image->hBitmap) return false;
  const RECT area = DeflateRect(rcItem, manager->GetDPIObj()->ToPixel(info.rcInset));
  RECT dest = area;
  const RECT& d = info.rcDest;
  // A rectangle of zeros means that no dest= was given. Otherwise it is scaled to pixels and
  // measured from the control's corner, and neither the inset nor the alignment plays a part.
  if (d.left || d.top || d.right || d.bottom) {
    RECT px = manager->GetDPIObj()->ToPixel(d);
    dest = {AddSat(rcItem.left, px.left), AddSat(rcItem.top, px.top), AddSat(rcItem.left, px.right),
            AddSat(rcItem.top, px.bottom)};
  } else if (!info.sHAlign.IsEmpty() || !info.sVAlign.IsEmpty()) {
    // In an area from 0 to 100, a picture 40 wide is placed at 30 to 70 for "center" and at 60 to
    // 100 for "right". An axis without a recognised alignment starts at the left or top of the
    // area.
    const int64_t w = manager->ToPixel(image->nX), h = manager->ToPixel(image->nY);
    int64_t x = area.left, y = area.top;
    if (info.sHAlign == u"center") x = (int64_t{area.left} + area.right - w) / 2;
    else if (info.sHAlign == u"right") x = area.right - w;
    if (info.sVAlign == u"center") y = (int64_t{area.top} + area.bottom - h) / 2;
    else if (info.sVAlign == u"bottom") y = area.bottom - h;
    dest = {SaturateLong(x), SaturateLong(y), SaturateLong(x + w), SaturateLong(y + h)};
  }
  // The source is in the bitmap's own pixels and is not scaled by DPI; an empty or inverted
  // rcSource selects the whole picture.
  RECT src = {0, 0, image->nX, image->nY};
  const RECT& s = info.rcSource;
  if (s.right > s.left && s.bottom > s.top) src = s;
  const RECT& c = info.rcCorner;
  // The destination is passed as the paint rectangle too, so nothing is cut off there, and any
  // clipping is left to the device context. This route returns true without a result from the
  // blends.
  if (c.left || c.top || c.right || c.bottom || info.bHole) {
    // Corners keep their size and only the edges and the middle stretch, so a rounded
    // picture stays rounded at any size.
    DrawImage(hDC, image->hBitmap, dest, dest, src, c, RECT{}, image->bAlpha, info.uFade,
              info.bHole, false, false, nullptr, nullptr, false, false, nullptr);
    return true;
  }
  HDC mem = CreateCompatibleDC(hDC);
  if (!mem) return false;
  HGDIOBJ old = SelectObject(mem, image->hBitmap);
  // The fade applies to the whole picture, on top of each pixel's alpha when the bitmap has one.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, info.uFade,
                         static_cast<BYTE>(image->bAlpha ? AC_SRC_ALPHA : 0)};
  BOOL ok = AlphaBlend(hDC, dest.left, dest.top, RectWidth(dest), RectHeight(dest), mem, src.left,
                       src.top, RectWidth(src), RectHeight(src), blend);
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok != FALSE;
}

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text, DWORD color,
                             int font, UINT style) {
  if (!hDC || !text || !*text) return;
  HGDIOBJ old = nullptr;
  // Left null when no font was selected, so the restore below is skipped.
  if (HFONT f = FontOf(manager, font)) old = SelectObject(hDC, f);
  SetBkMode(hDC, TRANSPARENT);
  SetTextColor(hDC, ToColorRef(color));
  // The length of -1 makes GDI read up to the terminating zero. With DT_CALCRECT in the style
  // nothing is drawn and the caller's rc receives the measured size.
  DrawTextW(hDC, text, -1, &rc, style);
  if (old) SelectObject(hDC, old);
}

// The limit of 9999 in both directions is also the width at which text wraps if the style asks for
// word breaks.
SIZE CRenderEngine::GetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                UINT style) {
  return NewGetTextSize(hDC, manager, text, font, style, RECT{0, 0, 9999, 9999});
}

SIZE CRenderEngine::NewGetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                   UINT style, RECT rcLimit) {
  SIZE sz = {0, 0};
  // Empty text measures 0 by 0, so it does not yield the height of a line.
  if (!hDC || !text || !*text) return sz;
  HGDIOBJ old = nullptr;
  if (HFONT f = FontOf(manager, font)) old = SelectObject(hDC, f);
  RECT rc = rcLimit;
  // The flags for alignment are taken out because only the extent counts here, not where the text
  // would sit within the limit.
  if (DrawTextW(hDC, text, -1, &rc,
                (style & ~(DT_VCENTER | DT_BOTTOM | DT_CENTER | DT_RIGHT)) | DT_CALCRECT) != 0) {
    sz.cx = rc.right - rc.left;
    sz.cy = rc.bottom - rc.top;
  }
  if (old) SelectObject(hDC, old);
  return sz;
}

void CRenderEngine::DrawLines(HDC hDC, const TPointF* points, int count, float width, DWORD color) {
  // A line needs two points; a single one draws nothing.
  if (!hDC || !points || count < 2 || (color >> 24) == 0) return;
  std::vector<Gdiplus::PointF> pts;
  pts.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pts.emplace_back(points[i].x, points[i].y);
  Gdiplus::Graphics g(hDC);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen pen(Gdiplus::Color(color), width);
  g.DrawLines(&pen, pts.data(), count);
}

SIZE CRenderEngine::GetTextSizeEllipsis(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                        int maxWidth) {
  SIZE sz =
      NewGetTextSize(hDC, manager, text, font, DT_SINGLELINE | DT_NOPREFIX, RECT{0, 0, 9999, 9999});
  // Text 150 wide with a maxWidth of 100 is reported as 100 with its height unchanged; a negative
  // maxWidth is reported as 0.
  if (sz.cx <= maxWidth) return sz;
  // Only the width changes when the line is cut: the ellipsis keeps it within maxWidth.
  sz.cx = std::max(0, maxWidth);
  return sz;
}

void CRenderEngine::DrawHtmlText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text,
                                 DWORD color, RECT* linkRects, CDuiString* linkTexts,
                                 int* linkCount, int font, UINT style) {
  // The count goes both ways: on entry it is the room in the caller's arrays, on return the number
  // of entries written. It is zeroed before the early return, so a call that draws nothing reports
  // no links.
  const int capacity = linkCount ? std::max(0, *linkCount) : 0;
  if (linkCount) *linkCount = 0;
  if (!hDC || !text) return;
  THtmlLayout layout =
      LayoutHtml(hDC, manager, ParseHtmlText(pt::WideView(text)), RectWidth(rc), font, style);
  // The measured size has to be in rc before the link rectangles are worked out, since they are
  // placed relative to it.
  if (style & DT_CALCRECT) {
    rc.right = AddSat(rc.left, layout.size.cx);
    rc.bottom = AddSat(rc.top, layout.size.cy);
  }
  if (linkCount && (linkRects || linkTexts)) {
    auto links = HtmlLinkRects(layout, rc, style);
    int n = 0;
    for (size_t i = 0; i < links.size(); ++i) {
      // A link with several rectangles takes one entry for each, with its text repeated at the
      // same index. With room for 3 and two links of two rectangles each, the entries are the
      // first link twice and the second once.
      for (const RECT& r : links[i]) {
        if (n >= capacity) break;
        if (linkRects) linkRects[n] = r;
        if (linkTexts) linkTexts[n] = layout.doc.links[i].c_str();
        ++n;
      }
    }
    *linkCount = n;
  }
  // When only measuring, the size and the links are handed back and nothing is painted.
  if (!(style & DT_CALCRECT)) PaintHtml(hDC, manager, layout, rc, color, style, {});
}

CDuiString CRenderEngine::EscapeHtmlText(LPCTSTR text) {
  return CDuiString(EscapeHtml(pt::WideView(text)).c_str());
}

CDuiString CRenderEngine::GetHtmlPlainText(LPCTSTR text) {
  return CDuiString(HtmlPlainText(ParseHtmlText(pt::WideView(text))).c_str());
}

void CRenderEngine::DrawFocusIndicator(HDC hDC, const RECT& rc, DWORD color) {
  WithBrush(hDC, rc, color, FrameRect);
}

}  // namespace DuiLib

namespace DuiLib {

namespace {

// One piece of a nine-grid: the part of dest inside paint, from the matching share of src.
void BlendPiece(HDC hDC, HDC mem, RECT dest, RECT src, const RECT& paint,
                const BLENDFUNCTION& blend) {
  // A corner of size 0 makes an empty row or column of the grid, which is left out here. The test
  // also keeps the divisions below from dividing by zero.
  if (dest.right <= dest.left || dest.bottom <= dest.top || src.right <= src.left ||
      src.bottom <= src.top)
    return;
  RECT cut;
  if (!CRenderEngine::IntersectRect(cut, dest, paint)) return;
  // The 64-bit operands keep the products below from overflowing a LONG.
  const int64_t dw = int64_t{dest.right} - dest.left, dh = int64_t{dest.bottom} - dest.top;
  const int64_t sw = int64_t{src.right} - src.left, sh = int64_t{src.bottom} - src.top;
  // Maps the visible part back to the picture: with dest from 0 to 100, src from 0 to 50 and a cut
  // from 20 to 60, the source runs from 10 to 30.
  RECT s = {static_cast<LONG>(src.left + (cut.left - dest.left) * sw / dw),
            static_cast<LONG>(src.top + (cut.top - dest.top) * sh / dh),
            static_cast<LONG>(src.left + (cut.right - dest.left) * sw / dw),
            static_cast<LONG>(src.top + (cut.bottom - dest.top) * sh / dh)};
  // In a strongly enlarged picture a narrow cut can fall within one source pixel, so at least one
  // is taken. With src 0 to 2 over dest 0 to 100, a cut from 10 to 20 maps to 0 to 0 and becomes 0
  // to 1.
  if (s.right <= s.left) s.right = s.left + 1;
  if (s.bottom <= s.top) s.bottom = s.top + 1;
  AlphaBlend(hDC, cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top, mem, s.left, s.top,
             s.right - s.left, s.bottom - s.top, blend);
}

}  // namespace

// Paints the bitmap part as up to nine pieces and limits each to rcPaint. The unnamed parameters
// have no effect, and control is needed only to scale the corners.
void CRenderEngine::DrawImage(HDC hDC, HBITMAP bitmap, const RECT& rc, const RECT& rcPaint,
                              const RECT& rcBmpPart, const RECT& rcCorners, const RECT&, bool alpha,
                              BYTE fade, bool hole, bool, bool, LPCTSTR, LPCTSTR, bool scaleCorners,
                              bool, CControlUI* control) {
  if (!hDC || !bitmap || rc.right <= rc.left || rc.bottom <= rc.top ||
      rcBmpPart.right <= rcBmpPart.left || rcBmpPart.bottom <= rcBmpPart.top)
    return;
  RECT ignored;
  if (!IntersectRect(ignored, rc, rcPaint)) return;
  // Corners never exceed their part of the picture nor of the destination.
  const LONG sw = rcBmpPart.right - rcBmpPart.left, sh = rcBmpPart.bottom - rcBmpPart.top;
  RECT sc = {std::clamp<LONG>(rcCorners.left, 0, sw), std::clamp<LONG>(rcCorners.top, 0, sh),
             std::clamp<LONG>(rcCorners.right, 0, sw), std::clamp<LONG>(rcCorners.bottom, 0, sh)};
  // Where two opposite corners don't both fit, the left and the top one win: in a part 10 wide,
  // corners of 6 and 6 become 6 and 4.
  sc.right = std::min(sc.right, sw - sc.left);
  sc.bottom = std::min(sc.bottom, sh - sc.top);
  // From here sc is measured in the picture and dc on the target; they differ when the corners are
  // scaled to the DPI or the target is too small for them.
  RECT dc = sc;
  if (scaleCorners && control && control->GetManager())
    dc = control->GetManager()->GetDPIObj()->ToPixel(sc);
  const LONG dw = rc.right - rc.left, dh = rc.bottom - rc.top;
  // The same limit on the target keeps the edges below in ascending order. At a width of 8,
  // corners of 6 and 6 become 6 and 2, and the middle column vanishes.
  dc.left = std::min(dc.left, dw);
  dc.right = std::min(dc.right, dw - dc.left);
  dc.top = std::min(dc.top, dh);
  dc.bottom = std::min(dc.bottom, dh - dc.top);

  HDC mem = CreateCompatibleDC(hDC);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, bitmap);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, fade, static_cast<BYTE>(alpha ? AC_SRC_ALPHA : 0)};
  // Four edges on each axis bound three columns and three rows, and index n in the target arrays
  // matches index n in the source arrays.
  const LONG dx[4] = {rc.left, rc.left + dc.left, rc.right - dc.right, rc.right};
  const LONG dy[4] = {rc.top, rc.top + dc.top, rc.bottom - dc.bottom, rc.bottom};
  const LONG sx[4] = {rcBmpPart.left, rcBmpPart.left + sc.left, rcBmpPart.right - sc.right,
                      rcBmpPart.right};
  const LONG sy[4] = {rcBmpPart.top, rcBmpPart.top + sc.top, rcBmpPart.bottom - sc.bottom,
                      rcBmpPart.bottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // A hole leaves out the middle piece, so what was drawn there before stays visible inside
      // the frame.
      if (hole && row == 1 && col == 1) continue;
      BlendPiece(hDC, mem, {dx[col], dy[row], dx[col + 1], dy[row + 1]},
                 {sx[col], sy[row], sx[col + 1], sy[row + 1]}, rcPaint, blend);
    }
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace DuiLib
