#pragma once
// The chat data and settings store.

class IPTUIChatDataManager {
 public:
  virtual ~IPTUIChatDataManager() = default;
};
