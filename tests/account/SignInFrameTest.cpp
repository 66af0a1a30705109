// The sign-in window's frame on the simulated backend: closing it on each page, the error
// page's button by its text, the remember-me box at the first showing, and the domain
// choosers the layout builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "skarn/AnimateWaitingImg.h"
#include "skarn/LoadResString.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "testing/CrashReport.h"
#include "testing/Desktop.h"
#include "testing/Policies.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::kPolicyRememberMe;

// What had happened when the quit began: the cancels and the reports until then.
class QuitMoment : public INotifcationHandler {
 public:
  // The handler registers itself here, so an instance has to exist before the close is posted. The
  // destructor takes it off the hub again, which matters because the tests keep it on the stack
  // and the hub would otherwise hold a dangling pointer.
  explicit QuitMoment(sim::SimAppModule& app) : m_app(app) {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyQuitting, this);
  }
  ~QuitMoment() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  // The counters are copied at the moment of the notification, which is what makes the order
  // testable: a cancel already counted here came before the quit, and a report still missing here
  // came after it. If no quit begins, all three fields keep their initial values.
  void OnNotify(UINT, WPARAM, LPARAM) override {
    quit = true;
    cancels = m_app.CancelledLogins();
    reports = m_app.SignInBackend().Reporter().events.size();
  }
  bool quit = false;
  int cancels = 0;
  size_t reports = 0;

 private:
  sim::SimAppModule& m_app;
};

// Tests of the window's frame, each on a started module. The window is looked up through the
// container on each call instead of being kept, so the helpers still work after a test has
// destroyed and remade the window or restarted the module.
class SignInFrameTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  CFTEWindowEx* Window() { return Container()->GetSignInWindow(); }
  HWND Hwnd() { return Window()->GetHWND(); }
  sim::SimAppModule& App() { return Host().App(); }
  DuiLib::CControlUI* Find(const char16_t* name) {
    return Window()->GetPaintManager()->FindControl(name);
  }
  // Brings the window up through the provider and pumps until it is visible. A failed ASSERT in a
  // helper leaves only the helper, so the calling test goes on to its next line.
  void ShowSignInWindow() {
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(Hwnd()));
  }
  // Each row on a module of its own, with a meeting in `meeting` state.
  void StartRow(int meeting) {
    // The module from the fixture or from the previous row is stopped first, so a quit or a page
    // left by one row cannot show up in the next. The meeting is scripted before the window is
    // shown.
    StopModule();
    ASSERT_TRUE(StartModule());
    Host().Script().SetMeeting(meeting, u"m-1", 123);
    ShowSignInWindow();
  }
  // Looks only for WM_QUIT and takes at most one off this thread's queue, without waiting. It
  // returns false when there is none. Removing it matters, since a quit message left behind would
  // meet the next row's message loop.
  static bool TakeQuitMessage() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  }
};

