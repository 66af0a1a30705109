#pragma once
// The app module's notification-settings service: the user's chat notification settings as
// the backend keeps them. Writes answer whether the service accepted them; reads answer
// false when the service cannot say. Values without a known meaning carry role names.

#include <cstdint>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

// A session's entry in one of the per-session lists: kind 1 mentions only, 2 everything,
// 3 nothing (a muted session); 0 in a removal list.
struct NotifySessionEntry {
  std::u16string sessionId;
  int kind = 0;
};
using NotifySessionList = std::vector<NotifySessionEntry>;

// The global notification kind as the service stores it.
struct NotifyGlobalKindRecord {
  int first = 0;
  int second = 0;
  int third = 0;
};

// Quiet hours: enabled 0 means the schedule applies.
struct NotifyScheduleRecord {
  int enabled = 1;
  int startHour = 0;
  int startMinute = 0;
  int endHour = 0;
  int endMinute = 0;
  int last = 1;
};

// Snooze: eight values as written; read back as the active value and the window (µs).
struct NotifySnoozeRecord {
  int64_t values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
struct NotifySnoozeState {
  int64_t active = 0;
  int64_t start = 0;
  int64_t end = 0;
};

class INotificationSettingMgr {
 public:
  virtual ~INotificationSettingMgr() = default;
  // Where a channel opens when the user enters it, as the conference's setting chose it
  // (1 when the setting is on, 2 when it is off).
  virtual void SetChannelStartPosition(int position) = 0;

  // The per-session lists, one per kind: entries are added, read back by kind, and the
  // exceptions (sessions whose setting differs from the global one) read and removed.
  virtual bool AddSessionEntries(const NotifySessionList& /*entries*/) { return false; }
  virtual bool GetSessionEntries(int /*kind*/, NotifySessionList& /*entries*/) { return false; }
  virtual bool GetExceptions(NotifySessionList& /*entries*/) { return false; }
  virtual bool RemoveExceptions(const NotifySessionList& /*entries*/) { return false; }

  virtual bool SetGlobalKind(const NotifyGlobalKindRecord& /*record*/) { return false; }
  virtual bool GetGlobalKind(NotifyGlobalKindRecord& /*record*/) { return false; }
  virtual bool SetQuietHours(const NotifyScheduleRecord& /*record*/) { return false; }
  virtual bool GetQuietHours(NotifyScheduleRecord& /*record*/) { return false; }
  virtual bool SetSnooze(const NotifySnoozeRecord& /*record*/) { return false; }
  virtual bool GetSnooze(NotifySnoozeState& /*state*/) { return false; }

  // Options A to C (role names).
  virtual bool SetOptionA(int /*value*/) { return false; }
  virtual bool GetOptionA(int& /*value*/) { return false; }
  virtual bool SetOptionB(int /*value*/) { return false; }
  virtual bool GetOptionB(int& /*value*/) { return false; }
  virtual bool SetOptionC(int /*value*/) { return false; }
  virtual bool GetOptionC(int& /*value*/) { return false; }

  // Two text lists (role names A and B): added to and removed from together.
  virtual bool AddTextLists(const ns_kavo_messager::IdList& /*listA*/,
                            const ns_kavo_messager::IdList& /*listB*/) {
    return false;
  }
  virtual bool RemoveTextLists(const ns_kavo_messager::IdList& /*listA*/,
                               const ns_kavo_messager::IdList& /*listB*/) {
    return false;
  }
  virtual bool GetTextLists(ns_kavo_messager::IdList& /*listA*/,
                            ns_kavo_messager::IdList& /*listB*/) {
    return false;
  }

  // Setting A (written with a value) and setting B (written by ApplySettingValue).
  virtual int GetSettingA() { return 0; }
  virtual bool SetSettingA(int /*value*/) { return false; }
  virtual int GetSettingB() { return 0; }
  virtual bool ApplySettingValue(int /*value*/) { return false; }

  // A value per session and the mute switch per session.
  virtual bool SetSessionSetting(const WCHAR* /*sessionId*/, int /*value*/) { return false; }
  virtual int GetSessionSetting(const WCHAR* /*sessionId*/) { return 0; }
  virtual bool SetSessionMuted(const WCHAR* /*sessionId*/, bool /*mute*/) { return false; }
  virtual bool IsSessionMuted(const WCHAR* /*sessionId*/) { return false; }

  // Where a chat opens its message list (role name: the view position).
  virtual int GetViewPosition() { return 0; }
  virtual void SetViewPosition(int /*position*/) {}
};
