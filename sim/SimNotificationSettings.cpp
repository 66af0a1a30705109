/*
 * Keeps the notification settings in memory, answers reads from them and, when a write is
 * accepted, stores the value and posts one callback operation to the UI thread. A refusable write
 * logs itself, asks Accept whether this one is to fail, changes the state and then calls Tell, so
 * a refused write is still logged. Group levels are held three ways: lists_ by kind, listed_ as
 * the id index of those lists, and exceptions_ with the kind beside each id. PutEntries keeps the
 * three in step, and a change to one of them must be matched in the others.
 */
#include "sim/SimNotificationSettings.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "sim/UiPoster.h"
#include "win32/Utf.h"

namespace sim {
namespace {

// Separates entries with bars: id a of kind 1 and id b of kind 0 give [a:1|b:0], and an empty
// batch gives [].
std::string EntriesText(const NotifySessionList& entries) {
  std::string out = "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) out += '|';
    out += pt::Utf16ToUtf8(entries[i].sessionId) + ":" + std::to_string(entries[i].kind);
  }
  return out + "]";
}

// Removals first, then additions not yet listed, in one pass each over the list and the
// change: a long list costs what its entries cost.
void ApplyListChanges(ns_kavo_messager::IdList& list, const NotifyListChanges& changes) {
  std::unordered_set<std::u16string_view> removed(changes.removed.begin(), changes.removed.end());
  if (!removed.empty())
    std::erase_if(list, [&removed](const std::u16string& text) { return removed.count(text); });
  // This set owns copies, unlike the views above, because push_back can reallocate the list and
  // move its strings, which would leave views into them dangling.
  std::unordered_set<std::u16string> listed(list.begin(), list.end());
  // A text in both changes ends at the tail: list [a, b] with a removed and [b, c, c, a] added
  // becomes [b, c, a].
  for (const std::u16string& text : changes.added)
    if (listed.insert(text).second) list.push_back(text);
}

// Converts the ids one for one in batch order, so a session named twice in the batch appears twice
// in what the callback receives.
std::vector<Vrel::CStringW> IdsOf(const NotifySessionList& entries) {
  std::vector<Vrel::CStringW> ids;
  ids.reserve(entries.size());
  for (const NotifySessionEntry& e : entries) ids.emplace_back(e.sessionId.c_str());
  return ids;
}

}  // namespace

// Fills the settings without logging or telling a callback. The data has no value for option B, so
// GetOptionB answers false until a SetOptionB is accepted. The log is kept by reference and must
// outlive this object.
SimNotificationSettings::SimNotificationSettings(const SimNotificationData& data, CallLog& log)
    : log_(log),
      globalKind_(data.globalKind),
      quietHours_(data.quietHours),
      snooze_(data.snooze),
      optionA_(data.optionA),
      optionC_(data.optionC),
      contactExceptions_(data.contactExceptions),
      keywords_(data.keywords),
      settingA_(data.settingA),
      settingB_(data.settingB),
      sessionSettings_(data.sessionSettings),
      channelStartPosition_(data.channelStartPosition) {
  // Kind k goes to slot k - 1, so kind 3 lands in lists_[2], and entries of other kinds are
  // dropped. List and index are filled together because GetSessionEntries reads the one and
  // FindSessionEntry the other.
  for (const NotifySessionEntry& entry : data.lists)
    if (entry.kind >= 1 && entry.kind <= 3) {
      lists_[entry.kind - 1].push_back(entry);
      listed_[entry.kind - 1].insert(entry.sessionId);
    }
  // Must follow the loop above, since KindOf reads the index that loop fills. An id that no list
  // holds becomes an exception of kind 0.
  for (const std::u16string& id : data.exceptions) exceptions_.push_back({id, KindOf(id)});
  for (const std::u16string& id : data.muted) muted_[id] = true;
}

// A refusal is spent by the one write that meets it. Writes call this before touching state, and
// argument checks made ahead of it leave the refusal pending for a later write.
bool SimNotificationSettings::Accept() {
  if (!failNext_) return true;
  failNext_ = false;
  return false;
}

// The callback lives as long as the process (it is handed over once and never withdrawn),
// so the posted call holds it and not this service.
template <typename F>
void SimNotificationSettings::Tell(F call) {
  ns_im_notification::SettingUICallBack* callback = callback_;
  // Without a callback the write still stands, but its notice is dropped and isn't delivered when
  // a callback is set later.
  if (!callback) return;
  // The call runs after the write has returned, so whatever it captured must be owned by it and
  // not refer to the writer's arguments.
  PostToUiThread([callback, call = std::move(call)]() { call(*callback); });
}

// The lowest kind wins if the data set listed an id under several kinds.
int SimNotificationSettings::KindOf(const std::u16string& sessionId) const {
  for (int kind = 1; kind <= 3; ++kind)
    if (listed_[kind - 1].count(sessionId)) return kind;
  return 0;
}

