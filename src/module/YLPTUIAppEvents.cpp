// The app module's general events and data events: each code becomes a hub notification, a
// call of another sink operation, or a window of the container.

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "chat/services/ISessionService.h"
#include "host/AppEventRecords.h"
#include "host/IAppAccountObject.h"
#include "host/IAppIncomingRequest.h"
#include "host/IncomingCallRecords.h"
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
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "skarn/Jid.h"
#include "win32/WideCrt.h"

namespace {

// The image is module_res::kImageWarningIcon at three and a half times its size.
constexpr WCHAR kWarningIcon[] =
    u"res='NPT_CHAT_ICON_WARNING.SVG|x3.5' restype='TKIMGRES' valign='center' halign='center'";
// The sign-in step of general event 51 that brings the sign-in window to its page 4.
constexpr int kSignInStepPage4 = 1001;

// The text of general event 33's notice for its kind; 0 for the kinds that tell nothing.
UINT NoticeTextFor(int kind) {
  switch (kind) {
    case 1: return module_res::kStringMeetingNotice1;
    case 2: return module_res::kStringMeetingNotice2;
    case 4: return module_res::kStringMeetingNotice4;
    // Kind 3 and every kind above 4 share one text, so kind 7 reads as notice 3, while 0 and
    // negative kinds yield 0 and show nothing.
    default: return kind == 3 || kind > 4 ? module_res::kStringMeetingNotice3 : 0;
  }
}

// A null record and a kind without a text both end here silently. The record's own data goes to
// the dialog together with the chosen text.
void ShowMeetingNotice(const tagAppEventNoticeRecord* record) {
  if (!record) return;
  const UINT text = NoticeTextFor(record->kind);
  if (text == 0) return;
  CYLWndContainer::GetInstance()->ShowMessageDlgExWithData(nullptr, text, record->data);
}

// The step arrives as text. _wtoi yields 0 for text that does not start with a number, so such a
// step is ignored just like any number other than 1001. The page changes only in a sign-in window
// that already exists; none is opened for it.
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
  // The empty checks matter because two missing ids would otherwise compare as equal and pass for
  // the user's own.
  if (!ownId || !*ownId || record->contactId.IsEmpty() ||
      record->contactId.CompareNoCase(ownId) != 0)
    return false;
  // Two empty texts would also compare as equal, so each must hold something before the match
  // counts.
  return !record->textA.IsEmpty() && !record->textB.IsEmpty() &&
         record->textA.CompareNoCase(record->textB) == 0;
}

}  // namespace

