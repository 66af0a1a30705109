// The starred-messages page, opened through the chat manager after sign-in: every starred
// message of every chat, latest page of 30 first, with a load-more link while older ones
// remain; star changes, fetched messages, the chat text scale and the link a row's edit
// reports.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "MessagePanelFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/MessageItemBase.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/list/ChatStarredMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/ChatStarredMsgTestApi.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// A reserved session id: Open passes it to OpenChatSession just like a chat's address, so the
// starred page opens by the same call as a chat.
constexpr WCHAR kStarredTestPage[] = u"special_session_starred_msgs";
constexpr char kStarredTestAlex[] = "alex@sim.local";
constexpr char kStarredTestTeam[] = "design-team@groups.sim.local";
// Times count microseconds: the step of 1000000 below is the one second between two neighbours
// that Star promises.
constexpr LONGLONG kStarredTestBase = 1700100000000000;
constexpr LONGLONG kStarredTestStep = 1000000;
// Windows defines one wheel notch as 120; a positive value turns the wheel away from the user,
// which scrolls up.
constexpr int kStarredTestWheelNotch = 120;

// A link edit of a row whose clicked link the test sets, as a click on the link would.
class StarredTestLinkEdit : public CTextLinkUIRichEdit {
 public:
  // Sets the member that holds the clicked link, so a test can choose the text before it posts
  // kMsgOpenLink, with no real click and no laid-out link.
  void SetClickedLink(const WCHAR* link) { m_sActionLinkerURL = link; }
};

