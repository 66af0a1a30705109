// The chat callback manager's session and chat-list events, through the running module on
// the simulated messenger: the connection's offline and online transitions, the session
// refreshes and which pages they reach, removed and starred sessions, the owned removal
// request whose text is freed whatever happens, the waiting buddies, and the messenger
// sink's tip for a message that reached a session off screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionPagesFixture.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IKavoMessengerUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "sim/SimScript.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "win32/Utf.h"
#include "support/chat/ChatDataManagerTestApi.h"

namespace {

using pt::test::HubRecorder;
using pt::test::SessionHostDouble;
using Calls = std::vector<std::string>;

// Sent with a session's id text as the first value, which is why IdTextRecorder can read it; the
// buddy change test also checks its second value.
constexpr UINT kRowRefresh = 327;

// W and L carry just the address in a message parameter, so whatever they point at has to stay
// alive until the handlers have run. The string literals passed here live for the whole program.
WPARAM W(const void* p) { return reinterpret_cast<WPARAM>(p); }
LPARAM L(const void* p) { return reinterpret_cast<LPARAM>(p); }

// The handlers run before this returns, so a test can check a page's calls right after a Send.
// Whatever a handler posts in turn arrives with the next Pump.
void Send(UINT id, WPARAM value1 = 0, LPARAM value2 = 0) {
  CNotificationCenter::GetInstance()->SendNotification(id, value1, value2);
}

// Records the id text each notification of its ids carries as its first value, copied while
// the send runs (the text lives only as long as that).
class IdTextRecorder : public INotifcationHandler {
 public:
  // One recorder can listen to several ids, but its texts go into a single list that does not say
  // which id brought which text.
  explicit IdTextRecorder(std::initializer_list<UINT> ids) {
    for (UINT id : ids) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The hub holds the plain address of this recorder, so it has to be taken off before the object
  // is gone; a later notification would otherwise call into a dead object.
  ~IdTextRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  // A notification with a null first value is recorded as an empty text, so it still counts as an
  // entry and shows up in an exact comparison.
  void OnNotify(UINT, WPARAM value1, LPARAM) override {
    const auto* text = reinterpret_cast<const WCHAR*>(value1);
    texts.emplace_back(text ? text : u"");
  }
  // In order of arrival, repeats included, so comparing the whole list also checks how many
  // notifications came.
  std::vector<std::u16string> texts;
};

// The page controller works with plain pointers to the doubles and the fixture owns them. A double
// therefore outlives its page, and a test can still read the calls of a page that was closed.
class ChatCallbackSessionsTest : public pt::test::SessionPagesFixture {
 protected:
  // The double is allocated on its own because the controller keeps its address: a growing vector
  // moves the unique_ptr but not the object, so earlier pages and the returned references stay
  // valid.
  SessionHostDouble& Open(const WCHAR* sessionId) {
    hosts.push_back(std::make_unique<SessionHostDouble>());
    ChatPageControllerTestApi::AddPage(*pages, sessionId, hosts.back().get());
    return *hosts.back();
  }
  // Opens the page and makes it the current session's.
  SessionHostDouble& OpenCurrent(const WCHAR* sessionId) {
    // The page has to be in the controller before the session is opened. OpenChatSession then
    // finds this double and returns it, and the expectation checks exactly that.
    SessionHostDouble& host = Open(sessionId);
    EXPECT_EQ(chat->OpenChatSession(sessionId, 0, 0), &host);
    host.calls.clear();  // its activation
    return host;
  }
  // Asks the controller, not the list of doubles, since a double stays in the list after its page
  // has closed.
  bool IsOpen(const WCHAR* sessionId) { return pages->GetSessionHost(sessionId) != nullptr; }
  std::string Self() { return pt::Utf16ToUtf8(Host().Messenger().SelfJid()); }
  // A page's calls without the notify pairs: code 0 of the connection also has the presence
  // subscription ask every view which people it shows (hub 283), a question, not a redraw.
  static Calls Redraws(const SessionHostDouble& host) {
    // Filters a copy, so the double's own log stays complete for later checks. Calls are matched
    // by their prefix because the arguments hold an address that differs from run to run.
    Calls redraws = host.calls;
    std::erase_if(redraws,
                  [](const std::string& call) { return call.rfind("OnHostNotifyPair(", 0) == 0; });
    return redraws;
  }

