// A meeting room's chat page: the room range of page ids, the meet and call buttons as the
// contact's data and the user's meeting set them, the clicks, the date lines labelled again
// after midnight, the return to the bottom, and the one message menu the room pages share.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/SessionPagesFixture.h"
#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/list/ChatKavoRoomController.h"
#include "chat/list/ChatKavoRoomPanel.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IPTUIMeetingManager.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ResourceText.h"
#include "support/module/PTUIManagerTestApi.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "support/chat/ChatMessageListHelperTestApi.h"
#include "support/chat/ChatKavoRoomControllerTestApi.h"
#include "support/chat/ChatKavoRoomPanelTestApi.h"

namespace {

// The boardroom is not added in this fixture, whereas the lobby exists only because EditDataSet
// appends it. The third id is a person's, used where a test needs a page that is not a room's, or
// a chat to leave the room for.
constexpr WCHAR kRoomBoard[] = u"boardroom@rooms.sim.local";
constexpr WCHAR kRoomLobby[] = u"lobby@rooms.sim.local";
constexpr WCHAR kRoomPlain[] = u"alex@sim.local";

// A null id becomes an empty string, because building a std::u16string from a null pointer is
// undefined.
std::string RoomU8(const WCHAR* text) { return pt::Utf16ToUtf8(text ? text : u""); }

// The meeting controls: what meetings start with, and each meeting asked for as one line.
class RoomMeetingControls : public IMeetingControlUIManager {
 public:
  // Answered for whichever id is asked. A test that changes it must also send the video
  // notification before it checks the button's picture.
  BOOL video = TRUE;
  std::vector<std::string> calls;
  BOOL StartMeetingByNumber(LONGLONG) override { return FALSE; }
  void Prepare() override {}
  void Open(int) override {}
  BOOL CallRoomSystem(const WCHAR*, int, int, int) override { return FALSE; }
  BOOL StartMeetingWithBuddy(const WCHAR*, int, int) override { return FALSE; }
  BOOL GetVideoPreference(const WCHAR*) override { return video; }
  BOOL StartMeetingWithSession(const WCHAR* sessionId, int flag, BOOL videoOn) override {
    calls.push_back("meet " + RoomU8(sessionId) + " " + std::to_string(flag) + " " +
                    std::to_string(videoOn));
    return TRUE;
  }
};

// Hands out the meeting controls and null for every other manager. It keeps a plain pointer and
// does not own the controls, so they have to outlive it.
class RoomMeetingManager : public IPTUIMeetingManager {
 public:
  explicit RoomMeetingManager(IMeetingControlUIManager* control) : m_control(control) {}
  IDirectShareUIManager* GetDirectShareUIManager() override { return nullptr; }
  IMeetingControlUIManager* GetMeetingControlUIManager() override { return m_control; }
  IMeetingListUIManager* GetMeetingListUIManager() override { return nullptr; }
  IMeetingScheduleUIManager* GetMeetingScheduleUIManager() override { return nullptr; }
  IRecordControlUIManager* GetRecordControlUIManager() override { return nullptr; }

 private:
  IMeetingControlUIManager* m_control;
};

class ChatKavoRoomPageTest : public pt::test::SessionPagesFixture {
 protected:
  // A second meeting room whose account is deactivated and that has no number.
  bool EditDataSet(Json::Value& root) override {
    // The base class edits first, so the lobby is appended to whatever list of buddies it leaves.
    SessionPagesFixture::EditDataSet(root);
    Json::Value lobby;
    lobby["jid"] = "lobby@rooms.sim.local";
    lobby["name"] = "Lobby";
    lobby["contact"] = false;
    lobby["meetingRoom"] = true;
    // This value makes the account a deactivated one: the room's meet button is then shown but
    // disabled. No number is set either, and that hides the call button.
    lobby["accountStatus"] = 1;
    root["buddies"].append(lobby);
    return true;
  }
  void TearDown() override {
    // The original manager goes back before the base class tears down, and before the fixture's
    // members are destroyed, since the installed double points at the member meetings.
    UninstallMeetingControls();
    SessionPagesFixture::TearDown();
  }

