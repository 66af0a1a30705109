#include "chat/items/ChatImageItem.h"

CChatImageItem::CChatImageItem(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback, IImageAttachmentSink* sink)
    : CMsgContainerElementBase(pManager, callback), m_pSink(sink) {}
CChatImageItem::~CChatImageItem() = default;
void CChatImageItem::UpdateFromMessage() { ShowStyleItemName(); }
