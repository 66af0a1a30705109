#pragma once
// The hover bar of a chat's message lists (a thread's context list and a room's list too):
// add a reaction, reply in the message's thread, open the message's menu. It is the sink of
// the pickers its reaction button opens, and while one of them shows it stays on the
// message whose reaction is being picked.

#include "chat/threads/MessageHoverOptionBase.h"
#include "emoji/EmojiReactionButtonHelper.h"

namespace DuiLib {
class CButtonUI;
}  // namespace DuiLib
namespace ns_kavo_messager {
class IMessengerMessage;
}  // namespace ns_kavo_messager
class CMessageThreadItem;
class IEmojiItem;

class CMessageHoverOptionSession : public CMessageHoverOptionBase,
                                   public CEmojiReactionButtonHelper {
 public:
  explicit CMessageHoverOptionSession(DuiLib::CPaintManagerUI* manager);
  ~CMessageHoverOptionSession() override;

  void DoInit() override;

  void ShowOnItem(CMessageItemBase* item) override;
  void HideFromItem(CMessageItemBase* item) override;
  void UpdateButtons() override;
  bool HasFocusedButton() override;

  // ---- the pickers' sinks ----
  void OnReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnReactionSelectWndClosed() override;
  bool IsReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnReactionSelectWndShown() override;
  void OnEmojiSelected(IEmojiItem* emoji) override;
  Vrel::CStringW GetSessionId() const override;
  void OnEmojiSelectWndShown() override;
  void OnEmojiSelectWndClosed() override;

 protected:
  // A message exists in the backend, neither failed nor still unsettled.
  static bool IsSettled(ns_kavo_messager::IMessengerMessage* message);
  // The item's thread item when it is a thread item; null else.
  static CMessageThreadItem* ThreadOf(CMessageItemBase* item);
  // Each enabled button is disabled and enabled again, which clears its hot and pushed looks.
  void ResetButtonStates();
  DuiLib::CButtonUI* ReactionButton() const { return m_pBtnEmojiReaction; }
  DuiLib::CButtonUI* CommentButton() const { return m_pBtnComment; }
  DuiLib::CButtonUI* MoreButton() const { return m_pBtnMore; }

 private:
  friend class HoverOptionBarTestApi;

  bool IsPickerOpen() const { return m_pickerOpen != 0; }

  bool OnButtonNotify(void* param);
  void OnMoreClick();
  void OnReplyClick();
  // Adds the emoji's text as the user's reaction to a hovered message with header and avatar.
  void AddReactionToHovered(const Vrel::CStringW& emoji);
  void OnPickerClosed();

  DuiLib::CButtonUI* m_pBtnEmojiReaction = nullptr;
  DuiLib::CButtonUI* m_pBtnComment = nullptr;
  DuiLib::CButtonUI* m_pBtnMore = nullptr;
  int32_t m_pickerOpen = 0;
};