  // Grows with each Open and is not emptied by CloseAll. The doubles last until the test object is
  // destroyed, which Google Test does after TearDown.
  std::vector<std::unique_ptr<SessionHostDouble>> hosts;
};

// ---- the connection ----

TEST_F(ChatCallbackSessionsTest, OnlyAChangeOfTheOfflineFlagRedrawsThePages) {
  // 18 (before the sign-out) marks chat offline, so every row starts from there.
  struct Row {
    // The page column is the complete log in order, so a missing call and an extra one both fail.
    // For the states 0, 17, 17 the first brings code 7, the second code 8 and the third nothing,
    // as the flag is already set.
    const char* name;
    std::vector<int> states;
    Calls page;
  };
  const Row rows[] = {
      {"0 brings chat back", {0}, {"OnSessionChanged(7)"}},
      {"0 while online does nothing", {0, 0}, {"OnSessionChanged(7)"}},
      {"17 while offline does nothing", {17}, {}},
      {"17 takes chat offline", {0, 17}, {"OnSessionChanged(7)", "OnSessionChanged(8)"}},
      {"18 takes it offline too", {0, 18}, {"OnSessionChanged(7)", "OnSessionChanged(8)"}},
      {"17 while offline again does nothing",
       {0, 17, 17},
       {"OnSessionChanged(7)", "OnSessionChanged(8)"}},
      {"other states change nothing either way", {5, 0, 5, 1}, {"OnSessionChanged(7)"}},
      {"back and forth",
       {0, 18, 0},
       {"OnSessionChanged(7)", "OnSessionChanged(8)", "OnSessionChanged(7)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Sent before the page opens, so the offline flag is set for the row without leaving a call in
    // the new page's log.
    Send(kNotifyQuitting);
    // The current page: a lost connection closes the pages in the background.
    SessionHostDouble& host = Open(u"pat@sim.local");
    // Sets the id directly instead of opening the session, so no activation call lands in the log.
    // The row that sends 17 alone expects that log to be empty.
    ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"pat@sim.local");
    for (int state : row.states) Send(kNotifyConnectionStateChanged, static_cast<WPARAM>(state));
    EXPECT_EQ(Redraws(host), row.page);
    // The next row opens the same session id again, so this row's page must be gone or two doubles
    // would compete for one id.
    ChatPageControllerTestApi::CloseAll(*pages);
  }
}

// Goes the whole way from the messenger's own event instead of sending the notification by hand,
// so it also covers the step from the messenger's sink to the hub.
TEST_F(ChatCallbackSessionsTest, TheMessengersConnectionStateReachesThePagesAndTheList) {
  Send(kNotifyQuitting);
  SessionHostDouble& host = Open(u"pat@sim.local");
  SessionHostDouble& background = Open(u"quinn@sim.local");
  ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"pat@sim.local");
  HubRecorder hub({kNotifyUnreadCountsChanged});
  Host().Script().ConnectionState(0);
  // The scripted state arrives through the message queue, and so does the list refresh that it
  // causes; before this call neither has happened.
  Pump();
  EXPECT_EQ(Redraws(host), Calls{"OnSessionChanged(7)"});
  // The chat list refreshes when chat comes back: 43 (0, 0) is posted.
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 1);
  // Just the hub's record is emptied. The pages' logs go on, which is why the next check of the
  // current page expects code 7 from the first change followed by code 8.
  hub.Clear();
  Host().Script().ConnectionState(17);
  Pump();
  EXPECT_EQ(Redraws(host), (Calls{"OnSessionChanged(7)", "OnSessionChanged(8)"}));
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 0);
  // The page in the background closed before the pages were told.
  EXPECT_EQ(Redraws(background), Calls{"OnSessionChanged(7)"});
  EXPECT_FALSE(IsOpen(u"quinn@sim.local"));
}

