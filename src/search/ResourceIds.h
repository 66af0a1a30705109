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

}  // namespace search_res