// Puts every session of the batch into the list of its kind (kind 0: out of every list and
// of the exceptions) in one pass over the lists, as a server applies one request: a batch of
// thousands costs about what its entries cost, not their product. The batch's ids are looked
// up by views of the batch itself, so no id is copied but those the lists take.
void SimNotificationSettings::PutEntries(const NotifySessionList& entries) {
  std::unordered_map<std::u16string_view, int> kinds;
  kinds.reserve(entries.size());
  // A later entry overwrites an earlier one: [x:1, y:2, x:3] leaves x with 3 and y with 2.
  for (const NotifySessionEntry& e : entries) kinds[e.sessionId] = e.kind;
  auto inBatch = [&kinds](const NotifySessionEntry& e) { return kinds.count(e.sessionId) != 0; };
  // The batch's sessions leave all three lists before being put back, so a session written again
  // with the same kind still moves to the end of its list.
  for (NotifySessionList& list : lists_) std::erase_if(list, inBatch);
  for (auto& listed : listed_)
    for (const auto& [id, kind] : kinds)
      if (auto it = listed.find(id); it != listed.end()) listed.erase(it);
  // One pass over the exceptions drops those the batch takes out and finds those it keeps.
  std::unordered_map<std::u16string_view, size_t> exceptionAt;
  // kept counts the exceptions retained so far and is also the slot for the next one. It can't
  // pass the element being read, so no unread entry is overwritten.
  size_t kept = 0;
  for (NotifySessionEntry& e : exceptions_) {
    auto found = kinds.find(e.sessionId);
    if (found != kinds.end()) {
      if (found->second == 0) continue;
      // Records the position after compaction: with exceptions [a, b, c] and the batch [a:0, c:2],
      // b moves to slot 0 and c is recorded at slot 1. The key views the batch, not the
      // exceptions, whose strings are being moved.
      exceptionAt.emplace(found->first, kept);
    }
    // The address test avoids moving an entry onto itself, which could lose its id.
    if (&exceptions_[kept] != &e) exceptions_[kept] = std::move(e);
    ++kept;
  }
  exceptions_.erase(exceptions_.begin() + static_cast<std::ptrdiff_t>(kept), exceptions_.end());
  for (const NotifySessionEntry& e : entries) {
    auto wanted = kinds.find(e.sessionId);
    // A session named twice takes its last kind, once.
    if (wanted == kinds.end() || wanted->second != e.kind) continue;
    // Taking the session out marks it as placed, so a repeat with the same kind, as in [x:2, x:2],
    // is skipped at the look-up above.
    kinds.erase(wanted);
    if (e.kind == 0) continue;
    lists_[e.kind - 1].push_back({e.sessionId, e.kind});
    listed_[e.kind - 1].insert(e.sessionId);
    // A known exception changes in place and keeps its position, while a new one goes to the end.
    // The recorded positions are indexes, so a push_back that reallocates doesn't spoil them.
    auto at = exceptionAt.find(e.sessionId);
    if (at != exceptionAt.end()) exceptions_[at->second].kind = e.kind;
    else exceptions_.push_back({e.sessionId, e.kind});
  }
}

bool SimNotificationSettings::ApplyGroupLevels(const NotifySessionList& levels) {
  log_.Add("notify.ApplyGroupLevels", EntriesText(levels));
  // The whole batch is checked before anything changes, so one empty id or a kind outside 0 to 3
  // refuses all of it. PutEntries relies on this when it indexes lists_[kind - 1].
  for (const NotifySessionEntry& e : levels)
    if (e.sessionId.empty() || e.kind < 0 || e.kind > 3) return false;
  if (!Accept()) return false;
  PutEntries(levels);
  Tell([ids = IdsOf(levels)](ns_im_notification::SettingUICallBack& c) {
    c.OnGroupSettingsChangedForSessions(ids);
  });
  return true;
}

bool SimNotificationSettings::GetSessionEntries(int kind, NotifySessionList& entries) {
  if (kind < 1 || kind > 3) return false;
  entries = lists_[kind - 1];
  return true;
}

// The return value says whether the question was valid and listed holds the answer: an absent
// session gives true with listed false. When the method returns false, listed is left untouched.
bool SimNotificationSettings::FindSessionEntry(int kind, const WCHAR* sessionId, bool& listed) {
  if (kind < 1 || kind > 3 || !sessionId) return false;
  const auto& ids = listed_[kind - 1];
  listed = ids.find(std::u16string_view(sessionId)) != ids.end();
  return true;
}

bool SimNotificationSettings::GetGroupLevels(NotifySessionList& levels) {
  levels = exceptions_;
  return true;
}

bool SimNotificationSettings::SetGlobalKind(const NotifyGlobalKindRecord& record) {
  log_.Add("notify.SetGlobalKind", record.first, record.second, record.third);
  if (!Accept()) return false;
  globalKind_ = record;
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedA(); });
  return true;
}

// On false the caller's record keeps what it held, as in the other reads of optional values.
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
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedB(); });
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
  // All eight values go to the log but just the first three are kept, so GetSnooze can't give back
  // the rest.
  snooze_ = NotifySnoozeState{v[0], v[1], v[2]};
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingNoticeC(); });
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
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedD(); });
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
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedH(); });
  return true;
}

