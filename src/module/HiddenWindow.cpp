#include "module/HiddenWindow.h"

HWND CreateHiddenHelperWindow(const WCHAR* className, WNDPROC proc, HINSTANCE instance,
                              const WCHAR* alreadyRegistered) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_OWNDC;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.lpszClassName = className;
  if (!RegisterClassExW(&wc)) OutputDebugStringW(alreadyRegistered);
  return CreateWindowExW(0, className, u"", 0x80C80000, 0, 0, 0, 0, nullptr, nullptr, instance,
                         nullptr);
}
