#pragma once
// The base of the main window's drop-down menus drawn as DirectUI windows. It creates,
// places, shows and closes the popup, lets the mouse move the selection of the menu's list,
// and presents the menu to screen readers as a list of items through the accessibility
// proxy. It knows nothing of the commands: the menus' controllers react to the list's
// notifications.

#include <memory>
#include <vector>

#include "mainframe/menus/ListMenuItem.h"
#include "module/PTUIWinPopupBase.h"
#include "pellam/Pellam.h"

namespace DuiLib {
class CListUI;
class CListContainerElementUI;
}  // namespace DuiLib

class CMenuWndBase : public CPTUIWinPopupBase, public IKAccViewMenuStub {
 public:
  CMenuWndBase();
  ~CMenuWndBase() override;

  // A menu that must not take the activation from its owner answers false.
  virtual bool IsActivatable();
  // The DirectUI window creation with a scale factor to start from.
  virtual HWND CreateMenuWnd(HWND parent, LPCTSTR name, DWORD style, DWORD exStyle, int x, int y,
                             int cx, int cy, HMENU menu, int scaleFactor);
  // The hidden popup owned by parent, built from the menu's layout.
  virtual HWND CreateMenuWindow(HWND parent, int scaleFactor);
  // Shows the popup with its top-left corner at the screen point, its size unchanged.
  virtual void ShowAt(POINT pt);
  // Closes the popup (result 1); nothing when it is gone.
  virtual void CloseMenu();
  // The native window goes: the menu forgets its controls.
  virtual void OnMenuDestroy();
  // Fills m_accItems, one record per visible item.
  virtual void BuildAccItems();
  // The layout the menu is built from.
  virtual UINT GetLayoutId() = 0;

  // Esc closes the menu.
  void OnDefaultCancel() override;
  UINT GetSkinRes() override;
  // The three list classes of the menu layouts; null for any other class.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

  // The list of the menu's items; announces the popup's start to screen readers.
  void SetMenuList(DuiLib::CListUI* list);

  // Message handlers for the menus' routing; each sets handled when it answers.
  LRESULT OnMenuMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMenuWindowDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnGetObject(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // The first list element whose rectangle holds the client point; null when none.
  DuiLib::CListContainerElementUI* FindItemAtPoint(POINT pt);
  // Selects the next selectable item after the selection (notification sent, no focus).
  void MoveSelection(bool forward);
  // Every hovered item of the list loses its hover state.
  void ClearHoverState();
  // Activates the selected item.
  void ActivateSelectedItem();
  void ClearAccItems();
  void ResetAccItemFocus();
  // Marks the record of index focused (and its check state) and tells screen readers;
  // nothing for an index outside the records.
  void MarkAccItemFocused(int index, int checkState);

  // What the screen reader's proxy asks.
  int GetItemCount() override;
  IKAccViewMenuItemStub* GetItem(int index) override;
  void DoItemAction(int index) override;
  HWND GetWindowHandle() override;
  int GetFocusedItemIndex() override;
  RECT GetMenuRect() override;
  RECT GetItemRect(int index) override;

  // Routing shared by the menus after the DPI handling and WM_CREATE: mouse activation,
  // mouse moves, destruction and the screen reader's question. True when answered.
  bool RouteMenuMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The list element at index in screen coordinates; all zero without window, list or item.
  RECT GetListElementScreenRect(int index);

 protected:
  DuiLib::CListUI* m_pMenuList = nullptr;
  int m_nLastMouseX = 0;
  int m_nLastMouseY = 0;
  std::vector<std::unique_ptr<CListMenuItem>> m_accItems;
  IKAccProxyObject* m_pAccProxy = nullptr;

 private:
  friend class CMenuWndBaseTestApi;
  // The list of the menu's items, which only tests reach.
  DuiLib::CListUI* GetMenuList() const { return m_pMenuList; }

  bool HasWindow() const;
};
