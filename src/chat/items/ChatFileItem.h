#pragma once
// One file among the attachments of a text message: a row of its message's file container.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MsgContainerElementBase.h"

class CChatFileItem : public CMsgContainerElementBase {
 public:
  CChatFileItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                IFileTransferItemSink* sink);
  ~CChatFileItem() override;

  LPCTSTR GetClass() const override { return u"ChatFileItem"; }
  // Shows the style item's file name.
  void UpdateFromMessage() override;
  // The view's face for what the element's user does.
  IFileTransferItemSink* GetSink() const { return m_pSink; }

 private:
  IFileTransferItemSink* m_pSink;
};
