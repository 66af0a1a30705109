// The message controller of a chat session's page, on the running module with the real chat
// manager: the session id and the new-chat mode, the activation and view times on the
// manual clock, the first load armed once, and the dock change that brings the chat tab's
// current session back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/messages/ChatMsgController.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimThreadDataService.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/StringPrinters.h"
#include "testing/Policies.h"
#include "vadorar/Policy.h"
#include "support/module/PTUIPageControllerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "vadorar/Time.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// The tree owns the panels and the vector owns the controllers, so a page and its panel have
// separate owners, and TearDown has to let them go in a fixed order.
class ChatMsgControllerTest : public pt::test::SessionPagesFixture {
 protected:
  void SetUp() override {
    SessionPagesFixture::SetUp();
    tree = std::make_unique<DuiLib::CContainerUI>();
  }
  // The pages are closed first, while the controllers the chat page points to still exist. The
  // controllers go next, while their panels are still in the tree, then the tree with the panels,
  // and the base fixture last.
  void TearDown() override {
    ClosePages();
    controllers.clear();
    tree.reset();
    SessionPagesFixture::TearDown();
  }

  // A page of the session with its panel in a tree, without a page on the chat page.
  CChatMsgController& NewPage(const WCHAR* sessionId) {
    // The number of controllers so far makes the id different for each page held at the same time.
    const UINT id = CChatMsgController::kFirstControllerId + static_cast<UINT>(controllers.size());
    controllers.push_back(std::make_unique<CChatMsgController>(nullptr, id));
    CChatMsgController& page = *controllers.back();
    page.SetSessionId(sessionId);
    DuiLib::CControlUI* panel = CPTUIPageControllerTestApi::CreatePanel(page, &pm);
    EXPECT_NE(panel, nullptr);
    // The panel in the tree and the page's view are one object seen through two base classes,
    // hence the dynamic_cast rather than a comparison of plain pointers.
    EXPECT_EQ(dynamic_cast<CPTUIViewBase*>(panel), page.GetView());
    tree->Add(panel);
    return page;
  }
  // The same, open on the chat page under `key` (the session id unless given).
  CChatMsgController& OpenPage(const WCHAR* sessionId, const WCHAR* key = nullptr) {
    // A key of its own lets a test register the page under another spelling than its session id,
    // as the dock test does.
    CChatMsgController& page = NewPage(sessionId);
    ChatPageControllerTestApi::AddPage(*pages, key ? key : sessionId, &page);
    return page;
  }
  // In whole seconds, while Advance counts milliseconds: after Advance(5000) this is 5 more. The
  // clock moves only when told to, so the tests can compare times for equality.
  static LONGLONG Now() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

  // Declared before the tree and therefore destroyed after it, so panels made with this manager do
  // not outlive it.
  DuiLib::CPaintManagerUI pm;
  std::unique_ptr<DuiLib::CContainerUI> tree;  // owns the panels
  // Pointers rather than the controllers themselves, so the references handed out by NewPage stay
  // valid when the vector grows.
  std::vector<std::unique_ptr<CChatMsgController>> controllers;
};

}  // namespace

TEST_F(ChatMsgControllerTest, ASessionIdEndsTheNewChatMode) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool newChat;
  };
  const Row rows[] = {
      {"an empty id keeps it", u"", true},
      {"no id keeps it", nullptr, true},
      {"a session id ends it", u"pat@sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController page(nullptr, CChatMsgController::kLastControllerId);
    EXPECT_FALSE(page.IsNewChatMode());
    page.SetNewChatMode(true);
    // The mode is set first, so the row shows what the id does to it. A null id is accepted and
    // stored as an empty string, the same as u"".
    page.SetSessionId(row.id);
    EXPECT_EQ(page.IsNewChatMode(), row.newChat);
    EXPECT_EQ(page.GetSessionId(), Vrel::CStringW(row.id ? row.id : u""));
  }
}

