#include "chat/list/ChatListController.h"

#include <algorithm>

namespace {

const WCHAR kListNewChatId[] = u"special_session_new_chat";
const WCHAR kListStarredId[] = u"special_session_starred_msgs";
const WCHAR kListAllFilesId[] = u"special_session_all_files";
const WCHAR kListSystemNotificationId[] = u"special_session_system_notification";

}  // namespace

CChatListController::CChatListController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}

void CChatListController::AddSessionRow(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId || !m_listed.insert(sessionId).second) return;
  m_rows.push_back(sessionId);
}

void CChatListController::AddSessionRowAndShow(const WCHAR* sessionId, int select) {
  AddSessionRow(sessionId);
  if (select) SelectSessionRow(sessionId, 1);
}

void CChatListController::SelectSessionRow(const WCHAR* sessionId, int) {
  if (IsSessionListed(sessionId)) m_selectedId = sessionId;
}

void CChatListController::RemoveSessionRow(const WCHAR* sessionId, int) {
  if (!sessionId || m_listed.erase(sessionId) == 0) return;
  auto at = std::find(m_rows.begin(), m_rows.end(), Vrel::CStringW(sessionId));
  if (m_selectNext && m_selectedId == sessionId && at != m_rows.end() && at + 1 != m_rows.end())
    m_selectedId = *(at + 1);
  else if (m_selectedId == sessionId) m_selectedId.Empty();
  if (at != m_rows.end()) m_rows.erase(at);
  m_selectNext = false;
  m_dockingOut = false;
}

// A row draws its own texts and counts from the session service when it paints; the list
// keeps no copy of them to refresh.
void CChatListController::UpdateSessionRow(const WCHAR*, int) {}

bool CChatListController::IsSessionListed(const WCHAR* sessionId) const {
  return sessionId && m_listed.count(sessionId) != 0;
}

void CChatListController::GetListedSessionIds(std::vector<Vrel::CStringW>& ids) const {
  ids = m_rows;
}

void CChatListController::Reset() {
  m_rows.clear();
  m_listed.clear();
  m_selectedId.Empty();
  m_contactRequestId.Empty();
  m_newChatRow = m_starredRow = m_reloadScheduled = m_selectNext = m_dockingOut = false;
}

void CChatListController::AddNewChatRow() { m_newChatRow = true; }
void CChatListController::SelectNewChatRow() {
  if (m_newChatRow) m_selectedId = kListNewChatId;
}
void CChatListController::RemoveNewChatRow() {
  m_newChatRow = false;
  if (m_selectedId == kListNewChatId) m_selectedId.Empty();
}

void CChatListController::AddStarredRow() { m_starredRow = true; }
void CChatListController::RemoveStarredRow() {
  m_starredRow = false;
  if (m_selectedId == kListStarredId) m_selectedId.Empty();
}
void CChatListController::SelectStarredRow() {
  if (m_starredRow) m_selectedId = kListStarredId;
}
void CChatListController::SelectAllFilesRow() {
  if (IsAllFilesRowWanted()) m_selectedId = kListAllFilesId;
}

void CChatListController::AddContactRequestRow(const WCHAR* sessionId) {
  if (sessionId && *sessionId) m_contactRequestId = sessionId;
}
void CChatListController::SelectSystemNotificationRow() {
  if (HasSystemNotificationRow()) m_selectedId = kListSystemNotificationId;
}
void CChatListController::RemoveSystemNotificationRow() {
  m_contactRequestId.Empty();
  if (m_selectedId == kListSystemNotificationId) m_selectedId.Empty();
}
// The row computes its counts when it paints; its place follows the starred state, which
// the list reads when it draws its categories.
void CChatListController::UpdateSystemNotificationRow() {}
void CChatListController::RefreshSystemNotificationRow() {}
void CChatListController::ReplaceContactRequestRow(const WCHAR* sessionId) {
  if (HasSystemNotificationRow()) AddContactRequestRow(sessionId);
}

void CChatListController::ScheduleReload(int, int) { m_reloadScheduled = true; }
