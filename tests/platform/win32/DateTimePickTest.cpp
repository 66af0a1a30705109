// The date and time picker "SysDateTimePick32": its class after InitCommonControlsEx, the
// range and the date always inside it, the calendar style and font it keeps, and a user's
// pick told to the parent.

#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/DatePicker.h"

namespace pt::testing {
namespace {

// The picker gets this id when it is created and gives it back in both wParam and idFrom of its
// notification.
constexpr int kPickerId = 77;

// Leaves the weekday at 0 and checks nothing, so tests can pass impossible dates and see whether
// the picker fills in wDayOfWeek itself.
SYSTEMTIME Date(int year, int month, int day, int hour = 0, int minute = 0) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  return t;
}

// Compares down to the minute, not just the day. Seconds, milliseconds and weekday are left out,
// so a picker's start time can be compared with a clock read a moment later.
bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute;
}

// The changes the parent was told of, in order.
std::vector<NMDATETIMECHANGE> g_changes;
// Filled together with g_changes, so the same index in both means the same notification. They are
// globals because a window procedure is a plain function with no way to the fixture.
std::vector<UINT_PTR> g_changeIds;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == DTN_DATETIMECHANGE) {
      // NMHDR is the first member of the larger structure, so once the code is known the same
      // pointer can be read as the whole. It is copied because the sender's structure need not
      // outlive the message.
      g_changes.push_back(*reinterpret_cast<const NMDATETIMECHANGE*>(lParam));
      g_changeIds.push_back(wParam);
    }
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class DateTimePickTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // The globals outlive each fixture, so they are emptied here to keep one test's notifications
    // out of the next.
    g_changes.clear();
    g_changeIds.clear();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"PtTestPickerParent";
    RegisterClassExW(&wc);
    parent = CreateWindowExW(0, u"PtTestPickerParent", u"", WS_POPUP, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    // The order matters: the parent must exist before a WS_CHILD window can be made in it, and the
    // picker's class must be registered before CreateWindowExW can find it.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_DATE_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    picker = Create(WS_CHILD | WS_VISIBLE | DTS_RIGHTALIGN);
    ASSERT_NE(picker, nullptr);
  }
  void TearDown() override {
    // Destroying the parent also destroys its children, so tests need not destroy the picker
    // themselves.
    DestroyWindow(parent);
    DesktopFixture::TearDown();
  }
  HWND Create(DWORD style) {
    // For a child window the menu argument carries the control id, which is why the number is cast
    // to HMENU.
    return CreateWindowExW(0, DATETIMEPICK_CLASSW, nullptr, style, 0, 0, 120, 32, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPickerId)), nullptr,
                           nullptr);
  }
  // Each read also checks that the picker reports a valid date, so tests use the value directly.
  SYSTEMTIME Get() {
    SYSTEMTIME t{};
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), GDT_VALID);
    return t;
  }
  LRESULT Set(const SYSTEMTIME& t) {
    return SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
  }
  // The message takes two dates in a row, minimum first. The flags say which of them count; the
  // other must be passed but is ignored.
  LRESULT SetRange(WPARAM flags, const SYSTEMTIME& min, const SYSTEMTIME& max) {
    SYSTEMTIME range[2] = {min, max};
    return SendMessageW(picker, DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range));
  }
  HWND parent = nullptr;
  HWND picker = nullptr;
};

TEST_F(DateTimePickTest, TheClassExistsOnlyAfterTheCommonControlsAreInitialised) {
  DestroyWindow(picker);
  picker = nullptr;
  // A class cannot be unregistered while a window of it exists, so the picker is destroyed first.
  // Its handle is cleared because it is no longer valid.
  ASSERT_TRUE(UnregisterClassW(DATETIMEPICK_CLASSW, nullptr));
  EXPECT_EQ(CreateWindowExW(0, DATETIMEPICK_CLASSW, nullptr, WS_POPUP, 0, 0, 10, 10, nullptr,
                            nullptr, nullptr, nullptr),
            nullptr);
  // The size field must match the structure exactly; 4 bytes too many are refused, as is a null
  // pointer.
  INITCOMMONCONTROLSEX wrongSize{sizeof(wrongSize) + 4, ICC_DATE_CLASSES};
  EXPECT_FALSE(InitCommonControlsEx(&wrongSize));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_DATE_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&init));
  EXPECT_TRUE(InitCommonControlsEx(&init)) << "a second call is no failure";
  HWND made = CreateWindowExW(0, DATETIMEPICK_CLASSW, nullptr, WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(made, nullptr);
  // A new picker holds the local date and time of the clock.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  SYSTEMTIME held{};
  EXPECT_EQ(SendMessageW(made, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&held)), GDT_VALID);
  EXPECT_TRUE(SameDay(held, now));
  DestroyWindow(made);
}