TEST_F(ChatCallbackSessionsTest, BeforeTheSignOutTheCurrentSessionIsKeptAsTheRecentChat) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  Open(u"quinn@sim.local");
  ASSERT_NE(chat->OpenChatSession(u"quinn@sim.local", 0, 0), nullptr);
  // The current session's id is written while this notification runs, so it can be read back on
  // the next line without a Pump.
  Send(kNotifyQuitting);
  EXPECT_EQ(std::u16string(data->LoadLastSession().GetString()), u"quinn@sim.local");
  // Without a current session the kept one stays.
  chat->RemoveSession(u"quinn@sim.local", 1, 0);
  // This time there is no current session id to write. Saving an empty text here would wipe the
  // kept session, which the repeated check would show.
  Send(kNotifyQuitting);
  EXPECT_EQ(std::u16string(data->LoadLastSession().GetString()), u"quinn@sim.local");
}

// ---- refreshes and the pages they reach ----

TEST_F(ChatCallbackSessionsTest, SessionRefreshesTellTheSessionsPageTheirCode) {
  // Neither page is made the current session's. The row for 109 depends on that, since that
  // notification goes to the current session and finds none here.
  SessionHostDouble& pat = Open(u"pat@sim.local");
  SessionHostDouble& quinn = Open(u"quinn@sim.local");
  // The empty id stands between two real ones, so a loop that stopped at it instead of skipping it
  // would leave quinn's page without its call.
  const ns_kavo_messager::IdList both = {u"pat@sim.local", u"", u"quinn@sim.local"};
  // 283's first value is the list every view adds the ids it shows to.
  ns_kavo_messager::IdList collected;
  // The rows store the addresses of the quad, the group and the lists, so these locals have to be
  // declared before the table and outlive the loop.
  tagStringQuad quad;
  quad.first = u"quinn@sim.local";
  tagGroupEventInfo group;
  group.g3 = u"pat@sim.local";
  // Each row gives the full expected log of both pages, so a refresh that reaches the wrong page
  // fails as surely as one that is lost. Which of the two values carries the payload depends on
  // the id: 110 reads the second, 125 the first.
  struct Row {
    const char* name;
    UINT id;
    WPARAM value1;
    LPARAM value2;
    Calls pat;
    Calls quinn;
  };
  const Row rows[] = {
      {.name = "43 re-reads the session",
       .id = 43,
       .value1 = W(u"pat@sim.local"),
       .value2 = 0,
       .pat = {"OnSessionChanged(11)"},
       .quinn = {}},
      {.name = "43 with the flag 1 reloads the list only",
       .id = 43,
       .value1 = W(u"pat@sim.local"),
       .value2 = 1,
       .pat = {},
       .quinn = {}},
      {.name = "43 without an id", .id = 43, .value1 = 0, .value2 = 0, .pat = {}, .quinn = {}},
      {.name = "110 redraws the header of the quad's id",
       .id = 110,
       .value1 = 0,
       .value2 = L(&quad),
       .pat = {},
       .quinn = {"OnSessionChanged(2)"}},
      {.name = "125 redraws the record's group",
       .id = 125,
       .value1 = W(&group),
       .value2 = 0,
       .pat = {"OnSessionChanged(2)"},
       .quinn = {}},
      {.name = "143 redraws the header",
       .id = 143,
       .value1 = W(u"quinn@sim.local"),
       .value2 = 0,
       .pat = {},
       .quinn = {"OnSessionChanged(2)"}},
      {.name = "198 redraws the unread state",
       .id = 198,
       .value1 = W(u"pat@sim.local"),
       .value2 = 0,
       .pat = {"OnSessionChanged(1)"},
       .quinn = {}},
      {.name = "218 each listed id, empty ones skipped",
       .id = 218,
       .value1 = 0,
       .value2 = L(&both),
       .pat = {"OnSessionChanged(2)"},
       .quinn = {"OnSessionChanged(2)"}},
      {.name = "399 the presence line",
       .id = 399,
       .value1 = W(u"quinn@sim.local"),
       .value2 = 0,
       .pat = {},
       .quinn = {"OnSessionChanged(5)"}},
      {.name = "399 without an id", .id = 399, .value1 = 0, .value2 = 0, .pat = {}, .quinn = {}},
      {.name = "223 each listed id",
       .id = 223,
       .value1 = 0,
       .value2 = L(&both),
       .pat = {"OnSessionChanged(12)"},
       .quinn = {"OnSessionChanged(12)"}},
      {.name = "223 without a list: every page",
       .id = 223,
       .value1 = 0,
       .value2 = 0,
       .pat = {"OnSessionChanged(12)"},
       .quinn = {"OnSessionChanged(12)"}},
      {.name = "197 the whole list",
       .id = 197,
       .value1 = 0,
       .value2 = 0,
       .pat = {"OnSessionChanged(9)"},
       .quinn = {"OnSessionChanged(9)"}},
      {.name = "109 without a current session",
       .id = 109,
       .value1 = 0,
       .value2 = 0,
       .pat = {},
       .quinn = {}},
      {.name = "161 redraws every page",
       .id = 161,
       .value1 = 0,
       .value2 = 0,
       .pat = {"OnHostNotify"},
       .quinn = {"OnHostNotify"}},
      {.name = "162 the one page",
       .id = 162,
       .value1 = W(u"quinn@sim.local"),
       .value2 = 0,
       .pat = {},
       .quinn = {"OnHostNotify"}},
      {.name = "283 every page with both values",
       .id = 283,
       .value1 = W(&collected),
       .value2 = 1,
       .pat = {"OnHostNotifyPair(" + std::to_string(W(&collected)) + ",1)"},
       .quinn = {"OnHostNotifyPair(" + std::to_string(W(&collected)) + ",1)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The two pages stay open through all rows, so without clearing, the calls of earlier rows
    // would pile up in the logs.
    pat.calls.clear();
    quinn.calls.clear();
    Send(row.id, row.value1, row.value2);
    // Compares the raw log and not Redraws, because the row for 283 expects the very notify pairs
    // that Redraws drops.
    EXPECT_EQ(pat.calls, row.pat);
    EXPECT_EQ(quinn.calls, row.quinn);
  }
}

TEST_F(ChatCallbackSessionsTest, HeaderAndMemberChangesAlsoRefreshTheRows) {
  Open(u"pat@sim.local");
  IdTextRecorder rows({kRowRefresh});
  tagStringQuad quad;
  quad.first = u"pat@sim.local";
  // This id brings its session inside the quad, yet the row refresh it causes carries the plain id
  // text, which is what the recorder compares.
  Send(110, 0, L(&quad));
  const ns_kavo_messager::IdList ids = {u"quinn@sim.local", u"", u"pat@sim.local"};
  Send(218, 0, L(&ids));
  // The first text comes from 110, the other two from 218 in the order of its list. The empty id
  // adds no entry, and quinn's row is refreshed although no page is open for it.
  EXPECT_EQ(rows.texts,
            (std::vector<std::u16string>{u"pat@sim.local", u"quinn@sim.local", u"pat@sim.local"}));
}

TEST_F(ChatCallbackSessionsTest, TheCurrentSessionAndTheUsersOwnBuddyAreRefreshed) {
  SessionHostDouble& self = Open(Host().Messenger().SelfJid().c_str());
  // Opened second so that quinn's session is the current one while the user's own page is also
  // open, which lets the test tell the two targets apart.
  SessionHostDouble& quinn = OpenCurrent(u"quinn@sim.local");
  IdTextRecorder rows({kRowRefresh});
  Send(109);
  EXPECT_EQ(quinn.calls, Calls{"OnSessionChanged(0)"});
  Send(26);
  Send(108);
  // The log also proves that 109 went past this page: it holds the code 2 from 26 and the code 1
  // from 108, and nothing before them.
  EXPECT_EQ(self.calls, (Calls{"OnSessionChanged(2)", "OnSessionChanged(1)"}));
  Send(27);
  // The recorder has listened since before 109, so this exact list means that the four sends
  // together refreshed a single row, the user's own.
  EXPECT_EQ(rows.texts, std::vector<std::u16string>{Host().Messenger().SelfJid()});
}

TEST_F(ChatCallbackSessionsTest, ThePagesGetTheValueAndTheMeetingState) {
  SessionHostDouble& pat = Open(u"pat@sim.local");
  SessionHostDouble& quinn = Open(u"quinn@sim.local");
  // The record names one session and a value; the page of that session gets the value 6 as its
  // panel mode and the other page hears nothing.
  tagStringIntRecord record;
  record.text = u"quinn@sim.local";
  record.valueA = 6;
  Send(kNotifySessionValueChanged, W(&record));
  EXPECT_TRUE(pat.calls.empty());
  EXPECT_EQ(quinn.calls, Calls{"SetPanelMode(6)"});
  // The id is just the trigger. The state passed to the pages is asked from the conference side,
  // where 1 and 2 go through unchanged and 3 arrives as 0.
  struct Row {
    const char* name;
    int meeting;
    UINT id;
    const char* call;
  };
  const Row rows[] = {
      {"a meeting starts", 1, 69, "SetMeetingState(1,0)"},
      {"a meeting runs", 2, 70, "SetMeetingState(2,0)"},
      {"other states count as none", 3, 74, "SetMeetingState(0,0)"},
      {"no meeting", 0, 75, "SetMeetingState(0,0)"},
      {"the last id too", 2, 76, "SetMeetingState(2,0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Has to be set before the Send, because the handler reads the meeting state while the
    // notification runs.
    Host().Conf().ScriptSetMeeting(row.meeting);
    pat.calls.clear();
    quinn.calls.clear();
    Send(row.id);
    EXPECT_EQ(pat.calls, Calls{row.call});
    EXPECT_EQ(quinn.calls, Calls{row.call});
  }
  Host().Conf().ScriptSetMeeting(0);
}

TEST_F(ChatCallbackSessionsTest, PagesNotOnScreenLetTheShownPageTrimItsMessages) {
  SessionHostDouble& background = Open(u"pat@sim.local");
  SessionHostDouble& shown = OpenCurrent(u"quinn@sim.local");
  background.calls.clear();  // it was hidden when quinn's page came
  // Just the page on screen is asked to trim, with the argument 0; the hidden page's log stays
  // empty.
  Send(kNotifyTrayClientState);
  EXPECT_TRUE(background.calls.empty());
  EXPECT_EQ(shown.calls, Calls{"TrimMessages(0)"});
  // Without a shown page nothing is trimmed.
  chat->RemoveSession(u"quinn@sim.local", 1, 0);
  // Removing the shown session may itself reach the other page, so its log is emptied again before
  // the second notification is judged.
  background.calls.clear();
  Send(kNotifyTrayClientState);
  EXPECT_TRUE(background.calls.empty());
}

// ---- removed, left and starred sessions ----

TEST_F(ChatCallbackSessionsTest, TheRemovalRequestIsFreedOnceWhateverHappens) {
  // The column deleted is about pat's page alone. Quinn's page must stay open in each row, even in
  // the one that names quinn, because no chat manager is there to act on it.
  struct Row {
    const char* name;
    const WCHAR* id;
    bool withChatManager;
    bool deleted;
  };
  const Row rows[] = {
      {"a known session is deleted and its page closed", u"pat@sim.local", true, true},
      {"an unknown one keeps nothing open", u"nobody@sim.local", true, false},
      {"an empty id asks nothing", u"", true, false},
      {"without the chat manager nothing is asked", u"quinn@sim.local", false, false},
  };
  // The registry's accessor returns the interface, but swapping the chat manager needs the
  // concrete class. A failed cast gives null and ends the test here.
  CPTUIManager* registry = dynamic_cast<CPTUIManager*>(GetPTUIManager());
  ASSERT_NE(registry, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(u"pat@sim.local");
    Open(u"quinn@sim.local");
    // A static local can be used by a lambda without captures, so the deleter stays convertible to
    // a plain function pointer. It keeps its value between rows and is therefore set back to 0 for
    // each one.
    static int freed;
    freed = 0;
    const size_t before = CallCount();
    // Owns the real chat manager while the registry has none. It goes back after the Pump, so the
    // request is handled without a chat manager but later rows have one again.
    std::unique_ptr<IPTUIChatManager> kept;
    if (!row.withChatManager) kept = PTUIManagerTestApi::ReplaceChatManager(registry, nullptr);
    // The string is allocated here and handed over with its deleter, so the test must not free it.
    // The hub calls the deleter once the request has been dealt with.
    ASSERT_TRUE(CNotificationCenter::GetInstance()->PostOwnedNotification(
        116, new Vrel::CStringW(row.id),
        [](void* p) {
          ++freed;
          delete static_cast<Vrel::CStringW*>(p);
        },
        0));
    // The request is handled and freed in here, so the chat manager's absence has to last until
    // this returns.
    Pump();
    if (kept) PTUIManagerTestApi::ReplaceChatManager(registry, std::move(kept));
    EXPECT_EQ(freed, 1);
    Calls deletes;
    for (const std::string& line : CallsSince(before))
      if (line.rfind("DeleteSession", 0) == 0) deletes.push_back(line);
    // An unknown session is still asked about: that row expects one DeleteSession call although no
    // page closes. An empty id is recognised by its first character being the terminating zero.
    const bool asked = row.withChatManager && *row.id;
    EXPECT_EQ(deletes.size(), asked ? 1u : 0u);
    EXPECT_EQ(IsOpen(u"pat@sim.local"), !row.deleted);
    EXPECT_TRUE(IsOpen(u"quinn@sim.local"));
    ChatPageControllerTestApi::CloseAll(*pages);
  }
}

TEST_F(ChatCallbackSessionsTest, RemovedSessionsCloseTheirPagesAndAnEmptyListPostsNothing) {
  HubRecorder hub(
      {kNotifyStarredMessagesChanged, kNotifyStarredSessionsChanged, kNotifyChatListRefresh});
  Open(u"pat@sim.local");
  const ns_kavo_messager::IdList none;
  Send(kNotifySessionsRemoved, 0, L(&none));
  // The three notifications are posted, so the queue must be run before their absence means
  // anything.
  Pump();
  EXPECT_TRUE(hub.Events().empty());
  EXPECT_TRUE(IsOpen(u"pat@sim.local"));
  ASSERT_TRUE(Host().Script().SessionsRemoved(u"pat@sim.local"));
  Pump();
  EXPECT_FALSE(IsOpen(u"pat@sim.local"));
  // The exact order matters here: the starred messages come first, then the starred sessions, then
  // the refresh of the list.
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{kNotifyStarredMessagesChanged,
                                          kNotifyStarredSessionsChanged, kNotifyChatListRefresh}));
}

TEST_F(ChatCallbackSessionsTest, ABuddyChangeRemovesOnlyADisabledBuddysSessionButAlwaysRefreshes) {
  SessionHostDouble& pat = Open(u"pat@sim.local");
  Open(u"quinn@sim.local");
  HubRecorder hub({kNotifySessionStarChanged, kRowRefresh, kNotifyUnreadCountsChanged});
  // The value 4 marks no disabled buddy, so the page stays. It travels on as the second value of
  // the star change and of the row refresh.
  Send(kNotifySessionBuddyChanged, W(u"pat@sim.local"), 4);
  Pump();
  EXPECT_TRUE(IsOpen(u"pat@sim.local"));
  // 303 comes back here with the value 4 and redraws the star.
  EXPECT_EQ(pat.calls, Calls{"OnSessionChanged(10)"});
  // An assertion that stops the test, as the next lines index into the first two events.
  ASSERT_EQ(hub.Ids(), (std::vector<UINT>{kNotifySessionStarChanged, kRowRefresh,
                                          kNotifyUnreadCountsChanged}));
  EXPECT_EQ(hub.Events()[0].value2, 4);
  EXPECT_EQ(hub.Events()[1].value2, 4);
  hub.Clear();
  // The server disables quinn's account: the sink sends 118 and the page goes.
  ASSERT_TRUE(Host().Script().DisableBuddyAccount(u"quinn@sim.local"));
  Pump();
  EXPECT_FALSE(IsOpen(u"quinn@sim.local"));
  EXPECT_TRUE(IsOpen(u"pat@sim.local"));
  // Quinn's page is gone, yet the star change is still announced once: the refresh does not depend
  // on whether the session was removed.
  EXPECT_EQ(hub.Count(kNotifySessionStarChanged), 1);
}

TEST_F(ChatCallbackSessionsTest, AStarChangeWithTheValueOneDoesNothing) {
  SessionHostDouble& chatty = OpenCurrent(u"chatty@sim.local");
  SessionHostDouble& pat = Open(u"pat@sim.local");
  // Marks the place in the backend's call log, so the check below also shows that the ignored star
  // change asks the backend nothing.
  const size_t before = CallCount();
  Send(kNotifySessionStarChanged, W(u"chatty@sim.local"), 1);
  EXPECT_TRUE(chatty.calls.empty());
  EXPECT_TRUE(CallsSince(before).empty());
  // The same session with the value 0 does redraw, which shows that the silence before came from
  // the value 1 and not from the session.
  Send(kNotifySessionStarChanged, W(u"chatty@sim.local"), 0);
  EXPECT_EQ(chatty.calls, Calls{"OnSessionChanged(10)"});
  Send(kNotifySessionStarChanged, W(u"pat@sim.local"), 0);
  EXPECT_EQ(pat.calls, Calls{"OnSessionChanged(10)"});
}

TEST_F(ChatCallbackSessionsTest, OnlyTheUsersOwnMembershipEndClosesTheGroup) {
  const WCHAR* group = u"posting-0@groups.sim.local";
  Open(group);
  // The group is put on the chat list first, so that its absence at the end is a real change.
  ASSERT_TRUE(Host().Messenger().SetInChatList(group, true));
  // Another member's end must leave both the page and the list entry alone; the same event with
  // the user's own JID then removes both.
  ASSERT_TRUE(Host().Script().MembershipEnded(group, u"alex@sim.local"));
  Pump();
  EXPECT_TRUE(IsOpen(group));
  EXPECT_TRUE(Host().Messenger().IsInChatList(group));
  ASSERT_TRUE(Host().Script().MembershipEnded(group, Host().Messenger().SelfJid()));
  Pump();
  EXPECT_FALSE(IsOpen(group));
  EXPECT_FALSE(Host().Messenger().IsInChatList(group));
}

TEST_F(ChatCallbackSessionsTest, AMemberRemovedClosesTheGroupOnlyForTheUserInAnyCase) {
  const WCHAR* group = u"posting-1@groups.sim.local";
  Open(group);
  tagGroupEventInfo record;
  // In this record g3 is the group and g1 the member who was removed. Just g1 changes between the
  // two sends, so it alone decides whether the page closes.
  record.g3 = group;
  record.g1 = u"bo@sim.local";
  Send(kNotifyGroupMemberChanged, 0, L(&record));
  EXPECT_TRUE(IsOpen(group));
  // The own JID is turned to capitals to show that the comparison ignores case. Letters from a to
  // z are shifted, for example b to B, while digits, dots and the at sign stay as they are.
  std::u16string upper = Host().Messenger().SelfJid();
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  record.g1 = upper.c_str();
  Send(kNotifyGroupMemberChanged, 0, L(&record));
  EXPECT_FALSE(IsOpen(group));
}

// ---- waiting buddies ----

TEST_F(ChatCallbackSessionsTest, AnAvailableWatchedBuddyIsAlertedAndLosesItsAlertTheOthersKeepIt) {
  // Both alerts are set before the call count is taken, so these two calls are not among the ones
  // compared later.
  ASSERT_TRUE(chat->SetBuddyAlert(u"pat@sim.local"));
  ASSERT_TRUE(chat->SetBuddyAlert(u"quinn@sim.local"));
  Pump();
  IdTextRecorder alerts({kNotifyAlertBuddyAvailable});
  const size_t before = CallCount();
  // The server finds pat available: presence and buddy info (197) arrive.
  ASSERT_TRUE(Host().Script().BuddyAvailable(u"pat@sim.local"));
  Pump();
  // Matches the common ending of both call names, so setting and clearing land in one list and
  // their order can be checked: pat's alert is cleared before quinn's is set again.
  Calls alertCalls;
  for (const std::string& line : CallsSince(before))
    if (line.find("BuddyAlert(") != std::string::npos) alertCalls.push_back(line);
  EXPECT_EQ(alertCalls,
            (Calls{"ClearBuddyAlert(pat@sim.local)", "SetBuddyAlert(quinn@sim.local)"}));
  EXPECT_EQ(alerts.texts, std::vector<std::u16string>{u"pat@sim.local"});
  EXPECT_FALSE(chat->IsBuddyAlertOn(u"pat@sim.local"));
  EXPECT_TRUE(chat->IsBuddyAlertOn(u"quinn@sim.local"));
  // A second pass finds nobody available: the one left keeps its alert.
  alerts.texts.clear();
  // Runs the check again without a new presence event. Pat is no longer watched, so no second
  // alert is raised for a buddy who is still available.
  Send(kNotifyAlertWatchListLoaded);
  EXPECT_TRUE(alerts.texts.empty());
  EXPECT_TRUE(chat->IsBuddyAlertOn(u"quinn@sim.local"));
}

TEST_F(ChatCallbackSessionsTest, TheLoadedWatchListIsCheckedToo) {
  // Quinn becomes available before being on the watch list, so this event raises no alert and the
  // later one can come from the loaded list alone.
  ASSERT_TRUE(Host().Script().BuddyAvailable(u"quinn@sim.local"));
  Pump();
  HubRecorder hub({kNotifyAlertBuddyAvailable});
  const size_t before = CallCount();
  // The loaded list reaches 206, posted by the sink.
  Host().Script().AddWaitingBuddy(u"quinn@sim.local");
  Pump();
  EXPECT_EQ(hub.Count(kNotifyAlertBuddyAvailable), 1);
  // The full call list is compared, so nothing else is asked of the backend; with no other buddy
  // waiting, no alert is set again.
  EXPECT_EQ(CallsSince(before), Calls{"ClearBuddyAlert(quinn@sim.local)"});
}

// ---- the rest ----

TEST_F(ChatCallbackSessionsTest, TheShareTargetEventResetsTheCopyBuffersBlock) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  // The block is filled with values that differ from the reset ones, so that a reset that missed a
  // field would be seen.
  ChatDataManagerTestApi::EditShareTargetBlock(*data).first = 5;
  ChatDataManagerTestApi::EditShareTargetBlock(*data).second = 7;
  ChatDataManagerTestApi::EditShareTargetBlock(*data).texts[3] = u"left over";
  // After this, first is 0, second is 102 and the texts are empty. Neither of the two strings sent
  // with the event ends up in the block.
  Send(389, W(u"a"), L(u"b"));
  EXPECT_EQ(ChatDataManagerTestApi::GetShareTargetBlock(*data).first, 0u);
  EXPECT_EQ(ChatDataManagerTestApi::GetShareTargetBlock(*data).second, 102u);
  for (const Vrel::CStringW& text : ChatDataManagerTestApi::GetShareTargetBlock(*data).texts)
    EXPECT_TRUE(text.IsEmpty());
  Send(kNotifySyncStarted);
  EXPECT_EQ(ChatUIManagerTestApi::GetSyncFlag(*chat), 1);
}

