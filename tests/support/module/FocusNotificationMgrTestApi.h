#pragma once
// What the focus notice manager keeps to itself, for tests: whether a notice shows, how many
// wait behind it, and its window.

#include <cstddef>

#include "notifications/presence/PTFocusNotificationMgr.h"

class FocusNotificationMgrTestApi {
 public:
  static bool IsActive(const CPTFocusNotificationMgr& notices) { return notices.IsActive(); }
  static size_t GetQueuedCount(const CPTFocusNotificationMgr& notices) {
    return notices.GetQueuedCount();
  }
  static CPTFocusNotificationWnd* GetNoticeWnd(const CPTFocusNotificationMgr& notices) {
    return notices.GetNoticeWnd();
  }
};
