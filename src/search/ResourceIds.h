#pragma once
// Resource ids of the search subsystem and its reusable filter widgets.

#include "win32/WinTypes.h"

namespace search_res {

// The combo's option row, and the drop-down's look.
constexpr UINT kLayoutComboListItem = 822;
constexpr UINT kStringComboSearchPrompt = 2321;
constexpr const WCHAR* kImageComboDropDownBg = u"search_main_bg.png";
constexpr const WCHAR* kImageComboSearchIcon = u"g_search.svg";

// The filter view: a caption and the combo of its options.
constexpr UINT kLayoutFilterView = 11075;

// The time filter's custom-range option: its caption and the chosen range under it.
constexpr UINT kLayoutCustomTimeRangeItem = 825;

// The text after the user's screen name that labels the user's own chat, and the contact
// requests' name, which a key may find.
constexpr UINT kStringSelfSign = 2171;
constexpr UINT kStringContactRequests = 12216;

}  // namespace search_res
