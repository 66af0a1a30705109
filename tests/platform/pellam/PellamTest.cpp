/*
 * Checks the accessibility layer through its public calls: a menu proxy that answers from a stub,
 * custom texts kept by index, alerts raised by labels, and the support switch that follows the
 * screen reader. Each test makes the calls and reads the outcome back through return values or the
 * pt::testing helpers. What those helpers record is shared between tests, so the text and alert
 * tests clear it first and the screen reader test resets the desktop. The menu test clears nothing
 * and needs a start with no live proxy.
 */
#include "pellam/Pellam.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/WinEvents.h"

namespace {

class Item final : public IKAccViewMenuItemStub {
 public:
  Item(std::u16string name, bool focused) : m_name(std::move(name)), m_focused(focused) {}
  // The pointer leads into m_name, so it holds only while this Item stays where it is in the
  // vector.
  LPCWSTR GetName() override { return m_name.c_str(); }
  int GetReserved0() override { return 0; }
  int GetAttribute0() override { return 0; }
  int GetAttribute1() override { return 0; }
  int GetAttribute2() override { return 0; }
  BOOL IsFocused() override { return m_focused; }
  int GetChecked() override { return 0; }
  BOOL IsCheckable() override { return FALSE; }
  int GetReserved1() override { return 0; }
  BOOL GetShortcut(int*) override { return FALSE; }

 private:
  std::u16string m_name;
  bool m_focused;
};

// Stands in for a real menu: fixed geometry, two items, and a record of the actions asked for. Its
// indexes are zero-based, while the proxy numbers children from one.
class Menu : public IKAccViewMenuStub {
 public:
  std::vector<Item> items{{u"Open", false}, {u"Quit", true}};
  std::vector<int> actions;

