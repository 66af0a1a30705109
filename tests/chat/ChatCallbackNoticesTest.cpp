// The notices the chat callbacks write into a chat: driven through the simulated server's
// events, read back as the messenger stored them (and as an open page got them), plus the
// shared name-list helpers.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatNoticeFormat.h"
#include "duilib/RenderEngine.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionHostDouble.h"

namespace {

using ns_kavo_messager::GroupMemberEntry;

// The signed-in user's id. Notices turn this member into "you", or into "Ada Quill" where a
// sentence uses full names.
constexpr char kMeUtf8[] = "ada.quill@sim.local";
constexpr char16_t kTeam[] = u"team@groups.sim.local";
constexpr char16_t kNews[] = u"news@groups.sim.local";
constexpr char16_t kOdd[] = u"odd@groups.sim.local";
constexpr char16_t kBigGroup[] = u"big@groups.sim.local";

constexpr char kNoticeData[] = R"json({
  "buddies": [
    {"jid": "bea@sim.local", "name": "Bea Stone"},
    {"jid": "cy@sim.local", "name": "Cy Hart"},
    {"jid": "dee@sim.local", "name": "Dee Lane"},
    {"jid": "hidden@sim.local", "name": "Hal Hidden", "flags": ["D"]},
    {"jid": "evil@sim.local", "name": "{/r}{a pin_msg 1}x{/a}"},
    {"jid": "m01@sim.local", "name": "M01"}, {"jid": "m02@sim.local", "name": "M02"},
    {"jid": "m03@sim.local", "name": "M03"}, {"jid": "m04@sim.local", "name": "M04"},
    {"jid": "m05@sim.local", "name": "M05"}, {"jid": "m06@sim.local", "name": "M06"},
    {"jid": "m07@sim.local", "name": "M07"}, {"jid": "m08@sim.local", "name": "M08"},
    {"jid": "m09@sim.local", "name": "M09"}, {"jid": "m10@sim.local", "name": "M10"},
    {"jid": "m11@sim.local", "name": "M11"}
  ],
  "sessions": [
    {"id": "team@groups.sim.local", "group": true, "name": "Team",
     "members": ["ada.quill@sim.local", "bea@sim.local", "cy@sim.local"]},
    {"id": "news@groups.sim.local", "group": true, "name": "News", "groupFlags": ["A", "B"],
     "members": ["ada.quill@sim.local", "bea@sim.local"]},
    {"id": "odd@groups.sim.local", "group": true, "name": "{a pin_msg 1}x{/a}",
     "members": ["ada.quill@sim.local", "bea@sim.local"]},
    {"id": "big@groups.sim.local", "group": true, "name": "Big",
     "members": ["ada.quill@sim.local"]}
  ],
  "messages": [
    {"session": "team@groups.sim.local", "id": "t-mine", "sender": "ada.quill@sim.local",
     "body": "mine", "time": 1700000000000000},
    {"session": "team@groups.sim.local", "id": "t-bea", "sender": "bea@sim.local",
     "body": "hers", "time": 1700000001000000},
    {"session": "news@groups.sim.local", "id": "n-bea", "sender": "bea@sim.local",
     "body": "news", "time": 1700000002000000}
  ]
})json";

