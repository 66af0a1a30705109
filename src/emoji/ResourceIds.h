#pragma once
// Resources of the emoji catalogue.

#include "win32/WinTypes.h"

// The built-in emoji pictures, "km_emoji_<position>.png" for positions 0 to 19.
constexpr const WCHAR* kImageBuiltinEmojiFirst = u"km_emoji_0.png";
constexpr const WCHAR* kImageBuiltinEmojiLast = u"km_emoji_19.png";
constexpr const WCHAR* kBuiltinEmojiImageFormat = u"km_emoji_%d.png";
constexpr const WCHAR* kEmojiImageResourceType = u"TKIMGRES";
// The compact emoji table: emoji texts and short names for matching while the emoji pack is
// missing, resource type "json".
constexpr UINT kJsonCompactEmojiTable = 10066;
constexpr const WCHAR* kJsonResourceType = u"json";