TEST_F(SignInFrameTest, ClosingCancelsOnlyARunningSignInThenQuitsAndReportsWithoutDestroying) {
  struct Row {
    const char* name;
    int page;
    int meeting;  // a meeting makes the quit ask the conference first, naming the reason
    int cancels;
  };
  const Row rows[] = {
      {"start page", 0, 0, 0},
      {"e-mail page", 4, 0, 0},
      {"waiting page", 5, 0, 1},
      {"error page", 6, 0, 1},
      {"single sign-on page", 7, 0, 1},
      {"waiting page in a meeting", 5, 2, 1},
      {"e-mail page in a meeting", 4, 2, 0},
  };
  // The counts are compared as differences from values read after ShowPage, so what starting the
  // module and showing the page did is not charged to the close.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(row.meeting);
    Window()->ShowPage(row.page, 1);
    const HWND hwnd = Hwnd();
    const int cancelsBefore = App().CancelledLogins();
    const size_t requestsBefore = Host().Conf().Requests().size();
    // Emptied last, so the single event expected below can only come from closing.
    App().SignInBackend().Reporter().events.clear();
    QuitMoment moment(App());

    // Posted, not sent, so the close is handled inside Pump like any other queued message, with
    // the quit observer already registered.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();

    EXPECT_EQ(App().CancelledLogins() - cancelsBefore, row.cancels);
    const auto& events = App().SignInBackend().Reporter().events;
    ASSERT_EQ(events.size(), 1u);
    // The same 3 goes to the conference as the text "3" when a meeting is running, so the two
    // expectations have to change together.
    EXPECT_EQ(events[0].first, 3);
    EXPECT_TRUE(IsWindow(hwnd)) << "closing never destroys the window itself";
    if (row.meeting) {
      const auto& requests = Host().Conf().Requests();
      ASSERT_EQ(requests.size(), requestsBefore + 1);
      EXPECT_EQ(requests.back().name, "EndMeetingForQuit");
      EXPECT_EQ(requests.back().text2, u"3");
      // In a meeting the window has only asked the conference to end it at this point. No quit has
      // been announced, so the observer's counters are still untouched and are not compared.
      EXPECT_FALSE(moment.quit);
    } else {
      ASSERT_TRUE(moment.quit);
      // On the waiting page one cancel has to be counted already when the quit is announced,
      // giving 1. On the start page nothing is running, giving 0.
      EXPECT_EQ(moment.cancels - cancelsBefore, row.cancels) << "the cancel goes first";
      EXPECT_EQ(moment.reports, 0u) << "the report comes after the quit";
      EXPECT_TRUE(TakeQuitMessage());
    }
    // The meeting is ended and its consequences are pumped while the observer is still registered.
    // The observer goes away at the end of this iteration, before the next row stops the module.
    Host().Script().SetMeeting(0);
    Pump();
  }
}

TEST_F(SignInFrameTest, TheErrorPageButtonActsByItsText) {
  struct Row {
    const char* name;
    UINT text;
    bool updateRequested;
    bool restart;  // the update is there: the update check restarts into it
    bool retried;  // the retry (edition event 68) ran
    // The value -1 means that the page is not checked. The retry rows use it, because what they
    // prove is the reported event and not where the window ends up.
    int page;
  };
  const Row rows[] = {
      {.name = "update",
       .text = 12032,
       .updateRequested = true,
       .restart = true,
       .retried = false,
       .page = 6},
      {.name = "OK: back to the sign-in page in the tag",
       .text = 2023,
       .updateRequested = false,
       .restart = false,
       .retried = false,
       .page = 8},
      {.name = "retry",
       .text = 2260,
       .updateRequested = false,
       .restart = false,
       .retried = true,
       .page = -1},
      {.name = "another text also retries",
       .text = 13442,
       .updateRequested = false,
       .restart = false,
       .retried = true,
       .page = -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(0);
    // The update is pending in every row, not only in the first. The other rows thereby show that
    // it is the button's text, and not the waiting update, that leads to the restart.
    Host().Script().SetUpdatePending(true);
    // Page 8 differs from the usual e-mail page 4, so landing on 8 proves that the target was read
    // from the tag.
    Find(u"panel_loginbk")->SetTag(8);
    Window()->ShowPage(6, 1);
    Find(u"btn_retry")->SetText(Skarn::LoadResStringEx(row.text));
    const size_t restartsBefore = App().Restarts().size();
    // Created just before the click, so the calls of event 68 counted below belong to this row.
    CEditionHookTestApi hooks;
    Pump();  // laid out, so the click lands on the button

    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));

    EXPECT_EQ(CFTEWindowExTestApi::IsUpdateRequested(Window()), row.updateRequested);
    EXPECT_EQ(App().Restarts().size() - restartsBefore, row.restart ? 1u : 0u);
    EXPECT_EQ(hooks.CallsOf(2, 68).size(), row.retried ? 1u : 0u);
    if (row.page >= 0) {
      EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    }
    Host().Script().SetUpdatePending(false);
    TakeQuitMessage();
  }
}

