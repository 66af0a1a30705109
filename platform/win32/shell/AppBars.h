#pragma once
// Registered app bars: each window with its callback message, edge and position.

#include <mutex>
#include <vector>

#include "win32/WinShell.h"
#include "win32/shell/ShellRecords.h"

namespace pt {

class AppBars {
 public:
  static AppBars& Instance();

  // One SHAppBarMessage on a running shell; `data` is updated in place for the position
  // messages.
  UINT_PTR Message(DWORD message, APPBARDATA& data);

  std::vector<AppBarRecord> Bars() const;
  void Clear();

 private:
  void FitBesideOthers(HWND self, UINT edge, RECT& rc) const;

  mutable std::mutex m_mutex;
  std::vector<AppBarRecord> m_bars;  // in the order registered
};

}  // namespace pt
