// The app module's general events and data events: each code becomes a hub notification, a
// call of another sink operation, or a window of the container.

#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "host/AppEventRecords.h"
#include "host/IAppAccountObject.h"
#include "host/IAppIncomingRequest.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "module/EditionHook.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/SinkNotify.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/ToasterMgr.h"
#include "skarn/Jid.h"
#include "win32/WideCrt.h"

namespace {

// The image is module_res::kImageWarningIcon at three and a half times its size.
constexpr WCHAR kWarningIcon[] =
    u"res='NPT_CHAT_ICON_WARNING.SVG|x3.5' restype='TKIMGRES' valign='center' halign='center'";
// The common connecting window's text.
constexpr UINT kStringConnecting = 2010;
// The sign-in step of general event 51 that brings the sign-in window to its page 4.
constexpr int kSignInStepPage4 = 1001;

// The text of general event 33's notice for its kind; 0 for the kinds that tell nothing.
UINT NoticeTextFor(int kind) {
  switch (kind) {
    case 1: return module_res::kStringMeetingNotice1;
    case 2: return module_res::kStringMeetingNotice2;
    case 4: return module_res::kStringMeetingNotice4;
    default: return kind == 3 || kind > 4 ? module_res::kStringMeetingNotice3 : 0;
  }
}

void ShowMeetingNotice(const tagAppEventNoticeRecord* record) {
  if (!record) return;
  const UINT text = NoticeTextFor(record->kind);
  if (text == 0) return;
  CYLWndContainer::GetInstance()->ShowMessageDlgExWithData(nullptr, text, record->data);
}

void ShowSignInStep(const WCHAR* step) {
  if (!step || _wtoi(step) != kSignInStepPage4) return;
  CFTEWindowEx* signIn = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (signIn && IsWindow(signIn->GetHWND())) signIn->ShowPage(4, 1);
}

void ShowDirectShareDisabled() {
  using module_res::Text;
  tagSimpleDlgParams params;
  params.owner = CYLWndContainer::GetInstance()->GetActiveMainHwnd();
  params.caption = Text(module_res::kStringCaption);
  params.title = Text(module_res::kStringDirectShareDisabledTitle);
  params.description = Text(module_res::kStringDirectShareDisabledDescription);
  params.okText = Text(module_res::kStringOk);
  params.iconImage = kWarningIcon;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
}

// True when the account record is about the user's own account on this client: the user's
// id and the record's, and the record's two texts, each pair non-empty and equal ignoring
// case.
bool IsOwnAccountEvent(ns_kavo_messager::IKavoMessenger* messenger,
                       const tagAccountEventRecord* record) {
  if (!messenger || !record) return false;
  ns_kavo_messager::IMessengerBuddy* myself = messenger->GetMyself();
  if (!myself) return false;
  const WCHAR* ownId = myself->GetJid();
  if (!ownId || !*ownId || record->contactId.IsEmpty() ||
      record->contactId.CompareNoCase(ownId) != 0)
    return false;
  return !record->textA.IsEmpty() && !record->textB.IsEmpty() &&
         record->textA.CompareNoCase(record->textB) == 0;
}

}  // namespace

void CYLPTUI::OnAppEvent(int event, LPARAM value) {
  const WPARAM v = static_cast<WPARAM>(value);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  switch (event) {
    case 0: OnSignInResult(static_cast<int>(value)); break;
    case 1: OnSignedOut(value); break;
    case 6: sink::Send(kNotifyAppEvent6); break;
    case 7:
      sink::Send(kNotifyAppEvent7Before, v);
      sink::Send(kNotifyAppEvent7, v);
      break;
    case 8: OnAppStateNotice(value); break;
    case 9: OnAppStatePost(value); break;
    case 10: OnSignInProgress(value); break;
    case 11: OnAccountNotice(value); break;
    case 12: sink::Post(kNotifyAppEvent12); break;
    case 14:
      StopToastTimer();
      CToasterMgr::GetInstance()->ClearReminderGate();
      sink::Send(kNotifyAppEvent14, sink::W(&value));
      break;
    case 15: sink::Send(kNotifyAppEvent15, v); break;
    case 16: sink::Send(kNotifyAppEvent16); break;
    case 17: sink::Post(kNotifyAppEvent17, v); break;
    // 18 opens the blocked-users and notification-settings windows, which are not built.
    case 21: sink::Send(kNotifyAppEvent21); break;
    case 22:
      sink::Post(kNotifyAppEvent22, v);
      if (value == 0 || value == 2) {
        // The direct-share window's close comes with that window.
        container->CloseWaitingPromoteWnd();
        container->CloseWaitingBOAnimationWnd();
        if (CCommonConnectingWnd* connecting = container->GetCommonConnectingWnd();
            connecting && IsWindow(connecting->GetHWND()))
          DestroyWindow(connecting->GetHWND());
      }
      if (value == 0) CloseInvitation();
      UpdateGlobalStateEvent(0);
      break;
    case 23: sink::Post(kNotifyAppEvent23); break;
    case 24:
      if (value == 0) container->CloseWaitingPromoteWnd();
      else if (value == 1 || value == 2) container->ShowWaitingPromoteWnd(value == 1 ? 1 : 0);
      break;
    case 25:
      m_updateProgress = 100;
      sink::Post(kNotifyUpdateDownloaded, v);
      m_mandatoryUpdate = static_cast<int>(value);
      ShowUpdateWindow(ChooseUpdateWindow(UpdateCause::kDownloadFinished, static_cast<int>(value)));
      break;
    case 26:
      m_updateProgress = 0;
      container->SetUpdateWndProgress(0, 0);
      break;
    case 27:
      m_updateProgress = static_cast<int>(value);
      container->SetUpdateWndProgress(1, m_updateProgress);
      break;
    case 28:
      m_updateProgress = 0;
      sink::Post(kNotifyUpdateDownloadFailed);
      break;
    case 30: sink::Post(kNotifyAppEvent30, v); break;
    case 31: sink::Post(kNotifyAppEvent31); break;
    case 32: sink::Post(kNotifyAppEvent32); break;
    case 33: ShowMeetingNotice(reinterpret_cast<const tagAppEventNoticeRecord*>(value)); break;
    case 35: sink::Send(kNotifyAppEvent35); break;
    case 36: sink::Send(kNotifyAppEvent36); break;
    case 37: sink::Send(kNotifyAppEvent37); break;
    case 38: container->ActivateMainWindow(); break;
    case 44:
      container->ShowMessageDlgEx(nullptr, module_res::kStringCaption,
                                  module_res::kStringQuitNotice, 0, module_res::kStringQuitClient,
                                  0, 37, 37, 0, TRUE, 0);
      break;
    case 50: sink::Post(kNotifyAppEvent50); break;
    case 51: ShowSignInStep(reinterpret_cast<const WCHAR*>(value)); break;
    case 52: container->ShowWaitingBOAnimationWnd(0, value == 1 ? 1 : 0); break;
    case 53: container->ShowCommonConnectingWnd(module_res::Text(kStringConnecting)); break;
    case 65:
      if (m_pAppAPI) m_pAppAPI->SetSignInState(0, 102);
      container->ShowSignInWindow(0, FALSE);
      break;
    case 68: {
      // Without the meeting list the event is not even the edition's to see.
      IMeetingListUIManager* list = GetMeetingListUIManager();
      if (!list) return;
      list->RefreshMeetingList();
      break;
    }
    case 70: sink::Post(kNotifyAppEvent70); break;
    case 71: sink::Post(kNotifyAppEvent71); break;
    case 72: sink::Post(kNotifyAppEvent72); break;
    case 73:
      if (!m_pAppAPI) break;
      if (IDirectShareUIManager* share = GetDirectShareUIManager();
          share && !share->IsDirectShareDisabled())
        PostMethodInvoke(this, &CYLPTUI::StartDirectShare);
      else ShowDirectShareDisabled();
      break;
    case 74: UpdateGlobalStateEvent(0); break;
    case 78: sink::Send(kNotifyAppEvent78, v); break;
    case 84: sink::Send(kNotifyAppEvent84, v); break;
    case 86: sink::Post(kNotifyAppEvent86); break;
    default: break;
  }
  InvokeEditionHook(1, 22, 2, event, value);
}

