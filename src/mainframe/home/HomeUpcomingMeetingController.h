#pragma once
// The home page's upcoming-meeting card (controller id 7 below the home page controller):
// decides what the card shows and when it refreshes, carries out its actions and lets the
// user replace the header picture. Its view is CHomeUpcomingMeetingPanel.

#include "mainframe/home/HomeUpcomingMeetingDataSource.h"
#include "mainframe/home/HomeUpcomingMeetingEventHandler.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CHomeUpcomingMeetingPanel;

class CHomeUpcomingMeetingController : public CPTUIControllerBase,
                                       public CHomeUpcomingMeetingEventHandler,
                                       public CHomeUpcomingMeetingDataSource,
                                       public INotifcationHandler,
                                       public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 7;
  static constexpr UINT kTimerMs = 1000;
  // Every fifth tick reloads the meetings.
  static constexpr int kReloadTicks = 5;

  explicit CHomeUpcomingMeetingController(CPTUIControllerBase* owner);
  ~CHomeUpcomingMeetingController() override;

  // "RoundVerticalLayout" and "WordArt" for the card's layout; other names null.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Makes the card once (layout 11028, this controller its builder's callback).
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // View events: 0 the card is initialised, 1 it goes.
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

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // What the card shows, from the data model.
  void Refresh();
  // The status line, the action's and the options' states, for the running meeting too.
  void UpdateActionState();
  void UpdateHostLine();
  // Runs the card's clock while the home page is shown.
  void UpdateClockTimer();
  void RestoreHeaderImage();
  void RequestMeetingItems();
  // The meetings the last reload counted but did not keep.
  int GetOtherMeetingCount();
  void ShowCalendarError(bool show);
  // The clock, the header picture, the meetings and the calendar after a sign-in.
  void OnSignedIn();
  // A web meeting's address in the browser (posted, after the click).
  void OpenWebAddress(Vrel::CStringW address);

 private:
  friend class CHomeUpcomingMeetingControllerTestApi;
  // The card it made and its clock, which only tests reach.
  CHomeUpcomingMeetingPanel* GetPanel() const { return m_pPanel; }
  const Vrel::CTimerID& GetCardTimer() const { return m_cardTimer; }

  bool IsPanelShown() const;

  CHomeUpcomingMeetingPanel* m_pPanel = nullptr;  // owned by the control tree
  Vrel::CTimerID m_cardTimer;
  int m_nTicks = 0;
};
