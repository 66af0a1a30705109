// Files through the C runtime, with the path rules of the stand-in.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "win32/Path.h"
#include "win32/WideCrt.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/base/FileObject.h"

namespace {

// "rb", "rb+", "wt", "r, ccs=UTF-8": the C library takes the letters it knows.
std::string NativeMode(std::u16string_view mode) {
  // Letters outside r, w, a, x and "+" are dropped, and a comma ends the scan so that an encoding
  // suffix adds no letters of its own. "rb+" gives "r+", and "r, ccs=UTF-8" gives "r".
  std::string out;
  for (char16_t c : mode) {
    if (c == u',') break;
    if (c == u'r' || c == u'w' || c == u'a' || c == u'+' || c == u'x') out += static_cast<char>(c);
  }
  return out;
}

// The C runtime opens files sharing reading and writing: a file held without write
// sharing cannot be opened to write, nor one held without read sharing to read.
FILE* Open(const std::u16string& path, const std::u16string& mode) {
  std::string native;
  if (!pt::ResolvePath(path, &native)) {
    errno = ENOENT;
    return nullptr;
  }
  std::string how = NativeMode(mode);
  // The checks below need a file that is already there. When stat fails they are skipped, and
  // fopen creates the file or sets errno itself.
  struct stat st;
  if (stat(native.c_str(), &st) == 0) {
    // A folder is no file to open, in any mode.
    if (S_ISDIR(st.st_mode)) {
      errno = EACCES;
      return nullptr;
    }
    pt::FileUse use;
    // A "+" counts as both reading and writing, so "w+" must pass the sharing test for both, while
    // "a" is tested for writing alone.
    use.read = how.find_first_of("r+") != std::string::npos;
    use.write = how.find_first_of("wa+") != std::string::npos;
    use.share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    if (!pt::SharingAllows(st, use)) {
      errno = EACCES;
      return nullptr;
    }
  }
  return fopen(native.c_str(), how.c_str());
}

// Shared by _wstat64 and _stat64, which differ in how they decode the path. The buffer is written
// once everything has succeeded, so a failed call leaves it as it was.
int Stat(const std::u16string& path, struct _stat64* buffer) {
  std::string native;
  if (!buffer) {
    errno = EINVAL;
    return -1;
  }
  if (!pt::ResolvePath(path, &native)) {
    errno = ENOENT;
    return -1;
  }
  struct stat st;
  if (stat(native.c_str(), &st) != 0) return -1;
  *buffer = {};
  buffer->st_dev = static_cast<uint32_t>(st.st_dev);
  // The field keeps the low 16 bits of the inode number, so two files can show the same value
  // here.
  buffer->st_ino = static_cast<uint16_t>(st.st_ino);
  // Folders and regular files get a type bit; anything else, such as a pipe, has permission bits
  // alone. A folder with mode 0755 gives _S_IFDIR | 0755.
  buffer->st_mode = static_cast<uint16_t>((S_ISDIR(st.st_mode)   ? _S_IFDIR
                                           : S_ISREG(st.st_mode) ? _S_IFREG
                                                                 : 0) |
                                          (st.st_mode & 0777));
  buffer->st_nlink = static_cast<int16_t>(st.st_nlink);
  buffer->st_size = st.st_size;
#ifdef st_mtime
  // Where the system header defines st_mtime as a macro, that name cannot be used as a plain
  // field, so the seconds are reached through the timespec members.
  buffer->st_atim.tv_sec = st.st_atim.tv_sec;
  buffer->st_mtim.tv_sec = st.st_mtim.tv_sec;
  buffer->st_ctim.tv_sec = st.st_ctim.tv_sec;
#else
  buffer->st_atime = st.st_atime;
  buffer->st_mtime = st.st_mtime;
  buffer->st_ctime = st.st_ctime;
#endif
  return 0;
}

}  // namespace

FILE* _wfopen(const WCHAR* filename, const WCHAR* mode) {
  if (!filename || !mode) {
    errno = EINVAL;
    return nullptr;
  }
  return Open(std::u16string(pt::WideView(filename)), std::u16string(pt::WideView(mode)));
}

errno_t _wfopen_s(FILE** file, const WCHAR* filename, const WCHAR* mode) {
  if (!file) return EINVAL;
  *file = _wfopen(filename, mode);
  // Open and _wfopen leave the reason in errno when they return null, so errno must be read before
  // anything else can change it.
  return *file ? 0 : errno;
}

errno_t fopen_s(FILE** file, const char* filename, const char* mode) {
  if (!file) return EINVAL;
  *file = nullptr;
  // The output is already null here, so a caller that ignores the result does not go on with an
  // old pointer.
  if (!filename || !mode) return EINVAL;
  *file = Open(pt::Utf8ToUtf16(filename), pt::Utf8ToUtf16(mode));
  return *file ? 0 : errno;
}

int _fseeki64(FILE* stream, int64_t offset, int origin) {
  if (!stream) {
    errno = EINVAL;
    return -1;
  }
  return fseeko(stream, static_cast<off_t>(offset), origin);
}

int64_t _ftelli64(FILE* stream) {
  if (!stream) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int64_t>(ftello(stream));
}

int _wstat64(const WCHAR* path, struct _stat64* buffer) {
  if (!path) {
    errno = EINVAL;
    return -1;
  }
  return Stat(std::u16string(pt::WideView(path)), buffer);
}

int _stat64(const char* path, struct _stat64* buffer) {
  if (!path) {
    errno = EINVAL;
    return -1;
  }
  return Stat(pt::Utf8ToUtf16(path), buffer);
}
