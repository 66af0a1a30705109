// The desktop's record of the top-level windows made, as their creators asked for them, and
// the classes it refuses: what tests read to check how a window was created and what a failed
// creation leaves behind.

#include "support/platform/DesktopFixture.h"
#include "testing/WindowTable.h"

namespace pt::testing {
namespace {

class WindowTableTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    DestroyWindow(PlainPopup({0, 0, 1, 1}));  // registers the plain class
    ClearCreatedWindows();
  }
};

TEST_F(WindowTableTest, RecordsTopLevelWindowsAsAskedAndNotTheirChildren) {
  HWND owner = PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  // A borderless popup asking for a window edge: the desktop drops the edge from the
  // window, the record keeps what was asked.
  HWND popup = CreateWindowExW(0x188, u"ptTESTplainpopup", u"Named", 0x86000000, 0, 0, 10, 10,
                               owner, nullptr, nullptr, nullptr);
  ASSERT_TRUE(popup);
  EXPECT_EQ(GetWindowLongW(popup, GWL_EXSTYLE) & WS_EX_WINDOWEDGE, 0);
  HWND child = CreateWindowExW(0, u"PtTestPlainPopup", u"child", WS_CHILD, 0, 0, 5, 5, popup,
                               nullptr, nullptr, nullptr);
  ASSERT_TRUE(child);
  HWND messageOnly = CreateWindowExW(0, u"PtTestPlainPopup", u"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                     nullptr, nullptr, nullptr);
  ASSERT_TRUE(messageOnly);

  const auto all = CreatedWindows();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].hwnd, owner);
  EXPECT_EQ(all[0].owner, nullptr);
  EXPECT_EQ(all[0].style, static_cast<DWORD>(WS_POPUP | WS_VISIBLE));
  EXPECT_EQ(all[1].hwnd, popup);
  EXPECT_EQ(all[1].owner, owner);
  EXPECT_EQ(all[1].className, u"PtTestPlainPopup") << "as registered, not as asked";
  EXPECT_EQ(all[1].name, u"Named");
  EXPECT_EQ(all[1].style, 0x86000000u);
  EXPECT_EQ(all[1].exStyle, 0x188u);

  DestroyWindow(popup);
  auto last = LastCreatedWindow(u"PTTESTPLAINPOPUP");
  ASSERT_TRUE(last.has_value()) << "the record outlives the window";
  EXPECT_EQ(last->hwnd, popup);
  EXPECT_EQ(CreatedWindowCount(u"PtTestPlainPopup"), 2);
  EXPECT_FALSE(LastCreatedWindow(u"NoSuchClass").has_value());
  EXPECT_EQ(CreatedWindowCount(u"NoSuchClass"), 0);
  DestroyWindow(messageOnly);
  DestroyWindow(owner);
}

TEST_F(WindowTableTest, ARefusedClassMakesNoWindowUntilAllowedAgain) {
  RefuseWindowClass(u"pttestplainpopup");
  SetLastError(0);
  EXPECT_EQ(PlainPopup({0, 0, 10, 10}), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_TRUE(CreatedWindows().empty());

  RefuseWindowClass(u"PtTestPlainPopup", false);
  HWND made = PlainPopup({0, 0, 10, 10});
  EXPECT_TRUE(IsWindow(made));
  EXPECT_EQ(CreatedWindowCount(u"PtTestPlainPopup"), 1);

  RefuseWindowClass(u"PtTestPlainPopup");
  ResetWindowTable();
  EXPECT_TRUE(CreatedWindows().empty());
  HWND again = PlainPopup({0, 0, 10, 10});
  EXPECT_TRUE(IsWindow(again)) << "a reset allows every class again";
  DestroyWindow(again);
  DestroyWindow(made);
}

TEST_F(WindowTableTest, FindsATopLevelWindowByClassAndAnswersTheActiveOne) {
  HWND first = PlainPopup({0, 0, 10, 10}, WS_POPUP | WS_VISIBLE);
  HWND second = PlainPopup({0, 0, 10, 10}, WS_POPUP | WS_VISIBLE);
  SetActiveWindow(first);
  EXPECT_EQ(GetActiveWindow(), first);
  HWND found = FindWindowW(u"pttestplainpopup", nullptr);
  EXPECT_TRUE(found == first || found == second);
  DestroyWindow(first);
  DestroyWindow(second);
  EXPECT_EQ(FindWindowW(u"PtTestPlainPopup", nullptr), nullptr);
}

}  // namespace
}  // namespace pt::testing
