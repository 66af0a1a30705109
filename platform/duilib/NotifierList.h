#pragma once
// A window's notifiers in the order they were added. A notifier hears every notification, or
// only the notifications of one type: a window whose many rows each listen for one type (a
// focus change, a link click) then hands every other notification to the few that hear all,
// without visiting the rows. Whoever hears a type, hears it in the order of adding, among
// the notifiers that hear everything.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "duilib/NotifyUI.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CNotifierList {
 public:
  // False for null and for a notifier already in the list (whatever type it hears).
  // `type` null or empty: every notification.
  bool Add(INotifyUI* notifier, LPCTSTR type = nullptr);
  bool Remove(INotifyUI* notifier);
  bool Contains(INotifyUI* notifier) const { return m_records.count(notifier) != 0; }
  size_t Size() const { return m_records.size(); }
  // Who hears a notification of `type`, in the order they were added, into `out` (emptied
  // first).
  void CollectFor(std::u16string_view type, std::vector<INotifyUI*>& out) const;

 private:
  using Ordered = std::map<uint64_t, INotifyUI*>;
  struct Record {
    uint64_t order = 0;
    std::u16string type;
  };
  std::unordered_map<INotifyUI*, Record> m_records;
  Ordered m_hearAll;
  std::map<std::u16string, Ordered, std::less<>> m_byType;
  uint64_t m_nextOrder = 0;
};

}  // namespace DuiLib
