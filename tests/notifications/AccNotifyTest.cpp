// Announcements to screen readers: the hidden window the window container makes with the
// client's first windows carries each sentence to its alert label, which has it read out
// while a screen reader listens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "notifications/presence/AccNotify.h"
#include "notifications/presence/PTAccNotifyWnd.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kClass = u"kavo_acc_notify_wnd";

class AccNotifyTest : public pt::test::ModuleFixture {
 protected:
  bool StartsModule() const override { return false; }
  void TearDown() override {
    pt::testing::SetScreenReaderRunning(false);
    ModuleFixture::TearDown();
  }

  static std::vector<std::u16string> Heard() {
    std::vector<std::u16string> out;
    for (const auto& a : pt::testing::AccAnnouncements()) out.push_back(a.text);
    return out;
  }
};

TEST_F(AccNotifyTest, TheWindowLivesFromTheFirstWindowsToShutdown) {
  EXPECT_FALSE(NotifyAccText(u"too early"));
  ASSERT_TRUE(StartModule());
  HWND hwnd = FindWindowOfClass(kClass);
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_NE(GetActiveWindow(), hwnd);
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE, 0);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  EXPECT_EQ(rc.right - rc.left, 0);
  EXPECT_EQ(rc.bottom - rc.top, 0);
  auto* alert = dynamic_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(hwnd, u"alert_info"));
  auto* text = dynamic_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(hwnd, u"text_info"));
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(alert->GetAccLabelProxyType(), DuiLib::CLabelUI::kAccLabelAlert);
  EXPECT_EQ(text->GetAccLabelProxyType(), DuiLib::CLabelUI::kAccLabelText);

  StopModule();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(AccNotifyWnd(), nullptr);
  EXPECT_FALSE(NotifyAccText(u"too late"));
}

// With the window there every text counts as announced; a screen reader hears each one, and
// without one listening nothing changes.
TEST_F(AccNotifyTest, EachTextIsReadOutWhileAScreenReaderListens) {
  ASSERT_TRUE(StartModule());
  HWND hwnd = FindWindowOfClass(kClass);
  auto* alert = dynamic_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(hwnd, u"alert_info"));
  ASSERT_NE(alert, nullptr);
  pt::testing::ClearAccAnnouncements();

  EXPECT_TRUE(NotifyAccText(u"Copied"));
  EXPECT_TRUE(Heard().empty());
  EXPECT_TRUE(alert->GetText().IsEmpty());

  pt::testing::SetScreenReaderRunning(true);
  EXPECT_TRUE(NotifyAccText(u"Copied"));
  EXPECT_TRUE(NotifyAccText(u"Copied"));
  EXPECT_TRUE(NotifyAccText(u"Link copied"));
  EXPECT_TRUE(NotifyAccText(u""));
  EXPECT_FALSE(NotifyAccText(nullptr));
  EXPECT_EQ(Heard(), (std::vector<std::u16string>{u"Copied", u"Copied", u"Link copied", u""}));
  for (const auto& a : pt::testing::AccAnnouncements()) EXPECT_EQ(a.hWnd, hwnd);
  EXPECT_EQ(alert->GetText(), u"");
}

}  // namespace
