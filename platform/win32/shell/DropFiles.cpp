// Lists of dropped files. A block is read whole, with bounds checked against its size, so
// a damaged header or an unterminated list reads as damaged instead of past the block.

#include "win32/shell/DropFiles.h"

#include <algorithm>
#include <cstring>

#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinClipboard.h"
#include "win32/WinCore.h"
#include "win32/WinShell.h"
#include "win32/base/GlobalMemory.h"

namespace pt::drop {

namespace {

// One path after another until the empty one; false when the block ends first.
template <typename Char, typename Convert>
bool ReadPaths(std::span<const uint8_t> list, Convert convert, std::vector<std::u16string>* out) {
  const size_t count = list.size() / sizeof(Char);
  std::basic_string<Char> chars(count, Char(0));
  if (count) std::memcpy(chars.data(), list.data(), count * sizeof(Char));
  size_t at = 0;
  while (at < count) {
    const size_t end = chars.find(Char(0), at);
    if (end == std::basic_string<Char>::npos) return false;
    if (end == at) return true;
    out->push_back(convert(std::basic_string_view<Char>(chars).substr(at, end - at)));
    at = end + 1;
  }
  return false;
}

std::optional<DropList> Read(HDROP drop) {
  return ReadDropFiles(pt::global::BlockBytes(reinterpret_cast<HGLOBAL>(drop)));
}

// An ANSI list holds paths in the ANSI code page, as the program that made it wrote them.
std::u16string FromAnsiCodePage(std::string_view path) {
  if (path.empty()) return {};
  const int size = static_cast<int>(path.size());
  int n = MultiByteToWideChar(CP_ACP, 0, path.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::u16string wide(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), size, wide.data(), n);
  return wide;
}

}  // namespace

std::optional<DropList> ReadDropFiles(std::span<const uint8_t> block) {
  DROPFILES header;
  if (block.size() < sizeof(header)) return std::nullopt;
  std::memcpy(&header, block.data(), sizeof(header));
  if (header.pFiles < sizeof(header) || header.pFiles > block.size()) return std::nullopt;
  DropList list;
  list.point = header.pt;
  list.nonClient = header.fNC != FALSE;
  std::span<const uint8_t> paths = block.subspan(header.pFiles);
  const bool complete =
      header.fWide
          ? ReadPaths<char16_t>(
                paths, [](std::u16string_view p) { return std::u16string(p); }, &list.files)
          : ReadPaths<char>(
                paths, [](std::string_view p) { return FromAnsiCodePage(p); }, &list.files);
  if (!complete) return std::nullopt;
  return list;
}

}  // namespace pt::drop

UINT DragQueryFileW(HDROP hDrop, UINT iFile, LPWSTR lpszFile, UINT cch) {
  auto list = pt::drop::Read(hDrop);
  if (!list) return 0;
  if (iFile == 0xFFFFFFFF) return static_cast<UINT>(list->files.size());
  if (iFile >= list->files.size()) return 0;
  const std::u16string& path = list->files[iFile];
  if (!lpszFile) return static_cast<UINT>(path.size());
  if (cch == 0) return 0;
  const size_t copied = std::min<size_t>(path.size(), cch - 1);
  std::copy_n(path.data(), copied, lpszFile);
  lpszFile[copied] = u'\0';
  return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP hDrop, LPPOINT ppt) {
  auto list = pt::drop::Read(hDrop);
  if (!list || !ppt) return FALSE;
  *ppt = list->point;
  return list->nonClient ? FALSE : TRUE;
}

void DragFinish(HDROP hDrop) { GlobalFree(reinterpret_cast<HGLOBAL>(hDrop)); }
