#include "chat/items/SystemMsgItemUI.h"

CSystemMsgItemUI::CSystemMsgItemUI() = default;
CSystemMsgItemUI::~CSystemMsgItemUI() = default;
void CSystemMsgItemUI::DoInit() { CMessageItemBase::DoInit(); }
void CSystemMsgItemUI::SetText(LPCTSTR text) { m_text = text ? text : u""; }
void CSystemMsgItemUI::SetNoticeType(UINT type, UINT noticeKind) {
  m_noticeType = type;
  m_noticeKind = noticeKind;
}
