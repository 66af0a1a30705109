#pragma once
// A critical section: one thread at a time holds it, and the holder may take it again (each
// Lock is matched by one Unlock). CCriticalGuard holds one for a scope.

#include <mutex>

namespace Vrel {

class CCritical {
 public:
  CCritical() = default;
  CCritical(const CCritical&) = delete;
  CCritical& operator=(const CCritical&) = delete;

  void Lock() { m_mutex.lock(); }
  void Unlock() { m_mutex.unlock(); }
  // Takes it when no other thread holds it; false (without waiting) otherwise.
  bool TryLock() { return m_mutex.try_lock(); }

 private:
  std::recursive_mutex m_mutex;
};

class CCriticalGuard {
 public:
  explicit CCriticalGuard(CCritical& critical) : m_critical(critical) { m_critical.Lock(); }
  ~CCriticalGuard() { m_critical.Unlock(); }
  CCriticalGuard(const CCriticalGuard&) = delete;
  CCriticalGuard& operator=(const CCriticalGuard&) = delete;

 private:
  CCritical& m_critical;
};

}  // namespace Vrel
