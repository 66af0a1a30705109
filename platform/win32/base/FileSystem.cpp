// Files and folders by name: attributes, folders, delete, copy, move, temporary names, full
// paths and drive types.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WideCrt.h"
#include "win32/Utf.h"
#include "win32/base/FileObject.h"

#ifndef ERROR_DIRECTORY
#define ERROR_DIRECTORY 267L
#endif
#ifndef ERROR_NOT_SAME_DEVICE
#define ERROR_NOT_SAME_DEVICE 17L
#endif

namespace {

// Callers return at once on false without setting an error, so the null case sets it here.
bool Resolve(LPCWSTR path, std::string* native) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return pt::ResolvePath(pt::WideView(path), native);
}

// Copies the bytes, the permission bits, the write time and the kept attributes.
BOOL CopyContents(const std::string& from, const struct stat& fromStat, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return pt::FailWithLastError(pt::ErrorFromErrno(errno));
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    // Saved before close, which may change errno. As O_CREAT makes a missing file, ENOENT here is
    // reported as a missing folder.
    int error = errno;
    close(in);
    return pt::FailWithLastError(error == ENOENT ? ERROR_PATH_NOT_FOUND
                                                 : pt::ErrorFromErrno(error));
  }
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (;;) {
    ssize_t got = read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file and a success; a negative count is a failed read.
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    // write may take fewer bytes than offered: if 40000 of 65536 go out, the next round offers the
    // remaining 25536 from offset 40000.
    for (ssize_t done = 0; done < got;) {
      ssize_t put = write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        ok = false;
        break;
      }
      done += put;
    }
    if (!ok) break;
  }
  // Kept before futimens, close and unlink get a chance to overwrite the errno of the failed read
  // or write.
  int error = errno;
  // Set after the last write, since each write would move the modification time again.
  struct timespec times[2] = {fromStat.st_atim, fromStat.st_mtim};
  futimens(out, times);
  close(in);
  close(out);
  if (!ok) {
    // A partial copy is not left behind under the target name.
    unlink(to.c_str());
    return pt::FailWithLastError(pt::ErrorFromErrno(error));
  }
  // StoreAttributes needs the mode and inode of the target, not those of the source. This step
  // also carries over read-only, because AttributesOf reports it from the source's mode.
  struct stat toStat;
  if (stat(to.c_str(), &toStat) == 0)
    pt::StoreAttributes(to, toStat, pt::AttributesOf(from, fromStat));
  return TRUE;
}

std::u16string WithoutTrailingSeparator(std::u16string path) {
  while (path.size() > 1 && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
  return path;
}

}  // namespace

DWORD GetFileAttributesW(LPCWSTR lpFileName) {
  std::string native;
  if (!Resolve(lpFileName, &native)) return INVALID_FILE_ATTRIBUTES;
  struct stat st;
  if (stat(native.c_str(), &st) != 0) {
    // ENOENT alone does not tell whether the file or its folder is missing, and Windows callers
    // expect different codes for the two, so MissingFileError looks at the folder.
    SetLastError(errno == ENOENT ? pt::MissingFileError(native) : pt::ErrorFromErrno(errno));
    return INVALID_FILE_ATTRIBUTES;
  }
  return pt::AttributesOf(native, st);
}

BOOL SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes) {
  std::string native;
  if (!Resolve(lpFileName, &native)) return FALSE;
  struct stat st;
  if (stat(native.c_str(), &st) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(native)
                                                 : pt::ErrorFromErrno(errno));
  // StoreAttributes fails only through chmod, so errno still describes the failure.
  if (!pt::StoreAttributes(native, st, dwFileAttributes))
    return pt::FailWithLastError(pt::ErrorFromErrno(errno));
  return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  std::string native;
  if (!Resolve(lpPathName, &native)) return FALSE;
  if (mkdir(native.c_str(), 0777) != 0) {
    if (errno == EEXIST) return pt::FailWithLastError(ERROR_ALREADY_EXISTS);
    // mkdir creates just the last component, so ENOENT means a missing parent.
    return pt::FailWithLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                                 : pt::ErrorFromErrno(errno));
  }
  return TRUE;
}

BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
  if (!lpPathName) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  // Narrow names are taken as UTF-8, not as text in a Windows code page.
  std::u16string wide = pt::Utf8ToUtf16(lpPathName);
  return CreateDirectoryW(wide.c_str(), lpSecurityAttributes);
}

