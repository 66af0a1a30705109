#pragma once
// What a chat list row's context menu is opened with: where, for which session, which of the
// session menus, and the two flags the menus take.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatRowMenuRequest {
  // The session menus by the kind of row they serve.
  enum Menu { kNone = 0, kGroupSession, kOneToOneSession, kDirectoryBuddy, kContactRequest };
  // Logical screen coordinates.
  POINT point = {0, 0};
  Vrel::CStringW sessionId;
  Menu menu = kNone;
  // The row lies among the listed sessions (categories 2 and 3), not among the starred.
  bool fromList = false;
  bool canOpen = false;
};
