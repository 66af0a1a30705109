// Placeholder bodies while the operations are being written; replaced whole.
#include "chat/services/ChatSessionService.h"

const Vrel::CStringW kAtAllSuffix(u".atall");
ns_kavo_messager::StyleSpan ConvertSpanInfoToStyleSpan(const MessageSpanInfo&) { return {}; }
bool CChatSessionService::SendMessage(const WCHAR*, const Vrel::CStringW&, Vrel::CStringW&,
                                      Vrel::CStringW&, const MentionList&, const StyleRangeMap&,
                                      const MessageSpanList&, int, int, int,
                                      const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::SendLocalFileMessage(const WCHAR*, const Vrel::CStringW&, Vrel::CStringW&,
                                               int, int, int, int, int, int,
                                               const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::SendVoiceMessage(const WCHAR*, const Vrel::CStringW&, int,
                                           Vrel::CStringW&, int&, const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::SendFileMessage(const WCHAR*, const Vrel::CStringW&, Vrel::CStringW&,
                                          int&, int, const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::SendExternalFileMessage(const WCHAR*, const ChatFileInfo&,
                                                  Vrel::CStringW&, int&, int,
                                                  const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::PrepareTextMessageRecord(PreparedTextMessage&, const WCHAR*,
                                                   const Vrel::CStringW&, const Vrel::CStringW&,
                                                   int, const SessionIdList&,
                                                   const MessageSpanList&, const MentionList&,
                                                   const StyleRangeMap&) {
  return false;
}
bool CChatSessionService::SendGifMessage(const WCHAR*, const Vrel::CStringW&, const Vrel::CStringW&,
                                         const Vrel::CStringW&, Vrel::CStringW&, int,
                                         const Vrel::CStringW&) {
  return false;
}
bool CChatSessionService::SendCodeSnippetMessage(const WCHAR*, const Vrel::CStringW&,
                                                 Vrel::CStringW&, const Vrel::CStringW&) {
  return false;
}