// What value holds depends on the code: a number for most events, but a pointer to a record for 33
// and to text for 51. A new case must cast it to what that event really carries.
void CYLPTUI::OnAppEvent(int event, LPARAM value) {
  const WPARAM v = static_cast<WPARAM>(value);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  switch (event) {
    case 0: OnSignInResult(static_cast<int>(value)); break;
    case 1: OnSignedOut(value); break;
    case 6: SendHub<kNotifyAppEvent6>(); break;
    case 7:
      // Two notifications carry the same value, and the "Before" one has to go first.
      SendHub<kNotifyAppEvent7Before>(v);
      SendHub<kNotifyAppEvent7>(v);
      break;
    case 8: OnAppStateNotice(value); break;
    case 9: OnAppStatePost(value); break;
    case 10: OnSignInProgress(value); break;
    case 11: OnAccountNotice(value); break;
    case 12: PostHub<kNotifyAppEvent12>(); break;
    case 14:
      StopToastTimer();
      CToasterMgr::GetInstance()->ClearReminderGate();
      // The handlers get the address of this call's own parameter, not the value itself. It stops
      // being valid when OnAppEvent returns, so a handler must not keep it. The timer and the
      // reminder gate are dealt with before they hear of the event.
      SendHub<kNotifyAppEvent14>(&value);
      break;
    case 15: SendHub<kNotifyAppEvent15>(v); break;
    case 16: SendHub<kNotifyAppEvent16>(); break;
    case 17: PostHub<kNotifyAppEvent17>(v); break;
    // 18 opens a window of the backend's asking; the blocked-users window (1) is not built.
    case 18:
      // Any other value, 1 included, opens nothing and goes on to the edition hook.
      if (value == 2) container->ShowGroupNotificationSettingsWnd();
      else if (value == 3) container->ShowContactNotificationSettingsWnd();
      else if (value == 4) container->ShowKeywordNotificationSettingsWnd();
      break;
    case 21: SendHub<kNotifyAppEvent21>(); break;
    case 22:
      PostHub<kNotifyAppEvent22>(v);
      // Value 0 closes the waiting windows and the invitation, 2 closes the waiting windows only,
      // and any other value leaves them all open. The notification and the global state update
      // happen in each case.
      if (value == 0 || value == 2) {
        // The direct-share window's close comes with that window.
        container->CloseWaitingPromoteWnd();
        container->CloseWaitingBOAnimationWnd();
        // The container may still hold the object after its window is gone, hence the IsWindow
        // test. DestroyWindow works only on the thread that created the window, so this event has
        // to be handled there.
        if (CCommonConnectingWnd* connecting = container->GetCommonConnectingWnd();
            connecting && IsWindow(connecting->GetHWND()))
          DestroyWindow(connecting->GetHWND());
      }
      if (value == 0) CloseInvitation();
      UpdateGlobalStateEvent(0);
      break;
    case 23: PostHub<kNotifyAppEvent23>(); break;
    case 24:
      // Value 1 shows the window with argument 1, value 2 shows it with 0, and values other than
      // 0, 1 and 2 change nothing.
      if (value == 0) container->CloseWaitingPromoteWnd();
      else if (value == 1 || value == 2) container->ShowWaitingPromoteWnd(value == 1 ? 1 : 0);
      break;
    case 25:
      // The stored progress and the mandatory value are both set before the update window is
      // chosen and shown, so code reached from there already finds the finished state.
      m_updateProgress = 100;
      PostHub<kNotifyUpdateDownloaded>(v);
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
      // Only the stored progress is reset here. Unlike events 26 and 27, this one does not touch
      // the update window's progress itself and leaves the rest to the notification's handlers.
      m_updateProgress = 0;
      PostHub<kNotifyUpdateDownloadFailed>();
      break;
    case 30: PostHub<kNotifyAppEvent30>(v); break;
    case 31: PostHub<kNotifyAppEvent31>(); break;
    case 32: PostHub<kNotifyAppEvent32>(); break;
    case 33: ShowMeetingNotice(reinterpret_cast<const tagAppEventNoticeRecord*>(value)); break;
    case 35: SendHub<kNotifyAppEvent35>(); break;
    case 36: SendHub<kNotifyAppEvent36>(); break;
    case 37: SendHub<kNotifyAppEvent37>(); break;
    case 38: container->ActivateMainWindow(); break;
    case 44:
      container->ShowMessageDlgEx(nullptr, module_res::kStringCaption,
                                  module_res::kStringQuitNotice, 0, module_res::kStringQuitClient,
                                  0, 37, 37, 0, TRUE, 0);
      break;
    case 50: PostHub<kNotifyAppEvent50>(); break;
    case 51: ShowSignInStep(reinterpret_cast<const WCHAR*>(value)); break;
    case 52: container->ShowWaitingBOAnimationWnd(0, value == 1 ? 1 : 0); break;
    case 53:
      container->ShowCommonConnectingWnd(module_res::Text(account_res::kStringConnecting));
      break;
    case 65:
      // Without the app API the state is not set, but the sign-in window is shown all the same.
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
    case 70: PostHub<kNotifyAppEvent70>(); break;
    case 71: PostHub<kNotifyAppEvent71>(); break;
    case 72: PostHub<kNotifyAppEvent72>(); break;
    case 73:
      // With no app API nothing happens at all. With it, a null share manager counts as disabled
      // and leads to the same dialog as a manager that reports sharing disabled.
      if (!m_pAppAPI) break;
      if (IDirectShareUIManager* share = GetDirectShareUIManager();
          share && !share->IsDirectShareDisabled())
        PostMethodInvoke(this, &CYLPTUI::StartDirectShare);
      else ShowDirectShareDisabled();
      break;
    case 74: UpdateGlobalStateEvent(0); break;
    case 78: SendHub<kNotifyAppEvent78>(v); break;
    case 84: SendHub<kNotifyAppEvent84>(v); break;
    case 86: PostHub<kNotifyAppEvent86>(); break;
    default: break;
  }
  // Codes without a case of their own reach the hook too. The early return in event 68 is the only
  // way past it, so a new case should end in break, not return.
  InvokeEditionHook(1, 22, 2, event, value);
}

