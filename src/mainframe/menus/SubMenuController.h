#pragma once
// The controller of a sub-menu of the main menu: it makes the sub-menu's window on first
// use, opens it beside the main menu and lets the main menu drive its selection.

#include <memory>

#include "mainframe/menus/ISubMenuMsgHandler.h"
#include "module/PTUIControllerBase.h"

class CSubMenuWnd;

class CSubMenuController : public CPTUIControllerBase {
 public:
  CSubMenuController(CPTUIControllerBase* owner, UINT controllerId);
  ~CSubMenuController() override;

  virtual HWND GetMenuHwnd();
  // Makes the window when there is none (false when that fails), hands it the handler and,
  // when the native window does not exist, creates it under owner and shows it at the
  // screen point. An open sub-menu is neither moved nor shown again.
  virtual bool ShowMenu(HWND owner, POINT pt, ISubMenuMsgHandler* handler);
  virtual void CloseMenu();
  virtual void ClearHighlight();
  virtual void MoveSelection(bool forward);
  virtual void ActivateSelection();
  virtual bool IsMenuVisible();

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

 protected:
  // The concrete window, its controller, event handler and data source faces set; null
  // when it cannot be made.
  virtual CSubMenuWnd* NewMenuWnd() = 0;

  std::unique_ptr<CSubMenuWnd> m_pWnd;

 private:
  friend class CSubMenuControllerTestApi;
  // The sub-menu's window, which only tests reach.
  CSubMenuWnd* GetMenuWnd() const { return m_pWnd.get(); }

  bool HasNativeWindow() const;
};
