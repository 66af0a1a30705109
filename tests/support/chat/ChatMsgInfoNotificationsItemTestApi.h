#pragma once
// What the notifications row keeps to itself, for tests: the level its options show, the
// chat's kind and mute state it was given, and the mute button's tooltip. The controller
// reaches none of these through the row.

#include "chat/info/items/ChatMsgInfoNotificationsItem.h"
#include "controls/MuteSessionTooltipHandler.h"

class ChatMsgInfoNotificationsItemTestApi {
 public:
  static int GetSelectedLevel(const CChatMsgInfoNotificationsItem& row) {
    return row.GetSelectedLevel();
  }
  static bool IsMuted(const CChatMsgInfoNotificationsItem& row) { return row.IsMuted(); }
  static bool IsChannel(const CChatMsgInfoNotificationsItem& row) { return row.IsChannel(); }
  static const CMuteSessionTooltipHandler& GetMuteTooltip(
      const CChatMsgInfoNotificationsItem& row) {
    return row.GetMuteTooltip();
  }
};
