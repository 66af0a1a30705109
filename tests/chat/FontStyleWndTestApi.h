#pragma once
// What the formatting bar's tests read and drive beside its window: its key handling, its
// buttons and its frame.

#include "chat/input/FontStyleWnd.h"
#include "controls/LayeredWndFrame.h"
#include "duilib/UIlib.h"

class CFontStyleWndTestApi {
 public:
  static bool OnKeyDown(CFontStyleWnd* bar, WPARAM key) { return bar->OnKeyDown(key); }
  static DuiLib::COptionUI* Button(CFontStyleWnd* bar, int index) { return bar->m_pButtons[index]; }
  static HWND Frame(CFontStyleWnd* bar) { return bar->m_pFrame ? bar->m_pFrame->m_hWnd : nullptr; }
};
