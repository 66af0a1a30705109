#pragma once
// The controller of the starred-messages page (controller id 10014): it keeps the index of
// every starred message of every chat, latest first, and hands its view pages of 30 from the
// index's cursor on; messages the local store lacks are asked of the server once per page.
// The chat page controller makes it and opens the page; the hub tells it of star changes,
// fetched messages and the chat text scale.

#include <set>

#include "chat/list/ChatStarredMsgPanel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerProc.h"

class ChatStarredMsgTestApi;

class CChatStarredMsgController : public CPTUIPageController<CChatStarredMsgPanel>,
                                  public INotifcationHandler,
                                  public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 10014;
  static constexpr size_t kPageSize = 30;

  explicit CChatStarredMsgController(CPTUIControllerBase* owner);
  ~CChatStarredMsgController() override;

  // The page's own control classes, names compared with case; null for any other.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

  // Opening the page: the scale, the reload when one is pending, then the items are told the
  // page shows.
  void OnPageOpened();
  void ApplyScale();
  void LoadAll();
  void LoadMore();
  // The main window's focus came back while this page is the chat manager's current one.
  void OnPageFocused();
  bool IsReloadPending() const { return m_reloadPending != 0; }
  void SetReloadPending(bool pending) { m_reloadPending = pending ? 1 : 0; }
  // The view reports that it goes.
  void OnViewDestroyed();

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // The page keeps no timer running.
  void OnTimer(Vrel::CTimerID*) override {}

 protected:
  CChatStarredMsgPanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class ChatStarredMsgTestApi;

  // Later server times first; equal times by session id, compared with case.
  struct EntryOrder {
    bool operator()(const StarredEntry& a, const StarredEntry& b) const {
      if (a.serverTime != b.serverTime) return a.serverTime > b.serverTime;
      return a.sessionId.View() < b.sessionId.View();
    }
  };
  using StarredIndex = std::set<StarredEntry, EntryOrder>;

  // The next page from the cursor goes to the view; what it could not show is fetched.
  void AddNextPage();
  void OnStarChanged(const StarEventRecord* event);
  void OnStarredFetched(const WCHAR* requestId, const StarredIdsBySession* ids);

  int m_reloadPending = 1;
  StarredIndex m_index;
  StarredIndex::const_iterator m_cursor = m_index.end();
  Vrel::CStringW m_fetchId;
  int m_scalePending = 1;
};
