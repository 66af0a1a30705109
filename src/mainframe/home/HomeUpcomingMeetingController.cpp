/*
 * Connects the upcoming-meeting card to the data model: hub notifications, timer ticks and the
 * panel's own events come in here, and calls on the panel go out. Refresh redraws the whole card
 * from what the model holds, while UpdateActionState recomputes only the status text and the
 * buttons. Neither reloads the model; OnTimer does that on every fifth tick. m_pPanel is set in
 * CreateView and cleared when the view goes, so methods test it, often through IsPanelShown,
 * before they touch the card. Replacing the header picture is a separate path that ends in the
 * panel and in the model's stored path.
 */
#include "mainframe/home/HomeUpcomingMeetingController.h"

#include <new>
#include <string>
#include <string_view>

#include "controls/RoundVerticalLayout.h"
#include "controls/WordArtUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "mainframe/ResourceIds.h"
#include "module/ResourceText.h"
#include "mainframe/home/UpcomingMeetingAction.h"
#include "mainframe/home/UpcomingMeetingHeaderFolder.h"
#include "skarn/TKImage.h"
#include "vadorar/Guid.h"
#include "win32/WinBase.h"
#include "win32/WinCommDlg.h"
#include "win32/WinUser.h"

namespace {

// Each id here has a case in OnNotify. An id added without one reaches the default branch and has
// no effect.
constexpr UINT kCardSubscriptions[] = {
    kNotifySignInResult,         kNotifySignedOutState,
    kNotifyAppNotify4,           kNotifyCalendarEventsChanged,
    kNotifyMeetingListRefreshed, kNotifyInvitationClosed,
    kNotifyAppEvent22,           kNotifyAppNotify25,
    kNotifyMainFramePageChanged, kNotifyMainFrameWideLayout,
};

// The account flag that tells the calendar connection needs attention.
constexpr UINT kAccountFlagCalendarError = 1u << 29;
// The open-web-page kind of a web meeting's address.
constexpr int kOpenWebPageMeeting = 5;

constexpr DWORD kOpenDialogFlags = 0x880800;  // explorer style, sizing, path must exist
// Both buffer sizes count characters, the closing zero included, as the open dialog expects.
constexpr DWORD kPathBuffer = 260;
constexpr DWORD kTitleBuffer = 256;
constexpr int kMaxHeaderWidth = 1920;
constexpr int kMaxHeaderHeight = 1080;

// Creates the folder (ending with a backslash) and the one above it.
void CardCreateFolders(const Vrel::CStringW& folder) {
  // CreateDirectoryW makes one level at a time, so the parent has to come first. For "C:\a\b\" the
  // path becomes "C:\a\b", cut is 4 and the parent is "C:\a". A folder that already exists just
  // makes the call fail, which is why the results are ignored.
  Vrel::CStringW path = folder.Left(folder.GetLength() - 1);
  const int cut = path.ReverseFind(u'\\');
  if (cut > 0) ::CreateDirectoryW(path.Left(cut).GetString(), nullptr);
  ::CreateDirectoryW(path.GetString(), nullptr);
}

// True only for an existing file; a missing path and a directory of that name both give false.
bool CardFileExists(const Vrel::CStringW& path) {
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

CHomeUpcomingMeetingController::CHomeUpcomingMeetingController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kCardSubscriptions) hub->AddHandler(id, this);
}

// The control tree owns the panel, so it can outlive this controller. Its three back pointers are
// therefore cleared here, or it would call into a destroyed object. If the panel went first,
// OnUIEvent has already set m_pPanel to null and there is nothing to detach.
CHomeUpcomingMeetingController::~CHomeUpcomingMeetingController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_cardTimer.Stop();
  if (m_pPanel) {
    m_pPanel->SetController(nullptr);
    m_pPanel->SetEventHandler(nullptr);
    m_pPanel->SetDataSource(nullptr);
  }
}

DuiLib::CControlUI* CHomeUpcomingMeetingController::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  // The null test above must come first: building a string_view from a null pointer is undefined.
  const std::u16string_view name(pstrClass);
  if (name == u"RoundVerticalLayout") return new (std::nothrow) CRoundVerticalLayout();
  if (name == u"WordArt") {
    auto* label = new (std::nothrow) CWordArtUI();
    if (label) label->SetShadowSize(0);
    return label;
  }
  return nullptr;
}

// Despite its name this only looks up an existing child; it creates none.
CPTUIControllerBase* CHomeUpcomingMeetingController::GetOrCreateChildController(UINT id) {
  return FindChildController(id);
}

