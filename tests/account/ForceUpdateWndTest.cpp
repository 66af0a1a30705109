// The required-update window: the texts it makes of a record, what OK does in the web and
// in-client cases, that Cancel and Esc only hide it, the cut of a description that does not
// fit, and the windows that raise it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/dialogs/ForceUpdateWnd.h"
#include "account/dialogs/UpdateWndEx.h"
#include "host/AppSinkRecords.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Shell.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

// Starts each test signed in, with a main window that can own the required-update window. Records
// reach the window in two ways: ShowRecord hands them straight to the container, while the
// script's ShowForceUpdate sends them through the app module.
class ForceUpdateWndTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    SignInToMainWindow();
    Pump();
  }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  // Gives the handle even when the window is hidden, unlike Shown. The tests need that, since
  // Cancel and Esc hide the window without destroying it.
  HWND Hwnd() {
    CForceUpdateWnd* window = CYLWndContainerTestApi::GetForceUpdateWnd(*Container());
    return window ? window->GetHWND() : nullptr;
  }
  bool Shown() { return Container()->IsForceUpdateWndVisible() != FALSE; }
  void ShowRecord(const ForceUpdateInfo& info) {
    Container()->ShowForceUpdateWnd(0, info);
    Pump();
  }
  std::u16string Text(const char16_t* name) {
    // A control that isn't found reads as "(missing)", so it can't be mistaken for one with an
    // empty text.
    return pt::test::UiText(Hwnd(), name).value_or(u"(missing)");
  }
  bool Visible(const char16_t* name) {
    auto state = pt::test::UiState(Hwnd(), name);
    return state && state->visible;
  }
};

// An empty title becomes "Attention". The description names the record's version or, when that is
// empty, the latest version of the app module: the second row's "6.0" comes from there. With
// neither it speaks of "a newer version". The web-only case changes the closing words, and without
// an address it hides OK, which would have no page to open.
TEST_F(ForceUpdateWndTest, TheRecordsTextsAndTheAppModulesCaseMakeTheWindow) {
  struct Row {
    const char* name;
    bool webOnly;
    const char16_t* title;
    const char16_t* version;
    const char16_t* latest;
    const char16_t* webAddress;
    std::u16string headline;
    std::u16string desc;
    bool okShown;
  };
  const std::vector<Row> rows = {
      {.name = "in the client, no title, no version anywhere",
       .webOnly = false,
       .title = u"",
       .version = u"",
       .latest = u"",
       .webAddress = u"",
       .headline = u"Attention",
       .desc = u"A newer version is required to use this client. Please update to continue.",
       .okShown = true},
      {.name = "in the client, the latest version",
       .webOnly = false,
       .title = u"Update",
       .version = u"",
       .latest = u"6.0",
       .webAddress = u"",
       .headline = u"Update",
       .desc = u"Version 6.0 is required to use this client.\nPlease update to continue.",
       .okShown = true},
      {.name = "web only, an address",
       .webOnly = true,
       .title = u"T",
       .version = u"6.1",
       .latest = u"",
       .webAddress = u"https://example.com/dl",
       .headline = u"T",
       .desc =
           u"Version 6.1 is required to use this client.\nPlease download the new version from the "
           u"web page.",
       .okShown = true},
      {.name = "web only, no address",
       .webOnly = true,
       .title = u"T",
       .version = u"",
       .latest = u"",
       .webAddress = u"",
       .headline = u"T",
       .desc =
           u"A newer version is required to use this client. Please download it from the web page.",
       .okShown = false},
      {.name = "a title that looks like markup",
       .webOnly = false,
       .title = u"{a file:///c:/x}x",
       .version = u"6.2",
       .latest = u"",
       .webAddress = u"",
       .headline = u"{a file:///c:/x}x",
       .desc = u"Version 6.2 is required to use this client.\nPlease update to continue.",
       .okShown = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both settings are scripted before the record is shown, because the window makes its texts
    // from them at that moment.
    Host().Script().SetWebUpdateOnly(row.webOnly ? 1 : 0);
    Host().Script().SetLatestVersion(row.latest);
    ForceUpdateInfo info;
    info.title = row.title;
    info.version = row.version;
    info.webAddress = row.webAddress;
    ShowRecord(info);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(u"lb_msg_title"), row.headline);
    EXPECT_EQ(Text(u"lb_msg_desc"), row.desc);
    EXPECT_EQ(Visible(u"btn_ok"), row.okShown);
    EXPECT_FALSE(Visible(u"btn_link"));
    // Both style bits have to be set, so the masked value is compared with the whole mask; a test
    // for non-zero would pass with one.
    EXPECT_EQ(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & 0x108, 0x108);
  }
  Host().Script().SetWebUpdateOnly(0);
}