TEST_F(ChatMsgControllerTest, OnlyAShownSessionPageWithItsPanelTakesAnActivationTime) {
  CChatMsgController bare(nullptr, CChatMsgController::kFirstControllerId);
  bare.SetSessionId(u"pat@sim.local");
  // An empty id would not end the mode, so the order of these two calls does not matter here.
  CChatMsgController& newChat = NewPage(u"");
  newChat.SetNewChatMode(true);
  CChatMsgController& page = NewPage(u"quinn@sim.local");
  struct Row {
    const char* name;
    CChatMsgController* page;
    bool timed;
  };
  const Row rows[] = {
      {"no panel yet", &bare, false},
      {"the new-chat page", &newChat, false},
      {"a session's page", &page, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // -1 stands for a time that was never taken, both before the first activation and after one
    // that does not count.
    EXPECT_EQ(row.page->GetActivateTime(), -1);
    EXPECT_EQ(row.page->GetLastViewTime(), -1);
    row.page->OnActivate();
    EXPECT_EQ(row.page->GetActivateTime(), row.timed ? Now() : -1);
    // The time and the first load go together: an activation that takes no time does not arm the
    // timer either.
    EXPECT_EQ(row.page->IsFirstLoadTimerArmed(), row.timed);
  }
}

TEST_F(ChatMsgControllerTest, TheCurrentSessionIsViewedNowAndAHiddenOneWhenItWasHidden) {
  CChatMsgController& pat = OpenPage(u"pat@sim.local");
  CChatMsgController& quinn = OpenPage(u"quinn@sim.local");
  // Makes pat the chat manager's current session, which the last view time depends on; the
  // activation by itself sets the activate time.
  ASSERT_EQ(chat->OpenChatSession(u"pat@sim.local", 0, 0), &pat);
  pat.OnActivate();
  const LONGLONG shown = Now();
  EXPECT_EQ(pat.GetActivateTime(), shown);
  EXPECT_EQ(pat.GetLastViewTime(), shown);
  Advance(5000);
  // For the current session the view time is not stored but is the present moment, so it moves on
  // with the clock while the activate time stays.
  EXPECT_EQ(pat.GetLastViewTime(), shown + 5);
  EXPECT_EQ(pat.GetActivateTime(), shown);

  // Hiding takes the time that counts once another session is current. It is shown + 5 here, and
  // stays so after the next 7 seconds, while quinn, now current, moves on to hidden + 7.
  pat.OnDeactivate();
  const LONGLONG hidden = Now();
  ASSERT_EQ(chat->OpenChatSession(u"quinn@sim.local", 0, 0), &quinn);
  quinn.OnActivate();
  Advance(7000);
  EXPECT_EQ(pat.GetLastViewTime(), hidden);
  EXPECT_EQ(quinn.GetLastViewTime(), hidden + 7);

  // The chat manager's session id counts whatever its case.
  ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"PAT@SIM.LOCAL");
  EXPECT_EQ(pat.GetLastViewTime(), Now());
  // quinn lost its place as the current session without being deactivated, so there is no hidden
  // time to fall back on.
  EXPECT_EQ(quinn.GetLastViewTime(), -1) << "quinn was never hidden";
}

TEST_F(ChatMsgControllerTest, TheFirstActivationArmsTheFirstLoadOnce) {
  CChatMsgController& page = OpenPage(u"pat@sim.local");
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
  page.OnActivate();
  EXPECT_TRUE(page.IsFirstLoadTimerArmed());
  // Hidden and shown again before the load: the load keeps its time.
  Advance(60);
  page.OnDeactivate();
  page.OnActivate();
  // 60 ms have passed already, so this reaches the full delay counted from the first activation.
  // Had the second activation started the timer anew, 60 ms would still be left and it would be
  // armed.
  Advance(CChatMsgController::kFirstLoadDelayMs - 60);
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
  // Later activations load nothing by themselves.
  page.OnDeactivate();
  page.OnActivate();
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());

  // The limit to one load holds for activations; a direct call can still arm the timer afterwards.
  page.ArmFirstLoadTimer(CChatMsgController::kFirstLoadDelayMs);
  EXPECT_TRUE(page.IsFirstLoadTimerArmed());
  Advance(CChatMsgController::kFirstLoadDelayMs);
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
}

