// The C run-time's descriptor functions. A descriptor is the native one: the stand-in keeps
// no table of its own, so a descriptor stays valid exactly as long as the native file is open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "win32/Path.h"
#include "win32/WideCrt.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/base/FileObject.h"

int _wopen(const WCHAR* filename, int oflag, int pmode) {
  std::string native;
  if (!filename || !pt::ResolvePath(filename, &native)) {
    errno = ENOENT;
    return -1;
  }
  int flags = O_CLOEXEC;
  switch (oflag & (_O_WRONLY | _O_RDWR)) {
    case _O_WRONLY: flags |= O_WRONLY; break;
    case _O_RDWR: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (oflag & _O_APPEND) flags |= O_APPEND;
  if (oflag & _O_CREAT) flags |= O_CREAT;
  if (oflag & _O_TRUNC) flags |= O_TRUNC;
  if (oflag & _O_EXCL) flags |= O_EXCL;
  // A file the caller's mode leaves unwritable is read-only for everyone after this open.
  mode_t mode = (pmode & _S_IWRITE) ? 0666 : 0444;
  int fd = open(native.c_str(), flags, mode);
  // The system error stands beside errno, as the run-time's own _doserrno does.
  if (fd < 0) {
    int error = errno;
    SetLastError(error == ENOENT ? pt::MissingFileError(native) : pt::ErrorFromErrno(error));
    errno = error;
  }
  return fd;
}

int _read(int fd, void* buffer, unsigned int count) {
  if (!buffer && count) {
    errno = EINVAL;
    return -1;
  }
  if (count > INT_MAX) count = INT_MAX;
  ssize_t done = read(fd, buffer, count);
  return done < 0 ? -1 : static_cast<int>(done);
}

int _write(int fd, const void* buffer, unsigned int count) {
  if (!buffer && count) {
    errno = EINVAL;
    return -1;
  }
  if (count > INT_MAX) count = INT_MAX;
  ssize_t done = write(fd, buffer, count);
  return done < 0 ? -1 : static_cast<int>(done);
}

LONG _lseek(int fd, LONG offset, int origin) {
  if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) {
    errno = EINVAL;
    return -1;
  }
  off_t at = lseek(fd, offset, origin);
  if (at < 0) return -1;
  if (at > INT32_MAX) {
    errno = EINVAL;  // beyond what a 32-bit position can answer
    return -1;
  }
  return static_cast<LONG>(at);
}

int _close(int fd) { return close(fd) == 0 ? 0 : -1; }
