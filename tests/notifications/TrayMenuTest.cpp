// The rest of the tray through the started module on the simulated host: new-message
// flashing, the client-state icon, the messages other parts of the client send the tray
// window, ending the session, and the tray menu from the right click to the command picked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/MenuMgr.h"
#include "notifications/NotifyIconMgr.h"
#include "notifications/TrayIconIds.h"
#include "skarn/LoadResString.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/NotifyIconMgrTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/UpdateWndDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "testing/PopupMenus.h"
#include "testing/Session.h"
#include "testing/Shell.h"
#include "testing/Tray.h"
#include "vadorar/AppContext.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using tray_test::kNewMessage;
using tray_test::kNormal;

// Items with id 0 run no command and are left out, but their sub menus are still walked. The
// result is a set, so a count taken from it is 0 or 1 even if an id appears twice in the menu.
void CollectIds(const std::vector<pt::ShownMenuItem>& items, std::set<UINT>& ids) {
  for (const pt::ShownMenuItem& item : items) {
    if (item.id != 0) ids.insert(item.id);
    CollectIds(item.sub, ids);
  }
}

// Searches depth first and gives null if no item has the id. The pointer leads into the vector
// passed in, so the menu must outlive it.
const pt::ShownMenuItem* FindItem(const std::vector<pt::ShownMenuItem>& items, UINT id) {
  for (const pt::ShownMenuItem& item : items) {
    if (item.id == id) return &item;
    if (const pt::ShownMenuItem* inner = FindItem(item.sub, id)) return inner;
  }
  return nullptr;
}

// The helpers are public because the checks in PicksRunTheirCommands call them through a TrayTest
// reference, which protected access would not let the derived test classes do.
class TrayTest : public pt::test::ModuleFixture {
 public:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The menus shown and the picks planned are kept outside the fixture. They are cleared before
    // and after each test, or a pick left unused would answer the next test's menu.
    pt::testing::ResetPopupMenus();
    ASSERT_NE(Tray(), nullptr);
    Pump();
  }
  void TearDown() override {
    pt::testing::ResetPopupMenus();
    ModuleFixture::TearDown();
  }

  sim::SimAppModule& App() { return Host().App(); }
  // Null when the module's UI object is gone. The helpers below use the tray without a check, so
  // they need a started module.
  CNotifyIconMgr* Tray() { return GetYLPTUI() ? GetYLPTUI()->GetTrayIcon() : nullptr; }
  HWND TrayHwnd() { return Tray()->GetTrayHwnd(); }
  bool Flashing() { return CNotifyIconMgrTestApi(*Tray()).IsFlashing(); }
  // The notification hub's window goes when the client quits, so its absence is what counts as
  // having quit.
  static bool Quit() {
    return CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()) == nullptr;
  }
  // Takes the message off the queue as well as reporting it, so that it can't end a later Pump on
  // this thread. The filter leaves the other messages where they are.
  static bool TakeQuitMessage() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  }
  // The text has to match too. Left at its default, it finds only an action reported with no text.
  bool HasAction(int code, const std::u16string& text = u"") {
    for (const auto& [c, t] : App().UserActions())
      if (c == code && t == text) return true;
    return false;
  }

  // Right-clicks the icon as the shell does and answers the menu shown, picking `command`.
  std::optional<pt::ShownMenu> RightClick(UINT command = 0) {
    // The pick is planned before the click, because the menu opens and closes inside the calls
    // below and leaves no moment to answer it. With 0 nothing is picked.
    pt::testing::PickNextPopupCommand(command);
    const size_t before = pt::testing::ShownPopupMenus().size();
    EXPECT_TRUE(pt::testing::ClickNotifyIcon(TrayHwnd(), 0, pt::testing::TrayClick::kRight));
    Pump();
    // An earlier menu is still on record, so only a grown count proves that this click opened one.
    if (pt::testing::ShownPopupMenus().size() == before) return std::nullopt;
    return pt::testing::LastShownPopupMenu();
  }

  void SendNewMessage(const ns_kavo_messager::tagStringTriple* record) {
    CNotificationCenter::GetInstance()->SendNotification(kNotifyMessageArrived, 0,
                                                         reinterpret_cast<LPARAM>(record));
  }
};

