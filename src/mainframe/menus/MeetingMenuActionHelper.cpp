#include "mainframe/menus/MeetingMenuActionHelper.h"

#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"

using module_res::Text;

namespace {

// What the meeting manager's answer will be used for, once the requested data arrive.
constexpr int kMmaPendingInvitation = 3;
constexpr int kMmaPendingEdit = 7;
constexpr int kMmaPendingEditPersonal = 8;
// OpenWebPage's kind for a web meeting.
constexpr int kMmaWebPageMeeting = 5;

}  // namespace

CMeetingMenuActionHelper* CMeetingMenuActionHelper::GetInstance() {
  static CMeetingMenuActionHelper instance;
  return &instance;
}

LONGLONG CMeetingMenuActionHelper::ActionNumber(LONGLONG meetingNumber, LONGLONG secondNumber) {
  return secondNumber != 0 ? secondNumber : meetingNumber;
}

void CMeetingMenuActionHelper::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT*) {
  const auto* data = reinterpret_cast<const tagMeetingMenuData*>(value2);
  if (code != kEventMenuCommand || !data) return;
  RunCommand(static_cast<int>(value1), *data);
}

void CMeetingMenuActionHelper::RunCommand(int id, const tagMeetingMenuData& data) {
  if (id == CMeetingMenuHelper::kCommandWebMeeting) {
    if (GetPTAppAPI() && !data.webMeetingDetails.IsEmpty())
      PostMethodInvoke(this, &CMeetingMenuActionHelper::OpenWebMeeting, data.webMeetingDetails);
    return;
  }
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  if (!meetings) return;
  const LONGLONG number = ActionNumber(data.meetingNumber, data.secondNumber);
  switch (id) {
    case CMeetingMenuHelper::kCommandEdit:
      meetings->RequestMeetingForEdit(number);
      meetings->SetPendingAction(kMmaPendingEdit);
      break;
    case CMeetingMenuHelper::kCommandEditPersonal:
      meetings->RequestPMIForEdit();
      meetings->SetPendingAction(kMmaPendingEditPersonal);
      break;
    case CMeetingMenuHelper::kCommandDelete: meetings->ConfirmDeleteMeeting(number); break;
    case CMeetingMenuHelper::kCommandCopyInvitation:
      meetings->RequestMeetingInfo(number);
      meetings->SetPendingAction(kMmaPendingInvitation);
      NotifyAccText(module_res::Text(mainframe_res::kStringMeetingMenuInvitationCopied));
      break;
    case CMeetingMenuHelper::kCommandJoin: {
      if (data.meetingNumber == 0 && data.joinLink.IsEmpty()) break;
      IYLPTAppAPI* app = GetPTAppAPI();
      IYLPTAppMeetingAPI* conference = app ? app->GetMeetingAPI() : nullptr;
      if (conference)
        conference->JoinMeetingFromMenu(0, data.meetingNumber, data.password, data.joinLink);
      break;
    }
    default: break;
  }
}

void CMeetingMenuActionHelper::OpenWebMeeting(Vrel::CStringW details) {
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->OpenWebPage(kMmaWebPageMeeting, details);
}
