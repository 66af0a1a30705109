// The formatting bar through the window container over a test window: where it stands, the
// presses it reports and announces, the states it shows, the keys it takes, and what hides
// it; with the picture preview, what the container's chat-popup hiding does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontStyleWndTestApi.h"
#include "ComposePopupFixture.h"
#include "chat/input/FontStyleWnd.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

struct RecordingSink : IFontStyleWndSink {
  std::vector<UINT> styles;
  void OnFontStyleClicked(UINT style) override { styles.push_back(style); }
};

class FontStyleWndTest : public ComposePopupFixture {
 protected:
  void SetUp() override {
    ComposePopupFixture::SetUp();
    pt::testing::SetScreenReaderRunning(true);
    // A click of another test is long past: the repeat guard measures from it.
    Advance(1000);
  }
  void Show(POINT pt, const Vrel::CStringW& ownerText = u"session-a") {
    container->ShowFontStyleWnd(ownerText, &owner_->pm, &sink, 100, pt);
    Pump();
  }
  CFontStyleWnd* Bar() const { return container->GetFontStyleWnd(); }
  HWND BarHwnd() const { return Bar() ? Bar()->GetHWND() : nullptr; }
  static std::vector<std::u16string> Heard() {
    std::vector<std::u16string> texts;
    for (const auto& a : pt::testing::AccAnnouncements()) texts.push_back(a.text);
    return texts;
  }

  RecordingSink sink;
};

// A plain popup owned by the window.
HWND BarOwnedPopup(HWND owner) {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"FontStyleWndTestPopup";
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowExW(0, u"FontStyleWndTestPopup", u"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                         owner, nullptr, nullptr, nullptr);
}

RECT BarWindowRect(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return rc;
}

}  // namespace

TEST_F(FontStyleWndTest, TheBarStandsAboveThePointAndNearTheTopEndsTwoPixelsAboveTheScreen) {
  struct Row {
    const char* name;
    POINT pt;
    RECT expected;
  } rows[] = {
      {"in the open", {500, 500}, {502, 452, 650, 492}},
      // -38 is pushed to 0 by the screen, then lifted by 2.
      {"near the top", {500, 10}, {502, -2, 650, 38}},
      {"near the right edge", {1900, 500}, {1772, 450, 1920, 490}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(row.pt);
    ASSERT_NE(BarHwnd(), nullptr);
    EXPECT_TRUE(container->IsFontStyleWndVisible());
    const RECT rc = BarWindowRect(BarHwnd());
    EXPECT_EQ(rc.left, row.expected.left);
    EXPECT_EQ(rc.top, row.expected.top);
    EXPECT_EQ(rc.right, row.expected.right);
    EXPECT_EQ(rc.bottom, row.expected.bottom);
    EXPECT_EQ(GetActiveWindow(), ownerHwnd_) << "shown without taking the activation";
    HWND frame = CFontStyleWndTestApi::Frame(Bar());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsWindowVisible(frame));
    // 5 pixels of margin and 14 of edge around the bar.
    const RECT frameRect = BarWindowRect(frame);
    EXPECT_EQ(frameRect.left, rc.left - 19);
    EXPECT_EQ(frameRect.bottom, rc.bottom + 19);
  }
}

TEST_F(FontStyleWndTest, TheBarIsKeptForItsComposeBoxAndMadeAnewForAnother) {
  Show({500, 500}, u"Session-A");
  HWND first = BarHwnd();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetParent(first), ownerHwnd_);
  WCHAR className[64] = {};
  GetClassNameW(first, className, 64);
  EXPECT_EQ(std::u16string(className), u"TKFontSizeWndClass");
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(first, GWL_STYLE)) & 0x86000000u, 0x86000000u);
  EXPECT_NE(GetWindowLongW(first, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_NE(GetWindowLongW(first, GWL_EXSTYLE) & WS_EX_LAYERED, 0);

  Show({500, 400}, u"session-a");
  EXPECT_EQ(BarHwnd(), first) << "the owner text compares without case";
  Show({500, 400}, u"session-b");
  EXPECT_NE(BarHwnd(), first);
  EXPECT_FALSE(IsWindow(first)) << "the other compose box's bar is gone";
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"TKFontSizeWndClass"), 1);
}

TEST_F(FontStyleWndTest, AClickOnBoldWhileOnReportsBoldAndAnnouncesItsRemovalOnce) {
  Show({500, 500});
  container->UpdateFontStyleButtons(TRUE, FALSE, FALSE, FALSE);
  DuiLib::COptionUI* bold = CFontStyleWndTestApi::Button(Bar(), 0);
  ASSERT_NE(bold, nullptr);
  pt::testing::ClearAccAnnouncements();

  ASSERT_TRUE(pt::test::UiClick(BarHwnd(), u"btn_bold"));
  ASSERT_TRUE(pt::test::UiClick(BarHwnd(), u"btn_bold")) << "a repeat of the same click";
  Pump();
  EXPECT_EQ(sink.styles, std::vector<UINT>{kFontStyleBitBold});
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"Text made not bold"});
  EXPECT_NE(std::u16string(bold->GetNormalImage()).find(u"bold_select.svg"), std::u16string::npos)
      << "on until the compose box reports the new states";
  EXPECT_EQ(GetActiveWindow(), ownerHwnd_) << "a click keeps the activation where it was";

  Advance(600);
  ASSERT_TRUE(pt::test::UiClick(BarHwnd(), u"btn_strikethrough"));
  EXPECT_EQ(sink.styles, (std::vector<UINT>{kFontStyleBitBold, kFontStyleBitStrikethrough}));
  EXPECT_EQ(Heard().back(), u"Strikethrough text");
}

