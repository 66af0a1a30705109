// The slash-command popup through the window container, over the chat with the stand-up bot:
// the rows it builds for its entries and their order, which row is selected and how Up, Down,
// Tab and Enter move and choose, the command used last, the tool tip of a cut line, text from
// outside shown as text, Escape, a show without entries, and a popup whose box goes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/chat/ChatSlashCommandItemTestApi.h"
#include "support/chat/ChatSlashCommandWndTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace slash_popup_test {

constexpr WCHAR kBot[] = u"standup-bot@sim.local";
constexpr WCHAR kPollBot[] = u"poll-bot@sim.local";

tagSlashCommand Entry(const WCHAR* app, const WCHAR* word, const WCHAR* description = u"") {
  tagSlashCommand entry;
  entry.first = app;
  entry.word = word;
  entry.third = description;
  return entry;
}

// Records what the popup reports, in order.
class RecordingSink : public ISlashCommandWndSink {
 public:
  void OnSlashCommandSelected(const Vrel::CStringW& ownerId, const Vrel::CStringW& line) override {
    calls.push_back("select " + pt::Utf16ToUtf8(ownerId.GetString()) + " [" +
                    pt::Utf16ToUtf8(line.GetString()) + "]");
  }
  void OnSlashPopupClosing() override { calls.push_back("closing"); }
  int GetSlashPopupPlacement(POINT& anchor, int& minWidth) override {
    anchor = {400, 700};
    minWidth = 300;
    return minWidth;
  }
  void CommitSlashCommand(int flag) override { calls.push_back("commit " + std::to_string(flag)); }
  std::vector<std::string> calls;
};

class SlashCommandWndTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    CChatMsgPanel* panel = Open(kBot);
    ASSERT_NE(panel, nullptr);
    parent = panel->GetManager()->GetPaintWindow();
  }
  void Show(const SlashCommandList& entries, bool lastUsed = false) {
    container->ShowSlashCommandWnd(parent, kBot, &sink, {400, 700}, 300, entries, lastUsed, parent);
    popup = container->GetSlashCommandWnd();
    ASSERT_NE(popup, nullptr);
    Advance(CChatSlashCommandWnd::kSelectDelayMs);
    Pump();
  }
  // Each row in use: its kind, then its title, or its prefix and parameters; "*" marks the
  // selected row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < CChatSlashCommandWndTestApi::GetList(*popup)->GetCount(); ++i) {
      CChatSlashCommandItem* row = popup->GetRow(i);
      if (!row->IsVisible()) continue;
      std::string text = std::to_string(row->GetKind()) + " ";
      if (row->IsCommandRow())
        text += pt::Utf16ToUtf8((row->GetPrefix() + u"|" + row->GetParameters()).GetString());
      else if (row->GetKind() == kSlashRowLastUsedTitle) text += "last used";
      else text += pt::Utf16ToUtf8(row->GetTitle().GetString());
      if (row == popup->GetSelectedRow()) text += " *";
      rows.push_back(text);
    }
    return rows;
  }
  std::string Selected() const {
    CChatSlashCommandItem* row = popup->GetSelectedRow();
    return row ? pt::Utf16ToUtf8((row->GetPrefix() + u"|" + row->GetParameters()).GetString()) : "";
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CChatSlashCommandWnd* popup = nullptr;
  RecordingSink sink;
  HWND parent = nullptr;
};

TEST_F(SlashCommandWndTest, AppRowsComeInReverseUnderOneTitleEachThenTheClientsOwn) {
  Show({Entry(kBot, u"c1"), Entry(kPollBot, u"c2"), Entry(kBot, u"c3"), Entry(u"", u"b1")});
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1 Standup Bot", "2 /standup|c3", "1 Poll Bot", "2 |c2",
                                      "2 /standup|c1", "5 Ostrel Meetings", "6 b1| *"}));
  EXPECT_TRUE(container->IsSlashCommandWndVisible());
  // Rows are 24 or 32 high; every title but a first app or client title stands 16 lower.
  EXPECT_EQ(popup->GetRow(0)->GetPadding().top, 0);
  EXPECT_EQ(popup->GetRow(2)->GetPadding().top, CChatSlashCommandWnd::kTitleGap);
  EXPECT_EQ(popup->GetRow(0)->GetFixedHeight(), CChatSlashCommandItem::kTitleHeight);
  EXPECT_EQ(popup->GetRow(1)->GetFixedHeight(), CChatSlashCommandItem::kCommandHeight);
  // The rows' heights with the title gaps, under the cap.
  EXPECT_EQ(popup->GetListHeight(),
            std::min(CChatSlashCommandWnd::kMaxHeight, 3 * 24 + 4 * 32 + 2 * 16 + 8));
}

