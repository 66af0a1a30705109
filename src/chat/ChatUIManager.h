#pragma once
// The chat manager: owns the chat services; owned by the manager registry.

#include <map>
#include <memory>
#include <set>

#include "chat/IPTUIChatManager.h"

class ISessionHost;
class CChatCallbackManager;
class CChatDataManager;
class CChatFileTransferManager;
class CChatPageController;
class CChatSessionService;
class CUnsupportMessagesHelper;
class CWaitingReplyHolder;

class CChatUIManager : public IPTUIChatManager {
 public:
  CChatUIManager();
  ~CChatUIManager() override;

  IPTUIIMPresenceManager* GetIMPresenceManager() override;
  ISessionService* GetSessionService() override;
  IPTUIChatDataManager* GetChatDataManager() override;
  BOOL HandleCommand(int command) override;

  // Whether the user sees the chat view of the window: false when it is missing, minimised
  // or hidden; true when it is maximised in the foreground or active; otherwise whether
  // enough of sampled points of its message area (the window itself while no session host
  // knows its message list) show the window itself, by weight against the threshold.
  bool IsChatViewVisibleOnScreen(HWND hwnd, ISessionHost* host, float threshold);

  CChatUIManager(const CChatUIManager&) = delete;
  CChatUIManager& operator=(const CChatUIManager&) = delete;

  // Created with the chat manager and destroyed with it.
  IPTUIChatFileTransferManager* GetChatFileTransferManager() override;

  // ---- sessions ----
  bool IsCurrentSession(const WCHAR* sessionId) override;
  bool IsSessionDockedOut(const WCHAR* sessionId) override;
  bool IsSessionInChatList(const WCHAR* sessionId) override;
  bool AddSessionToChatList(const WCHAR* sessionId, int select) override;
  ISessionHost* GetSessionHost(const WCHAR* sessionId) override;
  ISessionHost* OpenChatSession(const WCHAR* sessionId, int show, int visit) override;
  ISessionHost* GetCurrentSessionHost() override;
  Vrel::CStringW GetCurrentSessionId() override;
  void GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) override;
  bool NotifySessionChanged(const WCHAR* sessionId, int code) override;
  int NotifyAllSessionsChanged(int code) override;
  void RemoveSession(const WCHAR* sessionId, int listFlag, int backendFlag) override;
  bool FlashDockoutWindow(const WCHAR* sessionId) override;
  bool IsSessionVisible(const WCHAR* sessionId) override;
  bool ShowNewMessageAlert(const ChatMessageInfo& record,
                           ns_kavo_messager::IMessengerMessage* message) override;

  int GetMessengerUIState() override;
  bool IsChatUnavailable() override;
  int GetUnreadCount(int dotOnly, int skipDocked) override;
  int GetRequestCount(int flag) override;
  void FormatBadgeText(int count, Vrel::CStringW& text) override;

  CChatFileTransferManager* GetFileTransferManager() { return m_pFileTransferManager.get(); }
  CChatCallbackManager* GetCallbackManager() { return m_pCallbackManager.get(); }
  // Null when it could not be made.
  CWaitingReplyHolder* GetWaitingReplyHolder() { return m_pWaitingReplies.get(); }

  // ---- chat start and stop ----
  // The messenger signed in: the chat list refreshes, then the services start.
  void OnMessengerReady();
  // The messenger signed out: the current session goes and the services stop.
  void OnMessengerGone();
  void Start();
  void Stop();
  bool IsStarted() const { return m_started != 0; }
  // Registers the callback manager as the observer of the chat policies.
  void RegisterPolicyObserver();
  // Removes that observer; the current session goes.
  void OnModuleUninit();

  // Removes each session, then posts 307, 306 and 142; nothing for an empty list or without
  // a messenger.
  void RemoveSessions(const std::vector<Vrel::CStringW>& sessionIds);
  // The chat list refreshes its rows with the two values: posts 43 (0, 0).
  void RefreshChatList(WPARAM first, LPARAM second);
  // 1 without the app module or its meeting settings, else their answer.
  int GetMeetingPermission();

  // ---- messages the client cannot show yet ----
  // True when the resolve request was accepted.
  bool HoldUnsupportedMessage(const WCHAR* sessionId, const WCHAR* messageId);
  // True when the table held the pair.
  bool TakeResolvedMessage(const WCHAR* sessionId, const WCHAR* messageId);
  void ClearUnsupportedMessages();
  // Reports the server time of each message the data manager keeps pending to the backend.
  void ReplayUnsupportedMessageTimes();

  // Set by hub 139.
  void SetSyncFlag() { m_syncFlag = 1; }
  int GetSyncFlag() const { return m_syncFlag; }
  // The chat session a launch request waits to open; hub 269 tests it.
  const Vrel::CStringW& GetPendingSessionId() const { return m_pendingSessionId; }

 private:
  friend class ChatUIManagerTestApi;

  std::unique_ptr<CChatSessionService> m_pSessionService;
  std::unique_ptr<CChatDataManager> m_pDataManager;
  std::unique_ptr<CChatFileTransferManager> m_pFileTransferManager;
  std::unique_ptr<CUnsupportMessagesHelper> m_pUnsupportedSink;
  std::unique_ptr<CWaitingReplyHolder> m_pWaitingReplies;
  std::unique_ptr<CChatCallbackManager> m_pCallbackManager;

  // Session id to the ids of its messages waiting to be resolved.
  std::map<Vrel::CStringW, std::set<Vrel::CStringW>> m_unsupportedMessages;
  int m_started = 0;
  int m_syncFlag = 0;
  Vrel::CStringW m_currentSessionId;
  Vrel::CStringW m_pendingSessionId;
};

// The chat manager as its own class; null while it is missing.
CChatUIManager* GetChatUIManager();
// The chat manager's callback manager; null while either is missing.
CChatCallbackManager* GetChatCallbackManager();
// The main frame controller's chat page controller (child 3); null when missing.
CChatPageController* GetChatPageController();
