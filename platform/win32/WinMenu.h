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