// Base of the page's fixtures. A derived fixture calls Star in its own EditDataSet and then this
// class's version, because extra is written into the data set there; a message starred afterwards
// would not reach it.
class StarredMessagesPageTest : public pt::test::MessagePanelFixture {
 protected:
  // The sample's starred marks go: each test stars what it counts.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& message : root["messages"]) message.removeMember("starred");
    // The appending has to follow the loop above, which would otherwise strip the starred flag
    // from these messages as well.
    for (const Json::Value& message : extra) root["messages"].append(message);
    // A fixture that appends no action leaves actions null, and the data set then keeps whatever
    // messageActions it came with.
    if (!actions.isNull()) root["messageActions"]["messages"] = actions;
    return true;
  }
  // `count` starred messages "<prefix>-0"... of the session, one second apart from `base`.
  void Star(const char* session, const std::string& prefix, int count,
            LONGLONG base = kStarredTestBase, bool server = false) {
    // A higher index is a newer message. With a count of 31 and the default base, "s-0" is the
    // oldest and "s-30" is 30 seconds newer, at 1700100030000000.
    for (int i = 0; i < count; ++i) {
      Json::Value m;
      m["session"] = session;
      m["id"] = prefix + "-" + std::to_string(i);
      // Building a std::string makes this compare the text; two const char pointers would compare
      // addresses. Every session other than Alex's gets Bo as the sender.
      m["sender"] = session == std::string(kStarredTestAlex) ? "alex@sim.local" : "bo@sim.local";
      m["body"] = "starred " + std::to_string(i);
      // The cast selects the 64-bit integer constructor of Json::Value; these times are far beyond
      // 32 bits.
      m["time"] = static_cast<Json::Int64>(base + i * kStarredTestStep);
      m["starred"] = true;
      // Written only when asked for, so the other messages have no such member at all and count as
      // held locally.
      if (server) m["server"] = true;
      extra.append(m);
    }
  }

  // Pumps once after opening, so a fetch started by the opening has been answered by the time the
  // panel is returned. A test that needs the state before the answer has to open the page itself.
  // The result is null when there is no page controller or no starred controller, so callers
  // assert on it first. Calling it again comes back to a page that was left.
  CChatStarredMsgPanel* Open() {
    GetChatUIManager()->OpenChatSession(kStarredTestPage, 1, 1);
    Pump();
    CChatPageController* pages = GetChatPageController();
    CChatStarredMsgController* starred = pages ? pages->GetStarredController() : nullptr;
    return starred ? starred->GetPanel() : nullptr;
  }

 public:
  // Ids of the message rows in list order. Public and static because the sample test at the end,
  // whose fixture does not derive from this class, uses it too. A null list gives an empty result.
  static std::vector<std::string> ItemIds(CChatStarredMsgPanel* panel) {
    std::vector<std::string> ids;
    CListUIEx* list = panel->GetMessageList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
      // The load-more row sits in the same list; the second cast keeps it out, so a full page with
      // its link still counts 30.
      if (item && !dynamic_cast<CLinkActionItem*>(item))
        ids.push_back(pt::Utf16ToUtf8(item->GetMessageId().Str()));
    }
    return ids;
  }

 protected:
  static bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // Expects the load-more row at index 0, above the oldest message. A failed ASSERT here ends only
  // this helper, not the calling test, so callers check the number of rows afterwards.
  static void ClickLoadMore(CChatStarredMsgPanel* panel) {
    CListUIEx* list = panel->GetMessageList();
    auto* link = dynamic_cast<CLinkActionItem*>(list->GetItemAt(0));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->GetLinkControl(), nullptr);
    // The last argument, false, makes the notification synchronous: the older page is in the list
    // when this returns, and callers may count rows without pumping.
    list->GetManager()->SendNotify(link->GetLinkControl(), DUI_MSGTYPE_LINK, 0, 0, false);
  }
  // The wheel turned up over the list with the list at its top, handled at once: what the
  // turn posts waits for the next pump.
  void WheelUpAtTop(CChatStarredMsgPanel* panel) {
    CListUIEx* list = panel->GetMessageList();
    // Put at the top first, so the turn has nothing left to scroll and can only ask for older
    // messages.
    list->SetScrollPos(SIZE{0, 0});
    const RECT rc = list->GetPos();
    // A point inside the list, centred and 20 below its top edge. List positions are client
    // coordinates while WM_MOUSEWHEEL carries screen coordinates, hence the conversion before
    // sending.
    POINT at{(rc.left + rc.right) / 2, rc.top + 20};
    HWND main = GetMainFrameHwnd();
    ::ClientToScreen(main, &at);
    ::SendMessageW(main, WM_MOUSEWHEEL, MAKEWPARAM(0, kStarredTestWheelNotch),
                   MAKELPARAM(at.x, at.y));
  }
  // Counts the fetches recorded since the test began; the number is not reset between steps, so a
  // step that must not fetch expects the same total again. The search at position 0 is a prefix
  // test, and the opening bracket keeps a longer method name from matching.
  int FetchCalls() {
    int n = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("FetchStarredMessages(", 0) == 0) ++n;
    return n;
  }
  // Checked together with EmptyShows: the list and the empty state swap places, so one is visible
  // while the other is hidden.
  bool ListShows(CChatStarredMsgPanel* panel) { return panel->GetMessageList()->IsVisible(); }
  bool EmptyShows(CChatStarredMsgPanel* panel) {
    return panel->FindSubControl(u"win_fte")->IsVisible();
  }

  // Filled by Star and copied into the data set by EditDataSet. It is an array from the start, so
  // a fixture that stars nothing appends nothing.
  Json::Value extra{Json::arrayValue};
  // Null until a fixture appends to it, which turns it into an array; EditDataSet uses that
  // difference.
  Json::Value actions;
};

}  // namespace

// The fixture has removed every starred mark, so there is no id to show and none to ask the server
// for, which is why no fetch is expected either.
TEST_F(StarredMessagesPageTest, WithNothingStarredOnlyTheEmptyStateShows) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_FALSE(ListShows(panel));
  EXPECT_TRUE(EmptyShows(panel));
  EXPECT_TRUE(ItemIds(panel).empty());
  EXPECT_EQ(FetchCalls(), 0);
}

