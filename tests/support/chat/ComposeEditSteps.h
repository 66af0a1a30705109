#pragma once
// The small steps the compose box's tests take on its edit and window: a picture object put
// in under an id, a Ctrl chord pressed.

#include <cstdint>

#include "duilib/RichEditUI.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Desktop.h"

namespace pt::test {

// A solid square picture put into the edit at its selection under the object id.
inline bool InsertSolidPicture(DuiLib::CRichEditUI* edit, DWORD id, int size = 8,
                               uint32_t argb = 0xFF000000) {
  HBITMAP picture = SolidBitmap(size, size, argb);
  const bool inserted = edit->InsertBitmapWithID(picture, id);
  DeleteObject(picture);
  return inserted;
}

// The key pressed on the window while Ctrl is held.
inline void PressCtrlKey(HWND hwnd, WPARAM key) {
  pt::testing::SetKeyState(VK_CONTROL, true);
  SendMessageW(hwnd, WM_KEYDOWN, key, 0);
  pt::testing::SetKeyState(VK_CONTROL, false);
}

}  // namespace pt::test
