// The chat list row on the running module after sign-in, over the simulated messenger: the
// layout it builds, its kinds, the unread rule with the number and the dot it shows, the
// failed-send rule, the system-notification row's counts and the ordering time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatListItem.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "duilib/UIlib.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/ChatListItemTestApi.h"
#include "support/chat/ChatListRowFixture.h"

namespace {

constexpr WCHAR kBookClub[] = u"book-club@groups.sim.local";        // muted by the settings
constexpr WCHAR kStudioNotes[] = u"studio-notes@groups.sim.local";  // muted here, mentioned
constexpr WCHAR kDesignTeam[] = u"design-team@groups.sim.local";    // holds failed sends
constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr LONGLONG kMessageTime = 1700001000;  // seconds

Json::Value UnreadMessage(const char* session, const char* id, const char* sender, LONGLONG seconds,
                          bool mentionsUser) {
  Json::Value m;
  m["session"] = session;
  m["id"] = id;
  m["sender"] = sender;
  m["body"] = "news";
  m["time"] = Json::Int64(seconds * 1000000);
  m["read"] = false;
  if (mentionsUser) {
    Json::Value mention;
    mention["jid"] = "ada.quill@sim.local";
    mention["start"] = 0;
    mention["end"] = 4;
    mention["type"] = 1;
    m["mentions"].append(mention);
  }
  return m;
}

class ChatListItemTest : public pt::test::ChatListRowFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& messages = root["messages"];
    messages.append(
        UnreadMessage("book-club@groups.sim.local", "bc-1", "bo@sim.local", kMessageTime, false));
    messages.append(UnreadMessage("book-club@groups.sim.local", "bc-2", "kim@sim.local",
                                  kMessageTime + 1, false));
    messages.append(UnreadMessage("studio-notes@groups.sim.local", "sn-1", "bo@sim.local",
                                  kMessageTime, false));
    messages.append(UnreadMessage("studio-notes@groups.sim.local", "sn-2", "bo@sim.local",
                                  kMessageTime + 1, true));
    root["notificationSettings"]["muted"].append("studio-notes@groups.sim.local");
    return true;
  }

  // The row's counts read again, and the number and dot shown for them.
  static void Refresh(CChatListItem* row) {
    row->RefreshUnreadCounts();
    row->RefreshSendFailState();
    row->UpdateBadge();
    row->UpdateRedDot();
  }
};

TEST_F(ChatListItemTest, TheLayoutHoldsEveryControlTheRowBinds) {
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  int index = 0;
  for (DuiLib::CControlUI* control : CChatListItemTestApi::BoundControls(*row)) {
    SCOPED_TRACE(index++);
    EXPECT_NE(control, nullptr);
  }
  DuiLib::CControlUI* avatar = Control(row, u"ui_avatar");
  ASSERT_NE(avatar, nullptr);
  EXPECT_NE(avatar->GetInterface(u"NewAvatar"), nullptr) << "made through the row's builder";
  EXPECT_EQ(row->GetControlFlags(), 2u);
}

TEST_F(ChatListItemTest, AKindOutsideTheKnownOnesIsAOneToOneChat) {
  struct Row {
    const char* name;
    int given;
    int kind;
  };
  const Row rows[] = {
      {"kind 12", 12, CChatListItem::kKindBuddy},
      {"kind 0", 0, CChatListItem::kKindBuddy},
      {"a negative kind", -3, CChatListItem::kKindBuddy},
      {"the header", 1, CChatListItem::kKindHeader},
      {"the last known kind", 11, CChatListItem::kKindDirectory},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CChatListItem* row = AddRow(r.given, 2, kAlex);
    EXPECT_EQ(row->GetKind(), r.kind);
    row->SetKind(r.given);
    EXPECT_EQ(row->GetKind(), r.kind);
  }
}

