#include "win32/Wtl.h"

#include <algorithm>
#include <memory>

#include "win32/WinCore.h"

namespace {

thread_local std::unique_ptr<WTL::CMessageLoop> t_loop;

// A pump that never becomes idle (a handler that posts to itself each time) would hang the
// caller; past this many messages it stops and says so.
constexpr int kPumpLimit = 10'000'000;

template <typename T>
BOOL AddOnce(std::vector<T*>& list, T* item) {
  if (!item) return FALSE;
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  return TRUE;
}

template <typename T>
BOOL RemoveFrom(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return FALSE;
  list.erase(it);
  return TRUE;
}

bool IsIdleMessage(const MSG& msg) {
  return msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE && msg.message != WM_PAINT &&
         msg.message != 0x0118;  // the caret blink
}

}  // namespace

namespace WTL {

BOOL CMessageLoop::AddMessageFilter(CMessageFilter* pMessageFilter) {
  return AddOnce(m_aMsgFilter, pMessageFilter);
}
BOOL CMessageLoop::RemoveMessageFilter(CMessageFilter* pMessageFilter) {
  return RemoveFrom(m_aMsgFilter, pMessageFilter);
}
BOOL CMessageLoop::AddIdleHandler(CIdleHandler* pIdleHandler) {
  return AddOnce(m_aIdleHandler, pIdleHandler);
}
BOOL CMessageLoop::RemoveIdleHandler(CIdleHandler* pIdleHandler) {
  return RemoveFrom(m_aIdleHandler, pIdleHandler);
}

BOOL CMessageLoop::PreTranslateMessage(MSG* pMsg) {
  // A filter may add or remove filters while it runs: walk a copy, and skip any that
  // were removed meanwhile.
  std::vector<CMessageFilter*> filters = m_aMsgFilter;
  for (CMessageFilter* filter : filters) {
    if (std::find(m_aMsgFilter.begin(), m_aMsgFilter.end(), filter) == m_aMsgFilter.end()) continue;
    if (filter->PreTranslateMessage(pMsg)) return TRUE;
  }
  return FALSE;
}

BOOL CMessageLoop::OnIdle(int) {
  std::vector<CIdleHandler*> handlers = m_aIdleHandler;
  for (CIdleHandler* handler : handlers) {
    if (std::find(m_aIdleHandler.begin(), m_aIdleHandler.end(), handler) == m_aIdleHandler.end())
      continue;
    handler->OnIdle();
  }
  return FALSE;
}

void CMessageLoop::DispatchOne(MSG* pMsg) {
  if (PreTranslateMessage(pMsg)) return;
  TranslateMessage(pMsg);
  DispatchMessageW(pMsg);
}

int CMessageLoop::Run() {
  bool doIdle = true;
  int idleCount = 0;
  for (;;) {
    MSG peek;
    while (doIdle && !PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(idleCount++)) doIdle = false;
    }
    BOOL ret = GetMessageW(&m_msg, nullptr, 0, 0);
    if (ret == -1) continue;
    if (!ret) break;
    MSG msg = m_msg;
    DispatchOne(&msg);
    if (IsIdleMessage(msg)) {
      doIdle = true;
      idleCount = 0;
    }
  }
  return static_cast<int>(m_msg.wParam);
}

}  // namespace WTL

namespace pt {

WTL::CMessageLoop* CurrentMessageLoop() {
  if (!t_loop) t_loop = std::make_unique<WTL::CMessageLoop>();
  return t_loop.get();
}

void ResetCurrentMessageLoop() { t_loop.reset(); }

int PumpMessagesUntilIdle() {
  int handled = 0;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    CurrentMessageLoop()->DispatchOne(&msg);
    if (++handled >= kPumpLimit) {
      OutputDebugStringA("PumpMessagesUntilIdle: the queue never became idle; stopped");
      break;
    }
  }
  return handled;
}

}  // namespace pt
