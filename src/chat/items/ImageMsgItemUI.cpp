#include "chat/items/ImageMsgItemUI.h"

CImageMsgItemUI::CImageMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 IImageMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {}
CImageMsgItemUI::~CImageMsgItemUI() = default;
void CImageMsgItemUI::SetImageData(const Vrel::CStringW&, const ChatFileInfo&,
                                   DuiLib::CControlUI*) {}
void CImageMsgItemUI::UpdateImage(const ChatMessageInfo& record, bool failed) {
  SetMessageRecord(record);
  m_failed = failed;
}
