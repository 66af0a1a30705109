// The panel's menu commands and the menus it opens from its tool bar and header, through the
// window: the two option items, the storage services' upload pages, pins and unread marks of
// the message menu's target, the upload menu's entries, a meeting started or joined from the
// meet button, the group confirmation's answers, the name's edit right, and the shared menus
// of a panel that goes while one is up.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "ComposeBoxFixture.h"
#include "chat/ResourceIds.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/ButtonUI.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/SimAppModule.h"
#include "sim/SimConfModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SimWebService.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "skarn/DrawMenu.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/FileDialogs.h"
#include "vadorar/AppPropData.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/ChatMessageListHelperTestApi.h"

namespace {

// The session behind the fixture's `panel`: what that panel asks the messenger or the meeting
// module for is recorded with this id.
constexpr WCHAR kMenuAlex[] = u"alex@sim.local";
constexpr WCHAR kMenuDesign[] = u"design-team@groups.sim.local";

// Drives the panel through OnMenuCommand, through real clicks, or through answers to a shown menu,
// then compares what the simulated host recorded. `panel`, `hwnd`, Find, Open, Pump and Advance
// come from the base fixture. Showings and file dialogs are recorded outside the fixture, so they
// are reset on both sides of each test.
class MessagePanelMenuCommandsTest : public pt::test::ComposeBoxFixture {
 protected:
  void SetUp() override {
    // The base comes first because it opens the panel; the resets after it make the exact counts
    // of showings and dialogs in the tests start from zero.
    ComposeBoxFixture::SetUp();
    pt::testing::ResetDrawMenus();
    pt::testing::ResetFileDialogs();
  }
  void TearDown() override {
    // Drops leftover showings and queued dialog answers, such as the one a menu row of the upload
    // button test never uses.
    pt::testing::ResetDrawMenus();
    pt::testing::ResetFileDialogs();
    ComposeBoxFixture::TearDown();
  }
  // Calls are recorded as text like "Name(arg,arg)". Passing the prefix with its opening bracket
  // keeps a longer name with the same beginning from matching. The order of the calls is kept.
  std::vector<std::string> CallsStarting(const std::string& prefix) {
    std::vector<std::string> found;
    // rfind with position 0 can only match at the start of the line, so it works as a starts-with
    // test.
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
  // Pairs of a page number and the address opened, oldest first. The list grows over the whole
  // test, so a loop has to compare with an earlier size.
  std::vector<std::pair<int, std::u16string>> Pages() { return Host().App().OpenedPages(); }
  // Gives direct access to the simulated session's fields. The cast yields null for anything but a
  // simulator session, and callers use the result unchecked, so pass ids that the data set holds.
  sim::SimSession* SimSessionOf(const WCHAR* id) {
    return dynamic_cast<sim::SimSession*>(Host().Messenger().FindSession(id));
  }
  // The commands of the items of the showing, in order.
  static std::vector<UINT> Commands(const pt::testing::DrawMenuShowing& showing) {
    std::vector<UINT> ids;
    for (const Skarn::CDrawMenuItem& item : showing.items) ids.push_back(item.nID);
    return ids;
  }
  // The texts of the requests with exactly this name. For JoinRunningMeeting the text is the
  // session's id. Unlike the messenger's calls, nothing here clears these between the rows of a
  // test.
  std::vector<std::string> ConfRequests(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& request : Host().Conf().Requests())
      if (request.name == name) found.push_back(pt::Utf16ToUtf8(request.text));
    return found;
  }
};

// ---- the option items ----

TEST_F(MessagePanelMenuCommandsTest, TheCaptureOptionFlipsEachTimeAndIsStoredEachTime) {
  ASSERT_NE(g_pCaptureOptionMenu, nullptr);
  ASSERT_TRUE(g_pCaptureOptionMenu->GetMenuChecked(53)) << "on for a fresh profile";
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  // Set up before the first flip, since the loop expects an announcement from every flip, and the
  // list is emptied so that none from opening the panel counts.
  pt::testing::SetScreenReaderRunning(true);
  pt::testing::ClearAccAnnouncements();
  for (const char* stored : {"false", "true"}) {
    SCOPED_TRACE(stored);
    panel->OnMenuCommand(53);
    const bool on = std::string(stored) == "true";
    EXPECT_EQ(g_pCaptureOptionMenu->GetMenuChecked(53) != 0, on);
    // The check box is a picture of its own beside the checked flag, so a flip has to change both
    // or the menu would show the old state.
    EXPECT_EQ(g_pCaptureOptionMenu->GetMenuItem(53)->strIcon,
              DuiLib::CDuiString(on ? chat_res::kImageCheckboxChecked
                                    : chat_res::kImageCheckboxUnchecked));
    Vrel::CStringW value;
    // Read from the profile store itself, not from the menu: this shows that each flip is written
    // at once and not only when the panel closes.
    ASSERT_TRUE(
        store->GetProperty(u"pt.kavo.screencapture_option_minimize", value, u"KavoChat", 0, 0));
    EXPECT_EQ(pt::Utf16ToUtf8(value.GetString()), stored);
    ASSERT_FALSE(pt::testing::AccAnnouncements().empty());
    // The spoken text is the new state, then a space, then the option's label.
    EXPECT_EQ(pt::testing::AccAnnouncements().back().text,
              (module_res::Text(on ? chat_res::kStringChecked : chat_res::kStringUnchecked) + u" " +
               module_res::Text(chat_res::kStringCaptureHidesWindow))
                  .View());
  }
}

// One command has to reach three places: the shared meeting choice, the menu's check and the
// picture on the meet button. From the initial 1, the first pass expects 0 and the second 1 again.
TEST_F(MessagePanelMenuCommandsTest, TheMeetOptionSetsTheVideoChoiceAndTheMeetButtonsPicture) {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  ASSERT_NE(options, nullptr);
  ASSERT_EQ(options->IsStartWithVideo(), 1);
  auto* meet = dynamic_cast<DuiLib::CButtonUI*>(Find(panel, u"btn_meet"));
  ASSERT_NE(meet, nullptr);
  const struct {
    int video;
    const char* picture;
  } steps[] = {{0, "video_off_normal.svg"}, {1, "video_on_normal.svg"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.picture);
    panel->OnMenuCommand(100);
    EXPECT_EQ(options->IsStartWithVideo(), step.video);
    EXPECT_EQ(g_pMeetOptionMenu->GetMenuChecked(100) != 0, step.video == 1);
    // Only the file name is searched for, since the button's image string may hold more than that.
    EXPECT_NE(pt::Utf16ToUtf8(meet->GetForeImage()).find(step.picture), std::string::npos);
  }
}

// ---- the storage services' upload pages ----

TEST_F(MessagePanelMenuCommandsTest, AnUploadFromAThreadsReplyBoxGoesToThatThreadOnce) {
  ChatMsgPanelTestApi::SetUploadThreadId(*panel, u"m-7");
  panel->OnMenuCommand(92);
  // The arguments are the service's code, the session and the thread.
  EXPECT_EQ(CallsStarting("GetCloudUploadUrl("),
            (std::vector<std::string>{"GetCloudUploadUrl(2,alex@sim.local,m-7)"}));
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(Pages()[0].first, 5);
  EXPECT_EQ(pt::Utf16ToUtf8(Pages()[0].second),
            "https://cloud.sim.local/upload/2?session=alex@sim.local&thread=m-7");
  // If the id stayed, the next upload from the main compose box would land in thread m-7.
  EXPECT_TRUE(ChatMsgPanelTestApi::GetUploadThreadId(*panel).IsEmpty());
  // The page is no sign-on page: the app module starts no sign-in for it.
  EXPECT_TRUE(
      Host().App().Calls().Lines().empty() ||
      std::none_of(Host().App().Calls().Lines().begin(), Host().App().Calls().Lines().end(),
                   [](const std::string& l) { return l.find("SignIn") != std::string::npos; }));
}

// UploadFromCloud returns whether a page was opened. An address needs http or https, in either
// case of letters, and more than the bare scheme: "http:" is refused, and so is an empty answer.
TEST_F(MessagePanelMenuCommandsTest, OnlyAWebAddressIsOpened) {
  const struct {
    const char16_t* address;
    bool opened;
  } rows[] = {
      {u"", false},
      {u"file:///etc/passwd", false},
      {u"javascript:x", false},
      {u"http:", false},
      {u"ftp://cloud.sim.local/x", false},
      {u"HTTPS://cloud.sim.local/x", true},
      {u"http://cloud.sim.local/x", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.address));
    Host().Script().SetCloudUploadUrl(row.address);
    // Opened pages add up over the rows, so each row is measured against the count just before it.
    const size_t before = Pages().size();
    // The return value and the page list are both checked, so a refusal cannot be reported while a
    // page still opens.
    EXPECT_EQ(panel->UploadFromCloud(1), row.opened);
    EXPECT_EQ(Pages().size(), before + (row.opened ? 1 : 0));
  }
}

