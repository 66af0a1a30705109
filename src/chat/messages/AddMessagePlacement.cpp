// Where a message row stands in its list: the sort keys of records and rows, their order,
// the binary search for a new row's place, the date lines in front of it, the grouping of a
// sender's consecutive rows under one header and the mark on the last row that takes
// replies. Every step reads only the row's neighbours or a bounded stretch of the list, so
// a message arriving at the bottom of a long list costs what it costs in a short one.

#include "chat/messages/AddMessageHandler.h"

#include <algorithm>

#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "win32/WideCrt.h"

namespace {

// The local calendar day of a time in seconds; false when it has none.
bool PlacementLocalDay(int64_t seconds, struct tm& day) {
  const __time64_t value = seconds;
  return _localtime64_s(&day, &value) == 0;
}

bool PlacementSameDay(const struct tm& a, const struct tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// The order of two keys of an ascending list; the caller swaps them for newest first.
// A message whose send failed keeps its place in time like any other: under its own day's
// date line, never below what was sent after it.
bool PlacementKeyPrecedes(int64_t aTime, int64_t aPrecise, int64_t bTime, int64_t bPrecise,
                          bool precise) {
  if (precise) {
    if (aPrecise == bPrecise) return aTime < bTime;
    if (aPrecise != 0 && bPrecise != 0) return aPrecise < bPrecise;
    if (aPrecise != 0) return aPrecise / 1000 < bTime;
    return aTime < bPrecise / 1000;
  }
  if (aTime != bTime) return aTime < bTime;
  return aPrecise != 0 && bPrecise != 0 && aPrecise < bPrecise;
}

bool PlacementSameSender(const CMessageItemBase* a, const CMessageItemBase* b) {
  return a->GetSenderJid().CompareNoCase(b->GetSenderJid()) == 0;
}

// A later row joins the head's run while it is later by at most the window (strictly later:
// two messages of one second each keep their own header).
bool PlacementWithinRun(const CMessageItemBase* head, const CMessageItemBase* later) {
  const int64_t gap = later->GetTime() - head->GetTime();
  return gap > 0 && gap <= CAddMessageHandler::kGroupWindowSeconds;
}

}  // namespace

bool CAddMessageHandler::SortKey::IsValid() const {
  return preciseTime > 0 || (time != 0 && time != -1);
}

DuiLib::CListUI* CAddMessageHandler::AsMessageList(DuiLib::CControlUI* list) {
  return dynamic_cast<DuiLib::CListUI*>(list);
}

CMessageItemBase* CAddMessageHandler::MessageItemAt(DuiLib::CListUI* list, int index) {
  if (!list || index < 0 || index >= list->GetCount()) return nullptr;
  return dynamic_cast<CMessageItemBase*>(list->GetItemAt(index));
}

CMessageItemBase* CAddMessageHandler::LookUpIndex(const Vrel::CStringW& id) const {
  if (id.IsEmpty()) return nullptr;
  auto it = m_index.find(id);
  return it == m_index.end() ? nullptr : it->second;
}

void CAddMessageHandler::ForgetIndexEntry(const Vrel::CStringW& id, const CMessageItemBase* item) {
  if (id.IsEmpty()) return;
  auto it = m_index.find(id);
  if (it != m_index.end() && (!it->second || it->second == item)) m_index.erase(it);
}

// ---- keys and order ----

CAddMessageHandler::SortKey CAddMessageHandler::KeyOfRecord(const ChatMessageInfo& record) const {
  SortKey key;
  key.time = record.sendTime;
  key.preciseTime = record.sortTime;
  key.precise = m_sortMode == 0;
  return key;
}

CAddMessageHandler::SortKey CAddMessageHandler::KeyOfItem(CMessageItemBase* item) const {
  SortKey key;
  if (!item) return key;
  key.time = item->GetTime();
  key.preciseTime = m_sortMode == 0 ? item->GetSortTime() : item->GetThreadTime();
  key.precise = m_sortMode == 0;
  return key;
}

bool CAddMessageHandler::RanksBefore(const SortKey& a, const SortKey& b) const {
  const bool precise = a.precise && b.precise;
  switch (m_sortMode) {
    case 0:
    case 1: return PlacementKeyPrecedes(a.time, a.preciseTime, b.time, b.preciseTime, precise);
    case 2: return PlacementKeyPrecedes(b.time, b.preciseTime, a.time, a.preciseTime, precise);
    default: return false;
  }
}

CAddMessageHandler::SortKey CAddMessageHandler::KeyAtIndex(DuiLib::CListUI* list, int index,
                                                           bool skipHint) const {
  if (!list) return SortKey();
  const int count = list->GetCount();
  const int step = m_sortMode == 2 ? 1 : -1;
  for (int i = index; i >= 0 && i < count; i += step) {
    CMessageItemBase* item = MessageItemAt(list, i);
    if (!item) continue;
    if (skipHint && item->GetItemType() == CMessageItemBase::kItemNewMessageHint) continue;
    SortKey key = KeyOfItem(item);
    if (key.IsValid()) return key;
  }
  return SortKey();
}

// ---- the insertion index ----

int CAddMessageHandler::FindInsertIndex(const SortKey& key, DuiLib::CListUI* list,
                                        bool fromTop) const {
  if (!list) return 0;
  const int count = list->GetCount();
  if (count == 0) return 0;
  if (!key.IsValid()) return count;
  // Older pages are loaded at the top and new messages arrive at the bottom: the first
  // probe at that end settles the common case at once.
  int low = 0;
  int high = count;
  int probe = fromTop ? 0 : count;
  for (int probes = 0; probes < kMaxSearchProbes; ++probes) {
    const SortKey before = probe > 0 ? KeyAtIndex(list, probe - 1, true) : SortKey();
    const SortKey at = probe < count ? KeyAtIndex(list, probe, true) : SortKey();
    const bool hasBefore = before.IsValid();
    const bool hasAt = at.IsValid();
    int move = 0;  // -1 left, 1 right, 0 here
    if (fromTop) {
      // A record goes before every row of equal rank.
      if (hasBefore && !RanksBefore(before, key)) move = -1;
      else if ((hasAt && RanksBefore(at, key)) || (!hasBefore && !hasAt)) move = 1;
    } else {
      // A record goes after every row of equal rank.
      if (hasBefore && RanksBefore(key, before)) move = -1;
      else if ((hasAt && RanksBefore(key, at)) || (!hasAt && hasBefore)) move = 0;
      else move = 1;
    }
    if (move == 0) break;
    if (move < 0) high = probe - 1;
    else low = probe + 1;
    probe = (low + high) >> 1;
    if (low >= high) break;
  }
  return std::clamp(probe, 0, count);
}

// ---- date lines ----

bool CAddMessageHandler::InsertDateLineBefore(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                              int index) {
  if (!m_dateLines || !list || (m_sortMode != 0 && m_sortMode != 1)) return false;
  const SortKey previous = KeyAtIndex(list, index - 1, true);
  int64_t messageSeconds = record.sendTime;
  int64_t previousSeconds = previous.time;
  if (m_sortMode == 0) {
    messageSeconds = std::max(record.sendTime, record.sortTime / 1000);
    previousSeconds = previous.preciseTime / 1000;
  }
  // A message without a time of its own has no day to head.
  struct tm day {};
  if (messageSeconds <= 0 || !PlacementLocalDay(messageSeconds, day)) return false;
  struct tm previousDay {};
  if (previous.IsValid() && PlacementLocalDay(previousSeconds, previousDay) &&
      PlacementSameDay(day, previousDay))
    return false;
  if (!m_pSink) return false;
  day.tm_hour = 0;
  day.tm_min = 0;
  day.tm_sec = 0;
  day.tm_isdst = -1;
  const __time64_t midnight = _mktime64(&day);
  if (midnight < 0) return false;
  return m_pSink->InsertDateLine(midnight, list);
}

int CAddMessageHandler::PlaceNewItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                     CMessageItemBase* item, bool fromTop, bool skipDateLine) {
  if (!list || !item) return -1;
  int index = FindInsertIndex(KeyOfRecord(record), list, fromTop);
  if (!skipDateLine && InsertDateLineBefore(record, list, index)) ++index;
  index = std::clamp(index, 0, list->GetCount());
  return list->AddAt(item, index) ? index : -1;
}

