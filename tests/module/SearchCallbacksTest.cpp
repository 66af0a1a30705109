// The search manager's, group-member reader's, thread-data service's and public channel
// search's reports, raised through the simulated backend as the backend raises them, and the
// administrator-policy observer: what each sends or posts to the hub with which values
// (records read during the send), and the dialogs of the public channel search and join.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/IPTUIChatManager.h"
#include "duilib/RenderEngine.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ResourceIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/platform/Utf8Text.h"
#include "testing/Policies.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/Utf.h"

namespace {

using pt::test::ResString;
using pt::test::U8;

// Every id these reports raise, each written down as a handler sees it during the delivery:
// "id send|post value1 value2", records and texts read field by field.
class SearchHubProbe : public INotifcationHandler {
 public:
  // One object listens under every listed id, so the order of its lines is the order of arrival
  // across all of them. A report that raises an id not in this list leaves no line, so a new row
  // needs its id added here first.
  SearchHubProbe() {
    for (UINT id :
         {kNotifyFileSearchResult,   kNotifyMessageSearchResult, kNotifyLocalMessageSearchResult,
          kNotifyRecentSearchResult, kNotifySearchProgress,      kNotifySearchBuddyResult,
          kNotifyGroupMembersRead,   kNotifyPublicRoomEvent,     kNotifyChatFontScaleChanged,
          kNotifyThreadsSynced,      kNotifyCommentsSynced,      kNotifyThreadMessageUpdated,
          kNotifyCommentChanged,     kNotifyThreadInfoChanged,   kNotifyThreadOptionChanged,
          kNotifyThreadStateChanged, kNotifyThreadDataArrived,   kNotifyParentMessageArrived,
          kNotifyCommentRemoved,     kNotifyChatListRefresh})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The centre was given the bare this pointer. Probes are locals of a test, so this one call has
  // to take back all the registrations before the object goes and the fixture's teardown can raise
  // anything.
  ~SearchHubProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  // What v1 and v2 hold depends on the id: a number, a text or the address of a record. The
  // pointers belong to the sender and count as good for this call only, so everything is turned
  // into text here and no pointer is kept.
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    // A delivery counts as sent when a backend sink call is still running or the test has set
    // insideCall around its own call. One that comes out of the message loop during Pump finds
    // neither and is written as posted.
    const bool sent = sim::InsideSinkCall() || insideCall;
    std::string line = std::to_string(id) + (sent ? " send " : " post ");
    // INT_PTR is signed and as wide as the parameters, so a negative value reads as itself:
    // SearchProgress(5, -6) gives "5 -6" and not a huge unsigned number.
    const auto n = [](INT_PTR v) { return std::to_string(v); };
    switch (id) {
      case kNotifyFileSearchResult:
      case kNotifyMessageSearchResult:
      case kNotifyLocalMessageSearchResult:
      case kNotifyRecentSearchResult: {
        // The four search results share one record, and the slot a number lands in tells them
        // apart. File search puts 4 and 9 into the first and third slots, {req-4,4,0,9}; local
        // search puts its 2 into the second, {req-5,0,2,0}. Unused slots are printed too, so they
        // must be zero.
        const auto* r = reinterpret_cast<const tagStringIntRecord*>(v1);
        line += "{" + U8(r->text) + "," + n(r->valueA) + "," + n(r->valueB) + "," + n(r->valueC) +
                "} " + n(v2);
        break;
      }
      case kNotifySearchBuddyResult:
        // The text travels in v1 and the number in v2. The backend's count of 3 is not part of
        // this line, which reads "buddy-1 0"; the count is checked at the plugin manager double
        // instead.
        line += U8(reinterpret_cast<const WCHAR*>(v1)) + " " + n(v2);
        break;
      case kNotifyPublicRoomEvent:
        // Here v2 is the address of the second value, not the value. It is read through while the
        // sender's variable still exists, and the star marks that: RoomSearchEvent(7, 8) becomes
        // "7 *8".
        line += n(static_cast<INT_PTR>(v1)) + " *" + n(*reinterpret_cast<const INT_PTR*>(v2));
        break;
      case kNotifyThreadDataArrived:
      case kNotifyThreadStateChanged:
        // Both parameters are texts. The 9 that ThreadDataArrived is raised with has no place in
        // this notification, so its row expects "s-1 t-1" alone.
        line +=
            U8(reinterpret_cast<const WCHAR*>(v1)) + " " + U8(reinterpret_cast<const WCHAR*>(v2));
        break;
      case kNotifyThreadInfoChanged: {
        // Four texts travel behind one pointer. The flag the backend raises with them is not
        // passed on: v2 is 0 even when the flag was 1.
        const auto* q = reinterpret_cast<const tagStringQuad*>(v1);
        line += "{" + U8(q->first) + "," + U8(q->second) + "," + U8(q->third) + "," +
                U8(q->fourth) + "} " + n(v2);
        break;
      }
      case kNotifyThreadOptionChanged:
        line += U8(reinterpret_cast<const WCHAR*>(v1)) + " " + n(v2);
        break;
      case kNotifyCommentChanged:
      case kNotifyCommentRemoved:
        // The order is the reverse of the buddy result: the number is in v1 and the comment id in
        // v2. One notification carries one id, so a report with two ids leaves two lines.
        line += n(static_cast<INT_PTR>(v1)) + " " + U8(reinterpret_cast<const WCHAR*>(v2));
        break;
      case kNotifyThreadMessageUpdated: {
        const auto* t = reinterpret_cast<const tagStringTriple*>(v1);
        // The line shows the record's first and second texts and then v2, which is 1 for an
        // update, as in "{s-2,m-2} 1".
        line += "{" + pt::Utf16ToUtf8(t->first) + "," + pt::Utf16ToUtf8(t->second) + "} " + n(v2);
        break;
      }
      case kNotifyParentMessageArrived: {
        const auto* r = reinterpret_cast<const tagThreadParentRecord*>(v1);
        // The record takes over the two ids and the last number of the report. The leading 1 of
        // ParentMessageArrived(1, s-3, m-3, 5) does not show up: the line is "{s-3,m-3,5} 0".
        line += "{" + U8(r->sessionId) + "," + U8(r->messageId) + "," + n(r->value) + "} " + n(v2);
        break;
      }
      // Ids whose two values are plain numbers end up here. An id that carries a pointer needs a
      // case of its own, or its line would hold an address that differs from run to run.
      default: line += n(static_cast<INT_PTR>(v1)) + " " + n(v2); break;
    }
    lines.push_back(line);
  }

