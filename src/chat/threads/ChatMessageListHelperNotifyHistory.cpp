// A session's history cleared up to a time, as the chat panel's list takes it: the rows up
// to that time leave from the top in one step, as they would one at a time, and the panel's
// tips follow. Every other list of the session keeps its rows.

#include <climits>
#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"

namespace {

// Entries the scan for the first content row passes over: notices, the link line, the
// outdated-messages tip and the two list elements of kinds 8 and 10.
constexpr int kHistoryKindThreadSync = 8;
constexpr int kHistoryKindMarker = 10;

bool IsHistoryServiceRow(int kind) {
  return kind == CMessageItemBase::kItemNotice || kind == CMessageItemBase::kItemLinkAction ||
         kind == kHistoryKindThreadSync || kind == kHistoryKindMarker ||
         kind == CMessageItemBase::kItemOutdatedTip;
}

void RefreshHistoryTips(CChatMsgPanel* panel) {
  panel->UpdateNewMessagesTip(false);
  panel->UpdateOutdatedTip();
}

}  // namespace

void CChatMessageListHelper::OnHistoryCleared(const WCHAR* sessionId, const LONGLONG* range) {
  if (!sessionId || !range || GetSessionId().CompareNoCase(sessionId) != 0) return;
  auto* panel = dynamic_cast<CChatMsgPanel*>(GetLinkActionSink());
  auto* list = dynamic_cast<CListUIEx*>(GetList());
  if (!list || !GetItemBuilder() || !panel || !panel->GetMsgController()) return;
  const LONGLONG upTo = range[1];
  // A time before 1970 or at the largest time is no backend's clearing: nothing changes.
  if (upTo < 0 || upTo == LLONG_MAX) return;
  // The builder's pending state of the list (rows queued, the newest row's time) goes first.
  GetItemBuilder()->ResetList(list);

  // The first content row later than the cleared time, and the time of the first content row.
  int64_t firstTime = 0;
  bool haveFirst = false;
  CMessageItemBase* later = nullptr;
  int laterIndex = 0;
  int64_t laterTime = 0;
  for (int i = 0; i < list->GetCount() && !later; ++i) {
    CMessageItemBase* item = EntryAt(i);
    if (!item || IsHistoryServiceRow(item->GetItemType())) continue;
    const int64_t time = item->GetMessageSortTime();
    if (!haveFirst || firstTime <= 0) firstTime = time;
    haveFirst = true;
    if (time > upTo) {
      later = item;
      laterIndex = i;
      laterTime = time;
    }
  }
  if (!later || laterTime <= 0) {
    panel->ResetMessageList();
    RefreshHistoryTips(panel);
    return;
  }
  // Nothing lies before the first content row: nothing to remove, nothing to refresh.
  if (laterTime == firstTime) return;

  // The entries that leave are the run at the top up to the first later content row, or an
  // earlier notice later than the time; they leave in one step, as they would one at a time
  // from the top. The content rows above the later one are known to be no later.
  int leaving = 0;
  std::vector<CMessageItemBase*> dateLines;
  for (; leaving < laterIndex; ++leaving) {
    auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(leaving));
    if (!item) continue;
    const int kind = item->GetItemType();
    if (kind == CMessageItemBase::kItemNotice && item->GetMessageSortTime() > upTo) break;
    auto* notice = dynamic_cast<CSystemMsgItemUI*>(item);
    if (kind == CMessageItemBase::kItemNotice && notice &&
        notice->IsDateLine())
      dateLines.push_back(item);
  }
  if (GetItemBuilder()->RemoveLeadingItems(list, leaving)) {
    // The panel only compares the addresses with the date lines it remembers.
    for (CMessageItemBase* dateLine : dateLines) panel->OnItemRemoved(dateLine, list);
  }
  RefreshHistoryTips(panel);
}
