// Jumps to one message: the panel finds it in its list, or a comment inside its thread,
// highlights it a moment later as the jump's reason asks, and shows the context list around
// a message the list does not hold. Also what the controller asks of the list for one
// message: the newest id, a rebuild, the session events on the list on screen.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/MessageTimeLookup.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"

namespace {

// The scroll that brings a found item into view: centred, repainted at the next layout.
constexpr int kLocateEnsureMode = CListUIEx::kAnchorCentre;
// What the comment load around a target asks on each side.
constexpr int kLocateOlderComments = 2;
constexpr int kLocateNewerComments = 3;

void LocateHighlightMatches(CMessageItemBase* item, const ChatMessageInfo& record) {
  auto* text = dynamic_cast<CTextMsgItemUI*>(item);
  if (!text || record.searchMatch.ranges.empty()) return;
  std::vector<std::pair<int, int>> ranges;
  for (const auto& [start, end] : record.searchMatch.ranges)
    ranges.emplace_back(static_cast<int>(start), static_cast<int>(end));
  text->HighlightRanges(ranges);
}

}  // namespace

bool CChatMsgPanel::LocateMessage(const ChatMessageInfo& record) {
  ISessionService* service = GetSessionService();
  if (!service || !m_pMsgList) return false;
  const Vrel::CStringW sessionId = record.sessionId.IsEmpty() ? m_strSessionId : record.sessionId;
  ns_kavo_messager::IMessengerMessage* message =
      record.messageId.IsEmpty()
          ? nullptr
          : service->GetMessage(sessionId.GetString(), record.messageId.GetString());
  CMessageItemBase* found = nullptr;
  ChatMessageInfo target = record;
  if (record.messageId.IsEmpty() && record.jumpTime != 0) {
    // A jump by time (a pin notice's link) lands on the message at that time or the next
    // one, but only when the list holds the time's neighbourhood: a time older than the
    // list's first message may belong to a message not loaded yet.
    found = FindMessageItemAtOrAfter(m_pMsgList, record.jumpTime, true);
    if (!found) return false;
    // The highlight timer looks the item up again: by its id, which the time lacks.
    target.messageId = found->GetMessageId();
    m_bScrollToLatestPending = 0;
    CloseMessageContext();
  } else if (!message || !message->IsThreadReply()) {
    found = FindMessageItem(record.messageId, m_pMsgList);
    if (!found) return false;
    m_bScrollToLatestPending = 0;
    CloseMessageContext();
  } else {
    auto* thread =
        dynamic_cast<CMessageThreadItem*>(FindMessageItem(message->GetThreadId(), m_pMsgList));
    if (!thread) return false;
    found = LookUpComment(thread, record.messageId, record.serverTime, false);
  }
  if (found) {
    m_highlightTarget = target;
    m_timerHighlight.Start(kHighlightDelayMs, this, false);
  }
  LocateHighlightMatches(found, target);
  return true;
}

CMessageItemBase* CChatMsgPanel::FindComment(CMessageThreadItem* thread, const Vrel::CStringW& id,
                                             int64_t time) {
  return id.IsEmpty() ? thread->FindCommentItemByTime(time) : thread->FindCommentItem(id);
}

// A thread of a few comments holds them all after one load; a longer one may need a pass per
// load until its comment list is full, a request still runs, or no load went out.
CMessageItemBase* CChatMsgPanel::LookUpComment(CMessageThreadItem* thread, const Vrel::CStringW& id,
                                               int64_t time, bool stopWhileLoading) {
  const int total = thread->GetCommentCount();
  if (CMessageItemBase* item = FindComment(thread, id, time)) return item;
  if (stopWhileLoading && thread->IsLoadingComments()) return nullptr;
  // The thread shows the window around the comment from now on.
  thread->EnterAnchoredMode();
  for (int pass = 0; pass < kCommentLookupPasses; ++pass) {
    if (CMessageItemBase* item = FindComment(thread, id, time)) return item;
    if (stopWhileLoading && thread->IsLoadingComments()) return nullptr;
    const bool started =
        thread->LoadCommentsAround(id, time, kLocateOlderComments, kLocateNewerComments) > 0;
    thread->AddPendingLocate(this, id, static_cast<uint64_t>(time));
    if (CMessageItemBase* item = FindComment(thread, id, time)) return item;
    if (total <= kSmallThreadComments || static_cast<int>(thread->GetCommentItemCount()) >= total ||
        thread->IsLoadingComments() || !started)
      return nullptr;
  }
  return nullptr;
}

