#pragma once
// The handle table of GDI objects and device contexts. Handle values are never reused, so
// a stale handle is refused instead of reaching a newer object. Stock objects live for the
// process and ignore DeleteObject.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "win32/WinGdi.h"
#include "win32/gdi/Font.h"
#include "win32/gdi/Region.h"
#include "win32/gdi/Surface.h"

namespace pt {

struct GdiObject {
  explicit GdiObject(DWORD t) : type(t) {}
  virtual ~GdiObject() = default;
  DWORD type;
  HGDIOBJ handle = nullptr;
  bool stock = false;
  std::atomic<int> selections{0};    // DCs that have it selected now
  std::atomic<bool> removed{false};  // taken out of the table
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(OBJ_BRUSH) {}
  COLORREF color = 0;
  bool hollow = false;
};

struct PenObject : GdiObject {
  PenObject() : GdiObject(OBJ_PEN) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

class TextEngine;

struct FontObject : GdiObject {
  FontObject() : GdiObject(OBJ_FONT) {}
  LOGFONTW font{};  // set once, when the font is made

  // What the engine makes of the font, made on its first use by that engine and kept: text
  // calls ask for it on every line drawn or measured.
  std::shared_ptr<const FontSpec> SpecFor(TextEngine& engine);

 private:
  std::mutex specMutex_;
  std::shared_ptr<const FontSpec> spec_;
  const TextEngine* specEngine_ = nullptr;
};

struct RegionObject : GdiObject {
  RegionObject() : GdiObject(OBJ_REGION) {}
  Region region;
};

// The default palette only: the stand-in's bitmaps hold 32-bit pixels and need no palette.
struct PaletteObject : GdiObject {
  PaletteObject() : GdiObject(OBJ_PAL) {}
};

struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(OBJ_BITMAP) {}
  std::shared_ptr<Surface> surface;
  std::unique_ptr<uint32_t[]> dibBits;  // a DIB section's memory (the surface paints into it)
  bool dib = false;
  bool bottomUp = false;
};

struct DcState {
  std::shared_ptr<FontObject> font;
  std::shared_ptr<BrushObject> brush;
  std::shared_ptr<PenObject> pen;
  std::shared_ptr<BitmapObject> bitmap;  // memory DCs
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  POINT position{};
  POINT brushOrigin{};
  std::optional<Region> clip;
};

struct DcObject : GdiObject {
  enum class Kind { Window, Memory, Recording };
  explicit DcObject(Kind k) : GdiObject(k == Kind::Memory ? OBJ_MEMDC : OBJ_DC), kind(k) {}
  Kind kind;
  HWND hwnd = nullptr;
  // The part of the surface the DC may draw on at all (a paint DC's update area); none for
  // the whole surface. The clip in the state always lies within it.
  std::optional<RECT> visible;
  int memoryDpi = 96;  // a memory DC has the DPI of the DC it was made compatible with
  // A window DC: the window manager's geometry serial when its surface was looked up; the
  // surface stays while the serial does.
  uint64_t surfaceSerial = 0;
  std::shared_ptr<Surface> surface;  // window and recording DCs
  DcState state;
  std::vector<DcState> saved;

  Surface* Target() const {
    return kind == Kind::Memory ? state.bitmap->surface.get() : surface.get();
  }
  std::shared_ptr<Surface> TargetShared() const {
    return kind == Kind::Memory ? state.bitmap->surface : surface;
  }
  int Dpi() const { return kind == Kind::Memory ? memoryDpi : surface->Dpi(); }
  const Region* Clip() const { return state.clip ? &*state.clip : nullptr; }
};

// The DC of a handle, as the GDI functions look it up: null, with ERROR_INVALID_HANDLE set,
// when the handle is no DC.
std::shared_ptr<DcObject> DcFromHandle(HDC hdc);

// Index of the 1x1 bitmap a new memory DC holds.
inline constexpr int kStockBitmap = -1;

class GdiTable {
 public:
  static GdiTable& Instance();

  HGDIOBJ Add(std::shared_ptr<GdiObject> object);
  std::shared_ptr<GdiObject> Find(const void* handle);
  template <typename T>
  std::shared_ptr<T> Find(const void* handle, DWORD type) {
    auto object = Find(handle);
    if (!object || object->type != type) return nullptr;
    return std::static_pointer_cast<T>(std::move(object));
  }
  std::shared_ptr<DcObject> FindDc(HDC hdc);
  bool Remove(const void* handle);
  HGDIOBJ Stock(int index);

  // Selection counts of what a state holds, for DeleteObject's "still selected" check.
  void Retain(const DcState& state, int delta);

 private:
  GdiTable();
  std::shared_ptr<GdiObject> FindLocked(const void* handle);
  std::mutex mutex_;
  std::unordered_map<uintptr_t, std::shared_ptr<GdiObject>> objects_;
  uintptr_t next_ = 0x10000;
  std::unordered_map<int, HGDIOBJ> stock_;
};

// A new DC's state: default GUI font, white brush, black pen.
DcState DefaultDcState();

}  // namespace pt
