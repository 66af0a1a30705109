// The chat list's search on the signed-in module with the chat tab shown, typed into the real
// box: blank and short keys, local results followed by the server's, the contact requests'
// place, what is never shown (the user's own JID from the server, hidden buddies, deactivated
// accounts without a used session), the row cap with its positions, stepped Escape, focus
// leaving the panel, a refused backend search, late and malformed server answers, opening a
// result, the hub's search notifications and the jump-box shortcut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/ShortcutMgr.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "support/chat/ChatListPanelTestApi.h"
#include "support/chat/ChatListItemTestApi.h"

namespace {

constexpr char16_t kBox[] = u"edit_chat_list_searchbox";

// A row of the result list as the user sees it.
struct ResultRow {
  // In the results expected below, 2 is a person, 3 a group and 10 the contact requests row.
  int kind;
  std::string id;  // the session id, or the title of a row without one
  // Equality of both fields lets whole result lists be compared in a single expectation.
  bool operator==(const ResultRow&) const = default;
};

// googletest uses this operator to print rows when an expectation fails. It stands in the same
// namespace as ResultRow so that it is found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const ResultRow& row) {
  return out << "{" << row.kind << ", \"" << row.id << "\"}";
}

// The JID doubles as the email address, so a key that matches one matches the other.
Json::Value Buddy(const std::string& jid, const std::string& name) {
  Json::Value buddy;
  buddy["jid"] = jid;
  buddy["name"] = name;
  buddy["email"] = jid;
  return buddy;
}

