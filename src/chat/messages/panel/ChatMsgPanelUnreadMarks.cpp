// The unread marks of the visible rows, the two unread arrows with their texts, and the
// follow-ups that run once the list has stopped scrolling, the read report among them.

#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageContextList.h"

#include <vector>

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/ScrollBarUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/Globals.h"
#include "vadorar/Time.h"

namespace {

// The arrow's text for a number of targets or messages.
Vrel::CStringW UnreadMarksCountText(const WCHAR* format, int count) {
  Vrel::CStringW text;
  text.Format(format, count);
  return text;
}

}  // namespace

std::vector<CMessageItemBase*> CChatMsgPanel::VisibleItemsOf(CListUIEx* list) const {
  std::vector<CMessageItemBase*> items;
  if (list && list == m_pMsgList) m_listHelper.CollectVisibleItems(items);
  else if (list && m_pContextList && list == m_pContextList)
    m_pContextList->GetListHelper().CollectVisibleItems(items);
  return items;
}

// ---- the rows' marks ----

void CChatMsgPanel::RefreshUnreadMarks(CListUIEx* list) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!list || list->GetCount() == 0 || !messenger || !service) return;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(m_strSessionId.GetString());
  if (!session) return;
  std::vector<LONGLONG> times;
  if (!session->GetMarkedUnreadTimes(times) || times.empty()) return;
  // A time whose message the session no longer holds names nothing to point at.
  bool known = false;
  int64_t earliest = 0;
  for (LONGLONG time : times) {
    if (!service->GetMessageByServerTime(m_strSessionId.GetString(), time)) continue;
    const int64_t threadTime = GetThreadSortTime(time);
    if (!known || threadTime < earliest) earliest = threadTime;
    known = true;
  }
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(m_pBtnMarkAsUnread);
  for (CMessageItemBase* item : VisibleItemsOf(list)) {
    const int64_t t = item->GetThreadTime();
    // The last visible row decides where the arrow points.
    if (known && button && t != 0 && earliest != t)
      button->SetForeImage(earliest < t ? kMarkArrowUpImage : kMarkArrowDownImage);
    const bool marked = session->IsMarkedUnread(item->GetItemId().GetString());
    item->SetMarkedUnread(marked, 0, false);
    if (marked && IsUnreadMarkStale(item)) ToggleMarkUnread(list, item, true);
  }
}

bool CChatMsgPanel::IsUnreadMarkStale(CMessageItemBase* item) const {
  CChatMsgController* controller = GetMsgController();
  if (!controller || !item || !item->IsMarkedUnread()) return false;
  const int64_t markTime = item->GetMarkedUnreadTime();
  return markTime == 0 || controller->GetMarkClearTime() > markTime;
}

int CChatMsgPanel::CountFreshUnreadMarks() {
  if (!m_pMsgList) return 0;
  int count = 0;
  for (CMessageItemBase* item : VisibleItemsOf(m_pMsgList))
    if (item->IsMarkedUnread() && !IsUnreadMarkStale(item)) ++count;
  return count;
}

void CChatMsgPanel::ToggleMarkUnreadById(const Vrel::CStringW& messageId) {
  if (CMessageItemBase* item = FindMessageItem(messageId))
    ToggleMarkUnread(m_pMsgList, item, false);
}

int64_t CChatMsgPanel::GetThreadSortTime(int64_t serverTime) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      threads ? service->GetMessageByServerTime(m_strSessionId.GetString(), serverTime) : nullptr;
  // The rows' thread times are milliseconds; the service and the server count microseconds.
  const int64_t threadTime = message ? threads->GetMessageThreadTime(message) : 0;
  return (threadTime != 0 ? threadTime : serverTime) / 1000;
}

// ---- the unread arrows ----

void CChatMsgPanel::ShowUnreadArrow(bool up, const Vrel::CStringW& text,
                                    const Vrel::CStringW& accName) {
  DuiLib::CControlUI* shown = up ? m_pBtnUnreadMsgUp : m_pBtnUnreadMsgDown;
  DuiLib::CControlUI* hidden = up ? m_pBtnUnreadMsgDown : m_pBtnUnreadMsgUp;
  Vrel::CStringW& remembered = up ? m_strUpJumpText : m_strDownJumpText;
  hidden->SetVisible(false);
  Skarn::CAccHelper::SetAccDisplayName(shown, accName.GetString());
  if (text == remembered && shown->IsVisible()) return;
  remembered = text;
  shown->SetText(text.GetString());
  shown->SetVisible(true);
}

