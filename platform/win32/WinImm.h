#pragma once
// The input-method subset: each window has an input context, which a caller may detach
// (associate null) and attach again.

#include "win32/WinTypes.h"

// The window's current context (made with the window's first request); null for a window
// that does not exist or whose context was detached. Release it with ImmReleaseContext.
HIMC ImmGetContext(HWND hWnd);
BOOL ImmReleaseContext(HWND hWnd, HIMC hIMC);
// Gives the window hIMC (null detaches) and answers the context it had before.
HIMC ImmAssociateContext(HWND hWnd, HIMC hIMC);
