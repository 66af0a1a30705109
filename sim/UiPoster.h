#pragma once
// Runs work later on the UI thread, through a hidden message-only window of the simulated
// host: the way every backend answer reaches the module (delivered by the UI thread's
// loop on its next pump, never inside the call that asked for it).

#include <cstddef>
#include <functional>

namespace sim {

class UiPoster {
 public:
  // Creates the hidden window on the calling thread, which becomes the UI thread.
  static bool Install();
  // Destroys the window; work still queued is dropped and freed, never run.
  static void Uninstall();
  static bool IsInstalled();
  static bool Post(std::function<void()> work);
  static size_t PendingCount();
};

// Queues `work` for the UI thread; false (and nothing queued) without an installed host.
inline bool PostToUiThread(std::function<void()> work) { return UiPoster::Post(std::move(work)); }

}  // namespace sim
