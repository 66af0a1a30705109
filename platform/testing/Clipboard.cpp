#include "testing/Clipboard.h"

#include "win32/base/GlobalMemory.h"
#include "win32/user/Clipboard.h"

namespace pt::testing {

std::optional<std::u16string> ClipboardText() { return pt::clipboard::Text(); }

void SetClipboardText(std::u16string_view text) { pt::clipboard::PlaceText(text); }

void ResetClipboard() { pt::clipboard::Reset(); }

std::vector<HWND> ClipboardListeners() { return pt::clipboard::Listeners(); }

std::size_t LiveGlobalBlocks() { return pt::global::LiveBlocks(); }

}  // namespace pt::testing