  // The cast yields null both when the id has no page and when its page is of another kind. A null
  // alone therefore does not tell which, and a test that cares also looks up the page id.
  CChatKavoRoomController* Room(const WCHAR* jid) {
    return dynamic_cast<CChatKavoRoomController*>(pages->GetSessionHost(jid));
  }
  // Opens the chat and lets the pending messages run before looking up the page, so callers see it
  // settled. The result may be null and has to be checked.
  CChatKavoRoomController* OpenRoom(const WCHAR* jid) {
    chat->OpenChatSession(jid, 0, 1);
    Pump();
    return Room(jid);
  }
  // An ASSERT in a helper leaves only the helper, not the test. If the registry is missing,
  // m_installed stays false and the later uninstall does nothing.
  void InstallMeetingControls() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    ASSERT_NE(registry, nullptr);
    m_original = PTUIManagerTestApi::ReplaceMeetingManager(
        registry, std::make_unique<RoomMeetingManager>(&meetings));
    m_installed = true;
  }
  void UninstallMeetingControls() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    // The flag decides, not m_original, and it is cleared whatever happens, so a second call has
    // no effect.
    if (m_installed && registry)
      PTUIManagerTestApi::ReplaceMeetingManager(registry, std::move(m_original));
    m_installed = false;
  }
  // Clicks the middle of the control through its window instead of calling a handler, so layout
  // and hit testing take part. With left 100 and right 180, x is 140. A hidden control is refused
  // first, because a click at its place could land on something else.
  void ClickControl(DuiLib::CControlUI* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->IsVisible());
    const RECT rc = control->GetPos();
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    HWND hwnd = control->GetManager()->GetPaintWindow();
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::Click(hwnd, x, y);
    Pump();
  }
  // Counts the lines equal to the call from index since onwards. Callers take the log's size just
  // before acting: with 12 lines logged by then, counting starts at index 12 and earlier calls do
  // not show up. The whole line must match, arguments included.
  size_t Logged(size_t since, const std::string& call) {
    size_t count = 0;
    const auto& lines = Host().Messenger().Calls().Lines();
    for (size_t i = since; i < lines.size(); ++i) count += lines[i] == call;
    return count;
  }
  // A call record of the room, added as the room's message list adds one.
  static CMessageItemBase* AddCall(CChatKavoRoomPanel* panel, const WCHAR* id, int64_t seconds) {
    // The record goes straight to the panel's add handler, because the controller's own AddMessage
    // puts no row in a room's list. The result may be null.
    ChatMessageInfo record;
    record.sessionId = kRoomBoard;
    record.messageId = id;
    record.senderJid = kRoomBoard;
    record.kind = 51;
    record.bodyText = u"Call ended";
    record.sendTime = seconds;
    // The sort time is in milliseconds while the send time is in seconds: 1700000000 becomes
    // 1700000000000. Both must name the same moment.
    record.sortTime = seconds * 1000;
    return ChatKavoRoomPanelTestApi::GetAddMessageHandler(*panel)->AddMessage(
        record, ChatKavoRoomPanelTestApi::GetList(*panel), false);
  }
  // Collects the texts in row order. System rows that are not date lines are passed over, and a
  // null list gives an empty result.
  static std::vector<std::u16string> DateLines(CChatKavoRoomPanel* panel) {
    std::vector<std::u16string> out;
    CListUIEx* list = ChatKavoRoomPanelTestApi::GetList(*panel);
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* item = dynamic_cast<CSystemMsgItemUI*>(list->GetItemAt(i)))
        if (item->IsDateLine()) out.emplace_back(item->GetMessageText().GetString());
    return out;
  }
  static std::u16string Text(UINT id) { return std::u16string(module_res::Text(id).GetString()); }
  // Moves the clock by whole days as a busy thread would: no timer runs on the way.
  static void ElapseDays(int days) {
    // One day is 86,400,000 ms. The cast comes before the multiplication to keep it in 64 bits; as
    // an int it would overflow from 25 days on (2,160,000,000).
    pt::testing::ElapseBusy(static_cast<ULONGLONG>(days) * 24 * 3600 * 1000);
  }

  // A member of the fixture, not a local of a test, because the installed manager refers to it
  // until TearDown.
  RoomMeetingControls meetings;

 private:
  std::unique_ptr<IPTUIMeetingManager> m_original;
  // Kept apart from m_original because the manager that was replaced may itself be null, so an
  // empty pointer does not mean that nothing was installed.
  bool m_installed = false;
};

}  // namespace

