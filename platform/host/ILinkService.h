#pragma once

// The app module's link service: card messages for the links of a message and the
// previews it knows. Reached through IYLPTAppAPI::GetLinkService.

#include <string>

#include "host/MessageItemRecords.h"
#include "win32/WinTypes.h"

class ILinkService {
 public:
  // Asks for the card messages of the links; they arrive later as messages of the session.
  // Nonzero when the request went out; `answer` gets the service's text.
  virtual BOOL RequestUnfurl(const ns_kavo_messager::LinkUnfurlRequest& request,
                             std::u16string& answer) = 0;
  // Nonzero when `data` was filled with the link's preview.
  virtual BOOL GetPreviewData(const WCHAR* link, ns_kavo_messager::LinkPreviewData& data) = 0;

 protected:
  ~ILinkService() = default;
};
