#include "chat/messages/MessageTimeLookup.h"

#include "chat/items/MessageItemBase.h"
#include "duilib/ListUI.h"

CMessageItemBase* FindMessageItemAtOrAfter(DuiLib::CListUI* list, int64_t time, bool bracketed) {
  if (!list) return nullptr;
  // The rows answer their server time in ms: the jump's µs are compared at that grain.
  const int64_t ms = time / 1000;
  bool before = false;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
    if (!item || item->GetMessageId().IsEmpty()) continue;
    const int64_t at = item->GetServerTime();
    if (at < ms) {
      before = true;
      continue;
    }
    return at == ms || before || !bracketed ? item : nullptr;
  }
  return nullptr;
}

int64_t MessagePageTimeOf(int64_t micros) {
  const int64_t ms = micros / 1000;
  if (ms != 0 || micros == 0) return ms;
  return micros > 0 ? 1 : -1;
}
