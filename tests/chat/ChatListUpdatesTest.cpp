// How changes reach the chat list on the signed-in module: the change reasons, the batched
// refreshes and reloads, a sent message's row brought back into view, the rows' buttons and
// selection, the starred sessions kept in step, and the hub notifications with their
// payloads, null ones included.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace {

// Hub payloads and list lookups take these UTF-16 ids, while RowOf takes the same id as a UTF-8
// literal, so the two spellings have to be changed together.
constexpr char16_t kUpdatesAlex[] = u"alex@sim.local";
constexpr char16_t kUpdatesRui[] = u"rui@sim.local";
// Enough groups to push rows out of the window. With too few, the tests that look for a row
// outside the view stop at their ASSERT_NE.
constexpr int kUpdatesBulk = 40;

std::string UpdatesBulkId(int i) { return "bulk-" + std::to_string(i) + "@groups.sim.local"; }

// The sample's chats and forty more groups, so that the list is longer than its window; the
// robots' header (the edition has a notice) with its add button's address.
class ChatListUpdatesTest : public pt::test::ChatListFixture {
 protected:
  // A bulk group is written twice: as a session with its name and member, and as an id in the
  // messenger's chat list. Alex's id is appended last because many tests look up that row.
  bool EditDataSet(Json::Value& root) override {
    for (int i = 0; i < kUpdatesBulk; ++i) {
      Json::Value session;
      session["id"] = UpdatesBulkId(i);
      session["group"] = true;
      // Counting from 100 gives names 100 to 139, all three digits long, so text order and number
      // order agree.
      session["name"] = "Bulk " + std::to_string(100 + i);
      session["members"].append("ada.quill@sim.local");
      root["sessions"].append(session);
      root["messenger"]["chatList"].append(UpdatesBulkId(i));
    }
    root["messenger"]["chatList"].append("alex@sim.local");
    root["app"]["editionNoticeText"] = "robots";
    root["app"]["robotLink"] = RobotLink();
    return true;
  }
  // Virtual so that a derived fixture can change just the address that EditDataSet writes.
  virtual const char* RobotLink() const { return "https://robots.example/add"; }
  CChatSessionService* Service() const { return GetChatSessionService(); }
  // Every timer of the list has run.
  void Settle() { Advance(6000); }
};

}  // namespace

