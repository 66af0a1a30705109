#pragma once
// Toasts that stay alive after they are shown and change their text over time: the
// availability alert (told when a contact became available, then how long ago it went away)
// and the meeting reminder (a countdown to the start). Each such toast has a runner that
// watches the contact's presence or counts minutes and rewrites the toast in place. The
// registry of runners lives with the module's own toast windows; a runner goes with its
// toast, before the toast's record does, so no runner outlives what it rewrites.

#include <map>
#include <memory>

#include "host/AppEventRecords.h"
#include "module/NotificationCenter.h"
#include "notifications/toasts/ToastTypes.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class AvailableAlertRunner final : public Vrel::CTimerProc, public INotifcationHandler {
 public:
  static constexpr UINT kMinuteMs = 60000;
  // Past a day away the alert stops counting.
  static constexpr UINT kMaxMinutes = 1440;

  AvailableAlertRunner(const Vrel::CStringW& toastId, const Vrel::CStringW& toastGroup,
                       const Vrel::CStringW& jid);
  ~AvailableAlertRunner();
  AvailableAlertRunner(const AvailableAlertRunner&) = delete;
  AvailableAlertRunner& operator=(const AvailableAlertRunner&) = delete;

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  bool IsAvailable() const { return m_available != 0; }

 private:
  friend class AvailableAlertRunnerTestApi;
  // The minutes counted and whether the count goes on, which only tests read back.
  UINT GetMinutes() const { return m_minutes; }
  bool IsCounting() const { return m_timer.IsRunning(); }

  void OnPresenceChanged(const WCHAR* jid);
  void RewriteWithMinutes(UINT minutes);

  Vrel::CStringW m_toastId;
  Vrel::CStringW m_toastGroup;
  Vrel::CStringW m_jid;
  Vrel::CTimerID m_timer;
  int m_available = 0;
  UINT m_minutes = 0;
};

class MeetingReminderDataRunner final : public Vrel::CTimerProc {
 public:
  static constexpr UINT kMinuteMs = 60000;

  MeetingReminderDataRunner(const Vrel::CStringW& toastId, const Vrel::CStringW& toastGroup,
                            const tagNoticeToastRecord& reminder);
  MeetingReminderDataRunner(const MeetingReminderDataRunner&) = delete;
  MeetingReminderDataRunner& operator=(const MeetingReminderDataRunner&) = delete;

  // A newer record of the same reminder: the countdown starts again from it.
  void Refresh(const tagNoticeToastRecord& reminder);
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class MeetingReminderDataRunnerTestApi;
  // The minutes left before the meeting and whether the countdown goes on, which only tests
  // read back.
  int GetMinutesLeft() const { return m_reminder.minutesLeft; }
  bool IsCounting() const { return m_timer.IsRunning(); }

  Vrel::CStringW m_toastId;
  Vrel::CStringW m_toastGroup;
  tagNoticeToastRecord m_reminder;
  Vrel::CTimerID m_timer;
};

class ToastRunnerMgr final {
 public:
  ToastRunnerMgr() = default;
  ~ToastRunnerMgr() = default;
  ToastRunnerMgr(const ToastRunnerMgr&) = delete;
  ToastRunnerMgr& operator=(const ToastRunnerMgr&) = delete;

  // The key of a toast's runner: its id followed by its group.
  static Vrel::CStringW KeyOf(const Vrel::CStringW& toastId, const Vrel::CStringW& toastGroup);

  // A second alert of the same toast keeps the runner it has.
  void AddAvailableAlertRunner(const tagToastData& toast, const Vrel::CStringW& jid);
  void AddMeetingReminderRunner(const tagToastData& toast, const tagNoticeToastRecord& reminder);
  // Deletes the runner of the key (its timer and hub registration with it); an unknown key
  // does nothing.
  void RemoveRunner(const Vrel::CStringW& key);

 private:
  // The runners by key and how many there are, which only tests read back: the toaster
  // reaches a runner through its key alone.
  AvailableAlertRunner* FindAvailableAlertRunner(const Vrel::CStringW& key) const;
  MeetingReminderDataRunner* FindMeetingReminderRunner(const Vrel::CStringW& key) const;
  size_t AvailableAlertRunnerCount() const { return m_alerts.size(); }
  size_t MeetingReminderRunnerCount() const { return m_reminders.size(); }
  friend class CToasterTestApi;

  std::map<Vrel::CStringW, std::unique_ptr<AvailableAlertRunner>> m_alerts;
  std::map<Vrel::CStringW, std::unique_ptr<MeetingReminderDataRunner>> m_reminders;
};
