#include "mainframe/home/HomePageController.h"

#include <map>
#include <new>

#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/IYLPTAppThirdAPI.h"
#include "mainframe/IPTMainFrameDataModel.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomeUpcomingMeetingController.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/MeetingActionText.h"
#include "mainframe/menus/BarUpComingMeetingMenuController.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "mainframe/menus/NewMeetingMenuController.h"
#include "mainframe/menus/PTMenuController.h"
#include "mainframe/menus/ShareMenuController.h"
#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/IMeetingScheduleUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"

namespace {

constexpr UINT kHpcSubscriptions[] = {
    kNotifySignInResult,          kNotifySignedOutState,      kNotifyAppNotify4,
    kNotifyCalendarEventsChanged, kNotifyInvitationClosed,    kNotifyAppEvent22,
    kNotifyMainFramePageChanged,  kNotifyMainFrameWideLayout, kNotifyStartWithVideoChanged,
};

constexpr WCHAR kHpcReturnReason[] = u"Return to conference from MainFrame Big button OnStartCall";
// Conference types of plain meetings; any other type is a share session.
constexpr int kHpcPlainType = 0;
constexpr int kHpcPlainTypeB = 50;
// The open-web-page kind of a web meeting's address.
constexpr int kHpcOpenWebPageMeeting = 5;

bool HpcIsClass(LPCTSTR pstrClass, const WCHAR* name) {
  return pstrClass && DuiLib::CompareNoCase(pstrClass, name) == 0;
}

IYLPTAppMeetingAPI* HpcConference() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMeetingAPI() : nullptr;
}

int HpcConfStatus() {
  IYLPTAppMeetingAPI* conference = HpcConference();
  return conference ? conference->GetMeetingState() : CHomePageController::kConfNone;
}

// A web address the bar opens: only an "http://" or "https://" address.
bool HpcIsWebAddress(const Vrel::CStringW& address) {
  const Vrel::CStringW lower = Vrel::CStringW(address).MakeLower();
  return lower.Find(u"http://") == 0 || lower.Find(u"https://") == 0;
}

}  // namespace

CHomePageController::CHomePageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kHpcSubscriptions) hub->AddHandler(id, this);
}

CHomePageController::~CHomePageController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_barTimer.Stop();
}

CPTUIControllerBase* CHomePageController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  if (controllerId != kUpcomingMeetingId) return nullptr;
  auto* child = new (std::nothrow) CHomeUpcomingMeetingController(this);
  if (!child) return nullptr;
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

DuiLib::CControlUI* CHomePageController::CreateControlEx(LPCTSTR pstrClass,
                                                         DuiLib::CPaintManagerUI* pManager) {
  if (HpcIsClass(pstrClass, u"UpcomingMeetingPanel")) {
    CPTUIControllerBase* card = GetOrCreateChildController(kUpcomingMeetingId);
    return card ? dynamic_cast<DuiLib::CControlUI*>(card->CreateView(pManager)) : nullptr;
  }
  if (HpcIsClass(pstrClass, u"NotifyBarContainer"))
    return new (std::nothrow) CNotifyBarContainerUI();
  return nullptr;
}

CPTUIViewBase* CHomePageController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(m_pPaintManager);
}

CHomePagePanel* CHomePageController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CHomePagePanel(pManager, this);
}

void CHomePageController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  if (code == 1) {
    m_barTimer.Stop();
    m_pPaintManager = nullptr;
  }
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
  if (code != 0 || !m_pPanel) return;
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  m_pPanel->InitPanel(!frame || frame->IsLandscapeMode() != 0);
}

bool CHomePageController::IsPanelShown() const {
  if (!m_pPanel || !m_pPanel->IsVisible()) return false;
  DuiLib::CPaintManagerUI* pm = m_pPanel->GetManager();
  return pm && ::IsWindowVisible(pm->GetPaintWindow());
}

// ---- clicks ----

void CHomePageController::OnOpenSettings() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CYLPTUI* ui = GetYLPTUI();
  if (!app || !ui) return;
  app->PrepareSettings();
  app->ShowOwnedDialog(ui->GetTrayIconHwnd(), 0, 0);
}

void CHomePageController::OnStartMeeting() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!app || !control || !options) return;
  // A running meeting comes to the front instead.
  IYLPTAppMeetingAPI* conference = app->GetMeetingAPI();
  if (conference && conference->GetMeetingState() == kConfRunning) {
    conference->ReturnToConf(u"", kHpcReturnReason);
    return;
  }
  // The start is reported, with whether it starts without video.
  const bool video = options->IsStartWithVideo() != 0;
  SendWebServiceRequest(0, 0, 0, video ? 0 : 1, std::map<int, Vrel::CStringW>());
  control->StartInstantMeeting(video);
}

