#include "chat/services/ChatTaskQueue.h"

#include <chrono>
#include <thread>

#include "win32/WinCore.h"

ChatTaskQueue::~ChatTaskQueue() { Stop(); }

int ChatTaskQueue::Start() {
  if (m_bRunning) {
    if (!m_bStopRequest) return 1;
    // A task asked the worker to end. The worker cannot wait for its own end, so only the
    // owner's thread finishes that stop and starts a fresh worker.
    if (OnWorkerThread()) return 0;
    Stop();
  }
  m_bStopRequest = 0;
  m_wake.Unsignal();
  if (!StartThreadHandle(&m_thread, &ThreadProc, this)) return 0;
  m_bRunning = 1;
  return 1;
}

int ChatTaskQueue::Stop() {
  if (!m_bRunning) return 1;
  m_bStopRequest = 1;
  m_wake.Signal();
  // Joining from the worker would wait forever; it ends on its own after the running task.
  if (OnWorkerThread()) return 1;
  JoinThreadHandle(&m_thread);
  std::list<std::unique_ptr<DuiLib::CDelegateBase>> dropped;
  {
    Vrel::CCriticalGuard guard(m_lock);
    m_index.clear();
    dropped.swap(m_tasks);
  }
  m_bRunning = 0;
  return 1;
}

int ChatTaskQueue::Post(const DuiLib::CDelegateBase& task) {
  if (!m_bRunning || m_bStopRequest) return 0;
  {
    Vrel::CCriticalGuard guard(m_lock);
    if (m_index.count(&task)) return 1;
    m_tasks.emplace_back(task.Copy());
    m_index.insert(m_tasks.back().get());
  }
  m_wake.Signal();
  return 1;
}

bool ChatTaskQueue::WaitUntilIdle(unsigned ms, bool* hadWork) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (bool first = true;; first = false) {
    bool idle;
    {
      Vrel::CCriticalGuard guard(m_lock);
      idle = m_tasks.empty() || !m_bRunning;
    }
    if (first && hadWork) *hadWork = !idle;
    if (idle) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

unsigned WINAPI ChatTaskQueue::ThreadProc(void* param) {
  if (param) static_cast<ChatTaskQueue*>(param)->RunWorker();
  return 0;
}

void ChatTaskQueue::RunWorker() {
  while (!m_bStopRequest) {
    m_wake.Wait();
    // A post after this still finds its task in the drain below: it queues before it signals.
    m_wake.Unsignal();
    while (!m_bStopRequest) {
      DuiLib::CDelegateBase* task = FrontTask();
      if (!task) break;
      // Called without the lock, so the task may post further tasks.
      (*task)(nullptr);
      // The copy is deleted here, after the lock is left.
      PopFrontTask();
    }
  }
}

DuiLib::CDelegateBase* ChatTaskQueue::FrontTask() {
  Vrel::CCriticalGuard guard(m_lock);
  return m_tasks.empty() ? nullptr : m_tasks.front().get();
}

std::unique_ptr<DuiLib::CDelegateBase> ChatTaskQueue::PopFrontTask() {
  Vrel::CCriticalGuard guard(m_lock);
  std::unique_ptr<DuiLib::CDelegateBase> task = std::move(m_tasks.front());
  m_tasks.pop_front();
  m_index.erase(task.get());
  return task;
}

bool ChatTaskQueue::OnWorkerThread() const {
  return m_thread.hThread && GetCurrentThreadId() == m_thread.nThreadId;
}
