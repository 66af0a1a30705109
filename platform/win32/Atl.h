#pragma once
// The message-map face of the window templates outside the DirectUI library: an object that
// takes part in a window's message handling answers ProcessWindowMessage, and a window
// chains such objects into its own handling (map id 0 is the default map).

#include "win32/WinTypes.h"

namespace ATL {

class CMessageMap {
 public:
  virtual ~CMessageMap() = default;
  // TRUE when the message was handled; lResult then holds the answer.
  virtual BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                    LRESULT& lResult, DWORD dwMsgMapID) = 0;
};

}  // namespace ATL
