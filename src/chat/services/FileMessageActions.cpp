#include "chat/services/FileMessageActions.h"

#include <cstring>

#include "chat/ResourceIds.h"
#include "module/ResourceText.h"
#include "skarn/Clipboard.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

constexpr UINT kSharedBlock = GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT;
constexpr DWORD kDropEffectCopy = 1;

// A zero-filled shareable block holding `size` bytes copied from `data`; null on failure.
HGLOBAL MakeBlock(const void* data, SIZE_T size, SIZE_T capacity) {
  HGLOBAL block = ::GlobalAlloc(kSharedBlock, capacity);
  if (!block) return nullptr;
  void* bytes = ::GlobalLock(block);
  if (!bytes) {
    ::GlobalFree(block);
    return nullptr;
  }
  std::memcpy(bytes, data, size);
  ::GlobalUnlock(block);
  return block;
}

}  // namespace

bool IsExistingFile(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CopyFileToClipboard(HWND owner, const Vrel::CStringW& path) {
  if (!IsExistingFile(path)) return;
  const UINT effectFormat = ::RegisterClipboardFormatW(u"Preferred DropEffect");
  HGLOBAL effect = MakeBlock(&kDropEffectCopy, sizeof(kDropEffectCopy), sizeof(kDropEffectCopy));

  // The header, the path with its zero, and the zero that ends the list.
  const SIZE_T pathBytes = (static_cast<SIZE_T>(path.GetLength()) + 1) * sizeof(WCHAR);
  const SIZE_T size = sizeof(DROPFILES) + pathBytes + sizeof(WCHAR);
  HGLOBAL files = ::GlobalAlloc(kSharedBlock, size);
  if (files) {
    if (auto* bytes = static_cast<BYTE*>(::GlobalLock(files))) {
      DROPFILES header{};
      header.pFiles = sizeof(DROPFILES);
      header.fWide = TRUE;
      std::memcpy(bytes, &header, sizeof(header));
      std::memcpy(bytes + sizeof(DROPFILES), path.GetString(), pathBytes);
      ::GlobalUnlock(files);
    } else {
      ::GlobalFree(files);
      files = nullptr;
    }
  }

  // A block the clipboard did not take stays ours and is freed, whatever step failed.
  bool filesPlaced = false;
  bool effectPlaced = false;
  if (files && effect && effectFormat && ::OpenClipboard(owner)) {
    if (::EmptyClipboard()) {
      filesPlaced = ::SetClipboardData(CF_HDROP, files) != nullptr;
      if (filesPlaced) effectPlaced = ::SetClipboardData(effectFormat, effect) != nullptr;
    }
    ::CloseClipboard();
  }
  if (files && !filesPlaced) ::GlobalFree(files);
  if (effect && !effectPlaced) ::GlobalFree(effect);
}

Vrel::CStringW CopyImageFileToClipboard(HWND owner, const Vrel::CStringW& path) {
  if (path.IsEmpty()) return {};
  if (!IsExistingFile(path)) return module_res::Text(chat_res::kStringFileMissing);
  Skarn::CKPImage image;
  if (!image.Load(path.GetString())) return {};
  if (HBITMAP bitmap = image.GetHBITMAP(RGB(0xFF, 0xFF, 0xFF))) {
    Skarn::BitmapToClipboard(bitmap, owner);
    ::DeleteObject(bitmap);
  }
  return {};
}
