// The default answers of a window procedure.

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/menu/PopupTracking.h"
#include "win32/menu/SystemMenu.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// The caption's boxes answer by the geometry they are painted with; the rest of the caption
// is HTCAPTION.
LRESULT HitTest(HWND hwnd, LPARAM lParam) {
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const UINT dpi = std::max(1u, GetDpiForWindow(hwnd));
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return HTNOWHERE;
  RECT r = WindowRectOnScreen(w);
  if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) return HTNOWHERE;
  POINT c = ClientOriginOnScreen(w);
  LONG cw = w->client.right - w->client.left, ch = w->client.bottom - w->client.top;
  if (pt.x >= c.x && pt.x < c.x + cw && pt.y >= c.y && pt.y < c.y + ch) return HTCLIENT;
  if ((w->style & WS_CAPTION) == WS_CAPTION && pt.y < c.y) {
    const LONG border = std::max<LONG>(0, c.x - r.left);
    const RECT caption{r.left + border, r.top + border, r.right - border, c.y};
    if (PtInRect(&caption, pt)) {
      const CaptionButtons boxes = CaptionButtonsFor(caption, w->style, dpi);
      if (PtInRect(&boxes.close, pt)) return HTCLOSE;
      if (PtInRect(&boxes.maximize, pt)) return HTMAXBUTTON;
      if (PtInRect(&boxes.minimize, pt)) return HTMINBUTTON;
      return HTCAPTION;
    }
  }
  return (w->style & WS_THICKFRAME) ? HTBORDER : HTNOWHERE;
}

// The system command a press and release on a caption box asks for; 0 for a box that does
// nothing (a greyed one) or for another part of the frame.
WPARAM BoxCommand(HWND hwnd, WPARAM hit) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  switch (hit) {
    case HTCLOSE: return pt::menu::IsSystemCloseDisabled(hwnd) ? 0 : SC_CLOSE;
    case HTMAXBUTTON:
      if (!(style & WS_MAXIMIZEBOX)) return 0;
      return (style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case HTMINBUTTON: return (style & WS_MINIMIZEBOX) ? SC_MINIMIZE : 0;
  }
  return 0;
}

bool IsCaptionBox(WPARAM hit) { return hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON; }

// The part of the frame pressed with the left button and not yet released, per thread as the
// mouse messages are: a release acts only over the box it was pressed on.
thread_local HWND t_pressedWindow = nullptr;
thread_local WPARAM t_pressedBox = 0;

HWND ParentOf(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && (w->style & WS_CHILD) ? w->parent : nullptr;
}

// F10 went down through the default procedure and nothing came between: its release asks
// the window for its menu. Per thread, as the key state is.
thread_local bool t_f10Down = false;

