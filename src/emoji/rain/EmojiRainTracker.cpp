/*
 * Tests the text of an arriving message and either plays its shower through the host of the
 * session on screen or files the flags under session id and message id. When a session is shown
 * later, its filed flags are merged into one PlayEffect call and the entries go. Removing a
 * message or a session before that takes its entries out, so nothing is left to play for it.
 */
#include "emoji/rain/EmojiRainTracker.h"

#include "chat/ChatUIManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "emoji/EmojiHelper.h"

int IsHappyBirthdayText(const ChatMessageInfo& record) {
  return CEmojiHelper::IsHappyBirthdayText(record.bodyText);
}

void CEmojiRainTracker::AddMessage(ChatMessageInfo& record) {
  CChatUIManager* chats = GetChatUIManager();
  // The sender's client may ask that the message start no shower.
  if (!chats || record.skipsEffectTest != 0) return;
  const UINT flags = static_cast<UINT>(IsHappyBirthdayText(record));
  if (!flags) return;
  record.isBirthdayGreeting = static_cast<int>(flags);
  const WCHAR* session = record.sessionId.GetString();
  if (chats->IsCurrentSession(session) && chats->IsSessionVisible(session)) {
    if (ISessionHost* host = chats->GetCurrentSessionHost()) {
      host->PlayEffect(static_cast<int>(flags));
      return;
    }
  }
  // Also reached when the session is on screen but has no host. A message added twice keeps one
  // entry, since the assignment overwrites.
  m_pending[record.sessionId][record.messageId] = flags;
}

void CEmojiRainTracker::RemoveMessage(const Vrel::CStringW& sessionId,
                                      const Vrel::CStringW& messageId) {
  auto session = m_pending.find(sessionId);
  if (session == m_pending.end()) return;
  session->second.erase(messageId);
  // An emptied session must go as well: HasSession looks for the key alone and would still report
  // it.
  if (session->second.empty()) m_pending.erase(session);
}

void CEmojiRainTracker::RemoveSession(const Vrel::CStringW& sessionId) {
  m_pending.erase(sessionId);
}

void CEmojiRainTracker::PlayPendingRain(const Vrel::CStringW& sessionId) {
  CChatUIManager* chats = GetChatUIManager();
  if (!chats || !chats->IsSessionVisible(sessionId.GetString())) return;
  auto session = m_pending.find(sessionId);
  if (session == m_pending.end()) return;
  UINT flags = 0;
  // The bits are merged, so three greetings give 1 | 1 | 1 = 1 and one shower.
  for (const auto& [messageId, messageFlags] : session->second) flags |= messageFlags;
  if (!flags) return;
  ISessionHost* host = chats->GetSessionHost(sessionId.GetString());
  // Without a host the entries stay and wait for the next call.
  if (!host) return;
  m_pending.erase(session);
  host->PlayEffect(static_cast<int>(flags));
}

UINT CEmojiRainTracker::GetPendingFlags(const Vrel::CStringW& sessionId,
                                        const Vrel::CStringW& messageId) const {
  auto session = m_pending.find(sessionId);
  if (session == m_pending.end()) return 0;
  auto message = session->second.find(messageId);
  return message == session->second.end() ? 0 : message->second;
}
