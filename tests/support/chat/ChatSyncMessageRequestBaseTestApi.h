#pragma once
// What a page request keeps to itself, for tests: whether it listens on the hub and how many
// times it has asked again after a time-out. Its owners only ask and hear the answer.

#include "chat/services/ChatSyncRequests.h"
#include "win32/WinTypes.h"

class ChatSyncMessageRequestBaseTestApi {
 public:
  static bool IsSubscribed(const CChatSyncMessageRequestBase& request) {
    return request.IsSubscribed();
  }
  static UINT GetRetryCount(const CChatSyncMessageRequestBase& request) {
    return request.GetRetryCount();
  }
};
