#pragma once
// What a contact-request row keeps to itself, for tests: the record of its last fill, so that a
// test can have the next reload fill it whole and compare.

#include "chat/list/ChatSystemNotificationItem.h"

class ChatSystemNotificationTestApi {
 public:
  static void ForgetFill(CChatSystemNotificationItem& row) { row.m_filledFrom.clear(); }
};
