// Placeholder bodies while the operations are being written; replaced whole.
#include "chat/services/ChatSessionService.h"

bool CChatSessionService::IsPinnedMessage(const WCHAR*, const WCHAR*) { return false; }
bool CChatSessionService::GetMessageFile(ChatFileInfo&, const WCHAR*, const WCHAR*, int, int,
                                         const WCHAR*) {
  return false;
}
bool CChatSessionService::GetFileErrorText(Vrel::CStringW&, int) { return false; }
bool CChatSessionService::GetMessageRecordByIndex(const WCHAR*, int, ChatMessageInfo&, int) {
  return false;
}
bool CChatSessionService::GetMessageRecord(const WCHAR*, const WCHAR*, ChatMessageInfo&) {
  return false;
}
void CChatSessionService::FillMessageRecord(ChatMessageInfo&,
                                            ns_kavo_messager::IMessengerMessage*) {}
bool CChatSessionService::GetReplyTargetInfo(const WCHAR*, const WCHAR*,
                                             ns_kavo_messager::ReplyTarget&) {
  return false;
}

LONGLONG GetFileSizeByPath(const WCHAR*) { return 0; }
