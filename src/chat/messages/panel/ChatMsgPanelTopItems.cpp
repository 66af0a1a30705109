// The service items at the top of the message list (loading, the retry link, the
// outdated-messages tip) and the toggle of one message's unread mark.

#include "chat/ResourceIds.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

namespace {

constexpr int kTopLoadingHeight = 25;

bool IsRetryLink(DuiLib::CControlUI* item) {
  auto* link = dynamic_cast<CLinkActionItem*>(item);
  return link && link->GetKind() == CLinkActionItem::kKindViewMore;
}

ns_kavo_messager::IMessengerSession* FindMessengerSession(const Vrel::CStringW& id) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && !id.IsEmpty() ? messenger->GetSessionById(id.GetString()) : nullptr;
}

}  // namespace

DuiLib::CControlUI* CChatMsgPanel::GetFirstItem() const {
  return m_pMsgList && m_pMsgList->GetCount() > 0 ? m_pMsgList->GetItemAt(0) : nullptr;
}

int CChatMsgPanel::ShowTopLoading() {
  if (!m_pMsgList) return 0;
  if (dynamic_cast<CMsgLoadingItem*>(GetFirstItem())) return 1;
  RemoveLoadRetryLink();
  auto* loading = new CMsgLoadingItem(m_pPaintManager, m_pBuilderCallback);
  if (!m_pMsgList->AddAt(loading, 0)) {
    delete loading;
    return 0;
  }
  loading->SetLoadingState(false, true, kTopLoadingHeight);
  return 1;
}

void CChatMsgPanel::RemoveTopLoading() {
  if (dynamic_cast<CMsgLoadingItem*>(GetFirstItem())) m_pMsgList->RemoveAt(0);
}

int CChatMsgPanel::ShowLoadRetryLink() {
  if (!m_pMsgList) return 0;
  if (IsRetryLink(GetFirstItem())) return 1;
  RemoveTopLoading();
  auto* link = new CLinkActionItem(m_pPaintManager, m_pBuilderCallback, this);
  if (!m_pMsgList->AddAt(link, 0)) {
    delete link;
    return 1;
  }
  link->SetText(module_res::Text(chat_res::kStringViewMoreMessages));
  link->SetKind(CLinkActionItem::kKindViewMore);
  // The row and the link it focuses both read as a button.
  link->SetCustomizeAccRole(u"pushbutton");
  if (DuiLib::CControlUI* control = link->GetLinkControl())
    control->SetCustomizeAccRole(u"pushbutton");
  return 1;
}

void CChatMsgPanel::RemoveLoadRetryLink() {
  if (IsRetryLink(GetFirstItem())) m_pMsgList->RemoveAt(0);
}

void CChatMsgPanel::RemoveOutdatedTip() {
  if (dynamic_cast<COutdatedMessageTipsItemUI*>(GetFirstItem())) m_pMsgList->RemoveAt(0);
}

void CChatMsgPanel::UpdateOutdatedTip() {
  CChatDataManager* data = GetChatDataManager();
  if (!data || IsSelfSession()) return;
  int64_t limit = 0;
  if (data->GetOutdatedMessageLimit(limit) && IsOldestMessageWithinLimit(limit)) ShowOutdatedTip();
}

// The first item with a message id stands for the oldest message of the list; a list with
// none has nothing older than the limit to compare.
bool CChatMsgPanel::IsOldestMessageWithinLimit(int64_t limit) const {
  ns_kavo_messager::IMessengerSession* session = FindMessengerSession(m_strSessionId);
  if (!m_pMsgList || !session) return false;
  for (int i = 0; i < m_pMsgList->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    const Vrel::CStringW id = item ? item->GetMessageId() : Vrel::CStringW();
    if (id.IsEmpty()) continue;
    return session->IsMessageRetained(id.GetString()) && item->GetMessageSortTime() >= limit;
  }
  return true;
}

void CChatMsgPanel::ShowOutdatedTip() {
  if (!m_pMsgList) return;
  if (auto* first = dynamic_cast<COutdatedMessageTipsItemUI*>(GetFirstItem())) {
    first->Refresh();
    return;
  }
  auto* tip = new COutdatedMessageTipsItemUI(m_pPaintManager, m_pBuilderCallback);
  if (!m_pMsgList->AddAt(tip, 0)) {
    delete tip;
    return;
  }
  tip->SetVisibleFlag(1);
  tip->Refresh();
}

void CChatMsgPanel::ToggleMarkUnread(CListUIEx* list, CMessageItemBase* item, bool delayed) {
  ns_kavo_messager::IMessengerSession* session = FindMessengerSession(m_strSessionId);
  if (!list || !item || !session) return;
  const bool marked = item->IsMarkedUnread();
  const Vrel::CStringW id = item->GetItemId();
  const bool taken = marked ? session->UnmarkMessageUnread(id.GetString())
                            : session->MarkMessageUnread(id.GetString());
  if (!taken) return;
  item->SetMarkedUnread(!marked, 1, delayed);
  if (!marked) {
    item->SetMarkedUnreadTime(Vrel::CTime::GetCurrentTime().GetTime());
    // The row after a marked text message works out again whether it merges under it.
    if (item->GetItemType() == CMessageItemBase::kItemText) item->RefreshNextItem();
  }
  SendHub<kNotifyMessageUnreadMarkChanged>(m_strSessionId.GetString(), 0);
  SendHub<kNotifyUnreadCountsChanged>(m_strSessionId.GetString(), 0);
}

bool CChatMsgPanel::IsSelfSession() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerBuddy* myself = service ? service->GetMyself() : nullptr;
  const WCHAR* jid = myself ? myself->GetJid() : nullptr;
  return jid && m_strSessionId.CompareNoCase(jid) == 0;
}
