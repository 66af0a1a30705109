#pragma once
// What a chat list row raises to its event sink (the list controller): an event code and an
// action, with the row as the second value.

namespace chat_list_event {

// The row's buttons, and a header folding or unfolding its category.
constexpr int kButton = 2;
constexpr int kButtonClose = 1;
constexpr int kButtonUnstar = 2;
constexpr int kButtonMenu = 3;
constexpr int kButtonAddNew = 4;
constexpr int kButtonToggleCategory = 5;
// The context menu asked for on the row.
constexpr int kContextMenu = 3;
constexpr int kContextMenuRow = 1;
// The right button pressed on a search result.
constexpr int kSearchResult = 4;
constexpr int kSearchResultRightPress = 2;
// A click or activation that opens the row's chat.
constexpr int kOpen = 8;
constexpr int kOpenSession = 1;
constexpr int kOpenSearchResult = 2;

}  // namespace chat_list_event
