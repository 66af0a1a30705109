/*
 * Prints the toasts on the desktop and, after a click on one, what the click led to. The window
 * report only reads, while the click report pumps messages and may move the clock, so it advances
 * the client as well. The clicked control's name selects the source of the answer: action buttons
 * are looked up in the app module's records, other controls in the chat list of the main window.
 */
#include "HostToasts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "HostUi.h"
#include "chat/list/ChatListRowFacts.h"
#include "duilib/UIlib.h"
#include "notifications/toasts/KavoToastWindowFacts.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

int ToastBottom(HWND hwnd) {
  // Zeroed first, so a window whose rectangle cannot be read sorts as if its bottom were 0.
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return rc.bottom;
}

std::string LabelText(HWND hwnd, const char16_t* name) {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(FindNamed(hwnd, name));
  // A label that is missing, hidden or of another control type prints as an empty text.
  return label && label->IsVisible() ? pt::Utf16ToUtf8(std::u16string(label->GetText().View()))
                                     : std::string();
}

// The group the toast's window object reports; "?" when the window is not a toast's.
std::string ToastGroupOf(HWND hwnd) {
  auto* wnd = reinterpret_cast<DuiLib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // A cast across to an interface that the window's class may also implement. It is checked at run
  // time and gives null for null user data too.
  const auto* facts = dynamic_cast<const IKavoToastWindowFacts*>(wnd);
  return facts ? pt::Utf16ToUtf8(facts->GetToastGroup()) : std::string("?");
}

}  // namespace

void PrintToastWindows() {
  std::vector<HWND> toasts = WindowsOfClass(kToastWindowClass, true);
  // The lowest first, as the stack grows up.
  std::sort(toasts.begin(), toasts.end(),
            [](HWND a, HWND b) { return ToastBottom(a) > ToastBottom(b); });
  HWND clearAll = FindWindowW(u"kClearAllKavoToastWindow", nullptr);
  std::printf("toast windows: %zu shown, clear-all %s\n", toasts.size(),
              clearAll && IsWindowVisible(clearAll) ? "shown" : "hidden");
  for (HWND toast : toasts)
    std::printf("  toast %s \"%s\" \"%s\"\n", ToastGroupOf(toast).c_str(),
                LabelText(toast, u"lb_title").c_str(), LabelText(toast, u"lb_content_1").c_str());
}

void PrintToastClick(sim::SimHost& backend, const std::u16string& control) {
  // The click may still be queued; its handlers must run before their traces are read.
  pt::testing::PumpUntilIdle();
  if (control.rfind(u"btn_action_", 0) == 0) {
    // A meeting reminder's button asks the app module; only what this click asked is told.
    static size_t s_meetingCallsSeen = 0;
    const auto& calls = backend.App().Calls().Lines();
    // The seen count is capped at the present size, so the scan starts inside the list or at its
    // end.
    const size_t callsFrom = std::min(s_meetingCallsSeen, calls.size());
    // Moved to the end before the scan, so calls left unread by the early return are not told at
    // the next click. With 5 calls seen and 7 now, entries 5 and 6 are scanned and the next click
    // starts at 7.
    s_meetingCallsSeen = calls.size();
    for (size_t i = callsFrom; i < calls.size(); ++i) {
      if (calls[i].rfind("meeting.", 0) != 0) continue;
      std::printf("toast clicked: %s\n", calls[i].c_str());
      return;
    }
    const auto& sent = backend.App().ConfMessages();
    // Searched from the newest back, since messages sent earlier in the run are still in the list.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->number != 20027) continue;
      // The bytes become text, and trailing line ends and zero bytes are dropped so the report
      // stays on one line.
      std::string text(it->bytes.begin(), it->bytes.end());
      while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
      std::printf("conference message 20027: %s\n", text.c_str());
      return;
    }
    std::printf("conference message 20027: none sent\n");
    return;
  }
  // What the click opens settles within the chat list's short timers.
  for (int ms = 0; ms < 300; ms += 10) pt::testing::AdvanceClock(10);
  // Handles what the last timer step may have posted before the current chat is read.
  pt::testing::PumpUntilIdle();
  HWND main = FindWindowW(u"TKPTMainFrmWndClassEx", nullptr);
  // Without a main window or a chat list the facts are null, and the line reads "(none)".
  const IChatListPanelFacts* facts =
      main ? ChatListPanelFactsOf(FindNamed(main, u"chat_list")) : nullptr;
  const std::u16string current = facts ? facts->GetCurrentSessionId() : std::u16string();
  std::printf("toast clicked: open chat %s\n",
              current.empty() ? "(none)" : pt::Utf16ToUtf8(current).c_str());
}

}  // namespace host
