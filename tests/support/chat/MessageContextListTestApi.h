#pragma once
// What the list shown around a jumped-to message keeps to itself, for tests: its older-page
// request, its pending ids, whether a locate waits for its timer and its loading rows. The
// product reaches none of these through the list.

#include <cstddef>

#include "chat/services/ChatSyncRequests.h"
#include "chat/threads/MessageContextList.h"

class CMsgLoadingItem;

class MessageContextListTestApi {
 public:
  static CChatSyncThreadRequest& Older(CMessageContextList& list) { return list.m_olderRequest; }
  static void AddPending(CMessageContextList& list) { list.AddPendingIds(); }
  static size_t PendingCount(const CMessageContextList& list) { return list.m_pendingIds.size(); }
  static bool IsLocatePending(const CMessageContextList& list) { return list.IsLocatePending(); }
  static CMsgLoadingItem* GetMiddleLoadingItem(const CMessageContextList& list) {
    return list.GetMiddleLoadingItem();
  }
  static CMsgLoadingItem* GetTopLoadingItem(const CMessageContextList& list) {
    return list.GetTopLoadingItem();
  }
};