// Widens byte by byte, which is right only for ASCII such as the ids and numbers used here.
std::u16string U(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Gives the text a reader would see once the markup is applied, to tell a name shown literally
// from one that was taken as tags.
std::u16string PlainText(const std::u16string& markup) {
  return std::u16string(DuiLib::CRenderEngine::GetHtmlPlainText(markup.c_str()).GetData());
}

// A test raises an event through the simulated server's script, pumps so that the sinks run, and
// reads what the session gained. Notices are checked as the messenger stored them; tests that also
// need an open page call OpenTeamPage() first.
class ChatNoticesTest : public pt::test::ModuleFixture {
 protected:
  // Appends to the lists already in the root, so the entries of the base data set stay. Text that
  // doesn't parse answers false and leaves the root untouched.
  bool EditDataSet(Json::Value& root) override {
    Json::Value data;
    std::istringstream in(kNoticeData);
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &data, &errors)) return false;
    for (const char* list : {"buddies", "sessions"})
      for (const Json::Value& item : data[list]) root[list].append(item);
    for (const Json::Value& item : data["messages"]) root["messages"].append(item);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    // Signs in through the script with result 0 and without the main window, which is enough for
    // the notices to be stored.
    Host().Script().SignIn(0);
    Pump();
  }
  // The page is closed before the double goes.
  void TearDown() override {
    if (pages) ChatPageControllerTestApi::CloseAll(*pages);
    ModuleFixture::TearDown();
  }
  // Signs in to the main window and opens the team's page as a double.
  void OpenTeamPage() {
    // Both this and the ASSERT below can end the function early without ending the test, so
    // callers check HasFatalFailure() after it.
    SignInToMainWindow();
    if (HasFatalFailure()) return;
    pages = GetChatPageController();
    ASSERT_NE(pages, nullptr);
    ChatPageControllerTestApi::AddPage(*pages, kTeam, &teamPage);
  }
  CChatPageController* pages = nullptr;
  // A member and not a local of the test body, because the open page refers to it until TearDown
  // has closed the pages.
  pt::test::SessionHostDouble teamPage;

  ns_kavo_messager::IMessengerSession* Session(const char16_t* id) {
    return GetKavoMessenger()->GetSessionById(id);
  }
  int Count(const char16_t* id) { return Session(id)->GetMessageCount(); }
  // The messages the session gained since it held `before`, as (kind, body).
  std::vector<std::pair<int, std::u16string>> Since(const char16_t* id, int before) {
    std::vector<std::pair<int, std::u16string>> out;
    ns_kavo_messager::IMessengerSession* session = Session(id);
    // New messages are taken to be at the end, so everything from index `before` on was added
    // since the count was read.
    for (int i = before; i < session->GetMessageCount(); ++i) {
      ns_kavo_messager::IMessengerMessage* message = session->GetMessageAt(i);
      out.emplace_back(message->GetMessageType(), message->GetBody());
    }
    return out;
  }
  // For events that must store exactly one message. Any other number records a failure and gives
  // an empty text, so nothing is indexed out of range; a wrong kind is reported but the body is
  // still returned.
  std::u16string Only(const char16_t* id, int before, int kind) {
    auto added = Since(id, before);
    EXPECT_EQ(added.size(), 1u);
    if (added.size() != 1) return u"";
    EXPECT_EQ(added[0].first, kind);
    return added[0].second;
  }
  std::u16string ServerTime(const char16_t* session, const char16_t* messageId) {
    ns_kavo_messager::IMessengerMessage* message = Session(session)->GetMessageById(messageId);
    // A missing message gives "?", which can't equal a real time, so the comparison fails with a
    // readable text and not a crash.
    return message ? U(std::to_string(message->GetServerTime())) : u"?";
  }
};

// ---- pins ----

TEST_F(ChatNoticesTest, PinNoticesNameTheActorLinkTheMessageAndSayWhere) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
    const char16_t* where;
  } rows[] = {
      {"a group", kTeam, u"t-bea", u"in this chat"},
      {"a channel (group flag B)", kNews, u"n-bea", u"in this channel"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Read again for each row, because the rows share one messenger and earlier notices stay in
    // the session.
    const int before = Count(row.session);
    ASSERT_TRUE(Host().Script().PinMessage(row.session, u"bea@sim.local", row.message));
    Pump();
    // The link carries the message's server time and not its id, so the expected text has to look
    // it up. The actor's name stands between {r} and {/r}, where markup isn't read.
    EXPECT_EQ(Only(row.session, before, 82),
              u"{f 7}{b}{r}Bea Stone{/r}{/b} pinned {a pin_msg " +
                  ServerTime(row.session, row.message) + u"}a message{/a} " + row.where +
                  u". {a view_pin_history}View pinned history{/a}{/f}");
  }
}

