#pragma once
// The app module's file-status service: the status of a shared file by its web id, and of
// a link. 1, 2 and 4 are the statuses the chat shows a notice for; 0 is none.

#include <string>

#include "win32/WinTypes.h"

class IFileStatusService {
 public:
  virtual int GetFileStatus(const WCHAR* fileId) = 0;
  // `detail` gets the service's text for the link, when it has one.
  virtual int GetLinkStatus(const WCHAR* link, std::u16string& detail) = 0;

 protected:
  ~IFileStatusService() = default;
};
