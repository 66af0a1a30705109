#pragma once
// Records and constants shared by the DirectUI controls, the paint manager and the
// builder: event codes, control flags, find flags, states and notification types.

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;

// Event codes of TEventUI; the numbers are what overrides of DoEvent compare against.
enum EVENTTYPE_UI {
  UIEVENT__FIRST = 1,
  UIEVENT__KEYBEGIN,
  UIEVENT_KEYDOWN,  // 3
  UIEVENT_KEYUP,
  UIEVENT_CHAR,
  UIEVENT_SYSKEY,
  UIEVENT__KEYEND,
  UIEVENT__MOUSEBEGIN,
  UIEVENT_MOUSEMOVE,  // 9
  UIEVENT_MOUSELEAVE,
  UIEVENT_MOUSEENTER,
  UIEVENT_MOUSEHOVER,
  UIEVENT_BUTTONDOWN,  // 13
  UIEVENT_BUTTONUP,
  UIEVENT_RBUTTONDOWN,
  UIEVENT_DBLCLICK,
  UIEVENT_CONTEXTMENU,
  UIEVENT_SCROLLWHEEL,  // 18
  UIEVENT__MOUSEEND,
  UIEVENT_KILLFOCUS,  // 20
  UIEVENT_SETFOCUS,
  UIEVENT_WINDOWSIZE,
  UIEVENT_SETCURSOR,  // 23
  UIEVENT_TIMER,      // 24
  UIEVENT_NOTIFY,
  UIEVENT_COMMAND,
  UIEVENT__LAST,
};

// GetControlFlags bits.
#define UIFLAG_TABSTOP 0x00000001
#define UIFLAG_SETCURSOR 0x00000002
#define UIFLAG_WANTRETURN 0x00000004

// FindControl flags.
#define UIFIND_ALL 0x00000000
#define UIFIND_VISIBLE 0x00000001
#define UIFIND_ENABLED 0x00000002
#define UIFIND_HITTEST 0x00000004
#define UIFIND_UPDATETEST 0x00000008
#define UIFIND_TOP_FIRST 0x00000010
#define UIFIND_ME_FIRST 0x80000000

// Control state bits (buttons, options, edits, list items).
#define UISTATE_FOCUSED 0x00000001
#define UISTATE_SELECTED 0x00000002
#define UISTATE_DISABLED 0x00000004
#define UISTATE_HOT 0x00000008
#define UISTATE_PUSHED 0x00000010
#define UISTATE_READONLY 0x00000020
#define UISTATE_CAPTURED 0x00000040

// Sent to a window when a markup link inside one of its controls was clicked, after the
// control's "link" notification: wParam the control, lParam the link's index.
#define UIMSG_LINKCLICK 0xB6B1

// Notification types raised by the library.
#define DUI_MSGTYPE_WINDOWINIT (u"windowinit")
#define DUI_MSGTYPE_CLICK (u"click")
#define DUI_MSGTYPE_SELECTCHANGED (u"selectchanged")
#define DUI_MSGTYPE_ITEMSELECT (u"itemselect")
#define DUI_MSGTYPE_ITEMCLICK (u"itemclick")
#define DUI_MSGTYPE_ITEMACTIVATE (u"itemactivate")
#define DUI_MSGTYPE_TEXTCHANGED (u"textchanged")
#define DUI_MSGTYPE_RETURN (u"return")
#define DUI_MSGTYPE_SETFOCUS (u"setfocus")
#define DUI_MSGTYPE_KILLFOCUS (u"killfocus")
#define DUI_MSGTYPE_LINK (u"link")
#define DUI_MSGTYPE_MENU (u"menu")
#define DUI_MSGTYPE_MOUSEENTER (u"mouseenter")
#define DUI_MSGTYPE_MOUSELEAVE (u"mouseleave")
#define DUI_MSGTYPE_BUTTONDOWN (u"buttondown")
#define DUI_MSGTYPE_TIMER (u"timer")
#define DUI_MSGTYPE_VALUECHANGED (u"valuechanged")
#define DUI_MSGTYPE_SCROLLPOSCHANGED (u"scroll_pos_changed")
#define DUI_MSGTYPE_DPICHANGED (u"dpi_changed")
#define DUI_MSGTYPE_DPICHANGING (u"dpi_changing")
// Sent by the root when the high-contrast mode changed; wParam 1 when it is now on.
#define DUI_MSGTYPE_HIGHCONTRASTCHANGED (u"high_contrast_mode_changed")
// A separator drag gave the control (the sender) a new fixed width.
#define DUI_MSGTYPE_SEPAREADRAG (u"sep_area_drag")

typedef struct tagTEventUI {
  int Type = 0;
  CControlUI* pSender = nullptr;
  DWORD dwTimestamp = 0;
  POINT ptMouse = {0, 0};
  WCHAR chKey = 0;
  WORD wKeyState = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
} TEventUI;

typedef struct tagTNotifyUI {
  CDuiString sType;
  CDuiString sVirtualWnd;
  CControlUI* pSender = nullptr;
  DWORD dwTimestamp = 0;
  POINT ptMouse = {0, 0};
  WPARAM wParam = 0;
  LPARAM lParam = 0;
} TNotifyUI;

typedef CControlUI*(CALLBACK* FINDCONTROLPROC)(CControlUI*, LPVOID);

}  // namespace DuiLib