TEST_F(FontStyleWndTest, TheStatesChooseEachButtonsImageAndAccessibleName) {
  Show({500, 500});
  container->UpdateFontStyleButtons(TRUE, FALSE, TRUE, FALSE);
  struct Row {
    int index;
    const char16_t* image;
    const char16_t* name;
  } rows[] = {{0, u"bold_select.svg", u"pressed Bold(Ctrl B)"},
              {1, u"italic_normal.svg", u"not pressed Italic(Ctrl I)"},
              {2, u"strikethrough_select.svg", u"pressed Strikethrough(Ctrl Shift X)"},
              {3, u"bulletedlist_normal.svg", u"not pressed Bulletedlist(Ctrl Shift 8)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    DuiLib::COptionUI* button = CFontStyleWndTestApi::Button(Bar(), row.index);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::u16string(button->GetNormalImage()),
              u"res='" + std::u16string(row.image) +
                  u"' restype='TKIMGRES' valign='center' highcontrast_coloradaptive='true'");
    EXPECT_EQ(std::u16string(button->GetAccProxyObject()->GetDisplayName().GetData()), row.name);
  }
  EXPECT_EQ(std::u16string(CFontStyleWndTestApi::Button(Bar(), 0)->GetToolTip().GetData()),
            u"Bold(Ctrl B)");
  DuiLib::CControlUI* barControl = pt::test::UiFindControl(BarHwnd(), u"font_style_bar");
  ASSERT_NE(barControl, nullptr);
  EXPECT_EQ(std::u16string(barControl->GetAccProxyObject()->GetDisplayName().GetData()),
            u"Formatting options");

  // A hidden bar keeps what it showed.
  container->HideFontStyleWnd();
  container->UpdateFontStyleButtons(FALSE, TRUE, FALSE, TRUE);
  EXPECT_NE(std::u16string(CFontStyleWndTestApi::Button(Bar(), 0)->GetNormalImage())
                .find(u"bold_select.svg"),
            std::u16string::npos);
}

TEST_F(FontStyleWndTest, EnterPressesTheFocusedButtonAndEscapeHidesOnlyAVisibleBar) {
  Show({500, 500});
  DuiLib::COptionUI* italic = CFontStyleWndTestApi::Button(Bar(), 1);
  ASSERT_NE(italic, nullptr);
  auto* tabBar = static_cast<DuiLib::CHorizontalTabBarUI*>(
      pt::test::UiFindControl(BarHwnd(), u"font_style_bar"));
  EXPECT_EQ(tabBar->GetSelectedIndex(), 0) << "showing selects bold when nothing is selected";

  pt::testing::ClearAccAnnouncements();
  EXPECT_TRUE(CFontStyleWndTestApi::OnKeyDown(Bar(), VK_RETURN));
  EXPECT_TRUE(sink.styles.empty()) << "the selected button has no keyboard focus yet";
  tabBar->SelectItem(italic, false);
  italic->SetFocus();
  EXPECT_TRUE(CFontStyleWndTestApi::OnKeyDown(Bar(), VK_SPACE));
  EXPECT_EQ(sink.styles, std::vector<UINT>{kFontStyleBitItalic});
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"Text made italic"});

  EXPECT_FALSE(CFontStyleWndTestApi::OnKeyDown(Bar(), 'A'));
  EXPECT_TRUE(CFontStyleWndTestApi::OnKeyDown(Bar(), VK_ESCAPE));
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  EXPECT_FALSE(IsWindowVisible(CFontStyleWndTestApi::Frame(Bar()))) << "the frame hides too";
  EXPECT_FALSE(CFontStyleWndTestApi::OnKeyDown(Bar(), VK_ESCAPE)) << "hidden: not the bar's key";
}

TEST_F(FontStyleWndTest, AnotherTopLevelWindowsActivationHidesTheBarOneOfItsOwnDoesNot) {
  Show({500, 500});
  HWND bar = BarHwnd();
  // A popup of the bar's own: its parent (owner) is the bar.
  HWND own = BarOwnedPopup(bar);
  ASSERT_NE(own, nullptr);
  container->BringFontStyleWndToTop();
  ASSERT_EQ(GetActiveWindow(), bar);
  SetActiveWindow(own);
  EXPECT_TRUE(container->IsFontStyleWndVisible());

  container->BringFontStyleWndToTop();
  ASSERT_EQ(GetActiveWindow(), bar);
  SetActiveWindow(ownerHwnd_);
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  DestroyWindow(own);
}

TEST_F(FontStyleWndTest, HidingTheChatPopupsHidesTheBarAndThePreviewAndNothingElse) {
  container->HideChatPopups();  // none open: nothing happens
  EXPECT_EQ(BarHwnd(), nullptr);
  Show({500, 500});
  container->ShowImagePreviewWnd(u"C:\\missing.png", {600, 600}, &owner_->pm, 0, FALSE);
  Pump();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  ASSERT_TRUE(container->IsImagePreviewWndVisible());
  container->HideChatPopups();
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
  EXPECT_TRUE(IsWindowVisible(ownerHwnd_));
  EXPECT_TRUE(IsWindow(BarHwnd())) << "hidden, kept for the next showing";
}

TEST_F(FontStyleWndTest, TheBarTakesTheComposeBoxsDpiBeforeItStands) {
  owner_->pm.SetDPI(144);
  Show({500, 500});
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->GetPaintManager()->GetDPI(), 144);
  const RECT rc = BarWindowRect(BarHwnd());
  // The logical point and the bar's 148 by 40 scaled by one and a half.
  EXPECT_EQ(rc.left, 753);
  EXPECT_EQ(rc.top, 678);
  EXPECT_EQ(rc.right - rc.left, 222);
  EXPECT_EQ(rc.bottom - rc.top, 60);
}