TEST_F(ChatKavoRoomPageTest, AMeetingRoomOpensTheRoomPageWithItsButtons) {
  CChatKavoRoomController* room = OpenRoom(kRoomBoard);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetControllerId(), CChatPageController::kFirstRoomPageId);
  EXPECT_EQ(pages->FindPageId(kRoomBoard), CChatPageController::kFirstRoomPageId);
  CChatKavoRoomPanel* panel = room->GetPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(ChatKavoRoomPanelTestApi::GetList(*panel), nullptr);
  EXPECT_TRUE(panel->IsVisible());
  // Its list is a chat's: a removed message leaves it.
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetListHelper(*panel).GetListKind(),
            CChatMessageListHelper::kListOther);
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetListHelper(*panel).GetPaintManager(), panel->GetManager());
  // Another room takes the next id of the range; a chat with a person a message page.
  CChatKavoRoomController* lobby = OpenRoom(kRoomLobby);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->GetControllerId(), CChatPageController::kFirstRoomPageId + 1);
  chat->OpenChatSession(kRoomPlain, 0, 1);
  // Null because the page is not a room controller, not because it is missing: the next check
  // finds its id in the message range.
  EXPECT_EQ(Room(kRoomPlain), nullptr);
  EXPECT_EQ(pages->FindPageId(kRoomPlain), CChatPageController::kFirstMessagePageId);

  struct Row {
    const char* name;
    const WCHAR* jid;
    bool meetShown, meetEnabled, callShown, callEnabled;
  };
  const Row rows[] = {
      {.name = "a room with a number",
       .jid = kRoomBoard,
       .meetShown = true,
       .meetEnabled = true,
       .callShown = true,
       .callEnabled = true},
      {.name = "a deactivated room without a number",
       .jid = kRoomLobby,
       .meetShown = true,
       .meetEnabled = false,
       .callShown = false,
       .callEnabled = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both rooms were opened above, so the buttons are read after a return to each page.
    CChatKavoRoomController* page = OpenRoom(row.jid);
    ASSERT_NE(page, nullptr);
    DuiLib::CButtonUI* meet = ChatKavoRoomPanelTestApi::GetMeetButton(*page->GetPanel());
    DuiLib::CButtonUI* call = ChatKavoRoomPanelTestApi::GetCallButton(*page->GetPanel());
    ASSERT_NE(meet, nullptr);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(meet->IsVisible(), row.meetShown);
    EXPECT_EQ(meet->IsEnabled(), row.meetEnabled);
    EXPECT_EQ(call->IsVisible(), row.callShown);
    EXPECT_EQ(call->IsEnabled(), row.callEnabled);
    EXPECT_EQ(std::u16string(meet->GetText().GetData()), Text(chat_res::kStringContactPageMeet));
    EXPECT_EQ(std::u16string(call->GetText().GetData()), Text(chat_res::kStringContactPageCall));
  }
}

