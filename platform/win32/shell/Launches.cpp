/*
 * Records shell launches and holds scripted failures in one process-wide object behind one mutex.
 * ShellExecute failures are a countdown that each take uses up, whereas the dispatch failure stays
 * until set again or cleared.
 */
#include "win32/shell/Launches.h"

namespace pt {

Launches& Launches::Instance() {
  static Launches launches;
  return launches;
}

void Launches::Record(ShellLaunchRecord launch) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_launches.push_back(std::move(launch));
}

std::vector<ShellLaunchRecord> Launches::All() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_launches;
}

void Launches::ScriptShellExecuteFailures(int count, INT_PTR value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failures = count;
  m_failureValue = value;
}

// Checks and counts down under one lock, so two threads cannot take the same failure. After
// scripting count 2 and value 5, two calls give 5 and the third returns false, leaving *value
// untouched.
bool Launches::TakeShellExecuteFailure(INT_PTR* value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_failures <= 0) return false;
  --m_failures;
  *value = m_failureValue;
  return true;
}

void Launches::SetDispatchFailure(ShellDispatchFailure step) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_dispatchFailure = step;
}

ShellDispatchFailure Launches::DispatchFailure() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_dispatchFailure;
}

void Launches::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_launches.clear();
  m_failures = 0;
  m_failureValue = 0;
  m_dispatchFailure = ShellDispatchFailure::kNone;
}

}  // namespace pt
