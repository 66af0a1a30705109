#pragma once
// The list helpers of the lists that show messages outside their chat: the starred-messages
// page (one list of messages from many sessions, attached to no session of its own), the
// starred messages beside a chat and the history of a chat's pinned messages. Each brings
// its own hover bar, refreshes a thread only as its reply count, and offers no pin, unpin or
// thread entries in its menus; the two lists beside a chat act on their bars' short menus.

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

  // The base's menu with the reserved value set: no pin, unpin or thread entries (and no
  // edit or delete in the text menus), whatever the message.
  bool ShowContextMenu(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                       int rowKind, CMessageItemBase* row, const Vrel::CStringW& text, int command,
                       CMessageItemBase* origin, int reserved, POINT anchor) override;

  // The width the item's layout gives it, in logical units; 0 while it has none.
  int GetItemLayoutWidth(const CMessageItemBase* item) const;
};

// The starred messages beside a chat: the bar's short menu jumps to the message or unstars it.
class CStarredMessageListRightPanelHelper final : public CStarredMessageListHelper {
 public:
  static constexpr int kMode = kListStarredSide;

  void CreateHoverOptionBar() override;
  void OnMenuCommand(int id) override;
  // The list's menu-open flag is the starred page's alone.
  void OnBeginPopUpMenu() override {}
  void OnEndPopUpMenu() override {}
};

// The history of a chat's pinned messages: the bar's short menu jumps to the message, pins
// or unpins it, or takes it out of the history.
class CPinHistoryMsgListHelper final : public CStarredMessageListHelper {
 public:
  static constexpr int kMode = kListOther;
  // The host locates a jump of this list with its pinned-history mode.
  static constexpr int kLocateMode = 4;

  void CreateHoverOptionBar() override;
  void OnMenuCommand(int id) override;
  void OnBeginPopUpMenu() override {}
  void OnEndPopUpMenu() override {}
};
