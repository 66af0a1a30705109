#include "chat/list/ChatPageController.h"

#include <algorithm>

CChatPageController::CChatPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}

ISessionHost* CChatPageController::GetSessionHost(const WCHAR* sessionId) {
  SessionPage* page = FindSessionPage(sessionId);
  return page ? page->host : nullptr;
}

ISessionHost* CChatPageController::GetCurrentSessionHost() {
  return m_shownSessionId.IsEmpty() ? nullptr : GetSessionHost(m_shownSessionId);
}

void CChatPageController::GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) {
  for (const SessionPage& page : m_pages)
    if (!page.sessionId.IsEmpty()) ids.push_back(page.sessionId);
}

CChatPageController::SessionPage* CChatPageController::FindSessionPage(const WCHAR* sessionId) {
  if (!sessionId) return nullptr;
  auto it = std::find_if(m_pages.begin(), m_pages.end(),
                         [&](const SessionPage& page) { return page.sessionId == sessionId; });
  return it == m_pages.end() ? nullptr : &*it;
}

ISessionHost* CChatPageController::ShowSessionPage(const WCHAR* sessionId) {
  SessionPage* page = FindSessionPage(sessionId);
  if (!page) return nullptr;
  m_shownSessionId = page->sessionId;
  return page->host;
}

bool CChatPageController::CloseSessionPage(const WCHAR* sessionId) {
  auto it = std::find_if(m_pages.begin(), m_pages.end(), [&](const SessionPage& page) {
    return sessionId && page.sessionId == sessionId;
  });
  if (it == m_pages.end()) return false;
  if (it->sessionId == m_shownSessionId) m_shownSessionId.Empty();
  m_pages.erase(it);
  return true;
}

void CChatPageController::CloseAllPages() {
  m_pages.clear();
  m_shownSessionId.Empty();
}