BOOL RemoveDirectoryW(LPCWSTR lpPathName) {
  std::string native;
  if (!Resolve(lpPathName, &native)) return FALSE;
  struct stat st;
  // lstat looks at the entry itself, so a symbolic link to a folder is refused below as not being
  // a folder.
  if (lstat(native.c_str(), &st) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(native)
                                                 : pt::ErrorFromErrno(errno));
  if (!S_ISDIR(st.st_mode)) return pt::FailWithLastError(ERROR_DIRECTORY);
  pt::FileUse remove;
  // Asks for removal while sharing everything, so the only handles that conflict are those with
  // data access that do not share deletion.
  remove.remove = true;
  if (!pt::SharingAllows(st, remove)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  if (rmdir(native.c_str()) != 0) return pt::FailWithLastError(pt::ErrorFromErrno(errno));
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR lpFileName) {
  std::string native;
  if (!Resolve(lpFileName, &native)) return FALSE;
  struct stat st;
  if (lstat(native.c_str(), &st) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(native)
                                                 : pt::ErrorFromErrno(errno));
  // unlink depends on the permissions of the folder, not of the file, so without this check a
  // read-only file would be deleted.
  if (S_ISDIR(st.st_mode) || pt::IsReadOnly(native, st))
    return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  pt::FileUse remove;
  remove.remove = true;
  if (!pt::SharingAllows(st, remove)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  if (unlink(native.c_str()) != 0) return pt::FailWithLastError(pt::ErrorFromErrno(errno));
  return TRUE;
}

BOOL CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists) {
  std::string from, to;
  if (!Resolve(lpExistingFileName, &from) || !Resolve(lpNewFileName, &to)) return FALSE;
  struct stat fromStat, toStat;
  if (stat(from.c_str(), &fromStat) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(from)
                                                 : pt::ErrorFromErrno(errno));
  if (S_ISDIR(fromStat.st_mode)) return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  pt::FileUse reading;
  reading.read = true;
  // Sharing only reading means that a handle open for writing or removal blocks the copy, even if
  // that handle itself shares reading.
  reading.share = FILE_SHARE_READ;
  if (!pt::SharingAllows(fromStat, reading)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  if (stat(to.c_str(), &toStat) == 0) {
    if (bFailIfExists) return pt::FailWithLastError(ERROR_FILE_EXISTS);
    if (S_ISDIR(toStat.st_mode) || pt::IsReadOnly(to, toStat))
      return pt::FailWithLastError(ERROR_ACCESS_DENIED);
    // Opening the target truncates it, so copying a file onto itself, perhaps through another
    // name, would empty the source before the first read.
    if (toStat.st_dev == fromStat.st_dev && toStat.st_ino == fromStat.st_ino)
      return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
    pt::FileUse writing;
    writing.write = true;
    // Sharing nothing makes any handle with data access to the target a conflict, whatever that
    // handle shares.
    writing.share = 0;
    if (!pt::SharingAllows(toStat, writing)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  }
  return CopyContents(from, fromStat, to);
}

BOOL MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
  std::string from, to;
  if (!lpNewFileName) {
    OutputDebugStringA("MoveFileExW: delayed deletes are not supported");
    return pt::FailWithLastError(ERROR_NOT_SUPPORTED);
  }
  if (!Resolve(lpExistingFileName, &from) || !Resolve(lpNewFileName, &to)) return FALSE;
  struct stat fromStat, toStat;
  // lstat is used on both names because rename acts on a link itself, not on the file it points
  // to.
  if (lstat(from.c_str(), &fromStat) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(from)
                                                 : pt::ErrorFromErrno(errno));
  pt::FileUse remove;
  remove.remove = true;
  if (!pt::SharingAllows(fromStat, remove)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  if (lstat(to.c_str(), &toStat) == 0) {
    if (toStat.st_dev == fromStat.st_dev && toStat.st_ino == fromStat.st_ino) {
      // Only the case differs: the new name is taken as written.
      std::u16string wanted = WithoutTrailingSeparator(std::u16string(pt::WideView(lpNewFileName)));
      size_t cut = wanted.find_last_of(u"\\/");
      // The last component comes from the caller's text and the folder from the resolved path:
      // "C:\dir\README.txt" resolved to "/x/dir/readme.txt" gives "/x/dir/README.txt". Renaming to
      // the resolved name would change nothing.
      std::string leaf =
          pt::Utf16ToUtf8(cut == std::u16string::npos ? wanted : wanted.substr(cut + 1));
      size_t slash = to.find_last_of('/');
      to = (slash == std::string::npos ? std::string() : to.substr(0, slash + 1)) + leaf;
    } else {
      if (!(dwFlags & MOVEFILE_REPLACE_EXISTING))
        return pt::FailWithLastError(ERROR_ALREADY_EXISTS);
      // Replacement works between files only, even with the flag. rename does not look at the
      // target's own write bits, so read-only is tested here.
      if (S_ISDIR(toStat.st_mode) || S_ISDIR(fromStat.st_mode) || pt::IsReadOnly(to, toStat))
        return pt::FailWithLastError(ERROR_ACCESS_DENIED);
      if (!pt::SharingAllows(toStat, remove)) return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
    }
  }
  if (rename(from.c_str(), to.c_str()) == 0) return TRUE;
  // The source was found above, so ENOENT is reported as a missing target folder. EXDEV means the
  // two names lie on different file systems, where rename cannot work and only a copy can.
  if (errno != EXDEV)
    return pt::FailWithLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                                 : pt::ErrorFromErrno(errno));
  if (S_ISDIR(fromStat.st_mode) || !(dwFlags & MOVEFILE_COPY_ALLOWED))
    return pt::FailWithLastError(ERROR_NOT_SAME_DEVICE);
  // The source is unlinked only after a complete copy; a failed copy removes its own target and
  // leaves the source in place.
  if (!CopyContents(from, fromStat, to)) return FALSE;
  unlink(from.c_str());
  return TRUE;
}

BOOL ReplaceFileW(LPCWSTR lpReplacedFileName, LPCWSTR lpReplacementFileName,
                  LPCWSTR lpBackupFileName, DWORD, LPVOID lpExclude, LPVOID lpReserved) {
  if (!lpReplacedFileName || !lpReplacementFileName || lpExclude || lpReserved)
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  std::string replaced, replacement, backup;
  if (!Resolve(lpReplacedFileName, &replaced) || !Resolve(lpReplacementFileName, &replacement))
    return FALSE;
  if (lpBackupFileName && !Resolve(lpBackupFileName, &backup)) return FALSE;
  struct stat replacedStat, replacementStat, backupStat;
  if (stat(replaced.c_str(), &replacedStat) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(replaced)
                                                 : pt::ErrorFromErrno(errno));
  if (stat(replacement.c_str(), &replacementStat) != 0)
    return pt::FailWithLastError(errno == ENOENT ? pt::MissingFileError(replacement)
                                                 : pt::ErrorFromErrno(errno));
  if (S_ISDIR(replacedStat.st_mode) || S_ISDIR(replacementStat.st_mode) ||
      pt::IsReadOnly(replaced, replacedStat))
    return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  // The replaced file is written over and removed, the replacement renamed.
  pt::FileUse overwrite;
  // Handles open on the replaced file must share both writing and deletion, while those on the
  // replacement need to share deletion only.
  overwrite.write = true;
  overwrite.remove = true;
  pt::FileUse remove;
  remove.remove = true;
  if (!pt::SharingAllows(replacedStat, overwrite) || !pt::SharingAllows(replacementStat, remove))
    return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  if (!backup.empty() && stat(backup.c_str(), &backupStat) == 0 &&
      !pt::SharingAllows(backupStat, remove))
    return pt::FailWithLastError(ERROR_SHARING_VIOLATION);
  // Read before the renames, after which this name leads to another file.
  DWORD attributes = pt::AttributesOf(replaced, replacedStat);
  // Without a backup name this step is skipped, and the next rename takes the place of the
  // replaced file directly.
  if (!backup.empty() && rename(replaced.c_str(), backup.c_str()) != 0)
    return pt::FailWithLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
  if (rename(replacement.c_str(), replaced.c_str()) != 0) {
    // Puts the original back under its name, so a failed replacement does not leave that name
    // empty.
    if (!backup.empty()) rename(backup.c_str(), replaced.c_str());
    return pt::FailWithLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
  }
  struct stat after;
  // The new file takes over the old one's attributes. A read-only replaced file was refused above,
  // so read-only is never among them, and a read-only replacement regains its owner write bit.
  if (stat(replaced.c_str(), &after) == 0) pt::StoreAttributes(replaced, after, attributes);
  return TRUE;
}

BOOL MoveFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName) {
  // No replace flag is passed, so an existing target is an error, while a file may still move to
  // another file system by copying.
  return MoveFileExW(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

DWORD GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer) {
  std::string native = pt::DataRoot() + "/temp";
  pt::MakeFolders(native);
  std::u16string path = pt::FromNativePath(native) + u"\\";
  // The two results differ by the terminator: a path of 10 characters returns 11 when the buffer
  // is too short, but 10 once it has been written.
  if (nBufferLength < path.size() + 1 || !lpBuffer) return static_cast<DWORD>(path.size() + 1);
  std::memcpy(lpBuffer, path.c_str(), (path.size() + 1) * sizeof(WCHAR));
  return static_cast<DWORD>(path.size());
}

UINT GetTempFileNameW(LPCWSTR lpPathName, LPCWSTR lpPrefixString, UINT uUnique,
                      LPWSTR lpTempFileName) {
  if (!lpPathName || !lpTempFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string folder(pt::WideView(lpPathName));
  if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/') folder += u'\\';
  std::u16string prefix(pt::WideView(lpPrefixString).substr(0, 3));
  auto nameFor = [&](UINT number) {
    char hex[8];
    // Only the low 16 bits are used, so at most four digits: 0x1A2B3 with prefix "tmp" gives
    // "tmpA2B3.TMP".
    std::snprintf(hex, sizeof(hex), "%X", number & 0xFFFF);
    return folder + prefix + pt::Utf8ToUtf16(hex) + u".TMP";
  };
  auto give = [&](const std::u16string& name) -> bool {
    // MAX_PATH counts the terminator, which leaves MAX_PATH - 1 characters for the name.
    if (name.size() + 1 > MAX_PATH) return false;
    std::memcpy(lpTempFileName, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
    return true;
  };
  // With a number from the caller the name is only composed: no file is created, and neither the
  // folder nor an existing file is checked.
  if (uUnique != 0) {
    if (!give(nameFor(uUnique))) {
      SetLastError(ERROR_BUFFER_OVERFLOW);
      return 0;
    }
    return uUnique & 0xFFFF;
  }
  DWORD attributes = GetFileAttributesW(std::u16string(folder.empty() ? u"." : folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    SetLastError(ERROR_DIRECTORY);
    return 0;
  }
  // Shared by all threads, so concurrent calls draw different values. Starting from the process id
  // makes processes tend to begin at different numbers.
  static std::atomic<UINT> counter{static_cast<UINT>(getpid()) * 7919u};
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    UINT number = (counter.fetch_add(1) & 0xFFFF);
    // Zero is the failure result, so it cannot serve as a number.
    if (number == 0) continue;
    std::u16string name = nameFor(number);
    // CREATE_NEW tests and claims the name in one step; checking for existence first would let
    // another process take it in between. The empty file stays behind to reserve the name.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      if (!give(name)) {
        // The length is checked only after creation, so a name that does not fit must have its
        // file removed again.
        DeleteFileW(name.c_str());
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
      }
      return number;
    }
    // Only a taken name is worth another number. Other failures would repeat, so they end the
    // search with the error CreateFileW left.
    if (GetLastError() != ERROR_FILE_EXISTS) return 0;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

DWORD GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer,
                       LPWSTR* lpFilePart) {
  if (!lpFileName || !*lpFileName) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::u16string full = pt::FullWindowsPath(pt::WideView(lpFileName));
  // When the buffer is too short, neither it nor lpFilePart is written; the result is the size
  // needed, terminator included.
  if (!lpBuffer || nBufferLength < full.size() + 1) return static_cast<DWORD>(full.size() + 1);
  std::memcpy(lpBuffer, full.c_str(), (full.size() + 1) * sizeof(WCHAR));
  if (lpFilePart) {
    // For "C:\dir\f.txt" the last separator is at 6, so the file part starts at lpBuffer + 7. A
    // path ending in a separator has no file part and yields null.
    size_t cut = full.find_last_of(u'\\');
    *lpFilePart =
        (cut == std::u16string::npos || cut + 1 == full.size()) ? nullptr : lpBuffer + cut + 1;
  }
  return static_cast<DWORD>(full.size());
}

DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  if (!lpFileName || !*lpFileName) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  // Converted back to UTF-8 before measuring, so the sizes below count bytes: a character such as
  // é takes two.
  std::string full = pt::Utf16ToUtf8(pt::FullWindowsPath(pt::Utf8ToUtf16(lpFileName)));
  if (!lpBuffer || nBufferLength < full.size() + 1) return static_cast<DWORD>(full.size() + 1);
  std::memcpy(lpBuffer, full.c_str(), full.size() + 1);
  if (lpFilePart) {
    size_t cut = full.find_last_of('\\');
    *lpFilePart =
        (cut == std::string::npos || cut + 1 == full.size()) ? nullptr : lpBuffer + cut + 1;
  }
  return static_cast<DWORD>(full.size());
}

UINT GetDriveTypeW(LPCWSTR lpRootPathName) {
  if (!lpRootPathName) return DRIVE_FIXED;
  std::u16string path(pt::WideView(lpRootPathName));
  // Tested before the drive letter: a server path counts as remote if it resolves and as having no
  // root otherwise.
  if (!pt::UncServer(path).empty()) {
    std::string native;
    return pt::ResolvePath(path, &native) ? DRIVE_REMOTE : DRIVE_NO_ROOT_DIR;
  }
  if (path.size() >= 2 && path[1] == u':') {
    // Drive C is reported as fixed without looking at the disk; other letters need an existing
    // folder behind them.
    if (towupper(path[0]) == u'C') return DRIVE_FIXED;
    struct stat st;
    // Only the root is looked up, so "D:\games" is judged by "D:\" alone, whether or not the
    // folder exists.
    std::string native = pt::ToNativePath(path.substr(0, 2) + u"\\");
    return stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
  }
  return DRIVE_NO_ROOT_DIR;
}
