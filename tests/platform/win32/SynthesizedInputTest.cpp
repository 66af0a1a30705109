// Input a program makes itself (keybd_event) and the user's last input: synthesised keys go
// to the focused window of the foreground window's thread as queued input with the key state
// to match, and every input counts for GetLastInputInfo.

#include <functional>

#include "support/platform/DesktopFixture.h"
#include "testing/Keyboard.h"

namespace pt::testing {
namespace {

class SynthesizedInputTest : public DesktopFixture {};

// Ctrl+C as a program copies the selection of whatever window the user works in.
void SynthesizeCtrlC() {
  keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY, 0);
  keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY, 0);
  keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

constexpr LPARAM kExtended = 1 << 24;
constexpr LPARAM kUp = LPARAM(0xC0000000u);  // previous state down, transition up

TEST_F(SynthesizedInputTest, CtrlCReachesTheFocusedWindowOfTheForegroundAsQueuedInput) {
  Recorder rec;
  HWND top = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND edit = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, RECT{10, 10, 110, 40});
  ASSERT_EQ(GetForegroundWindow(), top);
  SetFocus(edit);
  bool ctrlHeldAtC = false, rightCtrlHeldAtC = false;
  rec.OnMessage([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_KEYDOWN && wParam == 'C') {
      ctrlHeldAtC = GetKeyState(VK_CONTROL) < 0;
      rightCtrlHeldAtC = GetKeyState(VK_RCONTROL) < 0;
    }
    return std::nullopt;
  });
  rec.Only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR});

  keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY, 0);
  EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0) << "the asynchronous state changes at once";
  EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "the thread's state waits for the message";
  keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY, 0);
  keybd_event('C', 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  EXPECT_MESSAGES(rec, {});  // queued, not sent
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_KEYDOWN, posted, VK_CONTROL, 0x001D0001 | kExtended, edit},
                        {WM_KEYDOWN, posted, 'C', std::nullopt, edit},
                        {WM_CHAR, posted, 3, std::nullopt, edit},
                        {WM_KEYUP, posted, 'C', std::nullopt, edit},
                        {WM_KEYUP, posted, VK_CONTROL, 0x001D0001 | kExtended | kUp, edit}});
  EXPECT_TRUE(ctrlHeldAtC);
  EXPECT_TRUE(rightCtrlHeldAtC) << "an extended Ctrl is the right-hand one";
  EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "up again";
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  rec.OnMessage(nullptr);
  DestroyWindow(top);
}

TEST_F(SynthesizedInputTest, WithoutAFocusedWindowTheForegroundWindowHearsIt) {
  Recorder rec;
  HWND top = rec.Create(WS_POPUP | WS_VISIBLE);
  ASSERT_EQ(GetForegroundWindow(), top);
  SetFocus(nullptr);
  rec.Only({WM_KEYDOWN, WM_KEYUP});
  keybd_event(VK_F5, 0, 0, 0);
  keybd_event(VK_F5, 0, KEYEVENTF_KEYUP, 0);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_KEYDOWN, posted, VK_F5, 0x00740001, top},
                        {WM_KEYUP, posted, VK_F5, 0x00740001 | kUp, top}});

  // A scan code given is the one the messages carry.
  rec.Only({WM_KEYDOWN});
  keybd_event('A', 0x1E, 0, 0);
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_KEYDOWN, posted, 'A', 0x001E0001, top}});

  // Nobody in the foreground: the state changes and no window hears anything.
  DestroyWindow(top);
  ASSERT_EQ(GetForegroundWindow(), nullptr);
  keybd_event(VK_SHIFT, 0, 0, 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(PumpUntilIdle(), 0);
}