CPTUIControllerBase* CHomePageController::GetMenuChild(UINT id) {
  CPTMenuController* menus = GetPTMenuController();
  return menus ? menus->GetOrCreateChildController(id) : nullptr;
}

bool CHomePageController::GetArrowPoint(DuiLib::CControlUI* control, int rightInset, bool centre,
                                        POINT& point) {
  if (!m_pPanel || !control) return false;
  DuiLib::CPaintManagerUI* pm = m_pPanel->GetManager();
  if (!pm || !::IsWindow(pm->GetPaintWindow())) return false;
  const RECT rc = control->GetPos();
  point.x = centre ? (rc.left + rc.right) / 2 : rc.right - rightInset;
  point.y = rc.bottom;
  m_pPanel->ClientToScreenHdpi(point);
  return true;
}

void CHomePageController::OnNewMeetingDropdown() {
  auto* menu = dynamic_cast<CNewMeetingMenuController*>(
      GetMenuChild(CNewMeetingMenuController::kControllerId));
  POINT point{};
  if (!menu || !m_pPanel || !GetArrowPoint(m_pPanel->GetNewMeetingArrow(), 0, true, point)) return;
  menu->ShowMenu(m_pPanel->GetManager()->GetPaintWindow(), point);
}

void CHomePageController::OnJoinMeeting() {
  if (IMeetingControlUIManager* control = GetMeetingControlUIManager()) control->ShowJoinMeeting();
}

void CHomePageController::OnScheduleMeeting() {
  if (IMeetingScheduleUIManager* schedule = GetMeetingScheduleUIManager())
    schedule->ShowScheduler();
}

void CHomePageController::OnDirectShare() {
  if (IDirectShareUIManager* share = GetDirectShareUIManager()) share->StartDirectShare(1);
}

void CHomePageController::OnShareDropdown() {
  auto* menu =
      dynamic_cast<CShareMenuController*>(GetMenuChild(CShareMenuController::kControllerId));
  POINT point{};
  if (!menu || !m_pPanel || !GetArrowPoint(m_pPanel->GetShareArrow(), 0, true, point)) return;
  menu->ShowMenu(m_pPanel->GetManager()->GetPaintWindow(), point);
}

void CHomePageController::OnCallRoomSystem() {
  // The room-system call window is not built: its button stays disabled.
}

void CHomePageController::OnViewMoreBarMeetings() {
  auto* menu = dynamic_cast<CBarUpComingMeetingMenuController*>(
      GetMenuChild(CBarUpComingMeetingMenuController::kControllerId));
  POINT point{};
  if (!menu || !m_pPanel || !GetArrowPoint(m_pPanel->GetBarViewMore(), 6, false, point)) return;
  menu->ShowMenu(m_pPanel->GetManager()->GetPaintWindow(), point);
}

void CHomePageController::OnBarMeetingOptions(const WCHAR* key, POINT point) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model && key ? model->FindMeeting(key) : nullptr;
  if (!meeting || !m_pPanel) return;
  DuiLib::CPaintManagerUI* pm = m_pPanel->GetManager();
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  if (!pm || !helper) return;
  helper->ShowMeetingMenu(meeting->meetingNumber, meeting->secondNumber,
                          meeting->joinLink.GetString(), meeting->password.GetString(),
                          meeting->linkFlag, pm->GetPaintWindow(), point, pm->GetDPIObj(),
                          meeting->webMeetingFlag, meeting->webMeetingDetails.GetString());
}

void CHomePageController::OnJoinBarMeeting(const WCHAR* key) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model && key ? model->FindMeeting(key) : nullptr;
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  if (!meeting || !control) return;
  if (meeting->kind == 0 && meeting->meetingNumber != 0) {
    control->StartMeetingByNumber(meeting->meetingNumber);
  } else if (meeting->kind == 1 && meeting->webMeetingFlag != 0) {
    // Only a web address is handed to the browser: the address comes from the organizer.
    if (GetPTAppAPI() && !meeting->webAddress.IsEmpty() && HpcIsWebAddress(meeting->webAddress))
      PostMethodInvoke(this, &CHomePageController::OpenWebAddress, meeting->webAddress);
  } else if (meeting->kind == 1 && meeting->meetingNumber != 0) {
    control->LaunchJoinMeetingLink(meeting->meetingNumber,
                                   std::u16string(meeting->password.View()));
  } else if (meeting->kind == 1 && !meeting->joinLink.IsEmpty()) {
    if (HpcIsWebAddress(meeting->joinLink))
      control->JoinMeetingByUrl(meeting->joinLink.GetString(), meeting->password.GetString());
  } else if (meeting->kind == 2) {
    if (IMeetingListUIManager* list = GetMeetingListUIManager())
      list->ShowMeetingOnMeetingsPage(meeting->meetingNumber, meeting->secondNumber,
                                      meeting->eventId.GetString());
  }
  RefreshBarJoinButton();
}

