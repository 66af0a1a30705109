#include "chat/items/AppTemplateMsgItemUI.h"

#include "chat/items/cards/AppTemplateMsgParser.h"

CAppTemplateMsgItemUI::CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback),
      m_pParser(std::make_unique<CAppTemplateMsgParser>()) {}
CAppTemplateMsgItemUI::~CAppTemplateMsgItemUI() = default;