// Adds people, groups and sessions to the sample data, each set reached by a key of its own so the
// tests do not disturb each other. A test types through Type, moves the clock on for the server's
// part, and reads the visible rows with Results.
class ChatListSearchTest : public pt::test::ChatListFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& buddies = root["buddies"];
    // Eight people for a key the contact requests' name holds too, two for another one.
    for (int i = 1; i <= 6; ++i)
      buddies.append(
          Buddy("quests-" + std::to_string(i) + "@sim.local", "Quests " + std::to_string(i)));
    buddies.append(Buddy("rests-7@sim.local", "Rests 7"));
    buddies.append(Buddy("rests-8@sim.local", "Rests 8"));
    buddies.append(Buddy("tact-a@sim.local", "Tact A"));
    buddies.append(Buddy("tact-b@sim.local", "Tact B"));
    // Found only on the server: the user's own JID (in another case) and a named person.
    Json::Value self = Buddy("Ada.Quill@SIM.local", "Copy Of Me");
    self["secondStore"] = true;
    buddies.append(self);
    // This name shares the key "copy" with the entry above, so the search has one server result to
    // keep while the user's own JID is dropped.
    Json::Value editor = Buddy("copy-editor@partner.example", "Copy Editor");
    editor["secondStore"] = true;
    buddies.append(editor);
    // The braces are there to show that a name is not treated as a format or template on its way
    // to the label.
    Json::Value braces = Buddy("braces@partner.example", "{a x}y");
    braces["secondStore"] = true;
    buddies.append(braces);
    // Hidden from chat, beside a group of the same key.
    Json::Value hidden = Buddy("hid@sim.local", "Hidden Harper");
    hidden["hiddenFromChat"] = true;
    buddies.append(hidden);
    Json::Value club;
    club["id"] = "harper-club@groups.sim.local";
    club["group"] = true;
    club["name"] = "Harper Club";
    club["members"].append("ada.quill@sim.local");
    root["sessions"].append(club);
    // Accounts gone: one with a used session, one whose session was never used, one with
    // no session at all.
    Json::Value used = Buddy("lee-ee@sim.local", "Lee Gone");
    used["accountStatus"] = 1;
    buddies.append(used);
    Json::Value unused = Buddy("dee-ee@sim.local", "Dee Gone");
    unused["accountStatus"] = 1;
    buddies.append(unused);
    Json::Value none = Buddy("bee-ee@sim.local", "Bee Gone");
    none["accountStatus"] = 2;
    buddies.append(none);
    Json::Value usedSession;
    usedSession["id"] = "lee-ee@sim.local";
    // The activity time is what makes this session a used one; the session for dee-ee below has
    // none. The value does not fit in 32 bits, hence the explicit 64-bit type.
    usedSession["activityTime"] = Json::Int64(1700000000000000);
    root["sessions"].append(usedSession);
    Json::Value unusedSession;
    unusedSession["id"] = "dee-ee@sim.local";
    root["sessions"].append(unusedSession);
    // Three hundred people for one key.
    for (int i = 0; i < 300; ++i)
      buddies.append(Buddy("many-" + std::to_string(1000 + i) + "@sim.local",
                           "Many " + std::to_string(1000 + i)));
    return true;
  }

  void SetUp() override {
    pt::test::ChatListFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the panel is touched.
    if (HasFatalFailure()) return;
    // Several tests read the recorded announcements through Heard, so a screen reader has to count
    // as running before the first search.
    pt::testing::SetScreenReaderRunning(true);
    SetMainFramePage(2);
    Advance(100);
    hwnd = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(hwnd, nullptr);
    // GetInterface returns an untyped pointer for the named interface, which makes the static cast
    // the right one here.
    box = static_cast<DuiLib::CEditUI*>(Control(kBox)->GetInterface(u"Edit"));
    ASSERT_NE(box, nullptr);
    results =
        static_cast<DuiLib::CListUI*>(Control(u"list_searchedcontacts")->GetInterface(u"List"));
    ASSERT_NE(results, nullptr);
  }

  // A missing control is reported without ending the test, because googletest's fatal assertions
  // cannot be used in a function that returns a value. The caller then gets null.
  DuiLib::CControlUI* Control(const char16_t* name) const {
    DuiLib::CControlUI* control = panel->FindSubControl(name);
    EXPECT_NE(control, nullptr) << pt::Utf16ToUtf8(name);
    return control;
  }
  // A control that is missing reads as not shown, in addition to the failure recorded by Control.
  bool Shown(const char16_t* name) const {
    DuiLib::CControlUI* control = Control(name);
    return control && control->IsVisible();
  }
  // Types into the box as the user does and lets the typing timer run.
  void Type(const char16_t* text) {
    // The text is added to what the box already holds: "x" typed after "gale" gives "galex". Tests
    // that want a new key empty the box first.
    ASSERT_TRUE(pt::test::UiType(hwnd, kBox, text));
    // This runs the local search only; the server search waits a further kServerSearchMs.
    Advance(CChatListPanel::kSearchTextMs);
  }
  std::vector<ResultRow> Results() const {
    std::vector<ResultRow> rows;
    for (int i = 0, n = results->GetCount(); i < n; ++i) {
      // List elements of another class and hidden rows are left out. Hidden rows matter because
      // the panel keeps surplus rows for reuse, so the list's own count can be higher than the
      // number of results.
      auto* row = dynamic_cast<CChatListItem*>(results->GetItemAt(i));
      if (!row || !row->IsVisible()) continue;
      const Vrel::CStringW& id = row->GetSessionId().IsEmpty()
                                     ? CChatListItemTestApi::GetTitle(*row)
                                     : row->GetSessionId();
      rows.push_back({row->GetKind(), pt::Utf16ToUtf8(id.View())});
    }
    return rows;
  }
  // The index counts hidden elements too, unlike the positions in Results, and an element of
  // another class gives null.
  CChatListItem* ResultAt(int index) const {
    return dynamic_cast<CChatListItem*>(results->GetItemAt(index));
  }
  int CallCount(const std::string& op) const {
    int count = 0;
    // Host is not callable on a const object, hence the cast. Searching backwards from position 0
    // tests for a prefix, and the added bracket keeps an operation with a longer name from being
    // counted.
    for (const std::string& line :
         const_cast<ChatListSearchTest*>(this)->Host().Messenger().Calls().Lines())
      count += line.rfind(op + "(", 0) == 0;
    return count;
  }
  std::vector<std::u16string> Heard() const {
    std::vector<std::u16string> heard;
    for (const auto& a : pt::testing::AccAnnouncements()) heard.push_back(a.text);
    return heard;
  }
  // Both lists are checked, so a state in which both or neither are visible does not pass as
  // search mode.
  bool InSearchMode() const { return Shown(u"win_searchlist") && !Shown(u"win_sessionlist"); }
  std::u16string NoResultText() const {
    return std::u16string(Control(u"lb_noresult")->GetText().GetData());
  }

  HWND hwnd = nullptr;
  DuiLib::CEditUI* box = nullptr;
  DuiLib::CListUI* results = nullptr;
};

}  // namespace

