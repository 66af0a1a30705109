#pragma once
// What a thread page request keeps to itself, for tests: the query it waits on.

#include "chat/services/ChatSyncRequests.h"
#include "host/MsgLoadRecords.h"

class ChatSyncThreadRequestTestApi {
 public:
  static const ns_kavo_messager::tagMsgLoadParam& PendingQuery(
      const CChatSyncThreadRequest& request) {
    return request.PendingQuery();
  }
};
