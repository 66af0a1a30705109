#include "sim/SimNotificationSettings.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "win32/Utf.h"

namespace sim {
namespace {

std::string EntriesText(const NotifySessionList& entries) {
  std::string out = "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) out += '|';
    out += pt::Utf16ToUtf8(entries[i].sessionId) + ":" + std::to_string(entries[i].kind);
  }
  return out + "]";
}

void AddMissing(ns_kavo_messager::IdList& list, const ns_kavo_messager::IdList& add) {
  for (const std::u16string& text : add)
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

void RemoveAll(ns_kavo_messager::IdList& list, const ns_kavo_messager::IdList& remove) {
  for (const std::u16string& text : remove) std::erase(list, text);
}

}  // namespace

SimNotificationSettings::SimNotificationSettings(const SimNotificationData& data, CallLog& log)
    : log_(log),
      globalKind_(data.globalKind),
      quietHours_(data.quietHours),
      snooze_(data.snooze),
      optionA_(data.optionA),
      optionC_(data.optionC),
      textListA_(data.textListA),
      textListB_(data.textListB),
      settingA_(data.settingA),
      settingB_(data.settingB),
      sessionSettings_(data.sessionSettings),
      viewPosition_(data.viewPosition) {
  for (const NotifySessionEntry& entry : data.lists)
    if (entry.kind >= 1 && entry.kind <= 3) lists_[entry.kind - 1].push_back(entry);
  for (const std::u16string& id : data.exceptions) exceptions_.push_back({id, KindOf(id)});
  for (const std::u16string& id : data.muted) muted_[id] = true;
}

bool SimNotificationSettings::Accept() {
  if (!failNext_) return true;
  failNext_ = false;
  return false;
}

int SimNotificationSettings::KindOf(const std::u16string& sessionId) const {
  for (int kind = 1; kind <= 3; ++kind)
    for (const NotifySessionEntry& e : lists_[kind - 1])
      if (e.sessionId == sessionId) return kind;
  return 0;
}

// Puts every session of the batch into the list of its kind (kind 0: out of every list and
// of the exceptions) in one pass over the lists, as a server applies one request: a batch of
// thousands costs about what its entries cost, not their product. The batch's ids are looked
// up by views of the batch itself, so no id is copied but those the lists take.
void SimNotificationSettings::PutEntries(const NotifySessionList& entries) {
  std::unordered_map<std::u16string_view, int> kinds;
  kinds.reserve(entries.size());
  for (const NotifySessionEntry& e : entries) kinds[e.sessionId] = e.kind;
  auto inBatch = [&kinds](const NotifySessionEntry& e) { return kinds.count(e.sessionId) != 0; };
  for (NotifySessionList& list : lists_) std::erase_if(list, inBatch);
  // One pass over the exceptions drops those the batch takes out and finds those it keeps.
  std::unordered_map<std::u16string_view, size_t> exceptionAt;
  size_t kept = 0;
  for (NotifySessionEntry& e : exceptions_) {
    auto found = kinds.find(e.sessionId);
    if (found != kinds.end()) {
      if (found->second == 0) continue;
      exceptionAt.emplace(found->first, kept);
    }
    if (&exceptions_[kept] != &e) exceptions_[kept] = std::move(e);
    ++kept;
  }
  exceptions_.erase(exceptions_.begin() + static_cast<std::ptrdiff_t>(kept), exceptions_.end());
  for (const NotifySessionEntry& e : entries) {
    auto wanted = kinds.find(e.sessionId);
    // A session named twice takes its last kind, once.
    if (wanted == kinds.end() || wanted->second != e.kind) continue;
    kinds.erase(wanted);
    if (e.kind == 0) continue;
    lists_[e.kind - 1].push_back({e.sessionId, e.kind});
    auto at = exceptionAt.find(e.sessionId);
    if (at != exceptionAt.end()) exceptions_[at->second].kind = e.kind;
    else exceptions_.push_back({e.sessionId, e.kind});
  }
}

void SimNotificationSettings::SetChannelStartPosition(int position) {
  log_.Add("notify.SetChannelStartPosition", position);
  positions_.push_back(position);
}

bool SimNotificationSettings::AddSessionEntries(const NotifySessionList& entries) {
  log_.Add("notify.AddSessionEntries", EntriesText(entries));
  for (const NotifySessionEntry& e : entries)
    if (e.sessionId.empty() || e.kind < 0 || e.kind > 3) return false;
  if (!Accept()) return false;
  PutEntries(entries);
  return true;
}

bool SimNotificationSettings::GetSessionEntries(int kind, NotifySessionList& entries) {
  if (kind < 1 || kind > 3) return false;
  entries = lists_[kind - 1];
  return true;
}

bool SimNotificationSettings::GetExceptions(NotifySessionList& entries) {
  entries = exceptions_;
  return true;
}

bool SimNotificationSettings::RemoveExceptions(const NotifySessionList& entries) {
  log_.Add("notify.RemoveExceptions", EntriesText(entries));
  if (!Accept()) return false;
  NotifySessionList removal;
  removal.reserve(entries.size());
  for (const NotifySessionEntry& e : entries) removal.push_back({e.sessionId, 0});
  PutEntries(removal);
  return true;
}

bool SimNotificationSettings::SetGlobalKind(const NotifyGlobalKindRecord& record) {
  log_.Add("notify.SetGlobalKind", record.first, record.second, record.third);
  if (!Accept()) return false;
  globalKind_ = record;
  return true;
}

bool SimNotificationSettings::GetGlobalKind(NotifyGlobalKindRecord& record) {
  if (!globalKind_) return false;
  record = *globalKind_;
  return true;
}

bool SimNotificationSettings::SetQuietHours(const NotifyScheduleRecord& record) {
  log_.Add("notify.SetQuietHours", record.enabled, record.startHour, record.startMinute,
           record.endHour, record.endMinute, record.last);
  if (!Accept()) return false;
  quietHours_ = record;
  return true;
}

bool SimNotificationSettings::GetQuietHours(NotifyScheduleRecord& record) {
  if (!quietHours_) return false;
  record = *quietHours_;
  return true;
}

bool SimNotificationSettings::SetSnooze(const NotifySnoozeRecord& record) {
  const int64_t* v = record.values;
  log_.Add("notify.SetSnooze", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
  if (!Accept()) return false;
  snooze_ = NotifySnoozeState{v[0], v[1], v[2]};
  return true;
}

bool SimNotificationSettings::GetSnooze(NotifySnoozeState& state) {
  if (!snooze_) return false;
  state = *snooze_;
  return true;
}

bool SimNotificationSettings::SetOptionA(int value) {
  log_.Add("notify.SetOptionA", value);
  if (!Accept()) return false;
  optionA_ = value;
  return true;
}

bool SimNotificationSettings::GetOptionA(int& value) {
  if (!optionA_) return false;
  value = *optionA_;
  return true;
}

bool SimNotificationSettings::SetOptionB(int value) {
  log_.Add("notify.SetOptionB", value);
  if (!Accept()) return false;
  optionB_ = value;
  return true;
}

bool SimNotificationSettings::GetOptionB(int& value) {
  if (!optionB_) return false;
  value = *optionB_;
  return true;
}

bool SimNotificationSettings::SetOptionC(int value) {
  log_.Add("notify.SetOptionC", value);
  if (!Accept()) return false;
  optionC_ = value;
  return true;
}

bool SimNotificationSettings::GetOptionC(int& value) {
  if (!optionC_) return false;
  value = *optionC_;
  return true;
}

bool SimNotificationSettings::AddTextLists(const ns_kavo_messager::IdList& listA,
                                           const ns_kavo_messager::IdList& listB) {
  log_.Add("notify.AddTextLists", listA, listB);
  if (!Accept()) return false;
  AddMissing(textListA_, listA);
  AddMissing(textListB_, listB);
  return true;
}

bool SimNotificationSettings::RemoveTextLists(const ns_kavo_messager::IdList& listA,
                                              const ns_kavo_messager::IdList& listB) {
  log_.Add("notify.RemoveTextLists", listA, listB);
  if (!Accept()) return false;
  RemoveAll(textListA_, listA);
  RemoveAll(textListB_, listB);
  return true;
}

bool SimNotificationSettings::GetTextLists(ns_kavo_messager::IdList& listA,
                                           ns_kavo_messager::IdList& listB) {
  listA = textListA_;
  listB = textListB_;
  return true;
}

bool SimNotificationSettings::SetSettingA(int value) {
  log_.Add("notify.SetSettingA", value);
  if (!Accept()) return false;
  settingA_ = value;
  return true;
}

bool SimNotificationSettings::ApplySettingValue(int value) {
  log_.Add("notify.ApplySettingValue", value);
  if (!Accept()) return false;
  settingB_ = value;
  return true;
}

bool SimNotificationSettings::SetSessionSetting(const WCHAR* sessionId, int value) {
  log_.Add("notify.SetSessionSetting", sessionId, value);
  if (!sessionId || !*sessionId || !Accept()) return false;
  sessionSettings_[sessionId] = value;
  return true;
}

int SimNotificationSettings::GetSessionSetting(const WCHAR* sessionId) {
  if (!sessionId) return 0;
  auto found = sessionSettings_.find(sessionId);
  return found == sessionSettings_.end() ? 0 : found->second;
}

bool SimNotificationSettings::SetSessionMuted(const WCHAR* sessionId, bool mute) {
  log_.Add("notify.SetSessionMuted", sessionId, mute);
  if (!sessionId || !*sessionId || !Accept()) return false;
  SetMutedByServer(sessionId, mute);
  return true;
}

void SimNotificationSettings::SetMutedByServer(const std::u16string& sessionId, bool muted) {
  if (muted) muted_[sessionId] = true;
  else muted_.erase(sessionId);
}

bool SimNotificationSettings::IsSessionMuted(const WCHAR* sessionId) {
  return sessionId && muted_.find(std::u16string_view(sessionId)) != muted_.end();
}

void SimNotificationSettings::SetViewPosition(int position) {
  log_.Add("notify.SetViewPosition", position);
  viewPosition_ = position;
}

}  // namespace sim
