/*
 * Keeps committed jump lists in one process-wide store, at most one per app id. Commit, Delete and
 * Find match ids through the same case fold, and every access holds the one mutex. Readers get
 * copies, so a later Commit or Clear does not change what they hold.
 */
#include "win32/shell/JumpLists.h"

#include <algorithm>

namespace pt {

namespace {

char16_t FoldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

// Folds only A to Z: "App.One" matches "app.one", while "É" and "é" remain different ids.
bool SameAppId(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace

JumpLists& JumpLists::Instance() {
  static JumpLists lists;
  return lists;
}

void JumpLists::Commit(JumpListRecord list) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& existing : m_lists) {
    if (SameAppId(existing.appId, list.appId)) {
      // Replaced in place, so the list keeps its position in All.
      existing = std::move(list);
      return;
    }
  }
  m_lists.push_back(std::move(list));
}

void JumpLists::Delete(std::u16string_view appId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::erase_if(m_lists, [&](const JumpListRecord& r) { return SameAppId(r.appId, appId); });
}

std::optional<JumpListRecord> JumpLists::Find(std::u16string_view appId) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& list : m_lists)
    if (SameAppId(list.appId, appId)) return list;
  return std::nullopt;
}

std::vector<JumpListRecord> JumpLists::All() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lists;
}

void JumpLists::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lists.clear();
}

}  // namespace pt
