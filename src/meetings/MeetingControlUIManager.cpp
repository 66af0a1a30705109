/*
 * Turns the meeting requests of the home page and the menus into calls on the app module's
 * conference face, meeting item manager and web service. The methods fetch these faces anew on
 * each call and refuse when a needed one is missing. The state they share is the pending pair of
 * action and meeting number: a request method stores the number before it asks the backend,
 * SetPendingAction stores what is to follow, and ClearPending resets both. An active SIP call
 * blocks both ways of starting a meeting and the join dialog.
 */
#include "meetings/MeetingControlUIManager.h"

#include "host/IKavoMessenger.h"
#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IWebService.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/ScheduleForHostInfo.h"
#include "account/IPTUIAccountManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "skarn/Clipboard.h"
#include "skarn/ConfNumber.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"

namespace {

// The conference face's video options of an instant meeting.
constexpr int kMcVideoOn = 3;
constexpr int kMcVideoOff = 4;
// Start results with a meaning of their own: the client must be updated first, and a
// meeting that can't be joined now.
constexpr int kMcErrorUpdateRequired = 8;
constexpr int kMcErrorCannotJoinNow = 14;

// The personal meeting number; 0 without the option model or a personal meeting.
LONGLONG McPMINumber() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options ? options->GetPMINumber() : 0;
}

IYLPTAppMeetingAPI* McMeetingAPI() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMeetingAPI() : nullptr;
}

// Ungrouped digits for links and backend requests; the grouped form for the clipboard comes from
// ConfNumberToString.
Vrel::CStringW McDecimal(LONGLONG number) {
  Vrel::CStringW text;
  text.Format(u"%lld", number);
  return text;
}

}  // namespace

CMeetingControlUIManager::CMeetingControlUIManager() = default;
CMeetingControlUIManager::~CMeetingControlUIManager() = default;

// The start-meeting-in-SIP detour arrives with its window; a start during a SIP call is
// refused until then.
BOOL CMeetingControlUIManager::StartMeetingByNumber(LONGLONG meetingNumber) {
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->IsSipCallActive()) return FALSE;
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  // The face's answer is passed on as it is, and a refusal shows nothing to the user, unlike in
  // StartInstantMeeting.
  return meetings ? meetings->StartMeeting(meetingNumber) : 0;
}

// The meetings page's set-up, and the chat's starts and calls, arrive with the meetings
// subsystem's remaining parts; until then they take no request.
void CMeetingControlUIManager::Prepare() {}
void CMeetingControlUIManager::Open(int) {}
BOOL CMeetingControlUIManager::CallRoomSystem(const WCHAR*, int, int, int) { return FALSE; }
BOOL CMeetingControlUIManager::StartMeetingWithBuddy(const WCHAR*, int, int) { return FALSE; }
BOOL CMeetingControlUIManager::GetVideoPreference(const WCHAR*) { return FALSE; }
BOOL CMeetingControlUIManager::StartMeetingWithSession(const WCHAR*, int, BOOL) { return FALSE; }

// Builds the link as web domain, "/j/", number and, when there is a passcode, "?pwd=" with it.
// Number 123456789 and passcode "ab" give the domain followed by "/j/123456789?pwd=ab". Number 0
// is refused, as it names no meeting.
int CMeetingControlUIManager::LaunchJoinMeetingLink(LONGLONG meetingNumber,
                                                    std::u16string passcode) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IWebService* web = app ? app->GetWebService() : nullptr;
  IYLPTAppMeetingAPI* meetings = app ? app->GetMeetingAPI() : nullptr;
  if (!web || !meetings || meetingNumber == 0) return 0;
  Vrel::CStringW link(web->GetWebDomain(0) ? web->GetWebDomain(0) : u"");
  // A domain that ends in "/" would otherwise give "//j/".
  link.TrimRight(u'/');
  link += u"/j/";
  link += McDecimal(meetingNumber);
  if (!passcode.empty()) {
    link += u"?pwd=";
    link += passcode.c_str();
  }
  return meetings->OpenMeetingLink(link, 1);
}