// The data set may name the page every storage service answers.
class CloudUploadDataSetTest : public MessagePanelMenuCommandsTest {
 protected:
  // This address has no session or thread in it, which tells it apart from the one the simulator
  // composes by itself, such as ".../upload/2?session=...".
  bool EditDataSet(Json::Value& root) override {
    root["messenger"]["cloudUploadUrl"] = "https://files.sim.local/up";
    return true;
  }
};

TEST_F(CloudUploadDataSetTest, TheDataSetsUploadPageIsOpened) {
  // 89 is the entry of service 4. The configured address has to be opened exactly as given, with
  // nothing added to it.
  panel->OnMenuCommand(89);
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(pt::Utf16ToUtf8(Pages()[0].second), "https://files.sim.local/up");
}

// ---- the message menu's target, the pinned menu, ids of other menus ----

TEST_F(MessagePanelMenuCommandsTest, PinAndUnreadMarkActOnTheMenusTargetOnly) {
  // Taken first, because the chat may already hold marked messages; the checks are on the
  // difference.
  const int marked = panel->GetMarkedUnreadCount();
  panel->OnMenuCommand(72);
  panel->OnMenuCommand(66);
  Pump();
  EXPECT_EQ(panel->GetMarkedUnreadCount(), marked) << "no target, no change";
  EXPECT_TRUE(SimSessionOf(kMenuAlex)->pinned.empty());

  // Sets the target that opening the message menu on img-2 would leave behind.
  ChatMessageListHelperTestApi::SetMenuTargetMessageId(panel->GetListHelper(), u"img-2");
  panel->OnMenuCommand(72);
  Pump();
  EXPECT_EQ(panel->GetMarkedUnreadCount(), marked + 1);

  // Pins are a group's: the design team's, with its pin taken away first.
  CChatMsgPanel* design = Open(kMenuDesign);
  ASSERT_NE(design, nullptr);
  sim::SimSession* session = SimSessionOf(kMenuDesign);
  // The sample data already has m-4 pinned here, the same id that is pinned below. Without
  // clearing it, the last check would pass even if the command did nothing.
  session->pinned.clear();
  // The target belongs to each panel's own list helper, so img-2, set in the other chat, must not
  // be used here.
  design->OnMenuCommand(66);
  // Time moves on before the check that nothing happened, so a pin that arrives late would still
  // be caught.
  Advance(100);
  EXPECT_TRUE(session->pinned.empty());
  ChatMessageListHelperTestApi::SetMenuTargetMessageId(design->GetListHelper(), u"m-4");
  design->OnMenuCommand(66);
  Advance(100);
  EXPECT_EQ(pt::Utf16ToUtf8(session->pinned), "m-4");
}

