#pragma once
// The taskbar's jump list of the client: one user task that asks a running client to quit.

#include "win32/WinTypes.h"

// Builds and commits the list for `appId`: a link to the running executable with the
// argument "--initparam=exit", the resource library's icon -4013 and the given title.
// Failures are silent; the client works without a jump list.
void BuildJumpList(const WCHAR* appId, HINSTANCE iconModule, const WCHAR* title);
void DeleteJumpList(const WCHAR* appId);
