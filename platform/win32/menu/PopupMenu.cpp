// TrackPopupMenu on a desktop without a user: the menu runs its modal loop over the
// thread's queue (keys and clicks queued for it are read), and when nothing is left for it
// the choice comes from what a test scripted.

#include "win32/menu/PopupTracking.h"

#include <deque>
#include <optional>
#include <mutex>
#include <sstream>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinMenu.h"
#include "win32/WinUser.h"
#include "win32/menu/MenuLoop.h"
#include "win32/menu/MenuTree.h"

namespace pt::menu {
namespace {

// One record for the whole process, so one menu can be up at a time, and a non-null `owner` marks
// that. The mutex is not recursive: messages and callbacks must run with it released, since they
// may come back into these functions.
struct Tracking {
  std::mutex lock;
  std::deque<UINT> picks;
  std::deque<WhileShown> whileShown;
  std::vector<ShownMenu> shown;
  HWND owner = nullptr;  // while a menu is up
  bool cancelled = false;
};

Tracking& Tracker() {
  static Tracking tracking;
  return tracking;
}

// Called only when the thread's queue is empty. A menu ended by queued input therefore leaves its
// pick in place for the next one.
std::optional<UINT> TakePick() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  if (Tracker().picks.empty()) return std::nullopt;
  UINT pick = Tracker().picks.front();
  Tracker().picks.pop_front();
  return pick;
}

WhileShown TakeWhileShown() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  if (Tracker().whileShown.empty()) return nullptr;
  // Moved out so that the caller runs it after the lock is released; the callback may itself
  // script a pick or cancel the menu.
  WhileShown run = std::move(Tracker().whileShown.front());
  Tracker().whileShown.pop_front();
  return run;
}

// One line per item, two spaces per level, with a sub-menu's items after its own line. A checked,
// greyed command 7 named Open at depth 1 gives "  7 [x] Open (grayed)".
void FormatItems(const std::vector<ShownMenuItem>& items, int depth, std::ostringstream& out) {
  for (const ShownMenuItem& item : items) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ');
    if (item.separator) {
      out << "--------\n";
      continue;
    }
    if (item.popup) out << "> ";
    else out << item.id << ' ';
    if (item.checked) out << "[x] ";
    out << pt::Utf16ToUtf8(item.text);
    if (item.grayed) out << " (grayed)";
    out << '\n';
    FormatItems(item.sub, depth + 1, out);
  }
}

}  // namespace

void ScriptPick(UINT command) {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  Tracker().picks.push_back(command);
}

void ScriptWhileShown(WhileShown run) {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  Tracker().whileShown.push_back(std::move(run));
}

std::vector<ShownMenu> Shown() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  return Tracker().shown;
}

HWND TrackingOwner() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  return Tracker().owner;
}

void CancelTracking(HWND owner) {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  // Only raises a flag, which the loop reads before its next message. A null owner, or a window
  // other than the current one, changes nothing.
  if (Tracker().owner && Tracker().owner == owner) Tracker().cancelled = true;
}

// `owner` and `cancelled` are left alone, so a menu that is up at this moment carries on.
void ResetTracking() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  Tracker().picks.clear();
  Tracker().whileShown.clear();
  Tracker().shown.clear();
}

}  // namespace pt::menu

namespace pt {

std::string FormatShownMenu(const ShownMenu& menu) {
  std::ostringstream out;
  menu::FormatItems(menu.items, 0, out);
  return out.str();
}

}  // namespace pt

using namespace pt::menu;

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*) {
  if (!IsMenu(hMenu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The loop reads the calling thread's queue, and input for another thread's window would not
  // arrive there.
  if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> guard(Tracker().lock);
    // Testing and claiming under one lock keeps two threads from both starting a menu. From here
    // on there is no early return until `owner` is cleared again below.
    if (Tracker().owner) {
      SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
      return FALSE;
    }
    Tracker().owner = hWnd;
    Tracker().cancelled = false;
  }
  bool notify = !(uFlags & TPM_NONOTIFY);
  if (notify) {
    SendMessageW(hWnd, WM_ENTERMENULOOP, TRUE, 0);
    // The message just sent may have destroyed the window, so it is tested again before each
    // further one.
    if (IsWindow(hWnd)) SendMessageW(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    if (IsWindow(hWnd))
      SendMessageW(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
  }
  // The record is taken after the owner's init messages, as the user would see the menu.
  pt::ShownMenu shown;
  shown.menu = hMenu;
  shown.owner = hWnd;
  shown.flags = uFlags;
  shown.at = POINT{x, y};
  Snapshot(hMenu, &shown.items);
  // Runs before the loop starts, so input it posts to this thread is read ahead of any scripted
  // pick.
  if (WhileShown run = TakeWhileShown()) run(shown);
  auto cancelled = [] {
    std::lock_guard<std::mutex> guard(Tracker().lock);
    return Tracker().cancelled;
  };
  MenuLoop loop(hMenu, hWnd, POINT{x, y}, uFlags);
  shown.picked = loop.Run(TakePick, cancelled);
  bool ownerLives = IsWindow(hWnd) != FALSE;
  shown.cancelled = cancelled() || !ownerLives;
  // Cancelling wins over a choice: if the flag was raised or the owner is gone by now, the pick is
  // dropped even though the loop returned one.
  if (shown.cancelled) shown.picked = 0;
  if (ownerLives && notify) SendMessageW(hWnd, WM_EXITMENULOOP, TRUE, 0);
  {
    std::lock_guard<std::mutex> guard(Tracker().lock);
    // Cleared before the command is posted, so the handler for it can open another menu.
    Tracker().owner = nullptr;
    Tracker().cancelled = false;
    Tracker().shown.push_back(shown);
  }
  // The caller gets the command itself and no WM_COMMAND is posted; 0 means nothing was chosen.
  if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(shown.picked);
  // Posted rather than sent, so the owner handles the command from its own message loop after this
  // call has returned.
  if (shown.picked && notify && IsWindow(hWnd))
    PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(shown.picked, 0), 0);
  return TRUE;
}

BOOL EndMenu() {
  std::lock_guard<std::mutex> guard(Tracker().lock);
  // Ends whichever menu is up, whoever owns it. With none up the flag stays clear, and the call
  // still returns TRUE.
  if (Tracker().owner) Tracker().cancelled = true;
  return TRUE;
}
