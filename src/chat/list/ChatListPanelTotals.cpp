// The chat list panel's unread totals, its refresh passes over the rows and the order of
// the rows inside a category.

#include <algorithm>
#include <array>
#include <map>

#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ListUIEx.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "win32/Win32.h"

namespace {

// A count the backend gave below zero adds nothing: a header never shows less than its rows.
int ChatListCountOrZero(int count) { return std::max(count, 0); }

bool ChatListIsSessionRow(const CChatListItem* row) {
  return row && row->GetKind() != CChatListItem::kKindHeader;
}

}  // namespace

std::vector<CChatListItem*> CChatListPanel::RegisteredRows() const {
  std::vector<CChatListItem*> rows;
  rows.reserve(m_rows.size());
  for (const auto& [key, row] : m_rows) rows.push_back(row);
  return rows;
}

void CChatListPanel::ResetCategoryTotals(int category) {
  m_unreadTotals[category] = 0;
  m_badgeTotals[category] = 0;
  m_priorityTotals[category] = 0;
}

CChatListPanel::CategoryTotals CChatListPanel::GetCategoryTotals(int category) const {
  auto read = [category](const std::map<int, int>& totals) {
    auto it = totals.find(category);
    return it == totals.end() ? 0 : it->second;
  };
  return {read(m_unreadTotals), read(m_badgeTotals), read(m_priorityTotals)};
}

void CChatListPanel::RecountCategoryTotals() {
  // One walk over the registry counts the three categories alike.
  RecountCategoryTotal(0);
}

void CChatListPanel::RecountCategoryTotal(int category) {
  auto counted = [category](int c) {
    return c >= 1 && c <= kCategoryCount && (category == 0 || c == category);
  };
  // Summed here and stored once: the walk reads each row and nothing else. A walk over every
  // category also notes what each row gave, so that later changes of a few rows adjust the
  // totals by those rows alone.
  const bool keep = category == 0;
  std::array<CategoryTotals, kCategoryCount + 1> sums{};
  auto add = [&](CChatListItem* row) {
    const int c = row->GetCategory();
    if (keep) row->CountedInTotals() = {};
    if (!counted(c)) return;
    const CChatListItem::Counted now = CountOf(*row);
    if (keep) row->CountedInTotals() = now;
    sums[c].unread += now.unread;
    sums[c].badge += now.badge;
    sums[c].priority += now.priority;
  };
  for (const auto& [key, row] : m_rows)
    if (ChatListIsSessionRow(row)) add(row);
  // The system-notification row has no session id, so it is not in the registry.
  if (CChatListItem* requests = SystemNotificationRow()) add(requests);
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (!counted(c)) continue;
    m_unreadTotals[c] = sums[c].unread;
    m_badgeTotals[c] = sums[c].badge;
    m_priorityTotals[c] = sums[c].priority;
  }
  m_totalsKept = keep;
}

CChatListItem::Counted CChatListPanel::CountOf(const CChatListItem& row) {
  CChatListItem::Counted counted;
  counted.category = row.GetCategory();
  counted.unread = ChatListCountOrZero(row.GetTotalUnread());
  counted.badge = ChatListCountOrZero(row.GetBadgeCount());
  counted.priority = ChatListCountOrZero(row.GetPriorityUnread());
  return counted;
}

CChatListItem* CChatListPanel::SystemNotificationRow() const {
  auto* controller = dynamic_cast<CChatListController*>(GetController());
  return controller ? controller->GetSystemNotificationRow() : nullptr;
}

void CChatListPanel::AddCounted(CChatListItem* row, int sign) {
  const CChatListItem::Counted& counted = row->CountedInTotals();
  if (counted.category < 1 || counted.category > kCategoryCount) return;
  m_unreadTotals[counted.category] += sign * counted.unread;
  m_badgeTotals[counted.category] += sign * counted.badge;
  m_priorityTotals[counted.category] += sign * counted.priority;
}

