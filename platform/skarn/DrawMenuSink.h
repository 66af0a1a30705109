#pragma once
// What an owner-drawn menu of the library tells its owner. Only the command is for the
// owner to answer; every other slot has a body that does nothing, so an owner overrides
// just what it needs. The slot order is part of every class that mixes this in.

#include "win32/WinTypes.h"

namespace Skarn {

class IDrawMenu;

class IDrawMenuSink {
 public:
  // The user picked the item with this command id.
  virtual void OnMenuCommand(int id) { (void)id; }
  // The menu closed after a pick or a dismissal.
  virtual void OnMenuClosed(int id) { (void)id; }
  virtual void OnMenuReserved(int value) { (void)value; }
  // The item with this id became the highlighted one.
  virtual void OnMenuItemSelected(int id) { (void)id; }
  virtual void OnBeginPopUpMenu() {}
  virtual void OnEndPopUpMenu() {}
  virtual void OnPrePopUpMenu(IDrawMenu* menu) { (void)menu; }
  virtual void OnPostEndPopUpMenu(IDrawMenu* menu) { (void)menu; }
  // TRUE when the owner painted the menu's background itself; the menu paints its own
  // otherwise.
  virtual BOOL OnOwnerDrawMenuBk(HDC hDC, const RECT& rc) {
    (void)hDC;
    (void)rc;
    return FALSE;
  }
  virtual ~IDrawMenuSink() = default;
};

// What a menu tells an owner that follows the pointer over the menu as a whole rather than
// item by item: the pointer came onto the shown menu, and it left it. Both bodies do nothing.
class IDrawEntireMenuMouseSink {
 public:
  virtual void OnEntireMenuMouseEnter() {}
  virtual void OnEntireMenuMouseLeave() {}
  virtual ~IDrawEntireMenuMouseSink() = default;
};

}  // namespace Skarn
