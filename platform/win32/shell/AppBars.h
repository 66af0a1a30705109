#pragma once
// Registered app bars: each window with its callback message, edge and position.

#include <atomic>
#include <mutex>
#include <vector>

#include "win32/WinUser.h"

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

  // The shell's watch of full-screen windows, run by the window manager (its lock not held)
  // after a top-level window was shown, hidden, moved, sized or destroyed: when a visible
  // top-level window comes to cover a monitor's rectangle, or the last one stops covering it,
  // each registered bar on that monitor is sent its callback message with ABN_FULLSCREENAPP
  // and lParam TRUE, or FALSE.
  void WatchFullScreen();
  // Whether a visible window at the rectangle covers a monitor: only such a window's changes
  // can change what the watch sees, so the window manager looks no further for the others.
  static bool CoversAMonitor(const RECT& rc);
  // The same with the window manager's lock held.
  static bool CoversAMonitorLocked(const RECT& rc);
  // Whether the watch could do anything: with no bar registered and no monitor taken as
  // covered it would only find nothing to tell, so the window manager skips the monitors' scan.
  // Asked at every show and hide of a top-level window, so it is read without the lock.
  bool Watching() const;

 private:
  void FitBesideOthers(HWND self, UINT edge, RECT& rc) const;
  // Keeps m_watching up with the bars and the covered monitors (m_mutex held).
  void NoteWatchingLocked();

  mutable std::mutex m_mutex;
  std::vector<AppBarRecord> m_bars;  // in the order registered
  // The monitors covered at the last look.
  std::vector<HMONITOR> m_fullScreen;
  // What Watching answers: bars registered or monitors taken as covered.
  std::atomic<bool> m_watching{false};
};

}  // namespace pt