  int GetItemCount() override { return static_cast<int>(items.size()); }
  IKAccViewMenuItemStub* GetItem(int i) override {
    // The range check comes before the cast, since a negative index would turn into a huge size_t.
    // The item stays owned by the vector, so items must not grow while a caller holds the pointer.
    return i >= 0 && i < GetItemCount() ? &items[static_cast<size_t>(i)] : nullptr;
  }
  void DoItemAction(int i) override { actions.push_back(i); }
  HWND GetWindowHandle() override { return nullptr; }
  // Has to agree with the focused flag in items, where Quit at index 1 is the focused one.
  int GetFocusedItemIndex() override { return 1; }
  RECT GetMenuRect() override { return {10, 20, 110, 220}; }
  // Rows are 30 high and start at the menu's top: item 1 spans 20 + 30 = 50 to 50 + 30 = 80.
  RECT GetItemRect(int i) override { return {10, 20 + 30 * i, 110, 50 + 30 * i}; }
};

TEST(Pellam, MenuProxyAnswersFromItsStubUntilDestroyed) {
  Menu menu;
  EXPECT_EQ(KAccCreateProxyObject(0, nullptr), nullptr);
  IKAccProxyObject* proxy = KAccCreateProxyObject(0, &menu);
  ASSERT_NE(proxy, nullptr);
  ASSERT_EQ(pt::testing::LiveAccProxies().size(), 1u);
  EXPECT_EQ(pt::testing::LiveAccProxies()[0].stub, &menu);

  EXPECT_EQ(proxy->GetChildCount(), 2);
  WCHAR name[16];
  // Child 2 is item 1. The result counts characters without the terminator, so "Quit" gives 4.
  EXPECT_EQ(proxy->GetChildName(2, name, 16), 4);
  EXPECT_EQ(std::u16string(name), u"Quit");
  // With two items, child 3 is past the end and gives length 0.
  EXPECT_EQ(proxy->GetChildName(3, name, 16), 0);
  EXPECT_EQ(proxy->GetFocusedChild(), 2);
  RECT rc{};
  ASSERT_TRUE(proxy->GetLocation(2, &rc));
  EXPECT_EQ(rc.top, 50);
  EXPECT_TRUE(proxy->DoDefaultAction(1));
  // Child 1 arrives at the stub as item 0, whereas child 0 is refused and never reaches it. That
  // is why actions ends up with a single 0.
  EXPECT_FALSE(proxy->DoDefaultAction(0));
  EXPECT_EQ(menu.actions, std::vector<int>{0});

  KAccDestroyProxyObject(proxy);
  EXPECT_TRUE(pt::testing::LiveAccProxies().empty());
  KAccDestroyProxyObject(nullptr);
}

TEST(Pellam, CustomTextsAreKeptByIndex) {
  pt::testing::ClearAccCustomTexts();
  kAccSetCustomText(0, u"Ostrel Meetings, ");
  kAccSetCustomText(1, u"Team chat, ");
  kAccSetCustomText(2, u"ignored");
  EXPECT_EQ(pt::testing::AccCustomText(0), u"Ostrel Meetings, ");
  EXPECT_EQ(pt::testing::AccCustomText(1), u"Team chat, ");
  // Only indexes 0 and 1 are kept; a text set at 2 is dropped and reads back empty.
  EXPECT_EQ(pt::testing::AccCustomText(2), u"");
  kAccSetCustomText(0, nullptr);
  EXPECT_EQ(pt::testing::AccCustomText(0), u"");
}

// A screen reader hears an announcement only from a label of an announcement kind; what it
// reads is the label's accessible name, whole, and each alert is read on its own.
TEST(Pellam, AlertsOfAnnouncementLabelsAreReadOut) {
  struct Row {
    const char* name;
    int type;
    bool announced;
  };
  const Row rows[] = {
      {"plain label", DuiLib::CLabelUI::kAccLabelPlain, false},
      {"alert label", DuiLib::CLabelUI::kAccLabelAlert, true},
      {"text label", DuiLib::CLabelUI::kAccLabelText, true},
      {"unknown kind", 7, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both records are emptied for each row, otherwise the counts below would include the alerts
    // of earlier rows.
    pt::testing::ClearAccAnnouncements();
    pt::testing::ClearRecordedWinEvents();
    DuiLib::CLabelUI label;
    label.SetAccLabelProxyType(row.type);
    label.SetText(u"3 results");
    label.GetAccProxyObject()->SetPrefixName(u"Search, ");
    EXPECT_EQ(label.RaiseAccAlert(), row.announced);
    // The prefix is set once and must survive the change of text, so the second alert reads
    // "Search, No results".
    label.SetText(u"No results");
    label.RaiseAccAlert();
    const auto heard = pt::testing::AccAnnouncements();
    const auto events = pt::testing::RecordedWinEvents();
    if (!row.announced) {
      EXPECT_TRUE(heard.empty());
      EXPECT_TRUE(events.empty());
      continue;
    }
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].text, u"Search, 3 results");
    EXPECT_EQ(heard[1].text, u"Search, No results");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, static_cast<DWORD>(EVENT_SYSTEM_ALERT));
    EXPECT_EQ(events[0].idObject, OBJID_CLIENT);
  }
}

TEST(Pellam, AccessibilitySupportFollowsTheScreenReader) {
  pt::testing::ResetDesktop();
  // Starts as TRUE so that the FALSE checked below proves the call wrote to it.
  BOOL running = TRUE;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0));
  EXPECT_FALSE(running);
  EXPECT_FALSE(DuiLib::IsAccessibilitySupportOn());
  pt::testing::SetScreenReaderRunning(true);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0));
  EXPECT_TRUE(running);
  EXPECT_TRUE(DuiLib::IsAccessibilitySupportOn());
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETSCREENREADER, 0, nullptr, 0));

  DuiLib::CLabelUI label;
  label.SetAccLabelProxyType(DuiLib::CLabelUI::kAccLabelAlert);
  label.RaiseAccAlert();
  ASSERT_FALSE(pt::testing::AccAnnouncements().empty());
  // The reset has to drop both the screen reader flag and the announcement just recorded.
  pt::testing::ResetDesktop();
  EXPECT_FALSE(DuiLib::IsAccessibilitySupportOn());
  EXPECT_TRUE(pt::testing::AccAnnouncements().empty());
}

}  // namespace
