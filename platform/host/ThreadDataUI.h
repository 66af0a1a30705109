#pragma once

// The thread-data service's events (threads, comments, thread state). Registered with
// IThreadDataService::SetUICallback; the defaults do nothing and answer 0.

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class ThreadDataUI {
 public:
  virtual ~ThreadDataUI() = default;
  virtual int OnThreadsSynced(INT_PTR /*request*/, INT_PTR /*result*/) { return 0; }
  virtual int OnCommentsSynced(INT_PTR /*request*/, INT_PTR /*result*/) { return 0; }
  virtual int OnThreadStateChanged(INT_PTR /*value*/, INT_PTR /*state*/) { return 0; }
  virtual int OnThreadDataArrived(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                                  INT_PTR /*value*/) {
    return 0;
  }
  virtual int OnThreadInfoChanged(const WCHAR* /*first*/, const WCHAR* /*second*/,
                                  const WCHAR* /*third*/, const WCHAR* /*fourth*/,
                                  int /*changed*/) {
    return 0;
  }
  virtual int OnCommentsChanged(INT_PTR /*value*/, INT_PTR /*threadValue*/, const IdList& /*ids*/,
                                int /*changed*/) {
    return 0;
  }
  virtual int OnThreadMessageUpdated(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 0;
  }
  virtual int OnThreadOptionChanged(INT_PTR /*value*/) { return 0; }
  virtual int OnParentMessageArrived(INT_PTR /*value*/, const WCHAR* /*sessionId*/,
                                     const WCHAR* /*messageId*/, INT_PTR /*extra*/) {
    return 0;
  }
  virtual int OnReserved11(INT_PTR, INT_PTR) { return 0; }
  virtual int OnReserved12(INT_PTR, INT_PTR, INT_PTR) { return 0; }
  virtual int OnCommentsRemoved(INT_PTR /*value*/, INT_PTR /*threadValue*/, const IdList& /*ids*/,
                                INT_PTR /*extra*/) {
    return 0;
  }
};

}  // namespace ns_kavo_messager
