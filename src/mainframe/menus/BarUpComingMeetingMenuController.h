#pragma once
// The narrow layout's upcoming-meetings drop-down, child 10827 of the menu root: it lists
// every upcoming meeting as a row of the card's kind, carries out the rows' actions, keeps
// them current from the hub and a one-minute timer, and closes when fewer than two remain.

#include <memory>

#include "mainframe/home/HomeUpcomingMeetingDataSource.h"
#include "mainframe/home/HomeUpcomingMeetingEventHandler.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CBarUpComingMeetingMenuWnd;

class CBarUpComingMeetingMenuController : public CPTUIControllerBase,
                                          public CHomeUpcomingMeetingEventHandler,
                                          public CHomeUpcomingMeetingDataSource,
                                          public INotifcationHandler,
                                          public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 10827;
  static constexpr UINT kStateTimerMs = 60000;

  explicit CBarUpComingMeetingMenuController(CPTUIControllerBase* owner);
  ~CBarUpComingMeetingMenuController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // Opens (or refreshes and moves) the drop-down with its right edge near the screen point;
  // 1, or 0 when the window object cannot be made.
  int ShowMenu(HWND owner, POINT screenPoint);
  // Rebuilds the rows; with one meeting or none the drop-down goes.
  void Refresh();
  // The rows' button states from the first meeting's countdown.
  void UpdateItemStates();
  // Whether the native window exists.
  bool HasWindow() const;

  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  void OnChangeHeaderImage() override;
  void OnAddCalendar() override;
  void OnMeetingAction(const WCHAR* key) override;
  void OnMeetingOptions(LONGLONG meetingNumber, LONGLONG secondNumber, const WCHAR* joinLink,
                        const WCHAR* password, BOOL linkFlag, POINT point, BOOL webMeetingFlag,
                        const WCHAR* webMeetingDetails) override;
  void OnViewMoreMeetings() override;
  void OnOpenMeetingDetail(const WCHAR* key) override;
  int CanShowMeetingMenu() override;

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class CBarUpComingMeetingMenuControllerTestApi;
  // The drop-down's window and the rows' state clock, which only tests and benchmarks reach.
  CBarUpComingMeetingMenuWnd* GetMenuWnd() const { return m_pWindow.get(); }
  const Vrel::CTimerID& GetStateTimer() const { return m_stateTimer; }

  std::unique_ptr<CBarUpComingMeetingMenuWnd> m_pWindow;
  Vrel::CTimerID m_stateTimer;
};
