#include "chat/items/AppTemplateMsgItemUI.h"

CAppTemplateMsgItemUI::CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback) {}
CAppTemplateMsgItemUI::~CAppTemplateMsgItemUI() = default;