TEST_F(ChatMsgControllerTest, ADockChangeBringsBackTheChatTabsOtherSessionAndActivates) {
  pt::test::SessionHostDouble quinn;
  // The double stands in for the other session's page, so that the current host can be compared
  // without a second real controller.
  ChatPageControllerTestApi::AddPage(*pages, u"quinn@sim.local", &quinn);
  // Its own id differs in case from the page's key, as the chat manager's may.
  CChatMsgController& pat = OpenPage(u"PAT@SIM.LOCAL", u"pat@sim.local");

  // The chat tab's session is quinn's while pat's page is shown: quinn's comes back.
  ASSERT_EQ(chat->OpenChatSession(u"quinn@sim.local", 0, 0), &quinn);
  // Changes just the page on show. The chat manager still has quinn as its current session, and
  // this difference is what the dock change has to settle.
  ASSERT_EQ(pages->ShowSessionPage(u"pat@sim.local")->host, &pat);
  pat.OnDockStateChanged();
  EXPECT_EQ(pages->GetCurrentSessionHost(), &quinn);
  EXPECT_EQ(pat.GetActivateTime(), Now());

  // The chat tab's session is pat's own: nothing is opened.
  Advance(3000);
  ASSERT_EQ(chat->OpenChatSession(u"pat@sim.local", 0, 0), &pat);
  ASSERT_EQ(pages->ShowSessionPage(u"quinn@sim.local")->host, &quinn);
  pat.OnDockStateChanged();
  EXPECT_EQ(pages->GetCurrentSessionHost(), &pat) << "still the chat manager's session";
  EXPECT_EQ(pat.GetActivateTime(), Now());
}

// ---- the page with its list: controls, font scale, sort mode, scrolling, capture ----

namespace {

// Also the setting behind GetPolicy271Value, which the font scale test compares with what the list
// got.
constexpr int kControllerFontScaleSetting = 271;

// The main window's data-source face answering its capture query, for the scope.
class CaptureAnswerSource : public CPTUIDataSourceBase {
 public:
  explicit CaptureAnswerSource(LRESULT answer) : m_answer(answer) {}
  // Any query other than 53 gets 0, whatever the answer for the capture is.
  LRESULT QueryData1(WPARAM query, LPARAM) override { return query == 53 ? m_answer : 0; }

 private:
  LRESULT m_answer;
};

class ChatMsgControllerPageTest : public ChatMsgControllerTest {
 protected:
  // The recording handler is taken out while the controllers still exist, because the panels are
  // reached through them and the base TearDown destroys them. Pages without a panel are passed
  // over.
  void TearDown() override {
    for (auto& page : controllers)
      if (page->GetPanel()) ChatMsgControllerTestApi::SetHandler(*page->GetPanel(), nullptr);
    ChatMsgControllerTest::TearDown();
  }
  // The page's panel initialised as a window's tree does, its list handler the recording one.
  CChatMsgController& ListPage(const WCHAR* sessionId, DuiLib::CPaintManagerUI* manager = nullptr,
                               DuiLib::CContainerUI* parent = nullptr) {
    const UINT id = CChatMsgController::kFirstControllerId + static_cast<UINT>(controllers.size());
    controllers.push_back(std::make_unique<CChatMsgController>(nullptr, id));
    CChatMsgController& page = *controllers.back();
    page.SetSessionId(sessionId);
    // Without a manager and parent of its own the page goes into the fixture's window-less tree;
    // the capture test passes those of a real window.
    DuiLib::CPaintManagerUI& paint = manager ? *manager : pm;
    DuiLib::CContainerUI* into = parent ? parent : tree.get();
    DuiLib::CControlUI* panel = CPTUIPageControllerTestApi::CreatePanel(page, &paint);
    into->Add(panel);
    // Comes after the panel is added to its parent, and before the message list is asked for: the
    // checks below count on the list being found by then. NewPage leaves this step out, so its
    // pages are not meant for tests of the list.
    paint.InitControls(panel, into);
    EXPECT_NE(page.GetPanel()->GetMessageList(), nullptr);
    ChatMsgControllerTestApi::SetHandler(*page.GetPanel(), &handler);
    return page;
  }
  // Counts the lines that begin with the call's name; rfind with position 0 looks at the start of
  // the line alone. The log is not cleared, so callers compare the count before and after.
  size_t LoadQueries() {
    size_t n = 0;
    for (const std::string& line : Host().Messenger().Threads().Calls().Lines())
      n += line.rfind("LoadMessages(", 0) == 0 ? 1 : 0;
    return n;
  }

