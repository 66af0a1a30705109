#pragma once
// The desktop's record of created top-level windows and its refused classes (the tests'
// window table). Both functions expect the desktop mutex to be held.

#include "win32/WinUser.h"
#include "win32/user/Desktop.h"

namespace pt::user {

// Whether windows of the class may be made now.
bool WindowClassAllowed(const WindowClass& cls);
// Records a top-level window made with these arguments.
void RecordCreatedWindow(HWND hwnd, HWND owner, const WindowClass& cls, LPCWSTR name, DWORD style,
                         DWORD exStyle);

}  // namespace pt::user