  std::vector<std::string> lines;
  // Set while a test calls the module itself: what arrives then was sent.
  bool insideCall = false;
};

// A chat manager that hands out the chat data manager double and records the chats it is
// asked to open.
class OpeningChatManagerDouble : public pt::test::ChatManagerWithSessions {
 public:
  // The data pointer is borrowed from the fixture. That holds because the fixture puts the
  // original manager back in TearDown, while its own members still exist.
  explicit OpeningChatManagerDouble(IPTUIChatDataManager* data)
      : ChatManagerWithSessions(nullptr, nullptr, data) {}
  // Nothing is opened: the call is written down as "id,show,activate" and the caller gets a null
  // host. The opened pointer is used unchecked, so it must be set before the double is installed.
  ISessionHost* OpenChatSession(const WCHAR* sessionId, int show, int activate) override {
    opened->push_back(U8(sessionId) + "," + std::to_string(show) + "," + std::to_string(activate));
    return nullptr;
  }
  // Points to the fixture's list. The registry takes the double over, so a list inside the double
  // would be out of the test's easy reach.
  std::vector<std::string>* opened = nullptr;
};

// Runs each test on a signed-in module with one extra channel in the data set. The chat manager is
// swapped only in tests that call UseChatDoubles; the others keep the module's own.
class SearchCallbacksTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only. Without this check the
    // sign-in would run on a module that did not start.
    if (HasFatalFailure()) return;
    SignInToMainWindow();
  }
  // The original chat manager goes back before the module is torn down, since the double points
  // into this fixture. If UseChatDoubles was not called there is nothing to put back, and if the
  // registry is already gone the original is freed with the fixture.
  void TearDown() override {
    if (m_originalChat)
      if (auto* registry = static_cast<CPTUIManager*>(GetPTUIManager()))
        PTUIManagerTestApi::ReplaceChatManager(registry, std::move(m_originalChat));
    ModuleFixture::TearDown();
  }

  // A public channel whose name holds markup and a search keyword's letters.
  bool EditDataSet(Json::Value& root) override {
    // The signed-in account is left out of the members, so a join shows as a change of IsMember
    // from false to true. The id is in lower case, which lets a test ask for it in another case
    // and see which spelling is kept.
    Json::Value channel;
    channel["id"] = "markup@groups.sim.local";
    channel["group"] = true;
    channel["public"] = true;
    channel["name"] = "Markup {b}Bold{/b} <i>";
    channel["members"].append("bo@sim.local");
    root["sessions"].append(channel);
    return true;
  }

  // The chat data manager double, reached through a chat manager double that records opens.
  void UseChatDoubles() {
    // Call this once per test. A second call would get the first double back as the "original",
    // and TearDown would then reinstall a double instead of the module's own manager.
    auto chat = std::make_unique<OpeningChatManagerDouble>(&data);
    chat->opened = &opened;
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    ASSERT_NE(registry, nullptr);
    m_originalChat = PTUIManagerTestApi::ReplaceChatManager(registry, std::move(chat));
  }

  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  // Null means that no dialog object exists, that it has no window or that its window is hidden.
  // Tests that expect nothing on screen therefore need no separate check for each.
  HWND SimpleDialog() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // The failure message uses this second dialog class, not the simple one, so a test that expects
  // silence has to check both.
  HWND MessageDialog() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  sim::SimPublicRoomSearch& Rooms() { return Host().Messenger().Rooms(); }
  sim::SimSession* Session(const WCHAR* id) {
    // A null session stays null through the cast, which IsMember and the unknown-channel test
    // count on.
    return static_cast<sim::SimSession*>(Host().Messenger().GetSessionById(id));
  }
  // An unknown channel answers false as well, so a true result proves both that the session exists
  // and that the signed-in account is among its members.
  bool IsMember(const WCHAR* channel) {
    sim::SimSession* s = Session(channel);
    if (!s) return false;
    for (const auto& jid : s->GetMembers())
      if (jid == Host().Messenger().SelfJid()) return true;
    return false;
  }

  // The chat data manager the module works with after UseChatDoubles. Tests set the pending
  // channel here and read back what the module stored.
  CChatDataManager data;
  std::vector<std::string> opened;

 private:
  std::unique_ptr<IPTUIChatManager> m_originalChat;
};

