#pragma once
// Finding what a test drives: a window by its class, a control of a DirectUI window by name.

#include "duilib/UIlib.h"

namespace pt::test {

HWND UiFindWindowByClass(LPCWSTR className);
// How many top-level windows of the calling thread have the class.
int UiCountWindowsByClass(LPCWSTR className);
DuiLib::CPaintManagerUI* UiManagerOf(HWND hwnd);
// The named control of the window, or null (with a test failure message when required).
DuiLib::CControlUI* UiFindControl(HWND hwnd, LPCWSTR name);

}  // namespace pt::test
