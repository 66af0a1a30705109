#pragma once
// The presence block of the app module's sink (the first base of IYLPTAppSink). The app
// module reports no presence event here that the module handles yet.

class IPTAppSink_KavoPresence {
 public:
  virtual ~IPTAppSink_KavoPresence() = default;
};
