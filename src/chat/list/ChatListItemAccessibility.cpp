// What a chat list row tells screen readers: its accessible text, a header's place among
// the categories, the unread announcements, and the add button's tip for new users.

#include "chat/list/ChatListItem.h"

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "controls/NewTooltipWithCloseWnd.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "host/IKavoMessenger.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "notifications/presence/AccNotify.h"

namespace {

// The main window's page that holds the chat list.
constexpr int kAnnouncingPage = 2;
// A header's place among the list's three categories.
constexpr int kRowCategoryCount = 3;

// A control the row does not have counts as hidden, so a caller may use the pointer as soon as
// this returns true.
bool RowControlShown(const DuiLib::CControlUI* control) { return control && control->IsVisible(); }

}  // namespace

// ---- the accessible text ----

DuiLib::CDuiString CChatListItem::GetAccText() const {
  // The row keeps the text it last gave, as the selection's announcement reads it.
  return DuiLib::CDuiString(const_cast<CChatListItem*>(this)->BuildAccText().GetString());
}

// Builds the text from left to right, each part led by a comma, and hands it to SetRowAccText on
// every way out, which is why GetAccText has to cast its const away. For a group with 3 unread
// messages the order is: group lead, name, unread text with 3, mention mark, then public sign,
// failed send and muted state where they apply.
Vrel::CStringW CChatListItem::BuildAccText() {
  if (IsHeader()) {
    SetRowAccText(GetCategoryAccText());
    return m_accText;
  }
  Vrel::CStringW text;
  CChatSessionService* service = GetChatSessionService();
  if (!service) {
    SetRowAccText(text);
    return text;
  }
  text = GetDisplayName();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // A missing messenger or an empty session id leaves this null, and the row is then not treated
  // as a person: no presence is read out.
  ns_kavo_messager::IMessengerBuddy* peer =
      messenger && !m_sessionId.IsEmpty() ? messenger->GetBuddyWithJid(m_sessionId, 0, 0) : nullptr;
  const bool buddy = peer != nullptr;
  const bool group = !m_sessionId.IsEmpty() && service->GetGroupById(m_sessionId) != nullptr;
  if (buddy) {
    if (IPTUIIMPresenceManager* presence = GetIMPresenceUIManager()) {
      Vrel::CStringW tip;
      presence->GetPresenceTipText(presence->GetBuddyPresenceState(peer), tip);
      text += u",";
      text += tip;
    }
  }
  // Only a row found as a buddy or a group gets the message count here. The system notification
  // row counts requests instead and has its own wording below.
  if ((buddy || group) && m_totalUnread != 0) {
    text += u",";
    text += module_res::Formatted(chat_res::kStringAccRowUnread, m_totalUnread);
  }
  if (m_kind == kKindSystemNotification && m_totalUnread > 0) {
    text += u",";
    text += m_totalUnread == 1
                ? module_res::Text(chat_res::kStringAccRequestOne)
                : module_res::Formatted(chat_res::kStringAccRequestMany, m_totalUnread);
  }
  // Put in front only now, after the count was appended, so the lead still comes before the name.
  // Parts added from here on follow at the end.
  if (group) text = module_res::Text(chat_res::kStringAccGroupLead) + text;
  text += u",";
  text += m_mentionMark;
  // The sign is read from the label itself, so what is spoken is what the row displays.
  if (RowControlShown(m_pPublicSign) && group) {
    text += u",";
    text += Vrel::CStringW(m_pPublicSign->GetText().GetData());
  }
  if (RowControlShown(m_pSendFail)) {
    text += u",";
    text += module_res::Text(chat_res::kStringAccSendFailed);
  }
  if (service->IsSessionMuted(m_sessionId)) {
    text += u",";
    text += module_res::Text(chat_res::kStringAccMuted);
  }
  SetRowAccText(text);
  return text;
}

// Takes its state from the header's own controls, not from the session data, so the badges must be
// up to date before this is called. Each part ends in a comma and a space, and a header with
// nothing to report gives an empty text.
Vrel::CStringW CChatListItem::GetCategoryAccText() const {
  Vrel::CStringW text;
  const int unread = RowControlShown(m_pUnreadInAll)
                         ? Vrel::CStringW(m_pUnreadInAll->GetText().GetData()).ToInt()
                         : 0;
  // The number wins over the dot: the dot is looked at only when the badge is hidden or reads
  // below 1. It is then spoken with the same words as a count of one.
  if (unread >= 1) {
    text += unread == 1 ? module_res::Text(chat_res::kStringAccHeaderUnread)
                        : module_res::Formatted(chat_res::kStringAccHeaderUnreadMany, unread);
    text += u", ";
  } else if (RowControlShown(m_pUnreadDotInAll)) {
    text += module_res::Text(chat_res::kStringAccHeaderUnread);
    text += u", ";
  }
  if (RowControlShown(m_pSendFailInAll)) {
    text += module_res::Text(chat_res::kStringAccSendFailed);
    text += u", ";
  }
  return text;
}

