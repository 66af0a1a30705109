// File handles: CreateFileW and the operations on an open file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/base/FileObject.h"
#include "win32/base/ReadHooks.h"

namespace {

// Any one of these bits makes a handle readable. GENERIC_ALL is in both masks, so it grants
// reading and writing together.
constexpr DWORD kReadAccess = GENERIC_READ | GENERIC_ALL | FILE_READ_DATA;
constexpr DWORD kWriteAccess = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;

// Looks up a handle for the functions below and sets the last error, so they can return FALSE at
// once. The shared pointer keeps the object alive for the whole call, even if the handle is closed
// meanwhile on another thread.
std::shared_ptr<pt::CFileObject> FileOf(HANDLE handle) {
  auto file = pt::FindHandleAs<pt::CFileObject>(handle);
  if (!file) SetLastError(ERROR_INVALID_HANDLE);
  return file;
}

HANDLE FailHandle(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

// Works in a fixed order: check the arguments, look at the file as it is, decide what the
// disposition means for it, test attributes and sharing, and only then truncate or open. The
// security attributes and the template handle are ignored.
HANDLE CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                   HANDLE) {
  std::string native;
  if (!lpFileName) return FailHandle(ERROR_INVALID_PARAMETER);
  if (!pt::ResolvePath(pt::WideView(lpFileName), &native)) return INVALID_HANDLE_VALUE;
  // Overlapped handles are refused outright, since ReadFile and WriteFile here finish their work
  // before they return.
  if (dwFlagsAndAttributes & FILE_FLAG_OVERLAPPED) {
    OutputDebugStringA("CreateFileW: overlapped files are not supported");
    return FailHandle(ERROR_NOT_SUPPORTED);
  }
  if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING)
    return FailHandle(ERROR_INVALID_PARAMETER);

  bool deleteOnClose = (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
  pt::FileUse use;
  use.read = (dwDesiredAccess & kReadAccess) != 0;
  use.write = (dwDesiredAccess & kWriteAccess) != 0;
  // Delete-on-close counts as delete access, so the read-only and sharing tests below apply to it
  // as well.
  use.remove = (dwDesiredAccess & (DELETE | GENERIC_ALL)) != 0 || deleteOnClose;
  use.share = dwShareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  // True when appending is the only kind of write access asked for; GENERIC_WRITE or
  // FILE_WRITE_DATA beside it makes an ordinary writable handle.
  bool appendOnly = (dwDesiredAccess & FILE_APPEND_DATA) &&
                    !(dwDesiredAccess & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA));

  struct stat st;
  bool exists = stat(native.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    if (dwCreationDisposition == CREATE_NEW) return FailHandle(ERROR_FILE_EXISTS);
    // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS, without write access and with a
    // disposition that would not empty it.
    if (!(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) || use.write ||
        dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING)
      return FailHandle(ERROR_ACCESS_DENIED);
  }
  bool truncate = false;
  // The range test above leaves just these five values. Nothing on disk has changed yet, so each
  // case can still refuse without undoing anything.
  switch (dwCreationDisposition) {
    case CREATE_NEW:
      if (exists) return FailHandle(ERROR_FILE_EXISTS);
      break;
    case CREATE_ALWAYS: truncate = exists; break;
    case OPEN_EXISTING:
      if (!exists) return FailHandle(pt::MissingFileError(native));
      break;
    case OPEN_ALWAYS: break;
    case TRUNCATE_EXISTING:
      if (!exists) return FailHandle(pt::MissingFileError(native));
      // Unlike CREATE_ALWAYS, this disposition demands write access from the caller.
      if (!use.write) return FailHandle(ERROR_INVALID_PARAMETER);
      truncate = true;
      break;
  }
  if (exists) {
    // A read-only file can still be opened for reading; writing, deleting and emptying it are
    // refused.
    if (pt::IsReadOnly(native, st) && (use.write || use.remove || truncate))
      return FailHandle(ERROR_ACCESS_DENIED);
    // Truncating writes the file, whatever access the handle asks for.
    pt::FileUse wanted = use;
    wanted.write = wanted.write || truncate;
    if (!pt::SharingAllows(st, wanted)) return FailHandle(ERROR_SHARING_VIOLATION);
    // Emptying comes after the sharing test, so an open that is refused for sharing leaves the
    // contents as they were.
    if (truncate && ::truncate(native.c_str(), 0) != 0)
      return FailHandle(pt::ErrorFromErrno(errno));
  }

