#pragma once
// The overlay icons the taskbar shows on its buttons, by window. A shell that stops loses
// them all.

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "win32/shell/ShellRecords.h"

namespace pt {

class TaskbarOverlays {
 public:
  static TaskbarOverlays& Instance();

  // The icon's picture is copied now; a null icon takes the overlay away (the record and its
  // count stay).
  void Set(HWND hwnd, HICON icon, Image picture, std::u16string description);
  std::optional<TaskbarOverlayRecord> Find(HWND hwnd) const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::map<HWND, TaskbarOverlayRecord> m_overlays;
};

}  // namespace pt
