#pragma once
// The row of a card sent by an integrated app; until its card is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CAppTemplateMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateMsgItemUI"; }
  int GetItemType() const override { return kItemAppCard; }

 private:
};
