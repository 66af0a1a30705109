// The chat notification settings as the session service offers them: the per-session kind
// lists, the exceptions, the global kind, quiet hours and snooze, the single values and the
// per-session mute switch. The app module's notification-settings service keeps them all;
// after a write it accepts, the views hear of it through the hub (sent where a caller
// redraws at once, posted where a later redraw will do).

#include "chat/services/ChatSessionService.h"
#include "chat/IPTUIChatManager.h"
#include "host/IMessengerSession.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "vadorar/Time.h"

namespace {

// The kinds of the per-session lists; removal entries carry no kind.
constexpr int kKindMentions = 1;
constexpr int kKindAll = 2;
constexpr int kKindNone = 3;
constexpr int kKindRemove = 0;

// The chat manager's change code for a session's mute state.
constexpr int kSessionChangedMute = 15;

INotificationSettingMgr* GetSettings() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetNotificationSettingMgr() : nullptr;
}

bool IdListContains(const ns_kavo_messager::IdList& list, const WCHAR* text) {
  for (const std::u16string& item : list) {
    if (item == text) return true;
  }
  return false;
}

bool AddSessionEntry(const WCHAR* sessionId, int kind) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings || IsNullOrEmpty(sessionId)) return false;
  if (!settings->ApplyGroupLevels(NotifySessionList(1, NotifySessionEntry{sessionId, kind})))
    return false;
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(sessionId);
  SendHub<kNotifySessionUpdated>(sessionId, 0);
  PostHub<kNotifyNotifyKindsChanged>(0, 0);
  return true;
}

bool IsInKindList(const WCHAR* sessionId, int kind) {
  INotificationSettingMgr* settings = GetSettings();
  // Asked of every session a settings change names: a look-up, never a copy of the list.
  bool listed = false;
  return settings && !IsNullOrEmpty(sessionId) &&
         settings->FindSessionEntry(kind, sessionId, listed) && listed;
}

}  // namespace

int64_t MakeTodayLocalTime(int hour, int minute) {
  Vrel::Time::LocalFields fields;
  if (!Vrel::Time::ToLocalFields(Vrel::Time::Now(), fields)) return Vrel::Time::kUnset;
  fields.hour = hour;
  fields.minute = minute;
  fields.second = 0;
  fields.millisecond = 0;
  return Vrel::Time::FromLocalFields(fields);
}

// ---- quiet hours ----

bool CChatSessionService::SetDoNotDisturbSchedule(int enabled, int startHour, int startMinute,
                                                  int endHour, int endMinute, int last) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return false;
  NotifyScheduleRecord record;
  record.enabled = enabled;
  record.startHour = startHour;
  record.startMinute = startMinute;
  record.endHour = endHour;
  record.endMinute = endMinute;
  record.last = last;
  return settings->SetQuietHours(record);
}

bool CChatSessionService::IsInDoNotDisturbPeriod() {
  INotificationSettingMgr* settings = GetSettings();
  NotifyScheduleRecord record;
  if (!settings || !settings->GetQuietHours(record) || record.enabled != 0) return false;
  int64_t start = MakeTodayLocalTime(record.startHour, record.startMinute);
  int64_t end = MakeTodayLocalTime(record.endHour, record.endMinute);
  if (start == Vrel::Time::kUnset || end == Vrel::Time::kUnset) return false;
  const int64_t now = Vrel::Time::Now();
  // A window that runs past midnight: today's start and end bound the part before midnight
  // (end a day on) or the part after it (start a day back), whichever now falls in.
  if (start > end) {
    if (now > start && now > end) end += Vrel::Time::kOneDay;
    else if (now < end) start -= Vrel::Time::kOneDay;
  }
  return start <= now && now <= end;
}

bool CChatSessionService::IsDoNotDisturbScheduleOn() {
  INotificationSettingMgr* settings = GetSettings();
  NotifyScheduleRecord record;
  return settings && settings->GetQuietHours(record) && record.enabled == 0;
}

// ---- per-session kind lists ----

bool CChatSessionService::AddSessionNotifyAll(const WCHAR* sessionId) {
  return AddSessionEntry(sessionId, kKindAll);
}

bool CChatSessionService::IsSessionNotifyAll(const WCHAR* sessionId) {
  return IsInKindList(sessionId, kKindAll);
}

