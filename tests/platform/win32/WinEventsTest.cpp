// Accessibility events kept in order, and the wait for input with flags.

#include <gtest/gtest.h>

#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "testing/WinEvents.h"
#include "win32/Win32.h"

using pt::testing::WinEventRecord;

class WinEventsTest : public pt::testing::DesktopFixture {};

TEST_F(WinEventsTest, EventsAreRecordedInOrderAndClearedWithTheDesktop) {
  HWND w = pt::testing::PlainPopup({0, 0, 10, 10});
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, w, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, w, OBJID_CLIENT, 3);
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, w, OBJID_CLIENT, CHILDID_SELF);
  const std::vector<WinEventRecord> expected = {
      {0x0006, w, -4, 0}, {0x8005, w, -4, 3}, {0x0007, w, -4, 0}};
  EXPECT_EQ(pt::testing::RecordedWinEvents(), expected);
  DestroyWindow(w);
  pt::testing::ResetDesktop();
  EXPECT_TRUE(pt::testing::RecordedWinEvents().empty());
  pt::testing::UseManualClock();
}

TEST_F(WinEventsTest, WaitForInputWithFlags) {
  constexpr DWORD kMask = QS_ALLINPUT | QS_POINTER | QS_TOUCH;
  HWND w = pt::testing::PlainPopup({0, 0, 10, 10});
  struct Row {
    const char* name;
    bool queueInput;
    DWORD flags;
    DWORD expected;
    ULONGLONG elapsed;
  };
  const Row rows[] = {
      {"input waiting: at once", true, MWMO_INPUTAVAILABLE, WAIT_OBJECT_0, 0},
      {"nothing: the wait passes on the clock", false, MWMO_INPUTAVAILABLE, WAIT_TIMEOUT, 10},
      {"wait-all is not supported", false, MWMO_WAITALL, WAIT_FAILED, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.queueInput) pt::testing::PressKey(w, 'A');
    const ULONGLONG before = GetTickCount64();
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10, kMask, row.flags), row.expected);
    EXPECT_EQ(GetTickCount64() - before, row.elapsed);
    pt::testing::PumpUntilIdle();
  }
  // A timer that falls due within the wait wakes it.
  SetTimer(w, 1, 4, nullptr);
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10, kMask, MWMO_INPUTAVAILABLE),
            static_cast<DWORD>(WAIT_OBJECT_0));
  KillTimer(w, 1);
  DestroyWindow(w);
}