void CYLPTUI::OnAppDataEvent(int event, int, void* data) {
  const WPARAM d = sink::W(static_cast<const void*>(data));
  switch (event) {
    case 0: sink::Send(kNotifyAppData0, d); break;
    case 1: sink::Send(kNotifyAppData1, d); break;
    case 2: sink::Send(kNotifyAppData2, d); break;
    case 3: sink::Send(kNotifyAppData3, d); break;
    case 4:
      if (data) OnIncomingRequest(data);
      break;
    case 5: {
      // The handlers read the messenger's record of a session value; the app module's is
      // copied into one.
      const auto* event = static_cast<const tagSessionValueEvent*>(data);
      if (!event) break;
      tagStringIntRecord record;
      record.text = event->sessionId;
      record.valueA = event->value;
      sink::Send(kNotifySessionValueChanged, sink::W(&record));
      break;
    }
    case 7: sink::Send(kNotifyAppData7, d); break;
    case 8: sink::Send(kNotifyAppData8); break;
    case 9: sink::Send(kNotifyAppData9, d); break;
    case 10: {
      const auto* record = static_cast<const tagAccountEventRecord*>(data);
      if (IsOwnAccountEvent(GetMessenger(), record)) {
        // The handlers get a copy: the record is the app module's.
        LONGLONG value = record->value;
        sink::Send(kNotifyAppData10Own, 0, sink::L(&value));
      } else {
        sink::Send(kNotifyAppData10Other, d);
      }
      break;
    }
    case 11: sink::Send(kNotifyAppData11, d); break;
    case 12: sink::Send(kNotifyAppData12, d); break;
    case 13: sink::Send(kNotifyAppData13, d); break;
    case 18: sink::Send(kNotifyAppData18, d); break;
    case 19: sink::Send(kNotifyAppData19, d); break;
    case 20: sink::Send(kNotifyAppData20, d); break;
    case 21: sink::Send(kNotifyAppData21, d); break;
    case 23: sink::Post(kNotifyAppData23); break;
    case 24: sink::Send(kNotifyAppData24, d); break;
    case 25: sink::Send(kNotifyAppData25, d); break;
    default: break;
  }
}

void CYLPTUI::OnIncomingRequest(void* data) {
  if (!data || !m_pAppAPI) return;
  IAppAccountObject* account = m_pAppAPI->GetAccountObject();
  if (!account) return;
  auto* request = static_cast<IAppIncomingRequest*>(data);
  const Vrel::CStringW first(request->GetFirstName());
  const Vrel::CStringW second(request->GetSecondName());
  const Vrel::CStringW ownId(account->GetAccountId());
  // The name to show is the other account's: the second one unless that is the user.
  const Vrel::CStringW picked =
      Skarn::IsSameJid(ownId.GetString(), second.GetString()) ? first : second;
  request->SetState(1);
  sink::Send(kNotifyIncomingRequest, sink::W(static_cast<const void*>(data)));
  sink::Send(kNotifyUnreadCountsChanged, sink::W(picked.GetString()));
}

// The invitation dialog is not built yet: only its handlers hear that it closes.
void CYLPTUI::CloseInvitation() { sink::Post(kNotifyInvitationClosed); }
