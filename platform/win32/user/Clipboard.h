#pragma once
// Inside the stand-in: the test hooks' way into the clipboard.

#include <optional>
#include <string>
#include <string_view>

namespace pt::clipboard {

// The CF_UNICODETEXT block's text up to its first null; none when the format is absent or
// has no block.
std::optional<std::u16string> Text();
// Empties the clipboard and places `text` as CF_UNICODETEXT with no owner, as another
// program copying would; an opener keeps it open.
void PlaceText(std::u16string_view text);
// Closed, no owner, every block freed.
void Reset();

}  // namespace pt::clipboard
