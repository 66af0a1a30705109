#include "win32/base/ProcessState.h"

#include <unistd.h>

namespace pt::process {

std::mutex& Lock() {
  static auto* lock = new std::mutex;
  return *lock;
}

State& Get() {
  static auto* state = new State;
  return *state;
}

std::condition_variable& Changed() {
  static auto* changed = new std::condition_variable;
  return *changed;
}

void Reset() {
  std::lock_guard<std::mutex> lock(Lock());
  // Callers held at a slow server keep their places in the list until they leave.
  auto held = std::move(Get().heldAtServers);
  Get() = State();
  Get().heldAtServers = std::move(held);
  Changed().notify_all();
}

std::string ExecutablePath() {
  {
    std::lock_guard<std::mutex> lock(Lock());
    if (!Get().executablePath.empty()) return Get().executablePath;
  }
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  return length > 0 ? std::string(buffer, static_cast<size_t>(length))
                    : std::string("/proc/self/exe");
}

}  // namespace pt::process
