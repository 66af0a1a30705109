// The chat list's model on the signed-in module: which rows the first load makes, of what
// kind and category, a session added again, substitute rows, the starred category's header,
// the list's width in landscape layout, the row opened after a removal, the pruned rows and
// the system-notification row.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "duilib/PaintManagerUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "win32/Win32.h"
#include "support/chat/ChatListPanelTestApi.h"
#include "support/chat/ChatListControllerTestApi.h"

namespace {

using pt::test::ListedRow;

constexpr char16_t kModelMe[] = u"ada.quill@sim.local";
constexpr char16_t kModelAlex[] = u"alex@sim.local";
constexpr char16_t kModelRui[] = u"rui@sim.local";
constexpr char16_t kModelRobot[] = u"standup-bot@sim.local";

Json::Value Parse(const char* text) {
  Json::Value value;
  std::istringstream in(text);
  std::string errors;
  Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
  return value;
}

// The sample's people and chats, plus the rows each kind needs: the user's own chat (the
// user is also a ready robot, which must not make it a robot row), a meeting room that is
// also of buddy type 8, a directory contact, a channel and a robot's chat.
class ChatListModelTest : public pt::test::ChatListFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& buddy : root["buddies"]) {
      const std::string jid = buddy["jid"].asString();
      if (jid == "ada.quill@sim.local") {
        buddy["robot"] = true;
        buddy["robotReady"] = true;
      } else if (jid == "room-harbour@sim.local") {
        buddy["kind"] = 8;
      }
    }
    root["buddies"].append(Parse(R"({"jid": "desk@sim.local", "name": "Front Desk", "kind": 8})"));
    // The sample holds the robot's session already.
    for (const char* id : {"ada.quill@sim.local", "room-harbour@sim.local", "desk@sim.local"}) {
      Json::Value session;
      session["id"] = id;
      root["sessions"].append(session);
    }
    // The channel's and the contact requests' stored marks read inverted: 1 is not starred.
    for (Json::Value& session : root["sessions"]) {
      const std::string id = session["id"].asString();
      if (id == "announce@channels.sim.local") {
        session["channel"] = true;
        session["starMark"] = 1;
      }
    }
    root["buddies"].append(Parse(R"({"jid": "ContactRequestSessionID", "name": "Requests"})"));
    root["sessions"].append(Parse(R"({"id": "ContactRequestSessionID", "starMark": 1})"));
    for (const char* id :
         {"ada.quill@sim.local", "room-harbour@sim.local", "desk@sim.local", "alex@sim.local",
          "announce@channels.sim.local", "open-studio@groups.sim.local"})
      root["messenger"]["chatList"].append(id);
    EditMore(root);
    return true;
  }
  virtual void EditMore(Json::Value& /*root*/) {}

  CChatSessionService* Service() const { return GetChatSessionService(); }
  CChatDataManager* Data() const { return GetChatDataManager(); }
};

}  // namespace

TEST_F(ChatListModelTest, EachSessionGetsItsKindAndCategory) {
  struct Row {
    const char* id;
    int category;
    int kind;
  };
  // The meeting room is kind 5 although it is of buddy type 8 too; the own chat is a robot's
  // id as well and still lies among the other sessions.
  const Row rows[] = {
      {"design-team@groups.sim.local", 1, 3},
      {"ada.quill@sim.local", 2, 7},
      {"room-harbour@sim.local", 2, 5},
      {"desk@sim.local", 2, 11},
      {"alex@sim.local", 2, 2},
      {"launch@groups.sim.local", 2, 3},
      {"announce@channels.sim.local", 2, 4},
      {"standup-bot@sim.local", 3, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const ListedRow* listed = RowOf(row.id);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->category, row.category);
    EXPECT_EQ(listed->kind, row.kind);
  }
  // The public group's row carries the sign.
  ASSERT_NE(list->FindRow(u"open-studio@groups.sim.local"), nullptr);
  EXPECT_TRUE(list->FindRow(u"open-studio@groups.sim.local")->HasPublicSign());
  EXPECT_FALSE(list->FindRow(u"launch@groups.sim.local")->HasPublicSign());
  // Each category's block starts with its header; the robots' header comes with the edition.
  const std::vector<ListedRow> all = Rows();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().kind, 1);
  EXPECT_EQ(all.front().category, 1);
  EXPECT_EQ(HeaderCount(1), 1);
  EXPECT_EQ(HeaderCount(2), 1);
  int category = 0;
  for (const ListedRow& row : all) {
    EXPECT_GE(row.category, category) << row << " lies outside its category's block";
    category = row.category;
  }
}

