#pragma once
// Test hooks of the headless desktop: the manual clock, pumping, screens and injected
// input. Everything acts on the calling thread's queue and loop (pt::CurrentMessageLoop),
// so message filters see what the pumps retrieve.

#include <string>
#include <string_view>
#include <vector>

#include "win32/WinUser.h"

namespace pt::testing {

// ---- the clock -------------------------------------------------------------------------
// Installs the manual clock for the whole process, starting at a fixed time; the calling
// thread becomes the one whose waits never block (see Sleep).
void UseManualClock();
void UseRealClock();
bool ManualClockInstalled();
// Walks the manual clock forward by `ms`: to each due point in order, where it delivers one
// WM_TIMER per due timer of this thread and pumps until idle, as if the loop had been idle
// all along. Changes made by a handler (a timer set again or killed) count from the next
// due point; a killed timer never fires again.
void AdvanceClock(ULONGLONG ms);
// Moves the manual clock as if this thread had been busy for `ms`: timers that fall due
// meanwhile wait for the next read of the queue, as on a busy UI thread.
void ElapseBusy(ULONGLONG ms);

// ---- pumping ---------------------------------------------------------------------------
// Dispatches through the thread's loop until nothing is waiting; answers how many.
int PumpUntilIdle();
// True while a window procedure runs for a message that came out of the queue (posted,
// input, paint, timer); false for a sent one.
bool DeliveredFromQueue();

// ---- the desktop -------------------------------------------------------------------------
// Destroys the calling thread's windows, empties its queue, timers and message loop, resets
// focus, capture, input state and screens, empties and closes the clipboard, forgets the
// scripted file dialogs and their record, puts the spell checker's words back, unlocks the
// session (without messages), puts the clock setting back to 12 hours, and goes back to the
// real clock.
void ResetDesktop();

struct Screen {
  RECT rect = {0, 0, 1920, 1080};
  RECT work = {0, 0, 1920, 1040};  // empty: the whole screen
  UINT dpi = 96;
  bool primary = false;   // none marked: the first one
  std::u16string device;  // empty: "\\.\DISPLAYn"
};
void SetScreens(const std::vector<Screen>& screens);
void ResetScreens();
// Changes a screen's DPI; top-level windows of this thread on it get WM_DPICHANGED with the
// suggested rectangle scaled to the new DPI.
void SetScreenDpi(size_t index, UINT dpi);
// Switches the system's high-contrast mode (SPI_GETHIGHCONTRAST answers it). A change sends
// WM_SYSCOLORCHANGE to every top-level window of this thread (message-only windows aside),
// as the system does when the user switches it; setting the current value sends nothing.
// ResetDesktop switches it off without messages.
void SetHighContrast(bool on);
// Whether a screen reader runs (SPI_GETSCREENREADER answers it); no screen reader by default.
// ResetDesktop switches it off.
void SetScreenReaderRunning(bool on);

// Switches the user's clock setting between 24 hours and 12 (Skarn::Is24TimeFormat answers
// it). Default 12 hours, as the default US locale; ResetDesktop and ResetProcessHooks go back
// to it.
void SetClock24Hour(bool on);

// ---- the user's drags and menus ----------------------------------------------------------
// What a user's drag of a sizing border (edge WMSZ_LEFT ... WMSZ_BOTTOMRIGHT) to `proposed`
// (screen coordinates) does: WM_SYSCOMMAND SC_SIZE + edge, and from the default procedure
// WM_GETMINMAXINFO, WM_ENTERSIZEMOVE, WM_SIZING with the edge and the rectangle (the
// dragged edges moved, kept to the limits; the window may correct it in place), the move
// and size as SetWindowPos makes them, WM_EXITSIZEMOVE. Answers the rectangle used; the
// window's own when no drag happened (a window that keeps SC_SIZE from the default
// procedure, a hidden, minimised or maximised window, an edge out of range).
RECT UserResizeWindow(HWND hwnd, UINT edge, const RECT& proposed);
// The same for a drag of the caption that brings the window's top-left corner to `to`:
// SC_MOVE, WM_MOVING with the rectangle at its new place, the move.
RECT UserMoveWindow(HWND hwnd, POINT to);
// What a user's left click on a caption box (HTCLOSE, HTMAXBUTTON or HTMINBUTTON) does: the
// box is found by WM_NCHITTEST along the caption's middle line, then the window gets
// WM_NCLBUTTONDOWN and WM_NCLBUTTONUP with that answer and the point, as the mouse would.
// False, and nothing sent, when no point of the caption answers the box.
bool UserClickCaptionBox(HWND hwnd, UINT box);
// How many times the window's system menu was opened by the keyboard (F10 released, or
// WM_SYSCOMMAND SC_KEYMENU reaching the default procedure of a window with WS_SYSMENU).
int SystemMenuOpenCount(HWND hwnd);

// ---- input (queued as input of the target's thread; pump to deliver) --------------------
// A null hwnd for keys is the focused window of the calling thread (else its active one).
void SendKey(HWND hwnd, UINT vk, bool down);
void PressKey(HWND hwnd, UINT vk);                   // down and up
void TypeText(HWND hwnd, std::u16string_view text);  // WM_CHAR per UTF-16 unit
// Sets a key's state at once, for both GetKeyState and GetAsyncKeyState, without messages.
void SetKeyState(UINT vk, bool down);
// The tick GetLastInputInfo answers, as if the user's last input had been then. Injected
// input and keybd_event move it to the present.
void SetLastInputTick(DWORD tick);
// Pointer input at client coordinates of hwnd (the capture window receives it if set).
void MoveMouse(HWND hwnd, int x, int y);
void MouseButton(HWND hwnd, int x, int y, UINT message);  // WM_LBUTTONDOWN, WM_RBUTTONUP, ...
void Click(HWND hwnd, int x, int y);
void RightClick(HWND hwnd, int x, int y);
void DoubleClick(HWND hwnd, int x, int y);
void MouseWheel(HWND hwnd, int x, int y, int delta);
// Pointer input at a screen point, for the window the desktop's hit test finds there (so a
// layered or transparent window may let it through to one below); answers that window, or
// null when there is none and nothing was sent.
HWND MouseButtonAtScreen(POINT screen, UINT message);
// A move, a left press and a release at the screen point; answers the window clicked.
HWND ClickAtScreen(POINT screen);

}  // namespace pt::testing
