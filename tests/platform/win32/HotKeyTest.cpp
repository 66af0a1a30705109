// System-wide hot keys: who may register a combination, what a matching press turns into,
// and how long a registration lives.

#include "support/platform/DesktopFixture.h"
#include "testing/Keyboard.h"

namespace pt::testing {
namespace {

class HotKeyTest : public DesktopFixture {};

constexpr int kId = 0xC123;

// Presses `vk` with the modifier keys held, all through injected input.
void PressWith(const std::vector<UINT>& held, UINT vk) {
  for (UINT k : held) SendKey(nullptr, k, true);
  PressKey(nullptr, vk);
  for (UINT k : held) SendKey(nullptr, k, false);
}

struct PressCase {
  const char* name;
  UINT modifiers;  // registered
  UINT vk;
  std::vector<UINT> held;  // while pressing
  UINT pressed;
  bool fires;
};

TEST_F(HotKeyTest, OnlyTheExactCombinationFiresAndItsKeyDownReachesNoWindow) {
  const PressCase cases[] = {
      {.name = "Ctrl+Shift+A",
       .modifiers = MOD_CONTROL | MOD_SHIFT,
       .vk = 'A',
       .held = {VK_CONTROL, VK_SHIFT},
       .pressed = 'A',
       .fires = true},
      {.name = "right-hand modifiers count",
       .modifiers = MOD_CONTROL | MOD_SHIFT,
       .vk = 'A',
       .held = {VK_RCONTROL, VK_RSHIFT},
       .pressed = 'A',
       .fires = true},
      {.name = "Alt+F4",
       .modifiers = MOD_ALT,
       .vk = VK_F4,
       .held = {VK_MENU},
       .pressed = VK_F4,
       .fires = true},
      {.name = "plain Esc",
       .modifiers = MOD_NOREPEAT,
       .vk = VK_ESCAPE,
       .held = {},
       .pressed = VK_ESCAPE,
       .fires = true},
      {.name = "a modifier too few",
       .modifiers = MOD_CONTROL | MOD_SHIFT,
       .vk = 'A',
       .held = {VK_CONTROL},
       .pressed = 'A',
       .fires = false},
      {.name = "a modifier too many",
       .modifiers = MOD_CONTROL,
       .vk = 'A',
       .held = {VK_CONTROL, VK_SHIFT},
       .pressed = 'A',
       .fires = false},
      {.name = "another key",
       .modifiers = MOD_CONTROL,
       .vk = 'A',
       .held = {VK_CONTROL},
       .pressed = 'B',
       .fires = false},
  };
  for (const PressCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
    SetFocus(w);
    ASSERT_TRUE(RegisterHotKey(w, kId, row.modifiers, row.vk));
    rec.Only({WM_HOTKEY, WM_KEYDOWN, WM_SYSKEYDOWN});
    PressWith(row.held, row.pressed);
    PumpUntilIdle();
    std::vector<Recorded> hotKeys;
    for (const Recorded& m : rec.Messages())
      if (m.message == WM_HOTKEY) hotKeys.push_back(m);
    bool keyDownOfTheKeyHeard = false;
    for (const Recorded& m : rec.Messages())
      if ((m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) && m.wParam == row.vk)
        keyDownOfTheKeyHeard = true;
    if (row.fires) {
      UINT mods = row.modifiers & ~UINT(MOD_NOREPEAT);
      ExpectSequence(hotKeys, {{WM_HOTKEY, posted, WPARAM(kId), MAKELPARAM(mods, row.vk), w}},
                     __FILE__, __LINE__);
      EXPECT_FALSE(keyDownOfTheKeyHeard) << "the press went to the hot key instead";
    } else {
      EXPECT_TRUE(hotKeys.empty());
    }
    DestroyWindow(w);
  }
}

TEST_F(HotKeyTest, AThreadHotKeyIsPostedToTheThreadQueue) {
  HWND w = PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  ASSERT_TRUE(RegisterHotKey(nullptr, 11, MOD_NOREPEAT, VK_RETURN));
  PressKey(nullptr, VK_RETURN);
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.message, UINT(WM_HOTKEY));
  EXPECT_EQ(msg.wParam, WPARAM(11));
  EXPECT_EQ(msg.lParam, MAKELPARAM(0, VK_RETURN));
  EXPECT_TRUE(UnregisterHotKey(nullptr, 11));
  PumpUntilIdle();
  DestroyWindow(w);
}

TEST_F(HotKeyTest, AutoRepeatFiresAgainUnlessMarkedNoRepeat) {
  const struct {
    const char* name;
    UINT modifiers;
    size_t hotKeys;
  } cases[] = {{"repeating", 0, 3}, {"no repeat", MOD_NOREPEAT, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
    SetFocus(w);
    ASSERT_TRUE(RegisterHotKey(w, kId, row.modifiers, VK_F2));
    rec.Only({WM_HOTKEY, WM_KEYDOWN});
    for (int i = 0; i < 3; ++i) SendKey(nullptr, VK_F2, true);  // held: the keyboard repeats
    SendKey(nullptr, VK_F2, false);
    PumpUntilIdle();
    EXPECT_EQ(rec.Messages().size(), row.hotKeys);
    for (const Recorded& m : rec.Messages()) EXPECT_EQ(m.message, UINT(WM_HOTKEY));
    DestroyWindow(w);
  }
}

TEST_F(HotKeyTest, ACombinationHasOneOwner) {
  HWND a = PlainPopup({0, 0, 100, 100});
  HWND b = PlainPopup({0, 0, 100, 100});
  ASSERT_TRUE(RegisterHotKey(a, 1, MOD_CONTROL | MOD_SHIFT, 'A'));

  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(b, 2, MOD_CONTROL | MOD_SHIFT, 'A')) << "another window";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_HOTKEY_ALREADY_REGISTERED));
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(a, 1, MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT, 'A'))
      << "MOD_NOREPEAT is no part of the combination";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_HOTKEY_ALREADY_REGISTERED));
  EXPECT_TRUE(RegisterHotKey(b, 1, MOD_CONTROL, 'A')) << "ids belong to their window";

  HoldHotKeyElsewhere(MOD_ALT, 'Q');
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(a, 3, MOD_ALT, 'Q')) << "held by another program";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_HOTKEY_ALREADY_REGISTERED));
  ReleaseHotKeyElsewhere(MOD_ALT, 'Q');
  EXPECT_TRUE(RegisterHotKey(a, 3, MOD_ALT, 'Q'));

  EXPECT_TRUE(UnregisterHotKey(a, 1));
  EXPECT_TRUE(RegisterHotKey(b, 2, MOD_CONTROL | MOD_SHIFT, 'A')) << "free once unregistered";
  DestroyWindow(a);
  DestroyWindow(b);
}