void CChatMsgPanel::UpdateUnreadJumpButtons() {
  CListUIEx* list = m_pMsgList && m_pMsgList->IsNativeVisible() ? m_pMsgList : nullptr;
  ISessionService* service = GetSessionService();
  if (!list || !m_pBtnUnreadMsgUp || !m_pBtnUnreadMsgDown || list->GetCount() == 0 || !service)
    return;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  ns_kavo_messager::IThreadDataService* threads = service->GetThreadDataMgr();
  if (!session || !threads) return;
  int above = 0;
  int below = 0;
  CountUnreadThreadComments(above, below);
  const int total = session->GetUnreadCount() + above + below;
  if (m_pendingJumpTargets.empty() && total <= 0) {
    m_pBtnUnreadMsgUp->SetVisible(false);
    m_pBtnUnreadMsgDown->SetVisible(false);
    return;
  }

  // What the user reads now: the sort time of the lowest visible message.
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  int64_t reference = 0;
  bool referenced = false;
  for (int i = last; i >= first && i >= 0; --i) {
    auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
    if (!item) continue;
    reference = item->GetMessageSortTime();
    referenced = true;
    if (!item->GetMessageId().IsEmpty()) break;
  }
  if (!referenced) reference = Vrel::Time::NowMs();

  bool mentionsMe = false;
  int64_t earliest = 0;
  for (auto it = m_pendingJumpTargets.begin(); it != m_pendingJumpTargets.end();) {
    ns_kavo_messager::IMessengerMessage* message =
        service->GetMessage(m_strSessionId.GetString(), it->messageId.GetString());
    if (!message || (!message->MentionsMe() && !message->MentionsAll())) {
      it = m_pendingJumpTargets.erase(it);
      continue;
    }
    mentionsMe = mentionsMe || message->MentionsMe();
    CMessageItemBase* item = FindMessageItem(it->messageId, m_pMsgList);
    if (item && item->IsRowActive()) {
      it = m_pendingJumpTargets.erase(it);
      continue;
    }
    // A reply lies where its thread's root does.
    Vrel::CStringW sortId = it->messageId;
    if (message->IsThreadReply()) {
      sortId = message->GetThreadId();
      if (!service->GetMessage(m_strSessionId.GetString(), sortId.GetString())) {
        it = m_pendingJumpTargets.erase(it);
        continue;
      }
    }
    const int64_t time = threads->GetSortTime(m_strSessionId.GetString(), sortId.GetString());
    if (time != 0 && (earliest == 0 || time < earliest)) earliest = time;
    ++it;
  }
  const bool targetAbove = earliest != 0 && earliest < reference;

  if (!m_pendingJumpTargets.empty()) {
    Vrel::CStringW text = mentionsMe ? module_res::Text(chat_res::kStringChatListMentionMe)
                                     : Vrel::CStringW(Skarn::g_strAtAll.c_str());
    const int count = static_cast<int>(m_pendingJumpTargets.size());
    if (count > 1) text = UnreadMarksCountText(u"%d ", count) + text;
    ShowUnreadArrow(targetAbove, text,
                    text + u" " + module_res::Text(chat_res::kStringUnreadArrowMentionsAcc));
    return;
  }
  // With every message in view (no scroll bar to move) and no unread replies outside it,
  // the unread messages are on screen already: the down arrow would lead nowhere. They are
  // reported read once the user looks at the window.
  DuiLib::CScrollBarUI* bar = list->GetVerticalScrollBar();
  if (total > 0 && above <= 0 && below <= 0 && !(bar && bar->IsVisible())) {
    m_pBtnUnreadMsgUp->SetVisible(false);
    m_pBtnUnreadMsgDown->SetVisible(false);
    return;
  }
  if (total > 0) {
    const Vrel::CStringW countText = UnreadMarksCountText(u"%d", total);
    Vrel::CStringW accName = module_res::Text(chat_res::kStringUnreadArrowCountAcc);
    accName.Replace(u"%d", countText.GetString());
    ShowUnreadArrow(above > 0, countText, accName);
    return;
  }
  m_pBtnUnreadMsgUp->SetVisible(false);
  m_pBtnUnreadMsgDown->SetVisible(false);
}