TEST_F(SynthesizedInputTest, AHotKeyTakesASynthesizedPressFirst) {
  Recorder rec;
  HWND top = rec.Create(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(RegisterHotKey(top, 7, MOD_CONTROL, 'C'));
  rec.Only({WM_HOTKEY, WM_KEYDOWN});
  SynthesizeCtrlC();
  PumpUntilIdle();
  // The hot key is posted, so it is read before the Ctrl press still waiting as input.
  EXPECT_MESSAGES(rec, {{WM_HOTKEY, posted, 7, MAKELPARAM(MOD_CONTROL, 'C'), top},
                        {WM_KEYDOWN, posted, VK_CONTROL}});
  DestroyWindow(top);
}

TEST_F(SynthesizedInputTest, EveryInputOfTheUserCountsAsTheLastOne) {
  HWND w = PlainPopup({0, 0, 200, 100}, WS_POPUP | WS_VISIBLE);
  const struct {
    const char* name;
    std::function<void()> act;
    bool isInput;
  } rows[] = {
      {"a synthesised key", [] { keybd_event(VK_SPACE, 0, 0, 0); }, true},
      {"a synthesised key going up", [] { keybd_event(VK_SPACE, 0, KEYEVENTF_KEYUP, 0); }, true},
      {"a key pressed", [&] { PressKey(w, 'Q'); }, true},
      {"text typed", [&] { TypeText(w, u"ab"); }, true},
      {"a click", [&] { Click(w, 5, 5); }, true},
      {"the pointer moved", [&] { MoveMouse(w, 50, 50); }, true},
      {"the wheel turned", [&] { MouseWheel(w, 50, 50, 120); }, true},
      {"a key state set directly", [] { SetKeyState(VK_CONTROL, false); }, false},
      {"a key message posted by a program", [&] { PostMessageW(w, WM_KEYDOWN, 'Q', 1); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastInputTick(1234);
    AdvanceClock(5000);
    row.act();
    PumpUntilIdle();
    LASTINPUTINFO info{sizeof(info), 0};
    ASSERT_TRUE(GetLastInputInfo(&info));
    EXPECT_EQ(info.dwTime, row.isInput ? GetTickCount() : DWORD(1234));
  }
  DestroyWindow(w);
}

TEST_F(SynthesizedInputTest, TheLastInputStartsWithTheClockAndNeedsItsRecordSize) {
  // The manual clock was installed by the fixture: no input since then.
  LASTINPUTINFO info{sizeof(info), 0};
  ASSERT_TRUE(GetLastInputInfo(&info));
  EXPECT_EQ(info.dwTime, GetTickCount());
  AdvanceClock(30'000);
  ASSERT_TRUE(GetLastInputInfo(&info));
  EXPECT_EQ(GetTickCount() - info.dwTime, 30'000u) << "idle for the time that passed";

  for (UINT size : {0u, UINT(sizeof(info) - 1), UINT(sizeof(info) + 4)}) {
    SCOPED_TRACE(size);
    LASTINPUTINFO wrong{size, 77};
    SetLastError(0);
    EXPECT_FALSE(GetLastInputInfo(&wrong));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(wrong.dwTime, 77u);
  }
  SetLastError(0);
  EXPECT_FALSE(GetLastInputInfo(nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

// A program asking whether either Ctrl key is held, at once, sees the left and the right key
// apart: each is down only while that key is.
TEST_F(SynthesizedInputTest, TheAsynchronousStateTellsTheTwoCtrlKeysApart) {
  struct Row {
    const char* name;
    DWORD flags;
    bool left, right;
  } rows[] = {{"left Ctrl", 0, true, false}, {"right Ctrl", KEYEVENTF_EXTENDEDKEY, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    keybd_event(VK_CONTROL, 0, row.flags, 0);
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LCONTROL) < 0, row.left);
    EXPECT_EQ(GetAsyncKeyState(VK_RCONTROL) < 0, row.right);
    keybd_event(VK_CONTROL, 0, row.flags | KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LCONTROL), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RCONTROL), 0);
  }
  PumpUntilIdle();
}

}  // namespace
}  // namespace pt::testing