CPTUIViewBase* CHomeUpcomingMeetingController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  // A repeated call returns the same panel and sets its three pointers again. Once the view has
  // gone and m_pPanel is null, the next call makes a new panel.
  if (!m_pPanel) m_pPanel = new (std::nothrow) CHomeUpcomingMeetingPanel(pManager, this);
  if (!m_pPanel) return nullptr;
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CHomeUpcomingMeetingController::GetView() { return m_pPanel; }

void CHomeUpcomingMeetingController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  // The card starts on the loading page with its bottom bar hidden. The posted OnSignedIn runs
  // later because Refresh and RestoreHeaderImage do nothing while the panel is not visible.
  if (code == 0 && m_pPanel) {
    m_pPanel->BindControls();
    m_pPanel->SelectPage(CHomeUpcomingMeetingPanel::kPageLoading);
    m_pPanel->ShowBottomBar(false);
    // A card made while the sign-in's own notice was being handled missed it: it catches up
    // once the window has placed it.
    if (GetPTUserProfile()) PostMethodInvoke(this, &CHomeUpcomingMeetingController::OnSignedIn);
  } else if (code == 1) {
    // The control tree destroys the panel itself. Forgetting the pointer keeps later timer ticks,
    // notifications and the destructor away from it.
    m_pPanel = nullptr;
  }
}

bool CHomeUpcomingMeetingController::IsPanelShown() const {
  return m_pPanel && m_pPanel->IsVisible();
}

// ---- actions ----

void CHomeUpcomingMeetingController::OnAddCalendar() {
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!list) return;
  list->OpenCalendarPortal();
  list->SyncCalendarEvents(5);
}

// The key is looked up at the time of the click, so a meeting that has left the model since the
// card was drawn is ignored. RunUpcomingMeetingAction returns what is left to do here: open a web
// address, show the detail, or nothing.
void CHomeUpcomingMeetingController::OnMeetingAction(const WCHAR* key) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model ? model->FindMeeting(key) : nullptr;
  if (!meeting) return;
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  if (!control) return;
  switch (RunUpcomingMeetingAction(*meeting, *control)) {
    case EUpcomingMeetingAction::kOpenWebAddress:
      if (GetPTAppAPI())
        PostMethodInvoke(this, &CHomeUpcomingMeetingController::OpenWebAddress,
                         meeting->webAddress);
      break;
    case EUpcomingMeetingAction::kOpenDetail: {
      // The key is held in a local string because the model owns the entry and frees it on Clear
      // or Reload, while OnOpenMeetingDetail does its own lookup.
      const Vrel::CStringW copy = meeting->key;
      OnOpenMeetingDetail(copy.GetString());
      break;
    }
    case EUpcomingMeetingAction::kNone: break;
  }
}

void CHomeUpcomingMeetingController::OnMeetingOptions(LONGLONG meetingNumber, LONGLONG secondNumber,
                                                      const WCHAR* joinLink, const WCHAR* password,
                                                      BOOL linkFlag, POINT point,
                                                      BOOL webMeetingFlag,
                                                      const WCHAR* webMeetingDetails) {
  // The menu needs the card's window and DPI object, which come from the panel's paint manager;
  // without a panel or a manager no menu opens.
  if (!m_pPanel) return;
  DuiLib::CPaintManagerUI* manager = m_pPanel->GetManager();
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  if (!manager || !helper) return;
  helper->ShowMeetingMenu(meetingNumber, secondNumber, joinLink, password, linkFlag,
                          manager->GetPaintWindow(), point, manager->GetDPIObj(), webMeetingFlag,
                          webMeetingDetails);
}

void CHomeUpcomingMeetingController::OnViewMoreMeetings() {
  if (IMeetingListUIManager* list = GetMeetingListUIManager()) list->ShowMeetingsPage();
}

void CHomeUpcomingMeetingController::OnOpenMeetingDetail(const WCHAR* key) {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  tagHomeUpcomingMeeting* meeting = model ? model->FindMeeting(key) : nullptr;
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!meeting || !list) return;
  list->ShowMeetingOnMeetingsPage(meeting->meetingNumber, meeting->secondNumber,
                                  meeting->eventId.GetString());
}

int CHomeUpcomingMeetingController::CanShowMeetingMenu() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* conference = app ? app->GetMeetingAPI() : nullptr;
  // Without the app or its meeting interface the answer is 0, the same as when the menu is not
  // allowed.
  return conference && conference->IsMeetingMenuAllowed(0) ? 1 : 0;
}

// ---- hub ----

