#pragma once
// The app module's file-sharing service: shares a file of the file-content store into
// sessions (role name).

#include <string>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

// Which file goes where: the store's file id and the sessions it is shared into.
struct FileShareRequest {
  std::u16string fileId;
  ns_kavo_messager::IdList sessionIds;
};

class IFileShareService {
 public:
  // The plain share, and the share with a text sent beside the file (the value is passed
  // twice there). Each fills `result` with the request's name; the answer is nonzero when
  // the service took the request.
  virtual int ShareFile(const FileShareRequest& request, int value, std::u16string& result) = 0;
  virtual int ShareFileWithText(const FileShareRequest& request, int valueA, int valueB,
                                const WCHAR* text, std::u16string& result) = 0;

 protected:
  ~IFileShareService() = default;
};
