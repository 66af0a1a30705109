// The native menu model: menus by handle, each with its items; sub-menus belong to the item
// that holds them and go with their parent.

#include "win32/WinMenu.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/menu/MenuTree.h"
#include "win32/menu/SystemMenu.h"

namespace {

// `sub` is set only with MF_POPUP, and `id` stays 0 for sub-menus and separators. `text` is empty
// for separators, bitmaps and owner-drawn items.
struct Item {
  UINT flags = 0;
  UINT id = 0;
  HMENU sub = nullptr;
  std::u16string text;
};

struct Menu {
  bool popup = false;
  std::vector<Item> items;
};

struct Menus {
  // Recursive because functions here call each other with it held: GetMenuState calls
  // GetMenuItemCount, and GetSystemMenu ends up in NewMenu and AppendMenuW.
  std::recursive_mutex lock;
  std::map<HMENU, Menu> open;
  // Each window's copy of the system menu; a copy whose window is gone is dropped when the
  // map is next used (handles are never reused, so a stale key can match nothing).
  std::map<HWND, HMENU> systemMenus;
  uintptr_t next = 0x3E000001;  // handle values are never reused
};

// Built on first use, so a menu call made during static initialisation elsewhere finds it ready.
Menus& All() {
  static Menus menus;
  return menus;
}

HMENU NewMenu(bool popup) {
  Menus& m = All();
  std::lock_guard<std::recursive_mutex> guard(m.lock);
  HMENU h = reinterpret_cast<HMENU>(m.next++);
  m.open[h].popup = popup;
  return h;
}

// The caller must hold the lock for as long as it uses the pointer, which is good until that menu
// is destroyed; adding or erasing other menus does not move it. A miss also sets the last error.
Menu* FindMenu(HMENU h) {
  auto it = All().open.find(h);
  if (it == All().open.end()) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  return &it->second;
}

// The item by position or by command; by command also searches the sub-menus.
Item* FindItem(Menu* menu, UINT which, UINT flags) {
  // Null is accepted so that callers can pass FindMenu's result straight in. The pointer returned
  // points into the item vector, so adding or deleting items in that menu invalidates it.
  if (!menu) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (which >= menu->items.size()) return nullptr;
    return &menu->items[which];
  }
  for (Item& item : menu->items) {
    // Separators and sub-menus carry id 0, so without the flag tests a search for command 0 would
    // stop at one of them. With duplicate ids the first in depth-first order is found.
    if (!(item.flags & MF_POPUP) && !(item.flags & MF_SEPARATOR) && item.id == which) return &item;
    if (item.flags & MF_POPUP)
      if (Item* inner = FindItem(FindMenu(item.sub), which, flags)) return inner;
  }
  return nullptr;
}

void DestroyMenuTree(HMENU h) {
  auto it = All().open.find(h);
  if (it == All().open.end()) return;
  // The handles are copied out first because the erase frees the items that hold them. A sub-menu
  // appended in two places is destroyed on the first visit, and the second finds no entry and
  // returns.
  std::vector<HMENU> subs;
  for (const Item& item : it->second.items)
    if (item.flags & MF_POPUP) subs.push_back(item.sub);
  All().open.erase(it);
  for (HMENU sub : subs) DestroyMenuTree(sub);
}

}  // namespace

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* menu = FindMenu(hMenu);
  if (!menu) return FALSE;
  Item item;
  // Only these bits are stored. MF_BITMAP and MF_OWNERDRAW are read from uFlags below and then
  // forgotten.
  item.flags = uFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
  if (uFlags & MF_POPUP) {
    item.sub = reinterpret_cast<HMENU>(uIDNewItem);
    // The handle must name an existing menu other than this one; a menu inside itself would make
    // the recursive searches run without end. FindMenu sets the error for an unknown handle, but
    // not for this second case.
    if (!FindMenu(item.sub) || item.sub == hMenu) {
      SetLastError(ERROR_INVALID_MENU_HANDLE);
      return FALSE;
    }
  } else if (!(uFlags & MF_SEPARATOR)) {
    item.id = static_cast<UINT>(uIDNewItem);
  }
  // For a bitmap or an owner-drawn item the last argument is not a string, so it must not be read
  // as one.
  if (!(uFlags & MF_SEPARATOR) && !(uFlags & (MF_BITMAP | MF_OWNERDRAW)))
    item.text = std::u16string(pt::WideView(lpNewItem));
  // The item is added only after every check has passed, so a failed call leaves the menu as it
  // was.
  menu->items.push_back(std::move(item));
  return TRUE;
}