void CChatListPanel::RecountRows(const std::vector<CChatListItem*>& rows) {
  if (!m_totalsKept) {
    RecountCategoryTotals();
    return;
  }
  CChatListItem* requests = SystemNotificationRow();
  for (CChatListItem* row : rows) {
    // Only the rows a full recount reads: the registry's session rows and the requests row.
    if (!ChatListIsSessionRow(row) || row->GetOrderOwner() != this) continue;
    if (row != requests) {
      auto it = m_rows.find(RegistryKey(row));
      if (it == m_rows.end() || it->second != row) continue;
    }
    AddCounted(row, -1);
    const int c = row->GetCategory();
    row->CountedInTotals() =
        c >= 1 && c <= kCategoryCount ? CountOf(*row) : CChatListItem::Counted{};
    AddCounted(row, 1);
  }
}

void CChatListPanel::UpdateCategoryHeaders() {
  auto* controller = dynamic_cast<CChatListController*>(GetController());
  if (!controller) return;
  for (int category = 1; category <= kCategoryCount; ++category) {
    if (!controller->HasCategoryHeader(category)) continue;
    CChatListItem* header = controller->GetCategoryHeader(category);
    if (!header) continue;
    const CategoryTotals totals = GetCategoryTotals(category);
    header->SetUnreadCounts(totals.unread, totals.badge, totals.priority);
    header->RefreshSendFailState();
    header->UpdateSendFailIcon();
    header->UpdateBadge();
    header->UpdateRedDot();
    header->UpdateCategoryShowState();
  }
}

void CChatListPanel::RefreshUnreadParts(CChatListItem* row) const {
  row->SetDisplayFlag(m_displayFlag);
  row->RefreshUnreadCounts();
  row->UpdateBadge();
  row->UpdateRedDot();
  row->RefreshSendFailState();
  row->UpdateSendFailIcon();
}

void CChatListPanel::RefreshRowDisplay(bool displayFlag, const WCHAR* sessionId) {
  m_displayFlag = displayFlag;
  if (!sessionId || !*sessionId) {
    RefreshAllUnread();
    UpdateUnreadArrows();
  } else if (CChatListItem* row = FindItemForSession(sessionId)) {
    RefreshUnreadParts(row);
    RecountCategoryTotals();
    UpdateCategoryHeaders();
  }
  SendHub<kNotifyUnreadCountsChanged>(nullptr, 0);
}

void CChatListPanel::RefreshAllUnread() {
  bool any = false;
  for (CChatListItem* row : RegisteredRows()) {
    if (row->GetSessionId().IsEmpty() || row->GetTotalUnread() <= 0) continue;
    RefreshUnreadParts(row);
    any = true;
  }
  if (!any) return;
  RecountCategoryTotals();
  UpdateCategoryHeaders();
}

void CChatListPanel::RecheckAllUnread() {
  bool changed = false;
  for (CChatListItem* row : RegisteredRows()) {
    const int before = row->GetTotalUnread();
    row->RefreshUnreadCounts();
    if (row->GetTotalUnread() == before) continue;
    row->RefreshAll();
    changed = true;
  }
  if (!changed) return;
  UpdateUnreadArrows();
  RecountCategoryTotals();
  UpdateCategoryHeaders();
}

void CChatListPanel::ResetUnreadHighlights() {
  for (int i = 0, count = RowCount(); i < count; ++i)
    if (CChatListItem* row = RowAt(i)) row->SetTouched(false, 0);
}

void CChatListPanel::RefreshChangedNames(std::set<Vrel::CStringW>& changed) {
  for (const auto& [key, row] : m_rows) {
    Vrel::CStringW fresh;
    const Vrel::CStringW shown = row->GetNameLabelText();
    row->LoadName(fresh);
    if (fresh.IsEmpty() || fresh == shown) continue;
    row->UpdateName();
    changed.insert(key);
  }
}