bool CChatSessionService::AddSessionNotifyNone(const WCHAR* sessionId) {
  return AddSessionEntry(sessionId, kKindNone);
}

bool CChatSessionService::IsSessionNotifyNone(const WCHAR* sessionId) {
  return IsInKindList(sessionId, kKindNone);
}

bool CChatSessionService::AddSessionNotifyMentions(const WCHAR* sessionId) {
  return AddSessionEntry(sessionId, kKindMentions);
}

bool CChatSessionService::IsSessionNotifyMentions(const WCHAR* sessionId) {
  return IsInKindList(sessionId, kKindMentions);
}

// ---- exceptions ----

bool CChatSessionService::ResetSessionExceptions() {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return false;
  NotifySessionList exceptions;
  if (!settings->GetGroupLevels(exceptions) || exceptions.empty()) return true;
  // The answer becomes the removal in place: every id is copied once, by the answer.
  for (NotifySessionEntry& entry : exceptions) entry.kind = kKindRemove;
  if (!settings->ApplyGroupLevels(exceptions)) return false;
  PostHub<kNotifyGroupNotifySettingsChanged>(0, 0);
  for (const NotifySessionEntry& entry : exceptions)
    SetSessionMuted(entry.sessionId.c_str(), false);
  return true;
}

bool CChatSessionService::IsSessionInNotifyExceptions(const WCHAR* id) {
  INotificationSettingMgr* settings = GetSettings();
  NotifySessionList exceptions;
  if (!settings || IsNullOrEmpty(id) || !settings->GetGroupLevels(exceptions)) return false;
  for (const NotifySessionEntry& entry : exceptions) {
    if (entry.sessionId == id) return true;
  }
  return false;
}

// ---- global kind ----

bool CChatSessionService::SetGlobalNotifyKind(int kind) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return false;
  NotifyGlobalKindRecord record;
  switch (kind) {
    case 2: record = {1, 1, 1}; break;
    case 1: record = {1, 4, 1}; break;
    case 0: record = {2, 1, 1}; break;
    default: record = {0, 0, 0}; break;
  }
  if (!settings->SetGlobalKind(record)) return false;
  PostHub<kNotifyNotifyKindsChanged>(1, 0);
  return true;
}

int CChatSessionService::GetGlobalNotifyKind() {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return 0;
  NotifyGlobalKindRecord record;
  if (!settings->GetGlobalKind(record)) return 2;
  if (record.first != 1) return 0;
  return record.second == 4 ? 1 : 2;
}

// ---- snooze ----

bool CChatSessionService::SetNotifySnooze(const NotifySnoozeRecord& record) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && settings->SetSnooze(record);
}

bool CChatSessionService::IsNotifySnoozed() {
  INotificationSettingMgr* settings = GetSettings();
  NotifySnoozeState state;
  if (!settings || !settings->GetSnooze(state) || state.active <= 0) return false;
  const int64_t now = Vrel::Time::Now();
  return state.start <= now && now <= state.end;
}

// ---- single values ----

bool CChatSessionService::SetNotifyOptionA(int value) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && settings->SetOptionA(value);
}

bool CChatSessionService::IsNotifyOptionAOn() {
  INotificationSettingMgr* settings = GetSettings();
  int value = 0;
  return settings && settings->GetOptionA(value) && value != 2;
}

bool CChatSessionService::SetNotifyOptionB(int value) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && settings->SetOptionB(value);
}

bool CChatSessionService::IsQuietWhenBusy() {
  INotificationSettingMgr* settings = GetSettings();
  int value = 0;
  return settings && settings->GetOptionB(value) && value != 0;
}

int CChatSessionService::GetNotificationLevel() { return GetGlobalNotifyKind(); }

bool CChatSessionService::SetNotifyOptionC(int value) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && settings->SetRepliesOnThreadSwitch(value);
}

int CChatSessionService::GetNotifyOptionC() {
  INotificationSettingMgr* settings = GetSettings();
  int value = 0;
  return settings && settings->GetRepliesOnThreadSwitch(value) ? value : 0;
}

// ---- contact exceptions and keywords ----
// List A is the contact exceptions, list B the keywords: each goes to its own write, and an
// empty list makes none.

