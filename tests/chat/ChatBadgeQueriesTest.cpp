// The chat manager's answers for the main window's chat tab and badges, asked of the
// simulated messenger through the running module: the messenger's state for the chat tab,
// the unread counts of counted and dot-only sessions, the request counts and the badge text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DesktopFixture.h"

namespace {

class ChatBadgeQueries : public pt::test::ModuleFixture {
 protected:
  IPTUIChatManager* Chat() { return GetPTUIChatManager(); }
  sim::SimScript& Script() { return Host().Script(); }
};

TEST_F(ChatBadgeQueries, TheChatTabStateFollowsBothMessengerStates) {
  struct Row {
    const char* name;
    int state;
    int secondState;
    int uiState;
    bool unavailable;
  };
  const Row rows[] = {
      {.name = "usable", .state = 1, .secondState = 0, .uiState = 1, .unavailable = false},
      {.name = "usable whatever the second state",
       .state = 1,
       .secondState = 1,
       .uiState = 1,
       .unavailable = false},
      {.name = "restricted: no chat tab",
       .state = 2,
       .secondState = 0,
       .uiState = 3,
       .unavailable = true},
      {.name = "restricted but the tab stays, disabled",
       .state = 2,
       .secondState = 1,
       .uiState = 2,
       .unavailable = true},
      {.name = "another state with the second state set",
       .state = 3,
       .secondState = 1,
       .uiState = 2,
       .unavailable = false},
      {.name = "another state", .state = 0, .secondState = 0, .uiState = 3, .unavailable = false},
  };
  ASSERT_NE(Chat(), nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Script().SetMessengerState(row.state);
    Script().SetSecondState(row.secondState);
    EXPECT_EQ(Chat()->GetChatConnectionState(), row.uiState);
    EXPECT_EQ(Chat()->IsChatUnavailable(), row.unavailable);
  }
}

TEST_F(ChatBadgeQueries, EachSessionCountsItsPriorityMessagesAndItsBadgeOrAllUnread) {
  ASSERT_NE(Chat(), nullptr);
  const char16_t* id = u"alex@sim.local";
  const int before0 = Chat()->GetSessionUnreadCount(id, 0);
  const int before1 = Chat()->GetSessionUnreadCount(id, 1);
  const int total0 = Chat()->GetTotalUnreadCount(0, 0);
  const int total1 = Chat()->GetTotalUnreadCount(1, 0);
  struct Row {
    const char* name;
    int unread, badge, priority;
    bool muted;
    int mode0, mode1;
  };
  const Row rows[] = {
      {.name = "badge and priority",
       .unread = 5,
       .badge = 3,
       .priority = 2,
       .muted = false,
       .mode0 = 5,
       .mode1 = 7},
      {.name = "a dot-only session has no badge",
       .unread = 4,
       .badge = 0,
       .priority = 0,
       .muted = false,
       .mode0 = 0,
       .mode1 = 4},
      {.name = "nothing unread",
       .unread = 0,
       .badge = 0,
       .priority = 0,
       .muted = false,
       .mode0 = 0,
       .mode1 = 0},
      {.name = "muted: only the priority ones, and no mention of the user",
       .unread = 6,
       .badge = 4,
       .priority = 1,
       .muted = true,
       .mode0 = 1,
       .mode1 = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Script().SetUnreadCounts(id, row.unread, row.badge, row.priority));
    Script().SetSessionMuted(id, row.muted);
    Pump();
    EXPECT_EQ(Chat()->GetSessionUnreadCount(id, 0), row.mode0);
    EXPECT_EQ(Chat()->GetSessionUnreadCount(id, 1), row.mode1);
    // The totals are the sums of the sessions' counts; nothing is docked out, so skipping
    // docked-out sessions changes nothing.
    EXPECT_EQ(Chat()->GetTotalUnreadCount(0, 0), total0 - before0 + row.mode0);
    EXPECT_EQ(Chat()->GetTotalUnreadCount(1, 0), total1 - before1 + row.mode1);
    EXPECT_EQ(Chat()->GetTotalUnreadCount(0, 1), Chat()->GetTotalUnreadCount(0, 0));
  }
  EXPECT_EQ(Chat()->GetSessionUnreadCount(u"nobody@sim.local", 1), 0);
}

TEST_F(ChatBadgeQueries, TheRequestCountIsTheUsersOpenItemsOrTheMessengersOwnCount) {
  ASSERT_NE(Chat(), nullptr);
  // Signed out the messenger knows no user, so no item is the user's.
  EXPECT_EQ(Chat()->GetContactRequestCount(1), 0);
  Script().SignIn(0);
  Pump();
  // The sample: one waiting request to the user and one accepted.
  EXPECT_EQ(Chat()->GetContactRequestCount(1), 1);
  EXPECT_EQ(Chat()->GetContactRequestCount(0), 1);
  struct Added {
    const char* name;
    int kind;
    const char16_t* owner;
    bool counted;
  };
  const Added added[] = {
      {"an open request of the user's", 0, u"ada.quill@sim.local", true},
      {"the user's id in other case, on another device", 3, u"Ada.Quill@SIM.local/desk", true},
      {"declined", ns_kavo_messager::PendingRequest_Declined, u"ada.quill@sim.local", false},
      {"accepted", ns_kavo_messager::PendingRequest_Accepted, u"ada.quill@sim.local", false},
      {"another account's", 0, u"bo@sim.local", false},
      {"nobody's", 0, u"", false},
  };
  int expected = 1;
  for (const Added& row : added) {
    SCOPED_TRACE(row.name);
    ns_kavo_messager::tagPendingRequestItem item;
    item.kind = row.kind;
    item.state = ns_kavo_messager::PendingRequest_Waiting;
    item.firstId = u"kim@sim.local";
    item.owner = row.owner;
    Script().AddPendingRequest(item);
    Pump();
    expected += row.counted ? 1 : 0;
    EXPECT_EQ(Chat()->GetContactRequestCount(1), expected);
  }
  // Flag 0 answers the messenger's own count, whatever the items say.
  Script().SetOwnRequestCount(7);
  EXPECT_EQ(Chat()->GetContactRequestCount(0), 7);
  EXPECT_EQ(Chat()->GetContactRequestCount(1), expected);
}

TEST_F(ChatBadgeQueries, TheBadgeTextStopsAtNinetyNinePlus) {
  struct Row {
    int count;
    const char16_t* text;
  };
  // Nothing to show leaves the text as it was; the caller empties it first.
  const Row rows[] = {{0, u"before"}, {-4, u"before"}, {1, u"1"},    {42, u"42"},
                      {99, u"99"},    {100, u"99+"},   {150, u"99+"}};
  ASSERT_NE(Chat(), nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    Vrel::CStringW text(u"before");
    EXPECT_EQ(Chat()->FormatUnreadBadge(row.count, text),
              row.count < 0 ? 0 : std::min(row.count, 99));
    EXPECT_EQ(std::u16string(text.GetString()), row.text);
  }
}

// A chat manager outside a running module reaches no messenger.
class ChatBadgeQueriesWithoutMessenger : public pt::testing::DesktopFixture {};

TEST_F(ChatBadgeQueriesWithoutMessenger, AnswersAsForAnUnavailableChat) {
  ASSERT_EQ(GetKavoMessenger(), nullptr);
  CChatUIManager chat;
  EXPECT_EQ(chat.GetChatConnectionState(), 3);
  EXPECT_TRUE(chat.IsChatUnavailable());
  EXPECT_EQ(chat.GetTotalUnreadCount(0, 0), 0);
  EXPECT_EQ(chat.GetTotalUnreadCount(1, 1), 0);
  EXPECT_EQ(chat.GetContactRequestCount(0), 0);
  EXPECT_EQ(chat.GetContactRequestCount(1), 0);
  EXPECT_EQ(chat.ResetUnreadState(), nullptr);
}

}  // namespace
