// Quitting, restarting and changing the language through the module class, on the simulated
// host: the quit wait on the manual clock, what a quit shuts down and in which order, and
// the entry points that decide how to quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/MethodInvokeManager.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/MethodInvokeManagerTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/CrashReport.h"
#include "vadorar/AppContext.h"
#include "vadorar/AppPropData.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Year, month and day, "_", hour, minute and second: "20220424_093005".
bool IsEndTimeForm(const std::u16string& text) {
  if (text.size() != 15 || text[8] != u'_') return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != 8 && (text[i] < u'0' || text[i] > u'9')) return false;
  return true;
}

// A handler of the quit query that objects while `answer` is non-zero and counts the
// questions.
class Objector : public INotifcationHandler {
 public:
  explicit Objector(int answer) : answer(answer) {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyQueryQuit, this);
  }
  ~Objector() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM, LPARAM) override {}
  int QueryNotification(UINT, WPARAM, LPARAM) override {
    ++asked;
    return answer;
  }
  int answer;
  int asked = 0;
};

// What the quit does, in order: the hub notifications it sends and, at 18, whether the end
// time was already written.
class QuitSteps : public INotifcationHandler {
 public:
  QuitSteps() {
    for (UINT id :
         {kNotifyQuitting, kNotifyModuleUninit1, kNotifyModuleUninit2, kNotifyModuleUninit3})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~QuitSteps() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM, LPARAM) override {
    if (id == kNotifyQuitting && !pt::testing::CrashReportProperties().empty())
      steps.push_back("end time");
    steps.push_back(std::to_string(id));
  }
  std::vector<std::string> steps;
};

class QuitTest : public pt::test::ModuleFixture {
 protected:
  CYLPTUI* Module() { return GetYLPTUI(); }
  sim::SimAppModule& App() { return Host().App(); }

  // Takes the quit message from the queue; true when one was there.
  static bool TakeQuitMessage(int* exitCode = nullptr) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (exitCode) *exitCode = static_cast<int>(msg.wParam);
    return true;
  }
  static bool Quit() {
    return CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()) == nullptr;
  }

  static std::u16string LeaveAction() {
    Vrel::CStringW text;
    if (!Vrel::GetKavoAppPropData()->GetProperty(u"com.kavo.client.leaveAction", text, u"KavoChat",
                                                 0, 0))
      return u"(none)";
    return std::u16string(text.GetString());
  }
  static int StoredLanguage() {
    int id = 0;
    Vrel::GetAppContext()->GetIntProperty(u"com.kavo.client.langid", id, u"OstrelChat");
    return id;
  }
  // The conference requests after the first `from`, as "name(text,text2)".
  std::vector<std::string> ConferenceRequestsFrom(size_t from) {
    std::vector<std::string> out;
    const auto& requests = Host().Conf().Requests();
    for (size_t i = from; i < requests.size(); ++i)
      out.push_back(requests[i].name + "(" + pt::Utf16ToUtf8(requests[i].text) + "," +
                    pt::Utf16ToUtf8(requests[i].text2) + ")");
    return out;
  }
  // Starts the next row of a table on a module of its own, with a meeting in `meeting`
  // state; answers how many conference requests came before.
  size_t StartRow(int meeting) {
    StopModule();
    EXPECT_TRUE(StartModule());
    Host().Script().SetMeeting(meeting, u"m-1", 123);
    return Host().Conf().Requests().size();
  }
  // Ends a meeting a row started, as the conference would.
  void EndRow() {
    Host().Script().SetMeeting(0);
    Pump();
  }
};

TEST_F(QuitTest, AQuitShutsTheModuleDownOnceAndPostsTheQuitMessage) {
  HMODULE reporter = LoadLibraryW(u"kCrashReport.dll");
  ASSERT_NE(reporter, nullptr);
  QuitSteps steps;
  Module()->RequestQuit();

  EXPECT_EQ(steps.steps, (std::vector<std::string>{"end time", "18", "290", "291", "292"}));
  const auto properties = pt::testing::CrashReportProperties();
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0].name, u"PT End Time");
  EXPECT_EQ(properties[0].flags, 1);
  EXPECT_TRUE(IsEndTimeForm(properties[0].value)) << pt::Utf16ToUtf8(properties[0].value);
  EXPECT_EQ(properties[0].value,
            std::u16string(Vrel::CTime::GetCurrentTime().Format(u"%Y%m%d_%H%M%S").GetString()));
  EXPECT_EQ(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()), nullptr);
  EXPECT_EQ(CMethodInvokeManagerTestApi::GetInvokeWindow(*CMethodInvokeManager::GetInstance()),
            nullptr);
  EXPECT_EQ(App().SignInStateChanges(), (std::vector<std::pair<int, int>>{{1, 102}}));
  int exitCode = -1;
  EXPECT_TRUE(TakeQuitMessage(&exitCode));
  EXPECT_EQ(exitCode, 0);

  // A second request, and Uninit and destruction afterwards, repeat nothing.
  Module()->RequestQuit();
  StopModule();
  EXPECT_EQ(steps.steps.size(), 5u);
  EXPECT_EQ(pt::testing::CrashReportProperties().size(), 1u);
  EXPECT_EQ(App().SignInStateChanges().size(), 1u);
  EXPECT_FALSE(TakeQuitMessage());
  FreeLibrary(reporter);
}

