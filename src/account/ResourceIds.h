#pragma once
// Resource ids of the sign-in and account windows.

#include "win32/WinTypes.h"

namespace account_res {

constexpr UINT kLayoutConnectingWnd = 11018;
constexpr UINT kLayoutSignInWindow = 11183;
constexpr UINT kLayoutSimpleMessageDialog = 11190;
constexpr UINT kLayoutCommonConnectingWnd = 11200;

constexpr UINT kStringConnecting = 2010;
// The connecting window's name, read by screen readers and the task switcher.
constexpr UINT kStringConnectingWindowName = 12129;
constexpr const WCHAR* kImageWaitingSpinner = u"g_waiting.svg";

// Read after a description that carries a link.
constexpr UINT kStringDescriptionLinkSuffix = 2277;

// The OK button of a destructive choice: normal, hot and pushed.
constexpr const WCHAR* kImageRedButton = u"btn_red_32.svg";
constexpr const WCHAR* kImageRedButtonHover = u"btn_red_hover_32.svg";
constexpr const WCHAR* kImageRedButtonPressed = u"btn_red_pressed_32.svg";

// The notice shown instead of the update check when updates come only from the web.
constexpr UINT kStringWebUpdateCaption = 13247;
constexpr UINT kStringWebUpdateTitle = 13248;
constexpr UINT kStringWebUpdateDescription = 13249;
constexpr UINT kStringWebUpdateButton = 2028;

}  // namespace account_res
