#pragma once
// The hover bar of a chat's pinned-message history: unpin (only on the chat's current pinned
// message, and only for a user who may), and a short menu of the message: jump to it, pin or
// unpin it, take it out of the history. The bar sits in the item itself.

#include "chat/threads/HoverMoreMenu.h"
#include "chat/threads/MessageHoverOptionBase.h"

namespace DuiLib {
class CButtonUI;
}  // namespace DuiLib

class CMessageHoverPinHistory : public CMessageHoverOptionBase {
 public:
  // The menu's entries.
  static constexpr UINT kMenuJump = 71;
  static constexpr UINT kMenuPin = 66;
  static constexpr UINT kMenuUnpin = 67;
  static constexpr UINT kMenuRemoveFromHistory = 68;

  explicit CMessageHoverPinHistory(DuiLib::CPaintManagerUI* manager);
  ~CMessageHoverPinHistory() override;

  void DoInit() override;
  void ShowOnItem(CMessageItemBase* item) override;
  void HideFromItem(CMessageItemBase* item) override;
  bool HasFocusedButton() override;

  // The pin-history list helper's menu sink.
  void SetMenuSink(Skarn::IDrawMenuSink* sink) { m_moreMenu.SetSink(sink); }
  CHoverMoreMenu& GetMoreMenu() { return m_moreMenu; }
  DuiLib::CButtonUI* GetUnpinButton() const { return m_pBtnUnpin; }

 private:
  friend class MessageHoverPinHistoryTestApi;

  DuiLib::CButtonUI* GetMoreButton() const { return m_pBtnMore; }

  bool OnButtonNotify(void* param);
  void ShowMoreMenu();
  // The user may pin or unpin the hovered message.
  bool MayPin(CMessageItemBase* item) const;

  CHoverMoreMenu m_moreMenu;
  DuiLib::CButtonUI* m_pBtnMore = nullptr;
  DuiLib::CButtonUI* m_pBtnUnpin = nullptr;
};
