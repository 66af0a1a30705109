#pragma once
// The main window's controller (controller id 1), a root of the controller tree owned by
// the controller manager. It creates, shows, hides, minimises and destroys the main window
// and runs its page switch (pages 1 home, 2 chat, 3 phone, 4 meetings, 5 contacts; the tab
// bar lists them in that order).

#include <memory>

#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"

class CMainFrameWindow;

class CMainFrameController : public CPTUIControllerBase, public INotifcationHandler {
 public:
  static constexpr UINT kControllerId = 1;

  CMainFrameController();
  ~CMainFrameController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Creates the window object on first use and links this controller into it.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  // The main window's layout is built: hands the window's handle and the builder's three
  // values to the plug-in manager, which starts the phone plug-in's controller with them.
  void QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                       DuiLib::CPaintManagerUI* pManager) override;

  // INotifcationHandler: the module's shutdown destroys the window.
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // Each answers 0 and changes nothing while there is no main window.
  // Creates the window when needed and shows it; 1 when shown (0 without the app module).
  int OpenMainFrame();
  int ShowMainFrame();
  int HideMainFrame();
  int MinimizeMainFrame();
  int BringMainFrameToTop();
  // The main window's handle; null while there is no main window.
  HWND GetMainFrameHwnd() const;
  CMainFrameWindow* GetMainFrameWindow() const { return m_pWindow.get(); }

  // Set to 1 by the window container when the host asks to hide the main window.
  void SetHiddenByHost(int hidden) { m_hiddenByHost = hidden; }
  int IsHiddenByHost() const { return m_hiddenByHost; }
  // The search detail view arrives with search; until then it is never shown.
  bool IsSearchDetailVisible() const { return false; }

  // Ctrl+Tab (forward) and Ctrl+Shift+Tab in the main window.
  void SwitchPage(bool forward);
  // The user selected the tab with this index (0-4) of the tab bar.
  void OnTabSelected(int index);
  // Shows the page's panel and selects its tab.
  void OnPageChanged(int page);
  int GetCurrentPage() const { return m_page; }

  void DestroyMainFrame();

 private:
  bool IsWindowAlive() const;
  // 1 when the window exists and is a window afterwards.
  int CreateMainFrame();

  std::unique_ptr<CMainFrameWindow> m_pWindow;
  int m_hiddenByHost = 0;
  int m_page = 1;
};