int GetMenuItemCount(HMENU hMenu) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* menu = FindMenu(hMenu);
  // -1 tells a missing menu from an empty one, which gives 0.
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* menu = FindMenu(hMenu);
  // The sign is tested before the cast, which would turn a negative position into a huge index. An
  // item that opens a sub-menu gives -1 as well, so the result alone does not tell it from a bad
  // position.
  if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size())
    return static_cast<UINT>(-1);
  const Item& item = menu->items[static_cast<size_t>(nPos)];
  return (item.flags & MF_POPUP) ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU hMenu, int nPos) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* menu = FindMenu(hMenu);
  if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size()) return nullptr;
  const Item& item = menu->items[static_cast<size_t>(nPos)];
  return (item.flags & MF_POPUP) ? item.sub : nullptr;
}

int GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Item* item = FindItem(FindMenu(hMenu), uIDItem, flags);
  if (!item) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  // A null buffer asks for the length, without the terminator.
  if (!lpString) return static_cast<int>(item->text.size());
  if (cchMax <= 0) return 0;
  // cchMax includes the terminator: "Mi&nimize" with room for 5 is cut to "Mi&n", and 4 is
  // returned.
  int copy = std::min<int>(static_cast<int>(item->text.size()), cchMax - 1);
  std::copy(item->text.begin(), item->text.begin() + copy, lpString);
  lpString[copy] = 0;
  return copy;
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Item* item = FindItem(FindMenu(hMenu), uId, uFlags);
  if (!item) return static_cast<UINT>(-1);
  if (item->flags & MF_POPUP) {
    // The item count goes above the low byte and the flags stay in it: a greyed sub-menu of 3
    // items gives 0x300 | 0x11 = 0x311. A plain item returns its flags unshifted.
    int count = GetMenuItemCount(item->sub);
    return (static_cast<UINT>(count) << 8) | (item->flags & 0xFF);
  }
  return item->flags;
}

BOOL DestroyMenu(HMENU hMenu) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  if (!FindMenu(hMenu)) return FALSE;
  DestroyMenuTree(hMenu);
  return TRUE;
}

BOOL IsMenu(HMENU hMenu) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  // Asks the map directly rather than through FindMenu, so testing a stale handle leaves the last
  // error alone.
  return All().open.count(hMenu) ? TRUE : FALSE;
}

// ---- system menus ----------------------------------------------------------------------

namespace {

// Greyed and disabled are changed and tested together as one state, so enabling an item clears
// both bits.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED;

// Sets the `mask` bits of the item found by `flags` to those of `flags`; the item's previous
// bits of `mask`, or (UINT)-1 when there is no such item.
UINT SetItemState(HMENU menu, UINT which, UINT flags, UINT mask) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Item* item = FindItem(FindMenu(menu), which, flags & MF_BYPOSITION);
  if (!item) return static_cast<UINT>(-1);
  UINT previous = item->flags & mask;
  // Bits outside the mask survive. Enabling a checked, greyed item (0x9, mask 0x3) leaves 0x8, and
  // the previous state returned is 0x1.
  item->flags = (item->flags & ~mask) | (flags & mask);
  return previous;
}

void DropSystemMenusOfGoneWindows() {
  auto& menus = All().systemMenus;
  for (auto it = menus.begin(); it != menus.end();) {
    if (IsWindow(it->first)) {
      ++it;
      continue;
    }
    // The menu goes before its entry, which holds the only handle to it here. erase returns the
    // next entry, so the walk can go on. The caller holds the lock.
    DestroyMenuTree(it->second);
    it = menus.erase(it);
  }
}

// The marked letters all differ, with n and x used for Minimize and Maximize since Move has the M,
// so one key press is enough to choose an item.
HMENU NewSystemMenu() {
  HMENU menu = NewMenu(true);
  AppendMenuW(menu, MF_STRING, SC_RESTORE, u"&Restore");
  AppendMenuW(menu, MF_STRING, SC_MOVE, u"&Move");
  AppendMenuW(menu, MF_STRING, SC_SIZE, u"&Size");
  AppendMenuW(menu, MF_STRING, SC_MINIMIZE, u"Mi&nimize");
  AppendMenuW(menu, MF_STRING, SC_MAXIMIZE, u"Ma&ximize");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, SC_CLOSE, u"&Close\tAlt+F4");
  return menu;
}

}  // namespace

