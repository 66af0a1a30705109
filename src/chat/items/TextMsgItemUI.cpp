#include "chat/items/TextMsgItemUI.h"

CTextMsgItemUI::CTextMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback,
                               ISessionEditInputHandler::CopyPasteDelegate* copyPaste)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pCopyPaste(copyPaste) {}
CTextMsgItemUI::~CTextMsgItemUI() = default;
bool CTextMsgItemUI::CanMergeWithPrevious() const { return m_mergeAllowed; }
void CTextMsgItemUI::SetBody(const Vrel::CStringW&, const Vrel::CStringW& text,
                             const std::vector<Vrel::CStringW>& mentionTexts, const StyleRangeMap&,
                             const std::vector<MessageSpanInfo>&, const Vrel::CStringW& selfMention,
                             bool, bool) {
  m_bodyText = text;
  m_mentionTexts = mentionTexts;
  m_selfMention = selfMention;
  SetHasTextPart(true);
  RefreshLine();
  OnBodySet();
}
void CTextMsgItemUI::UpdateLinkPreviews(const ChatMessageInfo&,
                                        ns_kavo_messager::IMessengerMessage*) {
  ++m_linkPreviewUpdates;
}
Vrel::CStringW CTextMsgItemUI::GetDisplayText() const {
  return CMessageItemWithHeaderAndAvatar::GetDisplayText();
}
Vrel::CStringW CTextMsgItemUI::GetLineSummary() const {
  const Vrel::CStringW summary = CMessageItemWithHeaderAndAvatar::GetLineSummary();
  return summary.IsEmpty() ? m_bodyText : summary;
}
