/*
 * Keeps the announcement window's pointer in a function-local static, handed out by reference so
 * its owner can set and clear it, and forwards sentences while that window exists.
 */
#include "notifications/presence/AccNotify.h"

#include "notifications/presence/PTAccNotifyWnd.h"
#include "win32/Win32.h"

CPTAccNotifyWnd*& AccNotifyWnd() {
  static CPTAccNotifyWnd* wnd = nullptr;
  return wnd;
}

BOOL NotifyAccText(LPCWSTR text) {
  CPTAccNotifyWnd* wnd = AccNotifyWnd();
  if (!wnd || !IsWindow(wnd->GetHWND()) || !text) return FALSE;
  wnd->AnnounceText(text);
  return TRUE;
}
