#pragma once
// What the chat list panel keeps to itself, for tests: its paint manager, the session waiting
// to open, the presence it subscribed and the pointer's stay over the list, the theme and the
// selected session, the keyboard cursor, the shared menus' users, the history's neighbours,
// the search's result count and whether the failed-send query is to be asked again. The
// product reaches none of these through the panel.

#include "chat/list/ChatListPanel.h"

class ChatListPanelTestApi {
 public:
  static DuiLib::CPaintManagerUI* GetPaintManager(const CChatListPanel& panel) {
    return panel.GetPaintManager();
  }
  static const Vrel::CStringW& GetWaitingSessionId(const CChatListPanel& panel) {
    return panel.GetWaitingSessionId();
  }
  static const ns_kavo_messager::IdList& GetSubscribedPresence(const CChatListPanel& panel) {
    return panel.GetSubscribedPresence();
  }
  static bool IsMouseInList(const CChatListPanel& panel) { return panel.IsMouseInList(); }
  static int GetTheme(const CChatListPanel& panel) { return panel.GetTheme(); }
  static const Vrel::CStringW& GetSelectedSessionId(const CChatListPanel& panel) {
    return panel.GetSelectedSessionId();
  }
  static int GetKeyboardCursor(const CChatListPanel& panel) { return panel.GetKeyboardCursor(); }
  static int GetSharedMenuUseCount() { return CChatListPanel::GetSharedMenuUseCount(); }
  static const Vrel::CStringW& GetBackSessionId(const CChatListPanel& panel) {
    return panel.GetBackSessionId();
  }
  static const Vrel::CStringW& GetForwardSessionId(const CChatListPanel& panel) {
    return panel.GetForwardSessionId();
  }
  static int GetSearchResultCount(const CChatListPanel& panel) {
    return panel.GetSearchResultCount();
  }
  static bool IsFailedSendRetryRunning(const CChatListPanel& panel) {
    return panel.m_failedSendTimer.IsRunning();
  }
};
