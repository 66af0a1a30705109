#pragma once
// The timers of one thread, found by window and id and read in due order (timers due
// together in the order they were set), so that taking a due timer or finding the next one
// does not look at every timer a busy window keeps.

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "win32/WinUser.h"

namespace pt::user {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT period = 0;
  ULONGLONG due = 0;
  TIMERPROC proc = nullptr;
  uint64_t serial = 0;  // order of setting, to break ties between timers due together
};

class TimerTable {
 public:
  const Timer* Find(HWND hwnd, UINT_PTR id) const;
  // Adds the timer, or replaces the one of the same window and id.
  void Set(const Timer& timer);
  bool Kill(HWND hwnd, UINT_PTR id);
  void DropWindow(HWND hwnd);
  void Clear();
  bool Empty() const { return byKey_.empty(); }

  // Sets a timer's next due time; the timer must be in the table.
  void Rearm(HWND hwnd, UINT_PTR id, ULONGLONG due);
  // Moves every due time by the same amount (the clock was switched under the timers).
  void Rebase(ULONGLONG before, ULONGLONG after);

  // ULLONG_MAX when there is none.
  ULONGLONG NextDue();
  // The earliest timer due by `now` that `accept` takes (it is given the timer's window),
  // or null.
  template <class Accept>
  const Timer* FirstDue(ULONGLONG now, Accept accept) {
    DropStaleFront();
    for (const Entry& e : queue_) {
      if (e.due > now) break;
      const Timer* t = Live(e);
      if (t && accept(t->hwnd)) return t;
    }
    return nullptr;
  }
  // Every timer due by `now`, in due order.
  std::vector<Timer> DueBy(ULONGLONG now) const;
  // Whether a thread timer (no window) has this id.
  bool HasThreadTimer(UINT_PTR id) const { return byKey_.count({nullptr, id}) != 0; }

 private:
  friend class TimerTableTestApi;
  using Key = std::pair<HWND, UINT_PTR>;
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.first) * 31 + std::hash<UINT_PTR>()(key.second);
    }
  };
  struct Slot {
    Timer timer;
    uint64_t version = 0;  // the queue entry with this version is the timer's live one
  };
  // The due order is a queue of entries; an entry whose timer was killed or re-armed since
  // is stale and skipped. Re-armed timers almost always go last, so taking and re-arming a
  // due timer moves nothing.
  struct Entry {
    ULONGLONG due;
    uint64_t serial;
    Key key;
    uint64_t version;
    bool Before(const Entry& other) const {
      return due != other.due ? due < other.due : serial < other.serial;
    }
  };

  const Timer* Live(const Entry& e) const;
  void Enqueue(const Slot& slot);
  void Forget();  // one entry went stale
  void DropStaleFront();
  void Rebuild();

  std::unordered_map<Key, Slot, KeyHash> byKey_;
  std::deque<Entry> queue_;
  size_t stale_ = 0;
  uint64_t nextVersion_ = 1;
};

}  // namespace pt::user