// Command 69 hides the pinned message through a flag on the session. A pin event clears the flag
// again.
TEST_F(MessagePanelMenuCommandsTest, HidingThePinnedMessageLastsUntilTheNextPin) {
  CChatMsgPanel* design = Open(kMenuDesign);
  ASSERT_NE(design, nullptr);
  sim::SimSession* session = SimSessionOf(kMenuDesign);
  ASSERT_EQ(pt::Utf16ToUtf8(session->pinned), "m-4");
  design->OnMenuCommand(69);
  EXPECT_TRUE(session->pinHidden);
  // The same message is pinned again, by another member. The id does not change, so it is the pin
  // event itself that must bring the message back, not a comparison of ids.
  Host().Script().PinMessage(kMenuDesign, u"bo@sim.local", u"m-4");
  Advance(100);
  EXPECT_FALSE(session->pinHidden);
}

// A panel can be handed ids it does not handle, 0 among them. Such an id must call nothing, open
// nothing and leave the waiting thread id in place for the real pick.
TEST_F(MessagePanelMenuCommandsTest, CommandsOfOtherMenusDoNothing) {
  ChatMsgPanelTestApi::SetUploadThreadId(*panel, u"m-7");
  // The number of calls is compared instead of expecting none, since opening the panel may have
  // made some.
  const size_t calls = Host().Messenger().Calls().Lines().size();
  for (int id : {5001, 5500, 5999, 7001, 0, 70}) panel->OnMenuCommand(id);
  EXPECT_EQ(Host().Messenger().Calls().Lines().size(), calls);
  EXPECT_TRUE(Pages().empty());
  EXPECT_EQ(pt::Utf16ToUtf8(ChatMsgPanelTestApi::GetUploadThreadId(*panel).GetString()), "m-7");
}

