#pragma once
// Resource ids of the sign-in and account windows.

#include "win32/WinTypes.h"

namespace account_res {

constexpr UINT kLayoutSignInWindow = 11183;

}  // namespace account_res