TEST_F(ChatNoticesTest, UnpinNotices) {
  struct Row {
    const char* name;
    const char16_t* actor;
    const char16_t* message;
    // Set to 1, the notice names the message in plain words without a link; for the user's own
    // unpin it stores nothing at all.
    int noLink;
    bool stored;
    const char16_t* text;  // @T: the message's server time
  } rows[] = {
      {"the user's own with no link shows nothing", u"ada.quill@sim.local", u"t-bea", 1, false,
       u""},
      {"another's of the user's message", u"bea@sim.local", u"t-mine", 0, true,
       u"{b}{r}Bea Stone{/r}{/b} unpinned {a unpin_msg @T}your message{/a}."},
      {"another's of the user's message, no link", u"bea@sim.local", u"t-mine", 1, true,
       u"{b}{r}Bea Stone{/r}{/b} unpinned your message."},
      {"the user's own of their own message", u"ada.quill@sim.local", u"t-mine", 0, true,
       u"You unpinned {a unpin_msg @T}a message{/a}."},
      {"another's of another's message", u"cy@sim.local", u"t-bea", 0, true,
       u"{b}{r}Cy Hart{/r}{/b} unpinned {a unpin_msg @T}a message{/a}."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = Count(kTeam);
    ASSERT_TRUE(Host().Script().UnpinMessage(kTeam, row.actor, row.message, row.noLink));
    Pump();
    // A row that stores nothing can't go through Only(), which counts on exactly one message.
    if (!row.stored) {
      EXPECT_TRUE(Since(kTeam, before).empty());
      continue;
    }
    std::u16string expected = row.text;
    const size_t at = expected.find(u"@T");
    // Replaces the two characters "@T" with the digits of the server time. Rows without a link
    // have no mark and are compared as written.
    if (at != std::u16string::npos) expected.replace(at, 2, ServerTime(kTeam, row.message));
    EXPECT_EQ(Only(kTeam, before, 82), u"{f 7}" + expected + u"{/f}");
  }
}

// ---- groups and settings ----

TEST_F(ChatNoticesTest, GroupCreatedNotices) {
  struct Row {
    const char* name;
    const char16_t* group;
    const char16_t* creator;
    // 0 is an ordinary creator. With 1 or 2 the creator acts for the organization and reads as an
    // administrator, with the name added when one is known: "The administrator Ada Quill", even
    // though she is the signed-in user.
    int actorKind;
    const char16_t* text;
  } rows[] = {
      {"by the user, a group", kTeam, u"ada.quill@sim.local", 0, u"You created the group Team."},
      {"by the user, a channel (flag A)", kNews, u"ada.quill@sim.local", 0,
       u"You created the channel News."},
      {"by another member", kTeam, u"bea@sim.local", 0, u"Bea Stone created the group Team."},
      // The creator's name is empty: the notice is stored with an empty text.
      {"by a nameless creator", kTeam, u"stranger@sim.local", 0, u""},
      {"on behalf of the organization, without a name", kTeam, u"stranger@sim.local", 1,
       u"An administrator created the group Team."},
      {"on behalf of the organization, by the user", kTeam, u"ada.quill@sim.local", 2,
       u"The administrator Ada Quill created the group Team."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = Count(row.group);
    Host().Script().GroupCreated(row.group, row.creator, row.actorKind);
    Pump();
    // For the nameless creator the expected text is empty, and Only() still demands one stored
    // message, so an empty notice and a missing one are told apart.
    EXPECT_EQ(Only(row.group, before, 24), row.text);
  }
}

TEST_F(ChatNoticesTest, SettingNoticesByCode) {
  struct Row {
    const char* name;
    const char16_t* group;
    const char16_t* actor;
    // Selects the sentence: 2 is about adding members and 3 about posting, while 1 and 4 share the
    // general wording. The detail text from the server follows it after a space.
    int code;
    const char16_t* text;
  } rows[] = {
      {"code 1", kTeam, u"bea@sim.local", 1, u"Bea Stone changed the group settings. Details"},
      {"code 2, a channel", kNews, u"bea@sim.local", 2,
       u"Bea Stone changed who can add members to this channel. Details"},
      {"code 3 by the user", kTeam, u"ada.quill@sim.local", 3,
       u"You changed who can post in this group. Details"},
      {"code 4 reads as code 1", kTeam, u"bea@sim.local", 4,
       u"Bea Stone changed the group settings. Details"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = Count(row.group);
    Host().Script().GroupSettingChanged(row.group, row.actor, row.code, u"Details");
    Pump();
    EXPECT_EQ(Only(row.group, before, 26), row.text);
  }
  const int before = Count(kTeam);
  // Code 0 stores nothing even though a detail text comes with it.
  Host().Script().GroupSettingChanged(kTeam, u"bea@sim.local", 0, u"Details");
  Pump();
  EXPECT_TRUE(Since(kTeam, before).empty()) << "code 0 has nothing to show";
}

// ---- members ----

TEST_F(ChatNoticesTest, TwelveMembersAddedNameTenPlacesAndCountTheRest) {
  // The user plus m01 to m11 makes twelve members, two more than the ten places of the first
  // sentence.
  std::vector<std::u16string> jids = {u"ada.quill@sim.local"};
  for (int i = 1; i <= 11; ++i)
    jids.push_back(U((i < 10 ? "m0" : "m") + std::to_string(i) + "@sim.local"));
  const int before = Count(kBigGroup);
  Host().Script().MembersAdded(kBigGroup, u"bea@sim.local", 0, 0, jids);
  Pump();
  // Twelve added, nine named (you and M01 to M08), so the last place reads "3 others", for M09,
  // M10 and M11.
  const std::u16string text = Only(kBigGroup, before, 20);
  // The user first, eight more names, and the tenth place counts the three not named.
  EXPECT_EQ(text.substr(0, text.find(u"\n\n")),
            u"{b}{r}Bea Stone{/r}{/b} added you, M01, M02, M03, M04, M05, M06, M07, M08 and 3 "
            u"others to this chat.");
  // The second paragraph isn't shortened and calls the user by name, not "you". Finding its start
  // and its end at M11 shows that the list runs through.
  EXPECT_NE(text.find(u"\n\nAda Quill, M01, M02"), std::u16string::npos) << "type sentence";
  EXPECT_NE(text.find(u", M11 were added."), std::u16string::npos);
}

TEST_F(ChatNoticesTest, MemberNoticesHeads) {
  struct Row {
    const char* name;
    // A callable, since each event of the script takes its own parameters and the loop only has to
    // raise it.
    std::function<void(sim::SimScript&)> raise;
    const char16_t* session;
    int kind;
    const char16_t* head;  // the text up to its first paragraph break
  } rows[] = {
      {"added by the user",
       [](sim::SimScript& s) {
         s.MembersAdded(kTeam, u"ada.quill@sim.local", 0, 1, {u"dee@sim.local"});
       },
       kTeam, 20, u"You added Dee Lane to this chat."},
      {"added by a nameless special actor",
       [](sim::SimScript& s) {
         s.MembersAdded(kTeam, u"stranger@sim.local", 1, 0, {u"dee@sim.local"});
       },
       kTeam, 20, u"An administrator added Dee Lane to this chat."},
      {"added by a special actor whose name is hidden (buddy flag D)",
       [](sim::SimScript& s) {
         // This actor does have a name in the data, "Hal Hidden", yet the text must match the row
         // for an actor with no name.
         s.MembersAdded(kTeam, u"hidden@sim.local", 2, 0, {u"dee@sim.local"});
       },
       kTeam, 20, u"An administrator added Dee Lane to this chat."},
      {"a member left", [](sim::SimScript& s) { s.MemberLeftResult(kTeam, u"cy@sim.local"); },
       kTeam, 22, u"Left this chat: Cy Hart."},
      {"a member removed",
       [](sim::SimScript& s) { s.MemberRemoved(kTeam, u"bea@sim.local", u"dee@sim.local"); }, kTeam,
       22, u"{b}{r}Bea Stone{/r}{/b} removed Dee Lane from this chat."},
      {"admins made",
       [](sim::SimScript& s) {
         // The user is given last here but named first in the text: "you and Cy Hart".
         s.AdminsAdded(kTeam, u"bea@sim.local", {u"cy@sim.local", u"ada.quill@sim.local"});
       },
       kTeam, 24, u"{b}{r}Bea Stone{/r}{/b} made you and Cy Hart admins of Team."},
      {"joined by the user's link",
       [](sim::SimScript& s) {
         // The link belongs to the signed-in user, hence "your invite link". Each name is bold on
         // its own, with the separators outside the tags.
         s.MembersJoinedByLink(kTeam, u"ada.quill@sim.local",
                               {u"dee@sim.local", u"cy@sim.local", u"m01@sim.local"});
       },
       kTeam, 22, u"{b}Dee Lane{/b}, {b}Cy Hart{/b} and {b}M01{/b} joined with your invite link."},
      {"moved in",
       [](sim::SimScript& s) {
         // This wording puts a comma before "and" even with two names, unlike the lists above.
         s.MembersMoved(kTeam, {u"dee@sim.local", u"m01@sim.local"});
       },
       kTeam, 22, u"Dee Lane, and M01 moved here from another chat."},
      {"a channel's member notice of guests",
       [](sim::SimScript& s) { s.ChannelNotice(kNews, 2, {u"dee@sim.local"}); }, kNews, 22,
       u"Channel News: Dee Lane is a guest here.\r\nGuests can see only new messages."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = Count(row.session);
    row.raise(Host().Script());
    Pump();
    const std::u16string text = Only(row.session, before, row.kind);
    // Without a paragraph break find() gives npos and substr() keeps the whole text, so rows with
    // one paragraph need no special case. The guest row's "\r\n" is no such break, so both of its
    // lines are compared.
    EXPECT_EQ(text.substr(0, text.find(u"\n\n")), row.head);
  }
}

TEST_F(ChatNoticesTest, ChannelJoinedShowsTheJoinTextOnlyWhileTheJoinIsPending) {
  int before = Count(kNews);
  Host().Script().ChannelJoined(kNews, u"Welcome!");
  Pump();
  EXPECT_TRUE(Since(kNews, before).empty()) << "no pending mark";
  // The mark has to be set before the event runs. `before` is still right, since the first join
  // stored nothing.
  GetChatDataManager()->MarkPending(kNews, 1);
  Host().Script().ChannelJoined(kNews, u"Welcome!");
  Pump();
  EXPECT_EQ(Only(kNews, before, 27), u"You joined this channel. Welcome!");
  // Showing the text uses the mark up, so another join event would be silent again.
  EXPECT_FALSE(GetChatDataManager()->IsPending(kNews, 1));
}

// ---- where the notice goes, and names from other users ----

TEST_F(ChatNoticesTest, AnOpenPageGetsTheNoticeRecordElseTheSessionJoinsTheChatList) {
  OpenTeamPage();
  // OpenTeamPage() can only return from itself on a failure; going on would use a page that isn't
  // there.
  if (HasFatalFailure()) return;
  pt::test::SessionHostDouble& host = teamPage;
  ASSERT_TRUE(Host().Script().PinMessage(kTeam, u"bea@sim.local", u"t-bea"));
  Pump();
  ASSERT_EQ(host.added.size(), 1u);
  const ChatMessageInfo& record = host.added[0];
  // Read right after the pump, when the pin notice is the newest message, so the page's record can
  // be compared with the stored one field by field.
  ns_kavo_messager::IMessengerMessage* stored = Session(kTeam)->GetLastMessage();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::u16string(record.sessionId.GetString()), kTeam);
  EXPECT_EQ(std::u16string(record.messageId.GetString()), stored->GetMessageId());
  EXPECT_EQ(std::u16string(record.bodyText.GetString()), stored->GetBody());
  EXPECT_EQ(record.kind, 82u);
  EXPECT_EQ(record.isSpecialKind, 1u);
  EXPECT_EQ(record.specialKindSeen, 1u);
  // Stored times are in microseconds and the record holds seconds: 1700000000000000 would become
  // 1700000000.
  EXPECT_EQ(record.sendTime, stored->GetTime() / 1000000);
  EXPECT_FALSE(GetKavoMessenger()->IsInChatList(kTeam)) << "a page shows it instead";

  ASSERT_TRUE(Host().Script().PinMessage(kNews, u"bea@sim.local", u"n-bea"));
  Pump();
  // Still one: the second notice belongs to a session without a page, so it must not reach the
  // team's page, and the session goes to the chat list.
  EXPECT_EQ(host.added.size(), 1u);
  EXPECT_TRUE(GetKavoMessenger()->IsInChatList(kNews));
}

// Members added bring the group forward in the chat list; the notice is stored, and the open
// page reads it from there.
TEST_F(ChatNoticesTest, MembersAddedListTheGroupRatherThanWritingOnItsPage) {
  OpenTeamPage();
  if (HasFatalFailure()) return;
  pt::test::SessionHostDouble& host = teamPage;
  // Makes sure the group isn't listed yet, otherwise the last check would pass without the event
  // doing anything.
  ASSERT_FALSE(GetKavoMessenger()->IsInChatList(kTeam));
  const int before = Count(kTeam);
  Host().Script().MembersAdded(kTeam, u"bea@sim.local", 0, 0, {u"dee@sim.local"});
  Pump();
  EXPECT_FALSE(Only(kTeam, before, 20).empty());
  // The page gets no record even though it is open, which is where this event differs from a pin.
  EXPECT_TRUE(host.added.empty());
  EXPECT_TRUE(GetKavoMessenger()->IsInChatList(kTeam));
}

TEST_F(ChatNoticesTest, NamesFromOtherUsersShowAsWritten) {
  const int before = Count(kOdd);
  Host().Script().GroupCreated(kOdd, u"ada.quill@sim.local", 0);
  Pump();
  const std::u16string text = Only(kOdd, before, 24);
  // The group's name is escaped in the stored text, because this notice is read as markup and the
  // name would otherwise turn into a link.
  EXPECT_EQ(text, u"You created the group " +
                      std::u16string(module_res::MarkupEscaped(u"{a pin_msg 1}x{/a}").GetString()) +
                      u".");
  // Checks the same text as displayed, without relying on the escaping helper that the line above
  // uses to build its expectation.
  EXPECT_EQ(PlainText(text), u"You created the group {a pin_msg 1}x{/a}.");

  // An actor's name that tries to end the raw section of the bold name.
  const int pinBefore = Count(kTeam);
  ASSERT_TRUE(Host().Script().PinMessage(kTeam, u"evil@sim.local", u"t-bea"));
  Pump();
  // The name starts with {/r}, which would close the raw section and let the rest act as a link.
  // Shown in full, it proves that the section held.
  EXPECT_EQ(PlainText(Only(kTeam, pinBefore, 82)),
            u"{/r}{a pin_msg 1}x{/a} pinned a message in this chat. View pinned history");
}

// ---- the sim's notice scripts ----

TEST_F(ChatNoticesTest, EachNoticeScriptRaisesWhatTheSinkTableLists) {
  struct Row {
    // The key under which the sink table lists the calls this request should cause.
    const char* request;
    std::function<void(sim::SimScript&)> raise;
  } rows[] = {
      {"messenger.PinMessage",
       [](sim::SimScript& s) { s.PinMessage(kTeam, u"bea@sim.local", u"t-bea"); }},
      {"messenger.UnpinMessage",
       [](sim::SimScript& s) { s.UnpinMessage(kTeam, u"bea@sim.local", u"t-bea", 0); }},
      {"messenger.GroupCreated",
       [](sim::SimScript& s) { s.GroupCreated(kTeam, u"bea@sim.local", 0); }},
      {"messenger.GroupSettingChanged",
       [](sim::SimScript& s) { s.GroupSettingChanged(kTeam, u"bea@sim.local", 1, u""); }},
      {"messenger.MembersAdded",
       [](sim::SimScript& s) {
         s.MembersAdded(kTeam, u"bea@sim.local", 0, 0, {u"dee@sim.local"});
       }},
      {"messenger.MemberRemoved",
       [](sim::SimScript& s) { s.MemberRemoved(kTeam, u"bea@sim.local", u"dee@sim.local"); }},
      {"messenger.AdminsAdded",
       [](sim::SimScript& s) { s.AdminsAdded(kTeam, u"bea@sim.local", {u"cy@sim.local"}); }},
      {"messenger.ChannelJoined", [](sim::SimScript& s) { s.ChannelJoined(kNews, u"Hi"); }},
      {"messenger.MembersJoinedByLink",
       [](sim::SimScript& s) { s.MembersJoinedByLink(kTeam, u"", {u"dee@sim.local"}); }},
      {"messenger.MembersMoved",
       [](sim::SimScript& s) { s.MembersMoved(kTeam, {u"dee@sim.local"}); }},
      {"messenger.ChannelNotice",
       [](sim::SimScript& s) { s.ChannelNotice(kNews, 0, {u"dee@sim.local"}); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    // The call list is shared by the whole simulator, so each row starts by emptying it.
    sim::SimHost::ClearSinkCalls();
    row.raise(Host().Script());
    // Sinks run from the message loop and not from within the script call, which is why every test
    // here pumps before it reads a result.
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "nothing inside the call";
    Pump();
    // Compares the whole list, so an extra, missing or reordered call fails just like a wrong one.
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
  }
}

// ---- the shared name formatting ----

TEST_F(ChatNoticesTest, FormatMemberListPutsTheUserFirst) {
  // The user stands second and has a name of their own, yet the result must open with "you" and
  // leave "Ada" out. The names come from these entries: "Bea", not the buddy's "Bea Stone".
  const std::vector<GroupMemberEntry> three = {
      {u"bea@sim.local", u"Bea", 0}, {U(kMeUtf8), u"Ada", 0}, {u"cy@sim.local", u"<Cy>", 0}};
  Vrel::CStringW out;
  chat_notice::FormatMemberList(false, 10, three, 3, out);
  // "<Cy>" is escaped, as the formatted list goes into markup.
  EXPECT_EQ(std::u16string(out.GetString()),
            u"you, Bea and " + std::u16string(module_res::MarkupEscaped(u"<Cy>").GetString()));
  chat_notice::FormatMemberList(false, 10, {three[0]}, 1, out);
  EXPECT_EQ(std::u16string(out.GetString()), u"Bea");
  // `out` still holds "Bea" from the call before, so an empty list has to clear it and not just
  // leave it alone.
  chat_notice::FormatMemberList(false, 10, {}, 0, out);
  EXPECT_TRUE(out.IsEmpty());
}

// The entries carry empty names, so the names in the result come from looking up the ids. An id
// that isn't found adds nothing, and if none is found the closing part is dropped as well.
TEST_F(ChatNoticesTest, FormatMemberSentence) {
  struct Row {
    const char* name;
    int kind;
    std::vector<GroupMemberEntry> members;
    // Chooses the closing part: 1 is joined, 2 guests, 5 another organization, and 7 stands for
    // other values, which fall back to "added". The verb agrees with the number of members, as in
    // "is" for one and "are" for two.
    int type;
    bool first;
    // Set for the guests with history, where the second line speaks of earlier messages; the
    // external row leaves it unset and reads "only new messages".
    bool second;
    const char16_t* text;
  } rows[] = {
      {"another kind has no closing part",
       22,
       {{u"bea@sim.local", u"", 0}, {u"cy@sim.local", u"", 0}},
       0,
       false,
       false,
       u"Bea Stone, Cy Hart"},
      {"a member not found adds no name and no separator",
       20,
       {{u"bea@sim.local", u"", 0}, {u"stranger@sim.local", u"", 0}},
       1,
       false,
       false,
       u"Bea Stone joined."},
      {"nobody found", 20, {{u"stranger@sim.local", u"", 0}}, 1, false, false, u""},
      {"type 1, again",
       21,
       {{u"bea@sim.local", u"", 0}},
       1,
       true,
       false,
       u"Bea Stone joined again."},
      {"guests with history",
       20,
       {{u"bea@sim.local", u"", 0}, {u"cy@sim.local", u"", 0}},
       2,
       false,
       true,
       u"Bea Stone, Cy Hart are guests here.\r\nGuests can see earlier messages."},
      {"external, one",
       20,
       {{u"bea@sim.local", u"", 0}},
       5,
       false,
       false,
       u"Bea Stone is from another organization.\r\nGuests can see only new messages."},
      {"any other type, several",
       20,
       {{u"bea@sim.local", u"", 0}, {u"cy@sim.local", u"", 0}},
       7,
       false,
       false,
       u"Bea Stone, Cy Hart were added."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW out;
    chat_notice::FormatMemberSentence(row.kind, row.members, row.type, out, row.first, row.second);
    EXPECT_EQ(std::u16string(out.GetString()), row.text);
  }
}

}  // namespace