// Three spaces count as no key at all. The right inset stays at 10, while a real key widens it to
// 24 when the cancel button appears.
TEST_F(ChatListSearchTest, BlankTextLeavesSearchModeOffWithTheCancelButtonHidden) {
  Type(u"   ");
  EXPECT_FALSE(InSearchMode());
  EXPECT_TRUE(Shown(u"win_sessionlist"));
  EXPECT_FALSE(Shown(u"btn_chat_list_cancelsearch"));
  const RECT inset = box->GetTextPadding();
  EXPECT_EQ(inset.left, 10);
  EXPECT_EQ(inset.top, 4);
  EXPECT_EQ(inset.right, 10);
  EXPECT_EQ(inset.bottom, 0);
  EXPECT_TRUE(Results().empty());
}

// Two characters are too few for the server, three as in "ale" are enough. With no server answer
// to wait for, the notice appears at once and no loading row is shown.
TEST_F(ChatListSearchTest, AKeyBelowTheMinimumNeverReachesTheServerAndShowsNoResultAtOnce) {
  Type(u"zq");
  EXPECT_TRUE(Shown(u"btn_chat_list_cancelsearch"));
  EXPECT_EQ(box->GetTextPadding().right, 24);
  EXPECT_TRUE(Results().empty());
  EXPECT_TRUE(Shown(u"panel_noresult"));
  EXPECT_EQ(NoResultText(), module_res::Text(chat_res::kStringChatListNoResult).View());
  EXPECT_FALSE(Shown(u"loading_item_container"));
  // This is well past the 500 ms server delay, so a search that was merely late would have been
  // counted.
  Advance(2000);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 0);
}

// The key "ale" finds alex locally and, on the server, Gale Guest, whose name holds it too.
TEST_F(ChatListSearchTest, LocalResultsComeFirstAndTheServersContactsFiveHundredMsLater) {
  Type(u"ale");
  EXPECT_TRUE(InSearchMode());
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "alex@sim.local"}}));
  EXPECT_EQ(results->GetCurSel(), 0) << "the first result is selected";
  // One millisecond before the delay ends nothing may have been sent; the next one sends exactly
  // one search.
  Advance(CChatListPanel::kServerSearchMs - 1);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 0);
  Advance(1);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 1);
  EXPECT_EQ(Results(),
            (std::vector<ResultRow>{{2, "alex@sim.local"}, {2, "guest@partner.example"}}));
  EXPECT_FALSE(Shown(u"panel_noresult"));
  EXPECT_EQ(ResultAt(1)->GetNameLabelText(), u"Gale Guest");
  const std::vector<std::u16string> heard = Heard();
  ASSERT_FALSE(heard.empty());
  // The last announcement gives the merged total, 2, and not the one local result.
  EXPECT_EQ(heard.back(), module_res::Formatted(chat_res::kStringSearchResultCount, 2).View());
}

// With no local match the loading row takes the place of the "no result" notice, since the server
// may still find someone.
TEST_F(ChatListSearchTest, OnlyTheServerKnowsTheKeyTheLoadingRowStandsUntilItAnswers) {
  Type(u"gale");
  EXPECT_TRUE(Results().empty());
  EXPECT_TRUE(Shown(u"loading_item_container"));
  EXPECT_FALSE(Shown(u"panel_noresult"));
  Advance(CChatListPanel::kServerSearchMs);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "guest@partner.example"}}));
  EXPECT_FALSE(Shown(u"loading_item_container"));
}

