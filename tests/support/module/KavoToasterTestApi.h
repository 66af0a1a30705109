#pragma once
// What the in-app toaster holds: its shown windows in stacking order and its queue.

#include <vector>

#include "notifications/toasts/ClearKavoToastWindow.h"
#include "notifications/toasts/KavoToastNotifier.h"
#include "notifications/toasts/KavoToastNotifierWnd.h"

class CKavoToasterTestApi {
 public:
  explicit CKavoToasterTestApi(CKavoToastNotifier& toaster) : m_toaster(toaster) {}

  std::vector<CKavoToastNotifierWnd*> Shown() const {
    std::vector<CKavoToastNotifierWnd*> out;
    for (auto& wnd : m_toaster.m_shown) out.push_back(wnd.get());
    return out;
  }
  size_t PendingCount() const { return m_toaster.m_pending.size(); }
  size_t PoolCount() const { return m_toaster.m_pool.size(); }
  HWND ClearAllWindow() const {
    return m_toaster.m_clearAll ? m_toaster.m_clearAll->GetHWND() : nullptr;
  }

 private:
  CKavoToastNotifier& m_toaster;
};