class StarredMessagesPagingTest : public StarredMessagesPageTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // One more than a page holds, so exactly one message, "s-0", is left for the second page.
    Star(kStarredTestAlex, "s", 31);
    return StarredMessagesPageTest::EditDataSet(root);
  }
};

TEST_F(StarredMessagesPagingTest, ThirtyOneGiveAPageOfThirtyThenTheLastOne) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> ids = ItemIds(panel);
  // An ASSERT, since the checks below say which 30 of the 31 these are: "s-1" to "s-30".
  ASSERT_EQ(ids.size(), 30u);
  EXPECT_FALSE(Has(ids, "s-0")) << "the oldest waits for the next page";
  EXPECT_TRUE(Has(ids, "s-30"));
  EXPECT_TRUE(ChatStarredMsgTestApi::HasLoadMore(*panel));
  EXPECT_TRUE(ListShows(panel));
  EXPECT_FALSE(EmptyShows(panel));

  ClickLoadMore(panel);
  Pump();
  ids = ItemIds(panel);
  EXPECT_EQ(ids.size(), 31u);
  EXPECT_TRUE(Has(ids, "s-0"));
  EXPECT_FALSE(ChatStarredMsgTestApi::HasLoadMore(*panel)) << "nothing older is left";
  // A fetch is only needed for a starred id whose message is not held locally; all 31 are.
  EXPECT_EQ(FetchCalls(), 0) << "every message was here";
}

TEST_F(StarredMessagesPagingTest, UnstarringRemovesItsItemAndStarringAddsOne) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  // No pump follows either change: the page is expected to have handled it before
  // SetMessageStarred returns.
  service->SetMessageStarred(u"alex@sim.local", u"s-30", false);
  EXPECT_FALSE(Has(ItemIds(panel), "s-30"));
  // The freed place is not filled with the older "s-0", which still waits behind the load-more
  // link, so 30 becomes 29.
  EXPECT_EQ(ItemIds(panel).size(), 29u);
  // "m-1" comes from the sample data, where EditDataSet removed its mark; starring it adds a row
  // to the open page and brings 29 back to 30.
  service->SetMessageStarred(u"alex@sim.local", u"m-1", true);
  EXPECT_TRUE(Has(ItemIds(panel), "m-1"));
  EXPECT_EQ(ItemIds(panel).size(), 30u);
}

// A change without a record says nothing of what changed: a shown page loads again, a hidden
// one when it is next opened. A fetched answer for another request, or without its ids,
// changes nothing.
TEST_F(StarredMessagesPagingTest, ChangesWithoutARecordReloadAndStrayAnswersAreIgnored) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Both pages are loaded first, because only then does a reload show: it takes the list from 31
  // rows back to 30 and brings the link back.
  ClickLoadMore(panel);
  ASSERT_EQ(ItemIds(panel).size(), 31u);
  SendHub<kNotifyStarredMessagesChanged>(nullptr, 0);
  EXPECT_EQ(ItemIds(panel).size(), 30u) << "reloaded from the first page";
  EXPECT_TRUE(ChatStarredMsgTestApi::HasLoadMore(*panel));

  // Names a message that exists and is not starred, so an answer taken by mistake would show up as
  // a 31st row.
  const StarredIdsBySession ids{{u"alex@sim.local", {u"m-1"}}};
  // Three answers that each fail in their own way: a request id that is not the page's, no request
  // id, and no ids.
  SendHub<kNotifyStarredMessagesResult>(u"sim-starred-99", &ids);
  SendHub<kNotifyStarredMessagesResult>(nullptr, &ids);
  SendHub<kNotifyStarredMessagesResult>(u"sim-starred-1", nullptr);
  EXPECT_EQ(ItemIds(panel).size(), 30u);
  EXPECT_FALSE(Has(ItemIds(panel), "m-1"));

  // Opening a chat hides the starred page without destroying it; the panel pointer stays usable
  // and is compared again below.
  GetChatUIManager()->OpenChatSession(u"alex@sim.local", 1, 1);
  Pump();
  ASSERT_FALSE(panel->IsVisible());
  // Loading the second page while hidden brings the count to 31, so an early reload would be
  // noticed as 30.
  ClickLoadMore(panel);
  ASSERT_EQ(ItemIds(panel).size(), 31u);
  SendHub<kNotifyStarredMessagesChanged>(nullptr, 0);
  EXPECT_EQ(ItemIds(panel).size(), 31u) << "a hidden page waits";
  // The same panel comes back, so the 30 rows below result from the postponed reload and not from
  // a newly built page.
  EXPECT_EQ(Open(), panel);
  EXPECT_EQ(ItemIds(panel).size(), 30u) << "and loads when it opens";
}

