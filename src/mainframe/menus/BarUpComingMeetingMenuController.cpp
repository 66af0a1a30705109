/*
 * Runs the upcoming-meetings drop-down: it creates the window on demand, fills it from the data
 * model and serves as the rows' event handler and data source. ShowMenu makes the window object,
 * then the native window, then refreshes and places it. Later notifications and timer ticks lead
 * to Refresh or UpdateItemStates, and the action and detail clicks bring a key that is looked up
 * in the model again. The window object outlives its native window, so HasWindow tells whether the
 * drop-down exists on screen or can be shown.
 */
#include "mainframe/menus/BarUpComingMeetingMenuController.h"

#include <functional>
#include <string>
#include <utility>

#include "duilib/PaintManagerUI.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/UpcomingMeetingAction.h"
#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "win32/Win32.h"

namespace {

// OnNotify must have a case for each id here: the first two rebuild the rows, the last two only
// update their button states.
constexpr UINT kBumSubscriptions[] = {kNotifyAppNotify4, kNotifyCalendarEventsChanged,
                                      kNotifyAppEvent22, kNotifyInvitationClosed};
// The open-web-page kind of a web meeting's address.
constexpr int kBumOpenWebPageMeeting = 5;
constexpr DWORD kBumStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kBumExStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
// The countdown's "ended" state, which the rows show like a later meeting.
constexpr int kBumStateEnded = 3;

// A stored handle may name a window already destroyed, hence the IsWindow test after the null
// tests.
bool BumHasNativeWindow(CBarUpComingMeetingMenuWnd* window) {
  return window && window->GetHWND() && ::IsWindow(window->GetHWND());
}

// Carries the address only: the app is looked up when the task runs, after the drop-down
// may be gone.
class CBumOpenWebTask : public IMethodInvoke {
 public:
  explicit CBumOpenWebTask(Vrel::CStringW address) : m_address(std::move(address)) {}
  void Invoke() override {
    IYLPTAppAPI* app = GetPTAppAPI();
    if (app && !m_address.IsEmpty())
      app->OpenWebPage(kBumOpenWebPageMeeting, m_address.GetString());
  }

 private:
  Vrel::CStringW m_address;
};

}  // namespace

CBarUpComingMeetingMenuController::CBarUpComingMeetingMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {
  RegisterNotifications();
}

CBarUpComingMeetingMenuController::~CBarUpComingMeetingMenuController() {
  // Handler and timer go first, so neither can call into a half-destroyed controller.
  // DestroyWindow runs while the window object still exists, because that object handles the
  // WM_DESTROY message.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_stateTimer.Stop();
  if (BumHasNativeWindow(m_pWindow.get())) ::DestroyWindow(m_pWindow->GetHWND());
  m_pWindow.reset();
}

void CBarUpComingMeetingMenuController::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kBumSubscriptions) hub->AddHandler(id, this);
}

CPTUIControllerBase* CBarUpComingMeetingMenuController::GetOrCreateChildController(UINT) {
  return nullptr;
}

CPTUIViewBase* CBarUpComingMeetingMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pWindow) {
    // The handler and the source are set before a native window exists, because InitWindow reads
    // both and hands them on to the rows.
    m_pWindow = std::make_unique<CBarUpComingMeetingMenuWnd>();
    m_pWindow->SetController(this);
    m_pWindow->SetEventHandler(static_cast<CHomeUpcomingMeetingEventHandler*>(this));
    m_pWindow->SetDataSource(static_cast<CHomeUpcomingMeetingDataSource*>(this));
  }
  return GetView();
}

CPTUIViewBase* CBarUpComingMeetingMenuController::GetView() {
  return m_pWindow ? static_cast<CPTUIViewBase*>(m_pWindow.get()) : nullptr;
}

int CBarUpComingMeetingMenuController::ShowMenu(HWND owner, POINT screenPoint) {
  if (!m_pWindow && !CreateView(nullptr)) return 0;
  if (!BumHasNativeWindow(m_pWindow.get()))
    m_pWindow->CreateDuiWindow(owner, u"BarUpComing meeting list wnd", kBumStyle, kBumExStyle,
                               GetMainFrameScaleFactor());
  // Refresh comes before ShowAt so that there are rows when ShowAt selects the first. It may also
  // destroy the window when fewer than two meetings remain, hence the second window test; the
  // result is 1 even then.
  Refresh();
  if (BumHasNativeWindow(m_pWindow.get())) m_pWindow->ShowAt(screenPoint);
  return 1;
}

bool CBarUpComingMeetingMenuController::HasWindow() const {
  return BumHasNativeWindow(m_pWindow.get());
}

void CBarUpComingMeetingMenuController::Refresh() {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!model) return;
  IMeetingListUIManager* list = GetMeetingListUIManager();
  // While the list loads, rows and window stay as they are, so an incomplete list cannot close an
  // open drop-down.
  if (list && list->IsMeetingListLoading()) return;
  const HomeUpcomingMeetingList& meetings = model->GetMeetings();
  if (meetings.size() > 1) {
    if (!HasWindow()) return;
    // FillList replaces the rows, so their button states must be set again right after it.
    m_pWindow->FillList(meetings);
    UpdateItemStates();
    return;
  }
  // The bar shows the only meeting itself.
  if (HasWindow()) ::DestroyWindow(m_pWindow->GetHWND());
}

