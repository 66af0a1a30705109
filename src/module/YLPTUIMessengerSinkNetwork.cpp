// The messenger face: whether a network path can be reached, answered from a cache that
// workers fill, so that a server that does not answer never holds the UI thread.

#include "module/YLPTUIMessengerSink.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

// One stat of a network path, shared by the face that asked and the worker that runs it:
// the worker may outlive the face (a server can hold it for as long as it likes), so it
// touches nothing of the face.
struct CYLPTUIMessengerSink::NetworkCheck {
  static constexpr int kRunning = -1;
  std::atomic<int> answer{kRunning};  // 1 reachable, 0 not
};

namespace {

// An answer about a network root is trusted this long before the root is asked again.
constexpr int64_t kNetworkRootRecheckSeconds = 30;
constexpr UINT kDriveRemote = 4;

// The checks running on workers, of every face.
struct RunningChecks {
  std::mutex lock;
  std::condition_variable ended;
  int count = 0;
};

RunningChecks& Running() {
  // Never destroyed: a worker held at a server may still end after the module is gone.
  static auto* running = new RunningChecks;
  return *running;
}

void CheckEnded() {
  RunningChecks& running = Running();
  std::lock_guard<std::mutex> lock(running.lock);
  --running.count;
  running.ended.notify_all();
}

// The network root of a path: "\\server" for a UNC path, "X:\" for a path on a remote
// drive; empty when the path is local or names no server.
Vrel::CStringW NetworkRootOf(const Vrel::CStringW& path) {
  if (path.GetLength() >= 2 && path[0] == u'\\' && path[1] == u'\\') {
    const int end = path.Find(u'\\', 2);
    return end < 0 ? Vrel::CStringW() : path.Left(end);
  }
  const Vrel::CStringW root = path.Left(2) + u'\\';
  return GetDriveTypeW(root) == kDriveRemote ? root : Vrel::CStringW();
}

}  // namespace

std::shared_ptr<CYLPTUIMessengerSink::NetworkCheck> CYLPTUIMessengerSink::StartNetworkCheck(
    const Vrel::CStringW& path) {
  auto check = std::make_shared<NetworkCheck>();
  {
    std::lock_guard<std::mutex> lock(Running().lock);
    ++Running().count;
  }
  std::string narrow = pt::Utf16ToUtf8(path.View());
  try {
    // Detached: the face never waits for a server, not even while it is destroyed.
    std::thread([narrow = std::move(narrow), check]() mutable {
      struct _stat64 info;
      check->answer = _stat64(narrow.c_str(), &info) == 0 ? 1 : 0;
      check.reset();
      CheckEnded();
    }).detach();
  } catch (const std::system_error&) {
    // No worker to be had: the path counts as unreachable until the next check.
    check->answer = 0;
    CheckEnded();
  }
  return check;
}

void CYLPTUIMessengerSink::WaitForNetworkChecks() {
  RunningChecks& running = Running();
  std::unique_lock<std::mutex> lock(running.lock);
  running.ended.wait(lock, [&] { return running.count == 0; });
}

int CYLPTUIMessengerSink::IsNetworkPathReachable(const WCHAR* path) {
  const Vrel::CStringW full(path);
  if (full.IsEmpty()) return 0;
  const Vrel::CStringW root = NetworkRootOf(full);
  if (root.IsEmpty()) return 1;

  const int64_t now = Vrel::CTime::GetCurrentTime().GetTime();
  for (NetworkRootEntry& entry : m_networkRoots) {
    if (entry.root.CompareNoCase(root) != 0) continue;
    if (entry.running) {
      // Until the worker's answer arrives the root counts as unreachable; the answer is
      // stamped with the time it is taken in.
      const int answer = entry.running->answer.load();
      if (answer == NetworkCheck::kRunning) return 0;
      entry.running.reset();
      entry.reachable = answer == 1;
      entry.checkTick = Vrel::CTime::GetTickCount();
      entry.checkTime = now;
      return entry.reachable ? 1 : 0;
    }
    const int64_t elapsed = now - entry.checkTime;
    // A clock set back (elapsed below 0) keeps the cached answer too.
    if (elapsed < kNetworkRootRecheckSeconds) return entry.reachable ? 1 : 0;
    entry.running = StartNetworkCheck(full);
    return 0;
  }
  NetworkRootEntry entry;
  entry.root = root;
  entry.running = StartNetworkCheck(full);
  m_networkRoots.push_back(entry);
  return 0;
}
