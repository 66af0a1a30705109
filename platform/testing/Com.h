#pragma once
// Test hooks of the COM apartment set-up.

#include "win32/WinTypes.h"

namespace pt::testing {

// Every CoInitialize and CoInitializeEx from now on answers hr (a failure code), counting
// nothing; S_OK lets them work again. ResetDesktop does that too.
void SetCoInitializeFailure(HRESULT hr);

}  // namespace pt::testing
