#pragma once
// Reaches the card a bot message's row built.

#include "chat/items/bot/RobotMsgItemUI.h"

class RobotMsgItemTestApi {
 public:
  static CRobotMsgSubItem* GetCard(const CRobotMsgItemUI& row) { return row.GetCard(); }
};