void CChatListPanel::RefreshRowById(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId) return;
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row || row->GetSessionId() != sessionId) continue;
    row->RefreshSendFailState();
    row->UpdateSendFailIcon();
    if (row->GetCategory() == 1)
      if (CChatListItem* header = GetCategoryHeader(1)) {
        header->RefreshSendFailState();
        header->UpdateSendFailIcon();
      }
    return;
  }
}

void CChatListPanel::StartFailedSendRetry() {
  if (!m_failedSendTimer.IsRunning()) m_failedSendTimer.Start(kFailedSendRetryMs, this, false);
}

void CChatListPanel::RefreshFailedSendRows() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  std::map<std::u16string, ns_kavo_messager::IdList> failed;
  if (!messenger->GetFailedMessageMap(failed)) {
    StartFailedSendRetry();
    return;
  }
  if (failed.empty()) return;
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row || row->GetSessionId().IsEmpty()) continue;
    row->RefreshSendFailState();
    row->UpdateSendFailIcon();
  }
}

void CChatListPanel::RefreshRowsOfSenders(const std::set<Vrel::CStringW>& senderIds) {
  if (m_landscape || senderIds.empty()) return;
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row) continue;
    const int kind = row->GetKind();
    if (kind != CChatListItem::kKindGroup && kind != CChatListItem::kKindChannel &&
        kind != CChatListItem::kKindSystemNotification)
      continue;
    if (senderIds.count(row->GetLastSenderId())) row->UpdateLastMessage();
  }
}

// ---- the order inside a category -----------------------------------------------------------

namespace {

// What one sort pass compares: every row's keys, read before the first comparison.

int ChatListRankOfKind(int kind) {
  switch (kind) {
    case CChatListItem::kKindStarred: return 1;
    case CChatListItem::kKindSystemNotification: return 2;
    case CChatListItem::kKindAllFiles: return 3;
    case CChatListItem::kKindSelf: return 4;
    default: return 5;
  }
}

int ChatListCompareNoCase(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return _wcsicmp(a.GetString(), b.GetString());
}

int ChatListSign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// The order a stable sort gives items 0..count-1 under `less`. A change to a row or two leaves
// the rest in order: those few are taken out (on the side that takes out fewer) and put back
// by binary search, where each goes after its equals that came before it and before those
// that came after. Many out of place, everything is sorted.
template <typename Less>
std::vector<size_t> ChatListStableOrder(size_t count, Less less) {
  // Ties go by the original place, so the result is exactly the stable one.
  auto precedes = [&less](size_t a, size_t b) {
    if (less(a, b)) return true;
    if (less(b, a)) return false;
    return a < b;
  };
  const size_t fewEnough = 8;
  std::vector<size_t> kept;
  std::vector<size_t> moved;
  for (int side = 0; side < 2; ++side) {
    kept.clear();
    moved.clear();
    if (side == 0) {
      // From the top: a row below the last one kept has moved up.
      for (size_t i = 0; i < count && moved.size() <= fewEnough; ++i) {
        if (!kept.empty() && less(i, kept.back())) moved.push_back(i);
        else kept.push_back(i);
      }
    } else {
      // From the bottom: a row above the last one kept has moved down.
      for (size_t i = count; i-- > 0 && moved.size() <= fewEnough;) {
        if (!kept.empty() && less(kept.back(), i)) moved.push_back(i);
        else kept.push_back(i);
      }
      std::reverse(kept.begin(), kept.end());
    }
    if (moved.size() > fewEnough) continue;
    for (size_t item : moved)
      kept.insert(std::upper_bound(kept.begin(), kept.end(), item, precedes), item);
    return kept;
  }
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), less);
  return order;
}

}  // namespace

