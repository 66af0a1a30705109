// Painting, attributes, events and position of the Direct2D image control.

#include "controls/D2DImageUI.h"

#include <algorithm>
#include <cmath>

#include "duilib/PaintManagerUI.h"
#include "win32/WideCrt.h"
#include "win32/WinUser.h"

namespace {

constexpr D2D1_COLOR_F kWhite = {1, 1, 1, 1};

// One drawing pass on a target: it begins when made and ends however the painter leaves,
// so a pass that stops early never leaves drawing open.
class DrawPass {
 public:
  explicit DrawPass(ID2D1RenderTarget* target) : target_(target) { target_->BeginDraw(); }
  ~DrawPass() {
    if (!ended_) target_->EndDraw(nullptr, nullptr);
  }
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;
  HRESULT End() {
    ended_ = true;
    return target_->EndDraw(nullptr, nullptr);
  }

 private:
  ID2D1RenderTarget* target_;
  bool ended_ = false;
};

void Draw(ID2D1RenderTarget* target, ID2D1Bitmap* bitmap, const D2D1_RECT_F& dest,
          const D2D1_RECT_F& source) {
  target->DrawBitmap(bitmap, &dest, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, &source);
}

// A source window that reaches past the picture is cut at its edges, so a picture smaller
// than its destination shows at its own size instead of shrinking into a corner.
D2D1_RECT_F WithinPicture(D2D1_RECT_F source, FLOAT w, FLOAT h) {
  source.left = std::max(source.left, 0.0f);
  source.top = std::max(source.top, 0.0f);
  source.right = std::min(source.right, w);
  source.bottom = std::min(source.bottom, h);
  return source;
}

FLOAT Trunc(FLOAT v) { return std::trunc(v); }

}  // namespace

// The window `source` of the whole picture drawn into `dest`: of it, only the part that the
// bitmap holds is drawn, at the same place and scale; the rest gets the background colour
// when that is opaque (a transparent one leaves what is under it, as drawing it would).
void CD2DImageUI::DrawPlaced(ID2D1RenderTarget* target, const PlacedPicture& picture,
                             const D2D1_RECT_F& dest, const D2D1_RECT_F& source) {
  const D2D1_RECT_F& part = picture.part;
  const FLOAT sw = source.right - source.left, sh = source.bottom - source.top;
  if (sw <= 0 || sh <= 0) return;
  if (part.left <= source.left && part.top <= source.top && part.right >= source.right &&
      part.bottom >= source.bottom) {
    Draw(target, picture.bitmap, dest,
         {source.left - part.left, source.top - part.top, source.right - part.left,
          source.bottom - part.top});
    return;
  }
  if (picture.background && picture.background->a >= 1.0f) {
    target->PushAxisAlignedClip(&dest, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    target->Clear(picture.background);
    target->PopAxisAlignedClip();
  }
  const D2D1_RECT_F in = {std::max(source.left, part.left), std::max(source.top, part.top),
                          std::min(source.right, part.right), std::min(source.bottom, part.bottom)};
  if (in.right <= in.left || in.bottom <= in.top) return;
  const FLOAT kx = (dest.right - dest.left) / sw, ky = (dest.bottom - dest.top) / sh;
  const D2D1_RECT_F to = {
      dest.left + (in.left - source.left) * kx, dest.top + (in.top - source.top) * ky,
      dest.left + (in.right - source.left) * kx, dest.top + (in.bottom - source.top) * ky};
  const D2D1_RECT_F from = {in.left - part.left, in.top - part.top, in.right - part.left,
                            in.bottom - part.top};
  Draw(target, picture.bitmap, to, from);
}

UINT CD2DImageUI::GetControlFlags() const {
  return UIFLAG_SETCURSOR | (IsTabStop() ? UIFLAG_TABSTOP : 0);
}

void CD2DImageUI::SetPos(RECT rc, bool needInvalidate) {
  if (!needInvalidate) rc = ToPixel(rc);
  CButtonUI::SetPos(rc, true);
}

void CD2DImageUI::DoInit() {
  if (!m_pD2DFactory)
    D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                      reinterpret_cast<void**>(m_pD2DFactory.Put()));
}

void CD2DImageUI::DoEvent(DuiLib::TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > DuiLib::UIEVENT__MOUSEBEGIN &&
      event.Type < DuiLib::UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CButtonUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_CONTEXTMENU:
      if (PtInRect(&m_rcItem, event.ptMouse) && IsEnabled()) {
        Invalidate();
        if (m_pManager) m_pManager->SendNotify(this, u"contextmenu", 0, 0, false);
        return;
      }
      break;
    case DuiLib::UIEVENT_TIMER:
      if (event.wParam == kFrameTimerId) {
        ComposeNextFrame();
        Invalidate();
      }
      break;
    default: break;
  }
  CButtonUI::DoEvent(event);
}

