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
  static bool IsStarted(const CChatUIManager& object) { return object.IsStarted(); }
  static bool IsRestorePending(const CChatUIManager& object) { return object.IsRestorePending(); }
  static bool IsRecordingVoice(const CChatUIManager& object) { return object.IsRecordingVoice(); }
  static const Vrel::CStringW& GetRecordingSessionId(const CChatUIManager& object) {
    return object.GetRecordingSessionId();
  }
  static const Vrel::CStringW& GetVoiceMessageId(const CChatUIManager& object) {
    return object.GetVoiceMessageId();
  }
  static UINT GetPlayHandle(const CChatUIManager& object) { return object.GetPlayHandle(); }
  static UINT GetAudioUsers(const CChatUIManager& object) { return object.GetAudioUsers(); }
  static int GetSyncFlag(const CChatUIManager& object) { return object.GetSyncFlag(); }
  static bool IsLaunchDeferred(const CChatUIManager& object) { return object.IsLaunchDeferred(); }
  static const std::map<Vrel::CStringW, Vrel::CStringW>& GetPendingRequestsA(
      const CChatUIManager& object) {
    return object.GetPendingRequestsA();
  }
  static const std::map<Vrel::CStringW, Vrel::CStringW>& GetPendingRequestsB(
      const CChatUIManager& object) {
    return object.GetPendingRequestsB();
  }
};
