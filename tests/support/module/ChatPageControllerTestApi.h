#pragma once
// Opens session pages on the chat page controller for tests: the pages come with the chat
// page, so a test stands a session host double in for one.

#include "chat/list/ChatPageController.h"

class ChatPageControllerTestApi {
 public:
  static void AddPage(CChatPageController& pages, const WCHAR* sessionId, ISessionHost* host) {
    pages.m_pages.push_back({sessionId, host});
  }
  static void CloseAll(CChatPageController& pages) { pages.CloseAllPages(); }
};