void CD2DImageUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (_wcsicmp(name, u"autocutimage") == 0) {
    m_bAutoCutImage = _wcsicmp(value, u"true") == 0;
  } else if (_wcsicmp(name, u"supporthugemagnify") == 0) {
    m_bSupportHugeMagnify = _wcsicmp(value, u"true") == 0;
  } else if (DuiLib::CDuiString(name) == u"arcsize") {
    m_nArcSize = _wtoi(value);
  } else {
    CButtonUI::SetAttribute(name, value);
  }
}

// ---- Painting ----

void CD2DImageUI::PaintBkImage(HDC hDC) {
  if (!m_pRenderTarget) return;
  const RECT rc = m_rcItem;
  RECT client = {0, 0, 0, 0};
  if (m_pManager) GetClientRect(m_pManager->GetPaintWindow(), &client);
  if (m_uFrameCount != 0) {
    if (SUCCEEDED(m_pRenderTarget->BindDC(hDC, &rc))) PaintAnimated(rc);
  } else if (m_bSupportHugeMagnify) {
    if (SUCCEEDED(m_pRenderTarget->BindDC(hDC, &client))) PaintMagnified(rc, client);
  } else {
    if (SUCCEEDED(m_pRenderTarget->BindDC(hDC, &rc))) PaintStill(rc);
  }
}

void CD2DImageUI::PaintStill(const RECT& rc) {
  if (!m_pStillBitmap || !m_pManager) return;
  const D2D1_SIZE_F size = m_pStillBitmap->GetSize();
  PaintPicture({m_pStillBitmap.Get(), size, {0, 0, size.width, size.height}, nullptr}, rc);
}

// The surface holds only the part of the logical screen that the frames cover; the rest of
// the screen is the background colour, as a surface of the screen's size would show it.
void CD2DImageUI::PaintAnimated(const RECT& rc) {
  ComRef<ID2D1Bitmap> frame;
  if (!m_pFrameComposeRT || FAILED(m_pFrameComposeRT->GetBitmap(frame.Put())) || !frame) return;
  const D2D1_SIZE_F screen = {static_cast<FLOAT>(m_cxGifImage), static_cast<FLOAT>(m_cyGifImage)};
  PaintPicture({frame.Get(), screen, m_rcSurface, &m_clrBackground}, rc);
}

// The picture in control coordinates, stretched over the control or, in the cut layout,
// never enlarged: a wide picture covers the control and loses equal parts on both sides, a
// tall one fits the control's height and stays whole.
void CD2DImageUI::PaintPicture(const PlacedPicture& picture, const RECT& rc) {
  ID2D1RenderTarget* target = m_pRenderTarget.Get();
  const FLOAT W = static_cast<FLOAT>(rc.right - rc.left);
  const FLOAT H = static_cast<FLOAT>(rc.bottom - rc.top);
  const D2D1_SIZE_F size = picture.size;
  const FLOAT w = size.width, h = size.height;
  const D2D1_RECT_F whole = {0, 0, W, H};

  DrawPass pass(target);
  if (W <= 0 || H <= 0) return;
  ComRef<ID2D1PathGeometry> path;
  if (m_nCornerMode == 0 || m_nArcSize == 0) target->Clear(&kWhite);
  else if (!CreateCornerPath(rc, path)) return;

  if (!m_bAutoCutImage) {
    DrawPlaced(target, picture, whole, {0, 0, w, h});
    return;
  }
  if (w <= 0 || h <= 0) return;
  const FLOAT sx = W > w ? 1.0f : W / w;
  const FLOAT sy = H > h ? 1.0f : H / h;
  FLOAT s;
  D2D1_RECT_F dest = whole, source;
  if (h <= w) {
    s = sx < sy ? sy : sx;
    if (W - s * w > 0) {
      dest.left = Trunc((W - s * w) / 2);
      dest.right = Trunc(dest.left + s * w);
    }
    if (H - s * h > 0) {
      dest.top = Trunc((H - s * h) / 2);
      dest.bottom = Trunc(dest.top + s * h);
    }
    source.left = std::max(0.0f, (w - W / s) / 2);
    source.top = std::max(0.0f, (h - H / s) / 2);
    source.right = source.left + W / s;
    source.bottom = source.top + H / s;
    source = WithinPicture(source, w, h);
  } else {
    s = sy;
    source = {0, 0, w, h};
    dest.left = Trunc((W - s * w) / 2);
    dest.top = Trunc((H - s * h) / 2);
    dest.right = Trunc(dest.left + s * w);
    dest.bottom = Trunc(dest.top + s * h);
  }

  const FLOAT r = static_cast<FLOAT>(m_nArcSize);
  if (r + w < W || r + h < H) {
    DrawPlaced(target, picture, dest, source);
    return;
  }
  // Larger than the control: scaled once into a control-sized target, then copied (or
  // filled through the corner path) at the same size.
  ComRef<ID2D1BitmapRenderTarget> offscreen;
  if (FAILED(target->CreateCompatibleRenderTarget({W, H}, offscreen.Put()))) return;
  const D2D1_RECT_F offDest = W - static_cast<FLOAT>(ToPixel(2)) <= s * w ? whole : dest;
  {
    DrawPass offPass(offscreen.Get());
    offscreen->Clear(&kWhite);
    DrawPlaced(offscreen.Get(), picture, offDest, source);
    if (FAILED(offPass.End())) return;
  }
  ComRef<ID2D1Bitmap> bitmap;
  if (FAILED(offscreen->GetBitmap(bitmap.Put()))) return;
  if (path) FillPathWithBitmap(bitmap.Get(), path.Get());
  else Draw(target, bitmap.Get(), whole, whole);
}

