#pragma once
// What a comment page request keeps to itself, for tests: the query it waits on.

#include "chat/services/ChatSyncRequests.h"
#include "host/CommentQueryRecords.h"

class ChatSyncCommentRequestTestApi {
 public:
  static const ns_kavo_messager::CommentQueryParam& PendingQuery(
      const CChatSyncCommentRequest& request) {
    return request.PendingQuery();
  }
};
