#include "chat/items/LinkActionItem.h"

CLinkActionItem::CLinkActionItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback*,
                                 ILinkActionItemSink* sink)
    : m_pPaintManager(pManager), m_pSink(sink) {}
CLinkActionItem::~CLinkActionItem() = default;
void CLinkActionItem::DoInit() { CMessageItemBase::DoInit(); }
void CLinkActionItem::Notify(DuiLib::TNotifyUI&) {}
void CLinkActionItem::SetText(LPCTSTR text) { m_text = text ? text : u""; }
void CLinkActionItem::ActivateLink() {
  if (m_pSink) m_pSink->OnLinkActionClicked(m_kind);
}
