#pragma once
// The modal loop of a shortcut menu: it reads the thread's queue while the menu is up, takes
// the keyboard and mouse input for the menu, dispatches everything else (timers, posted
// messages, paint) and tells the owner which item is selected and which sub-menus open.

#include <functional>
#include <optional>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::menu {

class MenuLoop {
 public:
  // TPM_NONOTIFY in `flags` keeps every notification from the owner; TPM_RIGHTBUTTON lets
  // the right button choose too.
  MenuLoop(HMENU menu, HWND owner, POINT at, UINT flags);

  // What the loop asks when the queue has nothing for it: the pick a script has for the
  // menu (none dismisses it), and whether the menu was cancelled meanwhile.
  using TakePick = std::function<std::optional<UINT>()>;
  using Cancelled = std::function<bool()>;
  // Runs until an item is chosen or the menu is dismissed; the command chosen, 0 for none.
  // The owner hears the final WM_MENUSELECT and a WM_UNINITMENUPOPUP per open menu.
  UINT Run(const TakePick& takePick, const Cancelled& cancelled);

 private:
  struct Level {
    HMENU menu;
    int selected;
    POINT at;  // screen position of its first item
  };
  struct Item {
    UINT id = 0;
    UINT state = 0;
    HMENU sub = nullptr;
    bool separator = false;
  };

  Item ItemAt(HMENU menu, int pos) const;
  void Select(int pos, bool byMouse);
  void OpenSelected(bool selectFirst);
  void CloseTop();
  void ChooseSelected();
  void Move(int step);
  void OnKey(UINT vk);
  void OnChar(char16_t ch);
  void OnMouse(const MSG& msg);
  bool HitTest(POINT screen, size_t* level, int* pos) const;
  void ApplyPick(UINT command);
  bool FindPath(HMENU menu, UINT command, std::vector<int>* path) const;
  void Notify(UINT msg, WPARAM wp, LPARAM lp);

  HWND owner_;
  UINT flags_;
  bool notify_;
  std::vector<Level> open_;
  bool done_ = false;
  UINT chosen_ = 0;
};

}  // namespace pt::menu
