#include "chat/items/VoiceMsgItemUI.h"

CVoiceMsgItemUI::CVoiceMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 IVoiceMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {}
CVoiceMsgItemUI::~CVoiceMsgItemUI() = default;
void CVoiceMsgItemUI::SetVoiceData(const ChatMessageInfo& record) { SetMessageRecord(record); }
