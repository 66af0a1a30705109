// The floating aids over the message list: the mark-as-unread count button, the jump back to
// the recent messages while the context list stands in for the main list, the refreshes of
// the jump buttons and the unread counts, the unread thread comments outside the view with
// the jump to them, and the main window's tip about visible messages this client cannot show.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <vector>

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/services/ThreadDataAvailable.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

// The text rows' states of messages this client cannot show yet; the second pair needs the
// sender's client updated as well.
bool TipsNeedsUpdateState(int state) {
  return state == 4 || state == 15 || state == 5 || state == 16;
}
bool TipsSenderNeedsUpdateState(int state) { return state == 5 || state == 16; }

// The tip's kind on the main window, and the flags it is shown with: not persistent, no
// manager sink, a close button.
constexpr int kTipsVisibleTipKind = 1;

}  // namespace

// ---- the count button and its neighbours ----

void CChatMsgPanel::UpdateNewMessagesTip(bool defer) {
  if (!m_pMsgList || !m_pBtnUnreadMsgUp || !m_pBtnUnreadMsgDown || !m_pBtnMarkAsUnread ||
      !m_pBtnJumpToFirstUnread || !m_pBtnJumpToLatest)
    return;
  if (defer && m_pMsgList->IsVisible()) {
    // The list's next "listupdated" runs the refresh, once the rows have their places.
    m_bTipUpdatePending = 1;
    m_pMsgList->NeedUpdate();
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!GetMsgController() || !IsVisible() || !messenger) return;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(m_strSessionId.GetString());
  if (!session) return;

  if (m_pBtnJumpToRecentMsgs)
    m_pBtnJumpToRecentMsgs->SetVisible(IsContextListShown() && !m_pMsgList->IsVisible());
  if (m_bHintShown) {
    m_timerJumpButtons.Start(kJumpButtonsDelayMs, this, false);
  } else {
    m_pBtnJumpToLatest->SetVisible(false);
    m_pBtnJumpToFirstUnread->SetVisible(false);
    m_timerJumpButtons.Stop();
  }
  m_timerUnreadCounts.Start(kUnreadCountsDelayMs, this, false);

  // A mark whose message the session no longer holds counts for nothing.
  int held = 0;
  std::vector<ns_kavo_messager::MarkedUnreadRecord> records;
  if (session->GetMarkedUnreadCount() > 0 && session->GetMarkedUnreadRecords(records)) {
    for (const ns_kavo_messager::MarkedUnreadRecord& record : records)
      if (session->GetMessageById(record.messageId.c_str())) ++held;
  }
  const int marked = held - CountFreshUnreadMarks();
  if (marked > 0) {
    m_strNewMsgTipText = module_res::Text(chat_res::kStringMarkedUnreadTip);
    if (marked > 1) {
      Vrel::CStringW count;
      count.Format(u"%d ", marked);
      m_strNewMsgTipText = count + m_strNewMsgTipText;
    }
    const Vrel::CStringW shown(m_pBtnMarkAsUnread->GetText().GetData());
    if (shown.CompareNoCase(m_strNewMsgTipText.GetString()) != 0 ||
        !m_pBtnMarkAsUnread->IsVisible())
      m_timerShowNewMsgTip.Start(kNewMsgTipDelayMs, this, false);
  } else {
    m_timerShowNewMsgTip.Stop();
    m_pBtnMarkAsUnread->SetVisible(false);
    m_pBtnMarkAsUnread->SetText(u"");
  }
}

bool CChatMsgPanel::IsContextListShown() const {
  return m_pContextList && m_pContextList->IsVisible();
}

CListUIEx* CChatMsgPanel::GetShownList() const {
  if (m_pMsgList && m_pMsgList->IsVisible()) return m_pMsgList;
  if (IsContextListShown()) return m_pContextList;
  return nullptr;
}

// The tip timers' rows of the panel's timer table.
// ---- unread thread comments outside the view ----

void CChatMsgPanel::CountUnreadThreadComments(int& above, int& below) {
  above = 0;
  below = 0;
  CChatDataManager* data = GetChatDataManager();
  if (!data || !IsThreadDataAvailable() || data->GetReloadFlag() == 0) return;
  CListUIEx* list = GetShownList();
  CChatMsgController* controller = GetMsgController();
  ThreadUnreadTracker* tracker = controller ? controller->GetThreadUnreadTracker() : nullptr;
  if (!list || !tracker) return;
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  if (first < 0 || last < first) return;
  // Service rows at the top (links, notices) stand for no message.
  CMessageItemBase* top = nullptr;
  for (int i = first; i <= last && !top; ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
    if (item && !item->GetMessageId().IsEmpty()) top = item;
  }
  auto* bottom = dynamic_cast<CMessageItemBase*>(list->GetItemAt(last));
  if (!top || !bottom) return;
  auto unseen = [](CMessageItemBase* item) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(item);
    return thread && thread->HasUnseenComments();
  };
  const bool topInclusive = top != bottom && unseen(top);
  const bool bottomInclusive = unseen(bottom);
  above = tracker->CountUnreadBefore(top->GetThreadTime(), topInclusive);
  below = tracker->CountUnreadAfter(bottom->GetThreadTime(), bottomInclusive);
}

