#pragma once
// Reaches the add-message handler's placement steps, so that tests can place rows they built
// themselves and read the keys and the index the handler keeps and whether it groups rows.

#include <functional>

#include "chat/messages/AddMessageHandler.h"

class AddMessageHandlerTestApi {
 public:
  using Key = CAddMessageHandler::SortKey;

  static Key MakeKey(int64_t time, int64_t preciseTime, bool precise) {
    return Key{time, preciseTime, precise};
  }
  static bool IsValid(const Key& key) { return key.IsValid(); }
  static bool IsGroupingEnabled(const CAddMessageHandler& h) { return h.IsGroupingEnabled(); }
  static Key KeyOfRecord(const CAddMessageHandler& h, const ChatMessageInfo& record) {
    return h.KeyOfRecord(record);
  }
  static Key KeyOfItem(const CAddMessageHandler& h, CMessageItemBase* item) {
    return h.KeyOfItem(item);
  }
  static bool RanksBefore(const CAddMessageHandler& h, const Key& a, const Key& b) {
    return h.RanksBefore(a, b);
  }
  static Key KeyAtIndex(const CAddMessageHandler& h, DuiLib::CListUI* list, int index,
                        bool skipHint) {
    return h.KeyAtIndex(list, index, skipHint);
  }
  static int FindInsertIndex(const CAddMessageHandler& h, const Key& key, DuiLib::CListUI* list,
                             bool fromTop) {
    return h.FindInsertIndex(key, list, fromTop);
  }
  // Places the row as a builder does, then regroups around it and enters its id as adding a
  // message does; the row's index, -1 when it was not placed.
  static int Place(CAddMessageHandler& h, const ChatMessageInfo& record, DuiLib::CListUI* list,
                   CMessageItemBase* item, bool fromTop, bool skipDateLine = false) {
    CAddMessageHandler::LastReplyableGuard guard(h, list, !h.m_commentListMode);
    const int index = h.PlaceNewItem(record, list, item, fromTop, skipDateLine);
    if (index < 0) return index;
    h.Regroup(list, list->GetItemIndex(item));
    if (!record.messageId.IsEmpty()) h.m_index[record.messageId] = item;
    return list->GetItemIndex(item);
  }
  static int PlaceNewItem(CAddMessageHandler& h, const ChatMessageInfo& record,
                          DuiLib::CListUI* list, CMessageItemBase* item, bool fromTop,
                          bool skipDateLine) {
    return h.PlaceNewItem(record, list, item, fromTop, skipDateLine);
  }
  static void Regroup(CAddMessageHandler& h, DuiLib::CListUI* list, int index) {
    h.Regroup(list, index);
  }
  static CMessageItemBase* FindLastReplyable(const CAddMessageHandler& h, DuiLib::CListUI* list) {
    return h.FindLastReplyable(list);
  }
  // Runs the change inside a last-replyable guard, as the handler's operations do.
  static void Guarded(CAddMessageHandler& h, DuiLib::CListUI* list,
                      const std::function<void()>& change) {
    CAddMessageHandler::LastReplyableGuard guard(h, list, !h.m_commentListMode);
    change();
  }
  static CMessageItemBase* AddReply(CAddMessageHandler& h, const ChatMessageInfo& record,
                                    DuiLib::CListUI* list, bool fromTop) {
    return h.AddReply(record, list, fromTop);
  }
  static bool IsIndexed(const CAddMessageHandler& h, const Vrel::CStringW& id) {
    return h.m_index.count(id) != 0;
  }
  static size_t IndexSize(const CAddMessageHandler& h) { return h.m_index.size(); }
};
