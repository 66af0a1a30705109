#pragma once
// The search manager.

class IPTUISearchManager {
 public:
  virtual ~IPTUISearchManager() = default;
};
