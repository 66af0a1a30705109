#pragma once
// The row of a GIF message; until its animation is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CSessionGiphyMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                         DuiLib::IDialogBuilderCallback* callback, IGiphyMessageItemSink* sink);
  ~CSessionGiphyMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"SessionGiphyMsgItemUI"; }
  int GetItemType() const override { return kItemGif; }
  // The GIF and its state, from the record.
  void UpdateGif(const ChatMessageInfo& record);
  void UpdateView() override {}
  // Where the row's player reports its actions (the list's sink).
  IGiphyMessageItemSink* GetSink() const { return m_pSink; }

 private:
  IGiphyMessageItemSink* m_pSink;
};
