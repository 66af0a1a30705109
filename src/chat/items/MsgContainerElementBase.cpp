#include "chat/items/MsgContainerElementBase.h"

CMsgContainerElementBase::CMsgContainerElementBase(DuiLib::CPaintManagerUI* pManager,
                                                   DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}
CMsgContainerElementBase::~CMsgContainerElementBase() = default;