  int flags = O_CLOEXEC;
  if (exists && S_ISDIR(st.st_mode)) flags |= O_RDONLY | O_DIRECTORY;
  else flags |= use.read && use.write ? O_RDWR : use.write ? O_WRONLY : O_RDONLY;
  // With O_APPEND the system puts every write at the end of the file, wherever the position
  // stands.
  if (appendOnly) flags |= O_APPEND;
  // O_EXCL makes the open fail if the file appeared after the stat above, so a file that never
  // went through the attribute and sharing tests is not opened by accident.
  if (!exists) flags |= O_CREAT | O_EXCL;
  int fd = open(native.c_str(), flags, 0666);
  // A caller that wants no data access should not fail for lack of read permission. O_PATH gives a
  // descriptor that identifies the file but cannot read or write it.
  if (fd < 0 && errno == EACCES && !use.read && !use.write)
    fd = open(native.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    // If the file was there at the stat, it has since vanished. If not, open was asked to create
    // it, so ENOENT points to a missing folder on the path.
    if (error == ENOENT) return FailHandle(exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    if (error == EEXIST) return FailHandle(ERROR_FILE_EXISTS);
    return FailHandle(pt::ErrorFromErrno(error));
  }
  // Refreshes st from the open descriptor. For a file just created the earlier stat failed and
  // filled in nothing, and the attributes and the file object below both need its identity.
  fstat(fd, &st);
  // Attributes are stored for files that are new or made anew; opening an existing file in another
  // way keeps what it had. The archive bit is added each time.
  if (!exists || dwCreationDisposition == CREATE_ALWAYS) {
    DWORD attributes = dwFlagsAndAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY);
    pt::StoreAttributes(native, st, attributes | FILE_ATTRIBUTE_ARCHIVE);
  }
  // The access and sharing granted here travel with the object; ReadFile, WriteFile and others
  // test them through use() on each call.
  HANDLE handle =
      pt::AddHandle(std::make_shared<pt::CFileObject>(fd, native, st, use, deleteOnClose));
  bool opened =
      exists && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
  // Set last, because the calls above may change the last error. Success is reported too:
  // OPEN_ALWAYS on an existing file returns a valid handle with ERROR_ALREADY_EXISTS.
  SetLastError(opened ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
              LPDWORD lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped) {
  // Cleared before any check, so each failure below reports 0 bytes.
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  if (!file->use().read || file->isDirectory()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // A null buffer is accepted when no bytes are asked for.
  if (!lpBuffer && nNumberOfBytesToRead) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The hook can make a read fail by path; it runs before the position moves or any data is taken.
  if (!pt::reads::BeforeRead(file->path())) {
    SetLastError(ERROR_READ_FAULT);
    return FALSE;
  }
  // A synchronous handle reads at the offset of an OVERLAPPED record and moves there.
  if (lpOverlapped) {
    // The object may have read ahead of the caller, so that is settled before the descriptor is
    // moved under it.
    file->SettleReadAhead();
    // The two halves form one 64-bit offset: OffsetHigh 1 and Offset 16 give 4294967312. The high
    // half is widened before the shift so that its bits are not lost.
    off_t at = static_cast<off_t>((static_cast<uint64_t>(lpOverlapped->OffsetHigh) << 32) |
                                  lpOverlapped->Offset);
    lseek(file->fd(), at, SEEK_SET);
  }
  size_t got = 0;
  if (!file->Read(static_cast<char*>(lpBuffer), nNumberOfBytesToRead, &got)) {
    SetLastError(pt::ErrorFromErrno(errno));
    return FALSE;
  }
  DWORD total = static_cast<DWORD>(got);
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = total;
  if (lpOverlapped) lpOverlapped->InternalHigh = total;
  // The end of the file is a failure only with an OVERLAPPED record. Without one, the same read
  // returns TRUE with 0 bytes, and callers must look at the count.
  if (lpOverlapped && total == 0 && nNumberOfBytesToRead) {
    SetLastError(ERROR_HANDLE_EOF);
    return FALSE;
  }
  return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped) {
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  if (!file->use().write || file->isDirectory()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!lpBuffer && nNumberOfBytesToWrite) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (lpOverlapped) {
    off_t at = static_cast<off_t>((static_cast<uint64_t>(lpOverlapped->OffsetHigh) << 32) |
                                  lpOverlapped->Offset);
    lseek(file->fd(), at, SEEK_SET);
  }
  const char* in = static_cast<const char*>(lpBuffer);
  DWORD total = 0;
  // One write may take fewer bytes than asked, so the loop goes on from where it stopped. An
  // interrupted call is simply repeated; with 100 bytes asked and 60 taken, the next round offers
  // the last 40.
  while (total < nNumberOfBytesToWrite) {
    ssize_t put = write(file->fd(), in + total, nNumberOfBytesToWrite - total);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      SetLastError(pt::ErrorFromErrno(errno));
      // Bytes written before the error stay in the file, so the count tells the caller how far it
      // got.
      if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
      return FALSE;
    }
    total += static_cast<DWORD>(put);
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
  if (lpOverlapped) lpOverlapped->InternalHigh = total;
  return TRUE;
}

BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  struct stat st;
  // The pointer is tested first, so with a null one fstat never runs and errno is not consulted
  // for the error.
  if (!lpFileSize || fstat(file->fd(), &st) != 0) {
    SetLastError(lpFileSize ? pt::ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  lpFileSize->QuadPart = st.st_size;
  return TRUE;
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(hFile, &size)) return INVALID_FILE_SIZE;
  if (lpFileSizeHigh)
    *lpFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(size.QuadPart) >> 32);
  // A size whose low part is all ones is told from a failure by the last error.
  SetLastError(ERROR_SUCCESS);
  // A file of 5368709120 bytes gives a high part of 1 and returns 1073741824. A caller that passes
  // no high pointer sees just the low part.
  return static_cast<DWORD>(size.QuadPart & 0xFFFFFFFF);
}

BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  int whence = dwMoveMethod == FILE_BEGIN     ? SEEK_SET
               : dwMoveMethod == FILE_CURRENT ? SEEK_CUR
               : dwMoveMethod == FILE_END     ? SEEK_END
                                              : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Must come before the position is read, because a move from FILE_CURRENT counts from where the
  // descriptor stands.
  file->SettleReadAhead();
  off_t base = whence == SEEK_SET ? 0 : lseek(file->fd(), 0, whence);
  // The target is worked out as an absolute offset, so that one before the start gets its own
  // error. From position 100, a move of -40 goes to 60, while -150 would be -50 and is refused.
  if (base < 0 || base + liDistanceToMove.QuadPart < 0) {
    SetLastError(base < 0 ? pt::ErrorFromErrno(errno) : ERROR_NEGATIVE_SEEK);
    return FALSE;
  }
  off_t at = lseek(file->fd(), base + liDistanceToMove.QuadPart, SEEK_SET);
  if (at < 0) {
    SetLastError(pt::ErrorFromErrno(errno));
    return FALSE;
  }
  if (lpNewFilePointer) lpNewFilePointer->QuadPart = at;
  return TRUE;
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh,
                     DWORD dwMoveMethod) {
  LARGE_INTEGER distance;
  // With a high part the two halves make one signed 64-bit distance, and the low half must not be
  // sign-extended: high -1 with low 0xFFFFFFF6 is -10. Without it, the low part alone is a signed
  // distance.
  distance.QuadPart =
      lpDistanceToMoveHigh
          ? static_cast<LONGLONG>(
                (static_cast<uint64_t>(static_cast<uint32_t>(*lpDistanceToMoveHigh)) << 32) |
                static_cast<uint32_t>(lDistanceToMove))
          : lDistanceToMove;
  LARGE_INTEGER at;
  if (!SetFilePointerEx(hFile, distance, &at, dwMoveMethod)) return INVALID_SET_FILE_POINTER;
  if (lpDistanceToMoveHigh)
    *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<uint64_t>(at.QuadPart) >> 32);
  // The low half of a valid position can equal INVALID_SET_FILE_POINTER, so the last error is
  // cleared to tell success from failure.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(at.QuadPart & 0xFFFFFFFF);
}