// Only the part of the control inside the client area is drawn: a magnified picture may be
// many times the window's size. Coordinates are the window's client coordinates.
void CD2DImageUI::PaintMagnified(const RECT& R, const RECT& C) {
  if (!m_pStillBitmap || !m_pManager) return;
  ID2D1RenderTarget* target = m_pRenderTarget.Get();
  ID2D1Bitmap* picture = m_pStillBitmap.Get();
  const D2D1_SIZE_F size = picture->GetSize();
  const FLOAT w = size.width, h = size.height;
  DrawPass pass(target);

  if (!m_bAutoCutImage) {
    // A control without width has nothing to show and no scale to take.
    if (R.right <= R.left || w <= 0) return;
    const FLOAT k = w / static_cast<FLOAT>(R.right - R.left);
    D2D1_RECT_F source = {0, 0, w, h};
    D2D1_RECT_F dest = {static_cast<FLOAT>(R.left), static_cast<FLOAT>(R.top),
                        static_cast<FLOAT>(R.right), static_cast<FLOAT>(R.bottom)};
    if (R.left < C.left) {
      dest.left = static_cast<FLOAT>(C.left);
      source.left = static_cast<FLOAT>(C.left - R.left) * k;
    }
    if (R.top < C.top) {
      dest.top = static_cast<FLOAT>(C.top);
      source.top = static_cast<FLOAT>(C.top - R.top) * k;
    }
    if (R.bottom > C.bottom) {
      dest.bottom = static_cast<FLOAT>(C.bottom);
      source.bottom = h - static_cast<FLOAT>(R.bottom - C.bottom) * k;
    }
    if (R.right > C.right) {
      dest.right = static_cast<FLOAT>(C.right);
      source.right = w - static_cast<FLOAT>(R.right - C.right) * k;
    }
    Draw(target, picture, dest, source);
    return;
  }

  const RECT V = {std::max(R.left, C.left), std::max(R.top, C.top), std::min(R.right, C.right),
                  std::min(R.bottom, C.bottom)};
  const FLOAT W = static_cast<FLOAT>(std::max<LONG>(0, V.right - V.left));
  const FLOAT H = static_cast<FLOAT>(std::max<LONG>(0, V.bottom - V.top));
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return;
  const FLOAT sx = W > w ? 1.0f : W / w;
  const FLOAT sy = H > h ? 1.0f : H / h;
  const FLOAT s = sy;
  D2D1_RECT_F source, dest;
  if (sx >= sy) {
    source = {0, 0, w, h};
    dest.left = Trunc((W - s * w) / 2 + static_cast<FLOAT>(V.left));
    dest.top = Trunc((H - s * h) / 2 + static_cast<FLOAT>(V.top));
    dest.right = Trunc(dest.left + s * w);
    dest.bottom = Trunc(dest.top + s * h);
  } else {
    dest = {static_cast<FLOAT>(V.left), static_cast<FLOAT>(V.top), static_cast<FLOAT>(V.right),
            static_cast<FLOAT>(V.bottom)};
    if (W - s * w > 0) {
      dest.left = Trunc((W - s * w) / 2 + static_cast<FLOAT>(V.left));
      dest.right = Trunc(dest.left + s * w);
    }
    if (H - s * h > 0) {
      dest.top = Trunc((H - s * h) / 2 + static_cast<FLOAT>(V.top));
      dest.bottom = Trunc(dest.top + s * h);
    }
    source.left = (w - W / s) / 2;
    source.top = (h - H / s) / 2;
    source.right = source.left + W / s;
    source.bottom = source.top + H / s;
    source = WithinPicture(source, w, h);
  }
  if (w <= W && h <= H) {
    Draw(target, picture, dest, source);
    return;
  }
  const D2D1_RECT_F whole = {0, 0, W, H};
  ComRef<ID2D1BitmapRenderTarget> offscreen;
  if (FAILED(target->CreateCompatibleRenderTarget({W, H}, offscreen.Put()))) return;
  {
    DrawPass offPass(offscreen.Get());
    Draw(offscreen.Get(), picture, whole, source);
    if (FAILED(offPass.End())) return;
  }
  ComRef<ID2D1Bitmap> bitmap;
  if (FAILED(offscreen->GetBitmap(bitmap.Put()))) return;
  Draw(target, bitmap.Get(), dest, whole);
}

