#pragma once
// The desktop toaster: the one place through which the module shows and withdraws toasts.
// For now it holds the reminder gate and the base point: while the gate is clear,
// upcoming-meeting reminder toasts (kind 7) are dropped, so that reminders the backend
// replays around a reconnect do not pop up all at once; the base point is the screen point
// the in-app toasters stack from, kept by the main window across sign-ins.

#include "win32/WinTypes.h"

class CToasterMgr {
 public:
  static constexpr int kReminderToastKind = 7;

  static CToasterMgr* GetInstance();

  void SetReminderGate() { m_reminderGate = 1; }
  void ClearReminderGate() { m_reminderGate = 0; }
  bool IsReminderGateSet() const { return m_reminderGate != 0; }
  // Whether a toast of this kind may be shown as far as the gate is concerned.
  bool PassesReminderGate(int kind) const {
    return kind != kReminderToastKind || IsReminderGateSet();
  }

  void SetBasePoint(POINT pt) { m_basePoint = pt; }
  POINT GetBasePoint() const { return m_basePoint; }

  // The state its current desktop notifier reports; 0 while it has none, and no desktop
  // notifier is made yet.
  int GetNotifierState() const { return 0; }

 private:
  CToasterMgr() = default;
  CToasterMgr(const CToasterMgr&) = delete;
  CToasterMgr& operator=(const CToasterMgr&) = delete;

  // Clear until the first successful connection has settled.
  unsigned char m_reminderGate = 0;
  POINT m_basePoint = {0, 0};
};
