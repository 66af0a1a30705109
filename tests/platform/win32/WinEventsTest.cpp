// Accessibility events: the desktop keeps what each NotifyWinEvent call said, in order,
// whichever thread raised it.

#include <thread>

#include "support/platform/DesktopFixture.h"
#include "testing/WinEvents.h"
#include "win32/WinUser.h"
#include <gtest/gtest.h>
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

class WinEventsTest : public DesktopFixture {};

TEST_F(WinEventsTest, KeepsEveryEventInOrderWithItsObjectAndChild) {
  ClearRecordedWinEvents();
  // These handles are bare numbers, not windows; the record keeps and returns them by value.
  HWND a = reinterpret_cast<HWND>(0x10);
  HWND b = reinterpret_cast<HWND>(0x20);
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, a, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, b, OBJID_CLIENT, 3);
  // Joining before the record is read makes sure that the third event is in and comes after the
  // other two.
  std::thread([a] { NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, a, OBJID_CLIENT, 0); }).join();

  std::vector<WinEventRecord> events = RecordedWinEvents();
  ASSERT_EQ(events.size(), 3u);
  // Plain numbers instead of the EVENT_ and OBJID_ names also pin the values of those constants.
  EXPECT_EQ(events[0].event, 6u);
  EXPECT_EQ(events[0].hwnd, a);
  EXPECT_EQ(events[0].idObject, -4);
  EXPECT_EQ(events[1].event, 0x8005u);
  EXPECT_EQ(events[1].hwnd, b);
  EXPECT_EQ(events[1].idChild, 3);
  EXPECT_EQ(events[2].event, 7u);

  ClearRecordedWinEvents();
  EXPECT_TRUE(RecordedWinEvents().empty());
}

}  // namespace
}  // namespace pt::testing

using pt::testing::WinEventRecord;

class WinEventsDesktopTest : public pt::testing::DesktopFixture {};

TEST_F(WinEventsDesktopTest, EventsAreRecordedInOrderAndClearedWithTheDesktop) {
  HWND w = pt::testing::PlainPopup({0, 0, 10, 10});
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, w, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, w, OBJID_CLIENT, 3);
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, w, OBJID_CLIENT, CHILDID_SELF);
  // Each record lists event, window, object and child, and the comparison covers all four as well
  // as the order.
  const std::vector<WinEventRecord> expected = {
      {0x0006, w, -4, 0}, {0x8005, w, -4, 3}, {0x0007, w, -4, 0}};
  EXPECT_EQ(pt::testing::RecordedWinEvents(), expected);
  DestroyWindow(w);
  pt::testing::ResetDesktop();
  EXPECT_TRUE(pt::testing::RecordedWinEvents().empty());
  // Chosen again after the reset, so the test ends with the clock in manual mode.
  pt::testing::UseManualClock();
}

TEST_F(WinEventsDesktopTest, WaitForInputWithFlags) {
  constexpr DWORD kMask = QS_ALLINPUT | QS_POINTER | QS_TOUCH;
  HWND w = pt::testing::PlainPopup({0, 0, 10, 10});
  struct Row {
    const char* name;
    bool queueInput;
    DWORD flags;
    DWORD expected;
    // Milliseconds that GetTickCount64 must advance during the call: the full 10 on a timeout,
    // none when input waits or the call is refused.
    ULONGLONG elapsed;
  };
  const Row rows[] = {
      {.name = "input waiting: at once",
       .queueInput = true,
       .flags = MWMO_INPUTAVAILABLE,
       .expected = WAIT_OBJECT_0,
       .elapsed = 0},
      {.name = "nothing: the wait passes on the clock",
       .queueInput = false,
       .flags = MWMO_INPUTAVAILABLE,
       .expected = WAIT_TIMEOUT,
       .elapsed = 10},
      {.name = "wait-all is not supported",
       .queueInput = false,
       .flags = MWMO_WAITALL,
       .expected = WAIT_FAILED,
       .elapsed = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.queueInput) pt::testing::PressKey(w, 'A');
    const ULONGLONG before = GetTickCount64();
    // No handles are passed, so WAIT_OBJECT_0 plus a count of zero means that input has arrived.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10, kMask, row.flags), row.expected);
    EXPECT_EQ(GetTickCount64() - before, row.elapsed);
    // Takes the queued key out again; left in place, it would end the next row's wait at once
    // instead of letting it time out.
    pt::testing::PumpUntilIdle();
  }
  // A timer that falls due within the wait wakes it.
  SetTimer(w, 1, 4, nullptr);
  // The timer is due after 4 of the 10 milliseconds, so the wait must report input, not a timeout.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10, kMask, MWMO_INPUTAVAILABLE),
            static_cast<DWORD>(WAIT_OBJECT_0));
  KillTimer(w, 1);
  DestroyWindow(w);
}
