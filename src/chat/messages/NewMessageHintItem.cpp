#include "chat/messages/NewMessageHintItem.h"

CNewMessageHintItem::CNewMessageHintItem(DuiLib::CPaintManagerUI* pManager,
                                         DuiLib::IDialogBuilderCallback*)
    : m_pPaintManager(pManager) {}
CNewMessageHintItem::~CNewMessageHintItem() = default;
void CNewMessageHintItem::DoInit() { CMessageItemBase::DoInit(); }
void CNewMessageHintItem::DoPaint(HDC hDC, const RECT& rcPaint) {
  CMessageItemBase::DoPaint(hDC, rcPaint);
}
DuiLib::CDuiString CNewMessageHintItem::GetAccText() const { return DuiLib::CDuiString(); }
void CNewMessageHintItem::FitLabel() {}
