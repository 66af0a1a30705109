#pragma once
// Committed jump lists, one per app id (compared case-insensitively, as the shell does).

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "win32/shell/ShellRecords.h"

namespace pt {

class JumpLists {
 public:
  static JumpLists& Instance();

  void Commit(JumpListRecord list);  // replaces the app id's list
  void Delete(std::u16string_view appId);
  std::optional<JumpListRecord> Find(std::u16string_view appId) const;
  std::vector<JumpListRecord> All() const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<JumpListRecord> m_lists;
};

}  // namespace pt
