#pragma once
// A DirectUI popup menu that stays open without a modal loop: it is initialised with its
// owner, a window provider (which styles the window's root and builds the items each time
// the window is built) and an observer that hears a click on an item. The window is built
// on the first showing after an initialisation and kept until Close; a click tells the
// observer and then hides the window. Items registered for key navigation take Up, Down
// (both wrapping) and Return; Escape hides the menu.

#include <memory>
#include <vector>

#include "duilib/DuiString.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/WindowWnd.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;
class CModelessMenu;
class CVerticalLayoutUI;

namespace UIMenu {

class CMenuItemXML;

// How the menu's items look; the provider fills it while it styles the window.
struct tagMenuItemStyle {
  int nItemHeight = 32;
  int nFont = 0;
  RECT rcItemInset = {0, 0, 0, 0};
  RECT rcTextPadding = {0, 0, 0, 0};
  DWORD dwTextColor = 0xFF000000;
  DWORD dwHotTextColor = 0xFFFFFFFF;
  DWORD dwDisabledTextColor = 0xFF909096;
  // The item background for the normal, hot and disabled state.
  DWORD dwItemColors[3] = {0xFFFFFFFF, 0xFF0E71EB, 0xFFFFFFFF};
};

class IMenuObserver {
 public:
  virtual ~IMenuObserver() = default;
  virtual void OnMenuItemClick(CModelessMenu* menu, UINT id) = 0;
};

}  // namespace UIMenu

class IModelessWindowUIProvider {
 public:
  virtual ~IModelessWindowUIProvider() = default;
  // Called when the window is built, before the items: the root holds the items.
  virtual void StyleMenuWindow(CModelessMenu* menu, CPaintManagerUI* manager, CControlUI* root) = 0;
  // Adds the items (CModelessMenu::AddMenuItem).
  virtual void BuildMenuItems(CModelessMenu* menu) = 0;
};

class CModelessMenu : public CWindowWnd {
 public:
  CModelessMenu();
  ~CModelessMenu() override;

  // Forgets any window built before; the next showing builds it again.
  void Init(HWND owner, IModelessWindowUIProvider* provider, UIMenu::IMenuObserver* observer);
  bool IsInitialised() const { return m_pProvider != nullptr; }
  // Shows the menu with its top-left corner at a screen point; false before Init or when the
  // window cannot be made.
  bool ShowMenu(POINT screen);
  bool IsMenuShown() const;
  // Destroys the window and its items; the menu needs Init again.
  void CloseMenu();

  HWND GetOwner() const { return m_hOwner; }
  // The window's manager while the window exists (items are built with it), else null.
  CPaintManagerUI* GetPaintManager() { return m_pm.get(); }
  CVerticalLayoutUI* GetRoot() const { return m_pRoot; }
  UIMenu::tagMenuItemStyle& GetItemStyle() { return m_style; }
  const UIMenu::tagMenuItemStyle& GetItemStyle() const { return m_style; }
  // The text colour of an item in that state: disabled wins over hot.
  DWORD GetItemTextColor(bool hot, bool enabled) const;

  // The root owns the item from here; the item is attached to the menu.
  bool AddMenuItem(UIMenu::CMenuItemXML* item);
  int GetItemCount() const;
  UIMenu::CMenuItemXML* GetItemAt(int index) const;
  UIMenu::CMenuItemXML* FindItem(UINT id) const;

  void RegisterKeyNavigation(UIMenu::CMenuItemXML* item);
  void UnregisterKeyNavigation(UIMenu::CMenuItemXML* item);
  // The item the pointer or the keys point at (null for none).
  void SetHotItem(UIMenu::CMenuItemXML* item);
  UIMenu::CMenuItemXML* GetHotItem() const { return m_pHot; }
  // Moves the hot item to the next (or previous) enabled registered item, wrapping.
  void MoveHotItem(bool forward);
  // The user chose the item: the observer hears it, then the menu hides (when the observer
  // did not close it meanwhile). A disabled item is not chosen.
  void ClickItem(UIMenu::CMenuItemXML* item);

 protected:
  LPCTSTR GetWindowClassName() const override { return u"DuiModelessMenu"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override {}

 private:
  bool BuildWindow();
  SIZE MeasureWindow() const;

  HWND m_hOwner = nullptr;
  IModelessWindowUIProvider* m_pProvider = nullptr;
  UIMenu::IMenuObserver* m_pObserver = nullptr;
  // Made anew with each window: a manager outlives no window it painted.
  std::unique_ptr<CPaintManagerUI> m_pm;
  CVerticalLayoutUI* m_pRoot = nullptr;  // owned by m_pm
  UIMenu::tagMenuItemStyle m_style;
  std::vector<UIMenu::CMenuItemXML*> m_keyItems;
  UIMenu::CMenuItemXML* m_pHot = nullptr;
};

}  // namespace DuiLib
