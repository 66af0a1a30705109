#pragma once
// What the chat manager keeps to itself, for tests.

#include "chat/ChatUIManager.h"

class ChatUIManagerTestApi {
 public:
  // The chat the manager is about to open once chat is ready.
  static void SetPendingSessionId(CChatUIManager& chat, const WCHAR* sessionId) {
    chat.m_pendingSessionId = sessionId;
  }
  // The session the chat manager reports as the one shown.
  static void SetCurrentSessionId(CChatUIManager& chat, const WCHAR* sessionId) {
    chat.m_currentSessionId = sessionId;
  }
  // The last session of the previous sign-in is still to be opened.
  static void SetRestorePending(CChatUIManager& chat, bool pending) {
    chat.m_restorePending = pending;
  }
};