class StarredMessagesEqualTimesTest : public StarredMessagesPageTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // These take 29 of the 30 places, at 100 to 128 seconds after the base. One place is left for
    // "team-0" and "alex-0", which share the base time exactly.
    Star(kStarredTestAlex, "late", 29, kStarredTestBase + 100 * kStarredTestStep);
    Star(kStarredTestTeam, "team", 1);
    Star(kStarredTestAlex, "alex", 1);
    return StarredMessagesPageTest::EditDataSet(root);
  }
};

TEST_F(StarredMessagesEqualTimesTest, EqualTimesArePagedBySessionId) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> ids = ItemIds(panel);
  EXPECT_EQ(ids.size(), 30u);
  EXPECT_TRUE(Has(ids, "alex-0")) << "alex@ sorts before design-team@";
  EXPECT_FALSE(Has(ids, "team-0"));
  // The page boundary falls between two messages of equal time. A next page that asked only for
  // times before the last one shown would lose "team-0", so the position has to include the
  // session id.
  ClickLoadMore(panel);
  EXPECT_TRUE(Has(ItemIds(panel), "team-0"));
}

// Page two holds a message only the server has: the wheel at the top loads that page and
// asks for it; while the answer is out another turn does nothing.
class StarredMessagesFetchTest : public StarredMessagesPageTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // Page one is these 30. Page two is "far-0" and "old-30" down to "old-2", 30 ids of which 29
    // are held locally. Page three is "old-1" and "old-0". That makes 62 in all.
    Star(kStarredTestAlex, "new", 30, kStarredTestBase + 100 * kStarredTestStep);
    Star(kStarredTestTeam, "far", 1, kStarredTestBase + 50 * kStarredTestStep, true);
    Star(kStarredTestAlex, "old", 31);
    return StarredMessagesPageTest::EditDataSet(root);
  }
};

TEST_F(StarredMessagesFetchTest, TheWheelAtTheTopLoadsOncePerFetch) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(ItemIds(panel).size(), 30u);
  // Deliberately not followed by a pump, so the server's answer stays out. The list shows 30 + 29
  // = 59 rows.
  WheelUpAtTop(panel);
  EXPECT_EQ(ItemIds(panel).size(), 59u) << "the server's message is not here yet";
  EXPECT_EQ(FetchCalls(), 1);
  EXPECT_TRUE(ChatStarredMsgTestApi::HasLoadMore(*panel));
  WheelUpAtTop(panel);
  EXPECT_EQ(ItemIds(panel).size(), 59u) << "nothing while the fetch is out";
  EXPECT_EQ(FetchCalls(), 1);

  // Delivers the answer: "far-0" makes 60 rows and ends the wait, so the next turn can load the
  // remaining two, 62 in all, with nothing older behind them.
  Pump();
  EXPECT_TRUE(Has(ItemIds(panel), "far-0")) << "the fetched message comes in";
  WheelUpAtTop(panel);
  EXPECT_EQ(ItemIds(panel).size(), 62u);
  EXPECT_FALSE(ChatStarredMsgTestApi::HasLoadMore(*panel));
}