TEST_F(ChatListItemTest, AResetRowStartsOverForAnotherSession) {
  CChatListItem* row = AddRow(CChatListItem::kKindGroup, 1, kDesignTeam);
  row->SetTitle(u"Design Team");
  row->SetLandscape(true);
  row->SetTheme(3);
  row->SetUnreadCounts(4, 3, 1);
  row->SetExpanded(false);
  row->SetTouched(true, 1700000000);
  row->SetSearchResultRow(true);
  row->SetPublicSign(true);
  row->SetSubstitute(true);
  row->SetCurrent(true);
  row->UpdateTime();

  row->Reset();
  EXPECT_EQ(row->GetKind(), CChatListItem::kKindBuddy);
  EXPECT_EQ(row->GetCategory(), 0);
  EXPECT_TRUE(row->GetSessionId().IsEmpty());
  EXPECT_TRUE(CChatListItemTestApi::GetTitle(*row).IsEmpty());
  EXPECT_TRUE(CChatListItemTestApi::GetTimeText(*row).IsEmpty());
  EXPECT_FALSE(CChatListItemTestApi::IsLandscape(*row));
  EXPECT_EQ(row->GetTheme(), 1);
  EXPECT_EQ(row->GetTotalUnread(), 0);
  EXPECT_EQ(row->GetBadgeCount(), 0);
  EXPECT_EQ(row->GetPriorityUnread(), 0);
  EXPECT_TRUE(row->IsExpanded());
  EXPECT_FALSE(row->IsTouched());
  EXPECT_EQ(CChatListItemTestApi::GetTouchTime(*row), 0u);
  EXPECT_FALSE(row->IsSearchResultRow());
  EXPECT_FALSE(row->HasPublicSign());
  EXPECT_FALSE(row->IsSubstitute());
  EXPECT_FALSE(row->IsCurrent());
  EXPECT_FALSE(row->IsRowSelected());
}

TEST_F(ChatListItemTest, TheLayoutPartFollowsTheKindAndTheNameItsLabel) {
  CChatListItem* header = AddRow(CChatListItem::kKindHeader, 2, u"");
  header->SetTitle(u"Chats");
  header->UpdateLayoutByKind();
  header->UpdateName();
  EXPECT_TRUE(Shown(header, u"list_item_category"));
  EXPECT_FALSE(Shown(header, u"list_item_normal"));
  EXPECT_EQ(Text(header, u"lb_category_name"), u"Chats");

  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  Vrel::CStringW name;
  row->LoadName(name);
  row->UpdateLayoutByKind();
  row->UpdateName();
  EXPECT_FALSE(name.IsEmpty());
  EXPECT_FALSE(Shown(row, u"list_item_category"));
  EXPECT_TRUE(Shown(row, u"list_item_normal"));
  EXPECT_EQ(Text(row, u"lb_name"), std::u16string(name.GetString()));
  EXPECT_EQ(row->GetNameLabelText(), name);

  // Loading the name decides whether a group is a channel.
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    int kind;
  };
  const Row rows[] = {
      {"a group chat stays a group", kBookClub, CChatListItem::kKindGroup},
      {"a channel becomes a channel row", u"announce@channels.sim.local",
       CChatListItem::kKindChannel},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CChatListItem* group = AddRow(CChatListItem::kKindGroup, 2, r.sessionId);
    group->LoadName(name);
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_EQ(CChatListItemTestApi::GetTitle(*group), name);
    EXPECT_EQ(group->GetKind(), r.kind);
    EXPECT_TRUE(group->IsGroupKind());
  }
}

TEST_F(ChatListItemTest, TheTimeShowsInPortraitOnlyAndTheColourFollowsTheTheme) {
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  ns_kavo_messager::IMessengerSession* session = row->GetSession();
  ASSERT_NE(session, nullptr);
  ASSERT_NE(session->GetLastMessage(), nullptr);
  Vrel::CStringW expected;
  FormatChatListTime(session->GetLastMessage()->GetTime() / 1000000, expected);
  ASSERT_FALSE(expected.IsEmpty());

  struct Row {
    const char* name;
    bool landscape;
    int theme;
    bool timeShown;
    DWORD bkColor;
  };
  const Row rows[] = {
      {.name = "portrait, light",
       .landscape = false,
       .theme = 1,
       .timeShown = true,
       .bkColor = 0xFFFFFFFF},
      {.name = "portrait ignores a dark theme",
       .landscape = false,
       .theme = 2,
       .timeShown = true,
       .bkColor = 0xFFFFFFFF},
      {.name = "landscape, light",
       .landscape = true,
       .theme = 1,
       .timeShown = false,
       .bkColor = 0xFFFFFFFF},
      {.name = "landscape, dark",
       .landscape = true,
       .theme = 2,
       .timeShown = false,
       .bkColor = 0xFF2B2B47},
      {.name = "landscape, deep dark",
       .landscape = true,
       .theme = 3,
       .timeShown = false,
       .bkColor = 0xFF0F0F0F},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    row->SetLandscape(r.landscape);
    row->SetTheme(r.theme);
    row->UpdateTime();
    row->UpdateBkColor();
    EXPECT_EQ(CChatListItemTestApi::GetTimeText(*row), expected);
    EXPECT_EQ(Shown(row, u"lb_time"), r.timeShown);
    if (r.timeShown) {
      EXPECT_EQ(Text(row, u"lb_time"), std::u16string(expected.GetString()));
    }
    EXPECT_EQ(row->GetBkColor(), r.bkColor);
  }
}