  // One recorder for all pages of a test, so what it records is not told apart by page. A test
  // with several pages has to clear it in between.
  pt::test::RecordingMessageHandler handler;
};

}  // namespace

TEST_F(ChatMsgControllerPageTest, TheFactoryMakesThePagesClassesByTheirExactNames) {
  CChatMsgController page(nullptr, CChatMsgController::kFirstControllerId);
  struct Row {
    const char16_t* name;
    bool made;
  };
  const Row rows[] = {
      {u"ListEx", true},
      {u"NewAvatarUI", true},
      {u"SystemMsgItem", true},
      {u"ChatImage", true},
      {u"TunedText", true},
      {u"ChatImageContainer", true},
      {u"VerticalSideBar", true},
      {u"HorizontalBtnTabBar", true},
      {u"TabBarButtonItem", true},
      {u"TabBarCheckItem", true},
      {u"AudioWaveDiagramProgress", true},
      {u"D2DImage", true},
      {u"MarkdownRichEdit", true},
      {u"TextLinkRichEdit", true},
      {u"TextEditStyleLayout", true},
      {u"RichEditEx", true},
      {u"SourceCodeEdit", true},
      {u"AppTemplateContent", true},
      // Their subsystems bring them later.
      {u"BuddySelectBox", false},
      {u"BuddySelectBoxElement", false},
      // The builder's own classes, and names in another case.
      {u"Button", false},
      {u"listex", false},
      {u"LISTEX", false},
      {u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.name));
    // The caller owns what CreateControl returns, so each control is held here and deleted at the
    // end of its round.
    std::unique_ptr<DuiLib::CControlUI> control(page.CreateControl(row.name));
    EXPECT_EQ(control != nullptr, row.made);
  }
  // The temporary pointer lives until the end of the whole expression, so the cast looks at a
  // control that still exists.
  EXPECT_NE(dynamic_cast<CListUIEx*>(
                std::unique_ptr<DuiLib::CControlUI>(page.CreateControl(u"ListEx")).get()),
            nullptr);
  EXPECT_EQ(page.CreateControl(nullptr), nullptr);
  // Without the page's paint manager the info panel has nowhere to be built.
  EXPECT_EQ(page.CreateControlEx(u"ChatPanelMsginfo", &pm), nullptr);
  // The one child the page makes is the chat info controller, made once.
  CPTUIControllerBase* info =
      page.GetOrCreateChildController(CChatMsgController::kChatInfoControllerId);
  EXPECT_NE(dynamic_cast<CChatMsgInfoController*>(info), nullptr);
  EXPECT_EQ(page.GetOrCreateChildController(CChatMsgController::kChatInfoControllerId), info);
  EXPECT_EQ(page.GetOrCreateChildController(CChatMsgController::kChatInfoControllerId + 1),
            nullptr);
}

