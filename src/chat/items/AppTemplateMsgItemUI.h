#pragma once
// The row of a card sent by an integrated app; until its card is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

#include <memory>

class CAppTemplateMsgParser;

class CAppTemplateMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateMsgItemUI"; }
  int GetItemType() const override { return kItemAppCard; }

  // The parser the card's rich edits find their addresses with; owned by the card.
  CAppTemplateMsgParser* GetParser() const { return m_pParser.get(); }

 private:
  std::unique_ptr<CAppTemplateMsgParser> m_pParser;
};