int CChatListPanel::CompareRows(const SortKey& a, const SortKey& b, bool categoryOption) {
  const int category = a.category;
  // The new-chat row leads the other sessions.
  if (category == 2) {
    if (a.kind == CChatListItem::kKindNewChat) return -1;
    if (b.kind == CChatListItem::kKindNewChat) return 1;
  }
  // Elsewhere the special rows come in a fixed order before the sessions.
  if (category != 2) {
    const int ra = ChatListRankOfKind(a.kind);
    const int rb = ChatListRankOfKind(b.kind);
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  // The starred category is alphabetical.
  if (category == 1) {
    if (const int byName = ChatListCompareNoCase(*a.name, *b.name)) return ChatListSign(byName);
  }
  if (category == 2) {
    // Mentions first, then unread rows while the option asks for it.
    const bool pa = a.priority > 0;
    const bool pb = b.priority > 0;
    if (pa != pb) return pa ? -1 : 1;
    if (categoryOption) {
      const bool ua = a.unread > 0;
      const bool ub = b.unread > 0;
      if (ua != ub) return ua ? -1 : 1;
    }
    // The latest activity first, then by name.
    if (a.sortTime != b.sortTime) return a.sortTime > b.sortTime ? -1 : 1;
    if (const int byName = ChatListCompareNoCase(*a.name, *b.name)) return ChatListSign(byName);
  } else if (category == 3) {
    if (const int byName = ChatListCompareNoCase(*a.name, *b.name)) return ChatListSign(byName);
  }
  // The greater session id first.
  return -ChatListSign(ChatListCompareNoCase(*a.sessionId, *b.sessionId));
}

// The rows' places were decided over their keys; the list only puts them there. A row's tag
// holds its place during the pass, so a comparison costs no lookup.
int CChatListPanel::CompareRowsThunk(DuiLib::CControlUI* a, DuiLib::CControlUI* b, UINT_PTR) {
  if (!a || !b || a->GetTag() == b->GetTag()) return 0;
  return a->GetTag() < b->GetTag() ? -1 : 1;
}

CChatListPanel::SortKey CChatListPanel::SortKeyOf(CChatListItem* row, int category) {
  SortKey key;
  key.row = row;
  key.kind = row->GetKind();
  key.category = category;
  key.priority = row->GetPriorityUnread();
  key.unread = row->GetTotalUnread();
  key.sortTime = row->GetSortTime();
  key.name = &row->GetNameLabelText();
  key.sessionId = &row->GetSessionId();
  return key;
}

bool CChatListPanel::CategoryBlock(int category, int& first, int& last) const {
  const int rows = GetCategoryRowCount(category);
  if (rows <= 1) return false;  // nothing but the header
  int start = 0;
  for (const auto& [c, count] : m_categoryCounts)
    if (c < category) start += std::max(count, 0);
  first = start + 1;
  last = std::min(start + rows - 1, RowCount() - 1);
  return first <= last;
}

void CChatListPanel::SortCategory(int category) {
  if (!m_pList || category < 1 || category > kCategoryCount) return;
  // Every row of the block finds its place here, the changed ones with the rest.
  m_orderKept[category - 1] = true;
  auto placed = std::remove_if(m_orderStaleRows.begin(), m_orderStaleRows.end(),
                               [category](CChatListItem* row) {
                                 if (row->GetCategory() != category) return false;
                                 row->ClearOrderStale();
                                 return true;
                               });
  m_orderStaleRows.erase(placed, m_orderStaleRows.end());
  int first = 0;
  int last = 0;
  if (!CategoryBlock(category, first, last)) return;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<size_t>(last - first + 1));
  for (int i = first; i <= last; ++i)
    if (CChatListItem* row = RowAt(i)) keys.push_back(SortKeyOf(row, category));
  const bool option = m_categoryOption;
  auto before = [option](const SortKey& a, const SortKey& b) {
    return CompareRows(a, b, option) < 0;
  };
  // After one change the rows are mostly in order already; an ordered block is left alone.
  if (std::is_sorted(keys.begin(), keys.end(), before)) return;
  const std::vector<size_t> order = ChatListStableOrder(
      keys.size(), [&](size_t a, size_t b) { return before(keys[a], keys[b]); });
  std::vector<UINT_PTR> tags(keys.size());
  for (size_t place = 0; place < order.size(); ++place) {
    CChatListItem* row = keys[order[place]].row;
    tags[order[place]] = row->GetTag();
    row->SetTag(place);
  }
  m_pList->SortPartItems(first, last, &CChatListPanel::CompareRowsThunk, 0);
  m_unreadIndex.Invalidate();
  for (size_t i = 0; i < keys.size(); ++i) keys[i].row->SetTag(tags[i]);
}

