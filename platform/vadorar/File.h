#pragma once
// The common library's file class: an existing file opened by its Windows path, read in
// pieces, closed when the object ends. Derived classes read through it (the rich edit's RTF
// stream reads a file so).

#include "win32/WinTypes.h"

namespace Vrel {

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeReadWrite = 0x0002,
  };

  CFile();
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens an existing file for reading, or reading and writing; false for an empty path, a
  // missing file, a folder, or a file that cannot be opened so (a read-only file for
  // writing). A file already open is closed first.
  bool Open(LPCWSTR path, UINT flags);
  bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
  // Up to size bytes into buffer, from where the last read stopped; the bytes read, 0 at
  // the end, on a failure or when nothing is open.
  UINT Read(void* buffer, UINT size);
  void Close();

 private:
  HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

}  // namespace Vrel