// ---- the reports, one row each ------------------------------------------------------------

struct ReportRow {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters and digits, as googletest demands.
  const char* name;
  const char* sinkRow;  // the sim's row the script raises
  std::function<void(sim::SimScript&)> raise;
  // The exact lines the probe must hold, in order. An empty list says that the report has to stay
  // silent.
  std::vector<std::string> hub;
  // googletest finds this by argument lookup and prints the row's name in its output instead of
  // the bytes of the struct.
  friend void PrintTo(const ReportRow& row, std::ostream* os) { *os << row.name; }
};

class SearchReportTest : public SearchCallbacksTest,
                         public ::testing::WithParamInterface<ReportRow> {};

// Each row raises one report from the simulated backend and compares three things: the sink calls
// the backend made, the hub lines that came of them, and that no dialog opened.
TEST_P(SearchReportTest, SendsItsNotificationInsideTheBackendsCall) {
  const ReportRow& row = GetParam();
  // The double has to be in place before the buddy row raises its report, because that report's
  // count is handed to the plugin manager.
  pt::test::ScopedSipcallPluginManager sip;
  // The public-room search has the module's face as its sink once a search ran.
  GetYLPTUI()->SearchPublicChannels(u"nothing at all");
  // Lets the answer to the preparing search arrive now. The probe and the cleared call log come
  // after it, so none of that search is counted as part of the row.
  Pump();
  SearchHubProbe probe;
  sim::SimHost::ClearSinkCalls();
  row.raise(Host().Script());
  Pump();
  // Comparing the sink calls first gives the silent rows their meaning: ThreadInfoUnchanged did
  // reach the module, and the module chose to send nothing.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.sinkRow));
  // The whole list is compared after a Pump, so an extra notification, a wrong order or a late
  // "post" in place of a "send" fails the row.
  EXPECT_EQ(probe.lines, row.hub);
  if (std::string(row.sinkRow) == "search.BuddySearchResult") {
    EXPECT_EQ(sip->searchResults, (std::vector<std::string>{"buddy-1|3"}));
  }
  EXPECT_EQ(SimpleDialog(), nullptr);
  EXPECT_EQ(MessageDialog(), nullptr);
}