int CMeetingControlUIManager::JoinMeetingByUrl(const WCHAR* address, const WCHAR* passcode) {
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  if (!meetings) return 0;
  tagJoinMeetingParam param;
  // Null texts become empty ones here, so callers such as JoinByPersonalLink may pass a null
  // password on.
  param.joinAddress = address ? address : u"";
  param.passcode = passcode ? passcode : u"";
  int result = 0;
  // Only the face's return value reaches the caller; the code it writes to result is dropped.
  return meetings->JoinMeeting(result, param);
}

// Builds the web domain, "/my/" and the link name into an address and leaves the join to
// JoinMeetingByUrl. An empty name is refused, since the address would then name nobody.
int CMeetingControlUIManager::JoinByPersonalLink(const WCHAR* personalLink, const WCHAR* password) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IWebService* web = app ? app->GetWebService() : nullptr;
  if (!web || !personalLink || !*personalLink) return 0;
  Vrel::CStringW link(web->GetWebDomain(0) ? web->GetWebDomain(0) : u"");
  link.TrimRight(u'/');
  link += u"/my/";
  link += personalLink;
  return JoinMeetingByUrl(link.GetString(), password);
}

// Only puts the question: the meeting number goes to the prompt along with the text, and 1 means
// that the user was asked, not that the meeting was deleted. The text has up to three parts in a
// fixed order: the recurring-meeting sentence, the part about another host's meeting, and the
// notice.
int CMeetingControlUIManager::ConfirmDeleteMeeting(LONGLONG meetingNumber) {
  using namespace meetings_res;
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingItemMgr* mgr = app ? GetMeetingItemMgr() : nullptr;
  IUserProfile* profile = GetPTUserProfile();
  IMeetingItem* item = mgr ? mgr->GetMeetingItem(meetingNumber) : nullptr;
  // A non-null item implies a non-null mgr and app, which is why both are used untested below.
  if (!profile || !item) return 0;
  const Vrel::CStringW myId(profile->GetUserId() ? profile->GetUserId() : u"");
  const Vrel::CStringW hostId(item->GetHostId() ? item->GetHostId() : u"");
  // Two empty ids would compare equal and make another host's meeting look like the user's own.
  if (myId.IsEmpty() || hostId.IsEmpty()) return 0;
  const bool mine = myId == hostId;

  // The question is markup: the host's name and the link come from the backend and are
  // shown as they are.
  Vrel::CStringW othersPart;
  if (!mine) {
    Vrel::CStringW hostName(item->GetHostName() ? item->GetHostName() : u"");
    hostName.Trim();
    if (hostName.IsEmpty()) {
      // Without a name on the item, the host is looked up by id among the schedule-for hosts, and
      // the first match lends its account text. With no match the name stays empty and the
      // question is still asked.
      const int count = app->GetScheduleForHostCount();
      for (int i = 0; i < count; ++i) {
        tagScheduleForHostInfo host;
        if (!app->GetScheduleForHost(i, host) || host.hostId != hostId.GetString()) continue;
        hostName = host.account.c_str();
        break;
      }
    }
    const Vrel::CStringW trash(profile->GetTrashCanLink() ? profile->GetTrashCanLink() : u"");
    othersPart = module_res::Formatted(kStringDeleteOthersMeeting,
                                       module_res::MarkupEscaped(hostName).GetString(),
                                       module_res::MarkupEscaped(trash).GetString());
  }
  const Vrel::CStringW noticePart = module_res::Formatted(kStringDeleteMeetingNotice, u"");
  Vrel::CStringW message;
  if (mgr->IsRecurringMeeting(meetingNumber)) {
    // Either the account switch or the bit of value 2 selects the series text: flags 6 (binary
    // 110) have that bit, flags 5 (binary 101) do not.
    const bool series =
        profile->IsAccountSwitchSet() || (profile->GetMeetingOptionFlags() & 2) != 0;
    message =
        module_res::Text(series ? kStringDeleteRecurringSeries : kStringDeleteRecurringOccurrence);
  }
  // For a one-time meeting of the user's own both earlier parts are empty and the notice stands
  // alone.
  message += othersPart;
  message += noticePart;
  const Vrel::CStringW trashLink(profile->GetTrashCanLink() ? profile->GetTrashCanLink() : u"");
  CYLWndContainer::GetInstance()->ShowPrompt13(
      GetMainFrameHwnd(), static_cast<ULONGLONG>(meetingNumber), message, trashLink);
  return 1;
}

