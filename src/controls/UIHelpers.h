#pragma once
// Small things the windows and controls of every subsystem do with DirectUI controls the
// same way: resource texts, popup points, text measuring, image-attribute strings and button
// image sets, search hits in a rich edit, taskbar icons, calendar texts and the walk over the
// navigable popup windows. Every function that takes a control does nothing (answers 0,
// false or null) for a null one. UI thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
class CRichEditUI;
}  // namespace DuiLib
class CPopupWindow;

// Character ranges [start, end) of a rich edit's text, in UTF-16 positions.
using RichEditRangeList = std::vector<std::pair<int32_t, int32_t>>;

// Texts and visibility.
void SetControlTextById(DuiLib::CControlUI* control, UINT textId);
// The resource text with its first "%s" replaced by the string.
void SetControlTextFormatById(DuiLib::CControlUI* control, UINT textId, LPCTSTR arg);
void SetControlText(DuiLib::CControlUI* control, LPCTSTR text);
void SetControlToolTipById(DuiLib::CControlUI* control, UINT textId);
void SetControlVisible(DuiLib::CControlUI* control, bool visible);
// Closes a popup window that exists: hidden at once, then posted WM_CLOSE so it goes after
// the message that asked. The post's result; 0 when there was no window.
BOOL ClosePopupWindow(CPopupWindow* popup);

// Where a menu for the control opens, in screen coordinates: the cursor while it is over
// the control, else (or when asked for) the middle of the control's bottom edge. False
// without a paint manager or when its paint window is no window.
bool GetControlPopupPoint(DuiLib::CControlUI* control, POINT& point, bool bottomCentre);
// The width of the text in the label's font and style plus its left and right text padding
// (in pixels when scaled); 0 for an empty text or a label without a paint manager.
int CalcLabelTextSize(DuiLib::CLabelUI* label, LPCTSTR text, bool scaled);
// Scrolls the container vertically just enough to show the whole control.
void EnsureControlVisible(DuiLib::CControlUI* control, DuiLib::CContainerUI* container);
// Brings the control inside the container: down by the difference of the bottoms when the
// control ends below the container, else up by the difference of the tops when it starts
// above; the container's scroll position is set in every case (also when unchanged).
void ScrollControlIntoContainer(DuiLib::CControlUI* control, DuiLib::CContainerUI* container);

// The format (the standard image attributes of a resource picture when empty) with the
// name put in as text for its first "%s"; an empty name gives an empty res value.
DuiLib::CDuiString MakeImageAttrString(LPCTSTR name, LPCTSTR format = nullptr);
// The foreground (SetButtonForeImages) or background (SetButtonImages) images of the four
// states, each name passed through MakeImageAttrString with the format.
void SetButtonForeImages(DuiLib::CButtonUI* button, LPCTSTR normal, LPCTSTR hot, LPCTSTR pushed,
                         LPCTSTR disabled, LPCTSTR format = nullptr);
void SetButtonImages(DuiLib::CButtonUI* button, LPCTSTR normal, LPCTSTR hot, LPCTSTR pushed,
                     LPCTSTR disabled, LPCTSTR format = nullptr);

// Action kinds of the icon setters; the round buttons also have the three transfers.
enum EActionButtonKind {
  kActionChat = 0,
  kActionChatToo = 1,
  kActionMeet = 2,
  kActionPhone = 3,
  kActionMore = 4,
  kActionAddContact = 5,
  kActionBlindTransfer = 6,
  kActionWarmTransfer = 7,
  kActionSendToVoicemail = 8,
};
// Both make the button a tab stop without auto width first; a kind they do not know sets
// nothing more.
void SetContactActionButtonIcon(DuiLib::CButtonUI* button, int kind, bool selected, bool withVideo);
void SetRoundActionButtonIcon(DuiLib::CButtonUI* button, int kind, bool selected, bool withVideo);

// Taskbar icons, owned by the caller (DestroyIcon): 16 px square, 32 px on a window scaled
// above 100%. The badge shows the text in white on a red rounded square; null for a null
// window or text. The dot icon is a red dot; null for a null window.
HICON CreateBadgeIcon(HWND hWnd, HDC hdc, LPCTSTR text);
HICON CreateDotIcon(HWND hWnd);

// Rich edits.
// Removes every background colour, then colours each valid range (start and end not
// negative, end not before start, start within the text; an end past the text is cut
// there). The selection goes and typed text gets no colour afterwards.
void HighlightRichEditRanges(DuiLib::CRichEditUI* edit, const RichEditRangeList* ranges);
// The default character format: underlined or not, in the colour (a COLORREF), or in the
// high-contrast theme's edit-text colour while the control draws for high contrast.
void SetRichEditDefaultTextStyle(DuiLib::CRichEditUI* edit, bool underline, COLORREF color);

// Windows.
// A window that is a window, visible, not minimised and no child window.
bool IsNavigableWindow(HWND hWnd);
// The next navigable window of the navigable popups after (forward) or before hWnd,
// wrapping around to hWnd itself; null when none of the list is navigable.
HWND GetNextNavigableWindow(HWND hWnd, bool forward);

// Sets the seven texts of a calendar control through its attributes.
void InitCalendarTexts(DuiLib::CControlUI* calendar);
