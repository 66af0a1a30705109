#pragma once
// The recording-control manager: local recordings and their list.

#include "win32/WinTypes.h"

class IRecordControlUIManager {
 public:
  virtual ~IRecordControlUIManager() = default;

  // The record item id kept for the signed-in user's recording list; false when it could
  // not be stored.
  virtual bool WriteRecordItemID(const WCHAR* text) = 0;
};
