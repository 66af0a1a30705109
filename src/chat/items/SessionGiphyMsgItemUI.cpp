#include "chat/items/SessionGiphyMsgItemUI.h"

CSessionGiphyMsgItemUI::CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                               DuiLib::IDialogBuilderCallback* callback,
                                               IGiphyMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {}
CSessionGiphyMsgItemUI::~CSessionGiphyMsgItemUI() = default;
void CSessionGiphyMsgItemUI::UpdateGif(const ChatMessageInfo& record) { SetMessageRecord(record); }

void CSessionGiphyMsgItemUI::LoadGif(const Vrel::CStringW& sessionId, const Vrel::CStringW& path) {
  // A file for another chat's row is not this row's GIF.
  if (!sessionId.IsEmpty() && sessionId.CompareNoCase(GetSessionId()) != 0) return;
  m_gifPath = path;
  m_waitingKey.Empty();
}

void CSessionGiphyMsgItemUI::UpdateMessage(const Vrel::CStringW& first,
                                           const Vrel::CStringW& second) {
  m_content[0] = first;
  m_content[1] = second;
}
