#include "vadorar/File.h"

#include "win32/Win32.h"

namespace Vrel {

CFile::CFile() = default;

CFile::~CFile() { Close(); }

bool CFile::Open(LPCWSTR path, UINT flags) {
  Close();
  if (!path || !*path) return false;
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const DWORD access = GENERIC_READ | ((flags & modeReadWrite) ? GENERIC_WRITE : 0);
  m_hFile = CreateFileW(path, access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  return IsOpen();
}

UINT CFile::Read(void* buffer, UINT size) {
  if (!IsOpen() || !buffer || size == 0) return 0;
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, size, &read, nullptr)) return 0;
  return read;
}

void CFile::Close() {
  if (!IsOpen()) return;
  CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
}

}  // namespace Vrel