TEST_F(ChatListUpdatesTest, ReasonsThatDoNothingAndReasonsThatQueue) {
  Settle();
  struct Case {
    const char16_t* id;
    int reason;
    bool queued;
  };
  // 5 and 6 queue a refresh for a session without a row too; 4 needs its row.
  const Case cases[] = {{kUpdatesAlex, 3, false},       {kUpdatesAlex, 13, false},
                        {kUpdatesAlex, 14, false},      {kUpdatesAlex, 16, false},
                        {kUpdatesAlex, 4, true},        {kUpdatesAlex, 15, true},
                        {u"nobody@sim.local", 5, true}, {u"nobody@sim.local", 6, true},
                        {u"nobody@sim.local", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    list->UpdateSessionRow(c.id, c.reason);
    EXPECT_EQ(ChatListControllerTestApi::IsRefreshQueued(*list, c.id), c.queued);
    EXPECT_EQ(ChatListControllerTestApi::IsRefreshTimerArmed(*list), c.queued);
    // None of these reasons goes through the presence queue; the next test fills it with reasons 1
    // and 8.
    EXPECT_EQ(ChatListControllerTestApi::PresenceQueueSize(*list), 0u);
    // Alex's id serves six cases in a row. Draining here keeps a refresh queued for reason 4 from
    // being counted for reason 15.
    Settle();
    EXPECT_FALSE(ChatListControllerTestApi::IsRefreshQueued(*list, c.id)) << "drained";
  }
}

TEST_F(ChatListUpdatesTest, PresenceChangesOfVisibleRowsAreBatchedIntoOneUpdate) {
  Settle();
  // The last bulk row lies below the list's window; the list's first session row in it.
  CChatListItem* far = nullptr;
  CChatListItem* near = nullptr;
  for (int i = 0, n = panel->RowCount(); i < n; ++i) {
    CChatListItem* row = panel->RowAt(i);
    // Headers carry no session id, and UpdateSessionRow finds its row by id, so they can't serve
    // as either sample. The first visible match stays in near, while far is overwritten until the
    // last hidden one.
    if (!row || row->GetSessionId().IsEmpty()) continue;
    if (!near && panel->IsIndexVisible(i)) near = row;
    if (!panel->IsIndexVisible(i)) far = row;
  }
  ASSERT_NE(near, nullptr);
  ASSERT_NE(far, nullptr);
  list->UpdateSessionRow(far->GetSessionId(), 1);
  EXPECT_EQ(ChatListControllerTestApi::PresenceQueueSize(*list), 0u) << "outside the view";
  // Sends 1, 8, 1, 8, 1 for one session. The queue ends with one entry, so repeats and a mix of
  // the two reasons merge.
  for (int i = 0; i < 5; ++i) list->UpdateSessionRow(near->GetSessionId(), i % 2 ? 8 : 1);
  EXPECT_EQ(ChatListControllerTestApi::PresenceQueueSize(*list), 1u);
  // All five updates came at the same simulated moment, so the batch is due 1000 ms later: still
  // queued at 999, gone at 1000.
  Advance(999);
  EXPECT_EQ(ChatListControllerTestApi::PresenceQueueSize(*list), 1u);
  Advance(1);
  EXPECT_EQ(ChatListControllerTestApi::PresenceQueueSize(*list), 0u) << "one pass";
}

TEST_F(ChatListUpdatesTest, TwoReloadsWithinASecondRunOnce) {
  Settle();
  CEditionHookTestApi edition;
  list->ScheduleReload(0, 0);
  Advance(500);
  // Asked for at 500 ms, while the first reload is pending. The hook call must still come at 1000,
  // not 1500, so a second request doesn't restart the delay. The further 2000 ms show that it
  // earns no run of its own either.
  list->ScheduleReload(1, 0);
  Advance(499);
  EXPECT_TRUE(edition.CallsOf(0, 8).empty());
  Advance(1);
  EXPECT_EQ(edition.CallsOf(0, 8).size(), 1u);
  Advance(2000);
  EXPECT_EQ(edition.CallsOf(0, 8).size(), 1u);
  // The callback manager's reload is the same delayed one.
  SendHub<kNotifyContactAdded>(0, 0);
  // Together with the hub notification just sent this makes two requests, yet the count rises only
  // from 1 to 2.
  chat->ReloadChatList();
  Advance(1000);
  EXPECT_EQ(edition.CallsOf(0, 8).size(), 2u);
}

TEST_F(ChatListUpdatesTest, ASentMessageBringsItsSelectedRowBackIntoView) {
  Settle();
  const std::u16string last = pt::Utf8ToUtf16(UpdatesBulkId(kUpdatesBulk - 1));
  CChatListItem* row = nullptr;
  for (int i = panel->RowCount() - 1; i >= 0 && !row; --i)
    if (panel->RowAt(i) && !panel->IsIndexVisible(i) && !panel->RowAt(i)->GetSessionId().IsEmpty())
      row = panel->RowAt(i);
  ASSERT_NE(row, nullptr);
  const Vrel::CStringW id = row->GetSessionId();
  // The panel marks the row and the list remembers the id; both are set by hand. The asserts below
  // confirm that the row is selected yet out of view, so that the later scroll can be put down to
  // the sent message.
  panel->SelectRow(row, false);
  list->RememberSelection(id, false);
  ASSERT_TRUE(row->IsRowSelected());
  ASSERT_FALSE(panel->IsIndexVisible(panel->IndexOfRow(row)));
  // The payload is a raw pointer into the local id, which stays alive until the timers have run.
  SendHub<kNotifyMessageSent>(id.GetString(), 0);
  Advance(200);
  EXPECT_TRUE(panel->IsIndexVisible(panel->IndexOfRow(row)));
}

TEST_F(ChatListUpdatesTest, TheCloseButtonOfAStarredRowDoesNothing) {
  Settle();
  CChatListItem* starred = list->FindRow(u"design-team@groups.sim.local");
  ASSERT_NE(starred, nullptr);
  ASSERT_EQ(starred->GetCategory(), 1);
  LRESULT handled = 0;
  list->OnUIEvent(2, 1, reinterpret_cast<LPARAM>(starred), &handled);
  EXPECT_NE(list->FindRow(u"design-team@groups.sim.local"), nullptr);
  // A row of the other sessions leaves the list.
  CChatListItem* other = list->FindRow(kUpdatesAlex);
  ASSERT_NE(other, nullptr);
  // Same event as for the starred row; only the category differs. The result is checked by a fresh
  // lookup, since the row pointer may no longer be valid once the row is removed.
  list->OnUIEvent(2, 1, reinterpret_cast<LPARAM>(other), &handled);
  EXPECT_EQ(list->FindRow(kUpdatesAlex), nullptr);
}

TEST_F(ChatListUpdatesTest, MovingTheSelectionClearsOnlyThePreviousRowsTouch) {
  Settle();
  CChatListItem* a = list->FindRow(kUpdatesAlex);
  CChatListItem* b = list->FindRow(kUpdatesRui);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  panel->SetRowTouched(a, true);
  panel->SetRowTouched(b, true);
  LRESULT handled = 0;
  // Event 6 carries the previous session's id as text, where event 2 carries a row pointer.
  list->OnUIEvent(6, 1, reinterpret_cast<LPARAM>(static_cast<const WCHAR*>(kUpdatesAlex)),
                  &handled);
  EXPECT_FALSE(a->IsTouched());
  EXPECT_TRUE(b->IsTouched());
}

TEST_F(ChatListUpdatesTest, StarringMovesASessionInAndOutOfTheStarredCategory) {
  Settle();
  pt::test::HubRecorder heard({kNotifyChatListChanged});
  ASSERT_TRUE(Service()->StarSession(kUpdatesRui));
  SendHub<kNotifyStarredSessionsChanged>(0, 0);
  Pump();
  ASSERT_NE(RowOf("rui@sim.local"), nullptr);
  EXPECT_EQ(RowOf("rui@sim.local")->category, 1);
  EXPECT_TRUE(list->IsInCategoryOne(kUpdatesRui));
  ASSERT_TRUE(Service()->UnstarSession(kUpdatesRui, 0));
  SendHub<kNotifyStarredSessionsChanged>(0, 0);
  Pump();
  EXPECT_EQ(RowOf("rui@sim.local")->category, 2);
  EXPECT_FALSE(list->IsInCategoryOne(kUpdatesRui));
  // A starred session that is not listed is added, and the list is told once.
  list->RemoveSessionRow(kUpdatesAlex, 1);
  // Drops what the earlier starring and the removal reported, so the count of 1 covers the adding
  // alone.
  heard.Clear();
  // Starred through the simulator's script this time, with no hub notification sent by the test
  // itself.
  ASSERT_TRUE(Host().Script().StarSession(kUpdatesAlex, 1));
  Pump();
  ASSERT_NE(RowOf("alex@sim.local"), nullptr);
  EXPECT_EQ(RowOf("alex@sim.local")->category, 1);
  EXPECT_EQ(heard.Count(kNotifyChatListChanged), 1);
}

TEST_F(ChatListUpdatesTest, GroupsTheMessengerNoLongerKnowsLeaveTheList) {
  Settle();
  // The row is put straight into the list and the messenger has no such session. Alex's row, which
  // has one, must outlast the same notification.
  ASSERT_NE(InsertRow(3, u"gone@conference.sim.local", 2, false), nullptr);
  SendHub<kNotifyChatListReloaded>(0, 0);
  EXPECT_EQ(list->FindRow(u"gone@conference.sim.local"), nullptr);
  EXPECT_NE(list->FindRow(kUpdatesAlex), nullptr);
}

TEST_F(ChatListUpdatesTest, TheThemeSettingPicksTheListsTheme) {
  struct Case {
    int value;
    int theme;
  };
  // Values 0, 1 and 2 map to themes 2, 1 and 3, so the setting can't be used as the theme
  // directly. 7 shows that a value outside them gives theme 0.
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 3}, Case{7, 0}}) {
    SCOPED_TRACE(c.value);
    SendHub<kNotifyPolicy183Changed>(c.value, 0);
    EXPECT_EQ(ChatListControllerTestApi::GetTheme(*list), c.theme);
    EXPECT_EQ(ChatListPanelTestApi::GetTheme(*panel), c.theme);
  }
}

