#pragma once
// The system-notification page's controller (controller id 10015 below the chat page): it
// mirrors the messenger's contact requests into the page's rows, newest last, reloads when
// the requests or their requesters change (at once, or once 5,000 ms after the last of a
// burst of buddy updates; while the page is not on screen it only marks itself dirty), and
// carries the rows' answers, removals and chats to the backend.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "chat/list/ChatSystemNotificationEventHandler.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CChatSystemNotificationPanel;
class CChatSystemNotificationItem;
class ChatSystemNotificationTestApi;
namespace ns_kavo_messager {
class IMessengerBuddy;
class IMessengerSystemNotice;
}  // namespace ns_kavo_messager

class CChatSystemNotificationController : public CPTUIControllerBase,
                                          public INotifcationHandler,
                                          public CChatSystemNotificationEventHandler,
                                          public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 10015;
  static constexpr UINT kRefreshLaterMs = 5000;

  explicit CChatSystemNotificationController(CPTUIControllerBase* owner);
  ~CChatSystemNotificationController() override;

  // ---- the controller ----
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // The panel, made on the first call (its layout built with this controller as the
  // builder's callback) and answered until it goes.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  // The rows' avatars.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  CChatSystemNotificationPanel* GetPanel() const { return m_pView; }

  // ---- the rows' face ----
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  void RespondToContactRequest(Vrel::CStringW requesterId, int accept) override;
  void DeleteContactRequest(int rowIndex) override;
  void OpenChatWithRequester(const Vrel::CStringW& requesterId) override;

  // Fills the rows from the messenger's requests, newest last.
  void Reload();
  // A refresh asked for while the page was not on screen waits for the page to show.
  bool IsDirty() const { return m_dirty != 0; }
  void SetDirty(bool dirty) { m_dirty = dirty ? 1 : 0; }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class ChatSystemNotificationTestApi;

  void Refresh(bool later);
  // One row from one notice and its requester (null when the messenger does not know him).
  void FillRow(CChatSystemNotificationItem* row, ns_kavo_messager::IMessengerBuddy* buddy,
               ns_kavo_messager::IMessengerSystemNotice* notice);

  CChatSystemNotificationPanel* m_pView = nullptr;  // owned by the control tree
  int m_dirty = 1;
  int m_scrollToEnd = 1;
  // Whether a buddy update is about someone the page shows: a requester of a row with a
  // known buddy, or the e-mail text of a row without one (those are only ever added).
  bool ShowsRequester(std::u16string_view jid, std::u16string_view email) const;
  // The row at `row` now shows the requester `jid` (empty: none); the counts follow.
  void MarkRowJid(size_t row, std::u16string_view jid);
  // The rows from `rows` on show nobody any more.
  void KeepRowJids(size_t rows);
  void UnmarkJid(const std::u16string& jid);

  struct ShownIdHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view id) const { return std::hash<std::u16string_view>()(id); }
  };
  // The requester each row shows, by position, and how many rows show each: a reload walks
  // its rows in order and touches a count only for a row whose requester changed.
  std::vector<std::u16string> m_rowJids;
  std::unordered_map<std::u16string, size_t, ShownIdHash, std::equal_to<>> m_shownJids;
  std::unordered_set<std::u16string, ShownIdHash, std::equal_to<>> m_shownEmails;
  Vrel::CTimerID m_refreshTimer;
};
