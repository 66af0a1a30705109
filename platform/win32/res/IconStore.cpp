#include "win32/res/IconStore.h"

#include <map>
#include <mutex>
#include <utility>

#include "win32/WinCore.h"
#include "win32/WinRes.h"
#include "win32/res/ModuleResources.h"

namespace pt::res {

namespace {

struct Icon {
  const uint8_t* data;
  size_t size;
};

struct Store {
  std::mutex lock;
  std::map<std::pair<HMODULE, WORD>, HICON> shared;
  std::map<HICON, Icon> icons;
  uintptr_t next = 0x1C000001;  // handle values are never reused
};

Store& Icons() {
  static Store store;
  return store;
}

}  // namespace

HICON SharedIcon(HMODULE module, WORD id) {
  const PtResourceEntry* entry = FindEntry(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
  if (!entry) return nullptr;
  Store& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.shared.find({module, id});
  if (it != s.shared.end()) return it->second;
  HICON icon = reinterpret_cast<HICON>(s.next++);
  s.shared[{module, id}] = icon;
  s.icons[icon] = {entry->data, entry->size};
  return icon;
}

bool IconImageBytes(HICON icon, const uint8_t** data, size_t* size) {
  Store& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.icons.find(icon);
  if (it == s.icons.end()) return false;
  if (data) *data = it->second.data;
  if (size) *size = it->second.size;
  return true;
}

}  // namespace pt::res

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) {
  if (!IS_INTRESOURCE(lpIconName)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return pt::res::SharedIcon(hInstance, static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpIconName)));
}

HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int, int, UINT fuLoad) {
  if (type != IMAGE_ICON || (fuLoad & LR_LOADFROMFILE)) {
    OutputDebugStringA("LoadImageW: only icons from resources are served");
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  return LoadIconW(hInst, name);
}