void CHomeUpcomingMeetingController::OnNotify(UINT id, WPARAM value1, LPARAM) {
  switch (id) {
    case kNotifySignInResult: OnSignedIn(); return;
    case kNotifySignedOutState:
      // The timer stops first so that no tick reloads the meetings after sign-out. The model
      // clears itself on this same notification; clearing it here too means Refresh sees a total
      // of 0 whichever handler runs first.
      m_cardTimer.Stop();
      if (IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel())
        model->Clear();
      Refresh();
      return;
    case kNotifyAppNotify4:
    case kNotifyCalendarEventsChanged:
    case kNotifyMeetingListRefreshed: Refresh(); return;
    // These two recompute only the status text and the button states; the page and the rows stay
    // as they are.
    case kNotifyInvitationClosed:
    case kNotifyAppEvent22: UpdateActionState(); return;
    case kNotifyAppNotify25: ShowCalendarError(value1 != 0); return;
    case kNotifyMainFramePageChanged:
      if (static_cast<int>(value1) != IPTMainFrameDataModel::kHomePage) return;
      // Refresh first shows what the model already holds, then the calendar sync and the list
      // request ask for newer data. A later kNotifyMeetingListRefreshed or
      // kNotifyCalendarEventsChanged leads to another Refresh.
      UpdateClockTimer();
      RestoreHeaderImage();
      Refresh();
      if (IMeetingListUIManager* list = GetMeetingListUIManager()) list->SyncCalendarEvents(1);
      RequestMeetingItems();
      return;
    case kNotifyMainFrameWideLayout:
      if (!IsPanelShown()) return;
      RestoreHeaderImage();
      Refresh();
      return;
    default: return;
  }
}

// Reached both from the sign-in notification and from the call posted in OnUIEvent, so it can run
// twice for one sign-in, and each step has to bear repeating. Without a profile or a panel it does
// nothing.
void CHomeUpcomingMeetingController::OnSignedIn() {
  if (!GetPTUserProfile() || !m_pPanel) return;
  UpdateClockTimer();
  RestoreHeaderImage();
  Refresh();
  if (IMeetingListUIManager* list = GetMeetingListUIManager()) list->ReloadCalendar();
  // This only turns the error on. Turning it off is left to kNotifyAppNotify25 with a zero value.
  if (GetPTUserProfile()->GetAccountFlags() & kAccountFlagCalendarError) ShowCalendarError(true);
}

void CHomeUpcomingMeetingController::ShowCalendarError(bool show) {
  if (m_pPanel) m_pPanel->ShowCalendarError(show);
}

// ---- what the card shows ----

int CHomeUpcomingMeetingController::GetOtherMeetingCount() {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!model) return 0;
  // With 5 meetings counted and 2 kept the result is 3. Calendar events whose start could not be
  // parsed are in the total too, so they count among the others.
  return model->GetTotalCount() - static_cast<int>(model->GetMeetings().size());
}

void CHomeUpcomingMeetingController::Refresh() {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  // While the list is loading the card keeps its present page, so a half-filled list does not
  // flash up as "no meeting".
  if (!IsPanelShown() || !model || !list || list->IsMeetingListLoading()) return;
  const bool offer = list->IsCalendarNotConnected() != 0;
  const int total = model->GetTotalCount();
  const HomeUpcomingMeetingList& meetings = model->GetMeetings();
  // The test is on the total, not on the kept list, so the empty page appears only when the last
  // reload counted nothing at all.
  if (total == 0) {
    m_pPanel->ShowNoMeeting(offer);
    m_pPanel->ShowBottomBar(false);
    return;
  }
  if (meetings.size() == 1) {
    m_pPanel->SelectPage(CHomeUpcomingMeetingPanel::kPageSingle);
    m_pPanel->ShowSingleMeeting(*meetings[0]);
    UpdateHostLine();
  } else {
    m_pPanel->SelectPage(CHomeUpcomingMeetingPanel::kPageList);
    m_pPanel->ShowMeetingList(meetings);
  }
  // Comes after the page has been chosen and filled, since it writes into either the single page
  // or the list page, depending on the same meeting count.
  UpdateActionState();
  const int others = GetOtherMeetingCount();
  // The bar has two uses: offering to add a calendar and leading to the other meetings. With 0
  // others and a connected calendar it is hidden; 3 others, or an unconnected calendar alone,
  // bring it up.
  if (others < 1 && !offer) {
    m_pPanel->ShowBottomBar(false);
    return;
  }
  m_pPanel->ShowBottomBar(true);
  if (offer) m_pPanel->ShowBottomAddCalendar(true);
  m_pPanel->UpdateViewMoreButton(offer, others);
}

