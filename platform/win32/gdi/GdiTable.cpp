#include "win32/gdi/GdiTable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "win32/WinCore.h"
#include "win32/base/ThreadKept.h"
#include "win32/WindowGeometry.h"
#include "win32/gdi/Font.h"
#include "win32/gdi/RasterSurface.h"
#include "win32/gdi/TextEngine.h"
#include "win32/gdi/WindowSurfaces.h"

namespace pt {

GdiTable& GdiTable::Instance() {
  static GdiTable* table = new GdiTable();  // lives as long as the process
  return *table;
}

GdiTable::GdiTable() {
  auto brush = [&](int index, COLORREF color, bool hollow) {
    auto b = std::make_shared<BrushObject>();
    b->color = color;
    b->hollow = hollow;
    b->stock = true;
    stock_[index] = Add(b);
  };
  auto pen = [&](int index, COLORREF color, int style) {
    auto p = std::make_shared<PenObject>();
    p->color = color;
    p->style = style;
    p->stock = true;
    stock_[index] = Add(p);
  };
  brush(WHITE_BRUSH, RGB(255, 255, 255), false);
  brush(LTGRAY_BRUSH, RGB(192, 192, 192), false);
  brush(GRAY_BRUSH, RGB(128, 128, 128), false);
  brush(DKGRAY_BRUSH, RGB(64, 64, 64), false);
  brush(BLACK_BRUSH, RGB(0, 0, 0), false);
  brush(NULL_BRUSH, 0, true);
  brush(DC_BRUSH, RGB(255, 255, 255), false);
  pen(WHITE_PEN, RGB(255, 255, 255), PS_SOLID);
  pen(BLACK_PEN, RGB(0, 0, 0), PS_SOLID);
  pen(NULL_PEN, 0, PS_NULL);
  pen(DC_PEN, RGB(0, 0, 0), PS_SOLID);
  for (int index : {SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    auto f = std::make_shared<FontObject>();
    f->font = DefaultGuiLogFont();
    f->stock = true;
    stock_[index] = Add(f);
  }
  auto palette = std::make_shared<PaletteObject>();
  palette->stock = true;
  stock_[DEFAULT_PALETTE] = Add(palette);
  // The 1x1 bitmap a new memory DC holds, shared by every such DC on every thread: what is
  // drawn on it is dropped, so one DC never shows another's drawing.
  auto b = std::make_shared<BitmapObject>();
  b->stock = true;
  b->surface = std::make_shared<RasterSurface>(1, 1, 96);
  b->surface->Freeze();
  stock_[kStockBitmap] = Add(b);
}

HGDIOBJ GdiTable::Add(std::shared_ptr<GdiObject> object) {
  std::lock_guard<std::mutex> lock(mutex_);
  next_ += 4;
  object->handle = reinterpret_cast<HGDIOBJ>(next_);
  objects_[next_] = object;
  return object->handle;
}

std::shared_ptr<GdiObject> GdiTable::Find(const void* handle) {
  // A paint asks for the same few objects again and again (its DC, a picture's memory DC,
  // the brushes and fonts it draws with): those found last on this thread are taken again
  // without the table's lock while they are in it (a handle is never reused, so a handle
  // still in the table is still that object).
  struct Found {
    const void* handle = nullptr;
    std::weak_ptr<GdiObject> object;
  };
  if (!handle) return nullptr;
  std::array<Found, 4>* kept = ThreadKept<std::array<Found, 4>>();
  if (!kept) return FindLocked(handle);
  std::array<Found, 4>& last = *kept;
  for (size_t i = 0; i < last.size(); ++i) {
    if (last[i].handle != handle) continue;
    std::shared_ptr<GdiObject> object = last[i].object.lock();
    if (!object || object->removed.load(std::memory_order_acquire)) break;
    // The most recent first, so the few in use stay while others come and go.
    if (i > 0) std::swap(last[i], last[i - 1]);
    return object;
  }
  std::shared_ptr<GdiObject> object = FindLocked(handle);
  if (!object) return nullptr;
  std::move_backward(last.begin(), last.end() - 1, last.end());
  last[0] = Found{handle, object};
  return object;
}

std::shared_ptr<GdiObject> GdiTable::FindLocked(const void* handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = objects_.find(reinterpret_cast<uintptr_t>(handle));
  return it == objects_.end() ? nullptr : it->second;
}

std::shared_ptr<DcObject> GdiTable::FindDc(HDC hdc) {
  auto object = Find(hdc);
  if (!object || (object->type != OBJ_DC && object->type != OBJ_MEMDC)) return nullptr;
  auto dc = std::static_pointer_cast<DcObject>(std::move(object));
  // A window DC follows its window: one held across a resize draws on the resized surface.
  if (dc->kind == DcObject::Kind::Window && dc->hwnd) {
    const uint64_t serial = WindowGeometrySerial();
    if (dc->surfaceSerial != serial)
      if (auto surface = WindowSurfaces::Instance().SurfaceOf(dc->hwnd)) {
        dc->surface = std::move(surface);
        dc->surfaceSerial = serial;
      }
  }
  return dc;
}

std::shared_ptr<DcObject> DcFromHandle(HDC hdc) {
  auto dc = GdiTable::Instance().FindDc(hdc);
  if (!dc) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

bool GdiTable::Remove(const void* handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = objects_.find(reinterpret_cast<uintptr_t>(handle));
  if (it == objects_.end()) return false;
  // Whoever still holds the object (a DC found before) sees that it left.
  it->second->removed.store(true, std::memory_order_release);
  objects_.erase(it);
  return true;
}

HGDIOBJ GdiTable::Stock(int index) {
  auto it = stock_.find(index);
  return it == stock_.end() ? nullptr : it->second;
}

void GdiTable::Retain(const DcState& state, int delta) {
  for (GdiObject* o : std::initializer_list<GdiObject*>{state.font.get(), state.brush.get(),
                                                        state.pen.get(), state.bitmap.get()})
    if (o) o->selections += delta;
}

std::shared_ptr<const FontSpec> FontObject::SpecFor(TextEngine& engine) {
  std::lock_guard<std::mutex> lock(specMutex_);
  if (!spec_ || specEngine_ != &engine) {
    spec_ = std::make_shared<const FontSpec>(engine.SpecFromLogFont(font));
    specEngine_ = &engine;
  }
  return spec_;
}

DcState DefaultDcState() {
  GdiTable& table = GdiTable::Instance();
  DcState s;
  s.font = table.Find<FontObject>(table.Stock(DEFAULT_GUI_FONT), OBJ_FONT);
  s.brush = table.Find<BrushObject>(table.Stock(WHITE_BRUSH), OBJ_BRUSH);
  s.pen = table.Find<PenObject>(table.Stock(BLACK_PEN), OBJ_PEN);
  return s;
}

}  // namespace pt
