#include "chat/threads/MessageLastReplyableItemOptions.h"

CMessageLastReplyableItemOptions::CMessageLastReplyableItemOptions(
    DuiLib::CPaintManagerUI* pManager)
    : m_pPaintManager(pManager) {}
CMessageLastReplyableItemOptions::~CMessageLastReplyableItemOptions() = default;