// The label reads markup only when there is a link to draw. Without one the braces stand as typed;
// with one the whole text is wrapped in a font tag, and the description's own braces are escaped
// so that they still read as text.
TEST_F(ForceUpdateWndTest, AnExtraDescriptionIsEscapedBesideALinkAndPlainWithoutOne) {
  ForceUpdateInfo info;
  info.version = u"6.0";
  info.extraDescription = u"Read {b}this{/b}";
  ShowRecord(info);
  EXPECT_EQ(Text(u"lb_msg_desc"), u"Read {b}this{/b}");
  info.linkAddress = u"https://example.com/why";
  ShowRecord(info);
  const std::u16string desc = Text(u"lb_msg_desc");
  // rfind from position 0 is a test for "starts with".
  EXPECT_EQ(desc.rfind(u"{f 2}", 0), 0u);
  EXPECT_NE(desc.find(u"{a} Learn more{/a}{/f}"), std::u16string::npos);
  EXPECT_EQ(pt::test::UiPlainText(desc).find(u"Read {b}this{/b}"), 0u);
}

TEST_F(ForceUpdateWndTest, OkOpensTheWebPageOrAsksForTheUpdateInTheClient) {
  ForceUpdateInfo info;
  // A value that is easy to find again: it returns as the first argument of the request below,
  // which shows that the record is passed on and not rebuilt.
  info.value1 = 7;
  info.webAddress = u"https://example.com/dl";
  info.version = u"6.0";
  Host().Script().SetWebUpdateOnly(1);
  ShowRecord(info);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_ok"));
  Pump();
  EXPECT_FALSE(Shown());
  ASSERT_FALSE(Host().App().OpenedPages().empty());
  EXPECT_EQ(Host().App().OpenedPages().back(),
            (std::pair<int, std::u16string>{5, u"https://example.com/dl"}));

  // The record stays the same and only the app module's setting changes, so the setting alone
  // decides between opening the page and asking for the update.
  Host().Script().SetWebUpdateOnly(0);
  ShowRecord(info);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_ok"));
  Pump();
  EXPECT_FALSE(Shown());
  const auto& calls = Host().App().Calls().Lines();
  ASSERT_FALSE(calls.empty());
  // Fields that were not set show as 0 or as nothing between the commas, so the line also fixes
  // the order in which the record's fields are passed.
  EXPECT_EQ(calls.back(), "RequestRequiredUpdate(7,0,0,0,https://example.com/dl,6.0,,,,,0,)");
  // Checking again showed the update window in mode 2.
  CUpdateWndEx* update = Container()->GetUpdateWndEx();
  ASSERT_NE(update, nullptr);
  EXPECT_TRUE(update->IsVisible());
  EXPECT_EQ(update->GetMode(), 2);
}

// Enter must not accept by accident: the window stays as it is. Esc and Cancel hide it but keep
// its handle valid.
TEST_F(ForceUpdateWndTest, CancelAndEscOnlyHideTheWindowAndEnterDoesNothing) {
  ForceUpdateInfo info;
  ShowRecord(info);
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_RETURN));
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_ESCAPE));
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(IsWindow(Hwnd()));
  // Shows the same hidden window again without a new record, so that Cancel acts on the very
  // window Esc has hidden.
  ShowWindow(Hwnd(), SW_SHOW);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_cancel"));
  Pump();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(IsWindow(Hwnd()));
}