// The type behind data is fixed by the code alone, and the second argument is ignored. Cases that
// merely forward the pointer do not test it, so their handlers must expect null. No edition hook
// runs for these events.
void CYLPTUI::OnAppDataEvent(int event, int, void* data) {
  const void* d = data;
  switch (event) {
    case 0: SendHub<kNotifyAppData0>(d); break;
    case 1: SendHub<kNotifyAppData1>(d); break;
    case 2: SendHub<kNotifyAppData2>(d); break;
    case 3: SendHub<kNotifyAppData3>(d); break;
    case 4:
      // This case passes data rather than the const d because OnIncomingRequest changes the
      // request's state.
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
      // The record is a local of this case, so its address is good only until the case ends.
      SendHub<kNotifySessionValueChanged>(&record);
      break;
    }
    case 7: SendHub<kNotifyAppData7>(d); break;
    case 8: SendHub<kNotifyAppData8>(); break;
    case 9: SendHub<kNotifyAppData9>(static_cast<const IncomingCallInfo*>(data)); break;
    case 10: {
      const auto* record = static_cast<const tagAccountEventRecord*>(data);
      // A null record or a null messenger makes the test false, so the event then goes out as the
      // "Other" notification, with a null pointer if data was null.
      if (IsOwnAccountEvent(GetMessenger(), record)) {
        // The handlers get a copy: the record is the app module's.
        const auto value = static_cast<ULONGLONG>(record->value);
        tagRingingCallId call;
        // The 64-bit value is split into halves: 0x0000000500000007 gives low 7 and high 5. Going
        // through an unsigned type keeps the shift well defined for negative values.
        call.low = static_cast<uint32_t>(value);
        call.high = static_cast<uint32_t>(value >> 32);
        SendHub<kNotifyAppData10Own>(nullptr, &call);
      } else {
        SendHub<kNotifyAppData10Other>(d);
      }
      break;
    }
    case 11: SendHub<kNotifyAppData11>(d); break;
    case 12: SendHub<kNotifyAppData12>(d); break;
    case 13: SendHub<kNotifyAppData13>(d); break;
    case 18: SendHub<kNotifyAppData18>(d); break;
    case 19: SendHub<kNotifyAppData19>(d); break;
    case 20: SendHub<kNotifyAppData20>(d); break;
    case 21: SendHub<kNotifyAppData21>(d); break;
    case 23: PostHub<kNotifyAppData23>(); break;
    case 24: SendHub<kNotifyAppData24>(static_cast<const tagNoticeToastRecord*>(data)); break;
    case 25: SendHub<kNotifyAppData25>(static_cast<const tagOutlookRequestRecord*>(data)); break;
    default: break;
  }
}

// Without the app API or an account object the request is left untouched: its state is not set and
// no notification goes out.
void CYLPTUI::OnIncomingRequest(void* data) {
  if (!data || !m_pAppAPI) return;
  IAppAccountObject* account = m_pAppAPI->GetAccountObject();
  if (!account) return;
  auto* request = static_cast<IAppIncomingRequest*>(data);
  // Both names and the user's own id are read before the state changes and before any handler
  // runs.
  const Vrel::CStringW first(request->GetFirstName());
  const Vrel::CStringW second(request->GetSecondName());
  const Vrel::CStringW ownId(account->GetAccountId());
  // The name to show is the other account's: the second one unless that is the user.
  const Vrel::CStringW picked =
      Skarn::IsSameJid(ownId.GetString(), second.GetString()) ? first : second;
  // The state is set first, so handlers of the next notification see the request already in state
  // 1.
  request->SetState(1);
  SendHub<kNotifyIncomingRequest>(static_cast<const void*>(data));
  // If the user is A, the pairs (B, A) and (A, B) both give B here. When neither name is the
  // user's, the second is used. The pointer belongs to the local string and ends with this
  // function.
  SendHub<kNotifyUnreadCountsChanged>(picked.GetString());
}

// The invitation dialog is not built yet: only its handlers hear that it closes.
void CYLPTUI::CloseInvitation() { PostHub<kNotifyInvitationClosed>(); }
