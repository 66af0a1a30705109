#pragma once
// Inside the stand-in: the test hooks' way into the clipboard.

#include <cstdint>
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
// The same with one format of any kind, the clipboard taking the data (a bitmap handle for
// CF_BITMAP, a global block otherwise; null places the format without data).
void Place(UINT format, HANDLE data);
// The bytes of the global block placed for `format`; none when the format is absent, was
// placed without data, or holds a bitmap (CF_BITMAP).
std::optional<std::vector<uint8_t>> Block(UINT format);
// While busy, another program holds the clipboard open: OpenClipboard fails.
void SetBusy(bool busy);
// Closed, no owner, not busy, every block freed, no listener; the sequence number stays.
void Reset();
// The windows listening for changes, in the order they were added.
std::vector<HWND> Listeners();

}  // namespace pt::clipboard
