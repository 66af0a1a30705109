// The operations on a list that already holds rows: adding a reply into its thread's row,
// removing rows with what their neighbours need, trimming the oldest, rebuilding a row for a
// changed message, moving thread rows whose activity changed, syncing with a set of ids, and
// the oldest row and the headers that show relative days.

#include "chat/messages/AddMessageHandler.h"

#include <set>

#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

namespace {

// A header is renewed while its message is at most this much older than the newest one.
constexpr int64_t kUpkeepHeaderRefreshSeconds = 2 * 24 * 60 * 60;

CMessageThreadItem* UpkeepAsThread(CMessageItemBase* item) {
  return item && item->IsThreadItem() ? static_cast<CMessageThreadItem*>(item) : nullptr;
}

bool UpkeepIsDateLine(CMessageItemBase* item) {
  auto* notice = dynamic_cast<CSystemMsgItemUI*>(item);
  return notice && notice->IsDateLine();
}

// The ids of a set compare without case; empty ids are left out.
using UpkeepIdSet = std::set<Vrel::CStringW, Vrel::CNoCaseString>;

// Whether the window's focus is on the row or one of its controls.
bool UpkeepHoldsFocus(DuiLib::CControlUI* row) {
  DuiLib::CPaintManagerUI* manager = row ? row->GetManager() : nullptr;
  for (DuiLib::CControlUI* c = manager ? manager->GetFocus() : nullptr; c; c = c->GetParent())
    if (c == row) return true;
  return false;
}

}  // namespace

// ---- adding a reply ----

CMessageItemBase* CAddMessageHandler::AddReply(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                               bool fromTop) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || m_commentListMode || !list) return nullptr;
  CMessageThreadItem* thread = UpkeepAsThread(FindItem(record.sessionId, record.threadId, list));
  if (!thread) {
    bool loadRoot = false;
    if (m_sortMode == 0) {
      loadRoot = true;
    } else if (m_sortMode == 1) {
      // A root older than every row is loaded with its page, unless the reply's thread is
      // already newer than the list's oldest row.
      ns_kavo_messager::IThreadDataService* threads = service->GetThreadDataMgr();
      const bool olderExist =
          threads && threads->HasMessagesBefore(record.sessionId, GetOldestMessageId(list));
      loadRoot = !(olderExist && GetOldestSortTime(list) >= record.threadTime);
    }
    if (!loadRoot || record.threadId.IsEmpty()) return nullptr;
    ns_kavo_messager::IMessengerMessage* rootMessage =
        service->GetMessage(record.sessionId, record.threadId);
    if (!rootMessage) return nullptr;
    ChatMessageInfo rootRecord;
    service->FillMessageRecord(rootRecord, rootMessage);
    // A root that is itself a reply would send the add round in circles.
    if (rootRecord.threadReply) return nullptr;
    thread = UpkeepAsThread(AddMessage(rootRecord, list, fromTop));
    if (!thread) return nullptr;
  }
  const bool added =
      thread->FindCommentItem(record.messageId) == nullptr && thread->AddComment(record) != nullptr;
  RepositionItem(list, thread, true, true);
  // A list that drops moved threads may have let the row go.
  if (list->GetItemIndex(thread) < 0) return nullptr;
  return added ? thread : nullptr;
}

// ---- removing ----

int CAddMessageHandler::ApplyRemovalNeighbours(DuiLib::CListUI* list, int index,
                                               CMessageItemBase* item) {
  int beforeIndex = index - 1;
  CMessageItemBase* before = MessageItemAt(list, beforeIndex);
  if (before && before->GetItemType() == CMessageItemBase::kItemNewMessageHint)
    before = MessageItemAt(list, --beforeIndex);
  CMessageItemBase* after = MessageItemAt(list, index + 1);
  if (dynamic_cast<CTextMsgItemUI*>(item) && !item->IsMergedWithPrevious()) {
    // The row that continued this one's header takes the header over.
    auto* nextText = dynamic_cast<CTextMsgItemUI*>(after);
    if (nextText && nextText->IsMergedWithPrevious()) nextText->SetMergedWithPrevious(false);
  }
  const bool afterEndsDay = !list->GetItemAt(index + 1) || UpkeepIsDateLine(after);
  if (!UpkeepIsDateLine(before) || !afterEndsDay) return 0;
  // The day loses its last message: its date line goes with it. The view hears of it while
  // the line still exists.
  ForgetIndexEntry(before->GetMessageId(), before);
  if (m_pSink) m_pSink->OnItemRemoved(before, list);
  list->Remove(before);
  return 1;
}