TEST_F(DateTimePickTest, TheDateStaysInsideTheRange) {
  const SYSTEMTIME min = Date(1906, 1, 1);
  const SYSTEMTIME max = Date(2026, 12, 19, 20, 30);
  // Set while there is no range yet, so 1900 is accepted and the later range starting in 1906 has
  // something to move.
  Set(Date(1900, 6, 1));
  ASSERT_TRUE(SetRange(GDTR_MIN | GDTR_MAX, min, max));
  EXPECT_TRUE(SameDay(Get(), min)) << "a new range moves the date inside";

  SYSTEMTIME range[2] = {};
  EXPECT_EQ(SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)),
            GDTR_MIN | GDTR_MAX);
  EXPECT_TRUE(SameDay(range[0], min));
  EXPECT_TRUE(SameDay(range[1], max));

  // The rows share one picker and run in order, so a refused row expects what an earlier row left:
  // 29 February 2000 stays through the last four. A real date outside the range is accepted and
  // moved to the nearer end, while an impossible one answers FALSE and changes nothing.
  const struct {
    const char* name;
    SYSTEMTIME date;
    LRESULT answer;
    SYSTEMTIME held;
  } rows[] = {
      {"inside", Date(2001, 7, 4), TRUE, Date(2001, 7, 4)},
      {"before the range: its start", Date(1800, 3, 3), TRUE, min},
      {"after the range: its end", Date(2030, 1, 1), TRUE, max},
      {"29 February of a leap year", Date(2000, 2, 29), TRUE, Date(2000, 2, 29)},
      {"29 February of another year: refused, kept", Date(2001, 2, 29), FALSE, Date(2000, 2, 29)},
      {"month 13: refused", Date(2001, 13, 1), FALSE, Date(2000, 2, 29)},
      {"day 0: refused", Date(2001, 1, 0), FALSE, Date(2000, 2, 29)},
      {"hour 24: refused", Date(2001, 1, 1, 24), FALSE, Date(2000, 2, 29)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Set(row.date), row.answer);
    EXPECT_TRUE(SameDay(Get(), row.held));
  }
  // The date was sent with weekday 0, so the 2 was worked out by the picker.
  EXPECT_EQ(Get().wDayOfWeek, 2) << "29 February 2000 was a Tuesday";

  // Only the maximum: the minimum is gone and answers zero.
  ASSERT_TRUE(SetRange(GDTR_MAX, Date(1950, 1, 1), Date(1990, 5, 5)));
  // The held 29 February 2000 lies after the new maximum and is pulled back to it.
  EXPECT_TRUE(SameDay(Get(), Date(1990, 5, 5)));
  EXPECT_EQ(SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)), GDTR_MAX);
  EXPECT_EQ(range[0].wYear, 0);
  // 1700 lies before the old minimum of 1906 and also before the 1950 passed without its flag, so
  // neither limit is in force.
  EXPECT_TRUE(Set(Date(1700, 1, 1)));
  EXPECT_EQ(Get().wYear, 1700);

  // A reversed or invalid range changes nothing.
  EXPECT_FALSE(SetRange(GDTR_MIN | GDTR_MAX, Date(2000, 1, 1), Date(1999, 1, 1)));
  // There is no 30 February, and a single bad limit is enough to refuse the range.
  EXPECT_FALSE(SetRange(GDTR_MIN, Date(2000, 2, 30), Date(2001, 1, 1)));
  // The flags still name only the maximum, so neither refused call took effect in part.
  EXPECT_EQ(SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)), GDTR_MAX);
}

