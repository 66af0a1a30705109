#pragma once
// Language tags of the client's language ids.

#include "win32/WinTypes.h"

namespace Skarn {

// The language tag ("en-US", "zh-CN", "zh-TW", ...) of a client language id; 1028 counts
// as 3076, the client's traditional Chinese. An id the client does not offer gives "en-US",
// the language every text falls back to. The text is static.
LPCWSTR GetLanguageSID(LANGID lcid);

}  // namespace Skarn