TEST_F(ChatKavoRoomPageTest, ANewMessageOfTheRoomAddsNothingThroughItsHost) {
  CChatKavoRoomController* room = OpenRoom(kRoomBoard);
  ASSERT_NE(room, nullptr);
  Host().Script().DeliverMessage(kRoomBoard, u"a call came in");
  Pump();
  ChatMessageInfo record;
  record.sessionId = kRoomBoard;
  record.messageId = u"direct-1";
  record.sendTime = Vrel::Time::ToTimeT(Vrel::Time::Now());
  EXPECT_EQ(room->AddMessage(record), 1);
  // Zero after both routes, the delivered message and the direct call. The 1 returned by
  // AddMessage therefore does not mean that a row was added.
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetList(*room->GetPanel())->GetCount(), 0);
  // Sessions changes: reasons 1 and 2 are taken, others are the message page's.
  EXPECT_EQ(room->OnSessionChanged(1), 1);
  EXPECT_EQ(room->OnSessionChanged(2), 1);
  EXPECT_EQ(room->OnSessionChanged(4), 0);
}

TEST_F(ChatKavoRoomPageTest, TheMeetButtonFollowsTheUsersMeeting) {
  CChatKavoRoomController* room = OpenRoom(kRoomBoard);
  ASSERT_NE(room, nullptr);
  DuiLib::CButtonUI* meet = ChatKavoRoomPanelTestApi::GetMeetButton(*room->GetPanel());
  ASSERT_NE(meet, nullptr);
  struct Row {
    const char* name;
    int state, type;
    bool enabled;
    UINT text;
  };
  // The rows run in this order on one open page, so each starts from the state the previous one
  // left. The second and third differ only in the type, which shows that it disables the button
  // but leaves the join text. The last shows that the button gets its first text back.
  const Row rows[] = {
      {.name = "a meeting starts",
       .state = 1,
       .type = 0,
       .enabled = false,
       .text = chat_res::kStringContactPageMeet},
      {.name = "a meeting runs",
       .state = 2,
       .type = 0,
       .enabled = true,
       .text = chat_res::kStringJoinMeetingTip},
      {.name = "a meeting of type 16 runs",
       .state = 2,
       .type = 16,
       .enabled = false,
       .text = chat_res::kStringJoinMeetingTip},
      {.name = "no meeting",
       .state = 0,
       .type = 0,
       .enabled = true,
       .text = chat_res::kStringContactPageMeet},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The type is set before the state change is announced, so that it is already in place when
    // the button is updated.
    Host().Script().SetMeetingType(row.type);
    Host().Script().MeetingStateChanged(row.state);
    Pump();
    EXPECT_TRUE(meet->IsVisible());
    EXPECT_EQ(meet->IsEnabled(), row.enabled);
    EXPECT_EQ(std::u16string(meet->GetText().GetData()), Text(row.text));
  }
}

