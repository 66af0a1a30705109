#include "controls/RoundVerticalLayout.h"

#include <cstdint>
#include <cstring>

#include "duilib/PaintManagerUI.h"
#include "skarn/TKImage.h"
#include "skarn/TKPictureMgr.h"
#include "win32/Win32.h"

namespace {

constexpr int kRvCornerRadius = 12;

void RvQuality(Gdiplus::Graphics& g) {
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
}

}  // namespace

RECT FitAspectRect(int a, int b, int W, int H) {
  if (a < 1 || b < 1 || W < 1 || H < 1) return RECT{0, 0, 0, 0};
  RECT r = {0, 0, W, H};
  const double ratio = static_cast<double>(a) / b;
  if (static_cast<double>(W) / H > ratio) {
    const int width = static_cast<int>(H * ratio);
    r.left = (W - width) / 2;
    r.right = r.left + width;
  } else {
    int height = static_cast<int>(W / ratio);
    if (height < 1) height = 1;
    r.top = (H - height) / 2;
    r.bottom = r.top + height;
  }
  return r;
}

void DrawTopRoundedMask(Gdiplus::Graphics& graphics, int W, int H) {
  const Gdiplus::REAL w = static_cast<Gdiplus::REAL>(W), h = static_cast<Gdiplus::REAL>(H);
  const Gdiplus::REAL r = kRvCornerRadius, d = 2 * kRvCornerRadius;
  Gdiplus::GraphicsPath path;
  path.AddLine(r, 0, w - r, 0);
  path.AddArc(w - d, 0, d, d, 270, 90);
  path.AddLine(w, r, w, h);
  path.AddLine(w, h, 0, h);
  path.AddLine(0, h, 0, r);
  path.AddArc(0, 0, d, d, 180, 90);
  Gdiplus::Pen pen(Gdiplus::Color(0xFF, 0, 0, 0), 1);
  graphics.DrawPath(&pen, &path);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF, 0, 0, 0));
  graphics.FillPath(&brush, &path);
}

bool CopyAlphaChannel(Gdiplus::Bitmap& mask, Gdiplus::Bitmap& target) {
  const INT w = static_cast<INT>(target.GetWidth()), h = static_cast<INT>(target.GetHeight());
  if (static_cast<INT>(mask.GetWidth()) != w || static_cast<INT>(mask.GetHeight()) != h)
    return false;
  const Gdiplus::Rect all(0, 0, w, h);
  Gdiplus::BitmapData from, to;
  if (mask.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &from) != Gdiplus::Ok)
    return false;
  if (target.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                      PixelFormat32bppARGB, &to) != Gdiplus::Ok) {
    mask.UnlockBits(&from);
    return false;
  }
  for (INT y = 0; y < h; ++y) {
    const auto* src =
        static_cast<const uint8_t*>(from.Scan0) + static_cast<ptrdiff_t>(y) * from.Stride;
    auto* dst = static_cast<uint8_t*>(to.Scan0) + static_cast<ptrdiff_t>(y) * to.Stride;
    // Pixels are B, G, R, A in memory: the fourth byte is the alpha.
    for (INT x = 0; x < w; ++x) dst[4 * x + 3] = src[4 * x + 3];
  }
  target.UnlockBits(&to);
  mask.UnlockBits(&from);
  return true;
}

CRoundVerticalLayout::CRoundVerticalLayout() = default;
CRoundVerticalLayout::~CRoundVerticalLayout() = default;

LPCTSTR CRoundVerticalLayout::GetClass() const { return u"RoundVerticalLayout"; }

void CRoundVerticalLayout::SetImage(const Vrel::CStringW& path, int isResource) {
  if (m_strPath.CompareNoCase(path) == 0) return;
  m_strPath = path;
  m_nIsResource = isResource;
  RebuildImage();
}

void CRoundVerticalLayout::SetPos(RECT rc, bool needInvalidate) {
  const RECT before = m_rcItem;
  CVerticalLayoutUI::SetPos(rc, needInvalidate);
  if (m_rcItem.right - m_rcItem.left != before.right - before.left ||
      m_rcItem.bottom - m_rcItem.top != before.bottom - before.top)
    RebuildImage();
}