TEST_F(SlashCommandWndTest, TheCommandUsedLastShowsOnlyForAnOfferedApp) {
  Show({Entry(kBot, u"today [what you did]"), Entry(u"", u"/meet")}, true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Standup Bot", "2 /standup|today [what you did]",
                                              "5 Ostrel Meetings", "6 /meet|", "3 last used",
                                              "4 /standup|today shipped the beta *"}));
  // The poll bot is offered, the stand-up bot whose command was used last is not.
  Show({Entry(kPollBot, u"vote"), Entry(u"", u"/meet")}, true);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1 Poll Bot", "2 |vote", "5 Ostrel Meetings", "6 /meet| *"}));
  // A line used last that is no "/" command (the poll bot has no prefix) gives no row: it
  // would be a blank one.
  std::u16string answer;
  ASSERT_TRUE(GetKavoMessenger()->SendSlashCommand(kBot, u"vote yes", answer, kPollBot));
  Show({Entry(kPollBot, u"vote")}, true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Poll Bot", "2 |vote *"}));
}

TEST_F(SlashCommandWndTest, UpAndDownMoveAmongCommandRowsAndWrapOnlyWhenTheListDoes) {
  struct Case {
    const char* name;
    bool wrap;
    std::vector<UINT> keys;
    std::string selected;
  } cases[] = {
      {"Down at the end stays without wrapping", false, {VK_DOWN}, "/meet|"},
      {"Down at the end wraps to the first command", true, {VK_DOWN}, "/standup|c2"},
      {"Up skips the title between apps and the client", false, {VK_UP}, "/standup|c1"},
      {"Up from the first stays without wrapping", false, {VK_UP, VK_UP, VK_UP}, "/standup|c2"},
      {"Up from the first wraps to the last", true, {VK_UP, VK_UP, VK_UP}, "/meet|"},
      {"Left and Right are taken and change nothing", false, {VK_LEFT, VK_RIGHT}, "/meet|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show({Entry(kBot, u"c1"), Entry(kBot, u"c2"), Entry(u"", u"/meet")});
    CChatSlashCommandWndTestApi::GetList(*popup)->SetWrapAround(c.wrap);
    sink.calls.clear();
    for (UINT key : c.keys) EXPECT_TRUE(popup->MoveSelectionByKey(key));
    EXPECT_EQ(Selected(), c.selected);
    // Every move reports the row it ends on; a title never takes the selection.
    if (c.keys[0] == VK_UP || c.keys[0] == VK_DOWN) {
      ASSERT_FALSE(sink.calls.empty());
      EXPECT_NE(sink.calls.back().find(c.selected.substr(c.selected.find('|') + 1)),
                std::string::npos);
    } else {
      EXPECT_TRUE(sink.calls.empty());
    }
  }
  EXPECT_FALSE(CChatSlashCommandWndTestApi::GetList(*popup)->SelectItem(0));
  EXPECT_EQ(popup->GetSelectedRow(), nullptr);
}

TEST_F(SlashCommandWndTest, EnterAndTabChooseAsTheirRulesSay) {
  // Enter: the commit comes first, then the row's report, then the popup hides.
  Show({Entry(kBot, u"c1"), Entry(u"", u"/meet")});
  const std::string me = pt::Utf16ToUtf8(popup->GetRow(3)->GetOwnerId().GetString());
  EXPECT_FALSE(me.empty());
  sink.calls.clear();
  popup->ChooseCommand(CChatSlashCommandWnd::kChooseEnter);
  EXPECT_EQ(sink.calls,
            (std::vector<std::string>{"commit 1", "select " + me + " [/meet ]", "closing"}));
  EXPECT_FALSE(container->IsSlashCommandWndVisible());

  // Tab with one app command row commits it, whichever row the user is on.
  Show({Entry(kBot, u"c1"), Entry(u"", u"/meet")});
  sink.calls.clear();
  popup->ChooseCommand(CChatSlashCommandWnd::kChooseTab, u"/");
  EXPECT_EQ(sink.calls.front(), "commit 1");
  EXPECT_FALSE(container->IsSlashCommandWndVisible());

  // With several, Tab on "prefix " moves to the next row (wrapping); on other text it reports
  // the selected row so that the text becomes its command.
  Show({Entry(kBot, u"c1"), Entry(kBot, u"c2"), Entry(u"", u"/meet")});
  sink.calls.clear();
  popup->ChooseCommand(CChatSlashCommandWnd::kChooseTab, u"/meet ");
  EXPECT_EQ(Selected(), "/standup|c2");
  popup->ChooseCommand(CChatSlashCommandWnd::kChooseTab, u"/me");
  EXPECT_EQ(Selected(), "/standup|c2");
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"select standup-bot@sim.local [/standup c2]",
                                                  "select standup-bot@sim.local [/standup c2]"}));
  EXPECT_TRUE(container->IsSlashCommandWndVisible());
}

