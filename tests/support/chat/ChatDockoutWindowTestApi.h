#pragma once
// What a chat's own window keeps to itself, for tests: the page controller it holds. The
// product reaches the attached page through the session host instead.

#include "chat/list/ChatDockoutWindow.h"

class CPTUIControllerBase;

class ChatDockoutWindowTestApi {
 public:
  static CPTUIControllerBase* GetController(const CChatDockoutWindow& window) {
    return window.GetController();
  }
};
