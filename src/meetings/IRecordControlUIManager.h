#pragma once
// The recording-control manager: local recordings and their list.

class IRecordControlUIManager {
 public:
  virtual ~IRecordControlUIManager() = default;
};
