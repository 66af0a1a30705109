#pragma once
// A file of the app module's file-content store, lent to the module and handed back with
// IFileContentMgr::ReleaseFile.

#include "win32/WinTypes.h"

class IWebFile {
 public:
  virtual const WCHAR* GetFileName() const = 0;
  // Empty while the file is not on disk.
  virtual const WCHAR* GetLocalPath() const = 0;
  // The file's size in bytes, all 64 bits.
  virtual LONGLONG GetFileSize() const { return 0; }

 protected:
  ~IWebFile() = default;
};
