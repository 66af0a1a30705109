// Accessibility events: the desktop keeps what each NotifyWinEvent call said, in order,
// whichever thread raised it.

#include <thread>

#include "support/platform/DesktopFixture.h"
#include "testing/WinEvents.h"
#include "win32/WinUser.h"

namespace pt::testing {
namespace {

class WinEventsTest : public DesktopFixture {};

TEST_F(WinEventsTest, KeepsEveryEventInOrderWithItsObjectAndChild) {
  ClearRecordedWinEvents();
  HWND a = reinterpret_cast<HWND>(0x10);
  HWND b = reinterpret_cast<HWND>(0x20);
  NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, a, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, b, OBJID_CLIENT, 3);
  std::thread([a] { NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, a, OBJID_CLIENT, 0); }).join();

  std::vector<WinEventRecord> events = RecordedWinEvents();
  ASSERT_EQ(events.size(), 3u);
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
