#pragma once
// The timers of one thread, found by window and id and read in due order (timers due
// together in the order they were set), so that taking a due timer or finding the next one
// does not look at every timer a busy window keeps.

#include <cstdint>
#include <functional>
#include <map>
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
  ULONGLONG NextDue() const;
  // The earliest timer due by `now` that `accept` takes (it is given the timer's window),
  // or null.
  template <class Accept>
  const Timer* FirstDue(ULONGLONG now, Accept accept) const {
    for (const auto& [order, key] : byDue_) {
      if (order.first > now) break;
      if (accept(key.first)) return &byKey_.at(key);
    }
    return nullptr;
  }
  // Every timer due by `now`, in due order.
  std::vector<Timer> DueBy(ULONGLONG now) const;
  // Whether a thread timer (no window) has this id.
  bool HasThreadTimer(UINT_PTR id) const { return byKey_.count({nullptr, id}) != 0; }

 private:
  using Key = std::pair<HWND, UINT_PTR>;
  using Order = std::pair<ULONGLONG, uint64_t>;  // due, serial
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.first) * 31 + std::hash<UINT_PTR>()(key.second);
    }
  };

  std::unordered_map<Key, Timer, KeyHash> byKey_;
  std::map<Order, Key> byDue_;
};

}  // namespace pt::user
