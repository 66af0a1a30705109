#pragma once
// The commands of the panel's own menus (the pinned menu, the option menus, the upload menu's
// computer item) and of the list's message menu: the menus are filled with them and
// CChatMsgPanel::OnMenuCommand acts on them, so both read them here.

#include "win32/WinTypes.h"

namespace panel_menu {

constexpr UINT kMeetWithoutVideo = 48;
constexpr UINT kCaptureOption = 53;
constexpr UINT kPinMessage = 66;
constexpr UINT kUnpinMessage = 67;
constexpr UINT kHidePinned = 69;
constexpr UINT kPinnedInfo = 70;
constexpr UINT kMarkUnread = 72;
constexpr UINT kUploadFromComputer = 93;
constexpr UINT kMeetVideoOption = 100;

}  // namespace panel_menu
