/*
 * Gives the compose box's popups one set of steps for preparing, framing, hiding and message
 * handling. The caller holds the frame pointer across these calls: showing replaces the frame,
 * hiding keeps the object, and destroying deletes it and nulls the pointer.
 */
#include "chat/input/ComposePopup.h"

#include "controls/LayeredWndFrame.h"
#include "controls/PopupWindow.h"
#include "duilib/PaintManagerUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The frame's shadow edges, logical pixels.
constexpr int kComposeFrameEdge = 14;

}  // namespace

void ShowComposePopupFrame(CLayeredWndFrame*& frame, HWND popup, const DuiLib::CPaintManagerUI& pm,
                           const RECT& rc, int margin) {
  // Must come before the new allocation, which overwrites the only pointer to the old frame; null
  // is fine on a first showing.
  DestroyComposePopupFrame(frame);
  frame = new CLayeredWndFrame();
  const int edge = pm.ToPixel(kComposeFrameEdge);
  if (!frame->Create(popup, 0, 0, edge, edge, edge, edge)) {
    DestroyComposePopupFrame(frame);
    return;
  }
  // At 100% scale, a margin of 10 turns 100,100–628,407 into 90,90–638,417.
  RECT around = rc;
  ::InflateRect(&around, pm.ToPixel(margin), pm.ToPixel(margin));
  frame->SetExplicitRect(around);
  frame->ShowAtFrameRect(0, 0, 0);
  Skarn::SetMagicWindowProperty(frame->m_hWnd);
}

void DestroyComposePopupFrame(CLayeredWndFrame*& frame) {
  if (!frame) return;
  frame->Destroy();
  delete frame;
  frame = nullptr;
}

bool HideComposePopup(HWND popup, CLayeredWndFrame* frame) {
  if (frame && frame->IsWindow()) frame->ShowWindow(SW_HIDE);
  if (!popup || !::IsWindow(popup)) return false;
  // The popup is a top-level window: the hide's answer is whether it was shown.
  return ::ShowWindow(popup, SW_HIDE) != FALSE;
}

void PrepareComposePopupWindow(CPopupWindow& popup) {
  HWND hwnd = popup.GetHWND();
  if (!(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED)) popup.SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(hwnd);
  popup.GetPaintManager()->SetNoWindowFocus(true);
}

bool HandleComposePopupActivation(CPopupWindow& popup, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                  LRESULT& result) {
  if (uMsg == WM_MOUSEACTIVATE) {
    result = MA_NOACTIVATE;
    return true;
  }
  // For WM_ACTIVATE, lParam is the window gaining activation and may be null; GetParent then
  // yields null, so the popup hides. A window owned by the popup has it as parent and keeps it
  // open.
  if (uMsg == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE &&
      ::GetParent(reinterpret_cast<HWND>(lParam)) != popup.GetHWND())
    popup.HidePopup();
  return false;
}

LRESULT PassComposePopupKey(CPopupWindow& popup, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // True means the paint manager consumed the key and its result is final.
  if (popup.GetPaintManager()->MessageHandler(uMsg, wParam, lParam, result)) return result;
  return ::DefWindowProcW(popup.GetHWND(), uMsg, wParam, lParam);
}
