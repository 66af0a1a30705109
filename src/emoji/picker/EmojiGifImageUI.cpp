/*
 * Loads, scales and paints one emoji picture, which may be an SVG, a still bitmap or a GIF.
 * LoadImage looks in the resource library, then the catalogue's cache, then on disk, and fills
 * either the still image or the GIF composer; CurrentImage hides which of them is in use.
 * FitImageToSize makes the picture match a wanted size, and PaintBkImage draws it through a cached
 * bitmap that must be dropped whenever the still image is replaced. After a change of scale
 * ReLayout loads the picture again, or leaves a flag for the next DoPaint if it is hidden.
 */
#include "emoji/picker/EmojiGifImageUI.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/SvgStream.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleEntry.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinStream.h"
#include "win32/gdi/Gif.h"

namespace {

// Null until there is a chat manager. LoadImage tests this once, and the loaders it calls rely on
// that test.
CEmojiHelper* EmojiImageCatalogue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// The last dot counts only if no separator follows it: "a\face.SVG" is an SVG, "a.svg\face" is
// not.
bool EmojiImageIsSvgPath(std::u16string_view path) {
  const size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string_view::npos || path.find_first_of(u"\\/", dot) != path.npos)
    return false;
  return DuiLib::CompareNoCase(path.substr(dot), u".svg") == 0;
}

// Strips the extension for the PNG fallback: "set\smile.svg" becomes "set\smile", while
// "set.v\smile" stays whole because its dot belongs to the folder.
std::u16string EmojiImagePathBody(const std::u16string& path) {
  const size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string::npos || path.find_first_of(u"\\/", dot) != std::u16string::npos)
    return path;
  return path.substr(0, dot);
}

std::u16string EmojiImageFileName(const std::u16string& path) {
  const size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// The resource library's bytes of the name and type; empty when it has none.
std::span<const uint8_t> EmojiImageResourceBytes(LPCTSTR name, LPCTSTR type) {
  // The span points into the loaded library's own memory: nothing is to be freed, and it is good
  // only as long as the library stays loaded.
  if (!name || !*name || !type || !*type) return {};
  HINSTANCE library = DuiLib::CPaintManagerUI::GetResourceDll();
  HRSRC found = FindResourceW(library, name, type);
  HGLOBAL global = found ? LoadResource(library, found) : nullptr;
  const void* data = global ? LockResource(global) : nullptr;
  const DWORD size = found ? SizeofResource(library, found) : 0;
  if (!data || !size) return {};
  return {static_cast<const uint8_t*>(data), size};
}

// The catalogue's cached stream of the full path, when its cache is ready and holds it.
IStream* EmojiImageCachedStream(CEmojiHelper* catalogue, const std::u16string& path) {
  // The stream stays the cache's own. No reference is added here, so the caller must not release
  // it.
  if (!catalogue->IsImageCacheReady()) return nullptr;
  const IEmojiHelper::ImageCache* cache = catalogue->GetImageCache();
  if (!cache) return nullptr;
  auto it = cache->find(Vrel::CStringW(path));
  return it == cache->end() ? nullptr : it->second;
}

// Works only for a stream that lies on global memory; any other gives an empty result. It copies
// the whole block whatever the stream's read position, and since GlobalSize may round up, a few
// bytes can trail the picture.
std::vector<uint8_t> EmojiImageStreamBytes(IStream* stream) {
  HGLOBAL memory = nullptr;
  if (FAILED(::GetHGlobalFromStream(stream, &memory)) || !memory) return {};
  const SIZE_T size = ::GlobalSize(memory);
  const void* bytes = size ? ::GlobalLock(memory) : nullptr;
  if (!bytes) return {};
  std::vector<uint8_t> copy(static_cast<const uint8_t*>(bytes),
                            static_cast<const uint8_t*>(bytes) + size);
  ::GlobalUnlock(memory);
  return copy;
}

// The picture drawn into width x height with the smoothing that halftone stretching gives.
pt::Image EmojiImageScaled(const pt::Image& source, int width, int height) {
  // Refuses empty pictures, sizes below one pixel and sizes over the pixel budget before any GDI
  // object is made. The caller sees each failure as an empty image.
  if (source.Empty() || width < 1 || height < 1 || !pt::WithinPixelBudget(width, height)) return {};
  HBITMAP from = pt::BitmapFromImage(source);
  HDC src = CreateCompatibleDC(nullptr);
  HDC dst = CreateCompatibleDC(nullptr);
  HBITMAP to = dst ? CreateCompatibleBitmap(dst, width, height) : nullptr;
  pt::Image result;
  if (from && src && to) {
    HGDIOBJ oldSrc = SelectObject(src, from);
    HGDIOBJ oldDst = SelectObject(dst, to);
    SetStretchBltMode(dst, HALFTONE);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const bool drawn =
        AlphaBlend(dst, 0, 0, width, height, src, 0, 0, source.Width(), source.Height(), blend);
    // The bitmaps are selected out first: GDI does not delete a bitmap that is still selected into
    // a DC, and its bits should be read only when it is free.
    SelectObject(dst, oldDst);
    SelectObject(src, oldSrc);
    if (drawn) result = pt::ImageFromBitmap(to);
  }
  // Reached on failure too, so each handle is tested by itself.
  if (to) DeleteObject(to);
  if (from) DeleteObject(from);
  if (src) DeleteDC(src);
  if (dst) DeleteDC(dst);
  return result;
}

}  // namespace

