#pragma once
// Test access to the registry: puts a test double in place of a manager.

#include <memory>

#include "chat/IPTUIChatManager.h"
#include "module/PTUIManager.h"

class PTUIManagerTestApi {
 public:
  // Swaps the chat manager for `chat` and answers the one that was there.
  static std::unique_ptr<IPTUIChatManager> ReplaceChatManager(CPTUIManager* registry,
                                                              std::unique_ptr<IPTUIChatManager> chat) {
    std::swap(registry->m_pChatManager, chat);
    return chat;
  }
};
