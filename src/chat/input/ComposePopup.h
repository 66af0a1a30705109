#pragma once
// What the compose box's popups share: the shadow frame they carry while they are shown
// (one per popup, replaced by each showing), the way they hide, and the window messages
// that keep them from ever taking the activation from the compose box.

#include "win32/WinTypes.h"

class CLayeredWndFrame;
class CPopupWindow;
namespace DuiLib {
class CPaintManagerUI;
}

// Replaces the frame with a new one around rc (device pixels) grown by the margin (logical
// pixels at the popup's DPI), shown and marked as a module window. Null when the popup is
// no window.
void ShowComposePopupFrame(CLayeredWndFrame*& frame, HWND popup, const DuiLib::CPaintManagerUI& pm,
                           const RECT& rc, int margin);
void DestroyComposePopupFrame(CLayeredWndFrame*& frame);
// Hides the frame and the popup; true when the popup was shown.
bool HideComposePopup(HWND popup, CLayeredWndFrame* frame);

// Layered at full opacity, marked as a module window, and never taking the window focus when
// one of its controls takes the focus.
void PrepareComposePopupWindow(CPopupWindow& popup);
// A click never activates the popup (true, with the answer); the activation going to a
// window other than one of the popup's own hides it, and the message goes on (false).
bool HandleComposePopupActivation(CPopupWindow& popup, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                  LRESULT& result);
// A key the popup did not take goes to its controls and then to the default procedure, never
// to the window base's Enter and Esc actions.
LRESULT PassComposePopupKey(CPopupWindow& popup, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The popups' own window messages: the activation kept off as above, WM_DESTROY to onDestroy,
// a key-down to onKey and, when it does not take the key, on to the controls. True with the
// answer when handled; false leaves the message to the window base.
template <class Popup>
bool RouteComposePopupMessage(Popup& popup, UINT uMsg, WPARAM wParam, LPARAM lParam,
                              LRESULT& result, void (Popup::*onDestroy)(),
                              bool (Popup::*onKey)(WPARAM)) {
  if (HandleComposePopupActivation(popup, uMsg, wParam, lParam, result)) return true;
  if (uMsg == WM_DESTROY) (popup.*onDestroy)();
  if (uMsg != WM_KEYDOWN) return false;
  result = (popup.*onKey)(wParam) ? 0 : PassComposePopupKey(popup, uMsg, wParam, lParam);
  return true;
}