HMENU GetSystemMenu(HWND hWnd, BOOL bRevert) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  // Must come before the find below, since it may erase the entry an iterator would point to.
  DropSystemMenusOfGoneWindows();
  auto& menus = All().systemMenus;
  auto it = menus.find(hWnd);
  // Reverting only drops the window's copy and returns null. The next call without bRevert builds
  // a fresh menu, in which changes such as a greyed Close are gone.
  if (bRevert) {
    if (it != menus.end()) {
      DestroyMenuTree(it->second);
      menus.erase(it);
    }
    return nullptr;
  }
  if (!IsWindow(hWnd)) return nullptr;
  if (it != menus.end()) return it->second;
  return menus[hWnd] = NewSystemMenu();
}

UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
  // MF_ENABLED is 0, so passing it clears the state bits.
  return SetItemState(hMenu, uIDEnableItem, uEnable, kStateFlags);
}

namespace pt::menu {

bool IsSystemCloseDisabled(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  auto it = All().systemMenus.find(hwnd);
  // A window whose system menu was not asked for has no copy and so counts as enabled; none is
  // created for the question. A copy from which Close was deleted also gives false.
  if (it == All().systemMenus.end()) return false;
  Item* item = FindItem(FindMenu(it->second), SC_CLOSE, MF_BYCOMMAND);
  return item && (item->flags & kStateFlags);
}

}  // namespace pt::menu

// ---- checking and deleting items ------------------------------------------------------

namespace {

// A deletion needs the vector that holds the item as well as its index, which FindItem's pointer
// does not give. A null `menu` means not found.
struct Place {
  Menu* menu = nullptr;
  size_t index = 0;
};

// Where the item is: by position in this menu, or by command in this menu or a sub-menu.
Place Locate(Menu* menu, UINT which, UINT flags) {
  if (!menu) return {};
  if (flags & MF_BYPOSITION) {
    if (which >= menu->items.size()) return {};
    return {menu, which};
  }
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const Item& item = menu->items[i];
    // By command the search goes into a sub-menu but does not match the item that opens it, so
    // such an item can only be located by position.
    if (item.flags & MF_POPUP) {
      Place inner = Locate(FindMenu(item.sub), which, flags);
      if (inner.menu) return inner;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == which) {
      return {menu, i};
    }
  }
  return {};
}

void Shot(const Menu& menu, std::vector<pt::ShownMenuItem>* out) {
  for (const Item& item : menu.items) {
    pt::ShownMenuItem shown;
    shown.separator = (item.flags & MF_SEPARATOR) != 0;
    shown.popup = (item.flags & MF_POPUP) != 0;
    shown.id = shown.popup ? 0 : item.id;
    shown.text = item.text;
    shown.grayed = (item.flags & kStateFlags) != 0;
    shown.checked = (item.flags & MF_CHECKED) != 0;
    // A sub-menu that has been destroyed on its own is shown as a popup with no items.
    if (shown.popup)
      if (Menu* sub = FindMenu(item.sub)) Shot(*sub, &shown.sub);
    out->push_back(std::move(shown));
  }
}

}  // namespace

DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
  // MF_UNCHECKED is 0 and clears the mark. The result is the previous mark, MF_CHECKED or 0, or
  // all bits set when there is no such item.
  return SetItemState(hMenu, uIDCheckItem, uCheck, MF_CHECKED);
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* menu = FindMenu(hMenu);
  if (!menu) return FALSE;
  Place place = Locate(menu, uPosition, uFlags & MF_BYPOSITION);
  if (!place.menu) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  // Moved out before the erase, since the sub-menu handle is still needed afterwards to destroy
  // the tree below it.
  Item item = std::move(place.menu->items[place.index]);
  place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
  if (item.flags & MF_POPUP) DestroyMenuTree(item.sub);
  return TRUE;
}

namespace pt::menu {

bool Snapshot(HMENU menu, std::vector<ShownMenuItem>* items) {
  std::lock_guard<std::recursive_mutex> guard(All().lock);
  Menu* m = FindMenu(menu);
  if (!m) return false;
  // Shot appends, so old contents are cleared first; for an unknown menu they are left untouched.
  // The copy is made under one lock and does not follow later changes to the menu.
  items->clear();
  Shot(*m, items);
  return true;
}

}  // namespace pt::menu
