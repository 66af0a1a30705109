#pragma once
// Inside the stand-in: the test hooks' way into the clipboard.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::clipboard {

// The CF_UNICODETEXT block's text up to its first null; none when the format is absent or
// has no block.
std::optional<std::u16string> Text();
// Empties the clipboard and places `text` as CF_UNICODETEXT with no owner, as another
// program copying would; an opener keeps it open.
void PlaceText(std::u16string_view text);
// Closed, no owner, every block freed, no listener; the sequence number stays.
void Reset();
// The windows listening for changes, in the order they were added.
std::vector<HWND> Listeners();

}  // namespace pt::clipboard
