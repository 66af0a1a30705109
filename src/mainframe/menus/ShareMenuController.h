#pragma once
// The share menu's controller, child 10828 of the menu root: its window holds the check box
// for sharing the computer's sound with the screen, stored in the share option model.

#include <memory>

#include "mainframe/menus/IShareMenuWndDataSource.h"
#include "mainframe/menus/ShareMenuWndEventHandler.h"
#include "module/PTUIControllerBase.h"

class CShareMenuWnd;

class CShareMenuController : public CPTUIControllerBase,
                             public CShareMenuWndEventHandler,
                             public IShareMenuWndDataSource {
 public:
  static constexpr UINT kControllerId = 10828;

  explicit CShareMenuController(CPTUIControllerBase* owner);
  ~CShareMenuController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // Shows the menu centred under the screen point; 1, or 0 when the window object cannot be
  // made. An open menu stays as it is.
  int ShowMenu(HWND owner, POINT screenPoint);
  // Whether the native window exists.
  bool HasWindow() const;

  void OnUIEvent(int code, WPARAM id, LPARAM value, LRESULT* result) override;
  bool OnMenuKey(int eventType, WORD key, int index) override;
  BOOL GetShareSounds(BOOL* locked) override;

 private:
  friend class CShareMenuControllerTestApi;
  // The menu's window, which only tests reach.
  CShareMenuWnd* GetMenuWnd() const { return m_pWindow.get(); }

  std::unique_ptr<CShareMenuWnd> m_pWindow;
};