void CRoundVerticalLayout::PaintBkImage(HDC hDC) {
  if (!m_pBitmap) return;
  Gdiplus::Graphics g(hDC);
  RvQuality(g);
  g.DrawImage(m_pBitmap.get(), static_cast<INT>(m_rcItem.left), static_cast<INT>(m_rcItem.top),
              static_cast<INT>(m_rcItem.right - m_rcItem.left),
              static_cast<INT>(m_rcItem.bottom - m_rcItem.top));
}

void CRoundVerticalLayout::RebuildImage() {
  m_pBitmap.reset();
  const int w = m_rcItem.right - m_rcItem.left, h = m_rcItem.bottom - m_rcItem.top;
  if (w <= 0 || h <= 0 || m_strPath.IsEmpty()) return;
  if (!m_pSource) {
    auto source = std::make_unique<Skarn::CTKImage>();
    const BOOL loaded = m_nIsResource
                            ? source->LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(),
                                                       m_strPath.GetString(), u"TKIMGRES")
                            : source->LoadFromFile(m_strPath.GetString());
    if (!loaded || source->IsNull()) return;
    m_pSource = std::move(source);
  }
  // The picture laid over white: the header is opaque wherever the picture is not.
  HBITMAP flat = m_pSource->GetBitmap(0xFFFFFFFF);
  std::unique_ptr<Gdiplus::Bitmap> picture(flat ? Gdiplus::Bitmap::FromHBITMAP(flat, nullptr)
                                                : nullptr);
  if (flat) DeleteObject(flat);
  auto prepared = std::make_unique<Gdiplus::Bitmap>(w, h, PixelFormat32bppARGB);
  if (picture && picture->GetLastStatus() == Gdiplus::Ok &&
      prepared->GetLastStatus() == Gdiplus::Ok) {
    {
      Gdiplus::Graphics g(prepared.get());
      RvQuality(g);
      g.Clear(Gdiplus::Color(0xFF, 0xFF, 0xFF, 0xFF));
      const int pw = static_cast<int>(picture->GetWidth()),
                ph = static_cast<int>(picture->GetHeight());
      // A picture of another size is drawn one pixel beyond every edge, so scaling leaves
      // no edge uncovered.
      const Gdiplus::RectF dest =
          pw == w && ph == h ? Gdiplus::RectF(0, 0, Gdiplus::REAL(w), Gdiplus::REAL(h))
                             : Gdiplus::RectF(-1, -1, Gdiplus::REAL(w + 1), Gdiplus::REAL(h + 1));
      const RECT src =
          FitAspectRect(static_cast<int>(dest.Width), static_cast<int>(dest.Height), pw, ph);
      g.DrawImage(picture.get(), dest, Gdiplus::REAL(src.left), Gdiplus::REAL(src.top),
                  Gdiplus::REAL(src.right - src.left), Gdiplus::REAL(src.bottom - src.top),
                  Gdiplus::UnitPixel);
      Gdiplus::LinearGradientBrush shade(Gdiplus::RectF(0, 0, Gdiplus::REAL(w), Gdiplus::REAL(h)),
                                         Gdiplus::Color(0, 0, 0, 0), Gdiplus::Color(0x26, 0, 0, 0),
                                         Gdiplus::LinearGradientModeVertical);
      g.FillRectangle(&shade, 0, 0, w, h);
    }
    Gdiplus::Bitmap mask(w, h, PixelFormat32bppARGB);
    {
      Gdiplus::Graphics g(&mask);
      RvQuality(g);
      DrawTopRoundedMask(g, w - 1, h - 1);
    }
    if (CopyAlphaChannel(mask, *prepared)) m_pBitmap = std::move(prepared);
  }
  m_pSource.reset();
  if (!m_nIsResource) Skarn::_TKUIImgMgr.ReloadPic(m_strPath.GetString(), 0);
  Invalidate();
}
