#include "chat/items/ChatFileItem.h"

CChatFileItem::CChatFileItem(DuiLib::CPaintManagerUI* pManager,
                             DuiLib::IDialogBuilderCallback* callback, IFileTransferItemSink* sink)
    : CMsgContainerElementBase(pManager, callback), m_pSink(sink) {}
CChatFileItem::~CChatFileItem() = default;
void CChatFileItem::UpdateFromMessage() { ShowStyleItemName(); }