// The values within a report mostly differ, so that a swapped or misplaced one changes the line.
// Rows that share a sink row differ in one flag, which shows what the flag decides.
INSTANTIATE_TEST_SUITE_P(
    Rows, SearchReportTest,
    ::testing::Values(
        ReportRow{"MessageSearch",
                  "search.MessageSearchResult",
                  [](sim::SimScript& s) { s.MessageSearchResult(u"req-2", 3, 7); },
                  {"186 send {req-2,3,7,0} 0"}},
        ReportRow{"Progress",
                  "search.SearchProgress",
                  [](sim::SimScript& s) { s.SearchProgress(5, -6); },
                  {"189 send 5 -6"}},
        ReportRow{"FileSearch",
                  "search.FileSearchResult",
                  [](sim::SimScript& s) { s.FileSearchResult(u"req-4", 4, 9); },
                  {"185 send {req-4,4,0,9} 0"}},
        ReportRow{"LocalMessageSearch",
                  "search.LocalMessageSearchResult",
                  [](sim::SimScript& s) { s.LocalMessageSearchResult(u"req-5", 2); },
                  {"187 send {req-5,0,2,0} 0"}},
        ReportRow{"RecentSearch",
                  "search.RecentSearchResult",
                  [](sim::SimScript& s) { s.RecentSearchResult(u"req-6", 8); },
                  {"188 send {req-6,0,0,8} 0"}},
        ReportRow{"BuddySearch",
                  "search.BuddySearchResult",
                  [](sim::SimScript& s) { s.BuddySearchResult(u"buddy-1", 3); },
                  {"190 send buddy-1 0"}},
        ReportRow{"GroupMembersRead",
                  "groups.MembersRead",
                  [](sim::SimScript& s) { s.GroupMembersRead(12); },
                  {"305 send 12 0"}},
        ReportRow{"RoomSearchEvent",
                  "rooms.SearchEvent",
                  [](sim::SimScript& s) { s.RoomSearchEvent(7, 8); },
                  {"136 send 7 *8"}},
        ReportRow{"ThreadsSynced",
                  "threads.ThreadsSynced",
                  [](sim::SimScript& s) { s.ThreadsSynced(1, 2); },
                  {"379 send 1 2"}},
        ReportRow{"CommentsSynced",
                  "threads.CommentsSynced",
                  [](sim::SimScript& s) { s.CommentsSynced(3, 4); },
                  {"380 send 3 4"}},
        ReportRow{"ThreadState",
                  "threads.ThreadStateChanged",
                  [](sim::SimScript& s) { s.ThreadStateChanged(u"s-5", u"m-6"); },
                  {"385 send s-5 m-6"}},
        ReportRow{"ThreadDataArrived",
                  "threads.ThreadDataArrived",
                  [](sim::SimScript& s) { s.ThreadDataArrived(u"s-1", u"t-1", 9); },
                  {"386 send s-1 t-1"}},
        ReportRow{"ThreadInfoChanged",
                  "threads.ThreadInfoChanged",
                  [](sim::SimScript& s) { s.ThreadInfoChanged(u"a", u"b", u"c", u"d", 1); },
                  {"383 send {a,b,c,d} 0"}},
        ReportRow{"ThreadInfoUnchanged",
                  "threads.ThreadInfoChanged",
                  [](sim::SimScript& s) { s.ThreadInfoChanged(u"a", u"b", u"c", u"d", 0); },
                  {}},
        ReportRow{"CommentsChangedOnePerId",
                  "threads.CommentsChanged",
                  [](sim::SimScript& s) {
                    // The third value is 1, and each of the two ids gets its own notification with
                    // the 77 repeated.
                    s.CommentsChanged(1, 77, 1, {u"c-1", u"c-2"});
                  },
                  {"382 send 77 c-1", "382 send 77 c-2"}},
        ReportRow{"CommentsChangedClearFlag",
                  "threads.CommentsChanged",
                  [](sim::SimScript& s) {
                    // The same call with 0 as the third value sends nothing, although ids are
                    // present.
                    s.CommentsChanged(1, 77, 0, {u"c-1", u"c-2"});
                  },
                  {}},
        ReportRow{"ThreadMessageUpdated",
                  "threads.ThreadMessageUpdated",
                  [](sim::SimScript& s) { s.ThreadMessageUpdated(u"s-2", u"m-2"); },
                  {"381 send {s-2,m-2} 1"}},
        ReportRow{"ThreadOption",
                  "threads.ThreadOptionChanged",
                  [](sim::SimScript& s) { s.ThreadOptionChanged(u"s-4"); },
                  {"384 send s-4 0"}},
        ReportRow{"ParentMessage",
                  "threads.ParentMessageArrived",
                  [](sim::SimScript& s) { s.ParentMessageArrived(1, u"s-3", u"m-3", 5); },
                  {"387 send {s-3,m-3,5} 0"}},
        ReportRow{"CommentsRemovedWhateverTheLastValue",
                  "threads.CommentsRemoved",
                  [](sim::SimScript& s) {
                    // For removals a 0 in the same place does not silence the report: all three
                    // ids are still told, in the order given.
                    s.CommentsRemoved(1, 55, 0, {u"x", u"y", u"z"});
                  },
                  {"388 send 55 x", "388 send 55 y", "388 send 55 z"}}),
    [](const ::testing::TestParamInfo<ReportRow>& info) { return std::string(info.param.name); });