TEST_F(ChatMsgControllerPageTest, TheChatFontScaleSettingIsReadOnceAndAppliedToTheList) {
  struct Row {
    const char* name;
    const char16_t* stored;  // null: no setting
    const char16_t* after;
    int applied;
    int notices;
  };
  // Missing and empty settings are written back as 100, while values that cannot be used stay as
  // stored and just show as 100. The row with 150 stands last, so the scale in force before it is
  // still 100 and its notice reports a real change.
  const Row rows[] = {
      {.name = "missing: written as 100",
       .stored = nullptr,
       .after = u"100",
       .applied = 100,
       .notices = 0},
      {.name = "empty: written as 100",
       .stored = u"",
       .after = u"100",
       .applied = 100,
       .notices = 0},
      {.name = "not a number: shown at 100, left alone",
       .stored = u"abc",
       .after = u"abc",
       .applied = 100,
       .notices = 0},
      {.name = "not an offered scale: shown at 100, left alone",
       .stored = u"99999",
       .after = u"99999",
       .applied = 100,
       .notices = 0},
      {.name = "150: applied, the other pages told",
       .stored = u"150",
       .after = u"150",
       .applied = 150,
       .notices = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.stored) pt::testing::SetStringUserSetting(kControllerFontScaleSetting, row.stored);
    else pt::testing::RemoveUserSetting(kControllerFontScaleSetting);
    // A new page for each row, since a page reads the setting once and would not notice the next
    // row's value.
    CChatMsgController& page = ListPage(u"pat@sim.local");
    // Has to exist before the activation, which sends the notice it is to count.
    pt::test::HubRecorder hub({kNotifyChatPageFontScaleApplied});
    page.OnActivate();
    Vrel::CStringW text;
    EXPECT_TRUE(
        QueryStringPolicyValueFromMemory(kControllerFontScaleSetting, text, nullptr, nullptr));
    EXPECT_EQ(text, Vrel::CStringW(row.after));
    EXPECT_EQ(GetChatDataManager()->GetPolicy271Value(), row.applied);
    EXPECT_EQ(page.GetPanel()->GetMessageList()->GetCustomScaleFactor(), row.applied);
    EXPECT_EQ(hub.Count(kNotifyChatPageFontScaleApplied), row.notices);
    if (row.notices) {
      EXPECT_EQ(Vrel::CStringW(reinterpret_cast<const WCHAR*>(hub.Events()[0].value1)),
                Vrel::CStringW(u"pat@sim.local"));
    }
    // Shown again at the same scale: nothing more to tell.
    page.OnDeactivate();
    // The count stays at the row's number: 1 for 150, not 2.
    page.OnActivate();
    EXPECT_EQ(hub.Count(kNotifyChatPageFontScaleApplied), row.notices);
  }
}

TEST_F(ChatMsgControllerPageTest, TheFirstActivationSetsTheSortModeFromTheChatSettings) {
  CChatMsgController& byTime = ListPage(u"pat@sim.local");
  byTime.OnActivate();
  byTime.OnActivate();
  EXPECT_EQ(handler.sortModes, std::vector<int>{0}) << "only the first activation sets it";
  // Drops the first page's entry, so that the list below holds just what the second page set.
  handler.sortModes.clear();
  GetChatDataManager()->SetThreadActivityOrdering(true);
  // A page not yet activated is needed here: byTime has had its first activation and would not
  // take up the changed setting.
  CChatMsgController& byThread = ListPage(u"quinn@sim.local");
  byThread.OnActivate();
  EXPECT_EQ(handler.sortModes, std::vector<int>{1});
}

