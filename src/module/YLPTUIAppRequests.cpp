// The app module's requests and notices: windows it asks to open or close, the conference's
// keyed messages, the notices relayed to the hub and the single-sign-on page.

#include <string_view>

#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "host/AppRequestRecords.h"
#include "host/ConferenceMessageRecord.h"
#include "host/IYLPTAppAPI.h"
#include "host/MeetingResultRecord.h"
#include "meetings/IMeetingListUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/SignOnAddress.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// The invitation request's kind that closes the invitation window instead of showing it.
constexpr int kCloseInvitationKind = 99;
// The page kind the app module opens the single-sign-on page with.
constexpr int kSignOnPageKind = 5;

UINT PromptFlags(const void* data) {
  return data ? static_cast<const tagConfirmationRequest*>(data)->flags : 0;
}

// A chat or a call asked for from outside the client: what it asks for is stored with the
// chat data manager, and the chat manager serves it.
void TakeChatLaunchRequest(const tagChatLaunchRequest* request) {
  CChatUIManager* chat = GetChatUIManager();
  auto* data = chat ? dynamic_cast<CChatDataManager*>(chat->GetChatDataManager()) : nullptr;
  if (!request || !data) return;
  const Vrel::CStringW jid(request->jid ? request->jid : u"");
  const Vrel::CStringW requestId(request->requestId ? request->requestId : u"");
  if (request->callKey && *request->callKey) {
    data->SetCallRequest({requestId, request->kind, jid, Vrel::CStringW(request->callKey)});
    chat->ResumePendingCall();
    return;
  }
  data->SetLaunchRecord({jid, requestId, Vrel::CStringW(request->text ? request->text : u""),
                         request->kind, Vrel::CStringW(request->address ? request->address : u"")});
  chat->HandleLaunchChatRequest();
}

}  // namespace

void CYLPTUI::OnAppRequest(int code, LPARAM param, void* data) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  switch (code) {
    case 0: {
      if (!data) return;
      const auto* request = static_cast<const tagInvitationRequestData*>(data);
      if (request->code != kCloseInvitationKind && !IsWindow(reinterpret_cast<HWND>(param))) return;
      m_invitation.text = Vrel::CStringW(request->text);
      m_invitation.valueA = request->value1;
      m_invitation.valueB = request->value2;
      m_invitation.kind = request->code;
      PostHub<kNotifyShowInvitation>(reinterpret_cast<HWND>(param));
      break;
    }
    case 4: CloseInvitation(); break;
    case 7:
    case 16:
    case 30:
      container->ShowPrompt0(container->GetActiveMainHwnd(), reinterpret_cast<INT_PTR>(data), code,
                             PromptFlags(data));
      break;
    case 9:
      if (!data) break;
      HandleMeetingResult(*static_cast<const tagMeetingResultRecord*>(data));
      CheckPendingMeeting();
      break;
    case 11: OnConferenceMessage(static_cast<const tagConferenceMessageRecord*>(data)); break;
    case 12:
    case 18:
      // The check shows the sign-in window itself when nobody is signed in.
      if (IPTUIAccountManager* account = GetPTUIAccountManager())
        if (account->ShowSignInIfLoggedOut() == 0)
          PostMethodInvoke(container, &CYLWndContainer::ActivateMainWindow);
      break;
    case 21:
    case 24:
      // The calendar actions that follow a passed check have no target in this build.
      if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->ShowSignInIfLoggedOut();
      break;
    case 14: ShowMandatoryUpdate(); break;
    case 28: {
      // The text is the app module's for the call only; the notice shows after it.
      const auto* text = static_cast<const Vrel::CStringW*>(data);
      PostMethodInvoke(container, &CYLWndContainer::ShowJoinFailedNotice,
                       static_cast<HWND>(nullptr), static_cast<int>(param),
                       text ? *text : Vrel::CStringW());
      break;
    }
    case 22: PostHub<kNotifyAppRequest22>(param); break;
    case 23: PostHub<kNotifyAppRequest23>(); break;
    case 27: ShowServiceNoticeOwnedBy(container->GetActiveMainHwnd()); break;
    case kAppRequestChatLaunch:
      TakeChatLaunchRequest(static_cast<const tagChatLaunchRequest*>(data));
      break;
    default: break;
  }
}

void CYLPTUI::OnAppNotify(int code, LPARAM param, void* data) {
  const INT_PTR value = param;
  switch (code) {
    case 0: SendHub<kNotifyAppNotify0>(value, data); break;
    case 2: SendHub<kNotifyAppNotify2>(value, data); break;
    case 3: SendHub<kNotifyAppNotify3>(value, data); break;
    case 4:
      if (IMeetingListUIManager* meetings = GetMeetingListUIManager())
        meetings->RefreshUpcomingMeetings();
      PostHub<kNotifyAppNotify4>(value);
      break;
    case 5: PostHub<kNotifyAppNotify5>(value); break;
    case 6: CYLWndContainer::GetInstance()->ShowErrorCodeMessage(static_cast<int>(param)); break;
    case 8: SendHub<kNotifyAppNotify8>(value, data); break;
    case 9: SendHub<kNotifyAppNotify9>(value, data); break;
    case 10: SendHub<kNotifyAppNotify10>(value, data); break;
    case 11:
    case 19:
      if (IMeetingListUIManager* meetings = GetMeetingListUIManager())
        meetings->OnMeetingListEvent(code, param, data);
      break;
    case 25: SendHub<kNotifyAppNotify25>(value, data); break;
    case 26: SendHub<kNotifyAppNotify26>(value, data); break;
    case 27:
      // The invitation window it would show first is not part of this build; its hub
      // handlers still hear of the invitation.
      if (data)
        SendHub<kNotifyAppNotify27>(value,
                                    &static_cast<const tagInvitationDialogRecord*>(data)->details);
      break;
    case 28: SendHub<kNotifyAppNotify28>(value, data); break;
    case 29: SendHub<kNotifyAppNotify29>(value, data); break;
    case 30: {
      if (!data || !m_pAppAPI) break;
      // The domain comes from outside the window; a browser is sent only to a plain host,
      // as the sign-in window's own single sign-on does.
      const Vrel::CStringW& domain = *static_cast<const Vrel::CStringW*>(data);
      if (!IsValidSignOnDomain(domain)) break;
      const Vrel::CStringW address = SignOnAddress(domain, m_pAppAPI->GetClientIdentifier());
      OpenWebPage(kSignOnPageKind, address.GetString());
      break;
    }
    case 31: {
      IPTUIAccountManager* account = GetPTUIAccountManager();
      if (!account) break;
      if (account->IsLoggedIn()) account->SignOut(u"");
      CYLWndContainer::GetInstance()->ShowSignInWindow(0, TRUE);
      break;
    }
    case 32: SendHub<kNotifyAppNotify32>(value, data); break;
    default: break;
  }
}
