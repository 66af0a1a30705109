#pragma once
// What the message panel's header keeps to itself, for tests: the session id as the header
// reads it (the panel's own binding refuses an empty one).

#include "chat/messages/panel/ChatMsgPanel.h"

class SessionHeaderTestApi {
 public:
  static void SetSessionId(CChatMsgPanel& panel, const WCHAR* id) { panel.m_strSessionId = id; }
  static bool IsInfoPanelHidden(const CChatMsgPanel& panel) { return panel.m_bInfoPanelHidden; }
};