void CChatMsgPanel::OnGotNewComments(CMessageThreadItem* thread, const Vrel::CStringW& commentId,
                                     int64_t commentTime) {
  if (!thread) return;
  CMessageItemBase* item = LookUpComment(thread, commentId, commentTime, true);
  if (!item) return;
  SetHighlightTarget(item, thread->GetMessageId(), commentTime);
  m_timerHighlight.Start(kHighlightDelayMs, this, false);
}

void CChatMsgPanel::SetHighlightTarget(CMessageItemBase* item, const Vrel::CStringW& threadId,
                                       int64_t time) {
  if (!item) {
    m_highlightTarget.sessionId.Empty();
    m_highlightTarget.messageId.Empty();
    m_highlightTarget.threadId.Empty();
    m_highlightTarget.serverTime = 0;
    m_highlightTarget.threadTime = 0;
    m_highlightTarget.threadKey = 0;
    // A target that is no comment is a root.
    m_highlightTarget.threadReply = 0;
    return;
  }
  m_highlightTarget.sessionId = item->GetSessionId();
  m_highlightTarget.messageId = item->GetMessageId();
  m_highlightTarget.serverTime = item->GetServerTime();
  m_highlightTarget.threadTime = item->GetServerTime();
  m_highlightTarget.threadReply = item->IsComment() ? 1 : 0;
  m_highlightTarget.threadId = threadId;
  m_highlightTarget.threadKey = time;
}

void CChatMsgPanel::OnHighlightTimer() {
  IAddMessageHandler* handler = Handler();
  if (!handler || !m_pMsgList) return;
  const ChatMessageInfo& target = m_highlightTarget;
  CMessageItemBase* item = nullptr;
  if (target.threadReply) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(
        handler->FindItem(target.sessionId, target.threadId, m_pMsgList));
    if (thread) item = FindComment(thread, target.messageId, target.serverTime);
  } else if (!target.messageId.IsEmpty()) {
    item = handler->FindItem(target.sessionId, target.messageId, m_pMsgList);
  } else {
    item = handler->FindItemByTime(target.sessionId, target.serverTime, m_pMsgList);
  }
  if (item) HighlightFoundItem(item);
}

int CChatMsgPanel::GetJumpReason() const {
  CChatMsgController* controller = GetMsgController();
  return controller ? controller->GetJumpFlag() : 0;
}

void CChatMsgPanel::HighlightFoundItem(CMessageItemBase* item) {
  if (!item) return;
  item->EnsureVisible(kLocateEnsureMode, false, 0);
  // The user sees the item now: a mark it carried from before is taken as read.
  if (CListUIEx* shown = GetShownList()) RefreshUnreadMarks(shown);
  LocateHighlightMatches(item, m_highlightTarget);
  SetHighlightTarget(nullptr, Vrel::CStringW(), 0);
  const int reason = GetJumpReason();
  auto* thread = dynamic_cast<CMessageThreadItem*>(item->GetThreadItem());
  // Opening a thread shows all its comments with the reply input and takes it as read.
  auto openThread = [thread]() {
    thread->LimitShownComments(true);
    thread->Expand();
    thread->OpenReplyInput(true);
    thread->MarkThreadRead(true);
  };
  if (reason == kJumpOpenThread) {
    if (thread) openThread();
  } else if (reason == kJumpSelectComment || reason == kJumpShowComment) {
    if (!thread || !item->IsComment()) return;
    openThread();
    CMessageItemBase* comment = thread->FindCommentItem(item->GetMessageId());
    if (!comment) return;
    comment->EnsureVisible(kLocateEnsureMode, false, 0);
    if (reason == kJumpSelectComment) comment->Select(true);
  } else if (reason == kJumpMarkItem) {
    item->SetJumpMark(1);
    item->ApplyJumpMark();
  }
}

// ---- the context list ----