TEST_F(ChatKavoRoomPageTest, TheButtonsRefreshTheRoomAndStartAMeetingOrCall) {
  CChatKavoRoomController* room = OpenRoom(kRoomBoard);
  ASSERT_NE(room, nullptr);
  CChatKavoRoomPanel* panel = room->GetPanel();
  // Without the meeting manager the meet click only refreshes the room's details.
  size_t mark = Host().Messenger().Calls().Lines().size();
  ClickControl(ChatKavoRoomPanelTestApi::GetMeetButton(*panel));
  EXPECT_EQ(Logged(mark, "RefreshBuddyInfo(boardroom@rooms.sim.local,0)"), 1u);

  // Installed only now, because the click above has to find no meeting manager. TearDown puts the
  // original back.
  InstallMeetingControls();
  struct Row {
    const char* name;
    BOOL video;
    const WCHAR* picture;
    const char* meeting;
  };
  const Row rows[] = {
      {"with video", TRUE, chat_res::kImageRoomMeetVideo, "meet boardroom@rooms.sim.local 1 1"},
      {"without video", FALSE, chat_res::kImageRoomMeetNoVideo,
       "meet boardroom@rooms.sim.local 1 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set before the notification, since the update it triggers has to find the new choice.
    meetings.video = row.video;
    meetings.calls.clear();
    // The choice of video changed: the buttons are updated with its pictures.
    CNotificationCenter::GetInstance()->SendNotification(kNotifyStartWithVideoChanged, 0, 0);
    // Nothing is pumped in between, so the picture must have changed by the time SendNotification
    // returns. The image string may hold more than the picture's name, hence the search within it.
    EXPECT_NE(std::u16string(ChatKavoRoomPanelTestApi::GetMeetButton(*panel)->GetForeImage())
                  .find(row.picture),
              std::u16string::npos);
    // Taken after the notification, so that only calls made by the click are counted.
    mark = Host().Messenger().Calls().Lines().size();
    ClickControl(ChatKavoRoomPanelTestApi::GetMeetButton(*panel));
    EXPECT_EQ(Logged(mark, "RefreshBuddyInfo(boardroom@rooms.sim.local,0)"), 1u);
    EXPECT_EQ(meetings.calls, std::vector<std::string>{row.meeting});
  }
  // The call goes to the phone manager and starts no meeting.
  meetings.calls.clear();
  ClickControl(ChatKavoRoomPanelTestApi::GetCallButton(*panel));
  EXPECT_TRUE(meetings.calls.empty());
}

// The first activation of a page neither labels its date lines again nor scrolls; a later one
// labels them for the new day.
TEST_F(ChatKavoRoomPageTest, DateLinesAreLabelledAgainOnLaterActivations) {
  // Creates the page without activating it. Opening the room through OpenRoom would use up the
  // first activation, which is the one under test here.
  CChatPageController::PageEntry* entry = pages->GetSessionPage(kRoomBoard, true);
  ASSERT_NE(entry, nullptr);
  auto* room = dynamic_cast<CChatKavoRoomController*>(entry->controller);
  ASSERT_NE(room, nullptr);
  Pump();
  CChatKavoRoomPanel* panel = room->GetPanel();
  ASSERT_NE(panel, nullptr);
  // A single call stamped with the current time, so the list has exactly one date line and it
  // reads today.
  ASSERT_NE(AddCall(panel, u"call-1", Vrel::Time::ToTimeT(Vrel::Time::Now())), nullptr);
  EXPECT_EQ(DateLines(panel), std::vector<std::u16string>{Text(chat_res::kStringToday)});

  ElapseDays(1);
  chat->OpenChatSession(kRoomBoard, 0, 1);
  Pump();
  // The flag is used up although the activation changed nothing visible: the line still says today
  // for a call that is now a day old.
  EXPECT_FALSE(ChatKavoRoomControllerTestApi::IsFirstActivation(*room));
  EXPECT_EQ(DateLines(panel), std::vector<std::u16string>{Text(chat_res::kStringToday)})
      << "the first activation leaves the lines";

  // Going to another chat and back makes this the second activation, and the call is now one day
  // old.
  chat->OpenChatSession(kRoomPlain, 0, 1);
  chat->OpenChatSession(kRoomBoard, 0, 1);
  Pump();
  EXPECT_EQ(DateLines(panel), std::vector<std::u16string>{Text(chat_res::kStringYesterday)});

  // A further midnight: yesterday's line reads its date.
  ElapseDays(1);
  chat->OpenChatSession(kRoomPlain, 0, 1);
  chat->OpenChatSession(kRoomBoard, 0, 1);
  Pump();
  const std::vector<std::u16string> lines = DateLines(panel);
  // Still one line for the one call: activation changes the text of the existing line and adds
  // none. The exact date text is not checked, only that it is neither of the two labels nor empty.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0], Text(chat_res::kStringYesterday));
  EXPECT_NE(lines[0], Text(chat_res::kStringToday));
  EXPECT_FALSE(lines[0].empty());
}

TEST_F(ChatKavoRoomPageTest, APageLeftAtTheBottomReturnsThere) {
  CChatKavoRoomController* room = OpenRoom(kRoomBoard);
  ASSERT_NE(room, nullptr);
  CChatKavoRoomPanel* panel = room->GetPanel();
  CListUIEx* list = ChatKavoRoomPanelTestApi::GetList(*panel);
  const int64_t now = Vrel::Time::ToTimeT(Vrel::Time::Now());
  // Shared by all runs of the lambda, so ids and times never repeat: the first run makes call-0 to
  // call-39, the next starts at call-40. Each call is one second later than the last, and even the
  // sixtieth, at now - 7141, lies in the past.
  int added = 0;
  auto addCalls = [&](int count) {
    for (int i = 0; i < count; ++i, ++added) {
      Vrel::CStringW id;
      id.Format(u"call-%d", added);
      // Rows of a known height, whatever the headless text measures: the height a call row
      // fits itself to once in view (its body under the 20-unit header line), so that
      // scrolling does not change the list's range.
      if (CMessageItemBase* item = AddCall(panel, id, now - 7200 + added))
        item->SetFixedHeight(CIncomingCallMsgItemUI::kCallBodyHeight + 20);
    }
    // Lays the list out again at 300 by 400, so that the scroll range takes in the new rows even
    // while the page is hidden.
    list->SetPos({0, 0, 300, 400});
  };
  addCalls(40);
  ASSERT_GT(list->GetScrollRange().cy, 0) << "the list scrolls";
  struct Row {
    const char* name;
    bool leftAtBottom;
  };
  for (const Row& row : {Row{"left at the bottom", true}, Row{"left scrolled up", false}}) {
    SCOPED_TRACE(row.name);
    // The range's height is the largest scroll offset, so scrolling to it is the bottom; 0 is the
    // top.
    list->SetScrollPos({0, row.leftAtBottom ? list->GetScrollRange().cy : 0});
    ASSERT_EQ(room->IsScrolledToBottom() != 0, row.leftAtBottom);
    // Leaving is the moment that counts: the page has to remember here whether it stood at the
    // bottom, because the list is moved before the return.
    chat->OpenChatSession(kRoomPlain, 0, 1);
    // Meanwhile more calls come and the hidden list stands at its top.
    addCalls(10);
    // Wipes out the old position. If the page ends at the bottom, the return must have scrolled it
    // there, past the ten new rows as well.
    list->SetScrollPos({0, 0});
    ASSERT_EQ(room->IsScrolledToBottom(), 0);
    chat->OpenChatSession(kRoomBoard, 0, 1);
    // The layout comes before Pump, so that anything the return left pending works with an
    // up-to-date scroll range.
    list->SetPos({0, 0, 300, 400});
    Pump();
    EXPECT_EQ(room->IsScrolledToBottom() != 0, row.leftAtBottom);
  }
}

TEST_F(ChatKavoRoomPageTest, RoomPagesShareOneMessageMenu) {
  // The menu does not exist until a room page does; opening the fixture alone creates none.
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetSharedMenu(), nullptr);
  ASSERT_NE(OpenRoom(kRoomBoard), nullptr);
  Skarn::CSafeDrawMenu* menu = ChatKavoRoomPanelTestApi::GetSharedMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(OpenRoom(kRoomLobby), nullptr);
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetSharedMenu(), menu) << "the second page joins it";
  // The second page's list helper must hold the same menu, not just the panel class.
  EXPECT_EQ(ChatMessageListHelperTestApi::GetMessageMenu(
                ChatKavoRoomPanelTestApi::GetListHelper(*Room(kRoomLobby)->GetPanel())),
            menu);
  // The page that opened first closes first, so the menu has to outlive the page that created it.
  // Nothing is pumped after either close, so each page must let go of the menu within
  // CloseSession.
  ASSERT_TRUE(chat->CloseSession(kRoomBoard));
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetSharedMenu(), menu) << "one page still uses it";
  ASSERT_TRUE(chat->CloseSession(kRoomLobby));
  EXPECT_EQ(ChatKavoRoomPanelTestApi::GetSharedMenu(), nullptr) << "the last page released it";
}
