// The hub's list events that change single rows or every row of a kind: the pinned look,
// the thread rows' reply parts and drawing, in-place edits, messages the client can show
// now, app cards, link previews, deleted messages kept as placeholders and thread replies.
// Each event finds its rows again by the message's id (or by walking the list for events
// about every row) and keeps no row between events.

#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "chat/threads/ChatMessageListHelper.h"

#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"

int CChatMessageListHelper::EntryCount() const {
  auto* list = dynamic_cast<DuiLib::CListUI*>(GetList());
  return list ? list->GetCount() : 0;
}

CMessageItemBase* CChatMessageListHelper::EntryAt(int index) const {
  auto* list = dynamic_cast<DuiLib::CListUI*>(GetList());
  return list ? dynamic_cast<CMessageItemBase*>(list->GetItemAt(index)) : nullptr;
}

void CChatMessageListHelper::RefreshPinnedMarks() {
  ISessionService* service = GetSessionService();
  if (!service || !GetList()) return;
  Vrel::CStringW pinnedId;
  Vrel::CStringW pinner;
  // What the session knows now; the marks follow a later pin event when the server answers.
  bool fetch = false;
  service->GetPinnedMessage(GetSessionId().GetString(), pinnedId, pinner, fetch);
  // The rows take their marks from the session's pinned message when they are built, so
  // once the list has been brought in line only the row of the message it last showed as
  // pinned can still carry a mark: both rows are found through the builder's index. The
  // first event walks every row.
  CMessageItemBase* pinned = FindMessageItem(pinnedId);
  const auto unmark = [](CMessageItemBase* item) {
    item->SetPinned(false, true, false);
    item->UpdatePinArea();
  };
  if (!m_pinMarksInLine) {
    std::vector<CMessageItemBase*> items;
    CollectAllItems(items);
    for (CMessageItemBase* item : items)
      if (item != pinned && item->IsShownAsPinned()) unmark(item);
    m_pinMarksInLine = true;
  } else if (m_strShownPinnedId.CompareNoCase(pinnedId) != 0) {
    CMessageItemBase* shown = FindMessageItem(m_strShownPinnedId);
    if (shown && shown != pinned && shown->IsShownAsPinned()) unmark(shown);
  }
  m_strShownPinnedId = pinnedId;
  if (pinned && !pinned->IsShownAsPinned()) {
    pinned->SetPinned(true, true, false);
    pinned->UpdatePinArea();
  }
}

void CChatMessageListHelper::RefreshReplyAvailability() {
  // Moving the last-replyable mark is the builder's and follows its next placement.
  for (int i = 0; i < EntryCount(); ++i)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(EntryAt(i))) thread->RefreshReplyFooter();
}

void CChatMessageListHelper::EndAllEditing() {
  for (int i = EntryCount() - 1; i >= 0; --i)
    if (auto* text = dynamic_cast<CTextMsgItemUI*>(EntryAt(i))) text->EndEdit();
}

void CChatMessageListHelper::RefreshThreadRendering(bool editorOnly) {
  for (int i = 0; i < EntryCount(); ++i) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(EntryAt(i));
    if (!thread) continue;
    if (editorOnly) thread->RefreshEditorContent();
    else thread->RefreshRendering();
  }
}

void CChatMessageListHelper::OnMessageContentChecked(const UnsupportMessageEvent* event) {
  ISessionService* service = GetSessionService();
  if (!event || !service || !GetList() || !GetItemBuilder() || !TakesSession(event->second)) return;
  CMessageItemBase* item = FindMessageItem(event->third);
  if (!item) return;
  const int kind = item->GetItemType();
  if (kind != CMessageItemBase::kItemText && kind != CMessageItemBase::kItemTextWithFiles) return;
  ChatMessageInfo record;
  if (!service->GetMessageRecord(event->second.GetString(), event->third.GetString(), record))
    return;
  // Only a message the client can show now is built again.
  if (record.isUsable) GetItemBuilder()->UpdateMessage(GetList(), record, true);
}