void CHomeUpcomingMeetingController::UpdateActionState() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!app || !IsPanelShown() || !model) return;
  const HomeUpcomingMeetingList& meetings = model->GetMeetings();
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (meetings.empty() || !meetings[0] || !helper || !list) return;
  IYLPTAppMeetingAPI* conference = app->GetMeetingAPI();
  // Without a meeting interface the state and the active number are both 0, which the code below
  // treats as no running meeting.
  const int status = conference ? conference->GetMeetingState() : 0;
  const LONGLONG active = conference ? conference->GetCurrentMeetingNumber() : 0;
  const int n = static_cast<int>(meetings.size());
  const tagHomeUpcomingMeeting& first = *meetings[0];
  Vrel::CStringW text;
  int flag = 0;
  // The first entry's times and the number of entries determine one text and one flag, which serve
  // for the whole card.
  list->GetStartStatusText(first.start, first.end, n, text, flag);
  if (n == 1) {
    // The test for zero matters: a calendar event without a number has meetingNumber 0, and active
    // is also 0 when there is no meeting interface, so the two would otherwise match.
    if (first.meetingNumber != 0 && first.meetingNumber == active) {
      if (status == 1) text = module_res::Text(mainframe_res::kStringCardPreparingMeeting);
      else if (status == 2) text = module_res::Text(mainframe_res::kStringCardInMeeting);
    }
    // A kind 2 entry has neither a number nor a join text, and its action stays enabled while
    // another meeting runs. With status 2, kind 1 is disabled and kind 2 enabled, unless
    // inProgressFlag is set, which disables both.
    const bool actionEnabled = (first.kind == 2 || status == 0) && first.inProgressFlag == 0;
    const bool optionsEnabled =
        helper->HasMenuItems(first.meetingNumber, first.secondNumber, first.linkFlag);
    m_pPanel->UpdateSingleActionState(text, flag, actionEnabled, optionsEnabled);
    m_pPanel->UpdateSingleAccName();
  } else {
    m_pPanel->UpdateListActionState(text, flag, status == 0);
  }
}

void CHomeUpcomingMeetingController::UpdateHostLine() {
  IMeetingListUIManager* list = GetMeetingListUIManager();
  IUserProfile* profile = GetPTUserProfile();
  IYLPTAppAPI* app = GetPTAppAPI();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!list || !profile || !app || !m_pPanel || !model || model->GetMeetings().empty()) return;
  const tagHomeUpcomingMeeting& meeting = *model->GetMeetings()[0];
  // Read own by its assignment: for an event with an id and a positive number it is true when
  // IsMyEmail says no to the host. For other entries, such as app meetings, which get no event id,
  // it stays true.
  bool own = true;
  if (!meeting.eventId.IsEmpty() && meeting.meetingNumber > 0)
    own = !list->IsMyEmail(meeting.host.GetString());
  bool show = false;
  // Option A leaves the decision to own alone. Without it, option B and at least one running
  // meeting are needed as well, so B with a running count of 0 hides the line.
  if (profile->HostLineOptionA()) show = own;
  else show = app->GetRunningMeetingCount() != 0 && profile->HostLineOptionB() && own;
  if (DuiLib::CControlUI* line = m_pPanel->GetHostLine()) line->SetVisible(show);
}

// ---- the timer and the header ----

void CHomeUpcomingMeetingController::OnTimer(Vrel::CTimerID*) {
  if (m_pPanel) m_pPanel->UpdateClock();
  // Ticks 1 to 4 refresh only the status; the fifth resets the counter and reloads, which at 1000
  // ms a tick means every 5 seconds.
  if (++m_nTicks < kReloadTicks) {
    UpdateActionState();
    return;
  }
  m_nTicks = 0;
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!model) return;
  // Both counts are taken before Reload, which empties the model first. If 1 of 3 meetings was
  // kept and a second one starts, others drops from 2 to 1 and kept rises to 2, so Refresh moves
  // the card from the single page to the list.
  const int others = GetOtherMeetingCount();
  const size_t kept = model->GetMeetings().size();
  model->Reload();
  if (others == GetOtherMeetingCount() && kept == model->GetMeetings().size()) UpdateActionState();
  else Refresh();
}

void CHomeUpcomingMeetingController::UpdateClockTimer() {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  // The page is read from the main frame's model, so callers need not know it. Without that model
  // the timer is stopped.
  if (frame && frame->GetPage() == IPTMainFrameDataModel::kHomePage)
    m_cardTimer.Start(kTimerMs, this);
  else m_cardTimer.Stop();
}