TEST_F(ChatListItemTest, AMutedGroupCountsOnlyWhenItMentionsTheUser) {
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    bool counts;
  };
  const Row rows[] = {
      {"muted, no mention: nothing", kBookClub, false},
      {"muted, with a mention: its counts", kStudioNotes, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CChatListItem* row = AddRow(CChatListItem::kKindGroup, 2, r.sessionId);
    Refresh(row);
    if (r.counts) {
      // One of the two unread messages mentions the user: the backend's badge count leaves
      // it to the priority count, its unread count holds both.
      EXPECT_EQ(row->GetPriorityUnread(), 1);
      EXPECT_EQ(row->GetBadgeCount(), 2);
      EXPECT_EQ(row->GetTotalUnread(), 3);
      EXPECT_TRUE(Shown(row, u"lb_unread_msg"));
      EXPECT_EQ(Text(row, u"lb_unread_msg"), u"2");
    } else {
      EXPECT_EQ(row->GetBadgeCount(), 0);
      EXPECT_EQ(row->GetTotalUnread(), 0);
      EXPECT_FALSE(Shown(row, u"lb_unread_msg"));
      EXPECT_FALSE(Shown(row, u"lb_unreadmsg_dot"));
    }
  }
}

TEST_F(ChatListItemTest, TheNumberStopsAtNinetyNinePlus) {
  struct Row {
    const char* name;
    const WCHAR* jid;
    int unread;
    std::u16string shown;
  };
  const Row rows[] = {
      {"one", u"one@sim.local", 1, u"1"},
      {"99", u"ninety-nine@sim.local", 99, u"99"},
      {"100", u"hundred@sim.local", 100, u"99+"},
      {"more", u"many@sim.local", 250, u"99+"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Bulk messages alternate between the peer and the user.
    Host().Messenger().AddBulkSession(r.jid, 2 * r.unread, r.unread);
    CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, r.jid);
    Refresh(row);
    EXPECT_EQ(row->GetBadgeCount(), r.unread);
    EXPECT_TRUE(row->HasBadge());
    EXPECT_TRUE(Shown(row, u"lb_unread_msg"));
    EXPECT_EQ(Text(row, u"lb_unread_msg"), r.shown);
    EXPECT_FALSE(Shown(row, u"lb_unreadmsg_dot"));
  }
}

TEST_F(ChatListItemTest, UnreadMessagesWithoutANumberShowTheDot) {
  Host().Script().DeliverMessage(kAlex, u"quiet news");
  Pump();
  ASSERT_TRUE(Host().Script().SetUnreadDotOnly(kAlex, 1));
  Pump();
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  Refresh(row);
  EXPECT_EQ(row->GetBadgeCount(), 0);
  EXPECT_GT(row->GetTotalUnread(), 0);
  EXPECT_TRUE(row->IsRedDotOnly());
  EXPECT_FALSE(Shown(row, u"lb_unread_msg"));
  EXPECT_TRUE(Shown(row, u"lb_unreadmsg_dot"));
}