bool CChatSessionService::AddNotifyLists(const ns_kavo_messager::IdList& listA,
                                         const ns_kavo_messager::IdList& listB) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return false;
  const bool contacts = listA.empty() || settings->ApplyContactExceptionChanges({listA, {}});
  const bool keywords = listB.empty() || settings->ApplyKeywordChanges({listB, {}});
  return contacts && keywords;
}

bool CChatSessionService::IsInNotifyListA(const WCHAR* text) {
  INotificationSettingMgr* settings = GetSettings();
  ns_kavo_messager::IdList jids;
  return settings && text && settings->GetContactExceptions(jids) && IdListContains(jids, text);
}

bool CChatSessionService::RemoveNotifyLists(const ns_kavo_messager::IdList& listA,
                                            const ns_kavo_messager::IdList& listB) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings) return false;
  const bool contacts = listA.empty() || settings->ApplyContactExceptionChanges({{}, listA});
  const bool keywords = listB.empty() || settings->ApplyKeywordChanges({{}, listB});
  return contacts && keywords;
}

bool CChatSessionService::IsInNotifyListB(const WCHAR* text) {
  INotificationSettingMgr* settings = GetSettings();
  ns_kavo_messager::IdList keywords;
  return settings && text && settings->GetKeywords(keywords) && IdListContains(keywords, text);
}

bool CChatSessionService::ApplyContactExceptionChanges(NotifyListChanges changes) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && settings->ApplyContactExceptionChanges(changes);
}

// ---- the session's own value ----

void CChatSessionService::SetSessionValue(const WCHAR* sessionId, int value) {
  if (ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 1)) {
    DropKeptChatList();
    session->SetSessionValue(value);
  }
}

// ---- settings A and B, the per-session value ----

bool CChatSessionService::ApplyNotifySettingValue(int value) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings || !settings->ApplySettingValue(value)) return false;
  PostHub<kNotifyUnreadOnTopChanged>(value, 0);
  return true;
}

int CChatSessionService::GetNotifySettingA() {
  INotificationSettingMgr* settings = GetSettings();
  return settings ? settings->GetSettingA() : 0;
}

bool CChatSessionService::SetNotifySettingA(int value) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings || !settings->SetSettingA(value)) return false;
  // Setting A decides the mute state of every listed session, not of one.
  SessionIdList ids;
  GetChatListSessionIds(ids, 0);
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(ids);
  PostHub<kNotifyUnreadBadgeSettingChanged>(value, 0);
  return true;
}

int CChatSessionService::GetNotifySettingB() {
  INotificationSettingMgr* settings = GetSettings();
  return settings ? settings->GetSettingB() : 0;
}

bool CChatSessionService::SetSessionNotifySetting(const WCHAR* sessionId, int value) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings || IsNullOrEmpty(sessionId) || !settings->SetSessionSetting(sessionId, value))
    return false;
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(sessionId);
  SendHub<kNotifyUnreadBadgeSettingChanged>(value, sessionId);
  return true;
}

int CChatSessionService::GetSessionNotifySetting(const WCHAR* sessionId) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && !IsNullOrEmpty(sessionId) ? settings->GetSessionSetting(sessionId) : 0;
}

// ---- muting ----

bool CChatSessionService::SetSessionMuted(const WCHAR* sessionId, bool mute) {
  INotificationSettingMgr* settings = GetSettings();
  if (!settings || IsNullOrEmpty(sessionId)) return false;
  // A muted session keeps no value or kind of its own that would make it heard again.
  if (mute) {
    SetSessionNotifySetting(sessionId, 0);
    AddSessionNotifyNone(sessionId);
  }
  const bool accepted = settings->SetSessionMuted(sessionId, mute);
  // Both go out even after a refused write, so the views show the state the service holds:
  // the session's row and page redraw their mute mark, then every view hears of it.
  if (IPTUIChatManager* chat = GetPTUIChatManager())
    chat->NotifySessionChanged(sessionId, kSessionChangedMute);
  SendHub<kNotifySessionMuteChanged>(sessionId, 0);
  return accepted;
}

bool CChatSessionService::IsSessionMuted(const WCHAR* sessionId) {
  INotificationSettingMgr* settings = GetSettings();
  return settings && !IsNullOrEmpty(sessionId) && settings->IsSessionMuted(sessionId);
}
