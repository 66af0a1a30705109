/*
 * Keeps toasts current while they are on screen, with one runner per toast, owned by a map under
 * the toast's id and group. An alert runner follows a contact's presence and counts the minutes
 * since the contact stopped being available; a reminder runner counts the minutes down to a
 * meeting. To change a toast, a runner asks the toaster for the shown record, edits a copy and
 * shows that again, so once the toast is gone it rewrites nothing. Taking a runner out of its map
 * destroys it and ends its timer.
 */
#include "notifications/toasts/ToastRunnerMgr.h"

#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/MeetingReminderToast.h"
#include "notifications/toasts/ToasterMgr.h"

namespace {

constexpr int kRunnerPresenceAvailable = 3;

ns_kavo_messager::IMessengerBuddy* RunnerBuddyOf(const Vrel::CStringW& jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // Null for an empty JID or without a messenger, so callers have one test for every way a contact
  // can be missing.
  return messenger && !jid.IsEmpty() ? messenger->GetBuddyWithJid(jid.GetString(), 0, 0) : nullptr;
}

}  // namespace

// ---- availability alerts ----

AvailableAlertRunner::AvailableAlertRunner(const Vrel::CStringW& toastId,
                                           const Vrel::CStringW& toastGroup,
                                           const Vrel::CStringW& jid)
    : m_toastId(toastId), m_toastGroup(toastGroup), m_jid(jid) {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyBuddyPresenceChanged, this);
  // Without a buddy yet the flag stays clear, so the first presence that finds the contact
  // available rewrites the toast.
  if (ns_kavo_messager::IMessengerBuddy* buddy = RunnerBuddyOf(m_jid))
    m_available = buddy->GetPresenceState() == kRunnerPresenceAvailable ? 1 : 0;
}

// The timer stops with its member and the base leaves the hub: nothing calls back later.
AvailableAlertRunner::~AvailableAlertRunner() { m_timer.Stop(); }

void AvailableAlertRunner::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id != kNotifyBuddyPresenceChanged) return;
  const auto [jid, unused] = HubRead<kNotifyBuddyPresenceChanged>(value1, value2);
  (void)unused;
  OnPresenceChanged(jid);
}

void AvailableAlertRunner::OnPresenceChanged(const WCHAR* jid) {
  // The hub reports other contacts too, so everything but this runner's JID is dropped; letter
  // case is ignored.
  if (!jid || !*jid || m_jid.CompareNoCase(jid) != 0) return;
  ns_kavo_messager::IMessengerBuddy* buddy = RunnerBuddyOf(m_jid);
  CChatUIManager* chat = GetChatUIManager();
  if (!buddy || !chat) return;
  // A contact on a phone only is not at a desk: available needs the desktop client too.
  const int available =
      buddy->GetPresenceState() == kRunnerPresenceAvailable && buddy->GetDeviceFlagB() ? 1 : 0;
  // Only a change goes on. Repeated reports of the same state neither restart the minute count nor
  // play the sound again.
  if (available == m_available) return;
  // Stored before the toast is looked up, so the state stays right even when there is nothing to
  // rewrite.
  m_available = available;
  if (!available) {
    m_timer.Start(kMinuteMs, this);
    // The text says one minute at once. Counting from 0, the first tick shows 1 again and the
    // second shows 2.
    RewriteWithMinutes(1);
    return;
  }
  m_timer.Stop();
  // The next absence counts from the beginning again.
  m_minutes = 0;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  const tagToastData* shown = toaster->QueryNotifier(m_toastId, m_toastGroup);
  // Leaving here also skips the sound, which is played only for a toast that is still shown.
  if (!shown) return;
  // A copy: showing the record again replaces the one the notifier holds.
  tagToastData record = *shown;
  record.firstLine = module_res::Text(notifications_res::kStringAlertAvailable);
  CChatDataManager* data = GetChatDataManager();
  if (data && data->IsMessageSoundWanted(true)) chat->PlayMessageSound();
  toaster->ShowPreparedToast(record);
}

void AvailableAlertRunner::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_timer) return;
  if (m_minutes < kMaxMinutes) ++m_minutes;
  // At the limit the timer ends after this last rewrite, and the toast keeps the highest count.
  if (m_minutes >= kMaxMinutes) m_timer.Stop();
  RewriteWithMinutes(m_minutes);
}

void AvailableAlertRunner::RewriteWithMinutes(UINT minutes) {
  if (!GetChatUIManager()) return;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  const tagToastData* shown = toaster->QueryNotifier(m_toastId, m_toastGroup);
  if (!shown) return;
  tagToastData record = *shown;
  // A count of 0 is written as 1, so the text never speaks of zero minutes.
  CChatUIManager::FormatMinutesText(record.firstLine, minutes == 0 ? 1 : static_cast<int>(minutes));
  toaster->ShowPreparedToast(record);
}

