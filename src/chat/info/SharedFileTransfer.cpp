/*
 * Turns file events into a transfer id, a percentage and a failure flag.
 */
#include "chat/info/SharedFileTransfer.h"

#include <algorithm>

#include "chat/info/ISharePanel.h"
#include "module/SinkRecords.h"

namespace {
constexpr int kSharedTransferDone = 10;
}

void SharedFileTransfer::OnEvent(int failedEvent, const tagFileEventInfo& event,
                                 const Vrel::CStringW& fileId, ISharePanel* sink) {
  if (transferId.IsEmpty() && fileId.CompareNoCase(event.s2) == 0) transferId = event.s1;
  if (failedEvent) {
    // A refused cancel keeps the id, so the transfer is still followed.
    if (sink && sink->CancelDownload(transferId, fileId)) transferId.Empty();
    failed = true;
    return;
  }
  failed = false;
  progress = std::clamp(event.p, 0, 100);
  // Needs 100 percent, the finished kind and the same id; 100 alone keeps the transfer.
  if (progress == 100 && event.kind == kSharedTransferDone &&
      transferId.CompareNoCase(event.s1) == 0)
    transferId.Empty();
}
