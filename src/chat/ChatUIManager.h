#pragma once
// The chat manager: owns the chat services; owned by the manager registry.

#include <memory>

#include "chat/IPTUIChatManager.h"

class ISessionHost;
class CChatDataManager;
class CChatFileTransferManager;
class CChatSessionService;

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

  int GetMessengerUIState() override;
  bool IsChatUnavailable() override;
  int GetUnreadCount(int dotOnly, int skipDocked) override;
  int GetRequestCount(int flag) override;
  void FormatBadgeText(int count, Vrel::CStringW& text) override;

 private:
  std::unique_ptr<CChatSessionService> m_pSessionService;
  std::unique_ptr<CChatDataManager> m_pDataManager;
  std::unique_ptr<CChatFileTransferManager> m_pFileTransferManager;
};
