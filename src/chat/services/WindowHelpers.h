#pragma once
// Small window, link and system helpers that views of several subsystems share: the two
// actions of a meeting card, a message's mark, control geometry and the cursor, embedded
// rich-edit objects, the screen the module's popups appear on, and session-change
// notifications. UI thread; no state.

#include "duilib/ControlUI.h"
#include "duilib/RichEditOle.h"
#include "host/JoinMeetingRecords.h"
#include "win32/WinTypes.h"

// The actions of a meeting card in a chat.
inline constexpr int kMeetingCardCopyLink = 26;
inline constexpr int kMeetingCardJoin = 27;

// 26 puts the card's join link (the web domain, "/j/" and the meeting number, no passcode)
// on the clipboard for the owner window; 27 joins the card's meeting when the app module's
// card check lets the message join. Nothing happens for another action, a message without a
// card, or when the messenger, the session, the message or the web service is missing.
void RunMeetingCardAction(HWND owner, const WCHAR* sessionId, const WCHAR* messageId, int action);

// Copies the arguments into the join request field by field; the two leading values and
// the flag after the extra text's are 0, and hasExtraText says whether the extra text is
// there. Null texts are empty.
void FillJoinMeetingParam(JoinMeetingRequest& request, const WCHAR* meetingNumber,
                          const WCHAR* firstText, const WCHAR* secondText, const WCHAR* fourthText,
                          int valueC, int valueD, const WCHAR* fifthText, const WCHAR* sixthText,
                          const WCHAR* seventhText, const WCHAR* extraText, int finalValueA,
                          int finalValueB);

// Sets (on) or clears the user's mark of a message through the thread-data service; false
// without the session service or the thread-data service, or when the service refuses.
bool SetMessageMark(bool on, const WCHAR* sessionId, const WCHAR* messageId);

// Both corners of a client rectangle of the window moved to screen coordinates.
void ClientRectToScreen(HWND hwnd, RECT& rc);

// True when the control is shown in its window and the cursor is over it now, with no
// other window in between.
bool IsCursorOverControl(DuiLib::CControlUI* control);

// Releases the object, storage and site that IRichEditOle::GetObject handed out with the
// record, each when it is there, and clears them so that the record cannot release twice.
void ReleaseReObject(REOBJECT& object);

// The control's fixed width (height) with its left and right (top and bottom) padding, in
// pixels of its window; 0 for a null control.
int GetControlOuterWidth(DuiLib::CControlUI* control);
int GetControlOuterHeight(DuiLib::CControlUI* control);

// The work area, in logical units at `dpi`, of the monitor nearest the front window of this
// process or of one of its child processes: the first visible, placed top-level window that
// is no tool window, a child process's only when it is topmost. Without such a window, the
// primary monitor's.
void GetPopupScreenRect(int dpi, RECT& rc);

// Registers the window for the session's change notifications (this session only), or ends
// that, on Windows 10 and later; nothing happens on older systems. True when the system took
// the call.
bool RegisterSessionChangeNotifications(HWND hwnd);
bool UnregisterSessionChangeNotifications(HWND hwnd);