TEST_F(SignInFrameTest, RememberMeIsReadAtTheFirstShowingNotAtCreation) {
  pt::testing::RemovePolicy(kPolicyRememberMe);
  // The window made by the fixture is replaced by one made while no policy exists. A box read at
  // creation would therefore stay enabled, and only a read at the first showing can find the
  // policy that is set afterwards.
  DestroyWindow(Hwnd());
  Container()->InitWindows();
  ASSERT_NE(Window(), nullptr);
  // The administrator fixes the box after the window was made, before it is first shown.
  pt::testing::SetBooleanPolicy(kPolicyRememberMe, true);
  ShowSignInWindow();
  auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_rememberme"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetCheck());
  EXPECT_FALSE(box->IsEnabled());
  pt::testing::RemovePolicy(kPolicyRememberMe);
}

TEST_F(SignInFrameTest, TheDomainChoosersAreTheModulesCombo) {
  for (const char16_t* name : {u"signin_combo_domains", u"sso_combo_domains"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    // The cast fails both for a control of another class and for a name the layout lacks, since
    // casting a null pointer gives null. One expectation covers both cases.
    EXPECT_NE(dynamic_cast<CCustomizableItemComboUI*>(Find(name)), nullptr);
  }
  EXPECT_EQ(CFTEWindowExTestApi::GetSsoDomainCombo(Window()), Find(u"sso_combo_domains"));
}

// Every button of the window acts, so each is enabled (Continue waits for a company on page 7,
// the second factor's buttons for their code).
TEST_F(SignInFrameTest, TheButtonsOfEveryFlowAreEnabled) {
  ShowSignInWindow();
  // The buttons belong to several pages and none of these pages is opened here. The enabled flag
  // is read from the control itself, so a button on a hidden page counts as well.
  for (const char16_t* name :
       {u"btn_startlogin", u"btn_loginback", u"btn_waitingback", u"btn_retry", u"btn_ssoback",
        u"btn_mfa_auth_app_back", u"btn_age_confirm_continue", u"btn_age_cancel",
        u"btn_joinmeeting", u"btn_loginwithSSO", u"btn_loginwithgoogle",
        u"btn_loginwithfacebook"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    EXPECT_TRUE(Find(name)->IsEnabled());
  }
}

TEST_F(SignInFrameTest, ClicksRecordTheirCrashReportPropertyWithATimeStamp) {
  HMODULE reporter = LoadLibraryW(u"kCrashReport.dll");
  ASSERT_NE(reporter, nullptr);
  ShowSignInWindow();
  struct Row {
    const char* name;
    int page;
    const char16_t* button;
    const char16_t* property;
    const char16_t* word;
    int pageAfter;
  };
  const Row rows[] = {
      {.name = "sign in from the start page",
       .page = 0,
       .button = u"btn_startlogin",
       .property = u"UI_Host",
       .word = u"Host",
       .pageAfter = 4},
      {.name = "back to the start page",
       .page = 4,
       .button = u"btn_loginback",
       .property = u"UI_Start",
       .word = u"Start",
       .pageAfter = 0},
      {.name = "back from the error page",
       .page = 6,
       .button = u"btn_waitingback",
       .property = u"UI_Goback",
       .word = u"GoBack",
       .pageAfter = 4},
      // The sim signs in on the spot, and the window goes back to its return page.
      {.name = "e-mail sign-in",
       .page = 4,
       .button = u"btn_emaillogin",
       .property = u"LoginWithEmail",
       .word = u"LoginWithEmail",
       .pageAfter = 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window()->ShowPage(row.page, 1);
    // Only this row needs credentials, and they have to be ones the simulated backend accepts, or
    // the click would end in an error instead of a sign-in. Both edits are emptied first so that
    // they hold just what is typed.
    if (std::u16string(row.button) == u"btn_emaillogin") {
      Find(u"edit_username")->SetText(u"");
      Find(u"edit_password")->SetText(u"");
      ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", u"ada.quill@example.com"));
      ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", u"Quill-demo-2026"));
    }
    Pump();
    const size_t before = pt::testing::CrashReportProperties().size();
    // The stamp is taken before the click and later compared for equality, so the clock must read
    // the same second in both places. Its length is 8 digits of date, an underscore and 6 digits
    // of time, which makes 15.
    const std::u16string stamp = Vrel::CTime::GetCurrentTime().Format(u"%Y%m%d_%H%M%S").GetString();
    ASSERT_EQ(stamp.size(), 15u);
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), row.button));
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.pageAfter);
    const auto properties = pt::testing::CrashReportProperties();
    // Exactly one property per click: typing and showing the page happened before the count was
    // taken, so a second entry here would come from the click itself.
    ASSERT_EQ(properties.size(), before + 1);
    EXPECT_EQ(properties.back().name, row.property);
    EXPECT_EQ(properties.back().value, stamp + u" " + row.word);
    EXPECT_EQ(properties.back().flags, 1);
    Pump();
    Pump();
  }
  FreeLibrary(reporter);
}

