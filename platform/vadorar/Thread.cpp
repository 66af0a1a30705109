#include "vadorar/Thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "vadorar/ThreadHooks.h"
#include "win32/WinCore.h"

namespace pt::vadorar {
namespace {

std::atomic<int> g_failCreations{0};

// The bodies started and not yet returned, for the hosts that wait for what workers post.
std::mutex g_bodiesLock;
std::condition_variable g_bodiesEnded;
int g_runningBodies = 0;

}  // namespace

void BodyStarting() {
  std::lock_guard<std::mutex> guard(g_bodiesLock);
  ++g_runningBodies;
}

void BodyEnded() {
  {
    std::lock_guard<std::mutex> guard(g_bodiesLock);
    --g_runningBodies;
  }
  g_bodiesEnded.notify_all();
}

bool WaitForThreadBodies(unsigned milliseconds) {
  std::unique_lock<std::mutex> guard(g_bodiesLock);
  return g_bodiesEnded.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                [] { return g_runningBodies == 0; });
}

void FailThreadCreations(int count) { g_failCreations = count > 0 ? count : 0; }

bool TakeThreadCreationFailure() {
  int left = g_failCreations.load();
  while (left > 0)
    if (g_failCreations.compare_exchange_weak(left, left - 1)) return true;
  return false;
}

}  // namespace pt::vadorar

namespace Vrel {
namespace {

// The count drops only after Run returned: whatever the body posted is in its queue by then.
DWORD WINAPI RunBody(LPVOID body) {
  const DWORD code = static_cast<IThread*>(body)->Run();
  pt::vadorar::BodyEnded();
  return code;
}

}  // namespace

CThread::~CThread() {
  if (IsValid()) Stop();
}

bool CThread::Create(IThread* body) {
  if (!body || IsValid()) return false;
  if (pt::vadorar::TakeThreadCreationFailure()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  pt::vadorar::BodyStarting();
  m_handle = CreateThread(nullptr, 0, RunBody, body, 0, &m_threadId);
  if (!m_handle) {
    m_threadId = 0;
    pt::vadorar::BodyEnded();
  }
  return m_handle != nullptr;
}

void CThread::Detach() {
  if (m_handle) CloseHandle(m_handle);
  m_handle = nullptr;
  m_threadId = 0;
}

bool CThread::Stop(DWORD milliseconds) {
  if (!IsValid()) return true;
  bool ended = WaitForSingleObject(m_handle, milliseconds) == WAIT_OBJECT_0;
  if (!ended) OutputDebugStringA("Vrel::CThread::Stop: the thread is still running; left detached");
  Detach();
  return ended;
}

}  // namespace Vrel