// For "ests" six Quests and two Rests match, so the contact requests stand at index 6 with two
// people behind them. For "tact" there are only two people, fewer than six, so the row comes last
// at index 2.
TEST_F(ChatListSearchTest, TheContactRequestsStandSeventhOrLast) {
  struct Row {
    const char* name;
    const char16_t* key;
    size_t count;
    size_t place;
  } rows[] = {
      {"seventh of nine", u"ests", 9, 6},
      {"last of three", u"tact", 3, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The key would otherwise be added to the one left by the case before.
    box->SetText(u"");
    Type(row.key);
    Advance(1000);
    const std::vector<ResultRow> shown = Results();
    ASSERT_EQ(shown.size(), row.count);
    // The contact requests row has no session id, so Results reports it by its title.
    const std::string requests =
        pt::Utf16ToUtf8(module_res::Text(chat_res::kStringRowSystemNotifications).View());
    EXPECT_EQ(shown[row.place], (ResultRow{10, requests}));
    for (size_t i = 0; i < shown.size(); ++i)
      if (i != row.place) {
        EXPECT_EQ(shown[i].kind, 2) << i;
      }
  }
}

// The server's copy of the user's JID differs in letter case only, so the comparison has to ignore
// case for it to be recognised.
TEST_F(ChatListSearchTest, TheUsersOwnJidFromTheServerIsNeverAdded) {
  Type(u"copy");
  Advance(1000);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "copy-editor@partner.example"}}));
}

TEST_F(ChatListSearchTest, AServerAnswerForAnEarlierTextMergesNothing) {
  Type(u"gale");
  ASSERT_TRUE(Shown(u"loading_item_container"));
  // The user types on; the answer to the earlier text arrives before the new search ran.
  ASSERT_TRUE(pt::test::UiType(hwnd, kBox, u"x"));
  // Calling the messenger directly brings an answer for "gale" while the box already holds
  // "galex". The clock is not moved, so the typing timer for the new text has not fired.
  ASSERT_TRUE(Host().Messenger().SearchBuddyByKey(u"gale"));
  Pump();
  // The late answer adds no rows, yet it still ends the loading row and lets the notice appear.
  EXPECT_TRUE(Results().empty());
  EXPECT_FALSE(Shown(u"loading_item_container"));
  EXPECT_TRUE(Shown(u"panel_noresult"));
}

// The key matches a hidden person and a visible group. The group is listed and the notice is shown
// along with it, with a line between the two.
TEST_F(ChatListSearchTest, AHiddenBuddyAloneShowsTheHiddenNoticeWithTheLineForGroups) {
  Type(u"harper");
  Advance(1000);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{3, "harper-club@groups.sim.local"}}));
  EXPECT_TRUE(Shown(u"panel_noresult"));
  EXPECT_EQ(NoResultText(), module_res::Text(chat_res::kStringSearchHiddenResults).View());
  EXPECT_TRUE(Shown(u"line_item"));
  const std::vector<std::u16string> heard = Heard();
  ASSERT_FALSE(heard.empty());
  // Both facts are read out in one announcement, the count first and the hidden notice on a line
  // of its own.
  EXPECT_EQ(heard.back(), module_res::Text(chat_res::kStringSearchOneResult) + u"\n" +
                              module_res::Text(chat_res::kStringSearchHiddenResults));
}

// The key "ee-ee" matches all three closed accounts. lee-ee has a used session and bee-ee has
// none, so both are shown; dee-ee has a session that was never used and is left out.
TEST_F(ChatListSearchTest, AGoneAccountShowsOnlyWithAUsedSessionOrNoneAtAll) {
  Type(u"ee-ee");
  Advance(1000);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "bee-ee@sim.local"}, {2, "lee-ee@sim.local"}}));
}