TEST_F(ChatListUpdatesTest, TheWideLayoutReachesThePanelAndKeepsTheSelection) {
  Settle();
  ASSERT_NE(chat->OpenChatSession(kUpdatesRui, 0, 1), nullptr);
  Pump();
  for (int wide : {1, 0}) {
    SCOPED_TRACE(wide);
    SendHub<kNotifyMainFrameWideLayout>(wide, 0);
    EXPECT_EQ(panel->IsLandscapeMode(), wide != 0);
    // Looked up again after each switch, so the check doesn't depend on the same row object
    // surviving the layout change.
    CChatListItem* row = list->FindRow(kUpdatesRui);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsRowSelected());
  }
}

TEST_F(ChatListUpdatesTest, NullPayloadsChangeNothing) {
  Settle();
  const std::vector<pt::test::ListedRow> before = Rows();
  SendHub<kNotifySessionStateListChanged>(nullptr, 0);
  SendHub<kNotifyBuddyInfoRefreshed>(0, nullptr);
  SendHub<kNotifyAlertWatchSet>(nullptr, 0);
  SendHub<kNotifyMessageSent>(nullptr, 0);
  SendHub<kNotifySessionMessagesChanged>(nullptr, 0);
  // Lets any refresh that a null payload might have queued run before the rows are compared.
  Settle();
  EXPECT_EQ(Rows(), before);
  // With values they reach the rows: a renamed buddy's row refreshes (reason 2).
  tagStringQuad quad;
  quad.first = kUpdatesAlex;
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  EXPECT_TRUE(ChatListControllerTestApi::IsRefreshQueued(*list, kUpdatesAlex));
  ns_kavo_messager::IdSet ids = {u"alex@sim.local"};
  SendHub<kNotifyAlertWatchSet>(&ids, 0);
  SendHub<kNotifySessionStateListChanged>(kUpdatesAlex, 0);
  Settle();
  // The refreshes did run, but the sessions' data is unchanged, so the rows come out equal.
  EXPECT_EQ(Rows(), before);
}

