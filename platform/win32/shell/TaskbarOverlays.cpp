/*
 * Keeps one overlay record per window under a mutex; Find returns a copy, which a later Set or
 * Clear cannot change.
 */
#include "win32/shell/TaskbarOverlays.h"

#include <utility>

namespace pt {

TaskbarOverlays& TaskbarOverlays::Instance() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static auto* overlays = new TaskbarOverlays;
  return *overlays;
}

void TaskbarOverlays::Set(HWND hwnd, HICON icon, Image picture, std::u16string description) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A new window's record starts with calls at 0, so its first Set leaves 1.
  TaskbarOverlayRecord& record = m_overlays[hwnd];
  record.hwnd = hwnd;
  record.icon = icon;
  record.picture = std::move(picture);
  record.description = std::move(description);
  ++record.calls;
}

std::optional<TaskbarOverlayRecord> TaskbarOverlays::Find(HWND hwnd) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_overlays.find(hwnd);
  if (it == m_overlays.end()) return std::nullopt;
  return it->second;
}

void TaskbarOverlays::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_overlays.clear();
}

}  // namespace pt
