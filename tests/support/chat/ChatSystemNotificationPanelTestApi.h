#pragma once
// What the system-notification page's view keeps to itself, for tests: the list of its
// request rows. The product reaches none of it through the view.

#include "chat/list/ChatSystemNotificationPanel.h"
#include "controls/ListUIEx.h"

class ChatSystemNotificationPanelTestApi {
 public:
  static CListUIEx* GetList(const CChatSystemNotificationPanel& panel) { return panel.GetList(); }
};
