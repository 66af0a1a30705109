// The chat tab's panel in the signed-in main window: its layout, the start-chat placeholder,
// the warning queue and its bar (portrait and landscape, sessions, the display time, the
// close button and its notification, the help link), and the shell requests it posts to its
// controller.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "support/module/ChatPagePanelTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

using Api = ChatPagePanelTestApi;

// Checks the chat panel through the controls of its real layout and through what it causes
// elsewhere: notifications and shell launches. SetUp signs in and borrows the panel from the page
// controller. The tests queue warnings, set the current session and the layout mode, and read the
// bar back by control name. Which warning shows depends on all three together, so the order of
// these steps matters in each test. Advance moves the display time on and Pump runs posted work,
// so a test decides when either happens.
class ChatPagePanelTest : public pt::test::ShellModuleFixture {
 protected:
  // The lookups need the signed-in module, so the base SetUp and the sign-in come first. A failed
  // assertion here keeps the test's body from running, which is why the tests use the three
  // pointers unchecked.
  void SetUp() override {
    ShellModuleFixture::SetUp();
    SignInToMainWindow();
    pages = GetChatPageController();
    ASSERT_NE(pages, nullptr);
    panel = pages->GetPanel();
    ASSERT_NE(panel, nullptr);
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
  }

  DuiLib::CControlUI* Named(const WCHAR* name) { return panel->FindSubControl(name); }
  // A missing control reads as hidden, so a false answer does not prove that the control exists.
  // The layout test covers the names used with it.
  bool Shown(const WCHAR* name) {
    DuiLib::CControlUI* c = Named(name);
    return c && c->IsVisible();
  }
  bool BarShown() { return Shown(u"warning_panel"); }
  std::u16string BarText() {
    DuiLib::CControlUI* message = Named(u"warning_panel_message");
    return message ? std::u16string(message->GetText().View()) : u"<none>";
  }
  // The id has to be set before the panel chooses, because the choice depends on the current
  // session.
  void ShowSession(const WCHAR* sessionId) {
    ChatUIManagerTestApi::SetCurrentSessionId(*chat, sessionId);
    panel->ShowCurrentWarning();
  }
  // GetInterface returns an untyped pointer for the interface named, so the cast has to match that
  // name. A failed assertion in here leaves only this helper, and the calling test goes on.
  void ClickClose() {
    auto* close =
        static_cast<DuiLib::CButtonUI*>(Named(u"warning_panel_btn_close")->GetInterface(u"Button"));
    ASSERT_NE(close, nullptr);
    close->Activate();
    Pump();
  }

  // Borrowed from the module; the test must not delete them.
  CChatPageController* pages = nullptr;
  CChatPagePanel* panel = nullptr;
  CChatUIManager* chat = nullptr;
};

}  // namespace