// The position counts from 1, and the range check is what keeps the table lookup below in bounds.
// Position 2 takes entry 1, the chats category, for the prefix and fills 2 and 3 into the suffix.
// A row that is no header, or a position outside 1 to 3, leaves the proxy's names as they were.
void CChatListItem::SetCategoryPosition(int position) {
  if (!IsHeader() || position < 1 || position > kRowCategoryCount || !HasAccObject()) return;
  DuiLib::CAccProxyObject* proxy = GetAccProxyObject();
  if (!proxy) return;
  // The entries must stay in the order the positions count. Raising kRowCategoryCount without
  // adding an entry would still compile and leave a zero resource id at the end.
  static constexpr UINT kWords[kRowCategoryCount] = {chat_res::kStringCategoryStarred,
                                                     chat_res::kStringAccCategoryChats,
                                                     chat_res::kStringAccCategoryApps};
  const Vrel::CStringW list = module_res::Text(chat_res::kStringAccChatList);
  const Vrel::CStringW prefix = list + u" : " + module_res::Text(kWords[position - 1]) + u" " +
                                module_res::Formatted(chat_res::kStringAccLevel, 1) + u", ";
  const Vrel::CStringW suffix =
      module_res::TextWithPlaces(module_res::Text(chat_res::kStringAccPositionOf), position,
                                 kRowCategoryCount) +
      u" " + list;
  proxy->SetPrefixName(prefix.GetString());
  proxy->SetSuffixName(suffix.GetString());
}

// ---- the add button's tip ----

void CChatListItem::ShowAddButtonTip(int* closedFlag) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!container) return;
  // In landscape a row without the button returns as well, and leaves a tip that is already open
  // alone.
  if (m_landscape) {
    if (m_pAddNew)
      container->ShowTooltipWithClose(
          m_pAddNew, module_res::Text(chat_res::kStringChatListAddButtonTip), closedFlag);
    return;
  }
  // The portrait list has no add button in view: a tip left from landscape goes.
  ClosePopupWindow(container->GetTooltipWithClose());
}

// ---- unread announcements ----

bool ChatListItemAnnouncer::MaySpeak() {
  // Without a main frame controller nothing is spoken, whereas a missing data manager counts as
  // announcements being enabled.
  if (!GetMainFrameController() || GetMainFramePage() != kAnnouncingPage) return false;
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  return !data || data->IsUnreadAnnouncementEnabled();
}

// The count is stored before the checks, so messages that arrive while the row must stay silent
// are not read out late. If it goes from 0 to 5 on another page, a later refresh with 5 says
// nothing and 6 speaks again. A fall is stored too: after 5 and then 2, a 3 is announced.
void ChatListItemAnnouncer::AnnounceUnreadCount(int count, bool redDotOnly) {
  const int previous = m_lastCount;
  m_lastCount = count;
  if (redDotOnly || !MaySpeak()) return;
  // The capped number is compared with the uncapped previous one. From 98 to 120 it says 99, but
  // from 120 to 121 it compares 99 with 120 and stays silent.
  const int spoken = std::min(count, kMaxSpokenCount);
  if (spoken <= previous) return;
  const bool requests = m_row.GetKind() == CChatListItem::kKindSystemNotification;
  Vrel::CStringW text = m_row.GetDisplayName() + u", ";
  if (spoken == 1)
    text +=
        module_res::Text(requests ? chat_res::kStringAccRequestOne : chat_res::kStringAccUnreadOne);
  else
    text += module_res::Formatted(
        requests ? chat_res::kStringAccRequestMany : chat_res::kStringAccUnreadMany, spoken);
  NotifyAccText(text.GetString());
}

// Unlike the count, the dot's state is kept only when speaking is allowed. A dot that first
// appears while the row is silent is therefore announced by the next call that may speak, if it is
// still shown.
void ChatListItemAnnouncer::AnnounceRedDot(bool shown) {
  if (!MaySpeak()) return;
  if (shown && !m_dotShown) {
    const Vrel::CStringW text =
        m_row.GetDisplayName() + u", " + module_res::Text(chat_res::kStringAccUnreadDot);
    NotifyAccText(text.GetString());
  }
  m_dotShown = shown;
}

// Without this, a row that last had 8 unread would stay silent about 3 in the session it shows
// next.
void ChatListItemAnnouncer::Reset() {
  m_lastCount = 0;
  m_dotShown = false;
}