// Three hundred people match, more than the limit of 257, so both the row count and the spoken
// total must stop at the limit.
TEST_F(ChatListSearchTest, AtMostTwoHundredFiftySevenRowsEachTellingItsPlace) {
  // Announcements made while signing in and switching pages are dropped, so the one found below
  // comes from this search.
  pt::testing::ClearAccAnnouncements();
  Type(u"many-");
  EXPECT_EQ(Results().size(), static_cast<size_t>(CChatListPanel::kMaxSearchRows));
  EXPECT_EQ(ChatListPanelTestApi::GetSearchResultCount(*panel), CChatListPanel::kMaxSearchRows);
  bool toldFirst = false;
  for (const std::u16string& text : Heard()) toldFirst = toldFirst || text.ends_with(u"1 of 257");
  EXPECT_TRUE(toldFirst) << "the selected first row reads its place";
  // The rows stay for reuse when fewer results follow.
  const int kept = results->GetCount();
  box->SetText(u"");
  Type(u"many-1001");
  // The suffixes all have four digits, so "many-1001" matches one person. The other rows are
  // hidden and not deleted, which keeps the list's own count unchanged.
  EXPECT_EQ(Results().size(), 1u);
  EXPECT_EQ(results->GetCount(), kept);
}

// Each press undoes one layer. The first hides the results and keeps "ale", the second empties the
// box, and the third, with nothing left to clear, releases the focus.
TEST_F(ChatListSearchTest, EscapeHidesTheResultsThenEmptiesTheBoxThenGivesUpTheFocus) {
  Type(u"ale");
  ASSERT_TRUE(InSearchMode());
  ASSERT_TRUE(box->IsFocused());
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_FALSE(Shown(u"win_searchlist"));
  EXPECT_EQ(std::u16string(box->GetText().GetData()), u"ale");
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_TRUE(box->GetText().IsEmpty());
  // The emptied box is handled by the typing timer like any other change, so search mode and the
  // cancel button go away only after this wait.
  Advance(CChatListPanel::kSearchTextMs);
  EXPECT_FALSE(InSearchMode());
  EXPECT_FALSE(Shown(u"btn_chat_list_cancelsearch"));
  EXPECT_TRUE(box->IsFocused());
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_FALSE(box->IsFocused());
}

TEST_F(ChatListSearchTest, FocusMovingOutsideThePanelEndsSearchModeAndKeepsTheText) {
  Type(u"ale");
  ASSERT_TRUE(InSearchMode());
  DuiLib::CPaintManagerUI* pm = ChatListPanelTestApi::GetPaintManager(*panel);
  // Inside the panel nothing changes.
  pm->SendNotify(box, DUI_MSGTYPE_SETFOCUS);
  Advance(CChatListPanel::kSearchFocusMs);
  EXPECT_TRUE(InSearchMode());
  // The control is not part of any layout. It is given a place 10 pixels right of the panel's
  // edge, because its position is what puts it outside.
  DuiLib::CControlUI outside;
  const RECT panelPos = panel->GetPos();
  outside.SetPos({panelPos.right + 10, panelPos.top, panelPos.right + 20, panelPos.top + 10},
                 false);
  pm->SendNotify(&outside, DUI_MSGTYPE_SETFOCUS);
  // Search mode outlasts the focus change by the whole delay and ends on its last millisecond.
  Advance(CChatListPanel::kSearchFocusMs - 1);
  EXPECT_TRUE(InSearchMode());
  Advance(1);
  EXPECT_FALSE(InSearchMode());
  EXPECT_EQ(std::u16string(box->GetText().GetData()), u"ale");
}

TEST_F(ChatListSearchTest, ARefusedBackendSearchStillShowsTheServersContacts) {
  // The refusal holds for one search; the second search at the end of the test gets its local
  // result again.
  Host().App().SearchMgr().FailNextBuddySearch();
  Type(u"ale");
  // An empty request id means that no backend answer is awaited any more, although the search was
  // refused.
  EXPECT_TRUE(panel->GetSearchRequestId().IsEmpty()) << "the placeholder id was answered";
  // alex is missing here because local results come from the backend that refused. The server
  // search is separate and still runs after its delay.
  EXPECT_TRUE(Results().empty()) << "no local answer";
  EXPECT_TRUE(Shown(u"loading_item_container"));
  Advance(CChatListPanel::kServerSearchMs);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "guest@partner.example"}}));
  // The next search is the backend's again.
  box->SetText(u"");
  Type(u"alex");
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "alex@sim.local"}}));
}