void CChatListPanel::OnRowOrderStale(CChatListItem* row) { m_orderStaleRows.push_back(row); }

void CChatListPanel::ForgetStaleRow(CChatListItem* row) {
  if (!row->IsOrderStale()) return;
  row->ClearOrderStale();
  auto it = std::find(m_orderStaleRows.begin(), m_orderStaleRows.end(), row);
  if (it != m_orderStaleRows.end()) m_orderStaleRows.erase(it);
}

void CChatListPanel::SetCategoryOption(bool on) {
  // The option reorders the second category's unread rows: its kept order no longer holds.
  if (on != m_categoryOption) m_orderKept[1] = false;
  m_categoryOption = on;
}

void CChatListPanel::SortChangedRows(int category) {
  if (!m_pList || category < 1 || category > kCategoryCount) return;
  std::vector<CChatListItem*> changed;
  for (CChatListItem* row : m_orderStaleRows)
    if (row->GetCategory() == category) changed.push_back(row);
  // Past a few changed rows one sort of the block costs less than their searches.
  const size_t fewEnough = 8;
  int first = 0;
  int last = 0;
  if (!m_orderKept[category - 1] || changed.size() > fewEnough ||
      !CategoryBlock(category, first, last)) {
    SortCategory(category);
    return;
  }
  if (changed.empty()) return;
  std::vector<std::pair<int, CChatListItem*>> places;
  for (CChatListItem* row : changed) {
    const int index = m_pList->GetItemIndex(row);
    if (index < first || index > last) {
      SortCategory(category);
      return;
    }
    places.emplace_back(index, row);
  }
  for (CChatListItem* row : changed) ForgetStaleRow(row);
  const bool option = m_categoryOption;
  auto less = [option, category](CChatListItem* a, CChatListItem* b) {
    return CompareRows(SortKeyOf(a, category), SortKeyOf(b, category), option) < 0;
  };
  if (places.size() == 1) {
    // One changed row between neighbours it still fits: nothing moves.
    const auto [index, row] = places.front();
    CChatListItem* previous = index > first ? RowAt(index - 1) : nullptr;
    CChatListItem* next = index < last ? RowAt(index + 1) : nullptr;
    if ((!previous || !less(row, previous)) && (!next || !less(next, row))) return;
  }
  // The changed rows go to the block's end in their order, so that the rest before them is
  // in order; each then goes back by binary search over the rows in order.
  std::sort(places.begin(), places.end());
  for (const auto& [index, row] : places) m_pList->SetItemIndex(row, last);
  const int count = static_cast<int>(places.size());
  for (int j = 0; j < count; ++j) {
    CChatListItem* row = places[static_cast<size_t>(j)].second;
    int lo = first;
    int hi = last - count + 1 + j;  // where the row stands, just past the rows in order
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      CChatListItem* other = RowAt(mid);
      if (other && less(row, other)) hi = mid;
      else lo = mid + 1;
    }
    m_pList->SetItemIndex(row, lo);
  }
  for (const auto& [index, row] : places)
    if (m_pList->GetItemIndex(row) != index) {
      m_unreadIndex.Invalidate();
      break;
    }
}
