#pragma once
// Test access to the registry: puts a test double in place of a manager.

#include <memory>

#include "account/IPTUIAccountManager.h"
#include "chat/IPTUIChatManager.h"
#include "meetings/IPTUIMeetingManager.h"
#include "module/PTUIManager.h"

class PTUIManagerTestApi {
 public:
  // Swaps the chat manager for `chat` and answers the one that was there.
  static std::unique_ptr<IPTUIChatManager> ReplaceChatManager(
      CPTUIManager* registry, std::unique_ptr<IPTUIChatManager> chat) {
    std::swap(registry->m_pChatManager, chat);
    return chat;
  }
  // Swaps the account manager for `account` (null: the registry has none) and answers the
  // one that was there.
  static std::unique_ptr<IPTUIAccountManager> ReplaceAccountManager(
      CPTUIManager* registry, std::unique_ptr<IPTUIAccountManager> account) {
    std::swap(registry->m_pAccountManager, account);
    return account;
  }
  // Swaps the meeting manager for `meetings` and answers the one that was there.
  static std::unique_ptr<IPTUIMeetingManager> ReplaceMeetingManager(
      CPTUIManager* registry, std::unique_ptr<IPTUIMeetingManager> meetings) {
    std::swap(registry->m_pMeetingManager, meetings);
    return meetings;
  }
};