// ---- the public channel search and join ----------------------------------------------------

TEST_F(SearchCallbacksTest, SearchTrimsTheKeywordAndCancelsOneRunning) {
  // Blanks and tabs around the keyword go, its case stays: "  studio " is searched as "studio" and
  // "\tOpen\t" as "Open".
  GetYLPTUI()->SearchPublicChannels(u"  studio ");
  GetYLPTUI()->SearchPublicChannels(u"\tOpen\t");
  // No Pump ran between the two searches, so the first is still open when the second starts and
  // must be cancelled before it. The first one has nothing to cancel, hence a single Cancel() in
  // the middle.
  EXPECT_EQ(Rooms().Calls().Lines(),
            (std::vector<std::string>{"Search(studio,256)", "Cancel()", "Search(Open,256)"}));
  EXPECT_EQ(U8(CYLPTUITestApi::GetPublicChannelKeyword(*GetYLPTUI())), "Open");
  // The cast picks the sink base of the module object, which is the address the search holds and
  // need not equal the address of the whole object.
  EXPECT_EQ(Rooms().Sink(), static_cast<ns_kavo_messager::IKavoPublicRoomSearchSink*>(GetYLPTUI()));
  // Calls made while the searches were started are dropped, so what Pump adds is the delivery of
  // the answers alone.
  sim::SimHost::ClearSinkCalls();
  Pump();
  // The first search's answer is gone with it.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("rooms.Search"));
}

// The pending channel is among the results: the join dialog shows its name as written, and
// its first button joins it and opens its chat.
TEST_F(SearchCallbacksTest, FoundChannelJoinsThroughTheDialogAndOpensItsChat) {
  UseChatDoubles();
  // The pending id is in capitals while the data set has it in small letters, so the match must
  // ignore case. The id stored for the join afterwards is the small-letter one.
  data.SetPendingPublicChannelId(u"MARKUP@groups.sim.local");
  GetYLPTUI()->SearchPublicChannels(u"markup");
  // The search manager's keyword comes back in another case than the remembered one.
  CYLPTUITestApi::SetPublicChannelKeyword(GetYLPTUI(), u"MarkUp");
  Pump();
  HWND dialog = SimpleDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(U8(data.GetJoinDialogChannelId()), "markup@groups.sim.local");
  auto markup = pt::test::UiText(dialog, u"lb_msg_desc");
  ASSERT_TRUE(markup.has_value());
  std::u16string expected = ResString(module_res::kStringPublicChannelFound);
  // The resource text is reduced to plain text before the name goes in. The other way round, {b}
  // and <i> in the name would be taken for markup and dropped from the expectation.
  expected = std::u16string(DuiLib::CRenderEngine::GetHtmlPlainText(expected.c_str()).GetData());
  // Replaces the two characters of "%s". If the resource had no such mark, find would return npos
  // and replace would throw, so the test also depends on the resource keeping it.
  expected.replace(expected.find(u"%s"), 2, u"Markup {b}Bold{/b} <i>");
  // The dialog's text goes through the same reduction. The name survives it unchanged only if the
  // dialog escaped the name's markup characters.
  EXPECT_EQ(std::u16string(DuiLib::CRenderEngine::GetHtmlPlainText(markup->c_str()).GetData()),
            expected);
  EXPECT_EQ(pt::test::UiText(dialog, u"btn_ok"), ResString(module_res::kStringPublicChannelJoin));
  EXPECT_EQ(pt::test::UiText(dialog, u"btn_cancel"), ResString(module_res::kStringCancel));
  // Showing the question must not join yet; the membership may change only after the click below.
  EXPECT_FALSE(IsMember(u"markup@groups.sim.local"));

  // Created after the dialog is up, so its lines come from the click and the join alone.
  SearchHubProbe probe;
  ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
  Pump();
  EXPECT_EQ(Rooms().Calls().Lines().back(), "JoinChannel(markup@groups.sim.local)");
  EXPECT_TRUE(IsMember(u"markup@groups.sim.local"));
  // The chat is opened under the stored id with show 1 and activate 1, once.
  EXPECT_EQ(opened, (std::vector<std::string>{"markup@groups.sim.local,1,1"}));
  // The one notification comes through the message loop after the join's sink call has ended,
  // hence "post".
  EXPECT_EQ(probe.lines, (std::vector<std::string>{"142 post 0 0"}));
}