// ---- the upload menu from the tool bar ----

struct UploadClickRow {
  const char* name;
  std::vector<int> codes;
  // Expected ids from top to bottom; the computer's entry, 93, closes every menu.
  std::vector<UINT> commands;  // empty: no menu, the file dialog at once
  int height;
};

// Found by GoogleTest through the argument's type; a failure then prints the row's name instead of
// the struct's bytes.
void PrintTo(const UploadClickRow& row, std::ostream* os) { *os << row.name; }

class UploadButtonTest : public MessagePanelMenuCommandsTest,
                         public ::testing::WithParamInterface<UploadClickRow> {};

// Codes 1 to 5 map to commands 88, 92, 91, 89 and 90, and the clicked menu lists them by rising
// code whatever order the messenger gives. In the second row 9, 0 and 6 are unknown and the second
// 3 is a repeat, which leaves 1 and 3: 88, 91, then 93.
const UploadClickRow kUploadClickRows[] = {
    {"services 3 and 1 in the client's order", {3, 1}, {88, 91, 93}, 110},
    {"each service once, unknown kinds left out", {9, 3, 1, 3, 0, 6}, {88, 91, 93}, 110},
    {"all five", {5, 4, 3, 2, 1}, {88, 92, 91, 89, 90, 93}, 200},
    {"none: the file dialog at once", {}, {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, UploadButtonTest, ::testing::ValuesIn(kUploadClickRows));

// A real click is used, so the button's wiring, the list of services, the menu's place and its
// owner are checked together.
TEST_P(UploadButtonTest, TheUploadButtonOpensTheMenuAboveItOrTheFileDialog) {
  const UploadClickRow& row = GetParam();
  // The panel is already open by now, so the click has to ask for the services again instead of
  // showing the menu built with the panel.
  Host().Script().SetCloudSources(row.codes);
  // An answer without files, queued for every row because the last one opens the dialog. Rows that
  // show a menu leave it unused.
  pt::testing::QueueItemDialogAnswer({}, false);
  DuiLib::CControlUI* upload = Find(panel, u"btn_upload");
  ASSERT_TRUE(upload->IsEnabled());
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_upload"));
  const auto showings = pt::testing::DrawMenuShowings();
  // With no service the computer would be the only choice, so the menu is skipped altogether.
  if (row.commands.empty()) {
    EXPECT_TRUE(showings.empty());
    EXPECT_EQ(pt::testing::ItemDialogCalls().size(), 1u);
    return;
  }
  EXPECT_TRUE(pt::testing::ItemDialogCalls().empty());
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(Commands(showings[0]), row.commands);
  EXPECT_EQ(g_nUploadMenuHeight, row.height);
  EXPECT_TRUE(showings[0].items.back().bEnabled) << "the compose box has room";
  // The menu's bottom stands on the button's top edge, 10 to its left.
  POINT expected = {upload->GetPos().left - 10, upload->GetPos().top - row.height};
  // GetPos is relative to the window, while menus are placed in screen coordinates.
  ClientToScreen(hwnd, &expected);
  EXPECT_EQ(showings[0].point.x, expected.x);
  EXPECT_EQ(showings[0].point.y, expected.y);
  // The menu is shared by all panels, so the showing has to point it at this one; otherwise the
  // pick would go to another panel.
  EXPECT_EQ(g_pUploadMenu->GetSink(), static_cast<Skarn::IDrawMenuSink*>(panel));
  EXPECT_EQ(g_pUploadMenu->GetParentWnd(), hwnd);
}

// With ten files attached the computer's entry stays in the menu but is disabled; the services'
// entries are not checked here.
TEST_F(MessagePanelMenuCommandsTest, TheComputerEntryIsDisabledWithTenAttachments) {
  Host().Script().SetCloudSources({1});
  for (int i = 0; i < 10; ++i) {
    const std::string native = DataRootPath() + "/ten-" + std::to_string(i) + ".txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the next line attaches it.
    std::ofstream(native, std::ios::binary) << "ten";
    panel->AttachComposeFile(pt::FromNativePath(native));
  }
  // Makes sure that all ten were taken, as the entry is only expected to be disabled at that
  // number.
  ASSERT_EQ(panel->GetAttachmentNames().size(), 10u);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_upload"));
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].items.back().nID, 93u);
  EXPECT_FALSE(showings[0].items.back().bEnabled);
}

