#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatNoticeFormat.h"
#include "chat/services/ChatNoticeText.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatDataManager.h"
#include "host/AppEventRecords.h"
#include "host/AppSinkRecords.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/ConfNumber.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

using module_res::Formatted;
using module_res::MarkupEscaped;
using module_res::Text;

HWND MainWindow() { return CYLWndContainer::GetInstance()->GetMainFrameHwnd(); }

// A dialog on the main window with the product's caption and one or two buttons.
tagSimpleDlgParams MainWindowDialog(UINT title, const Vrel::CStringW& description, UINT okText,
                                    UINT cancelText) {
  tagSimpleDlgParams p;
  p.owner = MainWindow();
  p.caption = Text(module_res::kStringCaption);
  p.title = Text(title);
  p.description = description;
  p.okText = Text(okText);
  if (cancelText != 0) p.cancelText = Text(cancelText);
  // The extra-line flag of these prompts: their titles may take two lines.
  p.titleMultiLine = true;
  return p;
}

// A meeting the user missed; its toast is one of a declined call.
constexpr int kMeetingEventMissed = 54;
constexpr int kToastDeclinedCall = 6;

// The wording of a meeting event in a chat by its kind; 0 for kinds without one.
UINT MeetingEventText(int kind) {
  switch (kind) {
    case 50: return chat_res::kStringMeetingEventStarted;
    case 51: return chat_res::kStringMeetingEventJoined;
    case 52: return chat_res::kStringMeetingEventEnded;
    case 53: return chat_res::kStringMeetingEventDeclined;
    case 54: return chat_res::kStringMeetingEventMissed;
    case 55: return chat_res::kStringMeetingEventCanceled;
    default: return 0;
  }
}

// Requests of the mail client's integration come from another process: they may open a
// chat or start a meeting only for a session, group or contact this messenger knows.
bool IsKnownToMessenger(ns_kavo_messager::IKavoMessenger* messenger, const Vrel::CStringW& id) {
  if (!messenger || id.IsEmpty()) return false;
  return messenger->GetSessionById(id) != nullptr || messenger->GetGroupById(id) != nullptr ||
         messenger->GetBuddyWithJid(id, 0, 0) != nullptr;
}

}  // namespace

void CChatCallbackManager::OnRemovedFromGroup(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  const auto* record = HubValue2<kNotifyGroupPropertyChanged>(value2);
  if (!chat || !service || !record) return;
  const Vrel::CStringW groupId = record->g3;
  const UINT id = service->IsGroupFlagA(groupId) ? chat_res::kStringRemovedFromChannel
                                                 : chat_res::kStringRemovedFromGroup;
  CYLWndContainer::GetInstance()->ShowBubble(Formatted(id, MarkupEscaped(record->g4).GetString()),
                                             nullptr, 1, 0);
  chat->RemoveSession(groupId, 1, 0);
}

void CChatCallbackManager::OnChatReenabled(WPARAM, LPARAM) {
  PostHub<kNotifyPolicy184Changed>(0, 0);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatUIManager* chat = GetChatUIManager();
  if (!messenger || !chat) return;
  const bool enabled = messenger->IsChatEnabled();
  Vrel::UpdateUserSettingAsBoolean(185, enabled, 1, nullptr);
  if (enabled) return;
  // Chat went off: the recording of a session ends, and its state goes with it.
  chat->EndRecordingNotice(1);
  if (chat->GetPendingSessionId().IsEmpty()) return;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(
      MainWindowDialog(chat_res::kStringChatDisabledTitle,
                       Text(chat_res::kStringChatDisabledDescription), module_res::kStringOk, 0));
}

void CChatCallbackManager::OnMainPageChanged(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  const auto values = HubRead<kNotifyMainFramePageChanged>(value1, value2);
  const int page = values.value1;
  // Page 2 is the chat page itself.
  if (page != 2) chat->EndRecordingNotice(0);
  if (ISessionHost* host = chat->GetCurrentSessionHost()) host->OnHostNotifyArg(page);
}

void CChatCallbackManager::OnPolicyPrompt(WPARAM, LPARAM) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  service->ApplyThreadPolicy();
  const uint32_t value = ReadThreadPolicyValue();
  // This manager is the writer: the provider does not tell it of its own write.
  Vrel::UpdateUserSettingAsInt32(187, static_cast<int>(value), 1, GetPolicyObserver());
  if (value == m_threadPolicyValue) return;
  m_threadPolicyValue = value;
  tagSimpleDlgParams p = MainWindowDialog(
      chat_res::kStringThreadPolicyTitle, Text(chat_res::kStringThreadPolicyDescription),
      chat_res::kStringThreadPolicyRestart, module_res::kStringCancel);
  p.okCode = 34;
  p.cancelCode = 35;
  p.closeCode = 35;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(p);
}