BOOL SetEndOfFile(HANDLE hFile) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  // The current position becomes the new length: a shorter file is cut there, and a longer one is
  // filled with zeros up to it.
  off_t at = lseek(file->fd(), 0, SEEK_CUR);
  if (!file->use().write || at < 0 || ftruncate(file->fd(), at) != 0) {
    SetLastError(file->use().write ? pt::ErrorFromErrno(errno) : ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

BOOL FlushFileBuffers(HANDLE hFile) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  // Flushing needs a handle opened for writing; a read-only one gets ERROR_ACCESS_DENIED.
  if (!file->use().write) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // WriteFile passes its data straight to the descriptor, so what is left is to have the system
  // bring it to the disk.
  if (fsync(file->fd()) != 0) {
    SetLastError(pt::ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

BOOL GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                 LPFILETIME lpLastWriteTime) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  struct statx sx;
  // statx is used in place of fstat because struct stat has no birth time. The result mask says
  // whether the file system supplied one.
  if (statx(file->fd(), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
    SetLastError(pt::ErrorFromErrno(errno));
    return FALSE;
  }
  auto toSpec = [](const struct statx_timestamp& t) {
    struct timespec spec;
    spec.tv_sec = t.tv_sec;
    spec.tv_nsec = t.tv_nsec;
    return spec;
  };
  // Without a birth time the last change stands in for the creation time.
  struct statx_timestamp born = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime;
  // Each output is optional; a null pointer skips that time.
  if (lpCreationTime) *lpCreationTime = pt::ToFileTime(toSpec(born));
  if (lpLastAccessTime) *lpLastAccessTime = pt::ToFileTime(toSpec(sx.stx_atime));
  if (lpLastWriteTime) *lpLastWriteTime = pt::ToFileTime(toSpec(sx.stx_mtime));
  return TRUE;
}

BOOL SetFileTime(HANDLE hFile, const FILETIME*, const FILETIME* lpLastAccessTime,
                 const FILETIME* lpLastWriteTime) {
  auto file = FileOf(hFile);
  if (!file) return FALSE;
  // Linux keeps no settable creation time; the other two are set as asked.
  auto pick = [](const FILETIME* time) {
    struct timespec spec;
    // Null, all ones and all zeros each mean "leave this time alone". UTIME_OMIT carries that to
    // the system, which then ignores tv_sec.
    if (!time || (time->dwLowDateTime == 0xFFFFFFFF && time->dwHighDateTime == 0xFFFFFFFF) ||
        (time->dwLowDateTime == 0 && time->dwHighDateTime == 0)) {
      spec.tv_sec = 0;
      spec.tv_nsec = UTIME_OMIT;
      return spec;
    }
    return pt::FromFileTime(*time);
  };
  struct timespec times[2] = {pick(lpLastAccessTime), pick(lpLastWriteTime)};
  // A descriptor opened with O_PATH cannot be used by futimens, so the times are then set through
  // the path. The call fails only when both ways do.
  if (futimens(file->fd(), times) != 0 &&
      utimensat(AT_FDCWD, file->path().c_str(), times, 0) != 0) {
    SetLastError(pt::ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}