// A second request while the menu is up neither rebuilds nor reopens it, but its thread id
// overwrites the first. The pick made in the old menu therefore goes to m-2.
TEST_F(MessagePanelMenuCommandsTest, AskedAgainWhileShownTheMenuStaysButTheThreadIsReplaced) {
  Host().Script().SetCloudSources({1, 2});
  DuiLib::CControlUI* upload = Find(panel, u"btn_upload");
  panel->ShowUploadMenu(upload, u"m-1", false, true);
  ASSERT_TRUE(g_pUploadMenu->IsMenuShown());
  // A different list makes a rebuild visible: it would leave two entries, service 4 and the
  // computer, instead of the three built from services 1 and 2.
  Host().Script().SetCloudSources({4});
  panel->ShowUploadMenu(upload, u"m-2", false, true);
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
  EXPECT_EQ(g_pUploadMenu->GetMenuItemCount(), 3) << "unchanged";
  EXPECT_EQ(pt::Utf16ToUtf8(ChatMsgPanelTestApi::GetUploadThreadId(*panel).GetString()), "m-2");
  // Picks service 1, which is only in the first menu, so the call below joins the old entry with
  // the new thread.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(88));
  EXPECT_EQ(CallsStarting("GetCloudUploadUrl("),
            (std::vector<std::string>{"GetCloudUploadUrl(1,alex@sim.local,m-2)"}));
}