void CChatMsgPanel::ShowMessageContext(const ChatMessageInfo& record) {
  if (!m_pMsgList) return;
  Invalidate();
  m_pMsgList->SetVisible(false);
  if (!m_pContextList) {
    auto* parent = dynamic_cast<DuiLib::CContainerUI*>(m_pMsgList->GetParent());
    if (!parent) return;
    auto* list = new CMessageContextList(m_strSessionId, 0, m_pBuilderCallback);
    list->SetMessagePanel(this);
    if (!parent->AddAt(list, parent->GetItemIndex(m_pMsgList))) {
      delete list;
      m_pMsgList->SetVisible(true);
      return;
    }
    m_pContextList = list;
  }
  m_pContextList->SetVisible(true);
  m_pContextList->OpenAt(record);
  UpdateNewMessagesTip(false);
}

bool CChatMsgPanel::CloseMessageContext() {
  if (!m_pContextList) return true;
  CMessageContextList* list = m_pContextList;
  if (m_pMsgList) m_pMsgList->SetVisible(true);
  list->SetVisible(false);
  std::vector<CMessageItemBase*> items;
  list->GetListHelper().CollectAllItems(items);
  bool reload = false;
  for (CMessageItemBase* item : items) reload = reload || item->NeedsReloadAfterContext();
  if (reload) {
    if (CChatMsgController* controller = GetMsgController())
      controller->LocalFastReloadRecentMessages();
  }
  // The list may be closing from inside its own callback: its container hands it to the
  // window for destruction after the current message.
  m_pContextList = nullptr;
  list->SetMessagePanel(nullptr);
  if (auto* parent = dynamic_cast<DuiLib::CContainerUI*>(list->GetParent())) parent->Remove(list);
  return true;
}

CChatMessageListHelper& CChatMsgPanel::GetVisibleListHelper(CListUIEx* list) {
  if (m_pContextList && list == m_pContextList) return m_pContextList->GetListHelper();
  return m_listHelper;
}

// ---- what the controller asks of the list ----

Vrel::CStringW CChatMsgPanel::GetLastMessageId() {
  for (int i = m_pMsgList ? m_pMsgList->GetCount() - 1 : -1; i >= 0; --i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    if (item && !item->GetMessageId().IsEmpty()) return item->GetMessageId();
  }
  return Vrel::CStringW();
}

int CChatMsgPanel::GetMessageCount() const { return m_pMsgList ? m_pMsgList->GetCount() : 0; }

void CChatMsgPanel::RebuildMessageItem(const Vrel::CStringW& messageId, int flag) {
  if (messageId.IsEmpty()) return;
  if (CMessageItemBase* item = FindMessageItem(messageId, m_pMsgList))
    m_listHelper.RebuildMessageItem(m_pMsgList, item, flag != 0);
}

void CChatMsgPanel::ForwardSessionEvent(const Vrel::CStringW& sessionId,
                                        const Vrel::CStringW& messageId) {
  if (sessionId.CompareNoCase(m_strSessionId.GetString()) != 0) return;
  CChatMessageListHelper& helper =
      IsContextListShown() ? m_pContextList->GetListHelper() : m_listHelper;
  if (messageId.IsEmpty()) helper.RefreshAllItems();
  else helper.RefreshMessageItem(messageId);
}

void CChatMsgPanel::SubmitItemEdit(const Vrel::CStringW& messageId) {
  if (auto* text = dynamic_cast<CTextMsgItemUI*>(m_listHelper.FindMessageItem(messageId)))
    text->SaveEditAfterConfirm();
}

// ---- teardown ----

void CChatMsgPanel::ReleaseTipsAndJumps() {
  m_timerJumpButtons.Stop();
  m_timerUnreadCounts.Stop();
  m_timerShowNewMsgTip.Stop();
  m_timerHighlight.Stop();
  // The tip on the main window calls its action sink, this panel, when it is closed.
  if (!m_strVisibleTipText.IsEmpty()) CloseVisibleMessageTip();
  if (m_pContextList) m_pContextList->SetMessagePanel(nullptr);
  for (int i = 0; m_pMsgList && i < m_pMsgList->GetCount(); ++i)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(m_pMsgList->GetItemAt(i)))
      thread->DropPendingLocates(this);
}