bool SimNotificationSettings::GetOptionB(int& value) {
  if (!optionB_) return false;
  value = *optionB_;
  return true;
}

bool SimNotificationSettings::SetRepliesOnThreadSwitch(int value) {
  log_.Add("notify.SetRepliesOnThreadSwitch", value);
  if (!Accept()) return false;
  optionC_ = value;
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedI(); });
  return true;
}

bool SimNotificationSettings::GetRepliesOnThreadSwitch(int& value) {
  if (!optionC_) return false;
  value = *optionC_;
  return true;
}

bool SimNotificationSettings::ApplyContactExceptionChanges(const NotifyListChanges& changes) {
  log_.Add("notify.ApplyContactExceptionChanges", changes.added, changes.removed);
  if (!Accept()) return false;
  ApplyListChanges(contactExceptions_, changes);
  // Contact exceptions and keywords share this callback operation, so its receiver can't tell from
  // the call which list changed.
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedO(); });
  return true;
}

bool SimNotificationSettings::ApplyKeywordChanges(const NotifyListChanges& changes) {
  log_.Add("notify.ApplyKeywordChanges", changes.added, changes.removed);
  if (!Accept()) return false;
  ApplyListChanges(keywords_, changes);
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingChangedO(); });
  return true;
}

bool SimNotificationSettings::GetContactExceptions(ns_kavo_messager::IdList& jids) {
  jids = contactExceptions_;
  return true;
}

bool SimNotificationSettings::GetKeywords(ns_kavo_messager::IdList& keywords) {
  keywords = keywords_;
  return true;
}

bool SimNotificationSettings::VisitGroupLevels(
    const std::function<void(const NotifySessionEntry&)>& visit) {
  // The visitor runs while the vector is being walked, so it must not write group levels through
  // this object: PutEntries can resize exceptions_ and invalidate the loop.
  for (const NotifySessionEntry& entry : exceptions_) visit(entry);
  return true;
}

bool SimNotificationSettings::VisitContactExceptions(
    const std::function<void(const std::u16string&)>& visit) {
  for (const std::u16string& jid : contactExceptions_) visit(jid);
  return true;
}

bool SimNotificationSettings::VisitKeywords(
    const std::function<void(const std::u16string&)>& visit) {
  for (const std::u16string& keyword : keywords_) visit(keyword);
  return true;
}

bool SimNotificationSettings::SetSettingA(int value) {
  log_.Add("notify.SetSettingA", value);
  if (!Accept()) return false;
  settingA_ = value;
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnUnreadBadgeSettingChanged(); });
  return true;
}

bool SimNotificationSettings::ApplySettingValue(int value) {
  log_.Add("notify.ApplySettingValue", value);
  if (!Accept()) return false;
  settingB_ = value;
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnKeepUnreadOnTopChanged(); });
  return true;
}

bool SimNotificationSettings::SetSessionSetting(const WCHAR* sessionId, int value) {
  log_.Add("notify.SetSessionSetting", sessionId, value);
  // Accept stands last, so a null or empty id is turned down without spending a scripted refusal.
  if (!sessionId || !*sessionId || !Accept()) return false;
  sessionSettings_[sessionId] = value;
  Tell([ids = std::vector<Vrel::CStringW>{Vrel::CStringW(sessionId)}](
           ns_im_notification::SettingUICallBack& c) {
    c.OnChannelUnreadBadgeChangedForSessions(ids);
  });
  return true;
}

int SimNotificationSettings::GetSessionSetting(const WCHAR* sessionId) {
  if (!sessionId) return 0;
  auto found = sessionSettings_.find(sessionId);
  // An unknown session and a stored 0 both answer 0, so a caller can't tell them apart.
  return found == sessionSettings_.end() ? 0 : found->second;
}

bool SimNotificationSettings::SetSessionMuted(const WCHAR* sessionId, bool mute) {
  log_.Add("notify.SetSessionMuted", sessionId, mute);
  if (!sessionId || !*sessionId || !Accept()) return false;
  // The script uses this same setter directly. The log entry, the refusal and the callback's
  // notice belong to the module's path alone.
  SetMutedByServer(sessionId, mute);
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnSettingNoticeE(); });
  return true;
}

// Unmuting erases the entry instead of storing false, because IsSessionMuted looks just at whether
// the id is present.
void SimNotificationSettings::SetMutedByServer(const std::u16string& sessionId, bool muted) {
  if (muted) muted_[sessionId] = true;
  else muted_.erase(sessionId);
}

bool SimNotificationSettings::IsSessionMuted(const WCHAR* sessionId) {
  return sessionId && muted_.find(std::u16string_view(sessionId)) != muted_.end();
}

// This write doesn't ask Accept, so a scripted refusal stays pending for the next write that does.
// Repeated positions are each appended, while the getter gives the latest.
void SimNotificationSettings::SetChannelStartPosition(int position) {
  log_.Add("notify.SetChannelStartPosition", position);
  positions_.push_back(position);
  channelStartPosition_ = position;
  Tell([](ns_im_notification::SettingUICallBack& c) { c.OnChannelStartPositionChanged(); });
}

}  // namespace sim
