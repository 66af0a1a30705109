// Creating, selecting, reading and deleting GDI objects.

#include "win32/WinGdi.h"

#include <algorithm>
#include <cstring>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/RasterSurface.h"

using pt::GdiTable;

namespace {

// The table takes shared ownership and assigns the handle. The handle itself keeps nothing alive:
// the object stays in the table until DeleteObject removes it.
template <typename T>
HGDIOBJ AddObject(std::shared_ptr<T> object) {
  return GdiTable::Instance().Add(std::move(object));
}

// Checks the size before any pixels are allocated. The bitmap has no handle yet; the caller must
// pass it to AddObject.
std::shared_ptr<pt::BitmapObject> NewBitmap(int width, int height, int dpi) {
  if (!pt::WithinPixelBudget(width, height)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto bitmap = std::make_shared<pt::BitmapObject>();
  bitmap->surface = std::make_shared<pt::RasterSurface>(width, height, dpi);
  return bitmap;
}

// Uses FindDc rather than DcFromHandle, so a null or unknown DC falls back to 96 without setting
// an error.
int DcDpi(HDC hdc) {
  auto dc = GdiTable::Instance().FindDc(hdc);
  return dc ? dc->Dpi() : 96;
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  // Negative indexes are refused because the table keeps its own 1x1 bitmap at kStockBitmap, which
  // is -1. An index with no stock object gives null from Stock.
  return index >= 0 ? GdiTable::Instance().Stock(index) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto brush = std::make_shared<pt::BrushObject>();
  // Only the three colour bytes are kept: 0x02FF8040 is stored as 0xFF8040.
  brush->color = color & 0xFFFFFF;
  return static_cast<HBRUSH>(AddObject(brush));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto pen = std::make_shared<pt::PenObject>();
  pen->style = style;
  // A width of 0 or less becomes 1, so a pen always has some width to draw with.
  pen->width = std::max(1, width);
  pen->color = color & 0xFFFFFF;
  return static_cast<HPEN>(AddObject(pen));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto object = std::make_shared<pt::FontObject>();
  object->font = *font;
  // The caller's face name may fill the whole array with no terminator; later readers take it as a
  // terminated string.
  object->font.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(AddObject(object));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
  // Supplies the face name and weight. The size of 0 is only a filler, since the height is
  // overwritten next with the caller's value, sign included.
  LOGFONTW lf = pt::MakeLogFont(pt::WideView(face), 0, weight);
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  return CreateFontIndirectW(&lf);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  // One bad dimension resets both: 0 by 50 gives a 1x1 bitmap, not 1x50.
  if (width <= 0 || height <= 0) width = height = 1;
  auto bitmap = NewBitmap(width, height, DcDpi(hdc));
  return bitmap ? static_cast<HBITMAP>(AddObject(bitmap)) : nullptr;
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
  // Cleared first, so every failure below leaves the caller with a null pointer rather than an old
  // one.
  if (bits) *bits = nullptr;
  // Only uncompressed 32-bit pixels in memory allocated here are served, with no file section and
  // no palette indexes. A negative height is valid and is handled below.
  if (!info || usage != DIB_RGB_COLORS || section || offset || info->bmiHeader.biBitCount != 32 ||
      info->bmiHeader.biCompression != BI_RGB || info->bmiHeader.biWidth <= 0 ||
      info->bmiHeader.biHeight == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  int width = info->bmiHeader.biWidth;
  int height = std::abs(info->bmiHeader.biHeight);
  if (!pt::WithinPixelBudget(width, height)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto bitmap = std::make_shared<pt::BitmapObject>();
  bitmap->dib = true;
  // The sign of the height gives the row order: 100 is bottom-up and -100 is top-down, both with
  // 100 rows.
  bitmap->bottomUp = info->bmiHeader.biHeight > 0;
  // The parentheses zero the pixels, and the cast makes the product a size_t before it is
  // multiplied.
  bitmap->dibBits.reset(new uint32_t[static_cast<size_t>(width) * height]());
  // The surface draws straight into dibBits, so the caller's pointer and the DC share the same
  // pixels. The bitmap object owns that memory, and the pointer lasts only as long as the object
  // does.
  bitmap->surface = std::make_shared<pt::RasterSurface>(width, height, DcDpi(hdc),
                                                        bitmap->dibBits.get(), bitmap->bottomUp);
  if (bits) *bits = bitmap->dibBits.get();
  return static_cast<HBITMAP>(AddObject(bitmap));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto region = std::make_shared<pt::RegionObject>();
  // Corners may come in any order: (50, 40, 10, 20) is stored as {10, 20, 50, 40}.
  region->region = pt::Region::Rect(RECT{std::min(left, right), std::min(top, bottom),
                                         std::max(left, right), std::max(top, bottom)});
  return static_cast<HRGN>(AddObject(region));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
  auto region = std::make_shared<pt::RegionObject>();
  region->region = pt::Region::RoundRect(RECT{std::min(left, right), std::min(top, bottom),
                                              std::max(left, right), std::max(top, bottom)},
                                         ellipseWidth, ellipseHeight);
  return static_cast<HRGN>(AddObject(region));
}

int GetRgnBox(HRGN region, LPRECT rect) {
  auto object = GdiTable::Instance().Find<pt::RegionObject>(region, OBJ_REGION);
  if (!object || !rect) return ERROR;
  *rect = object->region.Bounds();
  return object->region.Complexity();
}

BOOL EqualRgn(HRGN a, HRGN b) {
  auto first = GdiTable::Instance().Find<pt::RegionObject>(a, OBJ_REGION);
  auto second = GdiTable::Instance().Find<pt::RegionObject>(b, OBJ_REGION);
  // ERROR is 0, the same as FALSE, so a bad handle reads as "not equal".
  if (!first || !second) return ERROR;
  return first->region == second->region ? TRUE : FALSE;
}

DWORD GetObjectType(HGDIOBJ object) {
  auto o = GdiTable::Instance().Find(object);
  if (!o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return o->type;
}

// Returns the handle that was selected before, so the caller can select it back. Regions differ:
// they return the clip's complexity code.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  GdiTable& table = GdiTable::Instance();
  auto dc = table.FindDc(hdc);
  auto o = table.Find(object);
  if (!dc || !o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  pt::DcState& s = dc->state;
  // Keeps the selection counts in step with the slots, which DeleteObject relies on. Selecting the
  // object already there lowers its count and raises it again, so it ends unchanged.
  auto swap = [&](auto& slot, auto next) -> HGDIOBJ {
    HGDIOBJ previous = slot ? slot->handle : nullptr;
    if (slot) --slot->selections;
    slot = next;
    ++slot->selections;
    return previous;
  };
  switch (o->type) {
    case OBJ_FONT: return swap(s.font, std::static_pointer_cast<pt::FontObject>(o));
    case OBJ_BRUSH: return swap(s.brush, std::static_pointer_cast<pt::BrushObject>(o));
    case OBJ_PEN: return swap(s.pen, std::static_pointer_cast<pt::PenObject>(o));
    case OBJ_BITMAP: {
      // Window and recording DCs take no bitmap. The stock bitmap is exempt from the limit because
      // every new memory DC starts with it, and selecting a bitmap again into the DC that holds it
      // is allowed.
      auto bitmap = std::static_pointer_cast<pt::BitmapObject>(o);
      // A bitmap draws in one memory DC at a time.
      if (dc->kind != pt::DcObject::Kind::Memory ||
          (!bitmap->stock && bitmap->selections > 0 && s.bitmap != bitmap))
        return nullptr;
      return swap(s.bitmap, bitmap);
    }
    // The region is copied into the clip and its selection count is not raised, so the caller may
    // delete it straight afterwards.
    case OBJ_REGION:
      return reinterpret_cast<HGDIOBJ>(
          static_cast<INT_PTR>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    default: return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  auto dc = GdiTable::Instance().FindDc(hdc);
  if (!dc) return nullptr;
  const pt::DcState& s = dc->state;
  switch (type) {
    case OBJ_FONT: return s.font ? s.font->handle : nullptr;
    case OBJ_BRUSH: return s.brush ? s.brush->handle : nullptr;
    case OBJ_PEN: return s.pen ? s.pen->handle : nullptr;
    // Only memory DCs hold a bitmap; the others answer null.
    case OBJ_BITMAP: return s.bitmap ? s.bitmap->handle : nullptr;
    default: return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiTable& table = GdiTable::Instance();
  auto o = table.Find(object);
  // DCs share this table but must go through DeleteDC or ReleaseDC, which first give back the
  // counts on what the DC has selected.
  if (!o || o->type == OBJ_DC || o->type == OBJ_MEMDC) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Reports success although the object stays, so callers need not tell stock handles from their
  // own.
  if (o->stock) return TRUE;
  // An object still selected into a DC stays: the DC keeps drawing with it.
  if (o->selections > 0) return FALSE;
  // This ends the handle, not necessarily the object: a state kept by SaveDC is not counted as a
  // selection, yet its shared pointer keeps the object alive.
  return table.Remove(object) ? TRUE : FALSE;
}

// With a null buffer it returns the size needed. A bitmap is written whole or not at all, while a
// font may be cut to the size given.
int GetObjectW(HANDLE object, int size, LPVOID out) {
  auto o = GdiTable::Instance().Find(object);
  if (!o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  switch (o->type) {
    case OBJ_BITMAP: {
      if (!out) return sizeof(BITMAP);
      if (size < static_cast<int>(sizeof(BITMAP))) return 0;
      auto bitmap = std::static_pointer_cast<pt::BitmapObject>(o);
      BITMAP bm{};
      bm.bmWidth = bitmap->surface->Width();
      bm.bmHeight = bitmap->surface->Height();
      bm.bmWidthBytes = bm.bmWidth * 4;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = 32;
      // Only a DIB section exposes its pixels; other bitmaps give null here.
      bm.bmBits = bitmap->dib ? bitmap->dibBits.get() : nullptr;
      std::memcpy(out, &bm, sizeof(bm));
      return sizeof(BITMAP);
    }
    case OBJ_FONT: {
      if (!out) return sizeof(LOGFONTW);
      // A shorter buffer gets just the leading bytes of the LOGFONTW, and the count returned says
      // how many.
      int n = std::min<int>(size, sizeof(LOGFONTW));
      std::memcpy(out, &std::static_pointer_cast<pt::FontObject>(o)->font, n);
      return n;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
  }
}

namespace pt {

HBITMAP BitmapFromImage(const Image& image) {
  if (image.Empty()) return nullptr;
  auto bitmap = NewBitmap(image.Width(), image.Height(), 96);
  if (!bitmap) return nullptr;
  // The cast holds because NewBitmap always makes a RasterSurface.
  static_cast<RasterSurface*>(bitmap->surface.get())->Load(image);
  return static_cast<HBITMAP>(AddObject(bitmap));
}

Image ImageFromBitmap(HBITMAP handle) {
  auto bitmap = GdiTable::Instance().Find<BitmapObject>(handle, OBJ_BITMAP);
  if (!bitmap) return Image();
  Surface* s = bitmap->surface.get();
  return s->Snapshot(RECT{0, 0, s->Width(), s->Height()});
}

// Takes the DC's whole surface, whatever its clip: even a paint DC limited to an update area gives
// the full window surface. An unknown handle gives an empty image and sets no error.
Image ImageFromDc(HDC hdc) {
  auto dc = GdiTable::Instance().FindDc(hdc);
  if (!dc) return Image();
  Surface* s = dc->Target();
  return s->Snapshot(RECT{0, 0, s->Width(), s->Height()});
}

}  // namespace pt
