#include "win32/base/FolderNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <mutex>
#include <set>
#include <unordered_map>

#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace pt {
namespace {

// A listing is watched before it is read, so a change made while it is read reaches it as
// a notice; applying a notice twice is harmless. Listings beyond the limit give up their
// watch, oldest use first, so the process stays well inside the user's watch limit.
constexpr size_t kMaxFolders = 64;

struct Listing {
  // Folded name -> the names on disk that fold to it, smallest first.
  std::unordered_map<std::u16string, std::set<std::string>> names;
  std::list<int>::iterator use;
};

class FolderNames {
 public:
  static FolderNames& Get() {
    // Never destroyed: lookups may come from other objects' destructors at exit.
    static FolderNames* names = new FolderNames;
    return *names;
  }

  bool Find(const std::string& folder, std::u16string_view wanted, std::string* found) {
    std::lock_guard<std::mutex> lock(mutex_);
    Drain();
    std::u16string key = LowerCase(wanted);
    Listing* listing = ListingOf(folder);
    if (!listing) return ReadOnce(folder, key, found);
    auto it = listing->names.find(key);
    if (it == listing->names.end() || it->second.empty()) return false;
    *found = *it->second.begin();
    return true;
  }

 private:
  FolderNames() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

  static void Add(Listing* listing, const std::string& name) {
    if (name == "." || name == "..") return;
    listing->names[LowerCase(Utf8ToUtf16(name))].insert(name);
  }

  static void Remove(Listing* listing, const std::string& name) {
    auto it = listing->names.find(LowerCase(Utf8ToUtf16(name)));
    if (it == listing->names.end()) return;
    it->second.erase(name);
    if (it->second.empty()) listing->names.erase(it);
  }

  static bool ReadAll(const std::string& folder, Listing* listing) {
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return false;
    while (dirent* entry = readdir(dir)) Add(listing, entry->d_name);
    closedir(dir);
    return true;
  }

  // Without a watch the folder is read for this lookup alone.
  static bool ReadOnce(const std::string& folder, const std::u16string& key, std::string* found) {
    Listing listing;
    if (!ReadAll(folder, &listing)) return false;
    auto it = listing.names.find(key);
    if (it == listing.names.end()) return false;
    *found = *it->second.begin();
    return true;
  }

  Listing* ListingOf(const std::string& folder) {
    if (fd_ < 0) return nullptr;
    auto known = folders_.find(folder);
    if (known != folders_.end()) {
      Listing& listing = listings_.at(known->second);
      uses_.splice(uses_.end(), uses_, listing.use);
      return &listing;
    }
    const char* path = folder.empty() ? "/" : folder.c_str();
    int wd = inotify_add_watch(fd_, path,
                               IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    if (wd < 0) return nullptr;
    // Two spellings of one folder share its watch and its listing.
    auto same = listings_.find(wd);
    if (same != listings_.end()) {
      folders_[folder] = wd;
      paths_[wd].push_back(folder);
      return &same->second;
    }
    Listing listing;
    if (!ReadAll(folder, &listing)) {
      inotify_rm_watch(fd_, wd);
      return nullptr;
    }
    uses_.push_back(wd);
    listing.use = std::prev(uses_.end());
    Listing& kept = listings_[wd] = std::move(listing);
    folders_[folder] = wd;
    paths_[wd].push_back(folder);
    if (uses_.size() > kMaxFolders) Forget(uses_.front(), true);
    return &kept;
  }

  void Forget(int wd, bool unwatch) {
    auto listing = listings_.find(wd);
    if (listing == listings_.end()) return;
    uses_.erase(listing->second.use);
    listings_.erase(listing);
    for (const auto& folder : paths_[wd]) folders_.erase(folder);
    paths_.erase(wd);
    if (unwatch) inotify_rm_watch(fd_, wd);
  }

  void ForgetAll() {
    for (const auto& entry : listings_) inotify_rm_watch(fd_, entry.first);
    listings_.clear();
    folders_.clear();
    paths_.clear();
    uses_.clear();
  }

  // Applies every notice queued so far: the kernel queues one before the change that
  // raises it returns, so whatever changed before this lookup is in the listing after it.
  void Drain() {
    if (fd_ < 0 || listings_.empty()) return;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->mask & IN_Q_OVERFLOW) {
          ForgetAll();
          continue;
        }
        if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
          Forget(event->wd, !(event->mask & IN_IGNORED));
          continue;
        }
        auto listing = listings_.find(event->wd);
        if (listing == listings_.end() || event->len == 0) continue;
        std::string name(event->name);
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) Add(&listing->second, name);
        else if (event->mask & (IN_DELETE | IN_MOVED_FROM)) Remove(&listing->second, name);
      }
    }
  }

  std::mutex mutex_;
  int fd_;
  std::unordered_map<int, Listing> listings_;
  std::unordered_map<std::string, int> folders_;
  std::unordered_map<int, std::vector<std::string>> paths_;
  std::list<int> uses_;  // watches, least recently used first
};

}  // namespace

bool FindNameNoCase(const std::string& folder, std::u16string_view wanted, std::string* found) {
  return FolderNames::Get().Find(folder, wanted, found);
}

}  // namespace pt