// Two ways past the menu even though services exist: the caller asks for the computer only, or the
// panel is on the new chat page.
TEST_F(MessagePanelMenuCommandsTest, ComputerOnlyAndTheNewChatPageOpenTheFileDialogAtOnce) {
  Host().Script().SetCloudSources({1, 2});
  pt::testing::QueueItemDialogAnswer({}, false);
  panel->ShowUploadMenu(Find(panel, u"btn_upload"), u"", true, false);
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
  EXPECT_EQ(pt::testing::ItemDialogCalls().size(), 1u);

  ASSERT_TRUE(GetChatUIManager()->OpenNewChatPage(0));
  Pump();
  auto* page = dynamic_cast<CChatMsgController*>(GetChatUIManager()->GetCurrentSessionHost());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsNewChatMode());
  pt::testing::QueueItemDialogAnswer({}, false);
  // No button is passed: nothing is placed on this path, since the dialog opens without a menu.
  page->GetPanel()->ShowUploadMenu(nullptr, u"", false, true);
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
  // The dialog calls add up, so 2 means exactly one more than above.
  EXPECT_EQ(pt::testing::ItemDialogCalls().size(), 2u);
}

// ---- the option menus from their buttons ----

TEST_F(MessagePanelMenuCommandsTest, TheOptionMenusDropFromTheirButtonsAndThePickActs) {
  // The panel opened with the choice on. Turning it off now shows that the menu's check is brought
  // up to date when it is shown, not kept from when it was built.
  GetMeetingOptionDataModel()->SetStartWithVideo(0);
  DuiLib::CControlUI* option = Find(panel, u"btn_meet_option");
  // The menu drops down from the button: 9 to the left of it and 5 above its bottom edge, so the
  // two overlap a little.
  POINT expected = {option->GetPos().left - 9, option->GetPos().bottom - 5};
  ClientToScreen(hwnd, &expected);
  panel->ShowMeetOptionMenu();
  auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  ASSERT_EQ(Commands(showings[0]), (std::vector<UINT>{100}));
  EXPECT_FALSE(showings[0].items[0].bChecked) << "checked as the choice is";
  EXPECT_EQ(showings[0].point.x, expected.x);
  EXPECT_EQ(showings[0].point.y, expected.y);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(100));
  EXPECT_EQ(GetMeetingOptionDataModel()->IsStartWithVideo(), 1);

  // The buttons' clicks open them.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_meet_option"));
  showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 2u);
  EXPECT_TRUE(showings[1].items[0].bChecked);
  // An answer of 0 closes the menu without picking an entry, so the next one can open.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  // The button is shown by hand and the window pumped, so that the button has its place before it
  // is clicked.
  Find(panel, u"btn_screen_shot_option")->SetVisible(true);
  pt::test::UiPump();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_screen_shot_option"));
  showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 3u);
  EXPECT_EQ(Commands(showings[2]), (std::vector<UINT>{53}));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(53));
  EXPECT_FALSE(g_pCaptureOptionMenu->GetMenuChecked(53));
}

// ---- the meeting ----