TEST_F(TrayTest, NewMessageFlashesOnlyWhenTheUserWouldNotSeeIt) {
  struct Row {
    const char* name;
    bool installService;
    bool noticeOn;
    int messengerState;
    bool muted;
    bool overridesMute;
    bool withRecord;
    bool flashes;
  };
  // Rows two to five each change one condition of the first. The last two are about muting: the
  // message's own override beats it, and without a record there is no session to look up, so the
  // mute on s1 has no effect.
  const Row rows[] = {
      {.name = "plain message",
       .installService = true,
       .noticeOn = true,
       .messengerState = 0,
       .muted = false,
       .overridesMute = false,
       .withRecord = true,
       .flashes = true},
      {.name = "without the session service",
       .installService = false,
       .noticeOn = true,
       .messengerState = 0,
       .muted = false,
       .overridesMute = false,
       .withRecord = true,
       .flashes = false},
      {.name = "new-message notices off",
       .installService = true,
       .noticeOn = false,
       .messengerState = 0,
       .muted = false,
       .overridesMute = false,
       .withRecord = true,
       .flashes = false},
      {.name = "messenger state 2",
       .installService = true,
       .noticeOn = true,
       .messengerState = 2,
       .muted = false,
       .overridesMute = false,
       .withRecord = true,
       .flashes = false},
      {.name = "muted session",
       .installService = true,
       .noticeOn = true,
       .messengerState = 0,
       .muted = true,
       .overridesMute = false,
       .withRecord = true,
       .flashes = false},
      {.name = "muted session, the message overrides it",
       .installService = true,
       .noticeOn = true,
       .messengerState = 0,
       .muted = true,
       .overridesMute = true,
       .withRecord = true,
       .flashes = true},
      {.name = "no event record",
       .installService = true,
       .noticeOn = true,
       .messengerState = 0,
       .muted = true,
       .overridesMute = false,
       .withRecord = false,
       .flashes = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::SessionServiceDouble sessions;
    sim::SimMessage message;
    message.id = u"m1";
    message.sessionId = u"s1";
    message.overridesMute = row.overridesMute;
    // The key is session id, then message id, the same two values the record below carries. Were
    // they to differ, the message and its override would not be found.
    sessions.messages.emplace(std::make_pair(std::u16string(u"s1"), std::u16string(u"m1")),
                              message);
    Host().Script().SetSessionMuted(u"s1", row.muted);
    // Declared after the double, so it is destroyed first and the service never outlives what it
    // points to.
    std::optional<pt::test::SessionServiceInstall> install;
    install.emplace(row.installService ? &sessions : nullptr);
    Host().Script().SetNewMessageNotice(row.noticeOn);
    Host().Script().SetMessengerState(row.messengerState);

    ns_kavo_messager::tagStringTriple record;
    record.first = u"s1";
    record.second = u"m1";
    SendNewMessage(row.withRecord ? &record : nullptr);
    EXPECT_EQ(Flashing(), row.flashes);
    if (row.flashes) {
      // A flash shows the new-message image first.
      Advance(700);
      EXPECT_EQ(Tray()->GetCurrentIcon(), kNewMessage);
    }
    // The rows share one tray. A flash left running would show up in the next row, and the icon is
    // put back by hand so that each row begins with the normal one.
    Tray()->StopFlash();
    Tray()->SetIcon(kNormal);
  }
}

TEST_F(TrayTest, NewMessageThroughTheMessengerFlashesUnlessTheMainWindowIsUp) {
  pt::test::SessionServiceDouble sessions;
  pt::test::SessionServiceInstall install(&sessions);
  std::u16string buddy;
  for (const auto& candidate : Host().Data().Messenger().buddies)
    if (!candidate.self && buddy.empty()) buddy = candidate.jid;
  ASSERT_FALSE(buddy.empty());

  SignInToMainWindow();
  Host().Script().DeliverMessage(buddy, u"seen in the main window");
  Pump();
  EXPECT_FALSE(Flashing());

  // The window is hidden and the client stays signed in, so its visibility is the one thing that
  // differs from the first message.
  ShowWindow(CYLWndContainer::GetInstance()->GetWindowHandleByKind(1), SW_HIDE);
  Host().Script().DeliverMessage(buddy, u"while the client is away");
  Pump();
  EXPECT_TRUE(Flashing());
}

TEST_F(TrayTest, ClientStateShowsTheNormalIconOnlyWhenItsFirstTestHolds) {
  struct Row {
    const char* name;
    bool signedIn;
    bool acts;
  };
  const Row rows[] = {{"first test true", true, true}, {"first test false", false, false}};
  const std::u16string offline(pt::WideView(Skarn::LoadResStringEx(2033, -1)));
  // An empty text would leave the tooltip check below with nothing to tell.
  ASSERT_FALSE(offline.empty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Tray()->SetTooltip(u"before");
    // The tray starts the row with another tooltip and a flash that shows the new-message icon.
    // Both outcomes can then be seen: acting replaces tooltip and icon, and not acting leaves both
    // as they were.
    Tray()->StartFlash({kNewMessage, kNormal});
    Advance(700);
    Host().Script().SetClientState(row.signedIn, false);
    CNotificationCenter::GetInstance()->SendNotification(kNotifyTrayClientState, 0, 0);
    auto icon = pt::testing::FindNotifyIcon(TrayHwnd(), 0);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->tip, row.acts ? offline : u"before");
    EXPECT_EQ(Tray()->GetCurrentIcon(), row.acts ? kNormal : kNewMessage);
    Tray()->StopFlash();
  }
}

