#include "sim/SimLinkService.h"

#include "sim/SimDiskFiles.h"
#include "win32/Utf.h"

namespace sim {

BOOL SimLinkService::RequestUnfurl(const ns_kavo_messager::LinkUnfurlRequest& request,
                                   std::u16string& answer) {
  calls_.Add("RequestUnfurl", request.sessionId, request.messageId, request.links);
  answer.clear();
  if (request.links.empty() || !unfurl_ || !unfurl_(request)) return FALSE;
  answer = pt::Utf8ToUtf16("sim-unfurl-" + std::to_string(++requestCounter_));
  return TRUE;
}

BOOL SimLinkService::GetPreviewData(const WCHAR* link, ns_kavo_messager::LinkPreviewData& data) {
  const std::u16string address = pt::WideString(link);
  calls_.Add("GetPreviewData", address);
  data = ns_kavo_messager::LinkPreviewData();
  if (address.empty()) return FALSE;
  for (ns_kavo_messager::LinkPreviewData& preview : previews_) {
    if (preview.url != address) continue;
    for (std::u16string* file : {&preview.pictureFile, &preview.iconFile})
      if (IsPlainFileName(*file)) *file = StageDataFile(*file);
    data = preview;
    return TRUE;
  }
  return FALSE;
}

}  // namespace sim
