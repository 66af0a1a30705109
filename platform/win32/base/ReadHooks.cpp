#include "win32/base/ReadHooks.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace pt::reads {
namespace {

struct ReadState {
  std::set<std::string> held;
  std::map<std::string, int> waiting;  // readers held, per file
  std::map<std::string, int> failures;
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::condition_variable& Changed() {
  static std::condition_variable changed;
  return changed;
}
ReadState& Get() {
  static ReadState state;
  return state;
}
// Reads of files no test touches skip the lock.
std::atomic<bool> g_any{false};

void Touch() { g_any = !Get().held.empty() || !Get().failures.empty(); }

}  // namespace

bool BeforeRead(const std::string& native) {
  if (!g_any.load(std::memory_order_acquire)) return true;
  std::unique_lock<std::mutex> lock(Lock());
  ReadState& s = Get();
  if (s.held.count(native)) {
    ++s.waiting[native];
    Changed().notify_all();
    Changed().wait(lock, [&] { return !Get().held.count(native); });
    if (--s.waiting[native] == 0) s.waiting.erase(native);
  }
  auto failing = s.failures.find(native);
  if (failing == s.failures.end()) return true;
  if (--failing->second == 0) s.failures.erase(failing);
  Touch();
  return false;
}

void SetHeld(const std::string& native, bool held) {
  std::lock_guard<std::mutex> lock(Lock());
  if (held) Get().held.insert(native);
  else Get().held.erase(native);
  Touch();
  Changed().notify_all();
}

void WaitForHeld(const std::string& native) {
  std::unique_lock<std::mutex> lock(Lock());
  Changed().wait(lock, [&] { return Get().waiting.count(native) != 0; });
}

void FailNext(const std::string& native, int count) {
  std::lock_guard<std::mutex> lock(Lock());
  if (count > 0) Get().failures[native] = count;
  else Get().failures.erase(native);
  Touch();
}

void Reset() {
  std::lock_guard<std::mutex> lock(Lock());
  Get().held.clear();
  Get().failures.clear();
  Touch();
  Changed().notify_all();
}

}  // namespace pt::reads