void CChatMsgPanel::JumpToFirstJumpTarget() {
  if (m_pendingJumpTargets.empty()) return;
  const JumpTarget target = *m_pendingJumpTargets.begin();
  m_pendingJumpTargets.erase(m_pendingJumpTargets.begin());
  ChatMessageInfo record;
  record.sessionId = m_strSessionId;
  record.messageId = target.messageId;
  record.threadId = target.threadId;
  record.threadReply = target.kind;
  record.threadKey = target.recordTime;
  record.serverTime = target.thirdTime;
  if (CChatMsgController* controller = GetMsgController())
    controller->SetJumpTarget(record, m_bJumpByKeyboard ? 2 : 3);
  UpdateNewMessagesTip(false);
}

JumpTarget CChatMsgPanel::MakeJumpTarget(const ChatMessageInfo& record) const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  JumpTarget target;
  target.kind = static_cast<int>(record.threadReply);
  target.threadId = record.threadId;
  target.sortTime = threads ? threads->GetThreadTimeById(record.sessionId.GetString(),
                                                         record.threadId.GetString())
                            : 0;
  target.recordTime = record.threadKey;
  target.messageId = record.messageId;
  target.secondTime = record.sendTime;
  target.thirdTime = record.serverTime;
  return target;
}

// ---- once the list has stopped scrolling ----

void CChatMsgPanel::OnListVisibleRangeChanged() {
  RefreshUnreadMarks(m_pMsgList);
  OfferEmojiPackForVisibleItems(m_pMsgList);
  RefreshVisibleSenders(m_pMsgList);
  UpdateVisibleMessageTip(m_pMsgList);
  CheckReadAtBottom();
  UpdateHintAbove();
}

void CChatMsgPanel::RefreshVisibleSenders(CListUIEx* list) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!list || list->GetCount() == 0 || !service || !messenger) return;
  const Vrel::CStringW me = service->GetMyJid();
  for (CMessageItemBase* item : VisibleItemsOf(list)) {
    const Vrel::CStringW sender = item->GetSenderJid();
    if (sender.IsEmpty() || sender.CompareNoCase(me.GetString()) == 0 ||
        service->IsBotSession(sender.GetString()))
      continue;
    messenger->RefreshBuddyInfo(sender.GetString(), 0);
  }
}

bool CChatMsgPanel::CheckReadAtBottom() {
  ISessionService* service = GetSessionService();
  if (!m_pMsgList || !service || !GetPTUIChatManager()) return false;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  if (!session) return false;
  DuiLib::CScrollBarUI* bar = m_pMsgList->GetVerticalScrollBar();
  // With unread messages below the view the user still has to scroll to them.
  if (session->GetUnreadCount() == 0 || !IsSessionOnScreen() || (bar && bar->IsVisible())) {
    UpdateNewMessagesTip(false);
    return false;
  }
  MarkReadIfShown();
  return true;
}

// ---- what a reader of the panel's controls is told ----

int CChatMsgPanel::GetMessageViewPlace(const std::u16string& messageId) const {
  auto inView = [&messageId](CListUIEx* list) {
    if (!list || !list->IsVisible() || messageId.empty()) return false;
    int first = -1;
    int last = -1;
    list->GetVisibleItemRange(first, last);
    for (int i = first; i >= 0 && i <= last; ++i) {
      auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
      if (item && item->GetMessageId().CompareNoCase(messageId.c_str()) == 0) return true;
    }
    return false;
  };
  if (inView(m_pMsgList)) return 1;
  return inView(m_pContextList) ? 2 : 0;
}

int CChatMsgPanel::GetMarkedUnreadCount() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(m_strSessionId.GetString(), 0) : nullptr;
  return session ? session->GetMarkedUnreadCount() : 0;
}