TEST_F(ChatListModelTest, TheOwnChatMovesToTheStarredCategoryAndNeverToTheRobots) {
  ASSERT_TRUE(Service()->StarSession(kModelMe));
  SendHub<kNotifyStarredSessionsChanged>(0, 0);
  Pump();
  ASSERT_NE(RowOf("ada.quill@sim.local"), nullptr);
  EXPECT_EQ(RowOf("ada.quill@sim.local")->category, 1);
  EXPECT_EQ(RowOf("ada.quill@sim.local")->kind, 7);
  ASSERT_TRUE(Service()->UnstarSession(kModelMe, 0));
  SendHub<kNotifyStarredSessionsChanged>(0, 0);
  Pump();
  ASSERT_NE(RowOf("ada.quill@sim.local"), nullptr);
  EXPECT_EQ(RowOf("ada.quill@sim.local")->category, 2);
}

TEST_F(ChatListModelTest, AddingAListedSessionAgainAnswersItsRowAndArmsTheListedTimerAgain) {
  CChatListItem* row = list->FindRow(kModelAlex);
  ASSERT_NE(row, nullptr);
  Advance(5000);
  ASSERT_FALSE(ChatListControllerTestApi::IsListedTimerArmed(*list));
  EXPECT_EQ(list->AddSessionRow(kModelAlex), row);
  EXPECT_TRUE(ChatListControllerTestApi::IsListedTimerArmed(*list));
  Advance(5000);
  EXPECT_FALSE(ChatListControllerTestApi::IsListedTimerArmed(*list)) << "one shot";
  EXPECT_EQ(list->AddSessionRow(kModelAlex), row);
  EXPECT_TRUE(ChatListControllerTestApi::IsListedTimerArmed(*list)) << "armed again";
  const std::vector<std::string> others = SessionsOf(2);
  EXPECT_EQ(std::count(others.begin(), others.end(), std::string("alex@sim.local")), 1)
      << "still one row";
  EXPECT_EQ(list->AddSessionRow(u""), nullptr);
}

TEST_F(ChatListModelTest, ARobotSessionWithOnlyItsSubstituteRowGetsANewRow) {
  list->RemoveSessionRow(kModelRobot, 0);
  ASSERT_EQ(list->FindRow(kModelRobot), nullptr);
  CChatListItem* substitute = InsertRow(2, kModelRobot, 3, true);
  ASSERT_NE(substitute, nullptr);
  ASSERT_EQ(panel->FindItemForSession(kModelRobot, true), substitute);

  CChatListItem* made = list->AddSessionRow(kModelRobot);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, substitute);
  EXPECT_FALSE(made->IsSubstitute());
  EXPECT_EQ(made->GetCategory(), 3);
  EXPECT_EQ(panel->FindItemForSession(kModelRobot, true), substitute) << "the substitute stays";
}

namespace {

// Nothing starred but the design team, no starred-messages row (nothing is starred while the
// switch holds) and no contact requests.
class ChatListStarredHeaderTest : public ChatListModelTest {
 protected:
  void EditMore(Json::Value& root) override {
    root["messenger"]["values"]["StarredRowConditional"] = 1;
    for (Json::Value& message : root["messages"]) message.removeMember("starred");
  }
};

}  // namespace

TEST_F(ChatListStarredHeaderTest, TheStarredHeaderLeavesWithItsLastRow) {
  ASSERT_EQ(HeaderCount(1), 1);
  ASSERT_EQ(SessionsOf(1), std::vector<std::string>{"design-team@groups.sim.local"});
  EXPECT_FALSE(list->HasStarredRow());
  ASSERT_TRUE(Service()->UnstarSession(u"design-team@groups.sim.local", 0));
  SendHub<kNotifyStarredSessionsChanged>(0, 0);
  Pump();
  EXPECT_EQ(HeaderCount(1), 0) << "no starred content is left";
  EXPECT_EQ(list->GetCategoryHeader(1), nullptr);
  ASSERT_NE(RowOf("design-team@groups.sim.local"), nullptr);
  EXPECT_EQ(RowOf("design-team@groups.sim.local")->category, 2);
}

