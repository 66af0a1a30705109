#pragma once
// The contacts manager.

class IPTUIContactsManager {
 public:
  virtual ~IPTUIContactsManager() = default;
};
