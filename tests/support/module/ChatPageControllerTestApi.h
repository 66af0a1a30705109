#pragma once
// Opens session pages on the chat page controller for tests: a test stands a session host
// double in for a page's message controller, under the page id the session would get, and lists the
// session.

#include "chat/list/ChatListController.h"
#include "chat/list/ChatPageController.h"

class ChatPageControllerTestApi {
 public:
  static void AddPage(CChatPageController& pages, const WCHAR* sessionId, ISessionHost* host) {
    const UINT pageId = pages.AllocatePageId(sessionId);
    auto entry = std::make_unique<CChatPageController::PageEntry>();
    entry->sessionId = sessionId;
    entry->host = host;
    pages.AddEntry(std::move(entry));
    pages.MapPageId(pageId, sessionId);
    // An open page's session is listed, as opening it lists it.
    if (CChatListController* list = pages.GetChatList()) list->AddSessionRow(sessionId);
  }
  static UINT AllocatePageId(const CChatPageController& pages, const WCHAR* sessionId) {
    return pages.AllocatePageId(sessionId);
  }
  static void CloseAll(CChatPageController& pages) { pages.CloseAllPages(); }
  static size_t PageIdCount(const CChatPageController& pages) { return pages.m_pageIds.size(); }
};
