// The chat manager's session pages on the running module: the page limit and the page it
// closes, the current session opened again, contact requests and robots, the visit lists,
// removing chats, the last session of the previous sign-in and the jump to a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/list/ChatListController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "win32/Utf.h"
#include "support/chat/ChatListControllerTestApi.h"

namespace {

class ChatManagerPagesTest : public pt::test::SessionPagesFixture {
 protected:
  // The page's host, on the manual clock one second after the previous open.
  ISessionHost* Open(const std::u16string& id, int visit = 1) {
    Advance(1000);
    return chat->OpenChatSession(id.c_str(), 0, visit);
  }
  std::vector<std::string> History() { return Narrow(chat->GetVisitHistory()); }
  std::vector<std::string> Recent() { return Narrow(chat->GetRecentSessionIds()); }
  static std::vector<std::string> Narrow(const std::vector<Vrel::CStringW>& ids) {
    std::vector<std::string> out;
    for (const Vrel::CStringW& id : ids) out.push_back(pt::Utf16ToUtf8(id.View()));
    return out;
  }
  std::vector<std::string> OpenIds() {
    std::vector<Vrel::CStringW> ids;
    chat->GetOpenSessionIds(ids);
    return Narrow(ids);
  }
  bool Logged(const std::string& line) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

}  // namespace

TEST_F(ChatManagerPagesTest, TheHundredthPageClosesTheLeastRecentlyViewedOne) {
  for (int i = 0; i < 99; ++i) ASSERT_NE(Open(pt::test::NumberedSessionId(i)), nullptr) << i;
  ASSERT_NE(Open(pt::test::NumberedSessionId(99)), nullptr);
  EXPECT_EQ(OpenIds().size(), 100u) << "99 open pages close none";
  // s0 was hidden first; s1 is viewed again, so s0 stays the least recently viewed.
  ASSERT_NE(Open(pt::test::NumberedSessionId(1)), nullptr);
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  const std::vector<std::string> open = OpenIds();
  EXPECT_EQ(open.size(), 100u);
  EXPECT_EQ(std::count(open.begin(), open.end(), "s0@sim.local"), 0);
  EXPECT_EQ(std::count(open.begin(), open.end(), "s1@sim.local"), 1);
  EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(u"alex@sim.local"));
}

TEST_F(ChatManagerPagesTest, OpeningTheCurrentSessionAgainSelectsItsRowAndKeepsTheLists) {
  ISessionHost* alex = Open(u"alex@sim.local");
  ASSERT_NE(alex, nullptr);
  ASSERT_NE(Open(u"bo@sim.local"), nullptr);
  ASSERT_EQ(Open(u"alex@sim.local"), alex) << "the page is reused";
  const std::vector<std::string> history = History();
  CChatListController* list = pages->GetChatList();
  ASSERT_NE(list, nullptr);
  list->SelectSessionRow(u"bo@sim.local", 0);
  EXPECT_EQ(Open(u"alex@sim.local"), alex);
  EXPECT_EQ(ChatListControllerTestApi::GetSelectedId(*list), Vrel::CStringW(u"alex@sim.local"));
  EXPECT_EQ(History(), history);
  EXPECT_EQ(History(), (std::vector<std::string>{"alex@sim.local", "bo@sim.local"}));
}

TEST_F(ChatManagerPagesTest, AContactRequestIdShowsTheSystemNotificationsAndAnswersNoHost) {
  // The list's load brings the row for the sample's requests; closed, it keeps away until the
  // requests are opened again.
  ASSERT_NE(pages->GetChatList(), nullptr);
  pages->GetChatList()->RemoveSystemNotificationRow();
  ASSERT_FALSE(pages->GetChatList()->HasSystemNotificationRow());
  EXPECT_EQ(chat->OpenChatSession(u"ContactRequestSessionID", 0, 1), nullptr);
  EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(u"special_session_system_notification"));
  ASSERT_NE(pages->GetChatList(), nullptr);
  EXPECT_TRUE(pages->GetChatList()->HasSystemNotificationRow());
  EXPECT_TRUE(Logged("SetSystemNotificationFlag(0)"));
  EXPECT_TRUE(OpenIds().empty());
}

TEST_F(ChatManagerPagesTest, ARobotNotReadyIsRemovedAndOpenedAgainLater) {
  EXPECT_EQ(Open(u"poll-bot@sim.local"), nullptr);
  EXPECT_FALSE(Logged("OpenRobotSession(poll-bot@sim.local,1,1)")) << "later, not at once";
  Pump();
  EXPECT_TRUE(Logged("OpenRobotSession(poll-bot@sim.local,1,1)"));
  EXPECT_TRUE(OpenIds().empty());
  // A ready robot opens at once, as its app session.
  EXPECT_NE(Open(u"standup-bot@sim.local"), nullptr);
  EXPECT_TRUE(Logged("OpenAppSession(standup-bot@sim.local)"));
}

TEST_F(ChatManagerPagesTest, TheVisitHistoryDropsThePagesAheadOfTheOneTheUserCameBackTo) {
  Open(u"alex@sim.local");
  Open(u"bo@sim.local");
  Open(u"alex@sim.local", 0);  // back, not a visit
  Open(u"cy@sim.local");
  EXPECT_EQ(History(), (std::vector<std::string>{"cy@sim.local", "alex@sim.local"}));
  EXPECT_EQ(Recent(), (std::vector<std::string>{"cy@sim.local", "alex@sim.local", "bo@sim.local"}));
  // From a page that is not in the history (the new-chat page) only the new one stays.
  ASSERT_TRUE(chat->OpenNewChatPage(0));
  Open(u"dee@sim.local");
  EXPECT_EQ(History(), (std::vector<std::string>{"dee@sim.local"}));
  for (int i = 0; i < 14; ++i) Open(pt::test::NumberedSessionId(i));
  EXPECT_EQ(History().size(), 12u);
  EXPECT_EQ(Recent().size(), 12u);
  EXPECT_EQ(History().front(), "s13@sim.local");
}

