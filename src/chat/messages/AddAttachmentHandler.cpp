#include "chat/messages/AddAttachmentHandler.h"

CAddAttachmentHandler::CAddAttachmentHandler(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             IAddAttachmentSink* sink)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback), m_pSink(sink) {}

CAddAttachmentHandler::~CAddAttachmentHandler() = default;

int CAddAttachmentHandler::SetAttachments(int, const AttachmentMap&, DuiLib::CContainerUI*,
                                          CMessageItemBase*) {
  return 0;
}

bool CAddAttachmentHandler::AddElement(int, const MessageStyleItem&, DuiLib::CContainerUI*,
                                       CMessageItemBase*) {
  return false;
}
