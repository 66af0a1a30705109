#pragma once
// The message-list row of a bot message that carries a card: the standard header (avatar,
// sender, time, pin and reply area, send state) over one card. A bot row takes no replies
// and no reactions.

#include <utility>

#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/bot/RobotRowFacts.h"
#include "vadorar/StringT.h"

class CRobotMsgSubItem;

class CRobotMsgItemUI : public CMessageItemWithHeaderAndAvatar, public IRobotRowFacts {
 public:
  CRobotMsgItemUI(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  ~CRobotMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"RobotMsgItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  // ---- IRobotRowFacts ----
  std::u16string GetRobotMessageId() const override { return std::u16string(m_messageId.View()); }
  std::u16string GetRobotCardClass() const override;
  std::u16string GetRobotCardText(const std::u16string& label) const override;
  std::pair<int, int> GetRobotIconSize() const override;
  std::vector<std::u16string> GetRobotButtonTexts() const override;
  std::vector<std::u16string> GetRobotMenuCaptions() const override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;

  int GetItemType() const override { return kItemBot; }
  DuiLib::CDuiString GetText() const override;
  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  // An empty id leaves the one the row has.
  void SetSessionId(const Vrel::CStringW& id) override;
  bool IsReplyable() const override { return false; }
  bool CanAddReaction() const override { return false; }
  void RunContentCommand(int command) override;
  int QueryContentCommand(int command) override;
  // Keyboard input for the header's app icon and the card's buttons and texts.
  void SetThreadKeyboardEnabled(bool enabled) override;
  void SetKeyboardNavigation(bool enabled) { SetThreadKeyboardEnabled(enabled); }
  void GetContentSize(std::pair<int, int>& size) const override;
  void HoverItem(bool hovered) override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  // Keeps the message id and builds the card from the document; false, with no card, when
  // the document is no card or building it failed.
  bool SetRobotContent(const Vrel::CStringW& messageId, const Vrel::CStringW& document);
  // False when the row has a card already, or for a document that does not parse.
  bool CreateSubItem(const Vrel::CStringW& document);

  // The card's size changed (its icon arrived): the row follows.
  void RelayoutCard();

 private:
  friend class RobotMsgItemTestApi;

  // The card the row built, reached through its test API.
  CRobotMsgSubItem* GetCard() const { return m_pCard; }

  DuiLib::CPaintManagerUI* m_pRobotManager = nullptr;
  DuiLib::IDialogBuilderCallback* m_pRobotCallback = nullptr;
  Vrel::CStringW m_messageId;
  DuiLib::CContainerUI* m_pCardContainer = nullptr;
  CRobotMsgSubItem* m_pCard = nullptr;
  mutable Vrel::CStringW m_textCache;
  bool m_robotHovered = false;
};
