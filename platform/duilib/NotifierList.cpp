/*
 * Keeps each notifier in two places: m_records tells what it hears, and either m_hearAll or one
 * list of m_byType holds it under its order number. CollectFor then merges two sorted lists
 * instead of looking at each notifier.
 */
#include "duilib/NotifierList.h"

namespace DuiLib {

bool CNotifierList::Add(INotifyUI* notifier, LPCTSTR type) {
  if (!notifier) return false;
  Record record{m_nextOrder, type ? std::u16string(type) : std::u16string()};
  if (!m_records.emplace(notifier, record).second) return false;
  // Only a successful addition uses up a number, and a removed notifier that is added again goes
  // to the end.
  ++m_nextOrder;
  if (record.type.empty()) m_hearAll.emplace(record.order, notifier);
  else m_byType[record.type].emplace(record.order, notifier);
  return true;
}

bool CNotifierList::Remove(INotifyUI* notifier) {
  const auto found = m_records.find(notifier);
  if (found == m_records.end()) return false;
  const Record& record = found->second;
  if (record.type.empty()) {
    m_hearAll.erase(record.order);
  } else {
    const auto typed = m_byType.find(record.type);
    if (typed != m_byType.end()) {
      typed->second.erase(record.order);
      // A type without listeners is dropped, so CollectFor takes its short path again.
      if (typed->second.empty()) m_byType.erase(typed);
    }
  }
  m_records.erase(found);
  return true;
}

void CNotifierList::CollectFor(std::u16string_view type, std::vector<INotifyUI*>& out) const {
  out.clear();
  const auto typed = m_byType.find(type);
  if (typed == m_byType.end()) {
    out.reserve(m_hearAll.size());
    for (const auto& [order, notifier] : m_hearAll) out.push_back(notifier);
    return;
  }
  // Both lists are in the order of adding: merged by it, each notifier keeps its place.
  out.reserve(m_hearAll.size() + typed->second.size());
  auto all = m_hearAll.begin();
  auto one = typed->second.begin();
  while (all != m_hearAll.end() || one != typed->second.end()) {
    // With A (all) at 0, B (one type) at 1 and C (all) at 2, that type yields A, B, C.
    const bool takeAll =
        one == typed->second.end() || (all != m_hearAll.end() && all->first < one->first);
    out.push_back(takeAll ? (all++)->second : (one++)->second);
  }
}

}  // namespace DuiLib
