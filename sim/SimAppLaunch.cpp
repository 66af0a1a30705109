// The simulated app module's launch requests: a chat or a call asked for from outside the
// client. The app module keeps the latest as its pending request and reports it to the
// module on the next pump, as the real one does when a link opens the client.

#include "host/AppRequestRecords.h"
#include "sim/SimAppModule.h"

namespace sim {

BOOL SimAppModule::GetPendingLaunchRequest(Vrel::CStringW& requestId, int& kind) {
  calls_.Add("GetPendingLaunchRequest");
  if (!pendingLaunch_) {
    requestId.Empty();
    kind = 0;
    return FALSE;
  }
  requestId = pendingLaunch_->requestId.c_str();
  kind = pendingLaunch_->kind;
  return TRUE;
}

void SimAppModule::PostChatLaunch(LaunchRequest request) {
  pendingLaunch_ = request;
  PostToSink("IYLPTAppSink::OnAppRequest", [request = std::move(request)](IYLPTAppSink* sink) {
    // The record is the app module's and lives for the call only.
    tagChatLaunchRequest record;
    record.jid = request.jid.c_str();
    record.requestId = request.requestId.c_str();
    record.kind = request.kind;
    record.address = request.address.c_str();
    record.callKey = request.callKey.c_str();
    sink->OnAppRequest(kAppRequestChatLaunch, 0, &record);
  });
}

}  // namespace sim
