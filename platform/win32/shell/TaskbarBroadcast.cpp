/*
 * Carries the registered message number through the LPARAM of EnumWindows to a callback that posts
 * it.
 */
#include "win32/shell/TaskbarBroadcast.h"

#include "win32/WinUser.h"

namespace pt {

namespace {

BOOL CALLBACK PostTaskbarCreated(HWND hwnd, LPARAM message) {
  PostMessageW(hwnd, static_cast<UINT>(message), 0, 0);
  // A failed post is ignored, so later windows still get theirs.
  return TRUE;
}

}  // namespace

void BroadcastTaskbarCreated() {
  const UINT message = RegisterWindowMessageW(u"TaskbarCreated");
  if (message == 0) return;
  EnumWindows(&PostTaskbarCreated, static_cast<LPARAM>(message));
}

}  // namespace pt
