#include "chat/items/IncomingCallMsgItemUI.h"

CIncomingCallMsgItemUI::CIncomingCallMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                               DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback) {}
CIncomingCallMsgItemUI::~CIncomingCallMsgItemUI() = default;
void CIncomingCallMsgItemUI::SetCallType(int type, const Vrel::CStringW& icon) {
  m_callType = type;
  m_callIcon = icon;
}
void CIncomingCallMsgItemUI::SetCallText(const Vrel::CStringW& text) {
  m_callText = text;
  RefreshLine();
}
Vrel::CStringW CIncomingCallMsgItemUI::GetDisplayText() const {
  return CMessageItemWithHeaderAndAvatar::GetDisplayText();
}
Vrel::CStringW CIncomingCallMsgItemUI::GetLineSummary() const {
  return m_callText.IsEmpty() ? CMessageItemWithHeaderAndAvatar::GetLineSummary() : m_callText;
}
