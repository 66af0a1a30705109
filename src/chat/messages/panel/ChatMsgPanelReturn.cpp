// The panel's send request: what Return in the compose box (and the send button) does before
// the compose content goes out. "/meet " and "/call " are carried out at once and never sent;
// the session may refuse; the new-chat page waits for its chat; the backend's content check
// may stop the send behind its dialog.

#include <vector>

#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/WindowHelpers.h"
#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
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

constexpr const char16_t* kReturnMeetPrefix = u"/meet ";
constexpr const char16_t* kReturnCallPrefix = u"/call ";
constexpr int kReturnRoomCallMode = 3;
constexpr int kReturnMeetFlag = 1;
// The type of an input object decides how its value is read in GetComposeTextForCheck: for 2 it is
// a number handed to the emoji helper, for 8 it is a pointer to an IEmojiItem.
constexpr UINT kReturnEmojiBuiltin = 2;
constexpr UINT kReturnEmojiOwnText = 8;

// The match is case-sensitive and includes the prefix's trailing space, so "/meeting" and "/Meet
// x" are ordinary text.
bool ReturnStartsWith(const Vrel::CStringW& text, const char16_t* prefix) {
  return text.View().starts_with(prefix);
}

// The ids of the compose box's mentions in their order; none without an input handler.
std::vector<Vrel::CStringW> ReturnMentionIds(CSessionEditInputHandler* handler) {
  std::vector<Vrel::CStringW> ids;
  if (!handler) return ids;
  std::vector<MentionRangeInfo> mentions;
  handler->GetMentions(mentions);
  // Duplicates are kept; the callers here use only the first id.
  for (const MentionRangeInfo& mention : mentions) ids.push_back(mention.id);
  return ids;
}

// The messenger lets the user reach the contact.
bool ReturnIsReachable(ns_kavo_messager::IKavoMessenger* messenger, const Vrel::CStringW& jid) {
  // Without a messenger nobody counts as reachable, so a caller that gets true may use the
  // messenger pointer without testing it.
  return messenger && !messenger->IsBuddyBarred(jid.GetString());
}

}  // namespace

// Each step may end the request, so their order matters: commands run before the session can
// refuse, recipients are confirmed before the new-chat test, and the content check comes last,
// just ahead of SendComposeContent.
void CChatMsgPanel::OnInputReturn() {
  // A check still held from an earlier Return (its dialog was closed without an answer) goes
  // now, so no stored record outlives its send.
  ReleaseContentCheck();
  if (HandleMeetOrCallCommand()) return;
  ISessionService* service = GetSessionService();
  Vrel::CStringW command;
  // Known slash commands skip the session's refusal, which has told the user why itself.
  if (!ParseSlashCommand(command) && service &&
      !service->CheckSendAllowedOrAlert(m_strSessionId.GetString()))
    return;
  ConfirmNewChatRecipients();
  if (IsNewChatMode()) {
    // The request is only noted here. The content check below has not run yet at this point.
    m_bSendAfterCreate = 1;
    return;
  }
  int sent = 1;
  CChatSessionService* checks = service ? GetChatSessionService() : nullptr;
  if (checks) {
    tagMsgCheckInfo info;
    // Verdict 0 sends without a record, 1 stores a record and still sends, and any other value
    // stores a record and stops here. The record is made before the dialog opens because the
    // dialog is given its check id.
    const int verdict = checks->CheckMessageContent(GetComposeTextForCheck(), info);
    if (verdict != 0)
      checks->RecordContentCheck(m_strContentCheckId, m_strSessionId.GetString(), u"", info);
    if (verdict != 0 && verdict != 1) {
      // The dialog's answer comes back with the check id; nothing is sent meanwhile.
      if (CYLWndContainer* container = CYLWndContainer::GetInstance())
        container->ShowContentCheckDialog(GetMainFrameHwnd(), verdict, m_strContentCheckId,
                                          info.detail.secondText, 0);
      return;
    }
  }
  SendComposeContent(sent, 1);
  // The character format is reset only when the send left sent at 1 and the box is empty; text
  // still in the box keeps its formatting.
  if (m_pInput && sent == 1 && m_pInput->GetText().IsEmpty())
    m_inputBoxHelper.PostResetCharFormat();
}

// The panel that sends is looked up by the stored session id, so it need not be the one this is
// called on. It goes straight to SendComposeContent, without the command, refusal and content
// check steps of OnInputReturn.
void CChatMsgPanel::OnMentionAllConfirmed() {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  // The id is copied before the pending entry is cleared. Clearing comes ahead of the early
  // returns, so one confirmation is used up even if its panel is gone.
  const Vrel::CStringW sessionId = data->GetPendingMentionAllSession();
  data->SetPendingMentionAll(Vrel::CStringW(), Vrel::CStringW());
  IPTUIChatManager* chats = GetPTUIChatManager();
  if (sessionId.IsEmpty() || !chats) return;
  auto* page = dynamic_cast<CChatMsgController*>(chats->GetSessionHost(sessionId.GetString()));
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel) return;
  int sent = 1;
  panel->SendComposeContent(sent, 0);
}

