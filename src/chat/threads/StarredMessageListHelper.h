#pragma once
// The list helper of the starred-messages page: one list of messages from many sessions, so
// it is attached to no session of its own.

#include "chat/threads/ChatMessageListHelper.h"

class CMessageItemBase;

class CStarredMessageListHelper : public CChatMessageListHelper {
 public:
  static constexpr int kMode = kListStarredPage;

  // The starred row of the message shows its thread's reply count again; a starred list
  // never opens a thread, so the reload flag has no use here.
  void RefreshThreadReplies(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            bool reload) override;

  // The starred page's hover bar, on the list's own paint manager.
  void CreateHoverOptionBar() override;

  // The width the item's layout gives it, in logical units; 0 while it has none.
  int GetItemLayoutWidth(const CMessageItemBase* item) const;
};
