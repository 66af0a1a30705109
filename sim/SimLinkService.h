#pragma once

// The simulated app module's link service. Previews are the data set's "linkPreviews"
// ({"url", "siteTag", "title", "text4", "description", "imagePath", "iconPath"}), found by
// their exact address; a picture or icon given as a plain name of sim/data/files is copied
// into the simulated disk when first asked for, and the preview names the copy.
// An unfurl request goes to the messenger, which accepts it for a message its session holds
// and, on the next pump, adds one card message per card link of the request to the session
// (row "link.RequestUnfurl" per card link). Every call is logged in Calls().

#include <functional>
#include <string>
#include <vector>

#include "host/ILinkService.h"
#include "sim/CallLog.h"

namespace sim {

class SimLinkService final : public ILinkService {
 public:
  // Hands an unfurl to the messenger; false when it refuses the request.
  using Unfurl = std::function<bool(const ns_kavo_messager::LinkUnfurlRequest& request)>;

  SimLinkService(std::vector<ns_kavo_messager::LinkPreviewData> previews, Unfurl unfurl)
      : previews_(std::move(previews)), unfurl_(std::move(unfurl)) {}

  // Nonzero when the request went out; `answer` gets its request id ("sim-unfurl-N").
  BOOL RequestUnfurl(const ns_kavo_messager::LinkUnfurlRequest& request,
                     std::u16string& answer) override;
  BOOL GetPreviewData(const WCHAR* link, ns_kavo_messager::LinkPreviewData& data) override;

  const CallLog& Calls() const { return calls_; }

 private:
  std::vector<ns_kavo_messager::LinkPreviewData> previews_;
  Unfurl unfurl_;
  int requestCounter_ = 0;
  CallLog calls_;
};

}  // namespace sim