// ---- meeting reminders ----

MeetingReminderDataRunner::MeetingReminderDataRunner(const Vrel::CStringW& toastId,
                                                     const Vrel::CStringW& toastGroup,
                                                     const tagNoticeToastRecord& reminder)
    : m_toastId(toastId), m_toastGroup(toastGroup), m_reminder(reminder) {
  m_timer.Start(kMinuteMs, this);
}

void MeetingReminderDataRunner::Refresh(const tagNoticeToastRecord& reminder) {
  m_reminder = reminder;
  // The new count gets a full minute before its first step, and a timer that had stopped at zero
  // runs again.
  m_timer.Start(kMinuteMs, this);
}

void MeetingReminderDataRunner::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_timer) return;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  const tagToastData* shown = toaster->QueryNotifier(m_toastId, m_toastGroup);
  // The toast went without its runner: the toaster removes the runner in its own time.
  if (!shown) return;
  // A reminder that arrives with no minutes left is never rewritten; its first tick only ends the
  // timer.
  if (m_reminder.minutesLeft <= 0) {
    m_timer.Stop();
    return;
  }
  // With 2 minutes left the first tick shows 1, and the second shows 0 and stops the timer.
  --m_reminder.minutesLeft;
  tagToastData record = *shown;
  BuildMeetingReminderToast(kNotifierInApp, m_reminder, record);
  // Built after the refill, because it reads the title and lines just written; before it, a screen
  // reader would announce the old minute.
  record.accText = MeetingReminderAccText(record);
  // The timer is settled before the toast is shown, and no member is touched after that call.
  if (m_reminder.minutesLeft <= 0) m_timer.Stop();
  toaster->ShowPreparedToast(record);
}

// ---- the registry ----

Vrel::CStringW ToastRunnerMgr::KeyOf(const Vrel::CStringW& toastId,
                                     const Vrel::CStringW& toastGroup) {
  // RemoveRunner and the two finders expect this joined text: id "a" and group "b" give "ab".
  return toastId + toastGroup;
}

void ToastRunnerMgr::AddAvailableAlertRunner(const tagToastData& toast, const Vrel::CStringW& jid) {
  const Vrel::CStringW key = KeyOf(toast.id, toast.group);
  // An alert already followed keeps its runner and its minute count, whereas a repeated reminder
  // is refreshed with the new data.
  if (m_alerts.count(key)) return;
  m_alerts.emplace(key, std::make_unique<AvailableAlertRunner>(toast.id, toast.group, jid));
}

void ToastRunnerMgr::AddMeetingReminderRunner(const tagToastData& toast,
                                              const tagNoticeToastRecord& reminder) {
  const Vrel::CStringW key = KeyOf(toast.id, toast.group);
  auto found = m_reminders.find(key);
  if (found != m_reminders.end()) {
    // The runner stays the same object, so pointers to it remain valid through a refresh.
    found->second->Refresh(reminder);
    return;
  }
  m_reminders.emplace(key,
                      std::make_unique<MeetingReminderDataRunner>(toast.id, toast.group, reminder));
}

void ToastRunnerMgr::RemoveRunner(const Vrel::CStringW& key) {
  // Out of the map first, then deleted: a runner's end never finds itself still listed.
  if (auto alert = m_alerts.find(key); alert != m_alerts.end()) {
    std::unique_ptr<AvailableAlertRunner> runner = std::move(alert->second);
    // The map entry is empty by now; the local pointer deletes the runner when the method returns.
    m_alerts.erase(alert);
    return;
  }
  if (auto reminder = m_reminders.find(key); reminder != m_reminders.end()) {
    std::unique_ptr<MeetingReminderDataRunner> runner = std::move(reminder->second);
    m_reminders.erase(reminder);
  }
}

AvailableAlertRunner* ToastRunnerMgr::FindAvailableAlertRunner(const Vrel::CStringW& key) const {
  auto found = m_alerts.find(key);
  // The map keeps ownership: the pointer is good only until RemoveRunner is called for this key or
  // the registry ends.
  return found == m_alerts.end() ? nullptr : found->second.get();
}

MeetingReminderDataRunner* ToastRunnerMgr::FindMeetingReminderRunner(
    const Vrel::CStringW& key) const {
  auto found = m_reminders.find(key);
  return found == m_reminders.end() ? nullptr : found->second.get();
}
