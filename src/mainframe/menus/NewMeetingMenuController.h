#pragma once
// The new-meeting menu's controller, child 10822 of the menu root: the home page's options
// for a new meeting (start with video, use the personal meeting ID) and the row that opens
// the personal-meeting-ID sub-menu (child 10825), with the keyboard between the two.

#include <memory>

#include "mainframe/menus/ISubMenuMsgHandler.h"
#include "mainframe/menus/NewMeetingMenuWndDataSource.h"
#include "mainframe/menus/NewMeetingMenuWndEventHandler.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CNewMeetingMenuWnd;

class CNewMeetingMenuController : public CPTUIControllerBase,
                                  public INewMeetingMenuEventHandler,
                                  public ISubMenuMsgHandler,
                                  public INewMeetingMenuWndDataSource,
                                  public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 10822;
  static constexpr UINT kPMISubMenuId = 10825;
  static constexpr UINT kSubMenuHoverMs = 200;
  // The list rows.
  static constexpr int kRowWithVideo = 0;
  static constexpr int kRowUsePMI = 1;
  static constexpr int kRowPMI = 2;

  explicit CNewMeetingMenuController(CPTUIControllerBase* owner);
  ~CNewMeetingMenuController() override;

  // ---- controller base ----
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // ---- the window's face ----
  void OnUIEvent(int code, WPARAM kind, LPARAM value, LRESULT* result) override;
  void OpenSubMenu(POINT screenPoint) override;
  void CloseSubMenu() override;
  bool OnMenuKey(int eventType, WORD key, int selectedIndex) override;
  bool IsSubMenuVisible() override;
  HWND GetSubMenuHwnd() override;
  void SetSubMenuTimer(bool start) override;

  // ---- the sub-menu's face ----
  LRESULT OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

  // ---- the window's data ----
  bool GetStartWithVideo() override;
  bool GetUsePMI() override;
  bool IsUsePMIEnabled() override;
  LONGLONG GetPMINumber() override;
  bool IsPMIHidden() override;

  void OnTimer(Vrel::CTimerID* timer) override;

  // Opens the menu hanging centred under `screenPoint`; 1, or 0 when the window object
  // can't be made. An open menu stays as it is.
  int ShowMenu(HWND owner, POINT screenPoint);
  // Closes the menu window when it exists; the object stays for the next opening.
  void CloseMenu();
  // Where a sub-menu of that width opens: at the point, or left of the menu when it would
  // pass the right edge of the menu's monitor (never left of that monitor).
  POINT AdjustSubMenuPoint(POINT point, int subMenuWidth);

  CNewMeetingMenuController(const CNewMeetingMenuController&) = delete;
  CNewMeetingMenuController& operator=(const CNewMeetingMenuController&) = delete;

 private:
  friend class CNewMeetingMenuControllerTestApi;
  // The menu's window, which only tests reach; null before the first opening.
  CNewMeetingMenuWnd* GetMenuWnd() const { return m_pWindow.get(); }

  CNewMeetingMenuWnd* EnsureWindow();

  std::unique_ptr<CNewMeetingMenuWnd> m_pWindow;
  Vrel::CTimerID m_hoverTimer;
};