TEST_F(ChatMsgControllerPageTest, APageHiddenWhileScrolledUpComesBackWhereItWas) {
  CChatMsgController& page = ListPage(u"pat@sim.local");
  page.OnActivate();
  // Lets the first load run its course before the list is filled by hand, so it cannot come in
  // between the scroll checks.
  Advance(CChatMsgController::kFirstLoadDelayMs);
  CListUIEx* list = page.GetPanel()->GetMessageList();
  handler.Fill(list, u"pat@sim.local", 50);
  // Lays the list out at 300 by 400, which gives it a scroll range. The assertion after it makes
  // sure that there is something to scroll; with a range of 0 the top and the bottom would be the
  // same place.
  list->SetPos({0, 0, 300, 400});
  ASSERT_GT(list->GetScrollRange().cy, 0);

  // Scrolled up when hidden: shown again where it was.
  list->SetScrollPos({0, 100});
  ASSERT_EQ(page.IsScrolledToBottom(), 0);
  page.OnDeactivate();
  page.OnActivate();
  EXPECT_EQ(list->GetScrollPos().cy, 100);

  // At the bottom when hidden: shown again at the bottom of what came meanwhile.
  list->SetScrollPos({0, list->GetScrollRange().cy});
  ASSERT_EQ(page.IsScrolledToBottom(), 1);
  page.OnDeactivate();
  handler.Fill(list, u"pat@sim.local", 60);
  list->SetPos({0, 0, 300, 400});
  // The list has grown while the page was hidden and the old position is no longer the end of it.
  // Without this check the last one could pass without the activation doing anything.
  ASSERT_EQ(page.IsScrolledToBottom(), 0);
  page.OnActivate();
  // Laid out once more before looking, so the position is compared with the range of the present
  // content.
  list->SetPos({0, 0, 300, 400});
  EXPECT_EQ(page.IsScrolledToBottom(), 1);
}