TEST_F(ForceUpdateWndTest, ALongDescriptionIsCutWithItsFullTextAsTooltipAndRestoredOnResize) {
  ForceUpdateInfo info;
  info.version = u"6.0";
  std::u16string extra;
  // Sixty times 28 characters give 1680, more than the window can show.
  for (int i = 0; i < 60; ++i) extra += u"The client must be updated. ";
  info.extraDescription = extra;
  ShowRecord(info);
  const std::u16string shown = Text(u"lb_msg_desc");
  ASSERT_LT(shown.size(), extra.size());
  EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
  // What stands before the three dots has to be an unchanged beginning of the full text.
  EXPECT_EQ(extra.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
  // The cut shortens the text three characters at a time. From 1680 it can keep 1677, 1674 and so
  // on, so the number removed is a multiple of 3.
  EXPECT_EQ((extra.size() - (shown.size() - 3)) % 3, 0u);
  CForceUpdateWnd* window = CYLWndContainerTestApi::GetForceUpdateWnd(*Container());
  DuiLib::CControlUI* desc = window->GetPaintManager()->FindControl(u"lb_msg_desc");
  EXPECT_EQ(std::u16string(desc->GetToolTip().View()), extra);
  // A wider window shows more of the text.
  RECT rc{};
  GetWindowRect(Hwnd(), &rc);
  // The wider window must cut again from the full text. Starting from the text already cut could
  // not show more than before.
  SetWindowPos(Hwnd(), nullptr, 0, 0, (rc.right - rc.left) + 200, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_GT(Text(u"lb_msg_desc").size(), shown.size());
}

// A long description is first measured in part, a short one whole; either way the cut shown
// is the longest that fits. Two descriptions that begin alike and whose lengths differ by a
// multiple of the cut's step show the same cut, plain and as markup beside a link.
TEST_F(ForceUpdateWndTest, ALongDescriptionShowsTheCutOfAShorterOneThatBeginsAlike) {
  std::u16string words;
  // Each sentence has 21 characters and a letter that moves on with it, so 143 sentences give 3003
  // characters, enough for both lengths below.
  for (int i = 0; words.size() < 3000; ++i)
    words += u"Update the client " + std::u16string(1, u'a' + i % 26) + u". ";
  for (const char16_t* link : {u"", u"https://example.com/why"}) {
    SCOPED_TRACE(link[0] ? "markup" : "plain");
    std::u16string shown[2];
    for (int i = 0; i < 2; ++i) {
      ForceUpdateInfo info;
      info.version = u"6.0";
      info.linkAddress = link;
      // The lengths 999 and 3000 differ by 2001, or 667 steps of 3, so shortening either one
      // passes through the same lengths. With another remainder the two cuts could differ by a
      // character or two.
      info.extraDescription = words.substr(0, i == 0 ? 999 : 3000).c_str();
      ShowRecord(info);
      shown[i] = Text(u"lb_msg_desc");
    }
    // The shorter text must be cut as well; if it fitted whole, the two could not be equal.
    EXPECT_LT(shown[0].size(), 999u);
    EXPECT_EQ(shown[1], shown[0]);
  }
}

// The length counts UTF-16 units of the source, tags included; the dots and closing tags come on
// top of it.
TEST_F(ForceUpdateWndTest, TheCutKeepsSurrogatePairsAndTagsWholeAndClosesWhatItCut) {
  struct Row {
    const char* name;
    std::u16string text;
    size_t length;
    bool markup;
    std::u16string cut;
  };
  // Length 3 would split the emoji's two units, so the cut falls back to "ab". Length 10 ends
  // inside {a}, which fills units 8 to 10, so it falls back to 8 and the link is never opened.
  // Length 13 keeps "de" inside the link, and the dots are followed by the closing tags, innermost
  // first. With markup off a brace is an ordinary character.
  const std::vector<Row> rows = {
      {.name = "plain", .text = u"abcdef", .length = 4, .markup = false, .cut = u"abcd..."},
      {.name = "a surrogate pair",
       .text = u"ab\U0001F600cd",
       .length = 3,
       .markup = false,
       .cut = u"ab..."},
      {.name = "inside a tag",
       .text = u"{f 2}abc{a}def{/a}{/f}",
       .length = 10,
       .markup = true,
       .cut = u"{f 2}abc...{/f}"},
      {.name = "inside a link",
       .text = u"{f 2}abc{a}def{/a}{/f}",
       .length = 13,
       .markup = true,
       .cut = u"{f 2}abc{a}de...{/a}{/f}"},
      {.name = "markup off keeps braces as text",
       .text = u"{f 2}abc",
       .length = 3,
       .markup = false,
       .cut = u"{f ..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CForceUpdateWnd::CutText(row.text, row.length, row.markup), row.cut);
  }
}

TEST_F(ForceUpdateWndTest, ItHidesTheUpdateWindowAndKeepsItFromShowing) {
  Container()->ShowUpdateWnd(0, u"", TRUE, 0, u"", 0, FALSE, u"");
  ASSERT_TRUE(Container()->IsUpdateWndVisible());
  // The required update takes precedence: it hides the ordinary update window at once, and while
  // it is up a further ShowUpdateWnd returns false and shows nothing.
  ShowRecord(ForceUpdateInfo{});
  EXPECT_FALSE(Container()->IsUpdateWndVisible());
  EXPECT_FALSE(Container()->ShowUpdateWnd(0, u"", TRUE, 0, u"", 0, FALSE, u""));
  EXPECT_FALSE(Container()->IsUpdateWndVisible());
}

// A record from the app module destroys the open window and makes a new one, so the handle changes
// and nothing of the first record can remain in the texts.
TEST_F(ForceUpdateWndTest, EachRecordOfTheAppModuleReplacesTheWindow) {
  Host().Script().ShowForceUpdate(ForceUpdateInfo{});
  Pump();
  ASSERT_TRUE(Shown());
  HWND first = Hwnd();
  // The main window owns it, which in Windows keeps it above that window and destroys it together
  // with it.
  EXPECT_EQ(GetWindow(first, GW_OWNER), Container()->GetMainFrameHwnd());
  ForceUpdateInfo second;
  second.title = u"Second";
  Host().Script().ShowForceUpdate(second);
  Pump();
  EXPECT_NE(Hwnd(), first);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(Text(u"lb_msg_title"), u"Second");
}

TEST_F(ForceUpdateWndTest, TheDescriptionsLinkOpensOnlyAWebAddress) {
  struct Row {
    const char* name;
    const char16_t* address;
    bool opened;
  };
  const std::vector<Row> rows = {
      {"a web address", u"https://example.com/why", true},
      {"a file address", u"file:///c:/x", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ForceUpdateInfo info;
    info.extraDescription = u"Why?";
    info.linkAddress = row.address;
    ShowRecord(info);
    // The launches of earlier rows remain in the list, so the row counts only what its own link
    // adds.
    const size_t before = pt::testing::ShellLaunches().size();
    DuiLib::CControlUI* desc = CYLWndContainerTestApi::GetForceUpdateWnd(*Container())
                                   ->GetPaintManager()
                                   ->FindControl(u"lb_msg_desc");
    // Sent straight to the window with the description control as its parameter, so the test
    // doesn't depend on where the link is drawn.
    SendMessageW(Hwnd(), 0xB6B1, reinterpret_cast<WPARAM>(desc), 0);
    Pump();
    const auto launches = pt::testing::ShellLaunches();
    // An ASSERT, because the launch read below exists only if the count is right. The file address
    // must add none: a record may not start a local file through its link.
    ASSERT_EQ(launches.size() - before, row.opened ? 1u : 0u);
    if (row.opened) {
      EXPECT_EQ(launches.back().file, row.address);
    }
  }
}

}  // namespace
