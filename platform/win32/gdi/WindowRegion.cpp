// Window regions: a window given a region keeps its own copy and owns the handle it was
// given from then on (the handle is deleted, as the caller must no longer use it). The
// region only shapes the window; hit testing and drawing of the stand-in are unchanged.
#include <map>
#include <mutex>

#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/gdi/GdiTable.h"

namespace {

struct WindowRegions {
  std::mutex mutex;
  std::map<HWND, pt::Region> regions;
};

WindowRegions& Regions() {
  static auto* regions = new WindowRegions;
  return *regions;
}

// Regions of windows that are gone are dropped whenever the table changes.
void DropGoneLocked(WindowRegions& table) {
  for (auto it = table.regions.begin(); it != table.regions.end();)
    it = IsWindow(it->first) ? std::next(it) : table.regions.erase(it);
}

}  // namespace

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  std::shared_ptr<pt::RegionObject> object;
  if (region) {
    object = pt::GdiTable::Instance().Find<pt::RegionObject>(region, OBJ_REGION);
    if (!object) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
  }
  {
    WindowRegions& table = Regions();
    std::lock_guard<std::mutex> lock(table.mutex);
    DropGoneLocked(table);
    if (object) table.regions[hwnd] = object->region;
    else table.regions.erase(hwnd);
  }
  if (region) DeleteObject(region);
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
  auto object = pt::GdiTable::Instance().Find<pt::RegionObject>(region, OBJ_REGION);
  if (!IsWindow(hwnd) || !object) return ERROR;
  WindowRegions& table = Regions();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto it = table.regions.find(hwnd);
  if (it == table.regions.end()) return ERROR;
  object->region = it->second;
  return object->region.Complexity();
}
