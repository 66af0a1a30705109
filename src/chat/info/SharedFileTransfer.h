#pragma once
// The download of a shared file as its row or tile follows it: the transfer it belongs to,
// its progress and whether it failed. Rows and tiles take the file events the same way.

#include "vadorar/StringT.h"

class ISharePanel;
struct tagFileEventInfo;

struct SharedFileTransfer {
  Vrel::CStringW transferId;
  int progress = 0;
  bool failed = false;

  // A transfer event of the file: the first one names the transfer; a failure asks the
  // panel to cancel it (forgotten when it is), and a finished transfer is forgotten.
  void OnEvent(int failedEvent, const tagFileEventInfo& event, const Vrel::CStringW& fileId,
               ISharePanel* sink);
};
