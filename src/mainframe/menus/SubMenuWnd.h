#pragma once
// The window of a sub-menu of the main menu. It never handles its own focus and keys: the
// main menu gets them through the navigation map and drives the sub-menu.

#include "mainframe/menus/MenuWndBase.h"
#include "mainframe/menus/SubMenuNavigateMap.h"

class CPTUIViewBase;

class CSubMenuWnd : public CMenuWndBase, public CSubMenuNavigateMap {
 public:
  static constexpr int kSubMenuWidth = 190;

  CSubMenuWnd();
  ~CSubMenuWnd() override;

  // DPI handling, WM_CREATE, the navigation map, the menu base's handlers, then the paint
  // manager and the default handling.
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // The window takes width 190 and the height of its visible items with the frame's insets.
  void FitHeight();
  // The records of the items, one per visible item named by its label, the current item's
  // focused. labelName names the label of each item.
  void BuildAccItemsFromLabels(LPCTSTR labelName);
  // "itemselect" of the list: the record of the current index, when below itemCount, is
  // marked focused and announced.
  void OnListItemSelected(int itemCount);
  RECT GetItemRect(int index) override;

  // The window's view face (each concrete window is also its controller's view).
  virtual CPTUIViewBase* GetViewFace() = 0;
};