TEST_F(TrayTest, SignOutMessageSignsOutToTheSignInWindow) {
  SignInToMainWindow();
  SendMessageW(TrayHwnd(), 0x8002, 0, 0);
  // SendMessageW returns once the tray has handled the message. Pump then runs what that left in
  // the queue, before the windows are looked at.
  Pump();
  ASSERT_FALSE(App().SignOuts().empty());
  EXPECT_FALSE(App().IsSignedIn());
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  EXPECT_FALSE(container->IsWindowOfKindVisible(1));
  EXPECT_TRUE(container->IsWindowOfKindVisible(2));
}

TEST_F(TrayTest, JumpListQuitReportsAndQuits) {
  EXPECT_EQ(SendMessageW(TrayHwnd(), 0x8003, 0, 0), 0);
  Pump();
  // The text sets this quit apart from the one picked in the menu, which reports the same action
  // with no text.
  EXPECT_TRUE(HasAction(9, u"From Jump List"));
  EXPECT_TRUE(Quit());
  EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(TrayTest, EndingTheSessionQuitsAndAgrees) {
  pt::testing::EndSessionResult result = pt::testing::EndSession();
  // The tray has to agree when asked whether the session may end, and only then quit. A refusal
  // from one window would hold up the end of the session.
  EXPECT_TRUE(result.allAgreed);
  Pump();
  EXPECT_TRUE(Quit());
  EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(TrayTest, MainWindowMenuShowsOnlyWhatTheMainWindowOffers) {
  SignInToMainWindow();
  auto menu = RightClick();
  ASSERT_TRUE(menu.has_value());
  EXPECT_TRUE(HasAction(13));
  // With TPM_RETURNCMD the pick comes back as the result of the menu call and not as a WM_COMMAND
  // message, so the code that opens the menu must run the command itself.
  EXPECT_EQ(menu->flags, static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON));
  WCHAR title[64] = {};
  GetWindowTextW(menu->owner, title, 64);
  EXPECT_EQ(std::u16string(title), u"TKMenuHandlerWnd");
  EXPECT_FALSE(IsWindowVisible(menu->owner));

  std::set<UINT> ids;
  CollectIds(menu->items, ids);
  // All but 10022 of these are offered by the sign-in window's menu, so they must be gone from
  // this one.
  for (UINT hidden : {10003u, 10020u, 10021u, 10022u, 10023u, 10026u})
    EXPECT_EQ(ids.count(hidden), 0u) << hidden;
  for (UINT kept :
       {10001u, 10002u, 10004u, 10005u, 10006u, 10007u, 10008u, 10018u, 10019u, 10024u, 10025u})
    EXPECT_EQ(ids.count(kept), 1u) << kept;
  // The deletions by position leave no separator doubled or leading.
  ASSERT_FALSE(menu->items.empty());
  EXPECT_FALSE(menu->items.front().separator);
  for (size_t i = 1; i < menu->items.size(); ++i)
    EXPECT_FALSE(menu->items[i].separator && menu->items[i - 1].separator) << i;
  EXPECT_TRUE(FindItem(menu->items, 10006)->checked);  // the module runs in English
  EXPECT_FALSE(FindItem(menu->items, 10007)->checked);
  EXPECT_FALSE(FindItem(menu->items, 10004)->grayed);
}

// A command is grayed while it cannot run: a meeting runs, the policy turns direct sharing
// off, or what it runs is not there (the meeting control manager, the direct-share manager,
// the about dialog).
TEST_F(TrayTest, CommandsAreGrayedWhileTheyCannotRun) {
  struct Row {
    const char* name;
    bool mainWindow;
    bool shareManager;
    bool shareDisabled;
    bool updateWindow;
    bool webUpdateOnly;
    std::set<UINT> grayed;
    std::set<UINT> enabled;
  };
  // Only 10001 and 10002 are looked for in both menus. The other ids belong to one of them, so the
  // enabled list of a row has to fit its window, or FindItem gives null and the test stops there.
  const Row rows[] = {
      {.name = "main window, nothing built",
       .mainWindow = true,
       .shareManager = false,
       .shareDisabled = false,
       .updateWindow = false,
       .webUpdateOnly = false,
       .grayed = {10001, 10002},
       .enabled = {10004, 10005, 10018, 10019, 10024, 10025}},
      {.name = "sign-in window, nothing built",
       .mainWindow = false,
       .shareManager = false,
       .shareDisabled = false,
       .updateWindow = false,
       .webUpdateOnly = false,
       .grayed = {10001, 10002},
       .enabled = {10003, 10020, 10028, 10029, 10032}},
      {.name = "sharing allowed",
       .mainWindow = true,
       .shareManager = true,
       .shareDisabled = false,
       .updateWindow = false,
       .webUpdateOnly = false,
       .grayed = {10001},
       .enabled = {10002}},
      {.name = "sharing turned off by policy",
       .mainWindow = true,
       .shareManager = true,
       .shareDisabled = true,
       .updateWindow = false,
       .webUpdateOnly = false,
       .grayed = {10002},
       .enabled = {}},
      {.name = "sharing turned off by policy, sign-in window",
       .mainWindow = false,
       .shareManager = true,
       .shareDisabled = true,
       .updateWindow = false,
       .webUpdateOnly = false,
       .grayed = {10002},
       .enabled = {}},
      {.name = "an update window for the check",
       .mainWindow = true,
       .shareManager = false,
       .shareDisabled = false,
       .updateWindow = true,
       .webUpdateOnly = false,
       .grayed = {},
       .enabled = {10018}},
      {.name = "the web-only update notice",
       .mainWindow = false,
       .shareManager = false,
       .shareDisabled = false,
       .updateWindow = false,
       .webUpdateOnly = true,
       .grayed = {},
       .enabled = {10028}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A sign-in to the main window lasts as long as the module does, so each row starts a new one.
    // The container's mode is reset as well, so that the sign-in window comes up first again.
    StopModule();
    CYLWndContainerTestApi::ResetMode();
    ASSERT_TRUE(StartModule());
    Pump();
    if (row.mainWindow) SignInToMainWindow();
    pt::test::DirectShareDouble share;
    share.disabled = row.shareDisabled;
    // A null argument means that the manager is absent. The second one is null in all rows, which
    // is why 10001 is gray in the first three, while
    // StartMeetingStartsAnInstantMeetingUnlessOneRuns installs nothing and finds it enabled.
    pt::test::MeetingManagersInstall meetings(row.shareManager ? &share : nullptr, nullptr);
    std::optional<pt::test::UpdateWndDouble> update;
    if (row.updateWindow) update.emplace();
    Host().Script().SetWebUpdateOnly(row.webUpdateOnly ? 1 : 0);
    auto menu = RightClick();
    ASSERT_TRUE(menu.has_value());
    for (UINT id : row.grayed) {
      const pt::ShownMenuItem* item = FindItem(menu->items, id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_TRUE(item->grayed) << id;
    }
    for (UINT id : row.enabled) {
      const pt::ShownMenuItem* item = FindItem(menu->items, id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_FALSE(item->grayed) << id;
    }
    // The host outlives the module of this row, so the setting would carry over to the next one.
    Host().Script().SetWebUpdateOnly(0);
  }
}

TEST_F(TrayTest, StartMeetingStartsAnInstantMeetingUnlessOneRuns) {
  SignInToMainWindow();
  auto menu = RightClick();
  ASSERT_TRUE(menu.has_value());
  ASSERT_NE(FindItem(menu->items, 10001), nullptr);
  EXPECT_FALSE(FindItem(menu->items, 10001)->grayed);
  // Sharing waits for its windows.
  ASSERT_NE(FindItem(menu->items, 10002), nullptr);
  EXPECT_TRUE(FindItem(menu->items, 10002)->grayed);
  auto starts = [&] {
    size_t n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the lines that begin with the name.
    for (const std::string& line : Host().Conf().MeetingCalls().Lines())
      n += line.rfind("StartInstantMeeting", 0) == 0 ? 1 : 0;
    return n;
  };
  CMenuMgr::GetInstance()->RunCommand(10001);
  Pump();
  EXPECT_EQ(starts(), 1u);
  Pump();
  // The command is run directly, not picked from the menu, where it would be gray by now. It
  // therefore has to check for a running meeting itself, and the count of starts stays at 1.
  CMenuMgr::GetInstance()->RunCommand(10001);  // the meeting runs now
  Pump();
  EXPECT_EQ(starts(), 1u);
}

TEST_F(TrayTest, ShareStartsTheDirectShareUnlessThePolicyTurnsItOff) {
  SignInToMainWindow();
  pt::test::DirectShareDouble share;
  pt::test::MeetingManagersInstall meetings(&share, nullptr);
  ASSERT_TRUE(meetings.installed());
  CMenuMgr::GetInstance()->RunCommand(10002);
  share.disabled = true;
  // The policy is looked at when the command runs, so the change made after the first start
  // already holds here and the list keeps its single entry.
  CMenuMgr::GetInstance()->RunCommand(10002);
  Pump();
  EXPECT_EQ(share.calls, std::vector<std::string>{"start 1"});
}

TEST_F(TrayTest, SignInWindowMenuShowsOnlyWhatTheSignInWindowOffers) {
  // The first value leaves the client signed out, and the second marks the sign-in as busy, which
  // grays 10026 below.
  Host().Script().SetClientState(false, true);
  auto menu = RightClick();
  ASSERT_TRUE(menu.has_value());
  std::set<UINT> ids;
  CollectIds(menu->items, ids);
  for (UINT hidden : {10030u, 10031u, 10024u}) EXPECT_EQ(ids.count(hidden), 0u) << hidden;
  for (UINT kept : {10003u, 10020u, 10021u, 10023u, 10026u, 10027u, 10028u, 10029u, 10080u, 10032u})
    EXPECT_EQ(ids.count(kept), 1u) << kept;
  EXPECT_TRUE(FindItem(menu->items, 10026)->grayed);  // the sign-in is busy
  EXPECT_TRUE(FindItem(menu->items, 10006)->checked);
}

TEST_F(TrayTest, MenuOpensAtThePointerKeptOnAScreen) {
  struct Row {
    const char* name;
    POINT pointer;
    // A negative number can serve as the mark because the primary monitor's corner is at 0,0, so
    // the left edge of its work area is never below zero.
    LONG expectedX;  // -1: the pointer's own x
  };
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
  // The right edge of a rectangle lies one past its last column, so in a work area 1920 wide a
  // pointer too far right gives 1919. One too far left gives the left edge itself. The y is kept
  // in all three rows.
  const Row rows[] = {
      {"on the screen", {1800, 1060}, -1},
      {"left of every screen", {-4000, 500}, info.rcWork.left},
      {"right of every screen", {info.rcMonitor.right + 4000, 500}, info.rcWork.right - 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = pt::testing::ShownPopupMenus().size();
    ASSERT_TRUE(
        pt::testing::ClickNotifyIcon(TrayHwnd(), 0, pt::testing::TrayClick::kRight, row.pointer));
    Pump();
    // Exactly one menu per click, so the position read next belongs to this row.
    ASSERT_EQ(pt::testing::ShownPopupMenus().size(), before + 1);
    const pt::ShownMenu menu = *pt::testing::LastShownPopupMenu();
    EXPECT_EQ(menu.at.x, row.expectedX < 0 ? row.pointer.x : row.expectedX);
    EXPECT_EQ(menu.at.y, row.pointer.y);
  }
}

TEST_F(TrayTest, MeetingGraysStartAndShareInBothMenus) {
  // The meeting is set before either menu opens and lasts through the sign-in, so both are built
  // while it runs.
  Host().Script().SetMeeting(2, u"meeting-1", 123456789);
  auto signIn = RightClick();
  ASSERT_TRUE(signIn.has_value());
  SignInToMainWindow();
  auto main = RightClick();
  ASSERT_TRUE(main.has_value());
  for (const pt::ShownMenu* menu : {&*signIn, &*main})
    for (UINT id : {10001u, 10002u}) {
      const pt::ShownMenuItem* item = FindItem(menu->items, id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_TRUE(item->grayed) << id;
    }
  Host().Script().SetMeeting(0);
}

TEST_F(TrayTest, CommandsOutsideTheBuiltOnesRunNothing) {
  SignInToMainWindow();
  // The sign-in may have reported actions and opened pages of its own, so the counts are compared
  // with these and not with zero.
  const size_t actions = App().UserActions().size();
  const size_t pages = App().OpenedPages().size();
  // Outside the range, and a language command of a language without a string table.
  for (UINT command : {0u, 10000u, 10081u, 10009u}) {
    SCOPED_TRACE(command);
    CMenuMgr::GetInstance()->RunCommand(command);
    Pump();
    EXPECT_EQ(App().UserActions().size(), actions);
    EXPECT_EQ(App().OpenedPages().size(), pages);
    EXPECT_TRUE(App().Restarts().empty());
    EXPECT_FALSE(Quit());
  }
}

TEST_F(TrayTest, PicksRunTheirCommands) {
  struct Row {
    const char* name;
    bool mainWindow;
    UINT command;
    std::function<void(TrayTest&)> check;
  };
  const Row rows[] = {
      {"10025 quits", true, 10025,
       [](TrayTest& t) {
         EXPECT_TRUE(t.HasAction(9));
         EXPECT_TRUE(t.Quit());
         EXPECT_TRUE(t.TakeQuitMessage());
       }},
      {"10032 quits from the sign-in window", false, 10032,
       [](TrayTest& t) {
         EXPECT_TRUE(t.HasAction(9));
         EXPECT_TRUE(t.Quit());
         EXPECT_TRUE(t.TakeQuitMessage());
       }},
      {"10007 restarts in simplified Chinese", false, 10007,
       [](TrayTest& t) {
         int stored = 0;
         ASSERT_TRUE(Vrel::GetAppContext()->GetIntProperty(u"com.kavo.client.langid", stored,
                                                           u"OstrelChat"));
         EXPECT_EQ(stored, 2052);
         EXPECT_FALSE(t.App().Restarts().empty());
         EXPECT_TRUE(t.Quit());
         // The result is not checked. The call is there to clear the queue, so that a quit message
         // can't reach the next row's module.
         t.TakeQuitMessage();
       }},
      {"10023 opens the folder", false, 10023,
       [](TrayTest& t) {
         auto launches = pt::testing::ShellLaunches();
         ASSERT_EQ(launches.size(), 1u);
         EXPECT_EQ(launches[0].file, std::u16string(pt::WideView(t.App().GetTrayFolderPath())));
         EXPECT_EQ(launches[0].verb, u"open");
       }},
      {"10004 shows the main window", true, 10004,
       [](TrayTest& t) {
         // The action alone would not prove that the window came up, so its visibility is checked
         // as well.
         EXPECT_TRUE(t.HasAction(4));
         EXPECT_TRUE(CYLWndContainer::GetInstance()->IsWindowOfKindVisible(1));
       }},
      {"10005 asks for the owned window", true, 10005,
       [](TrayTest& t) {
         EXPECT_TRUE(t.HasAction(5));
         ASSERT_EQ(t.App().OwnedWindowRequests().size(), 1u);
         EXPECT_EQ(t.App().OwnedWindowRequests()[0], t.TrayHwnd());
       }},
      {"10020 opens the account page", false, 10020,
       [](TrayTest& t) {
         EXPECT_TRUE(t.HasAction(10));
         ASSERT_FALSE(t.App().OpenedPages().empty());
         EXPECT_EQ(t.App().OpenedPages().back().first, 1);
         EXPECT_EQ(t.App().OpenedPages().back().second,
                   std::u16string(sim::SimAppModule::kAccountPageAddress));
       }},
      {"10024 signs out", true, 10024,
       [](TrayTest& t) { EXPECT_FALSE(t.App().SignOuts().empty()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StopModule();
    // Launches kept from an earlier row would upset the check that opening the folder makes
    // exactly one.
    pt::testing::ResetShell();
    CYLWndContainerTestApi::ResetMode();
    ASSERT_TRUE(StartModule());
    Pump();
    if (row.mainWindow) SignInToMainWindow();
    // For 10004 the main window is hidden first. If it were still up after signing in, finding it
    // visible afterwards would prove nothing.
    if (row.mainWindow && CYLWndContainer::GetInstance()->IsWindowOfKindVisible(1) &&
        row.command == 10004)
      ShowWindow(CYLWndContainer::GetInstance()->GetWindowHandleByKind(1), SW_HIDE);
    auto menu = RightClick(row.command);
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(menu->picked, row.command);
    // RightClick has pumped once already. This second turn is for work the command itself put in
    // the queue.
    Pump();
    row.check(*this);
  }
}

TEST_F(TrayTest, QuitCancelsAnOpenMenu) {
  // The callback runs while the menu is open, so the quit arrives in the middle of the menu's own
  // loop. The menu has to close, and the planned pick of 10032 is dropped, which leaves picked at
  // 0.
  pt::testing::WhileNextPopupShown(
      [&](const pt::ShownMenu&) { SendMessageW(TrayHwnd(), 0x8003, 0, 0); });
  auto menu = RightClick(10032);
  ASSERT_TRUE(menu.has_value());
  EXPECT_TRUE(menu->cancelled);
  EXPECT_EQ(menu->picked, 0u);
  EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(TrayTest, UninitClosesAnOpenMenuAndDestroysItsOwner) {
  HWND owner = nullptr;
  pt::testing::WhileNextPopupShown([&](const pt::ShownMenu& shown) {
    // The handle is saved before Uninit, since it is the only way to ask later whether that very
    // window is gone.
    owner = shown.owner;
    GetYLPTUI()->Uninit();
  });
  // RightClick reads the tray's window before the menu opens and does not need the tray again, so
  // it can finish although Uninit runs inside it.
  auto menu = RightClick(10032);
  ASSERT_TRUE(menu.has_value());
  EXPECT_TRUE(menu->cancelled);
  EXPECT_FALSE(IsWindow(owner));
  // The old handle being dead does not rule out a second owner window, so the title is searched
  // for too.
  EXPECT_EQ(FindWindowW(nullptr, u"TKMenuHandlerWnd"), nullptr);
  // The pick that never came runs nothing.
  EXPECT_FALSE(HasAction(9));
}

}  // namespace