// ---- grouping ----

void CAddMessageHandler::Regroup(DuiLib::CListUI* list, int index) {
  if (!m_grouping) return;
  CMessageItemBase* item = MessageItemAt(list, index);
  if (!item) return;
  if (!item->CanMergeWithPrevious()) {
    item->ResetMergedWithPrevious();
    item->RefreshNextItem();
    return;
  }
  // The head of the run above: past the rows of the same sender that continue it.
  CMessageItemBase* head = nullptr;
  for (int i = index - 1; i >= 0; --i) {
    CMessageItemBase* above = MessageItemAt(list, i);
    if (!above || !above->IsMergedWithPrevious() || !PlacementSameSender(above, item)) {
      head = above;
      break;
    }
  }
  if (head && head->CanMergeWithPrevious() && PlacementSameSender(head, item) &&
      PlacementWithinRun(head, item)) {
    item->SetMergedWithPrevious(true);
    return;
  }
  // The row heads a run of its own; the window is measured from it, not from each row.
  item->ResetMergedWithPrevious();
  const int count = list->GetCount();
  for (int i = index + 1; i < count; ++i) {
    CMessageItemBase* below = MessageItemAt(list, i);
    if (!below) break;
    if (below->CanMergeWithPrevious() && PlacementSameSender(below, item) &&
        PlacementWithinRun(item, below)) {
      below->SetMergedWithPrevious(true);
      continue;
    }
    below->ResetMergedWithPrevious();
    break;
  }
}