// The search succeeds but the pending channel is not among its results. The user gets the message
// dialog in place of the join dialog.
TEST_F(SearchCallbacksTest, MissingChannelShowsTheFailureMessage) {
  UseChatDoubles();
  data.SetPendingPublicChannelId(u"elsewhere@groups.sim.local");
  GetYLPTUI()->SearchPublicChannels(u"studio");
  Pump();
  EXPECT_EQ(SimpleDialog(), nullptr);
  ASSERT_NE(MessageDialog(), nullptr);
  EXPECT_EQ(pt::test::UiText(MessageDialog(), u"lb_info"), ResString(13587));
  // No id may be left behind, as command 47 would take a stored one and try to join it.
  EXPECT_TRUE(data.GetJoinDialogChannelId().IsEmpty());
}

// Answers that must change nothing: an old keyword or a failed search cancels quietly, and
// without a pending channel the answer is not looked at.
TEST_F(SearchCallbacksTest, AnswersThatShowNothing) {
  struct Row {
    const char* name;
    const WCHAR* pending;
    const WCHAR* rememberedLater;  // null: the keyword stays
    // Whether the answer must end the search: a Cancel() call and the sink taken away.
    bool cancels;
  };
  UseChatDoubles();
  // In the first row the remembered keyword becomes "other" before the answer for "studio"
  // arrives, so the answer is stale. In the second the keyword still fits, but the empty pending
  // id leaves nothing to look for.
  for (const Row& row : {Row{"old keyword", u"open-studio@groups.sim.local", u"other", true},
                         Row{"no pending channel", u"", nullptr, false}}) {
    SCOPED_TRACE(row.name);
    data.SetPendingPublicChannelId(row.pending);
    GetYLPTUI()->SearchPublicChannels(u"studio");
    if (row.rememberedLater)
      CYLPTUITestApi::SetPublicChannelKeyword(GetYLPTUI(), row.rememberedLater);
    // Counted after the search was started, so a Cancel() that belongs to the start is not
    // mistaken for one caused by the answer.
    const size_t before = Rooms().Calls().Lines().size();
    Pump();
    EXPECT_EQ(SimpleDialog(), nullptr);
    EXPECT_EQ(MessageDialog(), nullptr);
    EXPECT_TRUE(data.GetJoinDialogChannelId().IsEmpty());
    const auto& calls = Rooms().Calls().Lines();
    // Both halves are needed: the last line must be Cancel() and must have been added during Pump.
    EXPECT_EQ(calls.size() > before && calls.back() == "Cancel()", row.cancels);
    if (row.cancels) {
      EXPECT_EQ(Rooms().Sink(), nullptr);
    }
  }
}