TEST_F(QuitTest, WithoutTheCrashReporterTheQuitNeitherWritesNorLoadsIt) {
  Module()->RequestQuit();
  EXPECT_TRUE(TakeQuitMessage());
  EXPECT_EQ(GetModuleHandleW(u"kCrashReport.dll"), nullptr);
}

TEST_F(QuitTest, TheSignInStateIsSetUnlessSignedInOrSigningIn) {
  struct Row {
    const char* name;
    bool account;
    int state;
    bool set;
  };
  const Row rows[] = {
      {"signed out", true, 102, true},        {"state 0", true, 0, true},
      {"signed in", true, 100, false},        {"state 101", true, 101, false},
      {"no account object", false, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(0);
    Host().Script().SetAccountObject(row.account);
    Host().Script().SetSignInState(row.state);
    const size_t before = App().SignInStateChanges().size();
    Module()->RequestQuit();
    EXPECT_TRUE(TakeQuitMessage());
    EXPECT_EQ(App().SignInStateChanges().size() - before, row.set ? 1u : 0u);
  }
}

TEST_F(QuitTest, TwoRequestsStartOneWait) {
  Objector objector(1);
  Module()->RequestQuit();
  EXPECT_EQ(objector.asked, 1);
  Advance(1000);
  EXPECT_EQ(objector.asked, 6);  // once every 200 ms
  Module()->RequestQuit();
  EXPECT_EQ(objector.asked, 6);
  // The wait still ends 5,000 ms after the first request, not after the second.
  Advance(3999);
  EXPECT_FALSE(Quit());
  Advance(1);
  EXPECT_TRUE(Quit());
  EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(QuitTest, AnObjectionDelaysTheQuitAtMost5000Ms) {
  struct Row {
    const char* name;
    unsigned liftAfter;  // 0: never
    unsigned quitAfter;
  };
  const Row rows[] = {
      {"objection lifts before the query at 1,000 ms", 900, 1000},
      {"objection lifts right after a query", 1000, 1200},
      {"objection never lifts", 0, 5000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(0);
    Objector objector(1);
    Module()->RequestQuit();
    unsigned elapsed = 0;
    while (!Quit() && elapsed < 10000) {
      if (row.liftAfter && elapsed == row.liftAfter) objector.answer = 0;
      Advance(100);
      elapsed += 100;
    }
    EXPECT_EQ(elapsed, row.quitAfter);
    EXPECT_TRUE(TakeQuitMessage());
  }
}

TEST_F(QuitTest, NoQuitStartsAfterUninit) {
  Provider()->Uninit(0);
  Module()->RequestQuit();
  EXPECT_FALSE(TakeQuitMessage());
  EXPECT_NE(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()), nullptr);
}

TEST_F(QuitTest, QuitClientByReasonWithAndWithoutAMeeting) {
  struct Row {
    const char* name;
    int reason;
    int meeting;
    const char16_t* leaveAction;
    std::vector<std::string> requests;
    bool quits;
  };
  const Row rows[] = {
      {.name = "plain exit",
       .reason = 3,
       .meeting = 0,
       .leaveAction = u"(none)",
       .requests = {},
       .quits = true},
      {.name = "reset data",
       .reason = 4,
       .meeting = 0,
       .leaveAction = u"reset.data",
       .requests = {},
       .quits = true},
      {.name = "reset configuration",
       .reason = 5,
       .meeting = 0,
       .leaveAction = u"reset.config",
       .requests = {},
       .quits = true},
      {.name = "after a refused restart",
       .reason = 6,
       .meeting = 0,
       .leaveAction = u"(none)",
       .requests = {},
       .quits = true},
      {.name = "plain exit in a meeting",
       .reason = 3,
       .meeting = 2,
       .leaveAction = u"(none)",
       .requests = {"EndMeetingForQuit(,3)"},
       .quits = false},
      {.name = "reset data in a meeting",
       .reason = 4,
       .meeting = 2,
       .leaveAction = u"reset.data",
       .requests = {"EndMeetingForQuit(,4)"},
       .quits = false},
      {.name = "reset configuration while one starts",
       .reason = 5,
       .meeting = 1,
       .leaveAction = u"reset.config",
       .requests = {"EndMeetingForQuit(,5)"},
       .quits = false},
      {.name = "refused restart in a meeting",
       .reason = 6,
       .meeting = 2,
       .leaveAction = u"(none)",
       .requests = {"EndMeetingForQuit(,6)"},
       .quits = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::GetAppContext()->RemoveProperty(u"com.kavo.client.leaveAction", u"KavoChat");
    const size_t before = StartRow(row.meeting);
    Module()->QuitClient(0, row.reason);
    EXPECT_EQ(LeaveAction(), row.leaveAction);
    EXPECT_EQ(ConferenceRequestsFrom(before), row.requests);
    EXPECT_EQ(TakeQuitMessage(), row.quits);
    EndRow();
  }
}

TEST_F(QuitTest, ASipCallThatKeepsTheClientOpenStopsQuitClient) {
  struct Row {
    const char* name;
    int idle;
    int quitCheck;
    bool quits;
  };
  const Row rows[] = {
      {"call active, the plug-in keeps the client", 0, 1, false},
      {"call active, the plug-in lets it go", 0, 0, true},
      {"no call, the quit check is not asked", 1, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(0);
    pt::test::ScopedSipcallPluginManager sip;
    sip->idleAnswer = row.idle;
    sip->quitAnswer = row.quitCheck;
    Module()->QuitClient(0, 3);
    EXPECT_EQ(TakeQuitMessage(), row.quits);
  }
}

TEST_F(QuitTest, IsSipCallActiveOnlyWhileThePluginReportsACall) {
  EXPECT_FALSE(Module()->IsSipCallActive());  // no plug-in manager in this build
  pt::test::ScopedSipcallPluginManager sip;
  EXPECT_FALSE(Module()->IsSipCallActive());
  sip->idleAnswer = 0;
  EXPECT_TRUE(Module()->IsSipCallActive());
}

TEST_F(QuitTest, RestartOrLeave) {
  struct Row {
    const char* name;
    int meeting;
    int sipIdle;
    size_t restarts;
    std::vector<std::string> requests;
    bool quits;
  };
  const Row rows[] = {
      {.name = "nothing runs: restart",
       .meeting = 0,
       .sipIdle = 1,
       .restarts = 1,
       .requests = {},
       .quits = true},
      {.name = "a meeting runs: leave with reason 6",
       .meeting = 2,
       .sipIdle = 1,
       .restarts = 0,
       .requests = {"EndMeetingForQuit(,6)"},
       .quits = false},
      {.name = "a SIP call runs: leave with reason 6",
       .meeting = 0,
       .sipIdle = 0,
       .restarts = 0,
       .requests = {},
       .quits = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t restarts = App().Restarts().size();
    const size_t before = StartRow(row.meeting);
    pt::test::ScopedSipcallPluginManager sip;
    sip->idleAnswer = row.sipIdle;
    Module()->RestartOrLeave();
    ASSERT_EQ(App().Restarts().size() - restarts, row.restarts);
    if (row.restarts) {
      EXPECT_EQ(App().Restarts().back(), (std::pair<int, std::u16string>{0, u""}));
    }
    EXPECT_EQ(ConferenceRequestsFrom(before), row.requests);
    EXPECT_EQ(TakeQuitMessage(), row.quits);
    EndRow();
  }
}

TEST_F(QuitTest, SetLanguageStoresOnlyInterfaceLanguagesAndRestarts) {
  struct Row {
    const char* name;
    LCID id;
    int meeting;
    int stored;
    size_t restarts;
    std::vector<std::string> requests;
    bool quits;
  };
  const Row rows[] = {
      {.name = "the current language does nothing",
       .id = 1033,
       .meeting = 0,
       .stored = 0,
       .restarts = 0,
       .requests = {},
       .quits = false},
      {.name = "Chinese restarts",
       .id = 2052,
       .meeting = 0,
       .stored = 2052,
       .restarts = 1,
       .requests = {},
       .quits = true},
      {.name = "traditional Chinese in a meeting ends it",
       .id = 3076,
       .meeting = 2,
       .stored = 3076,
       .restarts = 0,
       .requests = {"EndMeetingForQuit(,49)"},
       .quits = false},
      {.name = "Japanese is no interface language",
       .id = 1041,
       .meeting = 0,
       .stored = 0,
       .restarts = 0,
       .requests = {},
       .quits = false},
      {.name = "Spanish is no interface language",
       .id = 3082,
       .meeting = 0,
       .stored = 0,
       .restarts = 0,
       .requests = {},
       .quits = false},
      {.name = "no language",
       .id = 0,
       .meeting = 0,
       .stored = 0,
       .restarts = 0,
       .requests = {},
       .quits = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::GetAppContext()->RemoveProperty(u"com.kavo.client.langid", u"OstrelChat");
    const size_t restarts = App().Restarts().size();
    const size_t before = StartRow(row.meeting);
    ASSERT_EQ(Module()->GetLanguageId(), 1033u);
    Module()->SetLanguage(row.id);
    EXPECT_EQ(StoredLanguage(), row.stored);
    EXPECT_EQ(App().Restarts().size() - restarts, row.restarts);
    EXPECT_EQ(ConferenceRequestsFrom(before), row.requests);
    EXPECT_EQ(TakeQuitMessage(), row.quits);
    EXPECT_EQ(Module()->GetLanguageId(), 1033u);  // the new one counts from the next start
    EndRow();
  }
}

TEST_F(QuitTest, QuitIfIdlePostsTheQuitByTheAppModulesTests) {
  struct Row {
    const char* name;
    bool idle, allowed, blocked;
    int shown;  // 0 none, 2 sign-in window, 1 main window
    bool quits;
  };
  const Row rows[] = {
      {.name = "idle", .idle = true, .allowed = false, .blocked = true, .shown = 2, .quits = true},
      {.name = "allowed with no window shown",
       .idle = false,
       .allowed = true,
       .blocked = false,
       .shown = 0,
       .quits = true},
      {.name = "allowed but the sign-in window shows",
       .idle = false,
       .allowed = true,
       .blocked = false,
       .shown = 2,
       .quits = false},
      {.name = "allowed but the main window shows",
       .idle = false,
       .allowed = true,
       .blocked = false,
       .shown = 1,
       .quits = false},
      {.name = "allowed but blocked",
       .idle = false,
       .allowed = true,
       .blocked = true,
       .shown = 0,
       .quits = false},
      {.name = "not allowed",
       .idle = false,
       .allowed = false,
       .blocked = false,
       .shown = 0,
       .quits = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(0);
    if (row.shown == 2) Provider()->ShowMainWindow(0, 0, 0);
    if (row.shown == 1) CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    ASSERT_EQ(Provider()->IsWindowOfKindVisible(row.shown) != FALSE, row.shown != 0);
    Host().Script().SetQuitTests(row.idle, row.allowed, row.blocked);
    Module()->QuitIfIdle();
    EXPECT_FALSE(TakeQuitMessage());  // posted, not run inside the call
    Pump();
    EXPECT_EQ(TakeQuitMessage(), row.quits);
    Host().Script().SetQuitTests(true, true, false);
  }
}

TEST_F(QuitTest, TheCountdownRestartsAndQuitsAfter20Seconds) {
  Module()->StartCountdown();
  Advance(19000);
  EXPECT_TRUE(App().Restarts().empty());
  EXPECT_FALSE(Quit());
  Advance(1000);
  EXPECT_EQ(App().Restarts(), (std::vector<std::pair<int, std::u16string>>{{0, u""}}));
  EXPECT_TRUE(TakeQuitMessage());
  // Stopped at zero: no second restart.
  Advance(5000);
  EXPECT_EQ(App().Restarts().size(), 1u);
}

TEST_F(QuitTest, AStoppedCountdownDoesNothing) {
  Module()->StartCountdown();
  Advance(5000);
  Module()->StopCountdown();
  Advance(30000);
  EXPECT_TRUE(App().Restarts().empty());
  EXPECT_FALSE(TakeQuitMessage());
  // Started again, it counts 20 from the start.
  Module()->StartCountdown();
  Advance(19999);
  EXPECT_TRUE(App().Restarts().empty());
  Advance(1);
  EXPECT_EQ(App().Restarts().size(), 1u);
  EXPECT_TRUE(TakeQuitMessage());
}

}  // namespace