TEST_F(ChatPagePanelTest, TheLayoutHoldsEveryControlThePanelBinds) {
  for (const WCHAR* name :
       {u"chat_panel_list", u"containerui_chat_panel_msg", u"lb_indicate_start_chat",
        u"vertical_start_chat", u"pic_indicate_start_chat", u"warning_panel",
        u"warning_panel_icon_warning", u"warning_panel_message", u"warning_panel_btn_close"}) {
    // The trace takes narrow text. The names are plain ASCII, so copying unit by unit loses
    // nothing.
    SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
    EXPECT_NE(Named(name), nullptr);
  }
  auto* list =
      static_cast<DuiLib::CContainerUI*>(Named(u"chat_panel_list")->GetInterface(u"Container"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 1) << "the chat list's view sits in the list area";
  EXPECT_EQ(Named(u"lb_indicate_start_chat")->GetText(), u"Select a chat to start messaging");
}

TEST_F(ChatPagePanelTest, ThePlaceholderHidesWhileAPageIsThere) {
  auto* container = static_cast<DuiLib::CContainerUI*>(
      Named(u"containerui_chat_panel_msg")->GetInterface(u"Container"));
  ASSERT_NE(container, nullptr);
  const WCHAR* const placeholder[] = {u"vertical_start_chat", u"pic_indicate_start_chat",
                                      u"lb_indicate_start_chat"};
  // The two flags agree only if the three parts are all shown or all hidden. With two shown and
  // one hidden, all is false and any is true, which fails the check.
  auto placeholderShown = [&] {
    bool all = true, any = false;
    for (const WCHAR* name : placeholder) {
      all = all && Named(name)->IsNativeVisible();
      any = any || Named(name)->IsNativeVisible();
    }
    EXPECT_EQ(all, any) << "the placeholder's parts show and hide together";
    return all;
  };
  ASSERT_TRUE(placeholderShown());

  // The flag given to AddPageView and RemovePageView tells who owns the view. This one is passed
  // with true and destroyed by the panel on removal, so it needs no delete here; the other stays
  // the test's own.
  auto* owned = new DuiLib::CContainerUI;
  auto attached = std::make_unique<DuiLib::CContainerUI>();
  panel->AddPageView(owned, true);
  EXPECT_FALSE(placeholderShown());
  panel->AddPageView(attached.get(), false);
  // Two pages and the one item that the container holds without them. The count falls back to 1
  // when both pages are gone.
  EXPECT_EQ(container->GetCount(), 3);

  // The view is destroyed by this call, so the pointer must not be used afterwards.
  panel->RemovePageView(owned, true);
  EXPECT_FALSE(placeholderShown()) << "a page is still there";
  panel->RemovePageView(attached.get(), false);
  EXPECT_EQ(container->GetCount(), 1);
  EXPECT_TRUE(placeholderShown());
  EXPECT_EQ(attached->GetParent(), nullptr) << "a page not owned is detached, not destroyed";
}

TEST_F(ChatPagePanelTest, PortraitQueuesSilentlyAndLandscapeShowsTheFirstThatFits) {
  ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"ann@sim.local");
  panel->SetLandscapeMode(false);
  EXPECT_EQ(Named(u"chat_panel_list")->GetFixedWidth(), 0) << "the list takes the whole tab";
  EXPECT_FALSE(Shown(u"containerui_chat_panel_msg"));
  // Bob's warning goes in first but does not fit the current session, so the bar has to pass over
  // the head of the queue later.
  const int forBob = panel->AddWarning(u"for bob", u"bob@sim.local");
  const int forAnn = panel->AddWarning(u"for ann", u"ann@sim.local");
  EXPECT_NE(forBob, 0);
  EXPECT_NE(forAnn, 0);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(Api::CurrentWarningId(*panel), 0);

  // The switch alone makes the panel choose: it skips bob's warning and shows ann's, with no
  // further call from the test.
  panel->SetLandscapeMode(true);
  EXPECT_EQ(Named(u"chat_panel_list")->GetFixedWidth(), 240);
  EXPECT_EQ(Named(u"chat_panel_list")->GetSepWidth(), 3);
  EXPECT_TRUE(Shown(u"containerui_chat_panel_msg"));
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(BarText(), u"for ann");
  EXPECT_EQ(Api::CurrentWarningId(*panel), forAnn);
}

TEST_F(ChatPagePanelTest, AWarningShowsInItsSessionOrInEveryOne) {
  struct Row {
    const char* name;
    const WCHAR* warningSession;
    const WCHAR* shownSession;
    bool shown;
  } rows[] = {
      {"for every session, in one", u"", u"ann@sim.local", true},
      {"for every session, in another", u"", u"bob@sim.local", true},
      {"for every session, with none shown", u"", u"", true},
      {"for its session", u"ann@sim.local", u"ann@sim.local", true},
      {"in another session", u"ann@sim.local", u"bob@sim.local", false},
      {"with no session shown", u"ann@sim.local", u"", false},
  };
  panel->SetLandscapeMode(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptying the queue and setting the session before the add makes the bar's state depend on
    // this row's warning alone.
    panel->ClearWarnings();
    ShowSession(row.shownSession);
    panel->AddWarning(u"notice", row.warningSession);
    EXPECT_EQ(BarShown(), row.shown);
  }

  // Closing a session's page takes its warnings; the ones for every session stay.
  panel->ClearWarnings();
  ShowSession(u"ann@sim.local");
  panel->AddWarning(u"for ann", u"ann@sim.local");
  const int everyone = panel->AddWarning(u"for everyone", u"");
  pages->CloseSessionPage(u"ann@sim.local");
  // Ann's warning stood first and was on the bar. Its removal has to bring up the next one that
  // fits, without a click.
  EXPECT_EQ(Api::WarningIds(*panel), std::vector<int>{everyone});
  EXPECT_EQ(BarText(), u"for everyone");
  pages->CloseAllPages();
  EXPECT_TRUE(Api::WarningIds(*panel).empty());
  EXPECT_FALSE(BarShown());
}