// Mentions, style ranges and objects are held by the input handler apart from the text, so
// emptying the box alone would leave them for the next message.
void CChatMsgPanel::ClearComposeForCommand() {
  if (m_pInput) m_pInput->SetText(u"");
  if (!m_pInputHandler) return;
  m_pInputHandler->ClearMentions();
  m_pInputHandler->ClearStyleRanges();
  m_pInputHandler->ResetObjects();
}

// True means the text was consumed and OnInputReturn must stop; false lets it go on as a message.
bool CChatMsgPanel::HandleMeetOrCallCommand() {
  if (!m_pInput || m_pInput->GetText().IsEmpty()) return false;
  Vrel::CStringW text(m_pInput->GetText().Str());
  // Trimming also removes the space the prefixes end in, so a bare "/meet " becomes "/meet",
  // matches nothing and returns false.
  text.Trim();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (ReturnStartsWith(text, kReturnMeetPrefix)) {
    const std::vector<Vrel::CStringW> ids = ReturnMentionIds(m_pInputHandler);
    if (!ids.empty() && ReturnIsReachable(messenger, ids.front())) {
      const Vrel::CStringW& jid = ids.front();
      messenger->RefreshBuddyInfo(jid.GetString(), 0);
      IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
      ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid.GetString(), 0, 0);
      if (meetings && buddy) {
        if (buddy->IsRoomSystem()) {
          meetings->CallRoomSystem(jid.GetString(), kReturnRoomCallMode, 0, 0);
        } else if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel()) {
          meetings->StartMeetingWithBuddy(jid.GetString(), kReturnMeetFlag,
                                          options->IsStartWithVideo());
        }
      }
    }
    // The box is emptied even when no meeting could be started, for instance without a mention or
    // with a barred contact.
    ClearComposeForCommand();
    return true;
  }
  if (!ReturnStartsWith(text, kReturnCallPrefix)) return false;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // Without the plug-in the text goes out as an ordinary message.
  if (!sip || !sip->IsSipCallAvailable()) return false;
  const std::vector<Vrel::CStringW> ids = ReturnMentionIds(m_pInputHandler);
  // A mention wins over typed digits: with one present, the text after the prefix is not read as a
  // number.
  if (!ids.empty()) {
    IPTUIPhoneManager* phone = GetPTUIPhoneManager();
    if (!phone) return true;
    const Vrel::CStringW& jid = ids.front();
    std::u16string number;
    int flag = 0;
    phone->GetBuddyPhoneNumber(number, jid.GetString(), flag);
    if (!number.empty() && ReturnIsReachable(messenger, jid)) phone->CallBuddy(jid.GetString());
  } else {
    const int prefixLength =
        static_cast<int>(std::char_traits<char16_t>::length(kReturnCallPrefix));
    if (text.GetLength() > prefixLength) {
      // The prefix is 6 units long, so "/call 5550100" yields "5550100". Text that fails the
      // number check below is not dialled, yet the box is still cleared.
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

// Embedded emoji objects are replaced by their text, so the check sees words instead of
// placeholders. Without the OLE interface or a known object, the plain text is returned as it is.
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
    // An object that can't be read is skipped without moving start, so its placeholder is copied
    // along with the next piece.
    if (ole->GetObject(i, &object, REO_GETOBJ_ALL_INTERFACES) != S_OK) continue;
    const int cp = static_cast<int>(object.cp);
    // The slices depend on objects arriving in rising position. With "Hi", an object at 2 and "
    // all", this copies units 0 to 1, the emoji text follows, and start becomes 3 for the tail.
    result += text.Mid(start, cp - start);
    EmojiObjectRecord record;
    if (GetInputObjectAt(object.dwUser, record)) {
      if (record.type == kReturnEmojiBuiltin) {
        Vrel::CStringW builtin;
        if (emoji && emoji->GetBuiltinEmojiText(static_cast<int>(record.value), builtin))
          result += builtin;
      } else if (record.type == kReturnEmojiOwnText && record.value) {
        result += reinterpret_cast<IEmojiItem*>(record.value)->GetText();
      }
      // A known object of another type also counts: it adds no text, but its placeholder is
      // dropped from the result.
      handled = true;
    }
    start = cp + 1;
    // REO_GETOBJ_ALL_INTERFACES hands out counted interface references, which must be released for
    // each object; the OLE interface itself is released after the loop.
    ReleaseReObject(object);
  }
  ole->Release();
  if (!handled) return text;
  result += text.Mid(start);
  return result;
}
