// The system menu of a window and what greying its Close item takes away: the close box and
// Alt+F4 stop short of WM_CLOSE, while the close command itself still sends it.

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class SystemMenuTest : public DesktopFixture {};

constexpr LPARAM kAltDown = 1 << 29;

struct CloseCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // What the window hears while Close is enabled, the input itself left out.
  std::vector<Expected> whenEnabled;
  // Whether a greyed Close item stops it before WM_CLOSE.
  bool stoppedWhenGreyed;
};

const CloseCase kCloseCases[] = {
    {.name = "close box",
     .message = WM_NCLBUTTONUP,
     .wParam = HTCLOSE,
     .lParam = 0,
     .whenEnabled = {{WM_SYSCOMMAND, sent, SC_CLOSE}, {WM_CLOSE, sent}, {WM_DESTROY, sent}},
     .stoppedWhenGreyed = true},
    {.name = "Alt+F4",
     .message = WM_SYSKEYDOWN,
     .wParam = VK_F4,
     .lParam = kAltDown,
     .whenEnabled = {{WM_SYSCOMMAND, posted, SC_CLOSE}, {WM_CLOSE, sent}, {WM_DESTROY, sent}},
     .stoppedWhenGreyed = true},
    {.name = "close command",
     .message = WM_SYSCOMMAND,
     .wParam = SC_CLOSE,
     .lParam = 0,
     .whenEnabled = {{WM_CLOSE, sent}, {WM_DESTROY, sent}},
     .stoppedWhenGreyed = false},
};

// Sends the input to the window and pumps what it posted on the way.
void Deliver(HWND w, const CloseCase& row) {
  SendMessageW(w, row.message, row.wParam, row.lParam);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST_F(SystemMenuTest, EachWayOfClosingReachesWmCloseWhileCloseIsEnabled) {
  for (const CloseCase& row : kCloseCases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(GetSystemMenu(w, FALSE), nullptr);
    rec.Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    Deliver(w, row);
    std::vector<Recorded> heard = rec.Messages();
    // The input itself is recorded first when it is a system command.
    if (row.message == WM_SYSCOMMAND && !heard.empty()) heard.erase(heard.begin());
    ExpectSequence(heard, row.whenEnabled, __FILE__, __LINE__);
    EXPECT_FALSE(IsWindow(w));
  }
}

TEST_F(SystemMenuTest, AGreyedCloseItemStopsTheCloseBoxAndAltF4ButNotTheCommand) {
  for (const CloseCase& row : kCloseCases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HMENU menu = GetSystemMenu(w, FALSE);
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), UINT(MF_ENABLED));
    rec.Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    Deliver(w, row);
    bool closed = false;
    for (const Recorded& heard : rec.Messages()) closed |= heard.message == UINT(WM_CLOSE);
    EXPECT_EQ(closed, !row.stoppedWhenGreyed);
    EXPECT_EQ(IsWindow(w), row.stoppedWhenGreyed);
    if (IsWindow(w)) DestroyWindow(w);
  }
}

// A disabled window, as one under a modal dialog is, takes no system command at all; enabled,
// the same command acts.
TEST_F(SystemMenuTest, ADisabledWindowIgnoresSystemCommands) {
  const struct {
    const char* name;
    WPARAM command;
    int startShow;
  } rows[] = {
      {"minimise", SC_MINIMIZE, SW_SHOWNORMAL},
      {"maximise", SC_MAXIMIZE, SW_SHOWNORMAL},
      {"restore", SC_RESTORE, SW_MINIMIZE},
      {"close", SC_CLOSE, SW_SHOWNORMAL},
  };
  auto state = [](HWND w) {
    if (!IsWindow(w)) return std::string("destroyed");
    return std::string(IsIconic(w) ? "minimised" : IsZoomed(w) ? "maximised" : "normal");
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (BOOL enabled : {FALSE, TRUE}) {
      SCOPED_TRACE(enabled ? "enabled" : "disabled");
      HWND w = PlainPopup({0, 0, 300, 200}, WS_OVERLAPPEDWINDOW);
      ShowWindow(w, row.startShow);
      const std::string before = state(w);
      EnableWindow(w, enabled);
      SendMessageW(w, WM_SYSCOMMAND, row.command, 0);
      if (enabled) EXPECT_NE(state(w), before);
      else EXPECT_EQ(state(w), before);
      if (IsWindow(w)) DestroyWindow(w);
    }
  }
}

TEST_F(SystemMenuTest, TheMenuIsTheWindowsOwnUntilItGoesOrIsReverted) {
  HWND a = PlainPopup({0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
  HWND b = PlainPopup({0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
  HMENU menuA = GetSystemMenu(a, FALSE);
  ASSERT_NE(menuA, nullptr);
  EXPECT_EQ(GetSystemMenu(a, FALSE), menuA);
  EXPECT_NE(GetSystemMenu(b, FALSE), menuA);
  EXPECT_EQ(GetMenuItemID(menuA, GetMenuItemCount(menuA) - 1), UINT(SC_CLOSE));

  EnableMenuItem(menuA, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(menuA, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(menuA, 0x1234, MF_BYCOMMAND | MF_GRAYED), UINT(-1));

  // Greying the other window's Close leaves this one closable.
  EnableMenuItem(GetSystemMenu(b, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  SendMessageW(a, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(a));
  GetSystemMenu(b, FALSE);  // drops the gone window's copy
  EXPECT_FALSE(IsMenu(menuA));
  EXPECT_EQ(GetSystemMenu(a, FALSE), nullptr);

  // Reverting gives back a fresh, enabled copy next time.
  EXPECT_EQ(GetSystemMenu(b, TRUE), nullptr);
  SendMessageW(b, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(b));
}

}  // namespace
}  // namespace pt::testing
