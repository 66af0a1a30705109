#pragma once
// The home page's controller, controller id 2 below the main frame controller, with its panel
// CHomePagePanel (layout 11020). It answers the page's clicks (start, join, schedule, share,
// the drop-downs of the menu root, the upcoming-meeting bar), keeps the big buttons in step
// with the conference status, and drives the narrow layout's upcoming-meeting bar with its
// 10-second timer. Its child 7 is the upcoming-meeting card's controller.

#include "mainframe/home/HomePageEventHandler.h"
#include "mainframe/home/HomePagePanel.h"
#include "module/NotificationCenter.h"
#include "module/PTUIPageController.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CHomePageController : public CPTUIPageController<CHomePagePanel>,
                            public CHomePageEventHandler,
                            public INotifcationHandler,
                            public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 2;
  static constexpr UINT kUpcomingMeetingId = 7;
  static constexpr UINT kBarTimerMs = 10000;
  // Conference status of the app object's conference face.
  static constexpr int kConfNone = 0;
  static constexpr int kConfPreparing = 1;
  static constexpr int kConfRunning = 2;

  explicit CHomePageController(CPTUIControllerBase* owner);
  ~CHomePageController() override;

  // Child 7, the upcoming-meeting card's controller, made on first request.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // "UpcomingMeetingPanel": the card's view; "NotifyBarContainer": a new bar; other names
  // null (names compared without case).
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  // Keeps the first paint manager it is given while its panel lives: the panel's layout is
  // built on it.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  // View event 0: the panel registers, binds its controls and takes the window's layout;
  // view event 1: the panel is forgotten.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // CHomePageEventHandler
  void OnOpenSettings() override;
  void OnStartMeeting() override;
  void OnNewMeetingDropdown() override;
  void OnJoinMeeting() override;
  void OnScheduleMeeting() override;
  void OnDirectShare() override;
  void OnShareDropdown() override;
  void OnCallRoomSystem() override;
  void OnJoinBarMeeting(const WCHAR* key) override;
  void OnViewMoreBarMeetings() override;
  void OnBarMeetingOptions(const WCHAR* key, POINT point) override;

  // The big buttons from the conference status (see the .cpp's table).
  void UpdateActionButtons();
  void RefreshUpcomingBar();
  void RefreshBarJoinButton();
  // Runs the bar timer exactly while the panel is shown in the narrow layout.
  void UpdateBarTimer();
  void OnPageChanged(int page);
  void OnLandscapeChanged(bool wide);

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  CHomePagePanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class CHomePageControllerTestApi;
  // The bar's clock, which only tests read back.
  const Vrel::CTimerID& GetBarTimer() const { return m_barTimer; }

  bool IsPanelShown() const;
  // The menu root's child of that id, found or made; null without the menu root.
  CPTUIControllerBase* GetMenuChild(UINT id);
  // The control's horizontal centre and bottom edge in screen pixels; false without a window.
  bool GetArrowPoint(DuiLib::CControlUI* control, int rightInset, bool centre, POINT& point);
  void OpenWebAddress(Vrel::CStringW address);

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CTimerID m_barTimer;
};
