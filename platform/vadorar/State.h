#pragma once
// An event that threads wait on: created unsignalled, manual reset. Signal wakes every waiter
// and the event stays signalled until Unsignal, so a signal given before anyone waits is not
// lost.

#include <condition_variable>
#include <mutex>

namespace Vrel {

class CState {
 public:
  CState() = default;
  CState(const CState&) = delete;
  CState& operator=(const CState&) = delete;

  void Signal() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_signaled = true;
    }
    m_wake.notify_all();
  }
  void Unsignal() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signaled = false;
  }
  // Returns once the event is signalled (at once when it is already), without time limit;
  // it stays signalled.
  void Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_signaled; });
  }
  bool IsSignaled() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_signaled;
  }

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_signaled = false;
};

}  // namespace Vrel