void CAddMessageHandler::ForgetMergedEntries(CMessageItemBase* item) {
  const int type = item->GetItemType();
  if (type != CMessageItemBase::kItemText && type != CMessageItemBase::kItemTextWithFiles) return;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(item->GetSessionId(), item->GetMessageId()) : nullptr;
  if (!message) return;
  ns_kavo_messager::IdList merged;
  message->GetMergedMessageIds(merged);
  for (const std::u16string& id : merged) ForgetIndexEntry(Vrel::CStringW(id.c_str()), item);
}

bool CAddMessageHandler::RemoveItem(DuiLib::CControlUI* list, CMessageItemBase* item) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages || !item) return false;
  // A row of another list is not this handler's to remove.
  int index = messages->GetItemIndex(item);
  if (index < 0) return false;
  ForgetIndexEntry(item->GetMessageId(), item);
  LastReplyableGuard guard(*this, messages, !m_commentListMode, item);
  index -= ApplyRemovalNeighbours(messages, index, item);
  ForgetMergedEntries(item);
  messages->Remove(item);
  Regroup(messages, index);
  return true;
}

bool CAddMessageHandler::RemoveLeadingItems(DuiLib::CControlUI* list, int count) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages || count < 0 || count > messages->GetCount()) return false;
  if (count == 0) return true;
  LastReplyableGuard guard(*this, messages, !m_commentListMode);
  // Whether each row is merged with the one before as it goes, one by one: a row reaching
  // the top through a row's removal is regrouped there (and so unmerged); otherwise it keeps
  // its merge unless the text above it, heading its own run, handed the header over.
  bool topMerged = false;
  bool lastWasHeadingText = false;
  bool lastWasRow = false;
  for (int i = 0; i < count; ++i) {
    CMessageItemBase* item = MessageItemAt(messages, i);
    if (!item) {
      // Other entries leave by a plain removal: nothing is handed over or regrouped.
      lastWasHeadingText = lastWasRow = false;
      continue;
    }
    ForgetIndexEntry(item->GetMessageId(), item);
    ForgetMergedEntries(item);
    const bool isText = dynamic_cast<CTextMsgItemUI*>(item) != nullptr;
    if (lastWasRow && m_grouping) {
      topMerged = false;
    } else {
      topMerged = item->IsMergedWithPrevious() && !(lastWasHeadingText && isText);
    }
    lastWasHeadingText = isText && !topMerged;
    lastWasRow = true;
  }
  // The row that continued the last one's header takes the header over.
  auto* nextText = dynamic_cast<CTextMsgItemUI*>(MessageItemAt(messages, count));
  if (lastWasHeadingText && MessageItemAt(messages, count - 1) && nextText &&
      nextText->IsMergedWithPrevious())
    nextText->SetMergedWithPrevious(false);
  if (!messages->RemoveRange(0, count)) return false;
  Regroup(messages, 0);
  return true;
}