TEST_F(ChatListItemTest, AFailedSendShowsOnlyItsMark) {
  CChatListItem* row = AddRow(CChatListItem::kKindGroup, 1, kDesignTeam);
  Refresh(row);
  EXPECT_TRUE(CChatListItemTestApi::IsSendFailed(*row));
  EXPECT_GT(row->GetTotalUnread(), 0) << "the sample's design team has unread messages";
  EXPECT_FALSE(row->HasBadge());
  EXPECT_FALSE(row->IsRedDotOnly());
  EXPECT_FALSE(Shown(row, u"lb_unread_msg"));
  EXPECT_FALSE(Shown(row, u"lb_unreadmsg_dot"));

  // The session service's map leaves out what no longer counts as failed; a row of a
  // session without failed sends has no mark, nor a search-result row.
  FailedMessageMap failed;
  ASSERT_TRUE(GetChatSessionService()->GetFailedMessageMap(failed));
  EXPECT_EQ(failed.count(Vrel::CStringW(kDesignTeam)), 1u);
  CChatListItem* other = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  other->RefreshSendFailState();
  EXPECT_FALSE(CChatListItemTestApi::IsSendFailed(*other));
  row->SetSearchResultRow(true);
  row->RefreshSendFailState();
  EXPECT_FALSE(CChatListItemTestApi::IsSendFailed(*row));

  // Without the connection the messenger cannot tell: no mark.
  Host().Script().DropConnection();
  Pump();
  EXPECT_FALSE(GetChatSessionService()->GetFailedMessageMap(failed));
  EXPECT_TRUE(failed.empty());
}

TEST_F(ChatListItemTest, TheSystemNotificationRowCountsTheContactRequests) {
  CChatListItem* row = AddRow(CChatListItem::kKindSystemNotification, 2, u"");
  Refresh(row);
  const int requests = GetPTUIChatManager()->GetContactRequestCount(0);
  EXPECT_GT(requests, 0) << "the sample has an unread request";
  EXPECT_EQ(row->GetBadgeCount(), requests);
  EXPECT_EQ(row->GetTotalUnread(), requests);
  Vrel::CStringW shown;
  shown.Format(u"%d", requests);
  EXPECT_EQ(Text(row, u"lb_unread_msg"), std::u16string(shown.GetString()));
  // It sorts by the newest request.
  const LONGLONG newest = Host().Messenger().GetLastBuddyRequestTime();
  EXPECT_GT(newest, 0);
  EXPECT_EQ(row->GetSortTime(), newest);
}

TEST_F(ChatListItemTest, ATouchedRowSortsByItsTouchTime) {
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  const LONGLONG own = row->GetSortTime();
  EXPECT_GT(own, 0) << "alex's chat has messages";
  struct Row {
    const char* name;
    bool touched;
    LONGLONG touch;
    LONGLONG sortTime;
  };
  const Row rows[] = {
      {"untouched: its own times", false, 0, own},
      {"touched later: the touch time", true, own + 3600, own + 3600},
      {"touched earlier: its own times", true, own - 3600, own},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    row->SetTouched(r.touched, static_cast<DWORD>(r.touch));
    EXPECT_EQ(row->GetSortTime(), r.sortTime);
  }
}

TEST_F(ChatListItemTest, ASelectedRowKeepsItsLastOrderingTime) {
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  const LONGLONG before = row->GetSortTime();
  EXPECT_TRUE(list->SelectItem(list->GetItemIndex(row)));
  EXPECT_TRUE(row->IsRowSelected());
  // A draft's later time moves an unselected row only: the selected one keeps its place.
  row->SetActivityTime(before + 600);
  EXPECT_EQ(row->GetSortTime(), before);
  list->SelectItem(-1);
  EXPECT_FALSE(row->IsRowSelected());
  EXPECT_EQ(row->GetSortTime(), before + 600);
}

TEST_F(ChatListItemTest, ASavedDraftCountsAsActivity) {
  CChatListItem* row = AddRow(CChatListItem::kKindBuddy, 2, kAlex);
  const LONGLONG own = row->GetSortTime();
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  EXPECT_FALSE(service->HasStoredDraft(kAlex));
  service->SaveDraft(kAlex, u"half a thought", own + 60);
  EXPECT_TRUE(service->HasStoredDraft(u"ALEX@sim.local")) << "ids compare without case";
  row->UpdateActivityTime();
  EXPECT_EQ(row->GetActivityTime(), own + 60);
  EXPECT_EQ(row->GetSortTime(), own + 60);
  service->SaveDraft(kAlex, u"", 0);
  EXPECT_FALSE(service->HasStoredDraft(kAlex));
}

