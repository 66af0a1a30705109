// The hub's reaction events as one message list takes them: a message's reactions shown or
// hidden, or changed, or every reaction of a session changed. A list whose builder shows no
// reactions (the starred page) takes none.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/ListUI.h"
#include "module/SinkRecords.h"

bool CChatMessageListHelper::IsReactionEnabled() const {
  return GetItemBuilder() && GetItemBuilder()->IsReactionEnabled();
}

void CChatMessageListHelper::OnReactionsShown(const tagStringTriple* pair, bool hidden) {
  if (!pair || !GetList() || !IsReactionEnabled() || !TakesSession(pair->first.c_str())) return;
  auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(
      FindMessageItem(Vrel::CStringW(pair->second.c_str())));
  // Shown again, the row reloads its reactions whole.
  if (item) item->RefreshReactions(!hidden);
}

void CChatMessageListHelper::OnReactionsChanged(const WCHAR* messageId) {
  if (!messageId || !*messageId || !GetList() || !IsReactionEnabled()) return;
  // The event names no session: the builder finds only rows of the list's own session.
  auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(FindMessageItem(messageId));
  if (item) item->ReloadReactions();
}

void CChatMessageListHelper::OnReactionCountChanged(const tagStringQuad* record) {
  if (!record || record->third.IsEmpty() || record->fourth.IsEmpty() || !GetList() ||
      !IsReactionEnabled() || !TakesSession(record->second))
    return;
  // A message this list does not show, or an emoji without a chip, changes nothing.
  auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(FindMessageItem(record->third));
  if (item) item->RefreshReaction(record->fourth);
}

void CChatMessageListHelper::OnSessionReactionsChanged(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId || !GetList() || !IsReactionEnabled()) return;
  const Vrel::CStringW session(sessionId);
  if (!TakesSession(session)) return;
  auto* list = dynamic_cast<DuiLib::CListUI*>(GetList());
  for (int i = 0; list && i < list->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
    if (!item || item->GetSessionId() != session) continue;
    // The thread's replies reload theirs whole first, then the row its own.
    item->ReloadCommentReactions();
    item->RefreshReactions(false);
  }
}
