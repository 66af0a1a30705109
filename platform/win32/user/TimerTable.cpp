#include "win32/user/TimerTable.h"

#include <climits>
#include <utility>

namespace pt::user {

const Timer* TimerTable::Find(HWND hwnd, UINT_PTR id) const {
  auto it = byKey_.find({hwnd, id});
  return it == byKey_.end() ? nullptr : &it->second;
}

void TimerTable::Set(const Timer& timer) {
  Kill(timer.hwnd, timer.id);
  byKey_[{timer.hwnd, timer.id}] = timer;
  byDue_[{timer.due, timer.serial}] = {timer.hwnd, timer.id};
}

bool TimerTable::Kill(HWND hwnd, UINT_PTR id) {
  auto it = byKey_.find({hwnd, id});
  if (it == byKey_.end()) return false;
  byDue_.erase({it->second.due, it->second.serial});
  byKey_.erase(it);
  return true;
}

void TimerTable::DropWindow(HWND hwnd) {
  for (auto it = byKey_.begin(); it != byKey_.end();) {
    if (it->first.first != hwnd) {
      ++it;
      continue;
    }
    byDue_.erase({it->second.due, it->second.serial});
    it = byKey_.erase(it);
  }
}

void TimerTable::Clear() {
  byKey_.clear();
  byDue_.clear();
}

void TimerTable::Rearm(HWND hwnd, UINT_PTR id, ULONGLONG due) {
  Timer& t = byKey_.at({hwnd, id});
  // The node is moved, not freed and allocated again: a busy window re-arms every tick.
  auto node = byDue_.extract({t.due, t.serial});
  t.due = due;
  node.key() = {t.due, t.serial};
  byDue_.insert(std::move(node));
}

void TimerTable::Rebase(ULONGLONG before, ULONGLONG after) {
  byDue_.clear();
  for (auto& [key, t] : byKey_) {
    t.due = t.due - before + after;
    byDue_[{t.due, t.serial}] = key;
  }
}

ULONGLONG TimerTable::NextDue() const {
  return byDue_.empty() ? ULLONG_MAX : byDue_.begin()->first.first;
}

std::vector<Timer> TimerTable::DueBy(ULONGLONG now) const {
  std::vector<Timer> out;
  for (const auto& [order, key] : byDue_) {
    if (order.first > now) break;
    out.push_back(byKey_.at(key));
  }
  return out;
}

}  // namespace pt::user