TEST(ChatListItemCounts, TheUnreadRuleCountsNegativesAsNoneAndSilencesMutedSessions) {
  struct Row {
    const char* name;
    int priority, badge, unread;
    bool muted, atMe;
    int total, badgeCount, priorityCount;
  };
  const Row rows[] = {
      {.name = "plain",
       .priority = 0,
       .badge = 3,
       .unread = 4,
       .muted = false,
       .atMe = false,
       .total = 4,
       .badgeCount = 3,
       .priorityCount = 0},
      {.name = "priority counts in both",
       .priority = 2,
       .badge = 3,
       .unread = 4,
       .muted = false,
       .atMe = false,
       .total = 6,
       .badgeCount = 5,
       .priorityCount = 2},
      {.name = "muted without mention: nothing",
       .priority = 0,
       .badge = 3,
       .unread = 4,
       .muted = true,
       .atMe = false,
       .total = 0,
       .badgeCount = 0,
       .priorityCount = 0},
      {.name = "muted, a mention of the user",
       .priority = 0,
       .badge = 3,
       .unread = 4,
       .muted = true,
       .atMe = true,
       .total = 4,
       .badgeCount = 3,
       .priorityCount = 0},
      {.name = "muted, a priority message",
       .priority = 1,
       .badge = 3,
       .unread = 4,
       .muted = true,
       .atMe = false,
       .total = 5,
       .badgeCount = 4,
       .priorityCount = 1},
      {.name = "negative badge and unread",
       .priority = 0,
       .badge = -5,
       .unread = -2,
       .muted = false,
       .atMe = false,
       .total = 0,
       .badgeCount = 0,
       .priorityCount = 0},
      {.name = "negative priority",
       .priority = -4,
       .badge = 3,
       .unread = 4,
       .muted = false,
       .atMe = false,
       .total = 4,
       .badgeCount = 3,
       .priorityCount = 0},
      {.name = "muted with a negative priority",
       .priority = -4,
       .badge = 3,
       .unread = 4,
       .muted = true,
       .atMe = false,
       .total = 0,
       .badgeCount = 0,
       .priorityCount = 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CChatListItem::UnreadCounts counts =
        CChatListItem::ComputeUnreadCounts(r.priority, r.badge, r.unread, r.muted, r.atMe);
    EXPECT_EQ(counts.total, r.total);
    EXPECT_EQ(counts.badge, r.badgeCount);
    EXPECT_EQ(counts.priority, r.priorityCount);
  }
}

TEST_F(ChatListItemTest, NegativeTotalsCountAsNone) {
  CChatListItem* header = AddRow(CChatListItem::kKindHeader, 2, u"");
  header->SetUnreadCounts(-3, -2, -1);
  EXPECT_EQ(header->GetTotalUnread(), 0);
  EXPECT_EQ(header->GetBadgeCount(), 0);
  EXPECT_EQ(header->GetPriorityUnread(), 0);
  header->ToggleExpanded();
  EXPECT_FALSE(Shown(header, u"lb_unreadmsg_in_all"));
  EXPECT_FALSE(Shown(header, u"lb_unreadmsg_dot_in_all"));
}

TEST_F(ChatListItemTest, AHeaderShowsItsNumberOnlyWhileFolded) {
  CChatListItem* header = AddRow(CChatListItem::kKindHeader, 2, u"");
  header->SetUnreadCounts(5, 4, 0);
  header->UpdateBadge();
  EXPECT_FALSE(Shown(header, u"lb_unreadmsg_in_all"));
  header->ToggleExpanded();
  EXPECT_FALSE(header->IsExpanded());
  EXPECT_TRUE(Shown(header, u"lb_unreadmsg_in_all"));
  EXPECT_EQ(Text(header, u"lb_unreadmsg_in_all"), u"4");
  // Only unread messages without a number: the folded header shows the dot.
  header->SetUnreadCounts(5, 0, 0);
  header->UpdateBadge();
  header->UpdateRedDot();
  EXPECT_FALSE(Shown(header, u"lb_unreadmsg_in_all"));
  EXPECT_TRUE(Shown(header, u"lb_unreadmsg_dot_in_all"));
}

}  // namespace
