// The dialog-command handler: what each button of the module's dialogs does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/IPTUIChatManager.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageDeletion.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "host/IAppAccountObject.h"
#include "host/IAppContactRequest.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMeetingItemMgr.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/IYLPTAppThirdAPI.h"
#include "host/MessengerRecords.h"
#include "module/DialogRecords.h"
#include "module/EditionHook.h"
#include "module/JsonText.h"
#include "module/ModuleAccessors.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using ns_kavo_messager::IdList;

constexpr UINT kNoticeDelayMs = 100;
constexpr ULONGLONG kGroupUpdatedBit = 0x20;

// The commands whose data value is a record the command takes over.
bool CarriesRecord(DLG_CMD_CODE code) {
  return code == 55 || code == 56 || code == 64 || code == 65;
}

// A text that is a whole decimal number (an optional minus, then digits only, within 64
// bits) gives that number; any other text gives 0, so a stray text never names a meeting.
LONGLONG WholeDecimal(std::u16string_view text) {
  const bool negative = !text.empty() && text.front() == u'-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return 0;
  uint64_t value = 0;
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    const uint64_t digit = static_cast<uint64_t>(c - u'0');
    if (value > (limit - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return negative ? static_cast<LONGLONG>(0 - value) : static_cast<LONGLONG>(value);
}

const WCHAR* Address(const Vrel::CStringW& text) { return text.GetString(); }

// The notification of commands 69 to 71 for the dialog's data value; 0 for none.
UINT MessageCommandId(INT_PTR data) {
  switch (data) {
    case 0: return kNotifyMessageCommand0;
    case 1: return kNotifyMessageCommand1;
    case 2: return kNotifyMessageCommand2;
    case 3: return kNotifyMessageCommand3;
    case 4: return kNotifyMessageCommand4;
    default: return 0;
  }
}

// Commands 14, 15, 17, 19, 23, 24, 49, 50 and 73 act on the messenger. Answers false only
// for command 23 without its group: then not even the edition hears of the command.
bool RunMessengerCommand(CYLPTUI& /*ui*/, ns_kavo_messager::IKavoMessenger* messenger,
                         DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text) {
  if (code == 23) {
    ns_kavo_messager::IMessengerGroup* group =
        messenger && !text.IsEmpty() ? messenger->GetGroupById(Address(text)) : nullptr;
    if (!group) return false;
    // Copies: the update may replace what the group's getters point to.
    const std::u16string name(group->GetGroupName());
    const IdList members = group->GetMembers();
    const int result = messenger->UpdateGroup(Address(text), name.c_str(), members,
                                              group->GetOptionFlags() | kGroupUpdatedBit);
    SendHub<kNotifyGroupUpdated>(Address(text), result);
    return true;
  }
  // Every other messenger command names its session, group, contact or message by text.
  if (!messenger || text.IsEmpty()) return true;
  const std::u16string_view view = text.View();
  switch (code) {
    case 14: {
      ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(Address(text));
      if (session && session->IsMember()) messenger->LeaveSession(Address(text), 0);
      messenger->RemoveSession(Address(text));
      PostHub<kNotifyChatDataRefreshed>(0, 0);
      break;
    }
    case 15:
      // The session menu's delete-chat confirmation: the chat goes at the backend, then its
      // row, page and docked-out window.
      if (messenger->DeleteSession(Address(text), 1, 1))
        if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->RemoveSession(Address(text), 1, 0);
      break;
    case 17:
      // The remove-contact confirmation: the contact goes without the other side's consent.
      if (messenger->RemoveBuddy(Address(text), u"AutoAccept")) {
        messenger->GetBuddyGroupByType(50);
        SendHub<kNotifyContactListChanged>(Address(text), 0);
      }
      break;
    case 19:
      // Showing the contact in the directory arrives with the contacts directory.
      if (messenger->IsBuddyAvailable(Address(text))) {
        messenger->AddContact(Address(text), 1);
        PostHub<kNotifyContactAdded>(0, 0);
      }
      break;
    case 24: messenger->BlockBuddies(IdList{std::u16string(view)}); break;
    case 49:
      // The modify dialog's pair: the caller string names the custom group to rename.
      if (data != 0) {
        const auto* result = reinterpret_cast<const tagModifyDialogResult*>(data);
        std::u16string requestId;
        messenger->RenameCustomGroup(Address(text), result->text.GetString(), requestId);
      }
      break;
    case 50: {
      std::u16string answer;
      messenger->ResendMessage(Address(text), answer);
      break;
    }
    case 73: {
      // The first part may itself hold ';' (a name); the second is an id, which never does.
      const size_t split = view.rfind(u';');
      if (split == std::u16string_view::npos) break;
      const std::u16string first(view.substr(0, split));
      const std::u16string second(view.substr(split + 1));
      if (!first.empty() && !second.empty())
        messenger->RemoveGroupMembers(second.c_str(), IdList{first});
      break;
    }
    default: break;
  }
  return true;
}

// Commands 26 to 30 repeat a pin action that its dialog asked about, now without asking;
// the text is the dialog's JSON context {"msg":…,"session":…}. A context that is no JSON
// object, or whose ids are not texts, does nothing. 29 removes the message from the pin
// history.
void RunPinCommand(DLG_CMD_CODE code, const Vrel::CStringW& text) {
  ISessionService* service = GetSessionService();
  if (!service) return;
  Json::Value root;
  if (!ParseJsonText(pt::Utf16ToUtf8(text.View()), root, false) || !root.isObject()) {
    OutputDebugStringW(u"CYLPTUI::OnDialogCommand - pin command without a JSON context\n");
    return;
  }
  const bool needsMessage = code != 27;
  // An id holding a NUL is no id: the session service would act on the part before it.
  std::u16string sessionId, messageId;
  if (!JsonTextWithoutNul(root["session"], sessionId) ||
      (needsMessage && !JsonTextWithoutNul(root["msg"], messageId))) {
    OutputDebugStringW(u"CYLPTUI::OnDialogCommand - pin command context lacks its ids\n");
    return;
  }
  switch (code) {
    case 26:
      service->UnpinMessage(sessionId.c_str(), Vrel::CStringW(messageId.c_str()), false);
      break;
    case 27: service->ClearPinHistory(sessionId.c_str()); break;
    case 29: service->RemoveFromPinHistory(sessionId.c_str(), messageId.c_str(), false); break;
    case 30: service->PinMessage(sessionId.c_str(), messageId.c_str(), false); break;
    default: break;
  }
}

// Command 28 deletes the message whose deletion its confirmation asked about (a pinned one,
// from the message menu); the context names it as the pin commands' does. A context that is
// no JSON object, or lacks either id as a text, deletes nothing.
void RunDeleteMessageCommand(const Vrel::CStringW& text) {
  Json::Value root;
  if (!ParseJsonText(pt::Utf16ToUtf8(text.View()), root, false) || !root.isObject()) return;
  std::u16string sessionId, messageId;
  if (!root["session"].isString() || !root["msg"].isString() ||
      !JsonTextWithoutNul(root["session"], sessionId) ||
      !JsonTextWithoutNul(root["msg"], messageId) || sessionId.empty() || messageId.empty())
    return;
  DeleteChatMessage(Vrel::CStringW(sessionId.c_str()), Vrel::CStringW(messageId.c_str()));
}

// Commands 21 and 22 act on the file-content manager.
void RunFileCommand(IFileContentMgr* files, DLG_CMD_CODE code, const Vrel::CStringW& text) {
  if (!files || text.IsEmpty()) return;
  if (code == 21) {
    std::u16string answer;
    if (files->QueryFileText(Address(text), answer) && !answer.empty())
      SendHub<kNotifyFileTextAnswer>(Address(text), answer.c_str());
    return;
  }
  const std::u16string_view view = text.View();
  const size_t split = view.find(u'\0');
  if (split == std::u16string_view::npos) return;
  const std::u16string first(view.substr(0, split));
  const std::u16string second(view.substr(split + 1));
  if (first.empty() || second.empty()) return;
  std::u16string dropped;
  files->UnshareFile(first.c_str(), IdList{second}, dropped);
}

}  // namespace

void CYLPTUI::OnDialogCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text,
                              int flag) {
  // A record in the data value is this call's whatever happens below, the early return
  // included.
  std::unique_ptr<tagDialogRecord> record;
  if (CarriesRecord(code) && data != 0) record.reset(reinterpret_cast<tagDialogRecord*>(data));
  if (!m_pAppAPI) return;

  IYLPTAppMeetingAPI* meeting = m_pAppAPI->GetMeetingAPI();
  switch (code) {
    case 0:
    case 1:
      if (meeting) meeting->AnswerConfirmation(data, code == 0 ? 1 : 0, 0);
      break;
    case 4: RestartOrLeave(); break;
    case 6: CheckForUpdateAgain(); break;
    case 7:
      if (meeting) meeting->SendSecondAnswer(data);
      break;
    case 8:
      if (!text.IsEmpty())
        if (IAppAccountObject* account = m_pAppAPI->GetAccountObject())
          account->SetAccountText(Address(text));
      break;
    case 9:
      if (!text.IsEmpty())
        if (IAppContactRequest* requests = m_pAppAPI->GetContactRequestObject())
          requests->HandleRequest(Address(text));
      break;
    case 10:
    case 11: QuitIfIdle(); break;
    case 12: CYLWndContainer::GetInstance()->ShowReportProblemWnd(6, Vrel::CStringW()); break;
    case 13:
      if (const LONGLONG number = WholeDecimal(text.View()); number != 0)
        if (IMeetingItemMgr* items = m_pAppAPI->GetMeetingItemMgr();
            items && items->DeleteMeetingItem(number, u"UIDelete"))
          PostHub<kNotifyMeetingItemDeleted>(0, 0);
      break;
    case 14:
    case 15:
    case 17:
    case 19:
    case 23:
    case 24:
    case 49:
    case 50:
    case 73:
      if (!RunMessengerCommand(*this, GetMessenger(), code, data, text)) return;
      break;
    case 18:
      // The accept confirmation of a contact request: the context text is its session id.
      if (!text.IsEmpty())
        if (CChatSessionService* sessions = GetChatSessionService())
          sessions->AcceptContactRequest(Address(text));
      break;
    case 20: PostHubOwned<kNotifyChatTextCommand>(std::make_unique<Vrel::CStringW>(text)); break;
    case 21:
    case 22: RunFileCommand(GetFileContentMgr(), code, text); break;
    case 26:
    case 27:
    case 29:
    case 30: RunPinCommand(code, text); break;
    case 28: RunDeleteMessageCommand(text); break;
    case 25:
      m_pAppAPI->RequestRestart(0, u"");
      RequestQuit();
      break;
    case 32:
    case 33: SendMeetingOptions(code == 32 ? 1 : 0, 1); break;
    case 34:
      m_pAppAPI->RequestRestart(0, u"");
      PostMethodInvoke(this, &CYLPTUI::RequestQuit);
      break;
    case 35:
      if (CChatSessionService* service = GetChatSessionService()) service->StoreThreadPolicy();
      break;
    case 37: RequestQuit(); break;
    case 38:
    case 59:
      if (!text.IsEmpty()) ShellOpenAsync(1, nullptr, u"open", Address(text), nullptr, nullptr, 1);
      if (code == 38) QuitIfIdle();
      break;
    case 39: ResetAccountSignIn(); break;
    case 45: m_pAppAPI->DismissJoinResult(); break;
    case 46: PostMethodInvoke(this, &CYLPTUI::ApplyDataChoice, 1); break;
    case 47: JoinPublicChannelOfDialog(); break;
    case 51: LeaveMeetingAndShare(); break;
    case 55: {
      // The sign-in goes on without the dialog's pending command; the record goes with it.
      if (CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog())
        dialog->SetCloseCode(-1);
      std::shared_ptr<tagSignInChoiceRecord> choice;
      if (auto* signIn = dynamic_cast<tagSignInChoiceRecord*>(record.get())) {
        (void)record.release();
        choice.reset(signIn);
      }
      PostMethodInvoke(this, &CYLPTUI::ContinueSignInLater, std::move(choice));
      break;
    }
    case 57:
      if (IYLPTAppThirdAPI* third = m_pAppAPI->GetThirdAPI()) third->Proceed();
      break;
    case 58:
      StopCountdown();
      m_pAppAPI->RequestRestart(0, u"");
      PostMethodInvoke(this, &CYLPTUI::RequestQuit);
      break;
    case 60:
    case 61:
    case 62:
    case 63: PostMethodInvoke(this, &CYLPTUI::ApplyDataChoice, code - 58); break;
    case 64:
      if (auto* notice = dynamic_cast<tagDeferredNoticeRecord*>(record.get()))
        DeferNotice(*notice, text, flag);
      break;
    case 48: CChatMsgPanel::OnMentionAllConfirmed(); break;
    case 69:
    case 70:
    case 71:
      if (const UINT id = MessageCommandId(data))
        SendHubOneOf<kNotifyMessageCommand0, kNotifyMessageCommand1, kNotifyMessageCommand2,
                     kNotifyMessageCommand3, kNotifyMessageCommand4>(id, Address(text), code - 69);
      break;
    default: break;
  }
  InvokeEditionHook(1, 36, 4, code, data, &text, flag);
}

void CYLPTUI::DeferNotice(const tagDeferredNoticeRecord& record, const Vrel::CStringW& text,
                          int flag) {
  m_pAppAPI->DeferNotice(Address(record.fifth), flag);
  m_noticeText = text;
  m_noticeValue = record.value;
  m_noticeTimer.Stop();
  m_noticeTimer.Start(kNoticeDelayMs, this);
}

void CYLPTUI::SendMeetingOptions(int start, int confirmed) {
  if (!m_pAppAPI) return;
  tagMeetingOptionRecord options;
  BuildMeetingOptions(options);
  m_pAppAPI->TakeMeetingOptions(options, start, confirmed);
}