// ---- Rounded corners ----

bool CD2DImageUI::CreateCornerPath(const RECT& rc, ComRef<ID2D1PathGeometry>& path) {
  if (!m_pRenderTarget || !m_pD2DFactory || m_nCornerMode == 0 || m_nArcSize == 0) return false;
  ComRef<ID2D1GeometrySink> sink;
  if (FAILED(m_pD2DFactory->CreatePathGeometry(path.Put())) || FAILED(path->Open(sink.Put()))) {
    path.Reset();
    return false;
  }
  sink->SetFillMode(D2D1_FILL_MODE_WINDING);
  BuildCornerFigure(sink.Get(), rc);
  ComRef<ID2D1SolidColorBrush> brush;
  if (FAILED(sink->Close()) ||
      FAILED(m_pRenderTarget->CreateSolidColorBrush(&kWhite, nullptr, brush.Put()))) {
    path.Reset();
    return false;
  }
  m_pRenderTarget->DrawGeometry(path.Get(), brush.Get(), 1.0f, nullptr);
  m_pRenderTarget->FillGeometry(path.Get(), brush.Get(), nullptr);
  return true;
}

// The outline of the control, clockwise from its left edge, with an r x r arc at each
// rounded corner; a mode outside 1..9 writes nothing.
void CD2DImageUI::BuildCornerFigure(ID2D1GeometrySink* sink, const RECT& rc) const {
  enum : unsigned { TL = 1, TR = 2, BL = 4, BR = 8 };
  static constexpr unsigned kCorners[] = {
      TL, TR, BL, BR, TL | TR, BL | BR, TL | BL, TR | BR, TL | TR | BL | BR,
  };
  if (m_nCornerMode < 1 || m_nCornerMode > 9) return;
  const unsigned corners = kCorners[m_nCornerMode - 1];
  const FLOAT W = static_cast<FLOAT>(rc.right - rc.left);
  const FLOAT H = static_cast<FLOAT>(rc.bottom - rc.top);
  const FLOAT r = static_cast<FLOAT>(m_nArcSize);
  auto arc = [&](FLOAT x, FLOAT y) {
    const D2D1_ARC_SEGMENT segment = {
        {x, y}, {r, r}, 0.0f, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL};
    sink->AddArc(&segment);
  };
  sink->BeginFigure({0, (corners & TL) ? r : 0}, D2D1_FIGURE_BEGIN_FILLED);
  if (corners & TL) arc(r, 0);
  sink->AddLine({(corners & TR) ? W - r : W, 0});
  if (corners & TR) arc(W, r);
  sink->AddLine({W, (corners & BR) ? H - r : H});
  if (corners & BR) arc(W - r, H);
  sink->AddLine({(corners & BL) ? r : 0, H});
  if (corners & BL) arc(0, H - r);
  sink->AddLine({0, (corners & TL) ? r : 0});
  sink->EndFigure(D2D1_FIGURE_END_OPEN);
}

void CD2DImageUI::FillPathWithBitmap(ID2D1Bitmap* bitmap, ID2D1PathGeometry* path) {
  D2D1_BITMAP_BRUSH_PROPERTIES props = {};
  props.extendModeX = D2D1_EXTEND_MODE_WRAP;
  props.extendModeY = D2D1_EXTEND_MODE_WRAP;
  props.interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR;
  ComRef<ID2D1BitmapBrush> brush;
  if (FAILED(m_pRenderTarget->CreateBitmapBrush(bitmap, &props, nullptr, brush.Put()))) return;
  m_pRenderTarget->FillGeometry(path, brush.Get(), nullptr);
}
