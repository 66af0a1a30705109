// The combo box, the date picker and the time picker as a form uses them: selection and its
// notifications, the drop-down's open and close notifications, items that never show inside
// the closed box, the date range, the time's upper limit "now", and the name a screen
// reader gets from a control's own answer to "query_acc_name".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "duilib/SystemTime.h"
#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

struct PkRecorder : INotifyUI {
  void Notify(TNotifyUI& msg) override {
    log.push_back(pt::Utf16ToUtf8(msg.sType.View()) + " " +
                  std::to_string(static_cast<INT_PTR>(msg.wParam)) + " " +
                  std::to_string(static_cast<INT_PTR>(msg.lParam)));
  }
  std::vector<std::string> log;
};

class PickersTest : public pt::testing::DesktopFixture {
 protected:
  template <class T>
  T* Build(const char16_t* markup, const char16_t* face) {
    CDialogBuilder builder;
    root = builder.Create(markup, nullptr, nullptr, &pm);
    if (!root) return nullptr;
    pm.AttachDialog(root);
    pm.AddNotifier(&rec);
    root->SetPos({0, 0, 300, 100});
    return static_cast<T*>(pm.FindControl(u"picker")->GetInterface(face));
  }
  void TearDown() override {
    pm.RemoveNotifier(&rec);
    DesktopFixture::TearDown();
  }
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  PkRecorder rec;
};

TEST_F(PickersTest, ComboSelectsByIndexAndReportsNewAndOld) {
  auto* combo = Build<CComboUI>(
      u"<VerticalLayout><Combo name=\"picker\" height=\"30\"/>"
      u"</VerticalLayout>",
      u"Combo");
  ASSERT_NE(combo, nullptr);
  combo->AddItem(u"zero", static_cast<UINT_PTR>(static_cast<INT_PTR>(-9999)));
  combo->AddItem(u"one", 1);
  combo->AddItem(u"two", 2);
  EXPECT_EQ(combo->GetCurSel(), -1);
  EXPECT_EQ(combo->GetText(), u"");
  // Items live in the drop list, never inside the closed box.
  EXPECT_FALSE(combo->GetItemAt(0)->IsVisible());

  struct Row {
    const char* name;
    int index;
    bool notify;
    bool answer;
    int selection;
  } rows[] = {
      {"first pick", 1, true, true, 1},    {"same again", 1, true, false, 1},
      {"out of range", 3, true, false, 1}, {"quietly", 2, false, true, 2},
      {"cleared", -1, true, true, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(combo->SelectItem(row.index, false, row.notify), row.answer);
    EXPECT_EQ(combo->GetCurSel(), row.selection);
  }
  EXPECT_EQ(rec.log, (std::vector<std::string>{"itemselect 1 -1", "itemselect -1 2"}));

  // Removing before the selection keeps the same item selected; removing it clears it.
  combo->SelectItem(2, false, false);
  ASSERT_TRUE(combo->RemoveAt(0));
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(combo->GetText(), u"two");
  EXPECT_EQ(static_cast<int>(combo->GetItemAt(combo->GetCurSel())->GetTag()), 2);
  ASSERT_TRUE(combo->RemoveAt(1));
  EXPECT_EQ(combo->GetCurSel(), -1);
}

TEST_F(PickersTest, ComboDropListOpensAndClosesWithItsNotifications) {
  auto* combo = Build<CComboUI>(
      u"<VerticalLayout><Combo name=\"picker\" height=\"30\"/>"
      u"</VerticalLayout>",
      u"Combo");
  ASSERT_NE(combo, nullptr);
  combo->AddItem(u"a", 10);
  combo->AddItem(u"b", 20);
  EXPECT_TRUE(combo->Activate());
  EXPECT_TRUE(combo->IsDropped());
  EXPECT_FALSE(combo->Activate()) << "already open";
  combo->ExitDropList(1);
  EXPECT_FALSE(combo->IsDropped());
  combo->ExitDropList();  // closed: nothing
  EXPECT_EQ(rec.log, (std::vector<std::string>{"cmb_before_dropdown 0 0", "cmb_after_dropdown 0 0",
                                               "itemselect 1 -1", "cmb_dropdown_closed 0 0"}));
  combo->SetEnabled(false);
  EXPECT_FALSE(combo->Activate());
}

TEST_F(PickersTest, CalendarKeepsItsDateInsideTheRange) {
  auto* calendar = Build<CCalendarUI>(
      u"<VerticalLayout><Calendar name=\"picker\" date=\"2026-3-9\" week_font=\"7\"/>"
      u"</VerticalLayout>",
      u"Calendar");
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->GetYear(), 2026);
  EXPECT_EQ(calendar->GetMonth(), 3);
  EXPECT_EQ(calendar->GetDay(), 9);
  EXPECT_EQ(calendar->GetCustomAttribute(u"WEEK_FONT"), u"7");
  EXPECT_EQ(calendar->GetDateText(), u"Monday, March 9, 2026");

  calendar->SetMinDate(2026, 1, 1);
  calendar->SetMaxDate(2026, 2, 10);
  EXPECT_EQ(calendar->GetMonth(), 2) << "moved to the nearer end";
  EXPECT_EQ(calendar->GetDay(), 10);
  struct Row {
    const char* name;
    int y, m, d;
    bool answer;
    int wantMonth, wantDay;
  } rows[] = {
      {"inside", 2026, 1, 20, true, 1, 20},  {"before", 2025, 12, 31, true, 1, 1},
      {"after", 2026, 5, 1, true, 2, 10},    {"invalid", 2026, 2, 30, false, 2, 10},
      {"leap day", 2024, 2, 29, true, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.answer == false) calendar->SetDate(2026, 2, 10);
    EXPECT_EQ(calendar->SetDate(row.y, row.m, row.d), row.answer);
    EXPECT_EQ(calendar->GetMonth(), row.wantMonth);
    EXPECT_EQ(calendar->GetDay(), row.wantDay);
  }

  rec.log.clear();
  EXPECT_TRUE(calendar->Activate());
  calendar->CloseUp(2026, 1, 15);
  EXPECT_EQ(calendar->GetDay(), 15);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"calendar_dropdown 0 0", "calendar_closeup 0 0"}));
}

