#pragma once
// The app module's notification-settings service: the user's chat notification settings as
// the backend keeps them. Writes answer whether the service accepted them; reads answer
// false when the service cannot say. Values without a known meaning carry role names.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_im_notification {
class SettingUICallBack;
}

// A group's (or session's) level of its own: 1 mentions only, 2 everything, 3 nothing (a
// muted session); 0 takes the level away, so the group follows the default option again.
// The settings dialogs number their choices 1 all, 2 mentions, 3 nothing; they are these
// same levels, so a dialog writes its all as 2, its mentions as 1 and its nothing as 3.
struct NotifySessionEntry {
  std::u16string sessionId;
  int kind = 0;
};
using NotifySessionList = std::vector<NotifySessionEntry>;

// One write to a list of texts: what joins it and what leaves it.
struct NotifyListChanges {
  ns_kavo_messager::IdList added;
  ns_kavo_messager::IdList removed;
};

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

  // Whom the service tells of every change it accepted. Set once; the object outlives the
  // service's calls.
  virtual void SetUICallback(ns_im_notification::SettingUICallBack* /*callback*/) {}

  // The groups with a level of their own. Writing level 0 for a group takes it out.
  virtual bool ApplyGroupLevels(const NotifySessionList& /*levels*/) { return false; }
  virtual bool GetGroupLevels(NotifySessionList& /*levels*/) { return false; }
  // The groups of one level.
  virtual bool GetSessionEntries(int /*kind*/, NotifySessionList& /*entries*/) { return false; }

  virtual bool SetGlobalKind(const NotifyGlobalKindRecord& /*record*/) { return false; }
  virtual bool GetGlobalKind(NotifyGlobalKindRecord& /*record*/) { return false; }
  virtual bool SetQuietHours(const NotifyScheduleRecord& /*record*/) { return false; }
  virtual bool GetQuietHours(NotifyScheduleRecord& /*record*/) { return false; }
  virtual bool SetSnooze(const NotifySnoozeRecord& /*record*/) { return false; }
  virtual bool GetSnooze(NotifySnoozeState& /*state*/) { return false; }

  // Options A and B (role names; B: keep quiet during calls).
  virtual bool SetOptionA(int /*value*/) { return false; }
  virtual bool GetOptionA(int& /*value*/) { return false; }
  virtual bool SetOptionB(int /*value*/) { return false; }
  virtual bool GetOptionB(int& /*value*/) { return false; }
  // Notices for replies in threads that the user follows.
  virtual bool SetRepliesOnThreadSwitch(int /*value*/) { return false; }
  virtual bool GetRepliesOnThreadSwitch(int& /*value*/) { return false; }

  // The contacts whose messages always notify, and the words that notify wherever they are
  // written.
  virtual bool GetContactExceptions(ns_kavo_messager::IdList& /*jids*/) { return false; }
  virtual bool GetKeywords(ns_kavo_messager::IdList& /*keywords*/) { return false; }
  virtual bool ApplyContactExceptionChanges(const NotifyListChanges& /*changes*/) { return false; }
  virtual bool ApplyKeywordChanges(const NotifyListChanges& /*changes*/) { return false; }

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

  // Where a channel opens when the user enters it, 1 when the conference's setting is on, 2
  // when it is off. One stored value, whoever writes it.
  virtual int GetChannelStartPosition() { return 0; }
  virtual void SetChannelStartPosition(int /*position*/) {}

  // The lists above read in place: `visit` sees each entry in turn while the service holds
  // it, so a caller that only counts or tests the entries copies none of them (with many
  // thousands, the copies cost more than the reading). The entry lives only for the call,
  // which must not write to the service. False, with nothing visited, when the service
  // cannot say. Without a way of its own, a service hands out a copy.
  virtual bool VisitGroupLevels(const std::function<void(const NotifySessionEntry&)>& visit) {
    NotifySessionList levels;
    if (!GetGroupLevels(levels)) return false;
    for (const NotifySessionEntry& entry : levels) visit(entry);
    return true;
  }
  virtual bool VisitContactExceptions(const std::function<void(const std::u16string&)>& visit) {
    ns_kavo_messager::IdList jids;
    if (!GetContactExceptions(jids)) return false;
    for (const std::u16string& jid : jids) visit(jid);
    return true;
  }
  virtual bool VisitKeywords(const std::function<void(const std::u16string&)>& visit) {
    ns_kavo_messager::IdList keywords;
    if (!GetKeywords(keywords)) return false;
    for (const std::u16string& keyword : keywords) visit(keyword);
    return true;
  }

  // Whether the list of one level holds the session, set in `listed`; false when the service
  // cannot say. Asked once per session over many sessions (every settings change reapplies
  // the mute rules of each session it names), so a service that indexes its lists answers
  // from the index; without one, the list is copied and searched.
  virtual bool FindSessionEntry(int kind, const WCHAR* sessionId, bool& listed) {
    NotifySessionList entries;
    if (!sessionId || !GetSessionEntries(kind, entries)) return false;
    listed = false;
    for (const NotifySessionEntry& entry : entries)
      if (entry.kind == kind && entry.sessionId == sessionId) listed = true;
    return true;
  }
};
