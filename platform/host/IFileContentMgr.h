#pragma once
// The app module's store of shared files.

#include <string>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

class IFileContentMgr {
 public:
  virtual ~IFileContentMgr() = default;
  // Fills `answer` with the file's local path; false for a file the store does not know.
  virtual bool QueryFileText(const WCHAR* fileId, std::u16string& answer) = 0;
  // Takes the file back from the sessions listed; `answer` names the request. False when
  // the store does not know the file.
  virtual bool UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                           std::u16string& answer) = 0;
};
