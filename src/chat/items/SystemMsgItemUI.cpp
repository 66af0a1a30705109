#include "chat/items/SystemMsgItemUI.h"

namespace {

constexpr int kSystemMsgItemHeight = 28;

}  // namespace

CSystemMsgItemUI::CSystemMsgItemUI() = default;
CSystemMsgItemUI::~CSystemMsgItemUI() = default;

void CSystemMsgItemUI::DoInit() {
  CMessageItemBase::DoInit();
  SetFixedHeight(kSystemMsgItemHeight);
  if (DuiLib::CControlUI* label = TextLabel()) label->SetText(m_text.GetString());
}

void CSystemMsgItemUI::SetText(LPCTSTR text) {
  m_text = text ? text : u"";
  // A row made without its layout still shows its text, on the line every row can make.
  if (DuiLib::CControlUI* label = TextLabel()) label->SetText(m_text.GetString());
  else ShowLine(m_text);
}

void CSystemMsgItemUI::SetNoticeType(UINT type, UINT noticeKind) {
  m_noticeType = type;
  m_noticeKind = noticeKind;
}

DuiLib::CControlUI* CSystemMsgItemUI::TextLabel() {
  if (!m_pTextLabel) m_pTextLabel = FindSubControl(u"lb_systemMsg");
  return m_pTextLabel;
}