TEST_F(MessagePanelMenuCommandsTest, TheMeetButtonStartsAMeetingAndThenJoinsIt) {
  GetMeetingOptionDataModel()->SetStartWithVideo(0);
  ASSERT_TRUE(Find(panel, u"btn_meet")->IsEnabled());
  // The count before the click, so that exactly one report can be tied to it.
  const size_t reports = Host().Web().SentRequests().size();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_meet"));
  // The last argument follows the video choice: 4 without video, as set above, and 3 with it.
  EXPECT_EQ(CallsStarting("StartSessionMeeting("),
            (std::vector<std::string>{"StartSessionMeeting(,alex@sim.local,0,0,4)"}));
  ASSERT_EQ(Host().Web().SentRequests().size(), reports + 1);
  const sim::WebRequestRecord& report = Host().Web().SentRequests().back();
  // The fourth header number tells the events apart: 112 for this click, while the group
  // confirmation's answers below use 72 and 73.
  EXPECT_EQ(std::vector<int>(report.header, report.header + 4), (std::vector<int>{1, 5, 63, 112}));
  EXPECT_EQ(report.params, (std::vector<std::pair<int, std::u16string>>{
                               {14, u"false"}, {40, kMenuAlex}, {42, u"false"}, {44, u"false"}}));
  // The button joins at once: the drop-down goes.
  EXPECT_EQ(panel->GetMeetButtonState(), 1);
  EXPECT_FALSE(Find(panel, u"btn_meet_option")->IsVisible());
  EXPECT_TRUE(Find(panel, u"btn_meet")->IsEnabled());
  EXPECT_EQ(Find(panel, u"btn_meet")->GetToolTip(),
            module_res::Text(chat_res::kStringJoinMeetingTip).GetString());

  // Now the session's meeting is running, so the next click has to join.
  panel->SetMeetingState(2, 0);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_meet"));
  // Calls were not cleared, so one entry in all means that the second click started nothing.
  EXPECT_EQ(CallsStarting("StartSessionMeeting(").size(), 1u) << "no second start";
  EXPECT_EQ(ConfRequests("JoinRunningMeeting"), (std::vector<std::string>{"alex@sim.local"}));
  // The fourth parameter, key 44, says whether a meeting was running at the click: "false" for the
  // start above, "true" now.
  EXPECT_EQ(Host().Web().SentRequests().back().params[3].second, u"true");
}

// The request is still sent once, but a result of 11 must not move the button to the joining
// state, or the user would be offered a meeting that does not exist.
TEST_F(MessagePanelMenuCommandsTest, AStartTheServiceRefusesLeavesTheButtonAsItWas) {
  Host().Script().SetMeetingStartResult(11);
  panel->StartMeeting(true);
  // Started with video, so the last argument is 3 here.
  EXPECT_EQ(CallsStarting("StartSessionMeeting("),
            (std::vector<std::string>{"StartSessionMeeting(,alex@sim.local,0,0,3)"}));
  EXPECT_EQ(panel->GetMeetButtonState(), 0);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsMeetWithVideo(*panel));
}

TEST_F(MessagePanelMenuCommandsTest, AGroupsMeetControlsWaitForItsConfirmation) {
  CChatMsgPanel* design = Open(kMenuDesign);
  ASSERT_NE(design, nullptr);
  DuiLib::CControlUI* meet = Find(design, u"btn_meet");
  // The tool bar may have hidden the button in this chat; its enabled state only matters while it
  // shows.
  if (meet->IsNativeVisible()) {
    EXPECT_FALSE(meet->IsEnabled());
  }
  // Called directly, past the disabled button: the panel itself has to hold back, for this call
  // and for command 48, and neither start nor join.
  design->StartMeeting(true);
  design->OnMenuCommand(48);
  EXPECT_TRUE(CallsStarting("StartSessionMeeting(").empty());
  EXPECT_TRUE(ConfRequests("JoinRunningMeeting").empty());
}

