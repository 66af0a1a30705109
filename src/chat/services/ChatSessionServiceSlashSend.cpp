// What the compose box's send path asks of a session: its bot's command word, the hand-over
// of a command line, and whether the session is end-to-end encrypted.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSession.h"

void CChatSessionService::GetBotCommand(Vrel::CStringW& text, const WCHAR* sessionId) {
  text.Empty();
  if (!IsBotSession(sessionId)) return;
  ns_kavo_messager::IMessengerBuddy* bot = GetBuddyByJid(sessionId);
  if (bot && bot->GetCommandPrefix()) text = bot->GetCommandPrefix();
}

int CChatSessionService::SendSlashCommand(const WCHAR* sessionId, const Vrel::CStringW& command,
                                          Vrel::CStringW& result, const WCHAR* targetId) {
  result.Empty();
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(targetId) || command.IsEmpty()) return 0;
  ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 0);
  if (!session) return 0;
  session->SendRobotCommand(command.GetString(), u"", targetId);
  return 1;
}

bool CChatSessionService::IsEncryptedSession(const WCHAR* sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  if (GetMyJid().CompareNoCase(sessionId) == 0) return false;
  ns_kavo_messager::SessionEncryptionRecord record;
  return messenger->GetSessionRecord(sessionId, record) && record.encrypted;
}