TEST_F(DateTimePickTest, NoDateOnlyWithShowNone) {
  SYSTEMTIME ignored{};
  // This picker lacks DTS_SHOWNONE, so clearing its date is refused and the date before remains
  // valid.
  EXPECT_FALSE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_NONE, 0));
  EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&ignored)),
            GDT_VALID);
  // Without a structure to fill or read, the get answers GDT_ERROR and the set fails.
  EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, 0), GDT_ERROR);
  EXPECT_FALSE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, 0));

  HWND optional = Create(WS_CHILD | DTS_SHOWNONE);
  EXPECT_TRUE(SendMessageW(optional, DTM_SETSYSTEMTIME, GDT_NONE, 0));
  EXPECT_EQ(SendMessageW(optional, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&ignored)),
            GDT_NONE);
  DestroyWindow(optional);
}

TEST_F(DateTimePickTest, KeepsItsCalendarStyleAndFont) {
  // Setting returns the style that was replaced: 0 at first, then MCS_NOTODAY. The new value
  // replaces the old one as a whole.
  EXPECT_EQ(SendMessageW(picker, DTM_SETMCSTYLE, 0, MCS_NOTODAY), 0) << "the old style";
  EXPECT_EQ(SendMessageW(picker, DTM_SETMCSTYLE, 0, MCS_NOTODAY | MCS_WEEKNUMBERS), MCS_NOTODAY);
  EXPECT_EQ(SendMessageW(picker, DTM_GETMCSTYLE, 0, 0), MCS_NOTODAY | MCS_WEEKNUMBERS);

  HFONT font =
      CreateFontW(24, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
  EXPECT_EQ(SendMessageW(picker, WM_GETFONT, 0, 0), 0);
  SendMessageW(picker, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(picker, WM_GETFONT, 0, 0)), font);
  // The picker only keeps the font handle it was given and the test owns the font, so the window
  // goes first and the font is deleted when nothing uses it.
  DestroyWindow(picker);
  DeleteObject(font);
}

TEST_F(DateTimePickTest, AUsersPickIsToldToTheParentOnlyWhenItChanges) {
  ASSERT_TRUE(SetRange(GDTR_MIN | GDTR_MAX, Date(1906, 1, 1), Date(2026, 12, 19)));
  // Setting the date by message tells the parent nothing: the count below is 1 after this call and
  // the pick together.
  ASSERT_TRUE(Set(Date(2026, 12, 19)));
  ASSERT_TRUE(PickDate(picker, Date(1990, 1, 10)));
  ASSERT_EQ(g_changes.size(), 1u);
  EXPECT_EQ(g_changes[0].nmhdr.hwndFrom, picker);
  EXPECT_EQ(g_changes[0].nmhdr.idFrom, static_cast<UINT_PTR>(kPickerId));
  EXPECT_EQ(g_changeIds[0], static_cast<UINT_PTR>(kPickerId));
  EXPECT_EQ(g_changes[0].dwFlags, static_cast<DWORD>(GDT_VALID));
  EXPECT_TRUE(SameDay(g_changes[0].st, Date(1990, 1, 10)));
  EXPECT_TRUE(SameDay(Get(), Date(1990, 1, 10)));

  // The pick itself still succeeds; only the notification is left out because the held date did
  // not change.
  EXPECT_TRUE(PickDate(picker, Date(1990, 1, 10)));
  EXPECT_EQ(g_changes.size(), 1u) << "the same date again changes nothing";

  // The clamped 19 December 2026 differs from the held 10 January 1990, so this counts as a
  // change. The parent hears the date that was kept, not the one picked.
  ASSERT_TRUE(PickDate(picker, Date(2100, 1, 1)));
  ASSERT_EQ(g_changes.size(), 2u);
  EXPECT_TRUE(SameDay(g_changes[1].st, Date(2026, 12, 19))) << "clamped to the range";

  // An impossible date and a window that is no picker both fail without telling the parent.
  EXPECT_FALSE(PickDate(picker, Date(1990, 2, 30)));
  EXPECT_FALSE(PickDate(parent, Date(1990, 1, 1))) << "no picker";
  EXPECT_EQ(g_changes.size(), 2u);
}

}  // namespace
}  // namespace pt::testing
