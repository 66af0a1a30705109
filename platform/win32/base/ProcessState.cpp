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

void Reset() {
  std::lock_guard<std::mutex> lock(Lock());
  Get() = State();
}

std::string ExecutablePath() {
  {
    std::lock_guard<std::mutex> lock(Lock());
    if (!Get().executablePath.empty()) return Get().executablePath;
  }
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string("/proc/self/exe");
}

}  // namespace pt::process
