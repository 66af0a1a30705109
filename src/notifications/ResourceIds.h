#pragma once
// Resource ids of the notification windows.

#include "win32/WinTypes.h"

namespace notifications_res {

constexpr UINT kLayoutAccNotifyWnd = 106;

}  // namespace notifications_res