TEST_F(ChatListUpdatesTest, TheRobotsHeadersAddButtonOpensTheRobotLink) {
  Settle();
  CChatListItem* header = list->GetCategoryHeader(3);
  ASSERT_NE(header, nullptr) << "the edition's notice makes the robots' header";
  EXPECT_EQ(HeaderCount(3), 1);
  // Runs the hook a second time by hand; the header count must stay at 1.
  InvokeEditionHook(24, 13, 1, list);
  EXPECT_EQ(HeaderCount(3), 1) << "made once";
  LRESULT handled = 0;
  // Event 2 again, now with 4 for the header's add button and the header row as payload.
  list->OnUIEvent(2, 4, reinterpret_cast<LPARAM>(header), &handled);
  const auto& pages = Host().App().OpenedPages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].first, 5);
  EXPECT_EQ(pages[0].second, u"https://robots.example/add");
}

namespace {

class ChatListOddRobotLinkTest : public ChatListUpdatesTest {
 protected:
  const char* RobotLink() const override { return "file:///etc/passwd"; }
};

}  // namespace

TEST_F(ChatListOddRobotLinkTest, AnAddressOffTheWebIsNotOpened) {
  Settle();
  CChatListItem* header = list->GetCategoryHeader(3);
  // The header is made even with this address, so the refusal happens at the click and not when
  // the list is built.
  ASSERT_NE(header, nullptr);
  LRESULT handled = 0;
  list->OnUIEvent(2, 4, reinterpret_cast<LPARAM>(header), &handled);
  EXPECT_TRUE(Host().App().OpenedPages().empty());
}