// Both answers send a report, event 72 for accepted and 73 for declined. Only an accepted one goes
// on, and the meeting state decides whether it joins or starts.
TEST_F(MessagePanelMenuCommandsTest, TheConfirmationsAnswersAreReportedAndAcceptedOnesAct) {
  const struct {
    const char* name;
    bool accept;
    int state;  // of the session's meeting
    int event;
    std::vector<std::string> starts;
    std::vector<std::string> joins;
  } rows[] = {
      {"accepted while a meeting runs joins it", true, 2, 72, {}, {"alex@sim.local"}},
      {"accepted with none starts one",
       true,
       0,
       72,
       {"StartSessionMeeting(,alex@sim.local,0,0,4)"},
       {}},
      {"declined only reports", false, 0, 73, {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Empties the messenger's calls only. The meeting module's requests stay, hence the count
    // taken on the next line.
    Host().Messenger().ClearCalls();
    const size_t joinsBefore = ConfRequests("JoinRunningMeeting").size();
    // Set anew for each row, because the accepted start in the second row changes the state that
    // the third would begin with.
    panel->SetMeetingState(row.state, 0);
    if (row.accept) panel->OnGroupMeetingConfirmed(false);
    else panel->OnGroupMeetingCancelled();
    const sim::WebRequestRecord& report = Host().Web().SentRequests().back();
    EXPECT_EQ(report.header[3], row.event);
    EXPECT_EQ(report.params[3].second, row.state ? u"true" : u"false");
    EXPECT_EQ(CallsStarting("StartSessionMeeting("), row.starts);
    std::vector<std::string> joins = ConfRequests("JoinRunningMeeting");
    // Cuts off the joins of earlier rows: the first row's join would otherwise show up in the
    // second and third.
    joins.erase(joins.begin(), joins.begin() + static_cast<std::ptrdiff_t>(joinsBefore));
    EXPECT_EQ(joins, row.joins);
  }
}

// ---- the header's name ----

TEST_F(MessagePanelMenuCommandsTest, OnlyARightLightsTheNameButHoverAlwaysShowsTheDockButton) {
  // The name's whole width: the group's info panel stays closed beside it.
  GetChatSessionService()->SetInfoPanelHidden(kMenuDesign, true);
  CChatMsgPanel* design = Open(kMenuDesign);
  ASSERT_NE(design, nullptr);
  sim::SimSession* session = SimSessionOf(kMenuDesign);
  const struct {
    const char* name;
    bool flagE, flagG, restricted;
    bool editable;
  } rows[] = {
      {"no right", false, false, false, false},
      {"the first right", false, true, false, true},
      {"the second right", true, false, false, true},
      {"posting restricted", true, true, true, false},
  };
  DuiLib::CControlUI* name = Find(design, u"btn_session_group_name");
  DuiLib::CControlUI* dock = Find(design, u"btn_dock_in_out");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(dock, nullptr);
  const HWND window = design->GetManager()->GetPaintWindow();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The rights are changed straight in the session with no event sent, so the panel has to look
    // them up at the moment of the hover.
    session->groupFlags[4] = row.flagE;
    session->flagGWithAdmins = row.flagG;
    session->postingRestricted = row.restricted;
    ASSERT_TRUE(pt::test::UiHover(window, u"btn_session_group_name"));
    EXPECT_TRUE(dock->IsVisible());
    EXPECT_EQ(name->GetBkColor(), row.editable ? 0xFFF2F2F7u : 0u);
    // Moving the pointer to the input box has to take the highlight away, which also lets the next
    // row start unlit.
    ASSERT_TRUE(pt::test::UiHover(window, u"chat_msg_panel_input"));
    EXPECT_EQ(name->GetBkColor(), 0u);
  }
}

// ---- a panel that goes while a shared menu is up ----

TEST_F(MessagePanelMenuCommandsTest, APanelGoingLeavesNoMenuPointingAtIt) {
  ASSERT_NE(Open(kMenuDesign), nullptr);  // keeps the shared menus alive
  Host().Script().SetCloudSources({1});
  panel->ShowUploadMenu(Find(panel, u"btn_upload"), u"", false, true);
  ASSERT_TRUE(g_pUploadMenu->IsMenuShown());
  ASSERT_TRUE(GetChatUIManager()->CloseSession(kMenuAlex));
  Pump();
  ASSERT_NE(g_pUploadMenu, nullptr);
  // All five are checked, not only the upload menu that was up, since each of them can point at
  // the panel.
  for (Skarn::CSafeDrawMenu* menu :
       {g_pMsgMenu, g_pPinMenu, g_pUploadMenu, g_pCaptureOptionMenu, g_pMeetOptionMenu}) {
    EXPECT_FALSE(menu->IsMenuShown());
    EXPECT_EQ(menu->GetSink(), nullptr);
    EXPECT_EQ(menu->GetParentWnd(), nullptr);
  }
  // The panel went with its session, so the fixture's pointer is cleared before teardown could use
  // it.
  panel = nullptr;
}

}  // namespace