TEST_F(SlashCommandWndTest, EscapeHidesAfterTellingTheSinkAndOtherKeysPassWhileHidden) {
  Show({Entry(u"", u"/meet")});
  HWND hwnd = container->GetSlashCommandWndHwnd();
  sink.calls.clear();
  EXPECT_EQ(SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"closing"}));
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  // Hidden, Enter chooses nothing.
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(sink.calls.size(), 1u);
}

TEST_F(SlashCommandWndTest, TextFromOutsideShowsAsTextAndALongLineGetsItsPlainToolTip) {
  const std::u16string description =
      u"{a https://x.example}x{/a} {c #FF0000}" + std::u16string(200, u'w');
  Show({Entry(kBot, u"{f 9}p", description.c_str())});
  CChatSlashCommandItem* row = popup->GetRow(1);
  ASSERT_TRUE(row->IsCommandRow());
  DuiLib::CLabelUI* label = ChatSlashCommandItemTestApi::GetPrefixLabel(*row);
  ASSERT_NE(label, nullptr);
  const std::u16string plain = u"/standup {f 9}p - " + description;
  EXPECT_EQ(std::u16string(DuiLib::CRenderEngine::GetHtmlPlainText(label->GetText()).GetData()),
            plain);
  EXPECT_EQ(label->GetLinkCount(), 0);
  EXPECT_EQ(std::u16string(row->GetToolTip().GetData()), plain);
  EXPECT_NE(label->GetTextStyle() & DT_END_ELLIPSIS, 0u);
  // A short line keeps no tip.
  Show({Entry(kBot, u"skip", u"Skip today")});
  EXPECT_TRUE(popup->GetRow(1)->GetToolTip().IsEmpty());
}

TEST_F(SlashCommandWndTest, RowsArePooledAndAShowWithoutEntriesKeepsThem) {
  Show({Entry(kBot, u"c1"), Entry(kBot, u"c2"), Entry(u"", u"/meet")});
  const int made = CChatSlashCommandWndTestApi::GetList(*popup)->GetCount();
  Show({Entry(u"", u"/meet")});
  EXPECT_EQ(CChatSlashCommandWndTestApi::GetList(*popup)->GetCount(), made);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"5 Ostrel Meetings", "6 /meet| *"}));
  Show({});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"5 Ostrel Meetings", "6 /meet| *"}));
  // Each row's accessible name tells the reader its place among the command rows.
  EXPECT_NE(std::u16string(popup->GetRow(1)->GetAccText().GetData()).find(u"1 of 1"),
            std::u16string::npos);
}

TEST_F(SlashCommandWndTest, RefillsWhoseAppsChangePlacesKeepEachCommandWithItsOwnApp) {
  // A refill finds an entry's app where the fill before had it: an app moved, or the same app
  // in another case, still gets its own title, name and prefix.
  struct Refill {
    SlashCommandList entries;
    std::vector<std::string> rows;
  };
  const Refill refills[] = {
      {{Entry(kBot, u"c1"), Entry(kPollBot, u"c2")},
       {"1 Poll Bot", "2 |c2", "1 Standup Bot", "2 /standup|c1 *"}},
      {{Entry(kPollBot, u"c2"), Entry(kBot, u"c1")},
       {"1 Standup Bot", "2 /standup|c1", "1 Poll Bot", "2 |c2 *"}},
      {{Entry(u"STANDUP-BOT@sim.local", u"c1"), Entry(kBot, u"c3")},
       {"1 Standup Bot", "2 /standup|c3", "2 /standup|c1 *"}},
      {{Entry(kPollBot, u"c2"), Entry(kPollBot, u"c4")}, {"1 Poll Bot", "2 |c4", "2 |c2 *"}},
  };
  for (const Refill& refill : refills) {
    Show(refill.entries);
    EXPECT_EQ(Rows(), refill.rows);
  }
}