int CAddMessageHandler::RemoveMessage(DuiLib::CControlUI* list, const Vrel::CStringW& messageId,
                                      const Vrel::CStringW& sessionId) {
  DuiLib::CListUI* messages = AsMessageList(list);
  CChatSessionService* service = GetChatSessionService();
  if (!messages || !service || messageId.IsEmpty()) return 0;
  if (ns_kavo_messager::IMessengerMessage* message = service->GetMessage(sessionId, messageId)) {
    if (message->IsThreadReply() && !m_commentListMode) {
      CMessageThreadItem* thread =
          UpkeepAsThread(FindItem(sessionId, Vrel::CStringW(message->GetThreadId()), messages));
      return thread && thread->RemoveComment(messageId) ? 1 : 0;
    }
    CMessageItemBase* item = FindItem(sessionId, messageId, messages);
    return item && RemoveItem(messages, item) ? 1 : 0;
  }
  // The backend no longer knows the message, so neither whether it was a reply: the rows
  // are asked in order, a thread row for its replies.
  const int count = messages->GetCount();
  for (int i = 0; i < count; ++i) {
    CMessageItemBase* item = MessageItemAt(messages, i);
    if (!item) continue;
    if (item->GetMessageId().CompareNoCase(messageId) == 0)
      return RemoveItem(messages, item) ? 1 : 0;
    CMessageThreadItem* thread = UpkeepAsThread(item);
    if (thread && !m_commentListMode && thread->RemoveComment(messageId)) return 0;
  }
  return 0;
}

bool CAddMessageHandler::TrimOldestItems(DuiLib::CControlUI* list, int count) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages || count <= 0) return true;
  const int target = messages->GetCount() - count;
  while (messages->GetCount() > target) {
    CMessageItemBase* oldest = nullptr;
    const int entries = messages->GetCount();
    for (int i = 0; i < entries && !oldest; ++i) {
      CMessageItemBase* item = MessageItemAt(messages, i);
      if (item && !item->GetMessageId().IsEmpty()) oldest = item;
    }
    if (!oldest || !RemoveItem(messages, oldest)) break;
  }
  return true;
}

int CAddMessageHandler::RemoveAll(DuiLib::CControlUI* list) {
  if (DuiLib::CListUI* messages = AsMessageList(list)) messages->RemoveAll();
  m_index.clear();
  return 1;
}

void CAddMessageHandler::ResetList(DuiLib::CControlUI* list) {
  if (!AsMessageList(list)) return;
  // An id entered with no item is a build in flight: a list that starts over does not keep
  // the new item's place for it.
  for (auto it = m_index.begin(); it != m_index.end();) {
    if (it->second) ++it;
    else it = m_index.erase(it);
  }
}

// ---- updating ----

CMessageItemBase* CAddMessageHandler::UpdateMessage(DuiLib::CControlUI* list,
                                                    const ChatMessageInfo& record, bool force) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages) return nullptr;
  CMessageItemBase* item = FindItem(record.sessionId, record.messageId, messages);
  if (!item) return nullptr;
  if (!force && item->GetItemType() == CMessageItemBase::kItemTextWithFiles && record.state != 4) {
    auto* withFiles = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    if (withFiles && !withFiles->NeedsRebuild()) return nullptr;
  }
  ChatMessageInfo copy = record;
  if (copy.sendTime == 0 || copy.sendTime == -1) return nullptr;
  if (copy.threadReply && !m_commentListMode) {
    if (CMessageThreadItem* thread =
            UpkeepAsThread(FindItem(copy.sessionId, copy.threadId, messages)))
      thread->UpdateComment(copy);
    return nullptr;
  }
  // The old row hands its thread over before it goes; whatever the new row does not adopt
  // is freed with the record.
  ThreadItemState snapshot;
  item->ExportThreadState(snapshot);
  if (snapshot.threadTime > 0) copy.sortTime = snapshot.threadTime;
  // The list hands a removed selected row's selection to the row before it; the user is
  // still on this message, so its new row takes the selection (and the focus it had) back.
  const bool wasSelected =
      messages->GetCurSel() >= 0 && messages->GetCurSel() == messages->GetItemIndex(item);
  const bool hadFocus = UpkeepHoldsFocus(item);
  if (!RemoveMessage(messages, copy.messageId, copy.sessionId)) return nullptr;
  LastReplyableGuard guard(*this, messages, !m_commentListMode);
  if (!copy.messageId.IsEmpty()) m_index[copy.messageId] = nullptr;
  CMessageItemBase* rebuilt = BuildItem(copy, messages, false);
  if (!copy.messageId.IsEmpty()) {
    if (rebuilt) m_index[copy.messageId] = rebuilt;
    else ForgetIndexEntry(copy.messageId, nullptr);
  }
  if (!rebuilt) return nullptr;
  rebuilt->OnAddedToList();
  rebuilt->ImportThreadState(snapshot);
  if (CMessageThreadItem* thread = UpkeepAsThread(rebuilt)) {
    if (!m_commentListMode) thread->AutoExpand();
    thread->ScheduleThreadRefresh();
  }
  rebuilt->ApplyItemOptions(m_itemOptions[0], m_itemOptions[1], m_itemOptions[2]);
  Regroup(messages, messages->GetItemIndex(rebuilt));
  if (wasSelected) messages->SelectItem(messages->GetItemIndex(rebuilt), hadFocus);
  return rebuilt;
}