CEmojiGifImageUI::CEmojiGifImageUI() {
  // The picture is this control's to load: the base never reads the path by itself.
  m_bLoadTried = true;
}

CEmojiGifImageUI::~CEmojiGifImageUI() { FreeImage(); }

// Emoji animate only when asked (a cell under the pointer), never on their own.
void CEmojiGifImageUI::DoInit() {}

// The attribute's name is matched without regard to case, its value exactly: anything but "true"
// turns the behaviour off. Other attributes go to the base class.
void CEmojiGifImageUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"buttonbehavior") == 0) {
    m_bButtonBehavior = value && pt::WideView(value) == u"true";
    return;
  }
  CGifImageUI::SetAttribute(name, value);
}

// Drops the picture in each of its forms but keeps the path and type, so the same picture can be
// loaded again. The load flag is set again so that the base class still leaves loading to this
// class.
void CEmojiGifImageUI::FreeImage() {
  ReleaseGif();
  m_bLoadTried = true;
  if (m_pSvg) DuiLib::CRenderEngine::SVGFree(m_pSvg);
  m_pSvg = nullptr;
  m_image = pt::Image();
  DropDrawnBitmap();
}

// PaintBkImage recognises its cached bitmap by the source's address and the frame. A new picture
// assigned to m_image keeps that address, so this must be called with each such change or the old
// picture would go on being drawn.
void CEmojiGifImageUI::DropDrawnBitmap() {
  if (m_hDrawn) DeleteObject(m_hDrawn);
  m_hDrawn = nullptr;
  m_pDrawnSource = nullptr;
}

// The composer wins over the still image. The frame index must stay below the frame count: loading
// sets it to 0 and the timer wraps it.
const pt::Image& CEmojiGifImageUI::CurrentImage() const {
  if (m_pComposer && m_pComposer->FrameCount() > 0) return m_pComposer->Frame(m_nFrame);
  return m_image;
}

SIZE CEmojiGifImageUI::GetImagePixelSize() const {
  const pt::Image& image = CurrentImage();
  return {image.Width(), image.Height()};
}

// Returns 1 when there is a picture to show. Without the catalogue it returns 0 and leaves the old
// picture and path as they were; after that test the old picture is gone even if the new one
// fails.
int CEmojiGifImageUI::LoadImage(LPCTSTR path, LPCTSTR resType) {
  if (!EmojiImageCatalogue()) return 0;
  const std::u16string file = path ? path : u"";
  // Kept even if loading fails: ReLayout and DoPaint load from these two when the scale changes.
  m_sGifImage = file.c_str();
  m_sResType = resType ? resType : u"";
  m_bSvg = EmojiImageIsSvgPath(file);
  Stop();
  FreeImage();
  bool loaded = false;
  if (m_bSvg) {
    loaded = LoadSvg(file, resType);
    if (!loaded) {
      // An SVG that cannot be had is replaced by the PNG of the same name, "smile.svg" by
      // "smile.png". The flag is cleared so that FitImageToSize treats it as a bitmap.
      m_bSvg = false;
      loaded = LoadBitmap(EmojiImagePathBody(file) + u".png", resType);
    }
  } else {
    loaded = LoadBitmap(file, resType);
  }
  Invalidate();
  return loaded ? 1 : 0;
}

