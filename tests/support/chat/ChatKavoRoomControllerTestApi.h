#pragma once
// What the page of a room system's chat keeps to itself, for tests: whether its next
// activation is its first. The product reaches none of it through the page.

#include "chat/list/ChatKavoRoomController.h"

class ChatKavoRoomControllerTestApi {
 public:
  static bool IsFirstActivation(const CChatKavoRoomController& room) {
    return room.IsFirstActivation();
  }
};