// ---- moving thread rows ----

void CAddMessageHandler::RepositionItem(DuiLib::CControlUI* list, CMessageItemBase* item,
                                        bool keepIfShown, bool limitComments) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (m_sortMode != 0 || !messages || !item) return;
  int current = messages->GetItemIndex(item);
  if (current < 0 || item->IsSendFailedMessage()) return;
  // Only a thread's row has an activity time that can change.
  CMessageThreadItem* thread = UpkeepAsThread(item);
  if (!thread) return;
  if (m_dropMovedThreads) {
    if (!thread->HasThreadActivity()) return;
    LastReplyableGuard guard(*this, messages, !m_commentListMode, item);
    ForgetIndexEntry(item->GetMessageId(), item);
    messages->Remove(item);
    return;
  }
  if (keepIfShown && item->IsShownEnough()) return;
  if (!thread->HasThreadActivity()) return;
  SortKey key;
  key.time = item->GetTime();
  key.preciseTime = item->GetThreadTime();
  key.precise = true;
  int target = FindInsertIndex(key, messages, false) - 1;
  // Rows only move toward the newest end.
  if (target < current) return;
  if (target == current) {
    thread->SetThreadActivity(false);
    return;
  }
  LastReplyableGuard guard(*this, messages, !m_commentListMode);
  const int removed = ApplyRemovalNeighbours(messages, current, item);
  current -= removed;
  target -= removed;
  messages->SetItemIndex(item, target);
  thread->SetThreadActivity(false);
  ChatMessageInfo placed;
  placed.serverTime = item->GetServerTime();
  placed.sendTime = item->GetTime();
  placed.sortTime = item->GetSortTime();
  InsertDateLineBefore(placed, messages, messages->GetItemIndex(item));
  item->RefreshNextItem();
  Regroup(messages, current);
  if (limitComments && !thread->IsRowActive()) thread->LimitShownComments(true);
}

void CAddMessageHandler::RepositionAll(DuiLib::CControlUI* list) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages) return;
  std::vector<CMessageItemBase*> items;
  const int count = messages->GetCount();
  for (int i = 0; i < count; ++i)
    if (CMessageItemBase* item = MessageItemAt(messages, i)) items.push_back(item);
  // A row that another's move removed (a date line) is no longer asked.
  for (CMessageItemBase* item : items)
    if (messages->GetItemIndex(item) >= 0) RepositionItem(messages, item, false, false);
}

void CAddMessageHandler::LimitCommentsOfInactiveThreads(DuiLib::CControlUI* list) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages) return;
  const int count = messages->GetCount();
  for (int i = 0; i < count; ++i) {
    CMessageThreadItem* thread = UpkeepAsThread(MessageItemAt(messages, i));
    if (thread && !thread->IsRowActive()) thread->LimitShownComments(false);
  }
}

// ---- syncing ----

