/*
 * Keeps timers in a hash map for lookup and in a sorted deque of small entries for due order.
 * Setting or re-arming a timer gives its map slot a new version and queues a new entry; the old
 * entry stays behind and is skipped because its version no longer matches. Stale entries go when
 * they reach the front, or all together in a rebuild. Nothing here locks, so callers must.
 */
#include "win32/user/TimerTable.h"

#include <algorithm>
#include <climits>

namespace pt::user {

namespace {

// Stale entries are dropped all at once when they outnumber the live ones by this much, so
// a long timer set and killed again and again cannot grow the queue without end.
constexpr size_t kStaleSlack = 64;

}  // namespace

const Timer* TimerTable::Find(HWND hwnd, UINT_PTR id) const {
  auto it = byKey_.find({hwnd, id});
  return it == byKey_.end() ? nullptr : &it->second.timer;
}

const Timer* TimerTable::Live(const Entry& e) const {
  auto it = byKey_.find(e.key);
  if (it == byKey_.end() || it->second.version != e.version) return nullptr;
  return &it->second.timer;
}

void TimerTable::Enqueue(const Slot& slot) {
  Entry e{slot.timer.due, slot.timer.serial, {slot.timer.hwnd, slot.timer.id}, slot.version};
  if (queue_.empty() || !e.Before(queue_.back())) {
    queue_.push_back(e);
    return;
  }
  auto at = std::upper_bound(queue_.begin(), queue_.end(), e,
                             [](const Entry& a, const Entry& b) { return a.Before(b); });
  queue_.insert(at, e);
}

void TimerTable::Forget() {
  // With 3 timers in the map, the 68th stale entry brings the rebuild.
  if (++stale_ > byKey_.size() + kStaleSlack) Rebuild();
}

void TimerTable::DropStaleFront() {
  while (!queue_.empty() && !Live(queue_.front())) {
    queue_.pop_front();
    if (stale_ > 0) --stale_;
  }
}

void TimerTable::Rebuild() {
  queue_.clear();
  stale_ = 0;
  std::vector<Entry> live;
  live.reserve(byKey_.size());
  for (const auto& [key, slot] : byKey_)
    live.push_back({slot.timer.due, slot.timer.serial, key, slot.version});
  std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.Before(b); });
  queue_.assign(live.begin(), live.end());
}

void TimerTable::Set(const Timer& timer) {
  // Killing the old timer first counts its entry as stale; overwriting the slot would leave it
  // uncounted.
  Kill(timer.hwnd, timer.id);
  Slot& slot = byKey_[{timer.hwnd, timer.id}];
  slot.timer = timer;
  slot.version = nextVersion_++;
  Enqueue(slot);
}

bool TimerTable::Kill(HWND hwnd, UINT_PTR id) {
  if (byKey_.erase({hwnd, id}) == 0) return false;
  Forget();
  return true;
}

void TimerTable::DropWindow(HWND hwnd) {
  for (auto it = byKey_.begin(); it != byKey_.end();) {
    if (it->first.first != hwnd) {
      ++it;
      continue;
    }
    it = byKey_.erase(it);
    // A rebuild here only reads the map, so the iterator stays valid.
    Forget();
  }
}

void TimerTable::Clear() {
  byKey_.clear();
  queue_.clear();
  stale_ = 0;
}

void TimerTable::Rearm(HWND hwnd, UINT_PTR id, ULONGLONG due) {
  Slot& slot = byKey_.at({hwnd, id});
  slot.timer.due = due;
  slot.version = nextVersion_++;
  // Queue first, then count: a rebuild inside Forget already takes the new entry from the map, so
  // the other order could queue it twice.
  Enqueue(slot);
  Forget();
}

void TimerTable::Rebase(ULONGLONG before, ULONGLONG after) {
  // A timer due at 1500 when the clock goes from 1000 to 200 becomes due at 700, still 500 away.
  // Entries hold copies of the due time, hence the rebuild.
  for (auto& [key, slot] : byKey_) slot.timer.due = slot.timer.due - before + after;
  Rebuild();
}

ULONGLONG TimerTable::NextDue() {
  DropStaleFront();
  return queue_.empty() ? ULLONG_MAX : queue_.front().due;
}

std::vector<Timer> TimerTable::DueBy(ULONGLONG now) const {
  std::vector<Timer> out;
  for (const Entry& e : queue_) {
    if (e.due > now) break;
    if (const Timer* t = Live(e)) out.push_back(*t);
  }
  return out;
}

}  // namespace pt::user
