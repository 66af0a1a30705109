// Device contexts: window, memory and recording DCs, their saved states, capabilities,
// colours and clipping; and the surfaces of windows.

#include "win32/WinGdi.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/WindowGeometry.h"
#include "win32/base/ThreadKept.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/RasterSurface.h"
#include "win32/gdi/RecordingSurface.h"
#include "win32/gdi/WindowSurfaces.h"

using pt::DcFromHandle;
using pt::DcObject;
using pt::GdiTable;

namespace {

// The clip a DC has with no region selected: all it may draw on.
std::optional<pt::Region> BaseClip(const DcObject& dc) {
  if (!dc.visible) return std::nullopt;
  return pt::Region::Rect(*dc.visible);
}

// The room for saved states of the DC released last on this thread: a window gets a new DC
// for each paint, and its containers save and restore the state as deep as they nest, so
// each paint would grow a new list of saved states (and a deep tree's list is large).
// Null once the thread's room is gone (a static destructor may release a DC at exit).
std::vector<pt::DcState>* SpareSavedStates() { return pt::ThreadKept<std::vector<pt::DcState>>(); }

HDC AddDc(std::shared_ptr<DcObject> dc) {
  if (std::vector<pt::DcState>* spare = SpareSavedStates(); spare && spare->capacity() > 0)
    dc->saved.swap(*spare);
  dc->state = pt::DefaultDcState();
  dc->state.clip = BaseClip(*dc);
  if (dc->kind == DcObject::Kind::Memory) {
    GdiTable& table = GdiTable::Instance();
    dc->state.bitmap = table.Find<pt::BitmapObject>(table.Stock(pt::kStockBitmap), OBJ_BITMAP);
  }
  GdiTable::Instance().Retain(dc->state, +1);
  return static_cast<HDC>(GdiTable::Instance().Add(dc));
}

bool RemoveDc(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return false;
  GdiTable::Instance().Retain(dc->state, -1);
  if (!GdiTable::Instance().Remove(hdc)) return false;
  std::vector<pt::DcState>* spare = SpareSavedStates();
  if (spare && dc->saved.capacity() > spare->capacity()) {
    dc->saved.clear();
    dc->saved.swap(*spare);
  }
  return true;
}

// BeginPaint hands out a window DC on the window's own surface, as GetDC(hwnd) does, that
// draws only within the update area.
void ReleasePaintDc(HWND hwnd, HDC hdc) { ReleaseDC(hwnd, hdc); }

[[maybe_unused]] const bool g_paintDcProvided = [] {
  pt::SetWindowDcProvider(&pt::CreatePaintDC, &ReleasePaintDc);
  return true;
}();

}  // namespace

namespace pt {

HDC CreateWindowDC(HWND hwnd, const RECT* visible) {
  const uint64_t serial = WindowGeometrySerial();  // read first, as the lookup does
  std::shared_ptr<Surface> surface = WindowSurfaces::Instance().SurfaceOf(hwnd);
  if (!surface) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  auto dc = std::make_shared<DcObject>(DcObject::Kind::Window);
  dc->hwnd = hwnd;
  dc->surface = std::move(surface);
  dc->surfaceSerial = serial;
  if (visible) dc->visible = *visible;
  return AddDc(dc);
}

HDC CreatePaintDC(HWND hwnd, const RECT& update) { return CreateWindowDC(hwnd, &update); }

HDC CreateRecordingDC(int width, int height, int dpi) {
  auto dc = std::make_shared<DcObject>(DcObject::Kind::Recording);
  dc->surface = std::make_shared<RecordingSurface>(std::max(1, width), std::max(1, height), dpi);
  return AddDc(dc);
}

}  // namespace pt

HDC GetDC(HWND hwnd) { return pt::CreateWindowDC(hwnd); }

int ReleaseDC(HWND, HDC hdc) {
  auto dc = DcFromHandle(hdc);
  if (!dc || dc->kind != DcObject::Kind::Window) return 0;
  return RemoveDc(hdc) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC hdc) {
  int dpi = 96;
  if (hdc) {
    auto dc = DcFromHandle(hdc);
    if (!dc) return nullptr;
    dpi = dc->Dpi();
  }
  auto dc = std::make_shared<DcObject>(DcObject::Kind::Memory);
  dc->memoryDpi = dpi;
  return AddDc(dc);
}

BOOL DeleteDC(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  return RemoveDc(hdc) ? TRUE : FALSE;
}

int SaveDC(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  int level = saved < 0 ? depth + 1 + saved : saved;
  if (level < 1 || level > depth) return FALSE;
  // What the restored state selects is mostly what is selected now: then the counts stay.
  pt::DcState& restored = dc->saved[level - 1];
  const bool same = restored.font == dc->state.font && restored.brush == dc->state.brush &&
                    restored.pen == dc->state.pen && restored.bitmap == dc->state.bitmap;
  if (!same) GdiTable::Instance().Retain(dc->state, -1);
  // The saved states from that level on go: the one restored is taken, not copied.
  dc->state = std::move(restored);
  dc->saved.resize(level - 1);
  if (!same) GdiTable::Instance().Retain(dc->state, +1);
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return 0;
  pt::Surface* s = dc->Target();
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return dc->Dpi();
    case HORZRES:
    case DESKTOPHORZRES: return s->Width();
    case VERTRES:
    case DESKTOPVERTRES: return s->Height();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    default: return 0;
  }
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->state.textColor, color & 0xFFFFFF);
}

COLORREF GetTextColor(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  return dc ? dc->state.textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->state.bkColor, color & 0xFFFFFF);
}

COLORREF GetBkColor(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  return dc ? dc->state.bkColor : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode) {
  auto dc = DcFromHandle(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->state.bkMode, mode);
}

int GetBkMode(HDC hdc) {
  auto dc = DcFromHandle(hdc);
  return dc ? dc->state.bkMode : 0;
}

int SetStretchBltMode(HDC hdc, int mode) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return 0;
  return std::exchange(dc->state.stretchMode, mode);
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.brushOrigin;
  dc->state.brushOrigin = POINT{x, y};
  return TRUE;
}

int SelectClipRgn(HDC hdc, HRGN region) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return ERROR;
  if (!region) {
    dc->state.clip = BaseClip(*dc);
    return dc->state.clip ? dc->state.clip->Complexity() : SIMPLEREGION;
  }
  auto r = GdiTable::Instance().Find<pt::RegionObject>(region, OBJ_REGION);
  if (!r) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  dc->state.clip = r->region;
  if (dc->visible) dc->state.clip->Intersect(*dc->visible);
  return dc->state.clip->Complexity();
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return ERROR;
  RECT rect{left, top, right, bottom};
  if (dc->state.clip) dc->state.clip->Intersect(rect);
  else dc->state.clip = pt::Region::Rect(rect);
  return dc->state.clip->Complexity();
}

int GetClipBox(HDC hdc, LPRECT rect) {
  auto dc = DcFromHandle(hdc);
  if (!dc || !rect) return ERROR;
  pt::Surface* s = dc->Target();
  RECT whole{0, 0, s->Width(), s->Height()};
  if (!dc->state.clip) {
    *rect = whole;
    return SIMPLEREGION;
  }
  *rect = pt::IntersectRects(dc->state.clip->Bounds(), whole);
  return pt::RectEmpty(*rect) ? NULLREGION : dc->state.clip->Complexity();
}
