#pragma once
// Resource ids of the main window.

#include "win32/WinTypes.h"

namespace mainframe_res {

constexpr UINT kLayoutMainFrame = 11019;
constexpr UINT kStringMainFrameTitle = 2033;
constexpr UINT kStringTabHome = 12179;
constexpr UINT kStringTabChats = 2086;
constexpr UINT kStringTabPhone = 12181;
constexpr UINT kStringTabMeetings = 12180;
constexpr UINT kStringTabContacts = 13061;

// The shadow that frameless windows cast unless they name their own.
constexpr const WCHAR* kImageDefaultShadow = u"chat_UserWnd_bk.png";

}  // namespace mainframe_res