// The scheduler's waiting window arrives with the scheduler; the request is sent anyway.
int CMeetingControlUIManager::RequestMeetingForEdit(LONGLONG meetingNumber) {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!mgr || !mgr->GetMeetingItem(meetingNumber)) return 0;
  // Stored before the request goes out, so that an answer arriving during the call already finds
  // it. There is one slot: a later request replaces the number of an earlier one.
  m_pendingMeetingNumber = meetingNumber;
  mgr->RequestMeetingDetail(McDecimal(meetingNumber), u"");
  return 1;
}

// Unlike RequestMeetingForEdit, this does not require the meeting to be among the manager's items;
// the backend is asked for any number.
int CMeetingControlUIManager::RequestMeetingInfo(LONGLONG meetingNumber) {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!mgr) return 0;
  m_pendingMeetingNumber = meetingNumber;
  mgr->RequestMeetingInvitation(McDecimal(meetingNumber), u"");
  return 1;
}

// Returns the code just set, not the one it replaces. The pending number is left alone, so the
// action may be set before or after the request.
int CMeetingControlUIManager::SetPendingAction(int code) {
  m_pendingAction = code;
  return code;
}
int CMeetingControlUIManager::GetPendingAction() { return m_pendingAction; }
LONGLONG CMeetingControlUIManager::GetPendingMeetingNumber() { return m_pendingMeetingNumber; }
// Zero in both fields stands for nothing pending.
int CMeetingControlUIManager::ClearPending() {
  m_pendingAction = 0;
  m_pendingMeetingNumber = 0;
  return 0;
}

BOOL CMeetingControlUIManager::IsMeetingInProgress(LONGLONG meetingNumber) {
  if (meetingNumber == 0) return FALSE;
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  return meetings && meetings->IsMeetingRunning(meetingNumber);
}

bool CMeetingControlUIManager::CanStartMeeting() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meetings = app ? app->GetMeetingAPI() : nullptr;
  // Any non-zero state counts as an existing meeting and rules out a start, even for a signed-in
  // user. Past this line app is non-null too, since meetings came from it.
  if (!meetings || meetings->GetMeetingState() != 0) return false;
  if (meetings->CanStartMeetingNow()) return true;
  return app->IsSignedIn() != 0;
}

// The start-meeting-in-SIP detour arrives with its window; during a SIP call the start is
// refused until then.
int CMeetingControlUIManager::StartInstantMeeting(bool withVideo) {
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  if (!meetings) return 0;
  // This refusal is shown to the user; the ones for a missing face, a meeting that has come up
  // since this check, and a SIP call are silent.
  if (!CanStartMeeting()) {
    CYLWndContainer::GetInstance()->ShowDefaultMessageDlg(GetMainFrameHwnd());
    return 0;
  }
  if (meetings->GetMeetingState() != 0) return 0;
  const Vrel::CStringW topic = module_res::Text(meetings_res::kStringInstantMeetingTopic);
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->IsSipCallActive()) return 0;
  const std::vector<std::u16string> none;
  const int code =
      meetings->StartInstantMeeting(none, none, topic, withVideo ? kMcVideoOn : kMcVideoOff);
  // Zero is the only success code; the caller gets 0 for each failure, after the user has seen
  // what the code means.
  if (code != 0) {
    ShowMeetingError(code);
    return 0;
  }
  return 1;
}

