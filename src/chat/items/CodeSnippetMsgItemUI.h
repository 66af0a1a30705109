#pragma once
// The row of a code snippet; until its snippet card is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CCodeSnippetMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CCodeSnippetMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CCodeSnippetMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"CodeSnippetMsgItemUI"; }
  int GetItemType() const override { return kItemCodeSnippet; }
  void SetSnippetSink(ICodeSnippetMessageItemSink* sink) { m_pSnippetSink = sink; }
  ICodeSnippetMessageItemSink* GetSnippetSink() const { return m_pSnippetSink; }
  void UpdateSnippet(const ChatMessageInfo& record);

 private:
  ICodeSnippetMessageItemSink* m_pSnippetSink = nullptr;
};
