// The screens that stand in for an empty message list: the note screen of the chat with
// oneself, the start-of-chat indicator of a chat under the posting restriction, and the
// greeting screen of a new one-to-one chat. Each follows the list: the first item takes it
// away.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/RichTextMarking.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "chat/messages/panel/OneChatGreeting.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

// The fonts of the paint manager the greeting screen's text and button take.
constexpr int kGreetingTextFont = 1;
constexpr int kGreetingButtonFont = 0;

// Where the rich text holds a unit of the text put in: with emoji pictures, every emoji
// before it is one object in the edit, however many units its code took.
long GreetingDisplayOffset(const Vrel::CStringW& text, int unit, bool withEmojiPictures) {
  if (!withEmojiPictures) return unit;
  const Vrel::CStringW before(text.View().substr(0, static_cast<size_t>(unit)));
  return unit - GetEmojiExtraLength(before, {});
}

void MakeRangeBold(DuiLib::CRichEditUI* edit, long start, long length) {
  edit->SetSel(start, start + length);
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  edit->GetSelectionCharFormat(format);
  format.dwMask |= CFM_BOLD;
  format.dwEffects |= CFE_BOLD;
  edit->SetSelectionCharFormat(format);
  edit->SetSelNone();
}

}  // namespace

bool CChatMsgPanel::IsEmojiCatalogueLoaded() {
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  return helper && helper->IsEmojiLoaded();
}

void CChatMsgPanel::UpdateMyNoteView() {
  ISessionService* service = GetSessionService();
  if (!service || m_strSessionId.Compare(service->GetMyJid()) != 0) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !messenger->FindSession(m_strSessionId.GetString())) return;
  if (service->IsMyNoteScreenDisabled()) {
    ShowMyNote(false);
    return;
  }
  ShowMyNote(m_pMsgList && m_pMsgList->GetCount() == 0);
}

void CChatMsgPanel::ShowMyNote(bool show) {
  if (m_pMsgPanelContext) m_pMsgPanelContext->SetVisible(!show);
  if (m_pMyNotePanel) m_pMyNotePanel->SetVisible(show);
}

// The indicator floats over the list; with the outdated-messages tip atop the list it stands
// below the tip, so the tip stays readable.
void CChatMsgPanel::UpdateStartChatIndicator() {
  ISessionService* service = GetSessionService();
  if (!service || !service->IsPostingRestricted(m_strSessionId.GetString())) return;
  if (!m_pStartChatIndicator || !m_pMsgList) return;
  const int count = GetMessageCount();
  if (count >= 2) {
    m_pStartChatIndicator->SetVisible(false);
    return;
  }
  LONG offset = 0;
  if (count == 1) {
    auto* tip = dynamic_cast<COutdatedMessageTipsItemUI*>(m_pMsgList->GetItemAt(0));
    if (!tip) {
      m_pStartChatIndicator->SetVisible(false);
      return;
    }
    offset = tip->GetFixedHeight(true);
  }
  RECT area = m_pMsgList->GetPos();
  area.top += offset;
  // The float position keeps the place through the next layouts of the message area.
  if (DuiLib::CControlUI* parent = m_pStartChatIndicator->GetParent()) {
    const RECT base = parent->GetPos();
    auto logic = [this](LONG pixel) { return static_cast<LONG>(ToLogic(static_cast<int>(pixel))); };
    m_pStartChatIndicator->SetFloatPos({logic(area.left - base.left), logic(area.top - base.top),
                                        logic(area.right - base.left),
                                        logic(area.bottom - base.top)});
  }
  m_pStartChatIndicator->SetPos(area, true);
  m_pStartChatIndicator->SetVisible(true);
}

void CChatMsgPanel::UpdateOneChatNewScreen(bool show) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(m_strSessionId.GetString(), 0, 0) : nullptr;
  if (!buddy) return;
  ISessionService* service = GetSessionService();
  if (service && m_strSessionId.CompareNoCase(service->GetMyJid()) == 0) return;
  if (!m_pMsgList || !m_pOneChatNewScreen || !m_pLbOneChatNewScreen || !m_pBtnOneChatNewScreen)
    return;
  if (!show) {
    m_pOneChatNewScreen->SetVisible(false);
    return;
  }
  if (m_pMsgList->GetCount() > 0 ||
      (service && service->IsToolbarlessBuddy(m_strSessionId.GetString())))
    return;

  const bool emojiReady = IsEmojiCatalogueLoaded();
  m_pBtnOneChatNewScreen->SetText(module_res::Text(chat_res::kStringGreetingScreenButton));
  const Vrel::CStringW words = module_res::Text(chat_res::kStringGreeting);
  const Vrel::CStringW name = CutGreetingName(Vrel::CStringW(buddy->GetScreenName()));
  const OneChatGreetingText filled = FormatOneChatGreeting(
      module_res::Text(chat_res::kStringGreetingScreenText), MakeGreeting(words, emojiReady), name);
  if (emojiReady) {
    m_pLbOneChatNewScreen->SetText(u"");
    InsertTextWithEmojiImages(m_pLbOneChatNewScreen, filled.text);
  } else {
    m_pLbOneChatNewScreen->SetText(filled.text);
  }
  m_pLbOneChatNewScreen->SetFont(kGreetingTextFont);
  if (auto* button = dynamic_cast<DuiLib::CLabelUI*>(m_pBtnOneChatNewScreen))
    button->SetFont(kGreetingButtonFont);
  // The words go bold where they were put in; a name with the same words stays plain.
  for (int start : filled.wordStarts)
    MakeRangeBold(m_pLbOneChatNewScreen, GreetingDisplayOffset(filled.text, start, emojiReady),
                  words.GetLength());
  m_pOneChatNewScreen->SetVisible(true);
}

void CChatMsgPanel::EnableOneChatNewScreenButton(bool enabled) {
  if (m_pBtnOneChatNewScreen) m_pBtnOneChatNewScreen->SetEnabled(enabled);
}
