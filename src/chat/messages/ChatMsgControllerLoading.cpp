#include "chat/messages/ChatMsgController.h"

int CChatMsgController::LoadNewestMessages() { return 0; }
void CChatMsgController::LoadIdleMessages(bool) {}
int CChatMsgController::LocalFastReloadRecentMessages() { return 0; }
int CChatMsgController::LoadMoreMessages() { return 0; }
void CChatMsgController::OnGetThreadData(const ns_kavo_messager::tagMsgLoadParam&,
                                         const ns_kavo_messager::tagMsgLoadResult&, int,
                                         CChatSyncThreadRequest*) {}
bool CChatMsgController::IsLoadBusy() const { return false; }
bool CChatMsgController::HasOlderMessages() { return false; }
Vrel::CStringW CChatMsgController::GetOldestLoadedMsgId() { return Vrel::CStringW(); }