TEST_F(SlashCommandWndTest, APooledRowTakesTextsLongerAndShorterThanItHeldWhole) {
  // One row refilled again and again: texts that outgrow the row's own room and fit again,
  // and fields left empty, never keep a part of what the row held before.
  const std::u16string longWord(120, u'p');
  const std::u16string longDescription(100, u'd');
  struct Fill {
    std::u16string word;
    std::u16string description;
  };
  const Fill fills[] = {{u"short", u"d"},
                        {longWord, longDescription},
                        {u"x", u""},
                        {u"", longDescription},
                        {longWord + u"q", u"e"}};
  for (const Fill& fill : fills) {
    Show({Entry(kBot, fill.word.c_str(), fill.description.c_str())});
    CChatSlashCommandItem* row = popup->GetRow(1);
    ASSERT_TRUE(row->IsCommandRow());
    EXPECT_EQ(row->GetOwnerId(), Vrel::CStringW(kBot));
    EXPECT_EQ(row->GetTitle(), Vrel::CStringW(u"Standup Bot"));
    EXPECT_EQ(row->GetPrefix(), Vrel::CStringW(u"/standup"));
    EXPECT_EQ(row->GetParameters().Str(), fill.word);
    EXPECT_EQ(row->GetDescription().Str(), fill.description);
    EXPECT_EQ(popup->GetRow(0)->GetTitle(), Vrel::CStringW(u"Standup Bot"));
  }
}

TEST_F(SlashCommandWndTest, TheMouseSelectsOnARealMoveAndAPressChoosesLikeEnter) {
  Show({Entry(kBot, u"c1", u"first"), Entry(kBot, u"c2"), Entry(u"", u"/meet")});
  CChatSlashCommandItem* row = popup->GetRow(2);
  ASSERT_EQ(row->GetKind(), kSlashRowAppCommand);
  sink.calls.clear();
  DuiLib::TEventUI move;
  move.Type = DuiLib::UIEVENT_MOUSEMOVE;
  move.pSender = row;
  move.ptMouse = {20, 40};
  row->DoEvent(move);
  EXPECT_EQ(Selected(), "/standup|c1");
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"select standup-bot@sim.local [/standup c1]"}));
  // A title under the mouse takes nothing.
  move.pSender = popup->GetRow(0);
  popup->GetRow(0)->DoEvent(move);
  EXPECT_EQ(sink.calls.size(), 1u);
  // What a reader hears of the row: the app, the parts, its place among the command rows.
  EXPECT_EQ(std::u16string(row->GetAccText().GetData()),
            u"App command from Standup Bot, command /standup, parameters c1, description first, "
            u"2 of 3");
  DuiLib::TEventUI press;
  press.Type = DuiLib::UIEVENT_BUTTONDOWN;
  press.pSender = row;
  row->DoEvent(press);
  EXPECT_EQ(sink.calls,
            (std::vector<std::string>{"select standup-bot@sim.local [/standup c1]", "commit 1",
                                      "select standup-bot@sim.local [/standup c1]", "closing"}));
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
}

TEST_F(SlashCommandWndTest, APopupWhoseBoxOrOwnerGoesGoesWithIt) {
  Show({Entry(u"", u"/meet")});
  container->ForgetSlashCommandSink(&sink);
  EXPECT_EQ(container->GetSlashCommandWnd(), nullptr);
  // A popup under another window: it goes with that window, and the next show under the
  // chat makes it anew there.
  pt::test::CLayoutTestWindow* other = pt::test::CLayoutTestWindow::Open(
      u"<Window size=\"200,100\"><VerticalLayout/></Window>", {100, 100, 300, 200}, WS_POPUP);
  ASSERT_NE(other, nullptr);
  HWND otherHwnd = other->GetHWND();
  container->ShowSlashCommandWnd(otherHwnd, kBot, &sink, {400, 700}, 300, {Entry(u"", u"/meet")},
                                 false, otherHwnd);
  HWND old = container->GetSlashCommandWndHwnd();
  ASSERT_TRUE(IsWindow(old));
  EXPECT_EQ(GetParent(old), otherHwnd);
  DestroyWindow(otherHwnd);
  Pump();
  EXPECT_FALSE(IsWindow(old));
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  Show({Entry(u"", u"/meet")});
  EXPECT_TRUE(IsWindow(container->GetSlashCommandWndHwnd()));
  EXPECT_NE(container->GetSlashCommandWndHwnd(), old);
  EXPECT_EQ(GetParent(container->GetSlashCommandWndHwnd()), parent);
}

TEST_F(SlashCommandWndTest, ItIsActiveOnlyWhileShownAndTheActiveWindow) {
  EXPECT_FALSE(container->IsSlashCommandWndActive());
  Show({Entry(u"", u"/meet")});
  HWND popup = container->GetSlashCommandWndHwnd();
  ASSERT_TRUE(container->IsSlashCommandWndVisible());
  // Shown without taking the activation from the compose box.
  EXPECT_FALSE(container->IsSlashCommandWndActive());
  SetActiveWindow(popup);
  ASSERT_EQ(GetActiveWindow(), popup);
  EXPECT_TRUE(container->IsSlashCommandWndActive());
  container->HideSlashCommandWnd();
  EXPECT_FALSE(container->IsSlashCommandWndActive());
}

}  // namespace slash_popup_test