TEST_F(HotKeyTest, APressHeldByAnotherProgramReachesNoWindow) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  HoldHotKeyElsewhere(MOD_CONTROL, VK_F5);
  rec.Only({WM_HOTKEY, WM_KEYDOWN});
  PressWith({VK_CONTROL}, VK_F5);
  PumpUntilIdle();
  for (const Recorded& m : rec.Messages()) EXPECT_NE(m.wParam, WPARAM(VK_F5));
  DestroyWindow(w);
}

struct ErrorCase {
  const char* name;
  std::function<BOOL()> call;
  DWORD error;
};

TEST_F(HotKeyTest, RefusedCallsSayWhy) {
  HWND w = PlainPopup({0, 0, 100, 100});
  HWND gone = PlainPopup({0, 0, 100, 100});
  DestroyWindow(gone);
  ASSERT_TRUE(RegisterHotKey(w, 5, MOD_ALT, 'Z'));
  const ErrorCase cases[] = {
      {"unknown id", [&] { return UnregisterHotKey(w, 6); }, ERROR_HOTKEY_NOT_REGISTERED},
      {"id of another window", [&] { return UnregisterHotKey(nullptr, 5); },
       ERROR_HOTKEY_NOT_REGISTERED},
      {"register on a dead window", [&] { return RegisterHotKey(gone, 1, MOD_ALT, 'Y'); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"unregister on a dead window", [&] { return UnregisterHotKey(gone, 1); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"unknown modifier", [&] { return RegisterHotKey(w, 7, 0x20, 'Y'); },
       ERROR_INVALID_PARAMETER},
      {"no key", [&] { return RegisterHotKey(w, 7, MOD_ALT, 0); }, ERROR_INVALID_PARAMETER},
  };
  for (const ErrorCase& row : cases) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_FALSE(row.call());
    EXPECT_EQ(GetLastError(), row.error);
  }
  EXPECT_TRUE(UnregisterHotKey(w, 5));
  SetLastError(0);
  EXPECT_FALSE(UnregisterHotKey(w, 5)) << "once only";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_HOTKEY_NOT_REGISTERED));
  DestroyWindow(w);
}

TEST_F(HotKeyTest, HotKeysGoWithTheirWindow) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
  HWND other = PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(RegisterHotKey(w, 1, MOD_CONTROL, 'W'));
  ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL, 'T'));
  PressWith({VK_CONTROL}, 'W');  // queued for w, not yet delivered
  DestroyWindow(w);
  EXPECT_EQ(HotKeys().size(), 1u) << "the thread's own hot key stays";
  EXPECT_TRUE(RegisterHotKey(other, 1, MOD_CONTROL, 'W')) << "the combination is free again";
  EXPECT_TRUE(UnregisterHotKey(other, 1));
  EXPECT_TRUE(UnregisterHotKey(nullptr, 2));
  PumpUntilIdle();
  DestroyWindow(other);
}

}  // namespace
}  // namespace pt::testing
