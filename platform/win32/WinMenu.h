#pragma once
// Native menus: a tree of items (commands, separators, sub-menus) behind HMENU handles.

#include "win32/WinTypes.h"

#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_HILITE 0x00000080L
#define MF_MOUSESELECT 0x00008000L

#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L

HMENU CreateMenu();
HMENU CreatePopupMenu();
// With MF_POPUP, uIDNewItem is the sub-menu's handle; the menu then owns the sub-menu.
BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
int GetMenuItemCount(HMENU hMenu);
// The command of the item at a position; (UINT)-1 for a sub-menu, 0 for a separator.
UINT GetMenuItemID(HMENU hMenu, int nPos);
HMENU GetSubMenu(HMENU hMenu, int nPos);
// Characters copied (without the NUL); with a null buffer, the text's length.
int GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags);
// The item's MF_ state flags, or (UINT)-1 when there is no such item.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
// Destroys the menu and its sub-menus.
BOOL DestroyMenu(HMENU hMenu);
BOOL IsMenu(HMENU hMenu);

// The window's system menu
// The window's own copy of the system menu (Restore, Move, Size, Minimize, Maximize, a
// separator, Close), made on first use and kept until the window goes; bRevert drops the copy
// and answers null.
HMENU GetSystemMenu(HWND hWnd, BOOL bRevert);
// Sets MF_ENABLED, MF_GRAYED or MF_DISABLED on the item; the item's previous state of those
// three, or (UINT)-1 when there is no such item.
UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);

// Checking and deleting items
// The item's previous MF_CHECKED state, or (UINT)-1 when there is no such item.
DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
// Removes the item; a sub-menu it opens is destroyed with it. By command, the first item
// with the command in this menu or any sub-menu.
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);

// Shortcut menus
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

#define ERROR_POPUP_ALREADY_ACTIVE 1446L

// Shows the menu for hWnd and runs its modal loop until an item is chosen or the menu is
// dismissed: keys and clicks queued on the thread (also those queued before the call) work
// the menu, other messages (timers, posted, paint) are dispatched. Unless TPM_NONOTIFY the
// owner hears WM_ENTERMENULOOP (TRUE), WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT per item
// selected, WM_INITMENUPOPUP per sub-menu opened and, as the menu closes, WM_MENUSELECT
// (0xFFFF, NULL), WM_UNINITMENUPOPUP per open menu and WM_EXITMENULOOP (TRUE). With
// TPM_RETURNCMD the answer is the command chosen (0: dismissed); otherwise a choice is posted
// to hWnd as WM_COMMAND (unless TPM_NONOTIFY) and the answer is TRUE. WM_CANCELMODE reaching
// the owner's default procedure dismisses the menu.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                    const RECT* prcRect);
// Dismisses the menu this thread shows, if any.
BOOL EndMenu();