// Command 47 without a stored channel asks nothing; a channel the server does not know
// fails, opens nothing and changes no session.
TEST_F(SearchCallbacksTest, JoinCommandWithoutOrWithAnUnknownChannel) {
  UseChatDoubles();
  SearchHubProbe probe;
  // The command is given no text. The channel to join comes from the id stored in the chat data
  // manager, so with none stored the backend is not called.
  GetYLPTUI()->OnDialogCommand(47, 0, Vrel::CStringW(), 0);
  Pump();
  EXPECT_TRUE(Rooms().Calls().Lines().empty());

  data.SetJoinDialogChannelId(u"nowhere@groups.sim.local");
  sim::SimHost::ClearSinkCalls();
  GetYLPTUI()->OnDialogCommand(47, 0, Vrel::CStringW(), 0);
  Pump();
  EXPECT_EQ(Rooms().Calls().Lines(),
            (std::vector<std::string>{"JoinChannel(nowhere@groups.sim.local)"}));
  // The backend did answer the join. The empty lists below therefore show how the module treats a
  // failure, not that the answer is still on its way.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("rooms.JoinChannel"));
  EXPECT_EQ(Session(u"nowhere@groups.sim.local"), nullptr);
  EXPECT_TRUE(opened.empty());
  // A successful join posts 142; a failed one must not.
  EXPECT_TRUE(probe.lines.empty());
}

// ---- policy observer -------------------------------------------------------------------------

struct PolicyRow {
  const char* name;
  // The id put into the change set. It can differ from 271, whose text is set all the same:
  // OtherPolicy has "150" there, reports 258 and must change nothing.
  int policyId;
  std::optional<std::u16string> value;  // policy 271's text; nullopt: not set
  // The test starts from 100, so 100 here means that the value was left alone.
  int stored;                           // the chat data manager's field afterwards
  bool sends364;
  friend void PrintTo(const PolicyRow& row, std::ostream* os) { *os << row.name; }
};

// Built on the search fixture for its signed-in module, UseChatDoubles and the data member in
// which the scale is stored.
class PolicyObserverTest : public SearchCallbacksTest,
                           public ::testing::WithParamInterface<PolicyRow> {};

TEST_P(PolicyObserverTest, StoresOnlyAFontScale) {
  const PolicyRow& row = GetParam();
  UseChatDoubles();
  // An empty text is set as a policy, while nullopt skips the call, so Empty and NotSet are two
  // different states of the provider.
  if (row.value) pt::testing::SetStringPolicy(271, *row.value);
  // The signed-in module observes 271: the provider's own delivery comes first, then the
  // call under test starts from a known scale.
  Pump();
  data.SetPolicy271Value(100);
  SearchHubProbe probe;
  kpref::PolicyChangeSet changes;
  // The entry has no value with it. A stored 150 must therefore have been read from the policy
  // itself, with the set telling only which id changed.
  changes[static_cast<kpref::kPolicyId>(row.policyId)] = nullptr;
  // No backend call is running here, so without this flag the probe would write the notification
  // down as posted.
  probe.insideCall = true;
  GetYLPTUI()->OnPolicyUpdated(changes);
  probe.insideCall = false;
  Pump();
  EXPECT_EQ(data.GetPolicy271Value(), row.stored);
  EXPECT_EQ(probe.lines,
            row.sends364 ? std::vector<std::string>{"364 send 0 0"} : std::vector<std::string>{});
}

// 80, 150 and 200 are taken, blanks around the number included. 151 is a number but no scale,
// "150abc" must not be read as 150, and the twenty nines exceed 64 bits, so a parser that wraps or
// cuts off would show up here.
INSTANTIATE_TEST_SUITE_P(
    Rows, PolicyObserverTest,
    ::testing::Values(PolicyRow{"OtherPolicy", 258, u"150", 100, false},
                      PolicyRow{"Empty", 271, u"", 100, false},
                      PolicyRow{"NotSet", 271, std::nullopt, 100, false},
                      PolicyRow{"Scale150", 271, u"150", 150, true},
                      PolicyRow{"Scale80WithBlanks", 271, u" 80 ", 80, true},
                      PolicyRow{"Scale200", 271, u"200", 200, true},
                      PolicyRow{"NotAScale", 271, u"151", 100, false},
                      PolicyRow{"TrailingLetters", 271, u"150abc", 100, false},
                      PolicyRow{"Negative", 271, u"-100", 100, false},
                      PolicyRow{"Fraction", 271, u"120.5", 100, false},
                      PolicyRow{"Huge", 271, u"99999999999999999999", 100, false},
                      PolicyRow{"Word", 271, u"large", 100, false}),
    [](const ::testing::TestParamInfo<PolicyRow>& info) { return std::string(info.param.name); });

}  // namespace
