#include "vadorar/Thread.h"

#include <atomic>

#include "vadorar/ThreadHooks.h"
#include "win32/WinCore.h"

namespace pt::vadorar {
namespace {

std::atomic<int> g_failCreations{0};

}  // namespace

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

DWORD WINAPI RunBody(LPVOID body) { return static_cast<IThread*>(body)->Run(); }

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
  m_handle = CreateThread(nullptr, 0, RunBody, body, 0, &m_threadId);
  if (!m_handle) m_threadId = 0;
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
