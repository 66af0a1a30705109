// Drop blocks built for tests.

#include "testing/DropFiles.h"

#include <cstring>

#include "win32/WinClipboard.h"
#include "win32/WinShell.h"

namespace pt::testing {

HDROP MakeDropFiles(const std::vector<std::u16string>& paths, POINT point, bool nonClient) {
  std::u16string list;
  for (const std::u16string& path : paths) {
    list += path;
    list += u'\0';
  }
  // The extra zero ends the list: "a" and "bc" become a, 0, b, c, 0, 0, which is 6 units or 12
  // bytes. Without paths only this zero remains.
  list += u'\0';
  const size_t listBytes = list.size() * sizeof(char16_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + listBytes);
  if (!block) return nullptr;
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  if (!bytes) {
    GlobalFree(block);
    return nullptr;
  }
  DROPFILES header{};
  // The offset of the list from the start of the block; the second copy below must land exactly
  // there.
  header.pFiles = sizeof(DROPFILES);
  header.pt = point;
  header.fNC = nonClient ? TRUE : FALSE;
  header.fWide = TRUE;
  std::memcpy(bytes, &header, sizeof(header));
  std::memcpy(bytes + sizeof(header), list.data(), listBytes);
  GlobalUnlock(block);
  return reinterpret_cast<HDROP>(block);
}

}  // namespace pt::testing