TEST_F(ChatMsgControllerPageTest, TheViewMoreLinkAndItsWindowOperationLoadOlderMessages) {
  CChatMsgController& page = ListPage(u"pat@sim.local");
  CChatMsgPanel* panel = page.GetPanel();
  struct Row {
    const char* name;
    std::function<void()> act;
    size_t queries;
  };
  CLinkActionItem viewMore(nullptr, nullptr, nullptr);
  viewMore.SetKind(CLinkActionItem::kKindViewMore);
  CLinkActionItem other(nullptr, nullptr, nullptr);
  // A kind other than the view-more one, which must not load anything.
  other.SetKind(1);
  // The same request can come as a link or as a window operation. The operation counts just when
  // the sender is this panel's list; with no sender it is passed over.
  const Row rows[] = {
      {"the view-more link", [&] { panel->OnLinkAction(&viewMore); }, 1},
      {"another link", [&] { panel->OnLinkAction(&other); }, 0},
      {"the window operation from the list",
       [&] { pm.SendNotify(panel->GetMessageList(), u"asyncop_viewmore"); }, 1},
      {"the window operation of another view", [&] { pm.SendNotify(nullptr, u"asyncop_viewmore"); },
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = LoadQueries();
    row.act();
    // The list is empty: the newest page is asked instead.
    EXPECT_EQ(LoadQueries() - before, row.queries);
  }
}

TEST_F(ChatMsgControllerPageTest, ACaptureWithTheMainWindowsAnswerOneMinimisesAndStartsLater) {
  CMainFrameWindow* main = GetMainFrameController()->GetMainFrameWindow();
  ASSERT_NE(main, nullptr);
  // Kept so that each row can put the main window's own source back.
  CPTUIDataSourceBase* mainSource = main->GetDataSource();
  struct Row {
    const char* name;
    LRESULT answer;
    bool keepWindow;
    bool layered;
    bool minimised;
    bool styleTaken;
  };
  const Row rows[] = {
      {.name = "answer 1: minimised first",
       .answer = 1,
       .keepWindow = false,
       .layered = true,
       .minimised = true,
       .styleTaken = false},
      {.name = "answer 1, the window kept",
       .answer = 1,
       .keepWindow = true,
       .layered = false,
       .minimised = false,
       .styleTaken = false},
      {.name = "answer 0: the layered style is taken for the capture",
       .answer = 0,
       .keepWindow = false,
       .layered = true,
       .minimised = false,
       .styleTaken = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CaptureAnswerSource source(row.answer);
    main->SetDataSource(&source);
    pt::test::CLayoutTestWindow* window = pt::test::CLayoutTestWindow::Open(
        u"<VerticalLayout name=\"host\"/>", {0, 0, 600, 500}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    HWND hwnd = window->GetHWND();
    // The alpha of 200 makes the window partly transparent. The second row leaves the style off,
    // to show that the restore does not add it to a window that did not have it.
    if (row.layered) {
      ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE,
                          ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
      ::SetLayeredWindowAttributes(hwnd, 0, 200, LWA_ALPHA);
    }
    // The page sits in this window's tree and uses its paint manager, so the window to minimise or
    // change is this one and not the fixture's.
    CChatMsgController& page = ListPage(u"pat@sim.local", &window->pm,
                                        static_cast<DuiLib::CContainerUI*>(window->Find(u"host")));
    EXPECT_EQ(page.StartScreenCapture(row.keepWindow, u"region", 7), 0);
    // The text and the flag reach the panel in every row, whether the capture is to start at once
    // or later.
    EXPECT_EQ(ChatMsgPanelTestApi::GetCaptureText(*page.GetPanel()), Vrel::CStringW(u"region"));
    EXPECT_EQ(ChatMsgPanelTestApi::GetCaptureFlag(*page.GetPanel()), 7);
    EXPECT_EQ(::IsIconic(hwnd) != 0, row.minimised);
    // The timer belongs to the minimised case: with answer 1 and the window kept, or with answer
    // 0, nothing is put off.
    EXPECT_EQ(ChatMsgControllerTestApi::IsCaptureTimerArmed(page), row.minimised);
    // True in the first row, where the style stays on the minimised window; false in the second,
    // which never had it, and in the third, where it is taken off for the capture.
    EXPECT_EQ((::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0,
              row.layered && !row.styleTaken);
    Advance(CChatMsgController::kCaptureDelayMs);
    EXPECT_FALSE(ChatMsgControllerTestApi::IsCaptureTimerArmed(page));
    // The capture is over: a style taken comes back, opaque.
    page.GetPanel()->RestoreLayeredWindow();
    EXPECT_EQ((::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0, row.layered);
    EXPECT_FALSE(ChatMsgControllerTestApi::WasWindowLayered(page));
    // Before the local source goes out of scope at the end of the round.
    main->SetDataSource(mainSource);
    // TearDown sees just the controllers still in the vector, so the handler of this page has to
    // be taken out before the page is dropped.
    ChatMsgControllerTestApi::SetHandler(*page.GetPanel(), nullptr);
    // The page goes before the window is destroyed, because its panel is in that window's tree.
    controllers.pop_back();
    ::DestroyWindow(hwnd);
    // Runs the messages still waiting, so that nothing from this row's window reaches the next
    // row.
    Pump();
  }
}

TEST_F(ChatMsgControllerPageTest, TheMessageListIsWhatTheChatManagerSamples) {
  CChatMsgController bare(nullptr, CChatMsgController::kFirstControllerId);
  RECT rc{};
  // Without a panel the call reports failure rather than an empty rectangle the caller might take
  // for a real one.
  EXPECT_FALSE(bare.GetMessageListRect(rc)) << "no panel";
  CChatMsgController& page = ListPage(u"pat@sim.local");
  page.GetPanel()->GetMessageList()->SetPos({10, 20, 310, 420});
  ASSERT_TRUE(page.GetMessageListRect(rc));
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.bottom, 420);
  // Hidden directly on the root control, so the page is not told of it and ShowPanelRoot has to
  // bring the root back by itself.
  page.GetPanel()->GetRootControl()->SetVisible(false);
  page.ShowPanelRoot();
  EXPECT_TRUE(page.GetPanel()->IsRootVisible());
}