TEST_F(ChatPagePanelTest, TheDisplayTimeDismissesSilentlyAndTheCloseButtonTells) {
  // Listens from before the first warning, so that an empty record after the timeout means nothing
  // was sent.
  pt::test::HubRecorder closed({kNotifyChatWarningClosed});
  panel->SetLandscapeMode(true);
  const int first = panel->AddWarning(u"first", u"");
  const int second = panel->AddWarning(u"second", u"");
  // Stops one millisecond short of the limit: a shorter display time fails the check after this
  // step, a longer one the check after the next.
  Advance(4999);
  EXPECT_EQ(BarText(), u"first");
  Advance(1);
  EXPECT_EQ(BarText(), u"second") << "after 5,000 ms the next one shows";
  EXPECT_TRUE(closed.Events().empty()) << "a warning that times out is not told";

  // The second warning is closed before its own time runs out, so the event comes from the button.
  // Its id travels in wParam.
  ClickClose();
  EXPECT_EQ(closed.Events(),
            (std::vector<pt::test::HubEvent>{{kNotifyChatWarningClosed, WPARAM(second), 0}}));
  EXPECT_FALSE(BarShown());
  EXPECT_NE(first, second);
}

TEST_F(ChatPagePanelTest, AWarningIdIsNeverHandedOutAgain) {
  pt::test::HubRecorder closed({kNotifyChatWarningClosed});
  panel->SetLandscapeMode(true);
  const int a = panel->AddWarning(u"a", u"");
  const int b = panel->AddWarning(u"b", u"");
  ClickClose();  // a goes: the queue holds one warning, b
  const int c = panel->AddWarning(u"c", u"");
  EXPECT_NE(c, a);
  EXPECT_NE(c, b) << "the queue's length plus one would name b again";
  // Each close brings up the next queued warning, so two more clicks take b and then c, and the
  // events come in queue order.
  ClickClose();
  ClickClose();
  EXPECT_EQ(closed.Events(),
            (std::vector<pt::test::HubEvent>{{kNotifyChatWarningClosed, WPARAM(a), 0},
                                             {kNotifyChatWarningClosed, WPARAM(b), 0},
                                             {kNotifyChatWarningClosed, WPARAM(c), 0}}));
}

TEST_F(ChatPagePanelTest, WhileTheBarrierWarningIsQueuedNoOtherJoins) {
  Vrel::CStringW barrier(
      u"Your organization's {a}Information Barriers{/a} policy does not allow "
      u"you to message this contact.");
  panel->SetLandscapeMode(true);
  // The call passes a text and a session but no mark of its own, so it is the wording that sets
  // this warning apart. The refused add returns 0, which is no warning's id.
  const int first = panel->AddWarning(barrier, u"");
  EXPECT_EQ(panel->AddWarning(u"another", u""), 0);
  EXPECT_EQ(Api::WarningIds(*panel), std::vector<int>{first});
}