void CChatCallbackManager::OnMeetingChatEvent(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const auto* record = HubValue2<kNotifyMessageStateEvent>(value2);
  if (!chat || !service || !messenger || !record || record->sessionId.empty()) return;
  const Vrel::CStringW sessionId(record->sessionId.c_str());
  const UINT textId = MeetingEventText(record->value);
  if (textId == 0) return;
  const Vrel::CStringW text =
      Formatted(textId, Skarn::ConfNumberToString(record->meetingNumber, u" ").GetString());
  // A missed meeting is also told as a toast of the session, before its notice.
  if (record->value == kMeetingEventMissed) {
    Vrel::CStringW name;
    if (!service->GetSessionDisplayName(sessionId, name, 0)) name = sessionId;
    CToasterMgr::GetInstance()->ShowToast(sessionId, name, Vrel::CStringW(), text, sessionId,
                                          Vrel::CStringW(), kToastDeclinedCall);
  }
  chat_notice::LocalNotice notice;
  notice.sessionId = sessionId;
  notice.secondId = record->messageId.c_str();
  notice.text = text;
  notice.time = record->time;
  notice.kind = record->value;
  notice.kindInRecord = true;
  notice.refreshCode = 2;
  chat_notice::InsertLocalNotice(notice);
}

void CChatCallbackManager::OnContactNotice(WPARAM value1, LPARAM value2) {
  CChatDataManager* data = GetChatDataManager();
  if (!data || data->GetContactNoticeFlag() == 0) return;
  data->SetContactNoticeFlag(0);
  ISessionService* service = GetSessionService();
  const auto* record = HubValue2<kNotifySessionNotice>(value2);
  if (!record || !service) return;
  const Vrel::CStringW buddyId = record->sessionId.c_str();
  ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(buddyId);
  const WCHAR* screenName = buddy ? buddy->GetScreenName() : nullptr;
  const Vrel::CStringW name =
      TruncateTo32WithEllipsis(Vrel::CStringW(screenName ? screenName : u""));
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  UINT description = 0;
  switch (HubValue1<kNotifySessionNotice>(value1)) {
    // Code 0 belongs to a window of the container for the buddy, which does not exist yet.
    case 0: return;
    case 1:
    case 2:
      container->ShowBubble(Text(chat_res::kStringContactRequestSent), nullptr, 2, 3000);
      return;
    case 3: description = chat_res::kStringContactAlreadyAdded; break;
    case 4:
    case 5: description = chat_res::kStringContactCannotAdd; break;
    case 6: description = chat_res::kStringContactNoticeFailed; break;
    default: return;
  }
  tagSimpleDlgParams p;
  p.owner = MainWindow();
  p.caption = Text(module_res::kStringCaption);
  p.title = Formatted(chat_res::kStringContactNoticeTitle, name.GetString());
  p.description = Formatted(description, name.GetString());
  p.okText = Text(module_res::kStringOk);
  container->ShowSimpleMessageDialog(p);
}

void CChatCallbackManager::OnMessengerStateChanged(WPARAM value1, LPARAM) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || messenger->GetMessengerState() != 1) return;
  if (GetMainFramePage() != IPTMainFrameDataModel::kChatPage)
    SetMainFramePage(IPTMainFrameDataModel::kChatPage);
  CChatSessionService* service = GetChatSessionService();
  const auto* text = HubValue1<kNotifyEntryResult>(value1);
  if (!service || !text || !*text) return;
  const Vrel::CStringW sessionId = text;
  if (service->IsBuddyDisabled(sessionId)) {
    SendHub<kNotifyBuddyChatDisabled>(text, 0);
    return;
  }
  // A buddy the user may not chat with gets the container's add-contact window, which
  // does not exist yet.
  if (!service->IsBuddyChatAllowed(sessionId)) return;
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->OpenChatSession(sessionId, 1, 1);
}

void CChatCallbackManager::OnOutlookRequest(WPARAM value1, LPARAM) {
  const auto* request = HubValue1<kNotifyAppData25>(value1);
  HWND mainWindow = MainWindow();
  if (!request || !mainWindow || !::IsWindow(mainWindow)) return;
  // The container's own request windows (codes 1, 4 to 8) do not exist yet.
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  switch (request->kind) {
    case 0:
      if (request->subCode == 0 && IsKnownToMessenger(messenger, request->second)) {
        if (IPTUIChatManager* chat = GetPTUIChatManager())
          chat->OpenChatSession(request->second, 1, 1);
      }
      break;
    case 1:
      // Sub-code 0 hands the number to the phone plug-in, whose face has no call request
      // yet.
      if (request->subCode == 2) {
        ptui_sipcall_plugin_manager* phone = GetSipcallPluginManager();
        if (phone && phone->IsSipCallAvailable() != 0 && GetMainFrameController()) {
          SetMainFramePage(IPTMainFrameDataModel::kPhonePage);
          CYLWndContainer::GetInstance()->ShowBubble(Text(chat_res::kStringPhoneReady), nullptr, 2,
                                                     3000);
        }
      }
      break;
    case 2:
      if (request->subCode == 0 && IsKnownToMessenger(messenger, request->second)) {
        // The meeting option data model keeps no options yet, so its first option counts
        // as not set.
        if (ISessionService* service = GetSessionService())
          service->StartSessionMeetingB(request->second);
      }
      break;
    default: break;
  }
}
