#pragma once
// The chat list's controller, child 12 of the chat page: which sessions the list shows, in
// the order they were listed, the special rows, and the row that is selected. Its rows are
// drawn by the chat list panel; until that panel exists the view is an empty page panel.

#include <set>
#include <vector>

#include "module/PTUIPageController.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"

class CChatListController : public CPTUIPageController<CPTUIPagePanel> {
 public:
  static constexpr UINT kControllerId = 12;

  explicit CChatListController(CPTUIControllerBase* owner);

  // ---- session rows ----
  void AddSessionRow(const WCHAR* sessionId);
  void AddSessionRowAndShow(const WCHAR* sessionId, int select);
  void SelectSessionRow(const WCHAR* sessionId, int scroll);
  // listFlag: the messenger's list loses the session too.
  void RemoveSessionRow(const WCHAR* sessionId, int listFlag);
  void UpdateSessionRow(const WCHAR* sessionId, int reason);
  bool IsSessionListed(const WCHAR* sessionId) const;
  void GetListedSessionIds(std::vector<Vrel::CStringW>& ids) const;
  const Vrel::CStringW& GetSelectedId() const { return m_selectedId; }
  // Every row goes; the flags start again.
  void Reset();

  // ---- special rows ----
  void AddNewChatRow();
  void SelectNewChatRow();
  void RemoveNewChatRow();
  bool HasNewChatRow() const { return m_newChatRow; }
  bool HasStarredRow() const { return m_starredRow; }
  void AddStarredRow();
  void RemoveStarredRow();
  void SelectStarredRow();
  // The starred-messages and all-files pages are not offered yet.
  bool IsStarredRowWanted() const { return false; }
  bool IsAllFilesRowWanted() const { return false; }
  void SelectAllFilesRow();
  // The system-notification row stands for the contact requests' session id.
  void AddContactRequestRow(const WCHAR* sessionId);
  bool HasSystemNotificationRow() const { return !m_contactRequestId.IsEmpty(); }
  void SelectSystemNotificationRow();
  void RemoveSystemNotificationRow();
  void UpdateSystemNotificationRow();
  void RefreshSystemNotificationRow();
  void ReplaceContactRequestRow(const WCHAR* sessionId);

  // The rows are to be loaded again from the session service: prune drops rows whose
  // session left the list, atOnce skips the batching delay.
  void ScheduleReload(int prune, int atOnce);
  bool IsReloadScheduled() const { return m_reloadScheduled; }

  // Set before a docked-out session's row goes: the row after it is selected.
  void SetSelectNext(bool selectNext) { m_selectNext = selectNext; }
  void SetDockingOut(bool dockingOut) { m_dockingOut = dockingOut; }
  bool IsSelectNext() const { return m_selectNext; }
  bool IsDockingOut() const { return m_dockingOut; }

 private:
  std::vector<Vrel::CStringW> m_rows;
  std::set<Vrel::CStringW> m_listed;
  Vrel::CStringW m_selectedId;
  Vrel::CStringW m_contactRequestId;
  bool m_newChatRow = false;
  bool m_starredRow = false;
  bool m_reloadScheduled = false;
  bool m_selectNext = false;
  bool m_dockingOut = false;
};
