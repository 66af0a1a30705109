#pragma once
// One picture among the attachments of a text message: a tile of its message's picture
// container.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MsgContainerElementBase.h"

class CChatImageItem : public CMsgContainerElementBase {
 public:
  CChatImageItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                 IImageAttachmentSink* sink);
  ~CChatImageItem() override;

  LPCTSTR GetClass() const override { return u"ChatImageItem"; }
  void UpdateFromMessage() override;
  // The view's face for what the element's user does.
  IImageAttachmentSink* GetSink() const { return m_pSink; }

 private:
  IImageAttachmentSink* m_pSink;
};
