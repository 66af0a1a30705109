// Meeting entry, the pending meeting and the direct share: the module class's services the
// dialog commands and the app-module sink call.

#include "account/signin/FTEWindowEx.h"
#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "chat/services/ChatDataManager.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/IDirectShareUIManager.h"
#include "module/DialogRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/WideCrt.h"
#include "win32/Win32.h"

using module_res::Text;

namespace {

// The state of an entry that has nothing to report.
constexpr int kNoEntryState = 102;
// The sign-in kind whose choice continues on the sign-in window's page 7; the others on 4.
constexpr int kSignInKindPage7 = 101;
constexpr int kSignInChoicePage7 = 7;
constexpr int kSignInChoicePage4 = 4;

// The question before a direct share ends the running meeting; it shares its texts with the
// container's leave prompt. Its buttons report 51 (leave and share) and 52 (stay).
constexpr UINT kStringShareLeaveTitle = module_res::kStringPrompt0Title;
constexpr UINT kStringShareLeaveDescription = module_res::kStringPrompt0Description;
constexpr UINT kStringShareLeaveButton = module_res::kStringPrompt0Button;
constexpr DLG_CMD_CODE kCommandLeaveAndShare = 51;
constexpr DLG_CMD_CODE kCommandStayInMeeting = 52;

bool MeetingInProgress(int state) { return state == 1 || state == 2; }

}  // namespace

void CYLPTUI::SendEntryState(int state) {
  if (state == kNoEntryState) return;
  SendHub<kNotifyEntryState>(static_cast<INT_PTR>(state), 0);
}

void CYLPTUI::StoreEntryRecord(const tagEntryResultRecord& record) {
  if (CChatDataManager* data = GetChatDataManager()) data->SetLastEntryRecord(record);
}

void CYLPTUI::StorePendingMeeting(const tagPendingMeetingRecord& record) {
  if (CChatDataManager* data = GetChatDataManager()) data->SetPendingMeetingRecord(record);
}

void CYLPTUI::LoadPendingMeeting(tagPendingMeetingRecord& record) const {
  if (CChatDataManager* data = GetChatDataManager()) record = data->GetPendingMeetingRecord();
}

void CYLPTUI::CheckPendingMeeting() {
  if (!m_leavePending) return;
  m_leavePending = 0;
  IYLPTAppMeetingAPI* meeting = m_pAppAPI ? m_pAppAPI->GetMeetingAPI() : nullptr;
  if (!meeting) return;
  tagPendingMeetingRecord pending;
  LoadPendingMeeting(pending);
  const WCHAR* currentId = meeting->GetCurrentMeetingId();
  if (_wcsicmp(currentId ? currentId : u"", pending.meetingId.GetString()) != 0) return;
  if (meeting->GetCurrentMeetingNumber() != static_cast<LONGLONG>(pending.number)) return;
  if (pending.trailing1.IsEmpty() && pending.trailing2.IsEmpty()) return;
  // The record is a local copy that outlives the send.
  SendHub<kNotifyPendingMeetingResult>(pending.trailing2.GetString(),
                                       pending.trailing1.GetString());
}

void CYLPTUI::ApplyDataChoice(int choice) {
  auto sendPendingState = [this]() {
    tagPendingMeetingRecord pending;
    LoadPendingMeeting(pending);
    SendEntryState(pending.state);
  };
  switch (choice) {
    case 1: {
      ResetAccountSignIn();
      CChatDataManager* data = GetChatDataManager();
      SendEntryState(data ? data->GetLastEntryRecord().state : kNoEntryState);
      break;
    }
    case 2:
      ResetAccountSignIn();
      sendPendingState();
      break;
    case 3:
      m_leavePending = 0;
      LeaveMeetingState();
      ResetAccountSignIn();
      sendPendingState();
      break;
    case 4:
      // The pending meeting is checked once the conference reports the meeting left.
      LeaveMeetingState();
      m_leavePending = 1;
      break;
    case 5:
      LeaveMeetingState();
      m_leavePending = 0;
      sendPendingState();
      break;
    default: break;
  }
}

void CYLPTUI::LeaveMeetingState() {
  if (IDirectShareUIManager* share = GetDirectShareUIManager()) share->PrepareDirectShare();
  IYLPTAppMeetingAPI* meeting = m_pAppAPI ? m_pAppAPI->GetMeetingAPI() : nullptr;
  if (!meeting) return;
  // The state from before the refresh decides: the refresh may already report the meeting
  // as ending.
  const int state = meeting->GetMeetingState();
  meeting->RefreshMeetingState();
  if (MeetingInProgress(state)) meeting->LeaveMeeting(u"", u"0");
}

void CYLPTUI::StartDirectShare() {
  IDirectShareUIManager* share = GetDirectShareUIManager();
  // A share that can't start must not cost the user the running meeting.
  if (!share || !m_pAppAPI || !share->IsDirectShareAvailable()) return;
  if (CurrentMeetingState() == 0) {
    share->StartDirectShare(1);
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams params;
  params.owner = container->GetActiveMainHwnd();
  params.caption = Text(module_res::kStringCaption);
  params.title = Text(kStringShareLeaveTitle);
  params.description = Text(kStringShareLeaveDescription);
  params.okText = Text(kStringShareLeaveButton);
  params.cancelText = Text(module_res::kStringCancel);
  params.okCode = kCommandLeaveAndShare;
  params.cancelCode = kCommandStayInMeeting;
  params.topmost = true;
  params.okStyle = 1;
  container->ShowSimpleMessageDialog(params);
}

void CYLPTUI::LeaveMeetingAndShare() {
  LeaveMeetingState();
  if (IDirectShareUIManager* share = GetDirectShareUIManager()) share->StartDirectShare(1);
}

void CYLPTUI::ContinueSignIn(tagSignInChoiceRecord* choice) {
  const std::unique_ptr<tagSignInChoiceRecord> owned(choice);
  ApplySignInChoice(owned.get());
}

void CYLPTUI::ContinueSignInLater(std::shared_ptr<tagSignInChoiceRecord> choice) {
  ApplySignInChoice(choice.get());
}

void CYLPTUI::ApplySignInChoice(const tagSignInChoiceRecord* choice) {
  if (IPTUIAccountManager* account = GetPTUIAccountManager(); account && account->IsLoggedIn())
    account->SignOut(u"");
  if (!choice) return;
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (!window || !::IsWindow(window->GetHWND())) return;
  window->RestoreAndCenterWindow();
  window->ShowPage(choice->kind == kSignInKindPage7 ? kSignInChoicePage7 : kSignInChoicePage4, 1);
  window->OnSsoSettings(choice->kind, choice->third, choice->fourth, choice->second, true);
  window->ShowWindow(SW_SHOW);
  Skarn::ActiveWindowToTop(window->GetHWND(), TRUE);
}

void CYLPTUI::ResetAccountSignIn() {
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
}