TEST_F(ChatManagerPagesTest, RemovingAChatUnstarsItAndARobotChatIsHidden) {
  ASSERT_NE(Open(u"alex@sim.local"), nullptr);
  ASSERT_TRUE(service->StarSession(u"alex@sim.local"));
  chat->RemoveSession(u"alex@sim.local", 1, 1);
  EXPECT_FALSE(service->IsSessionStarred(u"alex@sim.local"));
  EXPECT_FALSE(service->IsSessionInRecentList(u"alex@sim.local"));
  // The list opens the row after the current one it lost.
  const std::vector<std::string> open = OpenIds();
  EXPECT_EQ(std::count(open.begin(), open.end(), "alex@sim.local"), 0);
  EXPECT_NE(chat->GetCurrentSessionId(), Vrel::CStringW(u"alex@sim.local"));
  EXPECT_FALSE(pages->GetChatList()->IsSessionListed(u"alex@sim.local"));

  // A robot chat off the messenger's list is remembered as hidden, once.
  auto* data = static_cast<CChatDataManager*>(GetPTUIChatDataManager());
  ASSERT_NE(data, nullptr);
  service->HideSessionFromRecentList(u"standup-bot@sim.local", 1);
  chat->RemoveSession(u"standup-bot@sim.local", 1, 0);
  chat->RemoveSession(u"standup-bot@sim.local", 1, 0);
  std::vector<Vrel::CStringW> hidden;
  data->LoadHiddenBotSessions(hidden);
  EXPECT_EQ(Narrow(hidden), (std::vector<std::string>{"standup-bot@sim.local"}));
  // Opening it again takes it off the hidden list.
  ASSERT_NE(Open(u"standup-bot@sim.local"), nullptr);
  data->LoadHiddenBotSessions(hidden);
  EXPECT_TRUE(hidden.empty());
}

TEST_F(ChatManagerPagesTest, TheLastSessionOpensOnceTheListIsFirstFilled) {
  struct Row {
    const char* name;
    const WCHAR* stored;
    int selfChatMode;
    const WCHAR* current;  // after the restore
  };
  const Row rows[] = {
      {"a buddy", u"alex@sim.local", 0, u"alex@sim.local"},
      {"the system notifications", u"special_session_system_notification", 0,
       u"special_session_system_notification"},
      {"the new-chat page opens nothing", u"special_session_new_chat", 0, u""},
      {"an unknown id opens nothing", u"nobody@sim.local", 0, u""},
      {"the own id while it is no chat", u"ada.quill@sim.local", 2, u""},
  };
  auto* data = static_cast<CChatDataManager*>(GetPTUIChatDataManager());
  ASSERT_NE(data, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"");
    Host().Script().SetSelfChatMode(row.selfChatMode);
    if (row.selfChatMode == 2) {
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      ASSERT_NE(messenger, nullptr);
      ASSERT_NE(messenger->GetMyself(), nullptr);
      ASSERT_EQ(Vrel::CStringW(messenger->GetMyself()->GetJid()), Vrel::CStringW(row.stored));
    }
    ASSERT_TRUE(data->SaveLastSession(row.stored));
    ChatUIManagerTestApi::SetRestorePending(*chat, true);
    chat->RestoreLastSession();
    EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(row.current));
    EXPECT_FALSE(ChatUIManagerTestApi::IsRestorePending(*chat));
    chat->RestoreLastSession();  // only once
    ClosePages();
  }
}

TEST_F(ChatManagerPagesTest, AJumpToAMessageNeedsItsTimeItsSessionAndAThreadForAComment) {
  struct Row {
    const char* name;
    int64_t serverTime;
    const WCHAR* session;
    UINT comment;
    int64_t threadTime;
    bool opens;
  };
  const Row rows[] = {
      {.name = "no time",
       .serverTime = 0,
       .session = u"alex@sim.local",
       .comment = 0,
       .threadTime = 0,
       .opens = false},
      {.name = "no session",
       .serverTime = 5,
       .session = u"",
       .comment = 0,
       .threadTime = 0,
       .opens = false},
      {.name = "a comment without its thread",
       .serverTime = 5,
       .session = u"alex@sim.local",
       .comment = 1,
       .threadTime = 0,
       .opens = false},
      {.name = "a comment in its thread",
       .serverTime = 5,
       .session = u"alex@sim.local",
       .comment = 1,
       .threadTime = 7,
       .opens = true},
      {.name = "a message",
       .serverTime = 5,
       .session = u"alex@sim.local",
       .comment = 0,
       .threadTime = 0,
       .opens = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatMessageInfo record;
    record.serverTime = row.serverTime;
    record.sessionId = row.session;
    record.threadReply = row.comment;
    record.threadTime = row.threadTime;
    EXPECT_EQ(chat->OpenChatSessionAtMessage(record), row.opens);
    EXPECT_EQ(OpenIds().size(), row.opens ? 1u : 0u);
    ClosePages();
    ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"");
  }
}