class StarredMessagesWithdrawnTest : public StarredMessagesPageTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Star(kStarredTestAlex, "w", 3);
    Json::Value withdrawn;
    withdrawn["id"] = "w-1";
    withdrawn["withdrawn"] = true;
    // Appending to a null Json::Value makes it an array, and the base EditDataSet then sees that
    // there are actions to write.
    actions.append(withdrawn);
    return StarredMessagesPageTest::EditDataSet(root);
  }
};

TEST_F(StarredMessagesWithdrawnTest, AWithdrawnMessageIsAskedOfTheServer) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const std::vector<std::string> ids = ItemIds(panel);
  // Compared in order: the list runs from the oldest at the top to the newest. "w-1" is still
  // absent although Open has pumped, so the fetch brought no row for it.
  EXPECT_EQ(ids, (std::vector<std::string>{"w-0", "w-2"}));
  EXPECT_EQ(FetchCalls(), 1);
  EXPECT_FALSE(ChatStarredMsgTestApi::HasLoadMore(*panel));
}

TEST_F(StarredMessagesPagingTest, TheChatTextScaleIsReadOnceAndADefaultIsWritten) {
  struct Row {
    const char* name;
    const WCHAR* stored;
    const WCHAR* after;
    int scale;
  } rows[] = {
      {"empty writes the default", u"", u"100", 100},
      {"a stored scale applies", u"150", u"150", 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatPageController* pages = GetChatPageController();
    // Closing the page makes the next Open build a new one, with the setting of this row already
    // in place; a page left open would belong to the row before.
    pages->CloseStarredMessagesPage();
    // Has to come before Open, because the scale is taken when the page opens.
    Vrel::UpdateUserSettingAsString(271, row.stored, 0, nullptr);
    CChatStarredMsgPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Vrel::CStringW text;
    // Reads the setting back to see what opening did to it: the empty text has become "100", while
    // "150" is untouched.
    QueryStringPolicyValueFromMemory(271, text, nullptr, nullptr);
    EXPECT_EQ(text, row.after);
    // The scale has to agree in three places: the stored text, the data manager's number and the
    // factor of the list.
    EXPECT_EQ(GetChatDataManager()->GetPolicy271Value(), row.scale);
    EXPECT_EQ(panel->GetMessageList()->GetCustomScaleFactor(), row.scale);
  }
}

// Only a valid address opens, and only as "mailto:" with its text encoded; any other text a
// row reports opens nothing, and a message naming no edit of the page is not read.
TEST_F(StarredMessagesPagingTest, OnlyAValidAddressOpensAsMailto) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  auto* edit = new StarredTestLinkEdit();
  // Being in the page's list is what makes the edit count as one of the page's own. DuiLib
  // containers delete their items, so the test does not delete it.
  ASSERT_TRUE(panel->GetMessageList()->Add(edit));
  HWND main = GetMainFrameHwnd();
  // In the first row "+" becomes %2B and "@" becomes %40, while letters and dots stay. The line
  // break case starts with a valid address, so the whole text has to be checked, not just its
  // beginning.
  struct Row {
    const char* name;
    const WCHAR* link;
    const WCHAR* opened;  // null: nothing
  } rows[] = {
      {"address", u"ada.quill+news@sim.local", u"mailto:ada.quill%2Bnews%40sim.local"},
      {"script", u"javascript:x", nullptr},
      {"address with a line break", u"a@b.c\r\nx", nullptr},
      {"file", u"file:///C:/x", nullptr},
      {"empty", u"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops the launches of the row before, so the count below belongs to this link alone.
    pt::testing::ResetShell();
    edit->SetClickedLink(row.link);
    ::PostMessageW(main, CTextLinkUIRichEdit::kMsgOpenLink, reinterpret_cast<WPARAM>(edit), 0);
    Pump();
    const std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    // An ASSERT, because launches[0] is read next and must exist.
    ASSERT_EQ(launches.size(), row.opened ? 1u : 0u);
    if (row.opened) {
      EXPECT_EQ(launches[0].file, row.opened);
    }
  }
  pt::testing::ResetShell();
  // A live edit with a valid address that was not added to the list, so only its missing
  // membership can stop the launch. It is a local of the test and outlives the pump below. The
  // second message carries a number that is no object, so the receiver must compare the pointer
  // with its own edits before reading through it.
  StarredTestLinkEdit outside;
  outside.SetClickedLink(u"ada.quill@sim.local");
  ::PostMessageW(main, CTextLinkUIRichEdit::kMsgOpenLink, reinterpret_cast<WPARAM>(&outside), 0);
  ::PostMessageW(main, CTextLinkUIRichEdit::kMsgOpenLink, 0x1234, 0);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

namespace {

// The sample as it ships: two starred messages in the local store and one only the server
// holds.
class StarredMessagesSampleTest : public pt::test::MessagePanelFixture {};

}  // namespace

TEST_F(StarredMessagesSampleTest, TheSamplesServerOnlyStarredMessageIsFetchedOnce) {
  // Opened here and not through Open, whose pump would already have brought in the fetched
  // message; the count of two has to be taken before the pump below.
  GetChatUIManager()->OpenChatSession(kStarredTestPage, 1, 1);
  CChatStarredMsgController* starred = GetChatPageController()->GetStarredController();
  ASSERT_NE(starred, nullptr);
  CChatStarredMsgPanel* panel = starred->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(StarredMessagesPageTest::ItemIds(panel).size(), 2u) << "the third is asked for";
  Pump();
  std::vector<std::string> ids = StarredMessagesPageTest::ItemIds(panel);
  // Sorted so the comparison does not depend on the order of the sample's times.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"dt-s2", "m-1", "ml-1"}));
  EXPECT_FALSE(ChatStarredMsgTestApi::HasLoadMore(*panel));
}

// A starred message deleted on the server leaves the starred page too; the others stay.
TEST_F(StarredMessagesPagingTest, ADeletedStarredMessageLeavesThePage) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Has(ItemIds(panel), "s-30"));
  // Counted before the deletion, so the test checks a difference of one: as with unstarring, no
  // older message moves up.
  const size_t before = ItemIds(panel).size();
  Host().Script().DeleteMessage(u"alex@sim.local", u"s-30");
  Pump();
  EXPECT_FALSE(Has(ItemIds(panel), "s-30"));
  EXPECT_EQ(ItemIds(panel).size(), before - 1);
}

class StarredMessagesThreeTest : public StarredMessagesPageTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Star(kStarredTestAlex, "s", 3);
    return StarredMessagesPageTest::EditDataSet(root);
  }
};

// Three messages fit the page: the list takes the whole page and holds its rows whole.
TEST_F(StarredMessagesThreeTest, TheListFillsThePageAndHoldsItsRowsWhole) {
  CChatStarredMsgPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Positions are read below, so the layout is brought up to date first.
  panel->GetManager()->UpdateLayout();
  Pump();
  CListUIEx* list = panel->GetMessageList();
  ASSERT_TRUE(ListShows(panel));
  EXPECT_EQ(list->GetPos().top, panel->GetPos().top);
  EXPECT_EQ(list->GetPos().bottom, panel->GetPos().bottom);
  ASSERT_EQ(ItemIds(panel).size(), 3u);
  for (int i = 0; i < list->GetCount(); ++i) {
    SCOPED_TRACE(i);
    const RECT row = list->GetItemAt(i)->GetPos();
    // A row squeezed to no height would pass the lower-edge check on its own, so its height is
    // checked too.
    EXPECT_GT(row.bottom, row.top);
    EXPECT_LE(row.bottom, list->GetPos().bottom);
  }
}