void CHomePageController::OpenWebAddress(Vrel::CStringW address) {
  if (IYLPTAppAPI* app = GetPTAppAPI())
    app->OpenWebPage(kHpcOpenWebPageMeeting, address.GetString());
}

// ---- the big buttons ----

// Status 0 no conference, 1 one being prepared (or the direct-share window open), 2 one
// running: a share session keeps only its stop-sharing button, a plain meeting turns the
// start button into return-to-meeting. Any other status leaves the buttons as they are.
void CHomePageController::UpdateActionButtons() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IDirectShareUIManager* share = GetDirectShareUIManager();
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  if (!IsPanelShown() || !app || !share || !control) return;
  IYLPTAppMeetingAPI* conference = app->GetMeetingAPI();
  const int type = conference ? conference->GetMeetingSubState() : kHpcPlainType;
  const bool shareType = type != kHpcPlainType && type != kHpcPlainTypeB;
  const bool scheduleEnabled = app->CanHostMeeting() != FALSE;
  const bool startEnabled = control->CanStartMeeting() != FALSE;
  int status = conference ? conference->GetMeetingState() : kConfNone;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (container && container->IsDirectShareWndVisible()) status = kConfPreparing;
  const bool sharingDisabled = share->IsDirectShareDisabled();
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!options) return;
  const bool video = options->IsStartWithVideo() != 0;
  IYLPTAppThirdAPI* third = app->GetThirdAPI();
  m_pPanel->ShowRoomSystemEntry(third && third->IsRoomSystemCallEnabled() != FALSE);

  CHomePagePanel* panel = m_pPanel;
  // Scheduling and sharing to a room open windows of their own; until the scheduler and the
  // direct-share windows exist their buttons stay disabled.
  const bool canSchedule = scheduleEnabled && GetMeetingScheduleUIManager() != nullptr;
  const bool canShare = share->IsDirectShareAvailable();
  switch (status) {
    case kConfNone:
      panel->SetStartButton(true, video, startEnabled);
      panel->EnableScheduleButton(canSchedule);
      panel->EnableJoinButton(true);
      panel->SetShareButton(true, canShare);
      break;
    case kConfPreparing:
      panel->SetStartButton(true, video, false);
      panel->EnableScheduleButton(canSchedule);
      panel->EnableJoinButton(false);
      panel->SetShareButton(!shareType, shareType && canShare);
      break;
    case kConfRunning:
      panel->SetStartButton(shareType, video, !shareType);
      panel->EnableScheduleButton(canSchedule);
      panel->EnableJoinButton(false);
      panel->SetShareButton(!shareType, shareType && canShare);
      break;
    default: break;
  }
  // The room-system call window is not built yet: its button stays disabled whatever the
  // status.
  panel->EnableRoomSystemButton(false);
  if (sharingDisabled) {
    panel->SetShareButton(true, false);
    panel->SetShareToolTip(module_res::Text(mainframe_res::kStringHomeSharePolicyTip));
  } else {
    panel->SetShareToolTip(Vrel::CStringW());
  }
}

// ---- the upcoming-meeting bar ----

void CHomePageController::RefreshUpcomingBar() {
  if (!m_pPanel) return;
  // The personal meeting's video setting, which the bar's start follows.
  if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel()) options->SyncFromPMI();
  // Only the narrow layout has the bar.
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!frame || frame->IsLandscapeMode() != 0 || !model) return;
  m_pPanel->ClearBarKey();
  // No meeting: no bar.
  const HomeUpcomingMeetingList& meetings = model->GetMeetings();
  const int n = static_cast<int>(meetings.size());
  if (n == 0) {
    m_pPanel->UpdateUpcomingBar(false, false, false, Vrel::CStringW(), Vrel::CStringW(), false, 0);
    return;
  }
  const tagHomeUpcomingMeeting* first = meetings.front().get();
  if (!first) return;
  if (n == 1) {
    // One meeting: its time, topic and action.
    Vrel::CStringW info = first->timeText;
    info += u" ";
    info += first->topic;
    const Vrel::CStringW joinText = GetMeetingActionText(first->kind);
    CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
    const bool more = helper && (helper->HasMenuItems(first->meetingNumber, first->secondNumber,
                                                      first->linkFlag) ||
                                 first->webMeetingFlag != 0);
    m_pPanel->UpdateUpcomingBar(true, false, more, info, joinText, first->inProgressFlag != 0, 1);
    m_pPanel->SetBarKey(first->key);
    RefreshBarJoinButton();
    return;
  }
  // Several: the first one's countdown and the view-more button.
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!list) return;
  Vrel::CStringW status;
  int flag = 0;
  const int result = list->GetStartStatusText(first->start, first->end, n, status, flag);
  m_pPanel->UpdateUpcomingBar(true, true, false, status, Vrel::CStringW(), result == 2, n);
}

