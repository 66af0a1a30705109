// The date picker's month view and the time picker's list through their real popups: where
// they open, what they show, and the click and key sequences that pick or close, with the
// value and notifications each leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RichEditTestWindow.h"
#include "duilib/AccProxyObject.h"
#include "duilib/CalendarWnd.h"
#include "duilib/SystemTime.h"
#include "duilib/TimeWnd.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Records the pickers' own notifications with the value each closing leaves.
struct PdRecorder : INotifyUI {
  void Notify(TNotifyUI& msg) override {
    std::string entry = pt::Utf16ToUtf8(msg.sType.View());
    if (entry.find("calendar_") != 0 && entry.find("time_") != 0) return;
    if (entry == "calendar_closeup") {
      auto* cal = static_cast<CCalendarUI*>(msg.pSender);
      entry += " " + std::to_string(cal->GetYear()) + "-" + std::to_string(cal->GetMonth()) + "-" +
               std::to_string(cal->GetDay());
    } else if (entry == "time_closeup") {
      entry += " " + pt::Utf16ToUtf8(msg.pSender->GetText().View());
    }
    log.push_back(entry);
  }
  std::vector<std::string> log;
};

class PickerDropDownTest : public pt::testing::DesktopFixture {
 protected:
  void Open(const char16_t* calendarAttributes, const char16_t* timeAttributes = u"") {
    std::u16string markup =
        u"<Window><VerticalLayout><Calendar name=\"cal\" width=\"240\" height=\"30\" ";
    markup += calendarAttributes;
    markup += u"/><Time name=\"tm\" width=\"164\" height=\"30\" ";
    markup += timeAttributes;
    markup += u"/></VerticalLayout></Window>";
    wnd = std::make_unique<pt::test::CRichEditTestWindow>(markup);
    ASSERT_NE(wnd->Open(), nullptr);
    cal = wnd->Find<CCalendarUI>(u"cal");
    tm = wnd->Find<CTimeUI>(u"tm");
    ASSERT_NE(cal, nullptr);
    ASSERT_NE(tm, nullptr);
    wnd->pm.AddNotifier(&rec);
    wnd->pm.UpdateLayout();
    SetForegroundWindow(*wnd);
    pt::test::UiPump();
  }
  void Close() {
    if (wnd && IsWindow(*wnd)) DestroyWindow(*wnd);
    pt::test::UiPump();
    wnd.reset();
    rec.log.clear();
  }
  void TearDown() override {
    Close();
    DesktopFixture::TearDown();
  }
  HWND CalendarPopup() const {
    CCalendarWnd* drop = cal->GetDropWindow();
    return drop ? drop->GetHWND() : nullptr;
  }
  HWND TimePopup() const {
    CTimeWnd* drop = tm->GetDropWindow();
    return drop ? drop->GetHWND() : nullptr;
  }
  void ClickControl(HWND popup, CControlUI* control) {
    const RECT rc = control->GetPos();
    pt::testing::Click(popup, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  }
  std::unique_ptr<pt::test::CRichEditTestWindow> wnd;
  CCalendarUI* cal = nullptr;
  CTimeUI* tm = nullptr;
  PdRecorder rec;
};

RECT PdWindowRect(HWND hwnd) {
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  return rc;
}

TEST_F(PickerDropDownTest, MonthViewOpensAtThePickerWithTheMonthOfItsDate) {
  struct Row {
    const char* name;
    int windowTop;
    RECT expected;  // screen
  };
  // Seven cells of 32 and the border wide; the header, weekday row, six weeks and border high.
  const Row rows[] = {
      {"below", 0, {0, 30, 226, 30 + 226}},
      {"above without room below", 900, {0, 900 - 226, 226, 900}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(u"date=\"2026-3-9\"");
    SetWindowPos(*wnd, nullptr, 0, row.windowTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pt::testing::ClickAtScreen({10, row.windowTop + 15});
    pt::test::UiPump();
    ASSERT_TRUE(cal->IsDropped());
    ASSERT_NE(CalendarPopup(), nullptr);
    EXPECT_EQ(GetWindow(CalendarPopup(), GW_OWNER), wnd->GetHWND());
    EXPECT_TRUE(GetWindowLongW(CalendarPopup(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    const RECT rc = PdWindowRect(CalendarPopup());
    EXPECT_EQ(rc.left, row.expected.left);
    EXPECT_EQ(rc.top, row.expected.top);
    EXPECT_EQ(rc.right, row.expected.right);
    EXPECT_EQ(rc.bottom, row.expected.bottom);
    EXPECT_EQ(GetActiveWindow(), CalendarPopup());
    CCalendarWnd* view = cal->GetDropWindow();
    EXPECT_EQ(view->GetTitle()->GetText(), u"March 2026");
    // 1 March 2026 is a Sunday: the grid starts on it and ends on 11 April.
    EXPECT_EQ(view->GetCell(0)->GetText(), u"1");
    EXPECT_EQ(view->GetCell(CCalendarWnd::kCells - 1)->GetText(), u"11");
    CButtonUI* ninth = view->FindCell(2026, 3, 9);
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(ninth, view->GetCell(8));
    EXPECT_EQ(ninth->GetAccProxyObject()->GetName(), u"Monday, March 9, 2026");
    EXPECT_EQ(rec.log, (std::vector<std::string>{"calendar_dropdown"}));
    Close();
  }
}

TEST_F(PickerDropDownTest, WeekdayRowTodayAndTheCursorDayShowInTheGrid) {
  CSystemTime now;
  now.SetToday();
  const std::u16string date =
      pt::Utf8ToUtf16(std::to_string(now.wYear) + "-" + std::to_string(now.wMonth) + "-1");
  Open((u"date=\"" + date + u"\" week_font=\"0\"").c_str());
  ASSERT_TRUE(cal->Activate());
  pt::test::UiPump();
  CCalendarWnd* view = cal->GetDropWindow();
  ASSERT_NE(view, nullptr);
  CPaintManagerUI& pm = view->GetPaintManager();
  std::vector<std::u16string> week;
  auto* weekRow =
      static_cast<CContainerUI*>(static_cast<CContainerUI*>(pm.GetRoot())->GetItemAt(1));
  for (int i = 0; i < weekRow->GetCount(); ++i)
    week.push_back(std::u16string(weekRow->GetItemAt(i)->GetText().View()));
  EXPECT_EQ(week, (std::vector<std::u16string>{u"Su", u"Mo", u"Tu", u"We", u"Th", u"Fr", u"Sa"}));
  CButtonUI* today = view->FindCell(now.wYear, now.wMonth, now.wDay);
  CButtonUI* first = view->FindCell(now.wYear, now.wMonth, 1);
  ASSERT_NE(today, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(today->GetBorderSize().left, 1);
  EXPECT_NE(first->GetBkColor(), 0u);
  int filled = 0, framed = 0;
  for (int i = 0; i < CCalendarWnd::kCells; ++i) {
    filled += view->GetCell(i)->GetBkColor() != 0;
    framed += view->GetCell(i)->GetBorderSize().left != 0;
  }
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(framed, 1);
  cal->CloseUp();
}

TEST_F(PickerDropDownTest, MonthViewClicksAndKeysPickOrCloseWithoutAPick) {
  enum Kind {
    kClickPicker,
    kClickDay,
    kClickPrev,
    kClickNext,
    kKeyPicker,
    kAltDown,
    kKey,
    kClickOutside
  };
  struct Step {
    Kind kind;
    int arg = 0;  // a key, or the day of the shown month to click
  };
  struct Row {
    const char* name;
    const char16_t* attributes;
    std::vector<Step> steps;
    bool open;
    std::vector<std::string> log;
  };
  const Row rows[] = {
      {.name = "a click on a day",
       .attributes = u"date=\"2026-3-9\"",
       .steps = {{kClickPicker}, {kClickDay, 20}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-20"}},
      {.name = "escape keeps the date",
       .attributes = u"date=\"2026-3-9\"",
       .steps = {{kClickPicker}, {kKey, VK_RIGHT}, {kKey, VK_ESCAPE}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-9"}},
      {.name = "F4, right, down, return",
       .attributes = u"date=\"2026-3-9\"",
       .steps = {{kKeyPicker, VK_F4}, {kKey, VK_RIGHT}, {kKey, VK_DOWN}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-17"}},
      {.name = "alt+down, up, left, return across the month",
       .attributes = u"date=\"2026-3-3\"",
       .steps = {{kAltDown}, {kKey, VK_UP}, {kKey, VK_LEFT}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-2-23"}},
      {.name = "page up into the last year keeps the day where the month has it",
       .attributes = u"date=\"2026-1-31\"",
       .steps = {{kClickPicker}, {kKey, VK_PRIOR}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2025-12-31"}},
      {.name = "page down into a short month",
       .attributes = u"date=\"2025-12-31\"",
       .steps = {{kClickPicker}, {kKey, VK_NEXT}, {kKey, VK_NEXT}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-2-28"}},
      {.name = "next month across the year, then a day",
       .attributes = u"date=\"2025-12-15\"",
       .steps = {{kClickPicker}, {kClickNext}, {kClickDay, 2}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-1-2"}},
      {.name = "previous month across the year, then a day",
       .attributes = u"date=\"2026-1-15\"",
       .steps = {{kClickPicker}, {kClickPrev}, {kClickDay, 24}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2025-12-24"}},
      {.name = "a day past the maximum cannot be picked",
       .attributes = u"date=\"2026-3-9\" maxdate=\"2026-3-10\"",
       .steps = {{kClickPicker}, {kClickDay, 11}},
       .open = true,
       .log = {"calendar_dropdown"}},
      {.name = "arrows stop at the maximum",
       .attributes = u"date=\"2026-3-9\" maxdate=\"2026-3-10\"",
       .steps =
           {{kClickPicker}, {kKey, VK_DOWN}, {kKey, VK_RIGHT}, {kKey, VK_NEXT}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-10"}},
      {.name = "page up stops at the minimum",
       .attributes = u"date=\"2026-1-20\" mindate=\"2026-1-5\"",
       .steps = {{kClickPicker}, {kKey, VK_PRIOR}, {kKey, VK_RETURN}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-1-5"}},
      {.name = "a click outside keeps the date",
       .attributes = u"date=\"2026-3-9\"",
       .steps = {{kClickPicker}, {kKey, VK_LEFT}, {kClickOutside}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-9"}},
      {.name = "a click on the picker again closes",
       .attributes = u"date=\"2026-3-9\"",
       .steps = {{kClickPicker}, {kClickPicker}},
       .open = false,
       .log = {"calendar_dropdown", "calendar_closeup 2026-3-9"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.attributes);
    wnd->pm.SetFocus(cal);
    for (const Step& step : row.steps) {
      switch (step.kind) {
        case kClickPicker: pt::testing::ClickAtScreen({10, 15}); break;
        case kClickDay: {
          CCalendarWnd* view = cal->GetDropWindow();
          ASSERT_NE(view, nullptr);
          CButtonUI* cell = view->FindCell(view->GetShownYear(), view->GetShownMonth(), step.arg);
          ASSERT_NE(cell, nullptr);
          ClickControl(CalendarPopup(), cell);
          break;
        }
        case kClickPrev:
        case kClickNext:
          ASSERT_NE(CalendarPopup(), nullptr);
          ClickControl(CalendarPopup(),
                       cal->GetDropWindow()->GetPaintManager().FindControl(
                           step.kind == kClickPrev ? u"prev_month" : u"next_month"));
          break;
        case kKeyPicker: pt::testing::PressKey(*wnd, static_cast<UINT>(step.arg)); break;
        case kAltDown:
          pt::testing::SetKeyState(VK_MENU, true);
          pt::testing::PressKey(*wnd, VK_DOWN);
          break;
        case kKey:
          ASSERT_NE(CalendarPopup(), nullptr);
          pt::testing::PressKey(CalendarPopup(), static_cast<UINT>(step.arg));
          break;
        case kClickOutside: pt::testing::ClickAtScreen({300, 100}); break;
      }
      pt::test::UiPump();
      pt::testing::SetKeyState(VK_MENU, false);
    }
    EXPECT_EQ(cal->IsDropped(), row.open);
    EXPECT_EQ(cal->GetDropWindow() != nullptr, row.open);
    EXPECT_EQ(rec.log, row.log);
    if (!row.open) {
      EXPECT_EQ(GetActiveWindow(), wnd->GetHWND());
    }
    Close();
  }
}

TEST_F(PickerDropDownTest, PreviousMonthButtonIsOffWhenTheMonthBeforeIsOutOfRange) {
  Open(u"date=\"2026-1-20\" mindate=\"2026-1-1\" maxdate=\"2026-2-10\"");
  ASSERT_TRUE(cal->Activate());
  CCalendarWnd* view = cal->GetDropWindow();
  ASSERT_NE(view, nullptr);
  CPaintManagerUI& pm = view->GetPaintManager();
  EXPECT_FALSE(pm.FindControl(u"prev_month")->IsEnabled());
  EXPECT_TRUE(pm.FindControl(u"next_month")->IsEnabled());
  // 31 December shows in January's first week but lies before the minimum.
  ASSERT_NE(view->FindCell(2025, 12, 31), nullptr);
  EXPECT_FALSE(view->FindCell(2025, 12, 31)->IsEnabled());
  EXPECT_TRUE(view->FindCell(2026, 1, 1)->IsEnabled());
  pt::testing::PressKey(view->GetHWND(), VK_NEXT);
  pt::test::UiPump();
  EXPECT_EQ(view->GetTitle()->GetText(), u"February 2026");
  EXPECT_EQ(view->GetCursor().wDay, 10);
  EXPECT_TRUE(pm.FindControl(u"prev_month")->IsEnabled());
  EXPECT_FALSE(pm.FindControl(u"next_month")->IsEnabled());
  EXPECT_FALSE(view->FindCell(2026, 2, 11)->IsEnabled());
  cal->CloseUp();
}

TEST_F(PickerDropDownTest, TimeListsHalfHoursInTheFormUpToTheLimit) {
  CSystemTime now;
  now.SetToday();
  const int present = now.wHour * 60 + now.wMinute;
  ASSERT_GE(present, 60) << "the manual clock starts after one in the morning";
  struct Row {
    const char* name;
    const char16_t* attributes;
    size_t count;
    std::vector<std::pair<int, std::u16string>> texts;  // row, text
  };
  const Row rows[] = {
      {"H:mm",
       u"control_title_format=\"H:mm\" hour=\"0\" minute=\"0\"",
       48,
       {{0, u"0:00"}, {19, u"9:30"}, {47, u"23:30"}}},
      {"hh:mm tt",
       u"control_title_format=\"hh:mm tt\" hour=\"0\" minute=\"0\"",
       48,
       {{0, u"12:00 AM"}, {3, u"01:30 AM"}, {24, u"12:00 PM"}, {27, u"01:30 PM"}}},
      {"up to now", u"limit=\"now\" hour=\"0\" minute=\"0\"", size_t(present / 30 + 1), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(u"", row.attributes);
    ASSERT_TRUE(tm->Activate());
    ASSERT_NE(tm->GetDropWindow(), nullptr);
    CListUI* list = tm->GetDropWindow()->GetList();
    ASSERT_EQ(list->GetCount(), int(row.count));
    ASSERT_EQ(tm->GetDropWindow()->GetTimes().size(), row.count);
    for (const auto& [index, text] : row.texts) EXPECT_EQ(list->GetItemAt(index)->GetText(), text);
    EXPECT_LE(tm->GetDropWindow()->GetTimes().back(), present + (row.count == 48 ? 24 * 60 : 0));
    // Eight rows of 24 and the border, below the picker and as wide.
    const RECT rc = PdWindowRect(TimePopup());
    EXPECT_EQ(rc.top, 60);
    EXPECT_EQ(rc.right - rc.left, 164);
    EXPECT_EQ(rc.bottom - rc.top, 8 * 24 + 2);
    tm->CloseUp();
    Close();
  }
}

TEST_F(PickerDropDownTest, TimeListClicksAndKeysPickOrClose) {
  enum Kind { kClickPicker, kClickRow, kKeyPicker, kKey, kClickOutside };
  struct Step {
    Kind kind;
    int arg = 0;  // a key, or the row to click
  };
  struct Row {
    const char* name;
    std::vector<Step> steps;
    int selectedOnOpen;
    std::vector<std::string> log;
  };
  // At 8:05 the list opens on 8:00 (row 16), scrolled into view.
  const Row rows[] = {
      {"down, return",
       {{kClickPicker}, {kKey, VK_DOWN}, {kKey, VK_RETURN}},
       16,
       {"time_dropdown", "time_closeup 8:30"}},
      {"F4, up, return",
       {{kKeyPicker, VK_F4}, {kKey, VK_UP}, {kKey, VK_RETURN}},
       16,
       {"time_dropdown", "time_closeup 7:30"}},
      {"return picks the row shown",
       {{kClickPicker}, {kKey, VK_RETURN}},
       16,
       {"time_dropdown", "time_closeup 8:00"}},
      {"escape keeps the time",
       {{kClickPicker}, {kKey, VK_DOWN}, {kKey, VK_ESCAPE}},
       16,
       {"time_dropdown", "time_closeup 8:05"}},
      {"a click on a row",
       {{kClickPicker}, {kClickRow, 15}},
       16,
       {"time_dropdown", "time_closeup 7:30"}},
      {"a click outside keeps the time",
       {{kClickPicker}, {kClickOutside}},
       16,
       {"time_dropdown", "time_closeup 8:05"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(u"", u"hour=\"8\" minute=\"5\"");
    wnd->pm.SetFocus(tm);
    for (const Step& step : row.steps) {
      switch (step.kind) {
        case kClickPicker: pt::testing::ClickAtScreen({10, 45}); break;
        case kClickRow: {
          ASSERT_NE(tm->GetDropWindow(), nullptr);
          ClickControl(TimePopup(), tm->GetDropWindow()->GetList()->GetItemAt(step.arg));
          break;
        }
        case kKeyPicker: pt::testing::PressKey(*wnd, static_cast<UINT>(step.arg)); break;
        case kKey:
          ASSERT_NE(TimePopup(), nullptr);
          pt::testing::PressKey(TimePopup(), static_cast<UINT>(step.arg));
          break;
        case kClickOutside: pt::testing::ClickAtScreen({300, 100}); break;
      }
      pt::test::UiPump();
      if (step.kind != kClickPicker && step.kind != kKeyPicker) continue;
      ASSERT_NE(tm->GetDropWindow(), nullptr);
      CListUI* list = tm->GetDropWindow()->GetList();
      EXPECT_EQ(list->GetCurSel(), row.selectedOnOpen);
      EXPECT_GT(list->GetScrollPos().cy, 0);
    }
    EXPECT_FALSE(tm->IsDropped());
    EXPECT_EQ(tm->GetDropWindow(), nullptr);
    EXPECT_EQ(rec.log, row.log);
    EXPECT_EQ(GetActiveWindow(), wnd->GetHWND());
    Close();
  }
}

TEST_F(PickerDropDownTest, TimeListPaintsTheRowsInViewWithTheCurrentOneMarked) {
  Open(u"", u"hour=\"8\" minute=\"5\"");
  ASSERT_TRUE(tm->Activate());
  pt::test::UiPump();
  ASSERT_NE(tm->GetDropWindow(), nullptr);
  CListUI* list = tm->GetDropWindow()->GetList();
  HDC dc = pt::CreateRecordingDC(164, 8 * 24 + 2, 96);
  list->DoPaint(dc, list->GetPos());
  std::vector<std::u16string> texts;
  bool marked = false;
  for (const auto& item : pt::testing::DisplayList(dc)) {
    if (item.kind == pt::DisplayKind::Text) texts.push_back(item.text);
    if (item.kind == pt::DisplayKind::FillRect && item.color == RGB(0xC1, 0xE3, 0xFF))
      marked = true;
  }
  DeleteDC(dc);
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"8:00"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), u"0:00"), texts.end());
  EXPECT_TRUE(marked);
  tm->CloseUp();
}

TEST_F(PickerDropDownTest, ClosedPickersPaintTheirValue) {
  Open(u"date=\"2026-3-9\"", u"hour=\"14\" minute=\"5\" control_title_format=\"hh:mm tt\"");
  struct Row {
    CControlUI* picker;
    const char16_t* want;
  } rows[] = {{cal, u"Monday, March 9, 2026"}, {tm, u"02:05 PM"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.want));
    HDC dc = pt::CreateRecordingDC(320, 120, 96);
    row.picker->DoPaint(dc, row.picker->GetPos());
    std::vector<std::u16string> texts;
    for (const auto& item : pt::testing::DisplayList(dc))
      if (item.kind == pt::DisplayKind::Text) texts.push_back(item.text);
    DeleteDC(dc);
    EXPECT_EQ(texts, (std::vector<std::u16string>{row.want}));
  }
}

TEST_F(PickerDropDownTest, TheOpenPopupGoesWithThePicker) {
  Open(u"date=\"2026-3-9\"");
  ASSERT_TRUE(cal->Activate());
  ASSERT_TRUE(tm->Activate());
  pt::test::UiPump();
  // The time list took the activation: the month view closed unpicked.
  EXPECT_FALSE(cal->IsDropped());
  ASSERT_NE(TimePopup(), nullptr);
  auto* parent = static_cast<CContainerUI*>(tm->GetParent());
  ASSERT_TRUE(parent->Remove(tm));
  tm = nullptr;
  pt::test::UiPump();
  EXPECT_EQ(LeftoverWindows(), 1);
  ASSERT_TRUE(cal->Activate());
  DestroyWindow(CalendarPopup());
  EXPECT_FALSE(cal->IsDropped());
  EXPECT_EQ(cal->GetDropWindow(), nullptr);
}

}  // namespace
