#pragma once
// The desktop toaster: the one place through which the module shows and withdraws toasts.
// For now it holds the reminder gate only: while the gate is clear, upcoming-meeting
// reminder toasts (kind 7) are dropped, so that reminders the backend replays around a
// reconnect do not pop up all at once.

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

 private:
  CToasterMgr() = default;
  CToasterMgr(const CToasterMgr&) = delete;
  CToasterMgr& operator=(const CToasterMgr&) = delete;

  // Clear until the first successful connection has settled.
  unsigned char m_reminderGate = 0;
};
