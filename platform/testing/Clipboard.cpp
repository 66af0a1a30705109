#include "testing/Clipboard.h"

#include "testing/DropFiles.h"
#include "win32/WinTypes.h"
#include "win32/base/GlobalMemory.h"
#include "win32/shell/DropFiles.h"
#include "win32/user/Clipboard.h"

namespace pt::testing {

std::optional<std::u16string> ClipboardText() { return pt::clipboard::Text(); }

void SetClipboardText(std::u16string_view text) { pt::clipboard::PlaceText(text); }

void SetClipboardFiles(const std::vector<std::u16string>& paths) {
  pt::clipboard::Place(CF_HDROP, MakeDropFiles(paths, POINT{0, 0}));
}

void SetClipboardBitmap(HBITMAP bitmap) { pt::clipboard::Place(CF_BITMAP, bitmap); }

std::optional<std::vector<uint8_t>> ClipboardBlock(UINT format) {
  return pt::clipboard::Block(format);
}

std::vector<std::u16string> ClipboardFiles() {
  auto block = pt::clipboard::Block(CF_HDROP);
  auto list = block ? pt::drop::ReadDropFiles(*block) : std::nullopt;
  return list ? list->files : std::vector<std::u16string>();
}

void SetClipboardBusy(bool busy) { pt::clipboard::SetBusy(busy); }

void ResetClipboard() {
  pt::clipboard::Reset();
  pt::global::FailGlobalAllocAfter(-1);
}

std::vector<HWND> ClipboardListeners() { return pt::clipboard::Listeners(); }

std::size_t LiveGlobalBlocks() { return pt::global::LiveBlocks(); }
void FailGlobalAllocAfter(int successes) { pt::global::FailGlobalAllocAfter(successes); }

}  // namespace pt::testing
