/*
 * Keeps a table of open handles, keyed by device and inode, so that every name of a file leads to
 * the same share rules. Callers ask SharingAllows first; constructing a CFileObject then enters
 * its use in the table, and destroying it takes the entry out. Read may leave the system position
 * ahead of what the caller has consumed, so SettleReadAhead has to run before other code uses the
 * descriptor. The attribute functions combine mode bits with an extended attribute or an in-memory
 * table, guarded by the same lock as the handles.
 */
#include "win32/base/FileObject.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace pt {
namespace {

std::mutex& OpenLock() {
  // Allocated once and never destroyed, like both tables below, so handles closed during process
  // exit still find a valid lock.
  static auto* lock = new std::mutex;
  return *lock;
}

using FileKey = std::pair<dev_t, ino_t>;

std::multimap<FileKey, const FileUse*>& OpenFiles() {
  static auto* files = new std::multimap<FileKey, const FileUse*>;
  return *files;
}

// Where the attribute bits go when the file system keeps no extended attributes.
std::map<FileKey, DWORD>& StoredAttributes() {
  static auto* stored = new std::map<FileKey, DWORD>;
  return *stored;
}

constexpr const char* kAttributeName = "user.ptui.attributes";
constexpr DWORD kStoredBits = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY;
constexpr int64_t kEpochDifference = 11644473600LL;  // seconds from 1601 to 1970

}  // namespace

CFileObject::CFileObject(int fd, std::string path, const struct stat& st, FileUse use,
                         bool deleteOnClose)
    : fd_(fd),
      path_(std::move(path)),
      device_(st.st_dev),
      inode_(st.st_ino),
      use_(use),
      directory_(S_ISDIR(st.st_mode)),
      deleteOnClose_(deleteOnClose) {
  std::lock_guard<std::mutex> lock(OpenLock());
  // The table holds a pointer to use_, not a copy, so the object must stay at its address until
  // the destructor removes the entry.
  OpenFiles().emplace(FileKey(device_, inode_), &use_);
}

CFileObject::~CFileObject() {
  {
    std::lock_guard<std::mutex> lock(OpenLock());
    auto range = OpenFiles().equal_range(FileKey(device_, inode_));
    for (auto it = range.first; it != range.second; ++it) {
      // Several handles may have the same key; comparing addresses removes just this handle's
      // entry.
      if (it->second == &use_) {
        OpenFiles().erase(it);
        break;
      }
    }
  }
  if (deleteOnClose_) unlink(path_.c_str());
  if (fd_ >= 0) close(fd_);
}

bool CFileObject::CanReadAhead() const {
  return use_.read && !use_.write && !(use_.share & FILE_SHARE_WRITE) && !directory_;
}

bool CFileObject::Read(char* out, size_t size, size_t* got) {
  constexpr size_t kAheadBlock = 256 * 1024;
  std::lock_guard<std::mutex> lock(readLock_);
  *got = 0;
  // Requests of a full block or more go straight into the caller's buffer, after any bytes still
  // held in ahead_ are used up.
  bool ahead = CanReadAhead() && size < kAheadBlock;
  while (*got < size) {
    if (aheadAt_ < ahead_.size()) {
      size_t take = std::min(size - *got, ahead_.size() - aheadAt_);
      memcpy(out + *got, ahead_.data() + aheadAt_, take);
      aheadAt_ += take;
      *got += take;
      continue;
    }
    char* into = out + *got;
    size_t want = size - *got;
    if (ahead) {
      ahead_.resize(kAheadBlock);
      aheadAt_ = 0;
      into = ahead_.data();
      want = kAheadBlock;
    }
    ssize_t n = read(fd_, into, want);
    // Trimmed to what arrived, and to nothing on failure or end of file, so the next pass never
    // copies stale bytes.
    if (ahead) ahead_.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!ahead) *got += static_cast<size_t>(n);
  }
  return true;
}

void CFileObject::SettleReadAhead() {
  std::lock_guard<std::mutex> lock(readLock_);
  // With 262144 bytes buffered and 100 consumed, this moves the position back by 262044.
  if (aheadAt_ < ahead_.size()) lseek(fd_, -static_cast<off_t>(ahead_.size() - aheadAt_), SEEK_CUR);
  ahead_.clear();
  aheadAt_ = 0;
}