void CHomePageController::RefreshBarJoinButton() {
  if (!m_pPanel) return;
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model && !m_pPanel->GetBarKey().IsEmpty()
                                        ? model->FindMeeting(m_pPanel->GetBarKey().GetString())
                                        : nullptr;
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  if (!meeting || !control) return;
  const LONGLONG number =
      meeting->secondNumber != 0 ? meeting->secondNumber : meeting->meetingNumber;
  const bool enabled = (meeting->kind == 2 || HpcConfStatus() == kConfNone) &&
                       control->IsMeetingInProgress(number) == FALSE;
  m_pPanel->EnableBarJoinButton(enabled);
}

void CHomePageController::UpdateBarTimer() {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  if (IsPanelShown() && frame && frame->IsLandscapeMode() == 0) {
    if (!m_barTimer.IsRunning()) m_barTimer.Start(kBarTimerMs, this);
  } else {
    m_barTimer.Stop();
  }
}

void CHomePageController::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_barTimer) return;
  RefreshUpcomingBar();
  // An open drop-down of the bar's meetings follows the same list.
  CPTMenuController* menus = GetPTMenuController();
  auto* dropDown =
      menus ? dynamic_cast<CBarUpComingMeetingMenuController*>(
                  menus->FindChildController(CBarUpComingMeetingMenuController::kControllerId))
            : nullptr;
  if (dropDown && dropDown->HasWindow()) dropDown->Refresh();
}

void CHomePageController::OnPageChanged(int page) {
  UpdateActionButtons();
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  if (!frame) return;
  if (page == IPTMainFrameDataModel::kHomePage && frame->IsLandscapeMode() == 0) {
    RefreshUpcomingBar();
    m_barTimer.Start(kBarTimerMs, this);
  } else {
    m_barTimer.Stop();
  }
}

void CHomePageController::OnLandscapeChanged(bool wide) {
  if (!m_pPanel) return;
  m_pPanel->SetLandscape(wide);
  if (wide) {
    m_barTimer.Stop();
    m_pPanel->UpdateUpcomingBar(false, false, false, Vrel::CStringW(), Vrel::CStringW(), false, 0);
    return;
  }
  if (!IsPanelShown()) {
    m_barTimer.Stop();
    return;
  }
  m_barTimer.Start(kBarTimerMs, this);
  RefreshUpcomingBar();
}

// ---- hub ----

void CHomePageController::OnNotify(UINT id, WPARAM value1, LPARAM) {
  switch (id) {
    case kNotifySignInResult:
      if (static_cast<int>(value1) != 0) return;
      UpdateActionButtons();
      UpdateBarTimer();
      return;
    case kNotifySignedOutState:
      UpdateActionButtons();
      m_barTimer.Stop();
      return;
    case kNotifyAppNotify4:
    case kNotifyCalendarEventsChanged: RefreshUpcomingBar(); return;
    case kNotifyInvitationClosed:
    case kNotifyAppEvent22:
      UpdateActionButtons();
      RefreshBarJoinButton();
      return;
    case kNotifyMainFramePageChanged: OnPageChanged(static_cast<int>(value1)); return;
    case kNotifyMainFrameWideLayout: OnLandscapeChanged(static_cast<int>(value1) == 1); return;
    case kNotifyStartWithVideoChanged: {
      CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
      if (!m_pPanel || !options) return;
      // Only the start button of no running conference shows the video choice; otherwise
      // the status table keeps the button it gave. The choice changes the button's look,
      // never whether a meeting may start.
      if (HpcConfStatus() == kConfNone) {
        IMeetingControlUIManager* control = GetMeetingControlUIManager();
        const bool startEnabled = control && control->CanStartMeeting() != FALSE;
        m_pPanel->SetStartButton(true, options->IsStartWithVideo() != 0, startEnabled);
      } else {
        UpdateActionButtons();
      }
      return;
    }
    default: return;
  }
}
