#pragma once
// The hover bar of the starred messages beside a chat: the star, and a "more" button (the
// starred bar's jump, restyled) whose short menu offers the jump and the unstar. The bar sits
// in the item itself and reads the star's state each time it is shown.

#include "chat/threads/HoverMoreMenu.h"
#include "chat/threads/MessageHoverStarredMsgs.h"

class CMessageHoverStarredMsgsRightPanel : public CMessageHoverStarredMsgs {
 public:
  // The menu's entries: jump to the message, unstar it.
  static constexpr UINT kMenuJump = 71;
  static constexpr UINT kMenuUnstar = 107;

  explicit CMessageHoverStarredMsgsRightPanel(DuiLib::CPaintManagerUI* manager);
  ~CMessageHoverStarredMsgsRightPanel() override;

  void DoInit() override;
  void ShowOnItem(CMessageItemBase* item) override;
  void HideFromItem(CMessageItemBase* item) override;

  // The list helper's menu sink, set right after it makes the bar.
  void SetMenuSink(Skarn::IDrawMenuSink* sink) { m_moreMenu.SetSink(sink); }
  CHoverMoreMenu& GetMoreMenu() { return m_moreMenu; }

 private:
  bool OnMoreNotify(void* param);
  void ShowMoreMenu();

  CHoverMoreMenu m_moreMenu;
};
