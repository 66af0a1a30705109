#pragma once
// The main (avatar) menu's controller, child 10823 of the menu root. It owns the menu window
// and the two sub-menu controllers (10824 do not disturb, 10826 help), runs the commands the
// window reports, and keeps what outlives one opening: the personal note and two timers.

#include "controls/NewTooltipWnd.h"
#include "mainframe/menus/ISubMenuMsgHandler.h"
#include "mainframe/menus/MainMenuWndEventHandler.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "module/PTUIDataSourceBase.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

#include <memory>
#include <vector>

class CMainMenuWnd;
struct tagQueueOptOutItem;

class CMainMenuController : public CPTUIControllerBase,
                            public CMainMenuWndEventHandler,
                            public ISubMenuMsgHandler,
                            public CPTUIDataSourceBase,
                            public INotifcationHandler,
                            public Vrel::CTimerProc,
                            public INewTooltipWndActionHandler {
 public:
  static constexpr UINT kControllerId = 10823;
  static constexpr UINT kDndSubMenuId = 10824;
  static constexpr UINT kHelpSubMenuId = 10826;
  static constexpr UINT kTooltipWatchMs = 500;
  static constexpr UINT kSubMenuHoverMs = 200;

  // Command ids of event code 3.
  enum Command : int {
    kCmdSettings = 2,
    kCmdSwitchView = 3,
    kCmdMyProfile = 4,
    kCmdTryTopFeatures = 5,
    kCmdCheckForUpdates = 7,
    kCmdSignOut = 9,
    kCmdAvailable = 16,
    kCmdAway = 17,
    kCmdSwitchAccount = 18,
    kCmdNoteFocus = 19,
    kCmdTellOthers = 21,
    kCmdDeleteNote = 80,
    kCmdAccountButton = 94,
    kCmdShowEmail = 95,
  };
  // Query ids of event code 2.
  static constexpr int kQuerySetQueueOptOut = 22;
  static constexpr int kQuerySetQueueOptOutItem = 8151;

  explicit CMainMenuController(CPTUIControllerBase* owner);
  ~CMainMenuController() override;

  // ---- controller base ----
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // ---- the window's face ----
  void OnUIEvent(int code, WPARAM id, LPARAM parameter, LRESULT* result) override;
  bool IsSubMenuVisible(UINT controllerId) override;
  void HideSubMenu(UINT controllerId) override;
  void ShowSubMenu(UINT controllerId, POINT anchor) override;
  void HideAllSubMenus() override;
  bool OnMenuKey(UINT virtualKey, int currentIndex) override;
  HWND GetSubMenuHwnd(UINT controllerId) override;
  void MoveSubMenuSelection(UINT controllerId, bool forward) override;
  void ActivateSubMenuItem(UINT controllerId) override;
  bool IsMenuTooltipWindow(HWND hWnd) override;
  void ArmSubMenuHoverTimer(bool arm) override;

  // ---- the sub-menus' face ----
  LRESULT OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

  // ---- hub ----
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // ---- timers and the shared tooltip ----
  void OnTimer(Vrel::CTimerID* timer) override;
  void OnLinkClicked() override;
  void OnFocusLost(HWND newFocus) override;

  // Opens the menu with its right edge at `point`. Selection mode 0 selects the first item,
  // 1 the last, any other value none (the mouse opening). 0 when the window can't be made.
  int ShowMenu(HWND owner, POINT point, int selectionMode);
  // Closes the menu window when it is open; the window object stays for the next opening.
  void CloseMenu();
  // Null before the first opening.
  CMainMenuWnd* GetMenuWnd() const { return m_pWindow.get(); }

  // ---- the user header and the personal note ----
  void LoadPersonalNote();
  void RefreshUserInfo();
  // The editor took (true) or lost (false) the focus; the loss saves a changed note.
  void SavePersonalNote(bool focused);
  void DeletePersonalNote();
  void SetEmailShown(bool shown);
  const Vrel::CStringW& GetPersonalNote() const { return m_strPersonalNote; }
  // The messenger's answer to a note change: the request id (text) and the error flag.
  void OnPersonalNoteResult(WPARAM requestId, LPARAM error);

  // ---- defined with the do-not-disturb sub-menu and the queue opt-out rows ----
  void RefreshDoNotDisturbRow();
  void RefreshQueueOptOut();
  BOOL SetQueueOptOut(bool optOut);
  BOOL SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>& items);
  // The phone plug-in's answer to a queue opt-out request.
  void OnQueueOptOutResult(int kind, const std::vector<tagQueueOptOutItem>* items, int error);

 private:
  friend class CMainMenuControllerTestApi;
  // The id of the note change waiting for the messenger's answer, which only tests read back.
  const Vrel::CStringW& GetNoteRequestId() const { return m_strNoteRequestId; }

  void FillWindow();
  void RunCommand(int command, LPARAM parameter);
  void OnTooltipWatch();
  void OnSubMenuHover();
  // A new sub-menu controller for 10824 or 10826, not yet a child; null for other ids.
  CPTUIControllerBase* CreateSubMenuController(UINT id);
  // True when the container's shared tooltip is shown over the account-type button.
  bool IsTooltipOverMenu();

  std::unique_ptr<CMainMenuWnd> m_pWindow;
  Vrel::CStringW m_strPersonalNote;
  Vrel::CStringW m_strNoteRequestId;
  Vrel::CStringW m_strNoteAtFocus;
  bool m_bPointerOnAccountButton = false;
  Vrel::CTimerID m_tooltipWatchTimer;
  Vrel::CTimerID m_subMenuHoverTimer;
};
