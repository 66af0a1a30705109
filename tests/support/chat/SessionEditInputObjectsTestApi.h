#pragma once
// What the compose input handler keeps to itself about its inline objects, for tests: the
// inline paste of the clipboard's bitmap, run with the clipboard held open as the paste
// holds it, a bitmap put on the clipboard as another program copying a picture does, and the
// mark a paste on the new-chat page leaves.

#include "chat/input/SessionEditInputHandler.h"
#include "win32/Win32.h"

class SessionEditInputObjectsTestApi {
 public:
  static bool PasteClipboardBitmap(CSessionEditInputHandler& handler, HWND owner) {
    if (!OpenClipboard(owner)) return false;
    const bool pasted = handler.PasteClipboardBitmap();
    CloseClipboard();
    return pasted;
  }
  // The bitmap becomes the clipboard's (a null one marks CF_BITMAP with nothing behind it).
  static bool PutBitmapOnClipboard(HWND owner, HBITMAP bitmap) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_BITMAP, bitmap) != nullptr || !bitmap;
    CloseClipboard();
    return put;
  }
  static int GetNewChatFlag(const CSessionEditInputHandler& handler) {
    return handler.GetNewChatFlag();
  }
};