bool SharingAllows(const struct stat& st, const FileUse& wanted) {
  // A handle without data access (none, or attributes only) takes no part in sharing: it
  // conflicts with no handle and no handle conflicts with it.
  auto usesData = [](const FileUse& use) { return use.read || use.write || use.remove; };
  if (!usesData(wanted)) return true;
  std::lock_guard<std::mutex> lock(OpenLock());
  auto range = OpenFiles().equal_range(FileKey(st.st_dev, st.st_ino));
  for (auto it = range.first; it != range.second; ++it) {
    const FileUse& open = *it->second;
    if (!usesData(open)) continue;
    // Checked both ways: the open handle must share what is wanted, and below, the newcomer must
    // share what the open handle already does. An open reader sharing only reading refuses a
    // writer, however much the writer shares.
    if ((wanted.read && !(open.share & FILE_SHARE_READ)) ||
        (wanted.write && !(open.share & FILE_SHARE_WRITE)) ||
        (wanted.remove && !(open.share & FILE_SHARE_DELETE)))
      return false;
    if ((open.read && !(wanted.share & FILE_SHARE_READ)) ||
        (open.write && !(wanted.share & FILE_SHARE_WRITE)) ||
        (open.remove && !(wanted.share & FILE_SHARE_DELETE)))
      return false;
  }
  return true;
}

bool IsReadOnly(const std::string&, const struct stat& st) {
  return !S_ISDIR(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

DWORD AttributesOf(const std::string& native, const struct stat& st) {
  bool directory = S_ISDIR(st.st_mode);
  DWORD stored = directory ? 0 : FILE_ATTRIBUTE_ARCHIVE;
  char text[16] = {};
  ssize_t length = getxattr(native.c_str(), kAttributeName, text, sizeof(text) - 1);
  // A stored "0" has length 1 and counts, so a file whose archive bit was cleared does not fall
  // back to the default.
  if (length > 0) {
    stored = static_cast<DWORD>(std::strtoul(text, nullptr, 10)) & kStoredBits;
  } else {
    std::lock_guard<std::mutex> lock(OpenLock());
    auto it = StoredAttributes().find(FileKey(st.st_dev, st.st_ino));
    if (it != StoredAttributes().end()) stored = it->second;
  }
  DWORD attributes = stored;
  if (directory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (IsReadOnly(native, st)) attributes |= FILE_ATTRIBUTE_READONLY;
  return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

bool StoreAttributes(const std::string& native, const struct stat& st, DWORD attributes) {
  if (!S_ISDIR(st.st_mode)) {
    mode_t mode = st.st_mode & 07777;
    // Read-only turns 0644 into 0444; clearing it turns 0444 back into 0644, for the owner only. A
    // file with some write bit keeps its mode.
    mode_t wanted = (attributes & FILE_ATTRIBUTE_READONLY)
                        ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH))
                        : (IsReadOnly(native, st) ? (mode | S_IWUSR) : mode);
    if (wanted != mode && chmod(native.c_str(), wanted) != 0) return false;
  }
  DWORD stored = attributes & kStoredBits;
  std::string text = std::to_string(stored);
  // Any failure here falls back to memory, so false comes only from chmod, with errno set.
  if (setxattr(native.c_str(), kAttributeName, text.data(), text.size(), 0) == 0) return true;
  std::lock_guard<std::mutex> lock(OpenLock());
  StoredAttributes()[FileKey(st.st_dev, st.st_ino)] = stored;
  return true;
}

DWORD MissingFileError(const std::string& native) {
  size_t slash = native.find_last_of('/');
  if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
  std::string folder = slash == 0 ? "/" : native.substr(0, slash);
  struct stat st;
  return (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? ERROR_FILE_NOT_FOUND
                                                                 : ERROR_PATH_NOT_FOUND;
}

bool MakeFolders(const std::string& native) {
  for (size_t at = 1; at <= native.size(); ++at) {
    // For "/a/b" this tries "/a", then "/a/b". Failures such as an existing folder are ignored;
    // the stat below decides.
    if (at == native.size() || native[at] == '/') mkdir(native.substr(0, at).c_str(), 0777);
  }
  struct stat st;
  return stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FILETIME ToFileTime(const struct timespec& time) {
  // The Unix epoch gives 116444736000000000 ticks: high part 0x019DB1DE, low part 0xD53E8000.
  uint64_t ticks = static_cast<uint64_t>(time.tv_sec + kEpochDifference) * 10000000ULL +
                   static_cast<uint64_t>(time.tv_nsec / 100);
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

struct timespec FromFileTime(const FILETIME& time) {
  uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  struct timespec out;
  out.tv_sec = static_cast<time_t>(ticks / 10000000ULL) - kEpochDifference;
  out.tv_nsec = static_cast<long>((ticks % 10000000ULL) * 100);
  return out;
}

}  // namespace pt
