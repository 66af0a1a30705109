#pragma once
// The phone manager.

class IPTUIPhoneManager {
 public:
  virtual ~IPTUIPhoneManager() = default;
};
