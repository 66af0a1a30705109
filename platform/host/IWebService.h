#pragma once
// The app module's web service, as IYLPTAppAPI::GetWebService hands it out: the addresses
// of the client's web site.

#include "win32/WinTypes.h"

class IWebService {
 public:
  // The web domain of the kind (0: the site that meeting links start with, such as
  // "https://example.org"), without a trailing slash; empty when the service has none.
  virtual const WCHAR* GetWebDomain(int kind) = 0;

 protected:
  ~IWebService() = default;
};