TEST_F(SignInFrameTest, TheWaitingPageTurnsTheWaitingPictureOnlyWhileShown) {
  ShowSignInWindow();
  auto* spinner = dynamic_cast<Skarn::CAnimateWaitingImg*>(Find(u"gif_waiting"));
  ASSERT_NE(spinner, nullptr);
  // The picture is one the resource library serves.
  const std::u16string image = spinner->GetBkImage();
  // Only the start of the attribute is matched, so the image string may carry further settings
  // after the name. The lookup that follows proves that the resource DLL in use really holds a
  // picture of that name and type.
  EXPECT_NE(image.find(u"res='g_waiting.svg"), std::u16string::npos) << pt::Utf16ToUtf8(image);
  EXPECT_NE(FindResourceW(DuiLib::CPaintManagerUI::GetResourceDll(), u"g_waiting.svg", u"TKIMGRES"),
            nullptr);

  Window()->ShowPage(5, 1);
  EXPECT_TRUE(spinner->IsVisible());
  EXPECT_TRUE(spinner->IsRunning());
  const int angle = spinner->GetAngle();
  // One period is enough for at least one step. Only a change of the angle is expected, so the
  // size of a step can be altered without touching this test.
  pt::testing::AdvanceClock(Skarn::CAnimateWaitingImg::kPeriodMs);
  EXPECT_NE(spinner->GetAngle(), angle) << "the picture turns";

  // Leaving the page has to stop the animation as well as hide it. Visibility alone would not
  // reveal a timer that goes on running behind another page.
  Window()->ShowPage(6, 1);
  EXPECT_FALSE(spinner->IsRunning());
  EXPECT_FALSE(spinner->IsVisible());
}

TEST_F(SignInFrameTest, TheDividerShowsItsWholeText) {
  ShowSignInWindow();
  Window()->ShowPage(4, 1);
  Pump();
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_div_line"));
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->IsVisible());
  ASSERT_EQ(std::u16string(label->GetText().GetData()),
            std::u16string(Skarn::LoadResStringEx(13170)));
  DuiLib::CPaintManagerUI* pm = Window()->GetPaintManager();
  RECT measured = {0, 0, 9999, 100};
  // With DT_CALCRECT nothing is painted, and the rectangle is set to the size the text needs. Its
  // width of 9999 keeps the single line from being limited, and the colour 0 plays no part.
  DuiLib::CRenderEngine::DrawText(pm->GetPaintDC(), pm, measured, label->GetText(), 0,
                                  label->GetFont(), DT_CALCRECT | DT_SINGLELINE);
  const RECT pos = label->GetPos();
  const RECT pad = label->GetTextPadding(true);
  // The text only gets what the padding leaves. A label 120 wide with a padding of 10 on each side
  // has room for 100, so a text measured at 101 would fail although the label itself is wider.
  EXPECT_GE(pos.right - pos.left - pad.left - pad.right, measured.right - measured.left);
  EXPECT_GE(pos.bottom - pos.top - pad.top - pad.bottom, measured.bottom - measured.top);
  // It lies inside the window.
  RECT client = {};
  GetClientRect(Hwnd(), &client);
  EXPECT_GE(pos.left, client.left);
  EXPECT_LE(pos.right, client.right);
}

}  // namespace