TEST_F(PickersTest, TimeLimitNowHoldsTimesPastThePresent) {
  auto* time = Build<CTimeUI>(
      u"<VerticalLayout><Time name=\"picker\" hour=\"8\" minute=\"5\"/>"
      u"</VerticalLayout>",
      u"Time");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->GetText(), u"8:05");
  time->SetAttribute(u"control_title_format", u"hh:mm tt");
  EXPECT_EQ(time->GetText(), u"08:05 AM");
  // The present as the library's own clock has it (the manual clock's start time).
  CSystemTime now;
  now.SetToday();
  time->SetUpperLimit(u"now");
  EXPECT_EQ(time->GetUpperLimit(), u"now");
  EXPECT_TRUE(time->SetTime(23, 59));
  ASSERT_LT(now.wHour * 60 + now.wMinute, 23 * 60 + 59);
  EXPECT_EQ(time->GetHour(), now.wHour);
  EXPECT_EQ(time->GetMinute(), now.wMinute);
  time->SetUpperLimit(u"");
  EXPECT_TRUE(time->SetTime(23, 59));
  EXPECT_EQ(time->GetHour(), 23);
  EXPECT_FALSE(time->SetTime(24, 0));
  EXPECT_FALSE(time->SetTime(3, 60));
  EXPECT_EQ(time->GetHour(), 23);

  rec.log.clear();
  EXPECT_TRUE(time->Activate());
  time->CloseUp(7, 30);
  EXPECT_EQ(time->GetHour(), 7);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"time_dropdown 0 0", "time_closeup 0 0"}));
}

bool PkAnswerName(void* param) {
  auto* msg = static_cast<TNotifyUI*>(param);
  if (msg->sType != u"query_acc_name") return true;
  const std::u16string name = u"Answered name";
  auto* buffer = reinterpret_cast<WCHAR*>(msg->lParam);
  const size_t n = std::min(name.size(), static_cast<size_t>(msg->wParam) - 1);
  std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), buffer);
  buffer[n] = 0;
  return true;
}

TEST_F(PickersTest, ScreenReaderNameComesFromTheControlsAnswerWhenItGivesOne) {
  auto* calendar = Build<CCalendarUI>(
      u"<VerticalLayout><Calendar name=\"picker\"/>"
      u"</VerticalLayout>",
      u"Calendar");
  ASSERT_NE(calendar, nullptr);
  CAccProxyObject* acc = calendar->GetAccProxyObject();
  ASSERT_NE(acc, nullptr);
  acc->SetPrefixName(u"Prefix ");
  acc->SetDisplayName(u"own");
  EXPECT_EQ(acc->GetName(), u"Prefix own");
  calendar->OnNotify += MakeDelegate(&PkAnswerName);
  EXPECT_EQ(acc->GetName(), u"Answered name");
  calendar->OnNotify -= MakeDelegate(&PkAnswerName);
  EXPECT_EQ(acc->GetName(), u"Prefix own");
}

}  // namespace
