#include "win32/res/IconStore.h"

#include <map>
#include <mutex>
#include <span>
#include <tuple>

#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"
#include "win32/gdi/RasterSurface.h"
#include "win32/res/ModuleResources.h"

namespace pt::res {

namespace {

struct Icon {
  std::shared_ptr<const Image> image;
  bool shared = false;
};

// Icons and cursors share the store; their ids are apart by the resource type.
using SharedKey = std::tuple<HMODULE, WORD, WORD, int, int>;

struct IconTable {
  std::mutex lock;
  std::map<SharedKey, HICON> shared;
  std::map<HICON, Icon> icons;
  uintptr_t next = 0x1C000001;  // handle values are never reused
};

IconTable& Icons() {
  static IconTable* store = new IconTable;  // icons may be asked for while statics are torn down
  return *store;
}

// The picture drawn into width x height, smoothed, as the platform scales an icon that has
// no entry of the asked size.
Image Scaled(const Image& image, int width, int height) {
  if (image.Width() == width && image.Height() == height) return image;
  RasterSurface target(width, height, 96);
  DisplayItem item;
  item.kind = DisplayKind::Image;
  item.rect = RECT{0, 0, width, height};
  item.source = RECT{0, 0, image.Width(), image.Height()};
  item.image = std::make_shared<const Image>(image);
  item.smooth = true;
  target.Draw(std::move(item), nullptr);
  return target.Snapshot(RECT{0, 0, width, height});
}

}  // namespace

namespace {

HICON LoadPicture(HMODULE module, LPCWSTR type, WORD id, int width, int height, bool shared) {
  const PtResourceEntry* entry = FindEntry(module, MAKEINTRESOURCEW(id), type);
  if (!entry) return nullptr;
  IconTable& s = Icons();
  SharedKey key{module, static_cast<WORD>(reinterpret_cast<ULONG_PTR>(type)), id, width, height};
  if (shared) {
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.shared.find(key);
    if (it != s.shared.end()) return it->second;
  }
  if ((width > 0 || height > 0) &&
      (width <= 0 || height <= 0 || !WithinPixelBudget(width, height))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Image image = DecodeImage(std::span<const uint8_t>(entry->data, entry->size));
  if (image.Empty()) {
    OutputDebugStringA("LoadIcon/LoadCursor: the resource is no image");
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  if (width > 0) image = Scaled(image, width, height);
  auto picture = std::make_shared<const Image>(std::move(image));

  std::lock_guard<std::mutex> guard(s.lock);
  if (shared) {
    // Another thread may have made it meanwhile; the first one made stays the one.
    auto it = s.shared.find(key);
    if (it != s.shared.end()) return it->second;
  }
  HICON icon = reinterpret_cast<HICON>(s.next++);
  s.icons[icon] = Icon{std::move(picture), shared};
  if (shared) s.shared[key] = icon;
  return icon;
}

}  // namespace

HICON LoadResourceIcon(HMODULE module, WORD id, int width, int height, bool shared) {
  return LoadPicture(module, RT_GROUP_ICON, id, width, height, shared);
}

HCURSOR LoadResourceCursor(HMODULE module, WORD id) {
  return LoadPicture(module, RT_GROUP_CURSOR, id, 0, 0, true);
}

HICON IconFromImage(Image image) {
  if (image.Empty()) return nullptr;
  auto picture = std::make_shared<const Image>(std::move(image));
  IconTable& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  HICON icon = reinterpret_cast<HICON>(s.next++);
  s.icons[icon] = Icon{std::move(picture), false};
  return icon;
}

HICON SharedIconFromImage(Image image) {
  HICON icon = IconFromImage(std::move(image));
  if (!icon) return nullptr;
  IconTable& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  s.icons[icon].shared = true;
  return icon;
}

std::shared_ptr<const Image> IconImage(HICON icon) {
  IconTable& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.icons.find(icon);
  return it == s.icons.end() ? nullptr : it->second.image;
}

bool DestroyResourceIcon(HICON icon) {
  IconTable& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.icons.find(icon);
  if (it == s.icons.end()) return false;
  // A shared icon belongs to everyone who loaded it: destroying it is a no-op.
  if (!it->second.shared) s.icons.erase(it);
  return true;
}

int LiveUnsharedIcons() {
  IconTable& s = Icons();
  std::lock_guard<std::mutex> guard(s.lock);
  int count = 0;
  for (const auto& [handle, icon] : s.icons)
    if (!icon.shared) ++count;
  return count;
}

}  // namespace pt::res

HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  if (type != IMAGE_ICON || (fuLoad & LR_LOADFROMFILE)) {
    OutputDebugStringA("LoadImageW: only icons from resources are served");
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (!IS_INTRESOURCE(name)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // A zero size is the system's icon size with LR_DEFAULTSIZE, else the resource's own.
  if (fuLoad & LR_DEFAULTSIZE) {
    if (cx == 0) cx = GetSystemMetrics(SM_CXICON);
    if (cy == 0) cy = GetSystemMetrics(SM_CYICON);
  }
  if (cx == 0 && cy != 0) cx = cy;
  if (cy == 0 && cx != 0) cy = cx;
  return pt::res::LoadResourceIcon(hInst, static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)), cx,
                                   cy, (fuLoad & LR_SHARED) != 0);
}

namespace {

constexpr int kSystemCursorSize = 32;

bool IsSystemCursorId(WORD id) {
  switch (id) {
    case 32512:
    case 32513:
    case 32514:
    case 32515:
    case 32644:
    case 32645:
    case 32646:
    case 32648:
    case 32649: return true;
    default: return false;
  }
}

bool IsSystemIconId(WORD id) { return id >= 32512 && id <= 32518; }

// A plain window: a grey face under a blue title band, the stand-in's picture for every
// standard icon.
pt::Image SystemIconPicture(int size) {
  pt::Image image(size, size);
  uint32_t* pixels = image.Pixels();
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      pixels[static_cast<size_t>(y) * image.Width() + x] = y < size / 4 ? 0xFF3060C0u : 0xFFD8D8D8u;
  return image;
}

// The standard shapes are the system's own: made once each, shared, never destroyed. The
// cursors' pictures are blank squares, as the stand-in draws no pointer.
HICON SystemPicture(LPCWSTR type, WORD id) {
  static std::mutex lock;
  static auto* pictures = new std::map<std::pair<ULONG_PTR, WORD>, HICON>;
  std::lock_guard<std::mutex> guard(lock);
  const std::pair<ULONG_PTR, WORD> key{reinterpret_cast<ULONG_PTR>(type), id};
  auto it = pictures->find(key);
  if (it != pictures->end()) return it->second;
  HICON picture =
      type == RT_GROUP_ICON
          ? pt::res::SharedIconFromImage(SystemIconPicture(GetSystemMetrics(SM_CXICON)))
          : pt::res::SharedIconFromImage(pt::Image(kSystemCursorSize, kSystemCursorSize));
  (*pictures)[key] = picture;
  return picture;
}

}  // namespace

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) {
  if (!IS_INTRESOURCE(lpIconName)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpIconName));
  if (!hInstance) {
    if (IsSystemIconId(id)) return SystemPicture(RT_GROUP_ICON, id);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // The system's icon size, as LoadImageW(..., LR_DEFAULTSIZE | LR_SHARED) loads it.
  return pt::res::LoadResourceIcon(hInstance, id, GetSystemMetrics(SM_CXICON),
                                   GetSystemMetrics(SM_CYICON), true);
}

HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
  if (!IS_INTRESOURCE(lpCursorName)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpCursorName));
  if (!hInstance) {
    if (IsSystemCursorId(id)) return SystemPicture(RT_GROUP_CURSOR, id);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return pt::res::LoadResourceCursor(hInstance, id);
}

BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
  std::shared_ptr<const pt::Image> image = pt::res::IconImage(hIcon);
  if (!image || !piconinfo) {
    SetLastError(image ? ERROR_INVALID_PARAMETER : ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  *piconinfo = ICONINFO{};
  piconinfo->fIcon = TRUE;
  piconinfo->xHotspot = static_cast<DWORD>(image->Width() / 2);
  piconinfo->yHotspot = static_cast<DWORD>(image->Height() / 2);
  piconinfo->hbmColor = pt::BitmapFromImage(*image);
  // The colour bitmap carries the alpha; a mask of zeros lets every colour pixel show.
  piconinfo->hbmMask = pt::BitmapFromImage(pt::Image(image->Width(), image->Height()));
  if (!piconinfo->hbmColor || !piconinfo->hbmMask) {
    if (piconinfo->hbmColor) DeleteObject(piconinfo->hbmColor);
    if (piconinfo->hbmMask) DeleteObject(piconinfo->hbmMask);
    *piconinfo = ICONINFO{};
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  return TRUE;
}

HICON CreateIconIndirect(PICONINFO piconinfo) {
  if (!piconinfo || !piconinfo->hbmColor) {
    // Two-colour icons (the mask holding both halves) are not served.
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  pt::Image image = pt::ImageFromBitmap(piconinfo->hbmColor);
  if (image.Empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  uint32_t* pixels = image.Pixels();
  const size_t count = size_t(image.Width()) * size_t(image.Height());
  bool anyAlpha = false;
  for (size_t i = 0; i < count && !anyAlpha; ++i) anyAlpha = (pixels[i] >> 24) != 0;
  if (!anyAlpha) {
    // Colours without alpha show where the mask is clear and let the rest through.
    pt::Image mask = piconinfo->hbmMask ? pt::ImageFromBitmap(piconinfo->hbmMask) : pt::Image();
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const bool through =
            x < mask.Width() && y < mask.Height() && (mask.Pixel(x, y) & 0x00FFFFFFu) != 0;
        uint32_t& p = pixels[size_t(y) * size_t(image.Width()) + size_t(x)];
        p = through ? 0 : (p | 0xFF000000u);
      }
  }
  HICON icon = pt::res::IconFromImage(std::move(image));
  if (!icon) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return icon;
}

BOOL DestroyIcon(HICON hIcon) {
  if (pt::res::DestroyResourceIcon(hIcon)) return TRUE;
  SetLastError(ERROR_INVALID_CURSOR_HANDLE);
  return FALSE;
}