void CBarUpComingMeetingMenuController::UpdateItemStates() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!app || !HasWindow() || !model || !list) return;
  const HomeUpcomingMeetingList& meetings = model->GetMeetings();
  if (meetings.empty() || !meetings[0]) return;
  Vrel::CStringW text;
  int flag = 0;
  // The first meeting's countdown stands for the whole list: its state goes to all rows, and
  // UpdateItems gives 1 and 2 the primary look.
  int state = list->GetStartStatusText(meetings[0]->start, meetings[0]->end,
                                       static_cast<int>(meetings.size()), text, flag);
  if (state == kBumStateEnded) state = 0;
  IYLPTAppMeetingAPI* conference = app->GetMeetingAPI();
  // A missing meeting API counts as no conference, like state 0; another state disables the action
  // buttons of kinds 0 and 1.
  const bool noConference = !conference || conference->GetMeetingState() == 0;
  m_pWindow->UpdateItems(state, noConference);
}

void CBarUpComingMeetingMenuController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code != 0) return;
  // Stopping first makes a repeated event begin a new full minute instead of starting over a
  // running timer.
  m_stateTimer.Stop();
  m_stateTimer.Start(kStateTimerMs, this);
}

void CBarUpComingMeetingMenuController::OnChangeHeaderImage() {}
void CBarUpComingMeetingMenuController::OnAddCalendar() {}
void CBarUpComingMeetingMenuController::OnViewMoreMeetings() {}

void CBarUpComingMeetingMenuController::OnMeetingAction(const WCHAR* key) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  // The model may have been reloaded since the row was filled; a key it no longer holds gives null
  // and the click does nothing.
  tagHomeUpcomingMeeting* meeting = model && key ? model->FindMeeting(key) : nullptr;
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  if (!meeting || !control) return;
  switch (RunUpcomingMeetingAction(*meeting, *control)) {
    case EUpcomingMeetingAction::kOpenWebAddress:
      // The task gets its own copy of the address, so it needs neither the meeting record nor this
      // controller when it runs.
      if (GetPTAppAPI())
        CMethodInvokeManager::GetInstance()->PostInvoke(new CBumOpenWebTask(meeting->webAddress));
      break;
    case EUpcomingMeetingAction::kOpenDetail: {
      // Opening the details closes the drop-down; the key is copied first.
      const Vrel::CStringW copy = meeting->key;
      OnOpenMeetingDetail(copy.GetString());
      break;
    }
    case EUpcomingMeetingAction::kNone: break;
  }
  // Starting or joining can change the conference state that decides which buttons are enabled.
  // After a details action the window may be gone, which UpdateItemStates checks itself.
  UpdateItemStates();
}

void CBarUpComingMeetingMenuController::OnMeetingOptions(
    LONGLONG meetingNumber, LONGLONG secondNumber, const WCHAR* joinLink, const WCHAR* password,
    BOOL linkFlag, POINT point, BOOL webMeetingFlag, const WCHAR* webMeetingDetails) {
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  if (!HasWindow() || !helper) return;
  // The point comes from the button's position inside the drop-down, so the paint window and its
  // DPI object go along with it.
  DuiLib::CPaintManagerUI* manager = m_pWindow->GetPaintManager();
  helper->ShowMeetingMenu(meetingNumber, secondNumber, joinLink, password, linkFlag,
                          manager->GetPaintWindow(), point, manager->GetDPIObj(), webMeetingFlag,
                          webMeetingDetails);
}

void CBarUpComingMeetingMenuController::OnOpenMeetingDetail(const WCHAR* key) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model && key ? model->FindMeeting(key) : nullptr;
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!meeting || !list) return;
  list->ShowMeetingOnMeetingsPage(meeting->meetingNumber, meeting->secondNumber,
                                  meeting->eventId.GetString());
  // Closing comes last, when the key, which may point into a row's string, is no longer needed.
  if (HasWindow()) m_pWindow->Close(1);
}

// Zero makes SetMeeting hide the options button of link-flagged rows that are not web meetings.
int CBarUpComingMeetingMenuController::CanShowMeetingMenu() { return 0; }

void CBarUpComingMeetingMenuController::OnNotify(UINT id, WPARAM, LPARAM) {
  switch (id) {
    case kNotifyAppNotify4:
    case kNotifyCalendarEventsChanged: Refresh(); return;
    case kNotifyAppEvent22:
    case kNotifyInvitationClosed:
      if (HasWindow()) UpdateItemStates();
      return;
    default: return;
  }
}

void CBarUpComingMeetingMenuController::OnTimer(Vrel::CTimerID*) {
  // The countdown moves with the clock alone, so a meeting nearing its start may reach the primary
  // look without a notification.
  if (HasWindow()) UpdateItemStates();
}