TEST_F(ChatCallbackSessionsTest, AMessageDeliveredOffScreenNamesItsSessionInATip) {
  // The test calls the messenger's sink directly, as the messenger would, so the tip exists when
  // the call returns and no Pump is needed.
  ns_kavo_messager::IKavoMessengerUI* sink = Host().Messenger().Sink();
  ASSERT_NE(sink, nullptr);
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  ISessionService* sessions = GetSessionService();
  // Builds the text the tip should have: the display name, or the id when the service has no name
  // or an empty one. The name is escaped before it is put in, so markup characters in it show as
  // plain text.
  auto expected = [&](const WCHAR* id, UINT textId) {
    Vrel::CStringW name;
    if (!sessions->GetSessionDisplayName(id, name, 0) || name.IsEmpty()) name = id;
    return std::u16string(
        module_res::Formatted(textId, module_res::MarkupEscaped(name)).GetString());
  };
  struct Row {
    const char* name;
    const WCHAR* id;
    bool tip;
    UINT textId;
  };
  const Row rows[] = {
      {"a group", u"posting-0@groups.sim.local", true, chat_res::kStringSentToGroup},
      {"a buddy", u"pat@sim.local", true, chat_res::kStringSentToBuddy},
      {"the current session", u"quinn@sim.local", false, 0},
      {"an unknown session", u"nobody@sim.local", false, 0},
  };
  // One session stays current for all rows. Its own row expects no tip, because that message went
  // to the session on screen.
  OpenCurrent(u"quinn@sim.local");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Leaves no tip of an earlier row, so the count after the delivery is this row's own: one or
    // none.
    tips->DestroyAll();
    ns_kavo_messager::SentMessageInfo info;
    info.sessionId = row.id;
    info.messageId = u"m-1";
    sink->OnSentMessageDelivered(info, 0);
    // Stops the test on a wrong count, since the text check reads the first tip of the list.
    ASSERT_EQ(tips->GetShownTips().size(), row.tip ? 1u : 0u);
    if (row.tip) {
      EXPECT_EQ(std::u16string(tips->GetShownTips()[0]->GetTipText().GetString()),
                expected(row.id, row.textId));
    }
  }
  tips->DestroyAll();
}

}  // namespace
