#pragma once
// What the chat list's controller keeps to itself, for tests: its timers and queues, the
// list's width and theme, the remembered selection, the new-chat row, and the marks of a
// selection moving on and of a chat docking out. The product reaches none of these through
// the controller.

#include <cstddef>

#include "chat/list/ChatListController.h"
#include "vadorar/StringT.h"

class ChatListControllerTestApi {
 public:
  static bool IsListedTimerArmed(const CChatListController& list) {
    return list.m_listedArmed != 0 && list.m_listedTimer.IsRunning();
  }
  static bool IsRefreshTimerArmed(const CChatListController& list) {
    return list.m_refreshArmed != 0 && list.m_refreshTimer.IsRunning();
  }
  static bool IsReloadTimerArmed(const CChatListController& list) {
    return list.m_reloadArmed != 0 && list.m_reloadTimer.IsRunning();
  }
  static bool IsPresenceQueued(const CChatListController& list, const WCHAR* id) {
    return list.m_presenceQueue.count(id) != 0;
  }
  static bool IsRefreshQueued(const CChatListController& list, const WCHAR* id) {
    return list.m_refreshQueue.count(id) != 0;
  }
  static size_t PresenceQueueSize(const CChatListController& list) {
    return list.m_presenceQueue.size();
  }
  static void SetListWidth(CChatListController& list, int width) { list.m_listWidth = width; }
  static int GetTheme(const CChatListController& list) { return list.m_theme; }
  static const Vrel::CStringW& GetSelectedId(const CChatListController& list) {
    return list.GetSelectedId();
  }
  static bool HasNewChatRow(const CChatListController& list) { return list.HasNewChatRow(); }
  static int GetListWidth(const CChatListController& list) { return list.GetListWidth(); }
  static bool IsSelectNext(const CChatListController& list) { return list.IsSelectNext(); }
  static bool IsDockingOut(const CChatListController& list) { return list.IsDockingOut(); }
};
