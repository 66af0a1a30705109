// How much room a disk has. The figures are the Linux file system's that holds the mapped
// folder, unless a test set the free space or made the query fail.

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/base/ProcessState.h"

BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                         PULARGE_INTEGER lpTotalNumberOfBytes,
                         PULARGE_INTEGER lpTotalNumberOfFreeBytes) {
  pt::process::State hooks;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    hooks = pt::process::Get();
  }
  if (hooks.diskFreeError) {
    SetLastError(hooks.diskFreeError);
    return FALSE;
  }
  std::string native;
  if (!pt::ResolvePathA(lpDirectoryName ? lpDirectoryName : "\\", &native)) return FALSE;
  struct statvfs fs {};
  if (statvfs(native.c_str(), &fs) != 0) {
    SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : pt::ErrorFromErrno(errno));
    return FALSE;
  }
  const ULONGLONG unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  ULONGLONG available = ULONGLONG(fs.f_bavail) * unit;
  ULONGLONG total = ULONGLONG(fs.f_blocks) * unit;
  ULONGLONG free = ULONGLONG(fs.f_bfree) * unit;
  if (hooks.diskFreeSet) {
    available = free = hooks.diskFree;
    total = std::max(total, free);
  }
  if (lpFreeBytesAvailableToCaller) lpFreeBytesAvailableToCaller->QuadPart = available;
  if (lpTotalNumberOfBytes) lpTotalNumberOfBytes->QuadPart = total;
  if (lpTotalNumberOfFreeBytes) lpTotalNumberOfFreeBytes->QuadPart = free;
  return TRUE;
}