// Picks one reaction per code: 8 opens the update window, 14 shows the cannot-join message, and
// any other non-zero code, say 5, goes to the general error dialog with its number.
void CMeetingControlUIManager::ShowMeetingError(int code) {
  if (code == 0) return;
  if (code == kMcErrorUpdateRequired) {
    // Without an account manager, code 8 shows nothing; it does not fall through to the error
    // dialog.
    if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->ShowUpdateWindow();
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (code == kMcErrorCannotJoinNow) {
    container->ShowMessageDlgExWithData(GetMainFrameHwnd(), meetings_res::kStringCannotJoinNow, 0);
    return;
  }
  container->ShowMeetingErrorDialog(GetMainFrameHwnd(), code);
}

int CMeetingControlUIManager::ShowJoinMeeting() {
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->IsSipCallActive()) return 0;
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  if (!meetings) return 0;
  // A join request that names no meeting is what makes the face ask the user for a number.
  const tagJoinMeetingParam empty;
  int result = 0;
  return meetings->JoinMeeting(result, empty);
}

bool CMeetingControlUIManager::CopyPMIToClipboard() {
  const Vrel::CStringW text = Skarn::ConfNumberToString(McPMINumber(), u" ");
  // Refused before the clipboard is touched, so its present contents survive.
  if (text.IsEmpty()) return false;
  return Skarn::StringToClipboard(text, GetMainFrameHwnd()) != 0;
}

bool CMeetingControlUIManager::CopyMeetingInvitation(LONGLONG meetingNumber) {
  HWND frame = GetMainFrameHwnd();
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  IMeetingItem* item = mgr ? mgr->GetMeetingItem(meetingNumber) : nullptr;
  if (!frame || !item) return false;
  const WCHAR* text = item->GetInvitationText();
  // The join address stands in for a null or an empty invitation; when it is missing as well,
  // nothing is copied.
  if (!text || !*text) text = item->GetJoinUrl();
  if (!text || !*text) return false;
  return Skarn::StringToClipboard(text, frame) > 0;
}

// The scheduler's waiting window arrives with the scheduler; the request is sent anyway.
int CMeetingControlUIManager::RequestPMIForEdit() {
  const LONGLONG number = McPMINumber();
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  // Checked before the pending number is written, so a refused request leaves an earlier one's
  // number in place.
  if (number <= 0 || !mgr) return 0;
  m_pendingMeetingNumber = number;
  mgr->RequestMeetingDetail(McDecimal(number), u"");
  return 1;
}

// Shares the pending number with RequestPMIForEdit but asks for the invitation instead of the
// details; SetPendingAction is what tells the two answers apart for their consumer.
int CMeetingControlUIManager::RequestPMIInfo() {
  const LONGLONG number = McPMINumber();
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (number <= 0 || !mgr) return 0;
  m_pendingMeetingNumber = number;
  mgr->RequestMeetingInvitation(McDecimal(number), u"");
  return 1;
}

bool CMeetingControlUIManager::IsPMIHidden() {
  IUserProfile* profile = GetPTAppAPI() ? GetPTUserProfile() : nullptr;
  // Without the app or a profile the answer is false, so the ID counts as not hidden.
  return profile && profile->IsPMIHidden();
}

int CMeetingControlUIManager::QueryMeetingState(LONGLONG meetingNumber) {
  // Number 0 must not reach the comparison below, where it would match a face that reports 0 as
  // its current number.
  if (meetingNumber == 0) return 0;
  IYLPTAppMeetingAPI* meetings = McMeetingAPI();
  return meetings && meetings->GetCurrentMeetingNumber() == meetingNumber ? 1 : 0;
}

// A special contact gets video whatever the user chose. For everybody else, an unknown id or an
// empty one, the user's option decides, and 1 is the answer without an option model.
int CMeetingControlUIManager::IsStartWithVideo(const WCHAR* id) {
  if (id && *id) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    const ns_kavo_messager::IMessengerBuddy* buddy =
        messenger ? messenger->GetBuddyWithJid(id, 0, 0) : nullptr;
    if (buddy && buddy->IsSpecialContact()) return 1;
  }
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options ? options->IsStartWithVideo() : 1;
}
