// The panel's send request: what Return in the compose box (and the send button) does before
// the compose content goes out. "/meet " and "/call " are carried out at once and never sent;
// the session may refuse; the new-chat page waits for its chat; the backend's content check
// may stop the send behind its dialog.

#include <vector>

#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/WindowHelpers.h"
#include "chat/ChatUIManager.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/PhoneNumberCheck.h"

namespace {

constexpr const char16_t* kMeetPrefix = u"/meet ";
constexpr const char16_t* kCallPrefix = u"/call ";
constexpr int kMeetCallMode = 3;
constexpr int kMeetRequestFlag = 1;
constexpr UINT kEmojiObjectBuiltin = 2;
constexpr UINT kEmojiObjectCatalogue = 8;

bool StartsWith(const Vrel::CStringW& text, const char16_t* prefix) {
  return text.View().starts_with(prefix);
}

// The ids of the compose box's mentions in their order; none without an input handler.
std::vector<Vrel::CStringW> MentionIds(CSessionEditInputHandler* handler) {
  std::vector<Vrel::CStringW> ids;
  if (!handler) return ids;
  std::vector<MentionRangeInfo> mentions;
  handler->GetMentions(mentions);
  for (const MentionRangeInfo& mention : mentions) ids.push_back(mention.id);
  return ids;
}

// The messenger lets the user reach the contact.
bool IsReachable(ns_kavo_messager::IKavoMessenger* messenger, const Vrel::CStringW& jid) {
  return messenger && !messenger->IsBuddyBarred(jid.GetString());
}

}  // namespace

void CChatMsgPanel::OnInputReturn() {
  if (HandleMeetOrCallCommand()) return;
  ISessionService* service = GetSessionService();
  Vrel::CStringW command;
  const bool knownCommand = ParseSlashCommand(command);
  // A refusal has been explained to the user by the service itself.
  if (!knownCommand && service && !service->CheckSendAllowedOrAlert(m_strSessionId.GetString()))
    return;
  if (IsNewChatMode()) {
    m_bSendAfterCreate = 1;
    return;
  }
  CChatSessionService* checker = GetChatSessionService();
  if (!checker) return;
  tagMsgCheckInfo info;
  const int verdict = checker->CheckMessageContent(GetComposeTextForCheck(), info);
  if (verdict == 0 || verdict == 1) return;
  Vrel::CStringW checkId;
  checker->RecordContentCheck(checkId, m_strSessionId.GetString(), u"", info);
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowContentCheckDialog(GetMainFrameHwnd(), verdict, checkId, info.detail.secondText,
                                      0);
}

void CChatMsgPanel::ClearComposeForCommand() {
  if (m_pInput) m_pInput->SetText(u"");
  if (!m_pInputHandler) return;
  m_pInputHandler->ClearMentions();
  m_pInputHandler->ClearStyleRanges();
  m_pInputHandler->ResetObjects();
}

bool CChatMsgPanel::HandleMeetOrCallCommand() {
  if (!m_pInput || m_pInput->GetText().IsEmpty()) return false;
  Vrel::CStringW text(m_pInput->GetText().Str());
  text.Trim();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (StartsWith(text, kMeetPrefix)) {
    const std::vector<Vrel::CStringW> ids = MentionIds(m_pInputHandler);
    if (!ids.empty() && IsReachable(messenger, ids.front())) {
      const Vrel::CStringW& jid = ids.front();
      messenger->RefreshBuddyInfo(jid.GetString(), 0);
      IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
      ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid.GetString(), 0, 0);
      if (meetings && buddy) {
        if (buddy->IsRoomSystem()) {
          meetings->CallRoomSystem(jid.GetString(), kMeetCallMode, 0, 0);
        } else if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel()) {
          meetings->StartMeetingWithBuddy(jid.GetString(), kMeetRequestFlag,
                                          options->IsStartWithVideo());
        }
      }
    }
    ClearComposeForCommand();
    return true;
  }
  if (!StartsWith(text, kCallPrefix)) return false;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // Without the plug-in the text goes out as an ordinary message.
  if (!sip || !sip->IsSipCallAvailable()) return false;
  const std::vector<Vrel::CStringW> ids = MentionIds(m_pInputHandler);
  if (!ids.empty()) {
    IPTUIPhoneManager* phone = GetPTUIPhoneManager();
    if (!phone) return true;
    const Vrel::CStringW& jid = ids.front();
    std::u16string number;
    int flag = 0;
    phone->GetBuddyPhoneNumber(number, jid.GetString(), flag);
    if (!number.empty() && IsReachable(messenger, jid)) phone->CallBuddy(jid.GetString());
  } else {
    const int prefixLength = static_cast<int>(std::char_traits<char16_t>::length(kCallPrefix));
    if (text.GetLength() > prefixLength) {
      const Vrel::CStringW number = text.Mid(prefixLength);
      if (Skarn::IsPossibleMeetingOrPhoneNumber(number.GetString())) {
        const Vrel::CStringW name(m_pBtnGroupName ? m_pBtnGroupName->GetText().Str() : u"");
        sip->CallNumber(number.GetString(), name.GetString());
      }
    }
  }
  ClearComposeForCommand();
  return true;
}

bool CChatMsgPanel::ParseSlashCommand(Vrel::CStringW& command) {
  if (!m_pInputHandler || !m_pInput) return false;
  const Vrel::CStringW text(m_pInput->GetText().Str());
  if (text.IsEmpty() || text[0] != u'/') return false;
  const int blank = text.Find(u' ');
  // A slash followed by a blank is typed text, not a command.
  if (blank == 1) return false;
  command = blank < 0 ? text : text.Left(blank);
  return false;
}

Vrel::CStringW CChatMsgPanel::GetComposeTextForCheck() {
  Vrel::CStringW text = m_pInput ? Vrel::CStringW(m_pInput->GetText().Str()) : Vrel::CStringW();
  if (!m_pInput) return text;
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (m_pInput->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) !=
          S_OK ||
      !ole)
    return text;
  CChatUIManager* manager = GetChatUIManager();
  CEmojiHelper* emoji = manager ? manager->GetEmojiHelper() : nullptr;
  Vrel::CStringW result;
  int start = 0;
  bool handled = false;
  const LONG count = ole->GetObjectCount();
  for (LONG i = 0; i < count; ++i) {
    REOBJECT object = {};
    object.cbStruct = sizeof(object);
    if (ole->GetObject(i, &object, REO_GETOBJ_ALL_INTERFACES) != S_OK) continue;
    const int cp = static_cast<int>(object.cp);
    result += text.Mid(start, cp - start);
    EmojiObjectRecord record;
    if (GetInputObjectAt(object.dwUser, record)) {
      if (record.type == kEmojiObjectBuiltin) {
        Vrel::CStringW builtin;
        if (emoji && emoji->GetBuiltinEmojiText(static_cast<int>(record.value), builtin))
          result += builtin;
      } else if (record.type == kEmojiObjectCatalogue && record.value) {
        result += reinterpret_cast<IEmojiItem*>(record.value)->GetText();
      }
      handled = true;
    }
    start = cp + 1;
    ReleaseReObject(object);
  }
  ole->Release();
  if (!handled) return text;
  result += text.Mid(start);
  return result;
}

bool CChatMsgPanel::GetInputObjectAt(UINT objectId, EmojiObjectRecord& record) {
  record = EmojiObjectRecord();
  if (!m_pInputHandler || !m_pInputHandler->GetEmojiObject(objectId, record)) {
    record = EmojiObjectRecord();
    return false;
  }
  return true;
}
