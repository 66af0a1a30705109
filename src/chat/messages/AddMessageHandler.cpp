#include "chat/messages/AddMessageHandler.h"

#include "chat/items/MessageItemBase.h"

CAddMessageHandler::CAddMessageHandler(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback,
                                       IAddMessageHandlerSink* sink)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback), m_pSink(sink) {}

CAddMessageHandler::~CAddMessageHandler() = default;

void CAddMessageHandler::SetPaintManager(DuiLib::CPaintManagerUI* pManager) {
  m_pPaintManager = pManager;
}

void CAddMessageHandler::SetSortMode(int mode) {
  m_sortMode = mode;
  if (mode == 2) SetGroupingEnabled(false);
}

void CAddMessageHandler::SetGroupingEnabled(bool on) { m_grouping = m_sortMode == 2 ? false : on; }

CMessageItemBase* CAddMessageHandler::AddMessage(const ChatMessageInfo&, DuiLib::CControlUI*,
                                                 bool) {
  return nullptr;
}

void CAddMessageHandler::BuildMentionTexts(const std::vector<Vrel::CStringW>&,
                                           std::vector<Vrel::CStringW>& texts) {
  texts.clear();
}

CMessageItemBase* CAddMessageHandler::BuildItem(const ChatMessageInfo&, DuiLib::CListUI*, bool) {
  return nullptr;
}

bool CAddMessageHandler::IsShownAsText(const ChatMessageInfo&) const { return false; }
