#include "chat/items/SessionGiphyMsgItemUI.h"

CSessionGiphyMsgItemUI::CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                               DuiLib::IDialogBuilderCallback* callback,
                                               IGiphyMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {}
CSessionGiphyMsgItemUI::~CSessionGiphyMsgItemUI() = default;
void CSessionGiphyMsgItemUI::UpdateGif(const ChatMessageInfo& record) { SetMessageRecord(record); }