TEST_F(ChatListSearchTest, ABackendAnswerForAnotherRequestRunsNothing) {
  Type(u"ale");
  ASSERT_EQ(Results().size(), 1u);
  const std::vector<CChatListItem*> before = {ResultAt(0)};
  // Answers are matched by request id, so neither a foreign id nor a null one may alter the rows
  // on display.
  SendHub<kNotifySearchBuddyResult>(u"another-request", 0);
  SendHub<kNotifySearchBuddyResult>(nullptr, 0);
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "alex@sim.local"}}));
}

// The key itself contains a brace, and the label must show the name with both braces in place.
TEST_F(ChatListSearchTest, ServerNamesShowAsWritten) {
  Type(u"x}y");
  Advance(1000);
  ASSERT_EQ(Results(), (std::vector<ResultRow>{{2, "braces@partner.example"}}));
  EXPECT_EQ(ResultAt(0)->GetNameLabelText(), u"{a x}y");
}

TEST_F(ChatListSearchTest, AMalformedServerAnswerMergesNothingButEndsTheLoadingRow) {
  struct Row {
    const char* name;
    int error;
    bool record;
  } rows[] = {
      {"no record", 0, false},
      {"an error", 5, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    box->SetText(u"");
    Type(u"gale");
    ASSERT_TRUE(Shown(u"loading_item_container"));
    ASSERT_TRUE(Host().Messenger().SearchBuddyByKey(u"gale"));
    Pump();  // the store now answers "gale"; the hub's record is the test's
    // The direct search above ended the loading row, so the same key is typed again to bring it
    // back before the faulty answer is sent.
    box->SetText(u"");
    Type(u"gale");
    ASSERT_TRUE(Shown(u"loading_item_container"));
    // The record carries the key that stands in the box, so in the second case the error code
    // alone is the reason to reject it.
    tagStringQuad record;
    record.third = u"gale";
    SendHub<kNotifyDirectorySearchResult>(row.error, row.record ? &record : nullptr);
    EXPECT_TRUE(Results().empty());
    EXPECT_FALSE(Shown(u"loading_item_container"));
    EXPECT_TRUE(Shown(u"panel_noresult"));
    // The server search started by the last typing is allowed to run out here, so it cannot answer
    // into the next case.
    Advance(1000);
  }
}

TEST_F(ChatListSearchTest, OpeningAResultEndsTheSearchAndOpensItsChat) {
  Type(u"ale");
  CChatListItem* row = ResultAt(0);
  ASSERT_NE(row, nullptr);
  LRESULT handled = 0;
  // The event is passed straight to the controller with the row as its parameter, which takes the
  // place of a click on the result.
  list->OnUIEvent(8, 2, reinterpret_cast<LPARAM>(row), &handled);
  EXPECT_TRUE(box->GetText().IsEmpty()) << "hub 176 cancels the search";
  // The box is emptied at once, but the chat opens only after this delay, so the current session
  // is checked afterwards.
  Advance(CChatListPanel::kOpenRowMs);
  EXPECT_EQ(pt::Utf16ToUtf8(GetPTUIChatManager()->GetCurrentSessionId().View()), "alex@sim.local");
  EXPECT_FALSE(InSearchMode());
}

TEST_F(ChatListSearchTest, ASearchChangeReRunsTheLocalAndServerSearchForTheSameText) {
  Type(u"ale");
  Advance(1000);
  ASSERT_EQ(Results().size(), 2u);
  ASSERT_EQ(CallCount("SearchBuddyByKey"), 1);
  // The server has already answered for "ale", so its search is repeated without the usual delay
  // and the second call is counted before the clock moves.
  SendHub<kNotifyChatListSearchChanged>(0, 0);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 2) << "the server's answer was for this text";
  // The list is rebuilt from local results first; the guest returns when the pump delivers the
  // server's new answer.
  EXPECT_EQ(Results(), (std::vector<ResultRow>{{2, "alex@sim.local"}}));
  Pump();
  EXPECT_EQ(Results(),
            (std::vector<ResultRow>{{2, "alex@sim.local"}, {2, "guest@partner.example"}}));
  // For a text the server has not answered yet, its search waits its whole time again.
  Type(u"x");
  // After 200 ms of the wait the change starts it anew, so the search goes out 500 ms from the
  // change. Had the old wait gone on, it would have been sent after another 300 ms.
  Advance(200);
  SendHub<kNotifyChatListSearchChanged>(0, 0);
  Advance(CChatListPanel::kServerSearchMs - 1);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 2);
  Advance(1);
  EXPECT_EQ(CallCount("SearchBuddyByKey"), 3);
}

