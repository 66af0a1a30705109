#pragma once
// The chat manager: owns the chat services; owned by the manager registry.

#include "chat/IPTUIChatManager.h"

class CChatUIManager : public IPTUIChatManager {
 public:
  CChatUIManager();
  ~CChatUIManager() override;

  IPTUIIMPresenceManager* GetIMPresenceManager() override;
  ISessionService* GetSessionService() override;
  IPTUIChatDataManager* GetChatDataManager() override;
  BOOL HandleCommand(int command) override;

  CChatUIManager(const CChatUIManager&) = delete;
  CChatUIManager& operator=(const CChatUIManager&) = delete;
};