// Each source is tried only if the one before gave no SVG. The resource is looked up by the whole
// path here, in LoadBitmap by the file name alone.
bool CEmojiGifImageUI::LoadSvg(const std::u16string& path, LPCTSTR resType) {
  CEmojiHelper* catalogue = EmojiImageCatalogue();
  std::span<const uint8_t> resource = EmojiImageResourceBytes(path.c_str(), resType);
  if (!resource.empty())
    m_pSvg = DuiLib::CRenderEngine::SVGFromData(resource.data(), resource.size());
  if (!m_pSvg) {
    if (IStream* cached = EmojiImageCachedStream(catalogue, path))
      m_pSvg = LoadSvgFromStream(cached);
  }
  if (!m_pSvg) m_pSvg = DuiLib::CRenderEngine::SVGLoadFromFile(path.c_str());
  if (!m_pSvg) return false;
  // Has to precede the rendering, since the image is made from the SVG as it stands at that
  // moment.
  DuiLib::SVGParameterProcessor(path.c_str()).ProcessImage(m_pSvg);
  const int scale = m_pManager ? m_pManager->GetScale() : 100;
  if (!RenderSvg(static_cast<float>(scale))) {
    // Freed and cleared so that no half-loaded SVG is left behind when LoadImage turns to the PNG.
    DuiLib::CRenderEngine::SVGFree(m_pSvg);
    m_pSvg = nullptr;
    return false;
  }
  return true;
}

// The size is a percentage of the SVG's own: 150 makes 24 x 24 into 36 x 36. The old image stays
// until the new one is complete, so a failure loses nothing.
bool CEmojiGifImageUI::RenderSvg(float percent) {
  HBITMAP bitmap = DuiLib::CRenderEngine::GpBitmapFromSVG(m_pSvg, percent);
  if (!bitmap) return false;
  pt::Image rendered = pt::ImageFromBitmap(bitmap);
  DeleteObject(bitmap);
  if (rendered.Empty()) return false;
  m_image = std::move(rendered);
  DropDrawnBitmap();
  return true;
}

// The first source that has bytes decides: if these do not decode, the load fails and no later
// source is tried.
bool CEmojiGifImageUI::LoadBitmap(const std::u16string& path, LPCTSTR resType) {
  std::vector<uint8_t> bytes;
  std::span<const uint8_t> resource =
      EmojiImageResourceBytes(EmojiImageFileName(path).c_str(), resType);
  if (!resource.empty()) {
    bytes.assign(resource.begin(), resource.end());
  } else if (IStream* cached = EmojiImageCachedStream(EmojiImageCatalogue(), path)) {
    bytes = EmojiImageStreamBytes(cached);
  } else if (!pt::ReadPictureFile(path, &bytes)) {
    return false;
  }
  if (bytes.empty()) return false;
  // Judged by content and not by extension. A GIF that does not decode is a failure; it is not
  // tried as a still picture.
  if (pt::LooksLikeGif(bytes)) {
    std::shared_ptr<const pt::GifPicture> gif = pt::DecodeGif(bytes);
    if (gif && !gif->frames.empty()) {
      m_pGif = gif;
      m_pComposer = std::make_unique<pt::GifComposer>(m_pGif);
      m_nFrame = 0;
      m_dwLastFrameTime = GetTickCount();
      return !CurrentImage().Empty();
    }
    return false;
  }
  m_image = pt::DecodeImage(bytes);
  return !m_image.Empty();
}

// Takes pixels but remembers logical units, so the size can follow the scale: 90 pixels at 150 %
// are kept as 60 and become 120 at 200 %. The size is remembered even when there is no picture to
// fit yet.
int CEmojiGifImageUI::SetImageSize(int width, int height) {
  const DuiLib::CHighDpi* dpi = m_pManager ? m_pManager->GetDPIObj() : nullptr;
  m_nFixedWidth = dpi ? dpi->ToLogic(width) : width;
  m_nFixedHeight = dpi ? dpi->ToLogic(height) : height;
  m_bKeepAspect = true;
  return FitImageToSize(width, height, m_bKeepAspect);
}