TEST_F(ChatListSearchTest, TheJumpBoxShortcutFocusesTheBoxAndItsTextNamesIt) {
  box->SetText(u"");
  // The focus is taken away first, so the shortcut is what gives it to the box.
  ChatListPanelTestApi::GetPaintManager(*panel)->RemoveFocus();
  CAcceleratorAcion::GetInstance()->OnShortcutCommand(255);
  EXPECT_TRUE(box->IsFocused());
  CAcceleratorAcion::GetInstance()->OnShortcutTextChanged(255, u"Ctrl+J");
  EXPECT_EQ(std::u16string(Control(u"lb_ctrl_t")->GetText().GetData()), u"Ctrl+J");
  DuiLib::CAccProxyObject* acc = box->GetAccProxyObject();
  ASSERT_NE(acc, nullptr);
  // The shortcut text goes into the accessible prefix as well as the label, so a screen reader
  // names the same keys that are shown.
  EXPECT_EQ(std::u16string(acc->GetPrefixName().GetData()),
            module_res::Formatted(chat_res::kStringSearchBoxPrefix, u"Ctrl+J") + u": ");
}

// Portrait uses its own image and black text even with dark theme 2. In landscape, themes 2 and 3
// share the dark image and the light text.
TEST_F(ChatListSearchTest, TheBoxLooksAsItsLayoutAndThemeSay) {
  struct Row {
    const char* name;
    bool landscape;
    int theme;
    const char16_t* image;
    DWORD text;
  } rows[] = {
      {"portrait", false, 2, chat_res::kImageSearchBoxPortrait, 0xFF000000},
      {"landscape light", true, 1, chat_res::kImageSearchBoxNormal, 0xFF000000},
      {"landscape dark", true, 2, chat_res::kImageSearchBoxNormalDark, 0xFFBABACC},
      {"landscape deep dark", true, 3, chat_res::kImageSearchBoxNormalDark, 0xFFBABACC},
  };
  // The expected images are those of a box without focus.
  ChatListPanelTestApi::GetPaintManager(*panel)->RemoveFocus();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->SetLandscapeMode(row.landscape);
    panel->SetTheme(row.theme);
    // The image string may hold more than the file, so the name is searched for inside it and not
    // compared as a whole.
    EXPECT_NE(std::u16string(box->GetBkImage()).find(row.image), std::u16string::npos);
    EXPECT_EQ(box->GetTextColor(), row.text);
    EXPECT_EQ(std::u16string(box->GetPromptText().GetData()),
              module_res::Text(chat_res::kStringSearchBoxPrompt).View());
    EXPECT_EQ(box->GetPromptAlign(), static_cast<UINT>(DT_LEFT));
    EXPECT_FALSE(Shown(u"lb_ctrl_t"));
  }
}

// Without the chat list the shortcut has nowhere to go.
class ChatListSearchWithoutListTest : public pt::test::ModuleFixture {};

// Both shortcut entry points are called without a chat list and must return without doing
// anything. The last check confirms that no controller was there and that the calls did not create
// one.
TEST_F(ChatListSearchWithoutListTest, TheJumpBoxShortcutNeedsTheChatList) {
  CAcceleratorAcion::GetInstance()->OnShortcutCommand(255);
  CAcceleratorAcion::GetInstance()->OnShortcutTextChanged(255, u"Ctrl+J");
  EXPECT_EQ(GetChatListController(), nullptr);
}