HCURSOR ClassCursorOf(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && w->cls ? w->cls->cursor : nullptr;
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) SetTextOf(hwnd, cs->lpszName);
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      auto* rect = reinterpret_cast<RECT*>(lParam);  // rgrc[0] when wParam is TRUE
      if (!rect) return 0;
      DWORD style = 0, exStyle = 0;
      {
        auto lock = Lock();
        Window* w = Find(hwnd);
        if (!w) return 0;
        style = w->style;
        exStyle = w->exStyle;
      }
      RECT f = FrameFor(style, exStyle, false, GetDpiForWindow(hwnd));
      rect->left += f.left;
      rect->top += f.top;
      rect->right = std::max(rect->left, rect->right - f.right);
      rect->bottom = std::max(rect->top, rect->bottom - f.bottom);
      return 0;
    }
    case WM_WINDOWPOSCHANGED:
      // The only source of WM_SIZE and WM_MOVE after creation: a window that answers this
      // message itself hears neither.
      if (lParam) SendSizeAndMove(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_NCHITTEST: return HitTest(hwnd, lParam);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
      // A disabled window (one under a modal dialog) takes no system command.
      if (!IsWindowEnabled(hwnd)) return 0;
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
        case SC_CLOSE:
          // The command itself always asks; a greyed Close item only keeps the close box
          // and Alt+F4 from choosing it (a window that must stay refuses WM_CLOSE itself).
          SendMessageW(hwnd, WM_CLOSE, 0, 0);
          return 0;
        case SC_SIZE:
        case SC_MOVE: RunSizeMoveLoop(hwnd, wParam, lParam); return 0;
        case SC_KEYMENU:
          // F10 or Alt opens the menu (0), Alt+Space drops it down; a mnemonic of a menu
          // bar finds nothing here, as these windows have none.
          if (lParam == 0 || lParam == u' ') OpenSystemMenuByKey(hwnd);
          return 0;
      }
      return 0;
    case WM_MOUSEACTIVATE: {
      if (HWND parent = ParentOf(hwnd)) {
        LRESULT answer = SendMessageW(parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    }
    case WM_ACTIVATE:
      // The focus goes with the activation; a handler that passed the activation on meanwhile
      // (to a popup that must stay in front) keeps it passed on.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && GetActiveWindow() == hwnd)
        SetFocus(hwnd);
      return 0;
    case WM_SETTEXT: SetTextOf(hwnd, reinterpret_cast<LPCWSTR>(lParam)); return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<WCHAR*>(lParam);
      if (!buffer || wParam == 0) return 0;
      std::u16string text = TextOf(hwnd);
      size_t n = std::min<size_t>(text.size(), wParam - 1);
      std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(TextOf(hwnd).size());
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      auto lock = Lock();
      Window* w = Find(hwnd);
      return w && w->cls && w->cls->background ? 1 : 0;
    }
    case WM_NCLBUTTONDOWN:
      t_pressedWindow = hwnd;
      t_pressedBox = wParam;
      // A press on the caption moves the window for as long as the button is held; a
      // release after it is no click of a box.
      if (wParam == HTCAPTION) SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
      return 0;
    case WM_NCLBUTTONUP: {
      // A release after a press elsewhere cancels; a release that comes alone (a scripted
      // click) counts as a whole click.
      const bool pressedHere = t_pressedWindow == hwnd && t_pressedBox == wParam;
      const bool pressedElsewhere = t_pressedWindow && IsWindow(t_pressedWindow) && !pressedHere;
      t_pressedWindow = nullptr;
      t_pressedBox = 0;
      if (pressedElsewhere || !IsCaptionBox(wParam)) return 0;
      if (WPARAM command = BoxCommand(hwnd, wParam))
        SendMessageW(hwnd, WM_SYSCOMMAND, command, lParam);
      return 0;
    }
    case WM_SYSKEYDOWN:
      if (lParam & (1 << 29)) {
        t_f10Down = false;
        if (wParam == VK_F4 && !pt::menu::IsSystemCloseDisabled(hwnd))
          PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else if (wParam == VK_F10) {
        if (GetKeyState(VK_SHIFT) & 0x8000)
          SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        t_f10Down = true;
      }
      return 0;
    case WM_SYSCHAR:
      // Alt with a key asks the top-level window for its menu, the key naming the item; a
      // child passes Alt+Space to its parent, whose system menu it is. Alt+Tab and Alt+Esc
      // belong to the task switcher.
      if ((HIWORD(lParam) & KF_ALTDOWN) && wParam && wParam != u'\t' && wParam != VK_ESCAPE) {
        HWND parent = ParentOf(hwnd);
        if (wParam == u' ' && parent) SendMessageW(parent, WM_SYSCHAR, wParam, lParam);
        else SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      }
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Pressing and releasing F10 asks the top-level window for its menu; a window that
      // keeps the press from the default procedure opens none.
      if (wParam == VK_F10 && t_f10Down) {
        t_f10Down = false;
        SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      t_f10Down = false;
      return 0;
    case WM_RBUTTONUP: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &pt);
      SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(pt.x, pt.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      if (HWND parent = ParentOf(hwnd)) SendMessageW(parent, WM_CONTEXTMENU, wParam, lParam);
      return 0;
    case WM_SETCURSOR: {
      // The parent decides first; a cursor over the client area is then the class's own.
      if (HWND parent = ParentOf(hwnd))
        if (SendMessageW(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      HCURSOR cursor = LOWORD(lParam) == HTCLIENT ? ClassCursorOf(hwnd) : nullptr;
      if (!cursor) return FALSE;
      SetCursor(cursor);
      return TRUE;
    }
    case WM_QUERYENDSESSION: return TRUE;
    case WM_CANCELMODE:
      // Ends the menu the window tracks and gives up the mouse.
      pt::menu::CancelTracking(hwnd);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_SETICON: {
      // The previous icon of the kind is answered; the caller keeps owning both.
      if (wParam != ICON_BIG && wParam != ICON_SMALL) return 0;
      auto lock = Lock();
      Window* w = Find(hwnd);
      if (!w) return 0;
      HICON& slot = wParam == ICON_BIG ? w->bigIcon : w->smallIcon;
      HICON previous = slot;
      slot = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON: {
      // Only what WM_SETICON gave; ICON_SMALL2 stands in with the big icon when the window
      // has no small one, as the system derives one from it.
      auto lock = Lock();
      Window* w = Find(hwnd);
      if (!w) return 0;
      HICON icon = nullptr;
      if (wParam == ICON_BIG) icon = w->bigIcon;
      else if (wParam == ICON_SMALL) icon = w->smallIcon;
      else if (wParam == ICON_SMALL2) icon = w->smallIcon ? w->smallIcon : w->bigIcon;
      return reinterpret_cast<LRESULT>(icon);
    }
    case WM_SHOWWINDOW:
    default: return 0;
  }
}