int CEmojiGifImageUI::FitImageToSize(int width, int height, bool keepAspect) {
  const pt::Image& current = CurrentImage();
  if (current.Empty() || width < 1 || height < 1) return 0;
  if (keepAspect) {
    const int64_t w = current.Width();
    const int64_t h = current.Height();
    // Shrinks one side of the box to the picture's ratio. For 200 x 100 in 60 x 60, 200 * 60 / 100
    // = 120 exceeds 60, so the height becomes 100 * 60 / 200 = 30. For 100 x 200 the same term is
    // 30, and the width becomes 30. The 64-bit operands keep the products from overflowing.
    if (width > w * height / h) {
      width = static_cast<int>(w * height / h);
    } else if (w * height / h > width) {
      height = static_cast<int>(h * width / w);
    }
    // A very flat picture can round to nothing: 1000 x 1 in 60 x 60 gives a height of 0.
    if (width < 1 || height < 1) return 0;
  }
  if (m_bSvg && m_pSvg && m_pSvg->width > 0 && m_pSvg->height > 0) {
    // An SVG is rendered anew and not stretched, which keeps its edges sharp: 24 x 24 into 60 x 60
    // is rendered at 250 percent. When the ratio need not be kept, the rendering is then stretched
    // to the exact box below.
    const float scale = std::max(static_cast<float>(width) / m_pSvg->width,
                                 static_cast<float>(height) / m_pSvg->height);
    if (!RenderSvg(scale * 100)) return 0;
    if (keepAspect) return 1;
  }
  // Scaled before the composer is let go, because the current image may be one of its frames.
  pt::Image fitted = EmojiImageScaled(CurrentImage(), width, height);
  if (fitted.Empty()) return 0;
  // A GIF drawn to a size keeps only the frame it showed.
  m_pComposer.reset();
  m_pGif.reset();
  m_nFrame = 0;
  m_image = std::move(fitted);
  DropDrawnBitmap();
  Invalidate();
  return 1;
}

// GIF delays count hundredths of a second. A delay of 3 gives 30 ms; 2 gives 20 ms, which is under
// 21 and becomes 100, as do zero and negative delays.
UINT CEmojiGifImageUI::EmojiFrameDelay(size_t frame) const {
  if (!m_pGif || frame >= m_pGif->frames.size()) return 100;
  const UINT ms = static_cast<UINT>(std::max(0, m_pGif->frames[frame].delay)) * 10;
  return ms < 21 ? 100 : ms;
}

void CEmojiGifImageUI::DoEvent(DuiLib::TEventUI& event) {
  if (m_bButtonBehavior) {
    DoButtonEvent(event);
    return;
  }
  // Frame timer events end here even with one frame or none, so a timer still running after the
  // GIF was flattened does nothing. Other events go straight to CControlUI, past the GIF base
  // class's own handling.
  if (event.Type == DuiLib::UIEVENT_TIMER && event.wParam == kFrameTimerId) {
    const size_t count = m_pComposer ? m_pComposer->FrameCount() : 0;
    if (count > 1) {
      const DWORD now = GetTickCount();
      const UINT delay = EmojiFrameDelay(m_nFrame);
      // The unsigned difference stays right when the tick count wraps round to 0.
      if (now - m_dwLastFrameTime >= delay) {
        Invalidate();
        m_nFrame = (m_nFrame + 1) % count;
        m_dwLastFrameTime = now;
        // Set again for each frame, because frames may have different delays.
        if (m_pManager) m_pManager->SetTimer(this, kFrameTimerId, EmojiFrameDelay(m_nFrame));
      }
    }
    return;
  }
  DuiLib::CControlUI::DoEvent(event);
}

// As a button the picture clicks on a release inside after a press inside, and tells its
// listeners when the pointer comes and goes; it never animates.
void CEmojiGifImageUI::DoButtonEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_BUTTONDOWN:
    // A quick second press arrives as a double click; counting it as a press lets its release
    // click as well.
    case DuiLib::UIEVENT_DBLCLICK:
      if (IsEnabled() && ::PtInRect(&m_rcItem, event.ptMouse)) m_bButtonPressed = true;
      return;
    case DuiLib::UIEVENT_BUTTONUP:
      if (!m_bButtonPressed) return;
      // Cleared before the notification, after which the object may no longer exist.
      m_bButtonPressed = false;
      if (IsEnabled() && ::PtInRect(&m_rcItem, event.ptMouse) && m_pManager)
        m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);  // may destroy this: nothing after it
      return;
    case DuiLib::UIEVENT_MOUSEENTER:
      if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSEENTER);
      return;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSELEAVE);
      return;
    default: DuiLib::CControlUI::DoEvent(event);
  }
}

void CEmojiGifImageUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  if (m_bReloadPending) {
    // Cleared before loading, so a picture that fails is not tried again at every paint. Without a
    // fixed size there is nothing to reload.
    m_bReloadPending = false;
    if (m_nFixedWidth > 0 && m_nFixedHeight > 0 && m_pManager) {
      // Copies, because LoadImage assigns to the very strings these come from.
      const std::u16string path(m_sGifImage.View());
      const std::u16string type(m_sResType.View());
      LoadImage(path.c_str(), type.empty() ? nullptr : type.c_str());
      const DuiLib::CHighDpi* dpi = m_pManager->GetDPIObj();
      FitImageToSize(dpi->ToPixel(m_nFixedWidth), dpi->ToPixel(m_nFixedHeight), m_bKeepAspect);
    }
  }
  RECT overlap;
  if (!DuiLib::CRenderEngine::IntersectRect(overlap, rcPaint, m_rcItem)) return;
  CGifImageUI::DoPaint(hDC, rcPaint);
}

// Centres the picture in the control, shrinks it to fit and never enlarges it beyond its size.
void CEmojiGifImageUI::PaintBkImage(HDC hDC) {
  const pt::Image& image = CurrentImage();
  const RECT box = m_rcItem;
  const int boxWidth = box.right - box.left;
  const int boxHeight = box.bottom - box.top;
  if (image.Empty() || boxWidth <= 0 || boxHeight <= 0) return;
  int width = image.Width();
  int height = image.Height();
  // Without a fixed size the picture's pixels count as logical units, so 20 become 30 at 150 %. A
  // fixed size was already turned into pixels when the picture was fitted.
  if (m_nFixedWidth == 0 && m_nFixedHeight == 0 && m_pManager) {
    width = m_pManager->GetDPIObj()->ToPixel(width);
    height = m_pManager->GetDPIObj()->ToPixel(height);
  }
  if (width <= 0 || height <= 0) return;
  const double ratio = static_cast<double>(width) / height;
  const double boxRatio = static_cast<double>(boxWidth) / boxHeight;
  RECT dest;
  // The relatively wider side sets the limit: 200 x 100 in a box of 60 x 60 has ratio 2 against 1,
  // so it is drawn 60 x 30 with 15 free above and below. A 40 x 40 picture stays 40 x 40 with 10
  // on each side.
  if (ratio >= boxRatio) {
    const int w = boxWidth > width ? width : boxWidth;
    const int h = static_cast<int>(w / ratio);
    dest.left = (box.left + box.right - w) / 2;
    dest.right = (box.left + box.right + w) / 2;
    dest.top = (box.top + box.bottom - h) / 2;
    dest.bottom = (box.top + box.bottom + h) / 2;
  } else {
    const int h = boxHeight > height ? height : boxHeight;
    const int w = static_cast<int>(h * ratio);
    dest.top = (box.top + box.bottom - h) / 2;
    dest.bottom = (box.top + box.bottom + h) / 2;
    dest.left = (box.left + box.right - w) / 2;
    dest.right = (box.left + box.right + w) / 2;
  }
  // The bitmap is made again only for another source or frame, so repeated paints of a still
  // picture reuse it.
  if (m_pDrawnSource != &image || m_nDrawnFrame != m_nFrame || !m_hDrawn) {
    DropDrawnBitmap();
    m_hDrawn = pt::BitmapFromImage(image);
    m_pDrawnSource = &image;
    m_nDrawnFrame = m_nFrame;
  }
  if (!m_hDrawn) return;
  const RECT part = {0, 0, image.Width(), image.Height()};
  const RECT none = {0, 0, 0, 0};
  DuiLib::CRenderEngine::DrawImage(hDC, m_hDrawn, dest, dest, part, none, none, true);
}

void CEmojiGifImageUI::ReLayout(int oldScale, int newScale) {
  CGifImageUI::ReLayout(oldScale, newScale);
  if (!m_pManager) return;
  // A hidden picture is only flagged, which spares the loading until DoPaint runs. The control may
  // be visible while its window is not, so both are asked.
  const bool shown = IsVisible() && ::IsWindowVisible(m_pManager->GetPaintWindow());
  if (!shown) {
    m_bReloadPending = true;
    return;
  }
  // A picture without a fixed size needs no reload: PaintBkImage applies the new scale as it
  // draws.
  if (m_nFixedWidth <= 0 || m_nFixedHeight <= 0) return;
  const std::u16string path(m_sGifImage.View());
  const std::u16string type(m_sResType.View());
  LoadImage(path.c_str(), type.empty() ? nullptr : type.c_str());
  const DuiLib::CHighDpi* dpi = m_pManager->GetDPIObj();
  FitImageToSize(dpi->ToPixel(m_nFixedWidth), dpi->ToPixel(m_nFixedHeight), m_bKeepAspect);
}