// ---- the last-replyable mark ----

CMessageItemBase* CAddMessageHandler::FindLastReplyable(DuiLib::CListUI* list) const {
  if (!list) return nullptr;
  const int count = list->GetCount();
  const int first = std::max(0, count - kLastReplyableScan);
  for (int i = count - 1; i >= first; --i) {
    CMessageItemBase* item = MessageItemAt(list, i);
    if (item && item->IsReplyable()) return item;
  }
  return nullptr;
}

CAddMessageHandler::LastReplyableGuard::LastReplyableGuard(CAddMessageHandler& handler,
                                                           DuiLib::CListUI* list, bool enabled,
                                                           CMessageItemBase* excluded)
    : m_handler(handler),
      m_list(list),
      m_enabled(enabled && list),
      m_excluded(excluded),
      m_found(m_enabled ? handler.FindLastReplyable(list) : nullptr) {}

CAddMessageHandler::LastReplyableGuard::~LastReplyableGuard() {
  if (!m_enabled) return;
  CMessageItemBase* now = m_handler.FindLastReplyable(m_list);
  if (now != m_found) {
    // The row found at the start may have left the list inside the guard; only a row still
    // held gives its mark up.
    if (m_found && m_found != m_excluded && m_list->GetItemIndex(m_found) >= 0)
      m_found->SetLastReplyable(false);
  } else if (!m_force) {
    return;
  }
  if (now) now->SetLastReplyable(true);
}

// ---- finding ----

CMessageItemBase* CAddMessageHandler::FindItem(const Vrel::CStringW& sessionId,
                                               const Vrel::CStringW& messageId,
                                               DuiLib::CControlUI*) {
  if (messageId.IsEmpty()) return nullptr;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId, messageId) : nullptr;
  if (message && message->IsThreadReply() && !m_commentListMode) {
    CMessageItemBase* root = LookUpIndex(Vrel::CStringW(message->GetThreadId()));
    if (!root || !root->IsThreadItem()) return nullptr;
    return static_cast<CMessageThreadItem*>(root)->FindCommentItem(messageId);
  }
  return LookUpIndex(messageId);
}

CMessageItemBase* CAddMessageHandler::FindItemByTime(const Vrel::CStringW& sessionId, int64_t time,
                                                     DuiLib::CControlUI* list) {
  DuiLib::CListUI* messages = AsMessageList(list);
  CChatSessionService* service = GetChatSessionService();
  if (!messages || messages->GetCount() == 0 || !service) return nullptr;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId, 0);
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageByTime(time) : nullptr;
  if (!message) return nullptr;
  return FindItem(sessionId, Vrel::CStringW(message->GetMessageId()), list);
}

int CAddMessageHandler::GetLastSentItemIndex(DuiLib::CControlUI* list) {
  DuiLib::CListUI* messages = AsMessageList(list);
  if (!messages) return -1;
  for (int i = messages->GetCount() - 1; i >= 0; --i) {
    CMessageItemBase* item = MessageItemAt(messages, i);
    if (item && !item->IsSendFailedMessage()) return i;
  }
  return -1;
}