TEST_F(ChatListModelTest, TheListWidthInLandscapeLayout) {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  ASSERT_NE(frame, nullptr);
  frame->SetLandscapeMode(1);
  Pump();
  ASSERT_TRUE(panel->IsLandscapeMode());
  const int base = panel->GetSeparatorWidth();

  // A dragged width is kept within base + 220 and base + 320, and saved 3 s later.
  struct Drag {
    int width;
    int kept;
  };
  for (const Drag& drag : {Drag{500, base + 320}, Drag{100, base + 220}, Drag{250, 250}}) {
    SCOPED_TRACE(drag.width);
    list->OnListWidthDragged(drag.width);
    EXPECT_EQ(ChatListControllerTestApi::GetListWidth(*list), drag.kept);
  }
  EXPECT_EQ(Data()->LoadChatListWidth(), 0) << "not before 3 s";
  Advance(3000);
  EXPECT_EQ(Data()->LoadChatListWidth(), 250);

  // With nothing stored the width follows the window: 1,020 logical pixels give base + 230.
  ChatListControllerTestApi::SetListWidth(*list, -1);
  Data()->SaveChatListWidth(0);
  WritePrivateProfileStringW(u"chat.recent", u"chat.list.last.width", nullptr,
                             Data()->GetUserClientConfigPath());
  HWND window = ChatListPanelTestApi::GetPaintManager(*panel)->GetPaintWindow();
  ASSERT_NE(window, nullptr);
  RECT rc = {};
  GetWindowRect(window, &rc);
  const UINT dpi = GetDpiForWindow(window);
  RECT client = {};
  GetClientRect(window, &client);
  const int frameWidth = (rc.right - rc.left) - (client.right - client.left);
  SetWindowPos(window, nullptr, 0, 0, static_cast<int>(1020 * dpi / 96) + frameWidth,
               rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  ASSERT_EQ(list->OnListResized(), 1);
  EXPECT_EQ(panel->GetFixedWidth(), base + 230);
}

TEST_F(ChatListModelTest, ABadStoredWidthCountsAsNoneAndNoWidthBelowOneIsWritten) {
  const Vrel::CStringW path = Data()->GetUserClientConfigPath();
  ASSERT_FALSE(path.IsEmpty());
  for (const char16_t* stored : {u"-5", u"99999999999", u"0", u"10001", u"12x"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(stored));
    ASSERT_TRUE(WritePrivateProfileStringW(u"chat.recent", u"chat.list.last.width", stored, path));
    EXPECT_EQ(Data()->LoadChatListWidth(), 0);
  }
  EXPECT_FALSE(Data()->SaveChatListWidth(0));
  EXPECT_FALSE(Data()->SaveChatListWidth(-5));
  WCHAR text[32] = {};
  GetPrivateProfileStringW(u"chat.recent", u"chat.list.last.width", u"", text, 32, path);
  EXPECT_EQ(Vrel::CStringW(text), Vrel::CStringW(u"12x")) << "nothing written";
  ASSERT_TRUE(Data()->SaveChatListWidth(10000));
  EXPECT_EQ(Data()->LoadChatListWidth(), 10000);

  // A stored width outside the range is no width: the list follows the window.
  ASSERT_TRUE(
      WritePrivateProfileStringW(u"chat.recent", u"chat.list.last.width", u"99999999999", path));
  GetMainFrameDataModel()->SetLandscapeMode(1);
  Pump();
  ChatListControllerTestApi::SetListWidth(*list, -1);
  list->OnListResized();
  EXPECT_EQ(ChatListControllerTestApi::GetListWidth(*list), -1);
}

TEST_F(ChatListModelTest, AStoredLastSessionLongerThanTheLimitCountsAsNone) {
  const std::u16string longId = std::u16string(300, u'a') + u"@sim.local";
  ASSERT_TRUE(Data()->SaveLastSession(longId.c_str()));
  EXPECT_TRUE(Data()->LoadLastSession().IsEmpty()) << "cut short it could name another chat";
  const std::u16string fits = std::u16string(250, u'b') + u"@sim.l";
  ASSERT_TRUE(Data()->SaveLastSession(fits.c_str()));
  EXPECT_EQ(Data()->LoadLastSession(), Vrel::CStringW(fits.c_str()));
}

TEST_F(ChatListModelTest, RemovingTheSelectedRowOpensTheNextUnlessTheListHasTheFocus) {
  struct Case {
    const char* name;
    bool listFocused;
    bool dockingOut;
    bool opened;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"the list has the focus", true, false, false},
      {"a dock-out runs", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(chat->OpenChatSession(kModelAlex, 0, 1), nullptr);
    ASSERT_NE(chat->OpenChatSession(kModelRui, 0, 1), nullptr);
    Pump();
    CChatListItem* rui = list->FindRow(kModelRui);
    ASSERT_NE(rui, nullptr);
    const int index = panel->IndexOfRow(rui);
    CChatListItem* next = panel->FindSessionRowNear(index + 1);
    ASSERT_NE(next, nullptr);
    const Vrel::CStringW nextId = next->GetSessionId();
    // rui is selected but not current: the user looks at the starred design team.
    ASSERT_NE(chat->OpenChatSession(u"design-team@groups.sim.local", 0, 1), nullptr);
    list->SelectSessionRow(kModelRui, 0);
    if (c.listFocused) panel->GetList()->SetFocus();
    if (c.dockingOut) list->SetDockingOut(true);
    list->RemoveSessionRow(kModelRui, 1);
    Pump();
    EXPECT_EQ(chat->GetCurrentSessionId() == nextId, c.opened) << pt::Utf16ToUtf8(nextId.View());
    EXPECT_TRUE(ChatListControllerTestApi::IsSelectNext(*list));
    EXPECT_FALSE(ChatListControllerTestApi::IsDockingOut(*list));
    list->AddSessionRow(kModelRui);
  }
}

namespace {

// A robot in the list that left the robots, a hidden buddy, a robot that is not ready, a
// departed account and a chat whose broadcast is still pending.
class ChatListPruneTest : public ChatListModelTest {
 protected:
  void EditMore(Json::Value& root) override {
    root["buddies"].append(
        Parse(R"({"jid": "hidden@sim.local", "name": "Hid", "hiddenFromChat": true})"));
    root["buddies"].append(
        Parse(R"({"jid": "gone3@sim.local", "name": "Gone", "accountStatus": 3})"));
    Json::Value exBot;
    exBot["id"] = "ex-bot@sim.local";
    root["buddies"].append(Parse(R"({"jid": "ex-bot@sim.local", "name": "Former Bot"})"));
    root["sessions"].append(exBot);
    for (const char* id : {"hidden@sim.local", "gone3@sim.local", "poll-bot@sim.local"}) {
      Json::Value session;
      session["id"] = id;
      root["sessions"].append(session);
      root["messenger"]["chatList"].append(id);
    }
  }
};

}  // namespace

TEST_F(ChatListPruneTest, RowsThatMustNotBeListedGoWhenTheListLoads) {
  // Rules 1, 3 and 4: the hidden buddy, the robot that is not ready, the departed account.
  for (const char* id : {"hidden@sim.local", "poll-bot@sim.local", "gone3@sim.local"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(RowOf(id), nullptr);
  }
  // Rule 2: a robot row whose session is no robot's (any more).
  ASSERT_NE(InsertRow(2, u"ex-bot@sim.local", 3, false), nullptr);
  // Rule 5: a chat with a pending broadcast that is not a broadcast group.
  Data()->MarkPending(kModelAlex, 2);
  list->ScheduleReload(0, 1);
  EXPECT_EQ(list->FindRow(u"ex-bot@sim.local"), nullptr);
  EXPECT_EQ(list->FindRow(kModelAlex), nullptr);
  EXPECT_NE(list->FindRow(kModelRobot), nullptr) << "a robot's row stays";
  EXPECT_NE(list->FindRow(kModelRui), nullptr) << "a plain chat stays";
}

TEST_F(ChatListModelTest, TheSystemNotificationRowFollowsTheRequestsTheirFlagAndTheStar) {
  // The sample's contact requests bring the row, among the other sessions.
  ASSERT_TRUE(list->HasSystemNotificationRow());
  CChatListItem* row = list->GetSystemNotificationRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetCategory(), 2);
  EXPECT_EQ(row->GetKind(), 10);
  EXPECT_TRUE(row->GetSessionId().IsEmpty());

  // Closed, the requests are marked seen and the flag keeps the row away while none is unread;
  // a remembered last session of the row is forgotten.
  list->RemoveSystemNotificationRow();
  EXPECT_FALSE(list->HasSystemNotificationRow());
  ASSERT_TRUE(Data()->SaveLastSession(u"special_session_system_notification"));
  list->UpdateSystemNotificationRow();
  EXPECT_FALSE(list->HasSystemNotificationRow());
  EXPECT_TRUE(Data()->LoadLastSession().IsEmpty());

  // Starred, the row comes back anyway, among the starred.
  ASSERT_TRUE(Service()->StarSession(u"ContactRequestSessionID"));
  list->UpdateSystemNotificationRow();
  ASSERT_TRUE(list->HasSystemNotificationRow());
  EXPECT_EQ(list->GetSystemNotificationRow()->GetCategory(), 1);
  EXPECT_EQ(HeaderCount(1), 1);
}

namespace {

class ChatListNoRequestsTest : public ChatListModelTest {
 protected:
  void EditMore(Json::Value& root) override { root["systemNotices"] = Json::arrayValue; }
};

}  // namespace

TEST_F(ChatListNoRequestsTest, WithoutRequestsTheRowIsNotListed) {
  EXPECT_FALSE(list->HasSystemNotificationRow());
  Host().Script().SetSystemNotificationFlag(0);
  list->UpdateSystemNotificationRow();
  EXPECT_FALSE(list->HasSystemNotificationRow()) << "the newest request's time is 0";
}

TEST_F(ChatListModelTest, TheDataManagerTellsTheMessengersStateAndTheAllFilesPage) {
  EXPECT_FALSE(Data()->IsMessengerStateTwo());
  EXPECT_FALSE(Data()->IsAllFilesEnabled()) << "the backend offers no all-files page";
  EXPECT_FALSE(list->IsAllFilesRowWanted());
  Host().Script().SetMessengerState(2);
  EXPECT_TRUE(Data()->IsMessengerStateTwo());
  EXPECT_FALSE(list->IsAllFilesRowWanted());
}
