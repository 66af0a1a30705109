#pragma once
// The app module's store of scheduled meeting items. Its operations arrive with the
// meeting subsystems.

class IMeetingItemMgr {
 public:
  virtual ~IMeetingItemMgr() = default;
};