void CHomeUpcomingMeetingController::RequestMeetingItems() {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (frame && list && frame->GetPage() == IPTMainFrameDataModel::kHomePage)
    list->RequestMeetingList(1);
}

void CHomeUpcomingMeetingController::RestoreHeaderImage() {
  if (!IsPanelShown()) return;
  m_pPanel->UpdateClock();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  Vrel::CStringW path;
  if (model && model->GetHeaderImagePath(path)) {
    // The stored file can vanish between runs. In that case the stored path is replaced in the
    // model and the card falls through to the default picture.
    if (CardFileExists(path)) {
      m_pPanel->SetHeaderImage(path);
      return;
    }
    model->SetHeaderImagePath(u"");
  }
  m_pPanel->SetDefaultHeaderImage();
}

void CHomeUpcomingMeetingController::OpenWebAddress(Vrel::CStringW address) {
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->OpenWebPage(kOpenWebPageMeeting, address.GetString());
}

// Runs in one pass: pick a file, prepare a new target in the user's folder, reduce or copy the
// picture into it, then switch the card and the stored path. Each early return leaves the present
// picture in place.
void CHomeUpcomingMeetingController::OnChangeHeaderImage() {
  // The user picks a picture.
  const Vrel::CStringW allText = module_res::Text(mainframe_res::kStringCardPictureFilter);
  // The dialog reads the filter as pairs of text and pattern, each ended by a zero character. A
  // u16string can hold those zeros inside; a plain zero-terminated string would end at the first
  // one.
  std::u16string filter(allText.View());
  for (const char16_t* part :
       {u"", u"*.bmp;*.png;*.jpg;*.jpe;*.jpeg", u"PNG(*.png)", u"*.png",
        u"JPEG(*.jpg;*.jpe;*.jpeg)", u"*.jpg;*.jpe;*.jpeg", u"BMP(*.bmp)", u"*.bmp", u""}) {
    filter += part;
    filter += u'\0';
  }
  // The first entry's text is already in place: the loop's first part only ends it.
  WCHAR file[kPathBuffer] = {};
  WCHAR title[kTitleBuffer] = {};
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = ::GetActiveWindow();
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = kPathBuffer;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = kTitleBuffer;
  ofn.Flags = kOpenDialogFlags;
  ofn.lpstrDefExt = u"*.*";
  // False means the user cancelled or the dialog failed. The dialog runs its own message loop, so
  // the app, the profile and the panel are tested after it rather than before.
  if (!::GetOpenFileNameW(&ofn) || !GetPTAppAPI()) return;
  const Vrel::CStringW chosen(file);

  // The user's picture folder; a user name that could lead out of the data folder
  // gives none.
  if (!GetPTUserProfile()) return;
  Vrel::CStringW folder;
  GetUpcomingMeetingHeaderFolder(folder);
  if (folder.IsEmpty()) return;
  CardCreateFolders(folder);
  // The folder ends with a backslash, so the name is simply appended. A new GUID gives a path
  // different from the stored one, which SetHeaderImagePath needs: it ignores an unchanged path.
  // The copy below refuses to overwrite, hence the delete.
  const Vrel::CStringW target = folder + Vrel::VrelGUID::GetStr();
  ::DeleteFileW(target.GetString());

  // Pictures above 1920 x 1080 are reduced and saved as PNG.
  Skarn::CTKImage image;
  // Loading also proves that the file is a readable picture, even when it is later copied
  // unchanged.
  if (!image.LoadFromFile(chosen.GetString())) return;
  bool stored = false;
  // One side over the limit is enough: 1920 x 1200 is reduced, 1920 x 1080 is not. If resizing or
  // saving fails, stored stays false and the plain copy is tried instead.
  if (image.GetImageWidth() > kMaxHeaderWidth || image.GetImageHeight() > kMaxHeaderHeight) {
    if (image.ResizeToSuit2KVideo()) stored = image.SaveToPngFile(target.GetString()) != FALSE;
  }

  // Any other picture is copied as it is. Only a picture that reached the folder replaces
  // the previous one.
  if (!m_pPanel) return;
  if (!stored) stored = ::CopyFileW(chosen.GetString(), target.GetString(), TRUE) != FALSE;
  if (!stored) return;
  // The panel switches before the model is told, because SetHeaderImagePath may delete the
  // previous picture's file.
  m_pPanel->SetHeaderImage(target);
  if (IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel())
    model->SetHeaderImagePath(target.GetString());
}
