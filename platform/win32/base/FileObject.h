#pragma once
// An open file or folder behind a file handle, the share rules between open handles of the
// same file, and the attribute bits Linux has no place for.

#include <sys/stat.h>

#include <mutex>
#include <string>
#include <vector>

#include "win32/WinBase.h"
#include "win32/base/KernelObject.h"

namespace pt {

// What an open handle does with its file and what it lets others do.
struct FileUse {
  bool read = false;
  bool write = false;
  bool remove = false;
  DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
};

class CFileObject : public CKernelObject {
 public:
  CFileObject(int fd, std::string path, const struct stat& st, FileUse use, bool deleteOnClose);
  ~CFileObject() override;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const FileUse& use() const { return use_; }
  bool isDirectory() const { return directory_; }

  // Reads up to size bytes at the handle's position, as ReadFile does: fewer only at the end
  // of the file. A handle that cannot write, and that lets no one else write, reads ahead in
  // large blocks, as the system's file cache does: nothing can change the file under it.
  // False with errno set when the system read fails.
  bool Read(char* out, size_t size, size_t* got);
  // Puts the system position back where the handle's reads stand, before anything else uses
  // or moves it.
  void SettleReadAhead();

 private:
  bool CanReadAhead() const;

  std::mutex readLock_;
  std::vector<char> ahead_;  // bytes read from the file past the handle's position
  size_t aheadAt_ = 0;
  int fd_;
  std::string path_;
  dev_t device_;
  ino_t inode_;
  FileUse use_;
  bool directory_;
  bool deleteOnClose_;
};

// False when an open handle of the file (st) conflicts with the wanted use.
bool SharingAllows(const struct stat& st, const FileUse& wanted);

// FILE_ATTRIBUTE_* of a file: directory and read-only from the file system, hidden, system,
// archive and temporary kept beside it (an extended attribute, else in memory).
DWORD AttributesOf(const std::string& native, const struct stat& st);
bool StoreAttributes(const std::string& native, const struct stat& st, DWORD attributes);
bool IsReadOnly(const std::string& native, const struct stat& st);

// ERROR_PATH_NOT_FOUND when the folder of native is missing, else ERROR_FILE_NOT_FOUND.
DWORD MissingFileError(const std::string& native);

// Creates the folder and its missing parents (like mkdir -p); true when it exists after.
bool MakeFolders(const std::string& native);

// 100-ns units since 1601, as FILETIME keeps them.
FILETIME ToFileTime(const struct timespec& time);
struct timespec FromFileTime(const FILETIME& time);

}  // namespace pt