void CChatMsgPanel::JumpToUnreadThread(bool up) {
  ISessionService* service = GetSessionService();
  CListUIEx* list = GetShownList();
  CChatMsgController* controller = GetMsgController();
  ThreadUnreadTracker* tracker = controller ? controller->GetThreadUnreadTracker() : nullptr;
  if (!GetChatDataManager() || !service || !IsThreadDataAvailable() || !list || !tracker) return;
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  int64_t key = 0;
  if (up) {
    key = tracker->unreadThreads.empty() ? 0 : tracker->unreadThreads.begin()->first;
  } else {
    auto* item = last >= 0 ? dynamic_cast<CMessageItemBase*>(list->GetItemAt(last)) : nullptr;
    if (!item) return;
    auto* thread = dynamic_cast<CMessageThreadItem*>(item);
    const bool inclusive = thread ? thread->HasUnseenComments() : true;
    key = tracker->FindNextUnreadThread(item->GetServerTime(), inclusive);
  }
  ChatMessageInfo record;
  record.sessionId = m_strSessionId;
  record.threadKey = key;
  if (ns_kavo_messager::IMessengerMessage* message =
          service->GetMessageByServerTime(m_strSessionId.GetString(), key))
    record.messageId = message->GetMessageId();
  controller->SetJumpTarget(record, kJumpOpenThread);
}

// ---- the tip about visible messages this client cannot show ----

void CChatMsgPanel::UpdateVisibleMessageTip(CListUIEx* list) {
  ISessionService* service = GetSessionService();
  if (!service || !list || list->GetCount() == 0) return;
  std::vector<CMessageItemBase*> items;
  GetVisibleListHelper(list).CollectVisibleItems(items);
  bool marked = false;
  bool senderMarked = false;
  for (CMessageItemBase* item : items) {
    auto* text = dynamic_cast<CTextMsgItemUI*>(item);
    if (!text) continue;
    bool changed = false;
    text->RefreshDisplayState(0, changed);
    const int state = text->GetDisplayState();
    marked = marked || TipsNeedsUpdateState(state);
    senderMarked = senderMarked || TipsSenderNeedsUpdateState(state);
  }
  Vrel::CStringW tip;
  if (marked && !m_bVisibleTipDismissed) {
    if (senderMarked && !m_bGenericVisibleTipShown) {
      if (service->IsGroup(m_strSessionId.GetString())) {
        tip = module_res::Text(chat_res::kStringGroupNeedsUpdateTip);
      } else {
        Vrel::CStringW name;
        int isSelf = 0;
        service->GetScreenNameByJid(m_strSessionId.GetString(), name, isSelf);
        // The tip reads markup: the name is filled in once and shown as written.
        tip = module_res::Formatted(chat_res::kStringPeerNeedsUpdateTip,
                                    module_res::MarkupEscaped(name));
      }
    } else {
      tip = module_res::Text(chat_res::kStringNeedsUpdateTip);
      m_bGenericVisibleTipShown = 1;
    }
  }
  if (tip == m_strVisibleTipText) return;
  if (!tip.IsEmpty()) {
    CYLWndContainer::GetInstance()->ShowTipOnMainFrame(tip, kTipsVisibleTipKind, 0, u"", 0, this,
                                                       m_strSessionId, false, 0, true);
  } else {
    CloseVisibleMessageTip();
  }
  m_strVisibleTipText = tip;
}

void CChatMsgPanel::CloseVisibleMessageTip() {
  if (CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance()) tips->CloseTip(m_strSessionId);
  m_strVisibleTipText.Empty();
}

void CChatMsgPanel::OnTipCloseClicked(CAutoCloseTooltipWithXWnd* tip) {
  if (!tip || tip->GetKey().IsEmpty() ||
      tip->GetKey().CompareNoCase(m_strSessionId.GetString()) != 0)
    return;
  m_bVisibleTipDismissed = 1;
  m_strVisibleTipText.Empty();
}
