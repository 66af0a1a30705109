#pragma once
// Reads back what a bot card waits for and holds: its icon download and whether it has a
// menu.

#include "chat/items/bot/RobotMsgSubItem.h"

class RobotCardTestApi {
 public:
  static const Vrel::CStringW& GetIconRequestId(const CRobotMsgSubItem& card) {
    return card.GetIconRequestId();
  }
  static bool HoldsMenu(const CRobotMsgSubItem& card) { return card.HoldsMenu(); }
};