TEST_F(ChatPagePanelTest, TheInformationBarriersLinkOpensItsHelpAddress) {
  Host().Script().SetWebAddress(44, u"https://help.example/barriers");
  panel->SetLandscapeMode(true);
  // Two links in one text: the message's wParam counts them from 0, so 0 is the barriers link and
  // 1 is the other. The mixed case shows that the link's words are matched without regard to case.
  panel->AddWarning(u"Blocked by {a}information BARRIERS{/a}. {a}Other{/a}", u"");
  DuiLib::CControlUI* message = Named(u"warning_panel_message");
  DuiLib::CPaintManagerUI* pm = message->GetManager();
  ASSERT_NE(pm, nullptr);

  pm->SendNotify(message, DUI_MSGTYPE_LINK, 1);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "another link opens nothing";

  pm->SendNotify(message, DUI_MSGTYPE_LINK, 0);
  Pump();
  std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"https://help.example/barriers");
  EXPECT_EQ(Api::PendingShellTexts(*panel), 0u);
}

TEST_F(ChatPagePanelTest, ShellRequestsRunByKindAndFreeTheirText) {
  // A file whose one path holds blanks and what reads like a switch naming another file.
  const std::u16string root = pt::FromNativePath(DataRootPath());
  const std::u16string odd = root + u"\\a b\\x.txt /select," + root + u"\\y";
  const std::filesystem::path oddNative = pt::ToNativePath(odd);
  // An ofstream makes no directories, so the file's parent has to exist before it is opened.
  std::filesystem::create_directories(oddNative.parent_path());
  std::ofstream(oddNative) << "x";
  std::ofstream(pt::ToNativePath(root + u"\\y")) << "y";
  // This file exists, so the row with the unknown kind is refused for its kind and not for a
  // missing file.
  const std::u16string doc = root + u"\\y";

  // For a row that launches nothing, the last four fields are not read.
  struct Row {
    const char* name;
    std::u16string text;
    int kind;
    bool launched;
    std::u16string file, parameters, verb;
    int show;
  } rows[] = {
      {"0 opens the file", doc, 0, true, doc, u"", u"", SW_SHOWNORMAL},
      {"1 passes the path as one quoted argument", odd, 1, true, u"Explorer.exe",
       u"\"" + odd + u"\"", u"open", SW_SHOWDEFAULT},
      {"1 refuses a path with a quote of its own", doc + u"\" /root,\"C:\\", 1, false, u"", u"",
       u"", 0},
      {"2 opens a web address", u"https://example.com/x", 2, true, u"https://example.com/x", u"",
       u"", SW_SHOWNORMAL},
      {"2 refuses anything else", u"file:///etc/passwd", 2, false, u"", u"", u"", 0},
      {"an unknown kind opens nothing", doc, 7, false, u"", u"", u"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Empties the record for each row, so that the size checked below counts this row's launches
    // alone.
    pt::testing::ResetShell();
    // Posting only queues the request: one text is pending until Pump runs it. Both counts are
    // checked before the loop skips the refused rows, so those must free their text too.
    ASSERT_TRUE(panel->PostShellRequest(row.text.c_str(), row.kind));
    EXPECT_EQ(Api::PendingShellTexts(*panel), 1u);
    Pump();
    EXPECT_EQ(Api::PendingShellTexts(*panel), 0u) << "the text is freed whatever the kind";
    std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    ASSERT_EQ(launches.size(), row.launched ? 1u : 0u);
    if (!row.launched) continue;
    EXPECT_EQ(launches[0].file, row.file);
    EXPECT_EQ(launches[0].parameters, row.parameters);
    EXPECT_EQ(launches[0].verb, row.verb);
    EXPECT_EQ(launches[0].show, row.show);
  }

  // Another view's request on the same window is not the panel's to run or free.
  pt::testing::ResetShell();
  // The request carries a kind and an address that would open if the panel took it. Its text is a
  // local variable sent by address, so freeing it would damage the test's own stack. It has to
  // outlive the Pump, as the notification is queued.
  Vrel::CStringW foreign(u"https://example.com/foreign");
  Named(u"warning_panel")
      ->GetManager()
      ->SendNotify(nullptr, u"asyncop_shellexecute", reinterpret_cast<WPARAM>(&foreign), 2, true);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  EXPECT_EQ(foreign, u"https://example.com/foreign");
}
