#pragma once
// What the tray icon manager keeps to itself, for tests.

#include "notifications/NotifyIconMgr.h"

class CNotifyIconMgrTestApi {
 public:
  explicit CNotifyIconMgrTestApi(const CNotifyIconMgr& tray) : m_tray(tray) {}

  UINT PendingIcon() const { return m_tray.m_pendingIcon; }
  bool IsFlashing() const { return m_tray.m_flashing; }
  bool IsRetryArmed() const { return m_tray.m_retryTimer.IsRunning(); }
  // The resource id whose loaded icon is this handle; 0 for none.
  UINT IconIdOf(HICON icon) const {
    for (const auto& [id, handle] : m_tray.m_icons)
      if (handle == icon) return id;
    return 0;
  }

 private:
  const CNotifyIconMgr& m_tray;
};