void CAddMessageHandler::SyncMessages(DuiLib::CControlUI* list,
                                      const std::vector<Vrel::CStringW>& ids,
                                      const Vrel::CStringW& sessionId, int flag) {
  DuiLib::CListUI* messages = AsMessageList(list);
  CChatSessionService* service = GetChatSessionService();
  if (!messages || !service) return;
  UpkeepIdSet shown;
  const int count = messages->GetCount();
  for (int i = 0; i < count; ++i) {
    CMessageItemBase* item = MessageItemAt(messages, i);
    if (item && !item->GetMessageId().IsEmpty()) shown.insert(item->GetMessageId());
  }
  UpkeepIdSet given;
  for (const Vrel::CStringW& id : ids)
    if (!id.IsEmpty()) given.insert(id);
  const Vrel::CNoCaseString less;
  auto fetch = [&](const Vrel::CStringW& id, ChatMessageInfo& record) {
    ns_kavo_messager::IMessengerMessage* message = service->GetMessage(sessionId, id);
    if (!message) return false;
    service->FillMessageRecord(record, message);
    return true;
  };
  auto a = shown.begin();
  auto b = given.begin();
  while (a != shown.end() || b != given.end()) {
    const bool onlyShown = b == given.end() || (a != shown.end() && less(*a, *b));
    const bool onlyGiven = a == shown.end() || (b != given.end() && less(*b, *a));
    ChatMessageInfo record;
    if (onlyShown) {
      if (!IsMessageFailedById(sessionId, *a)) RemoveMessage(messages, *a, sessionId);
      ++a;
    } else if (onlyGiven) {
      if (fetch(*b, record)) AddMessage(record, messages, false);
      ++b;
    } else {
      if (fetch(*b, record)) {
        CMessageItemBase* item = UpdateMessage(messages, record, false);
        CMessageThreadItem* thread = UpkeepAsThread(item);
        if (flag && thread && !item->IsThreadDataCurrent()) thread->ReloadAfterReconnect();
      }
      ++a;
      ++b;
    }
  }
  RepositionAll(messages);
}

// ---- the oldest row and recent headers ----

CMessageItemBase* CAddMessageHandler::OldestItem(DuiLib::CListUI* list) const {
  if (!list) return nullptr;
  const int count = list->GetCount();
  if (m_sortMode == 1 || m_sortMode == 2) {
    const bool fromTop = m_sortMode == 1;
    for (int n = 0; n < count; ++n) {
      CMessageItemBase* item = MessageItemAt(list, fromTop ? n : count - 1 - n);
      if (item && !item->GetMessageId().IsEmpty()) return item;
    }
    return nullptr;
  }
  if (m_sortMode != 0) return nullptr;
  // Thread rows waiting to move down may be older than the first row that stays: the search
  // runs over them and ends after the first other row. Rows without an id (date lines) are
  // no message to page from.
  CMessageItemBase* oldest = nullptr;
  for (int i = 0; i < count; ++i) {
    CMessageItemBase* item = MessageItemAt(list, i);
    if (!item || item->GetMessageId().IsEmpty()) continue;
    if (!oldest || item->GetThreadTime() < oldest->GetThreadTime()) oldest = item;
    CMessageThreadItem* thread = UpkeepAsThread(item);
    if (!thread || !thread->HasThreadActivity()) break;
  }
  return oldest;
}

Vrel::CStringW CAddMessageHandler::GetOldestMessageId(DuiLib::CControlUI* list) {
  CMessageItemBase* item = OldestItem(AsMessageList(list));
  return item ? item->GetMessageId() : Vrel::CStringW();
}

int64_t CAddMessageHandler::GetOldestSortTime(DuiLib::CControlUI* list) {
  CMessageItemBase* item = OldestItem(AsMessageList(list));
  return item ? item->GetMessageSortTime() : 0;
}

void CAddMessageHandler::RefreshRecentHeaders(DuiLib::CControlUI* list) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages) return;
  const int count = messages->GetCount();
  const bool newestFirst = m_sortMode == 2;
  auto secondsOf = [this](const CMessageItemBase* item) {
    return m_sortMode == 0 ? item->GetSortTime() / 1000 : item->GetTime();
  };
  bool haveNewest = false;
  int64_t newest = 0;
  for (int n = 0; n < count; ++n) {
    auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(
        MessageItemAt(messages, newestFirst ? n : count - 1 - n));
    if (!item) continue;
    const int64_t seconds = secondsOf(item);
    if (!haveNewest) {
      newest = seconds;
      haveNewest = true;
    } else if (newest - seconds > kUpkeepHeaderRefreshSeconds) {
      break;
    }
    item->RefreshHeader();
    item->RefreshThreadPart();
  }
}