void CChatMessageListHelper::OnAppCardReplaced(const tagStringTriple* pair, bool withdrawn) {
  ISessionService* service = GetSessionService();
  if (!pair || !GetList() || !GetItemBuilder() || !TakesSession(pair->first.c_str())) return;
  const Vrel::CStringW messageId(pair->second.c_str());
  CMessageItemBase* item = FindMessageItem(messageId);
  if (!item || item->GetItemType() != CMessageItemBase::kItemAppCard) return;
  // The row is gone after this: only the ids are used from here on.
  if (!GetItemBuilder()->RemoveItem(GetList(), item) || withdrawn || !service) return;
  ChatMessageInfo record;
  if (service->GetMessageRecord(pair->first.c_str(), pair->second.c_str(), record))
    GetItemBuilder()->AddMessage(record, GetList(), false);
}

void CChatMessageListHelper::OnAppCardSelected(const AppCardSelectResult* result, bool success) {
  if (!result || !GetList() || !TakesSession(result->sessionId.GetString())) return;
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(FindMessageItem(result->messageId));
  if (card)
    card->OnDropdownEvent(result->elementId, result->requestId,
                          CAppTemplateDropdownItem::OptionsOfResult(result->options), success);
}

void CChatMessageListHelper::OnAppCardEdited(const AppCardEditResult* result, bool success) {
  if (!result || !GetList() || !TakesSession(result->sessionId.GetString())) return;
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(FindMessageItem(result->messageId));
  if (card) card->OnContentEditEvent(result->elementId, result->fieldKey, 0, result->text, success);
}

void CChatMessageListHelper::OnLinkPreviewsReady(const tagStringTriple* pair) {
  ISessionService* service = GetSessionService();
  if (!pair || !service || !GetList() || !GetItemBuilder() || !TakesSession(pair->first.c_str()))
    return;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(pair->first.c_str(), pair->second.c_str());
  const WCHAR* id = message ? message->GetMessageId() : nullptr;
  if (!id) return;
  auto* text = dynamic_cast<CTextMsgItemUI*>(FindMessageItem(id));
  if (!text || text->GetItemType() != CMessageItemBase::kItemText) return;
  ChatMessageInfo record;
  if (service->GetMessageRecord(pair->first.c_str(), id, record))
    text->UpdateLinkPreviews(record, message);
}

void CChatMessageListHelper::OnMessageDeletedKept(const WCHAR* sessionId, const WCHAR* messageId) {
  CChatSessionService* service = GetChatSessionService();
  if (!sessionId || !messageId || !service || !GetList() || !GetItemBuilder()) return;
  if (!TakesSession(sessionId)) return;
  ns_kavo_messager::IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  if (!message) return;
  // A deleted message is no longer starred anywhere.
  service->SetMessageStarred(sessionId, messageId, false);
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  if (FindMessageItem(messageId)) GetItemBuilder()->UpdateMessage(GetList(), record, true);
}

void CChatMessageListHelper::OnThreadReplyRemoved(const ChatMessageInfo* record,
                                                  const WCHAR* threadId) {
  if (!record || !threadId || !GetList() || !GetItemBuilder()) return;
  if (!record->sessionId.IsEmpty() && !TakesSession(record->sessionId)) return;
  if (*threadId) {
    RefreshThreadReplies(record->sessionId, threadId, false);
    return;
  }
  // A removed comment names its thread only by the thread's time: the list's own session
  // finds the row.
  CMessageItemBase* thread =
      GetItemBuilder()->FindItemByTime(GetSessionId(), record->threadTime, GetList());
  if (thread) RefreshThreadReplies(thread->GetSessionId(), thread->GetMessageId(), false);
}

void CChatMessageListHelper::OnThreadRepliesChanged(const WCHAR* sessionId, const WCHAR* rootId) {
  if (!sessionId || !rootId || !*rootId || !GetList()) return;
  const Vrel::CStringW session(sessionId);
  if (TakesSession(session)) RefreshThreadReplies(session, rootId, false);
}

void CChatMessageListHelper::OnThreadUnreadChanged(const ThreadUnreadEvent* event, bool reload) {
  ISessionService* service = GetSessionService();
  if (!event || !service || !GetList() || !TakesSession(event->sessionId)) return;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessageByTime(event->sessionId.GetString(), event->threadKey);
  const WCHAR* id = message ? message->GetMessageId() : nullptr;
  if (id && *id) RefreshThreadReplies(event->sessionId, id, reload);
}
