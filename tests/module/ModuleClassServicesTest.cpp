// The module class's small services on a started module over the simulated host: whether
// chat can be used, the global state event other processes watch, the web address for the
// interface language, keep-awake requests, the service notice and web pages.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "support/module/GlobalStateEvent.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/UiRead.h"
#include "testing/Process.h"
#include "win32/Win32.h"

namespace {

using pt::test::GlobalEventIsSet;
using pt::test::kGlobalEventName;

// Works on a module that the fixture has started: a test scripts the host's state through
// Host().Script(), calls a CYLPTUI method and reads the effect from the host's records, the
// thread's execution state, a named event or a window. CYLPTUITestApi reaches the app link, the
// language id and the wake count. NoAppModule cuts the app link for a scope, so that a test can
// repeat its call without the app module. The chat tests share one session service double through
// their fixture. The table-driven tests run their rows on one module, so a row starts from what
// the row before it left.
constexpr EXECUTION_STATE kKeepAwake =
    ES_CONTINUOUS | ES_AWAYMODE_REQUIRED | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED;

// Without the app module for the scope; the link is put back when it ends.
class NoAppModule {
 public:
  // ReplaceAppAPI answers the link it replaced, so this one call both cuts the link and saves what
  // the destructor puts back.
  explicit NoAppModule(CYLPTUI* ui) : m_ui(ui), m_app(CYLPTUITestApi::ReplaceAppAPI(ui, nullptr)) {}
  // Writes through m_ui, so the module must still exist. A guard that is local to a test body
  // meets this, as gtest runs TearDown after the body's locals are gone.
  ~NoAppModule() { CYLPTUITestApi::ReplaceAppAPI(m_ui, m_app); }

 private:
  CYLPTUI* m_ui;
  IYLPTAppAPI* m_app;
};

// ---- chat availability ----

struct ChatRow {
  // Becomes the suffix of the generated test name, so it must be unique among the rows and hold
  // nothing but letters, digits and underscores.
  const char* name;
  bool chatEnabled;
  // In the rows 2 makes chat unavailable, while 1 and 3 leave it usable.
  int messengerState;
  bool sessionService;
  // The answer of IsChatAvailable; IsChatEnabled is compared with chatEnabled alone.
  bool expected;
};

// gtest finds this overload by argument lookup and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const ChatRow& row, std::ostream* os) { *os << row.name; }

// A started module that a test may give a chat session service; it is taken back before
// the module stops.
class ModuleClassServicesTest : public pt::test::ModuleFixture {
 protected:
  // gtest also calls this after a fatal assertion has ended the test early, so the service is
  // taken back then too. On an empty optional the reset does nothing.
  void TearDown() override {
    installed.reset();
    ModuleFixture::TearDown();
  }
  // A failed ASSERT leaves this helper but not the test that called it; the caller goes on with
  // the failure recorded.
  void UseSessionService() {
    installed.emplace(&sessions);
    ASSERT_TRUE(installed->installed());
  }
  // Declared before the install that points to it: members are destroyed in reverse order, so the
  // double outlives the install.
  pt::test::SessionServiceDouble sessions;
  std::optional<pt::test::SessionServiceInstall> installed;
};

class ChatAvailableTest : public ModuleClassServicesTest,
                          public ::testing::WithParamInterface<ChatRow> {
 protected:
  // Carries the row's two values that live in the host's data. The session service is no data and
  // is installed in the test body.
  bool EditDataSet(Json::Value& root) override {
    root["app"]["chatEnabled"] = GetParam().chatEnabled;
    root["messengerState"] = GetParam().messengerState;
    return true;
  }
};

TEST_P(ChatAvailableTest, EveryLinkMustBeThere) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  if (GetParam().sessionService) {
    UseSessionService();
  } else {
    // A chat manager without its session service.
    installed.emplace(nullptr);
    // The install has to succeed and the service still be null; otherwise the row would test a
    // failed install and not a missing service.
    ASSERT_TRUE(installed->installed());
    ASSERT_EQ(GetSessionService(), nullptr);
  }
  // The switch alone decides this answer: in the row ChatUnavailable it is true although chat is
  // not available. The comparison with FALSE accepts any nonzero BOOL.
  EXPECT_EQ(ui->IsChatEnabled() != FALSE, GetParam().chatEnabled);
  EXPECT_EQ(ui->IsChatAvailable(), GetParam().expected);
  NoAppModule without(ui);
  EXPECT_EQ(ui->IsChatEnabled(), FALSE);
  EXPECT_FALSE(ui->IsChatAvailable()) << "no app module, no messenger";
}

// Each row expecting false breaks one link and keeps the others: NoSessionService has the switch
// on and state 1, and fails for the missing service alone.
INSTANTIATE_TEST_SUITE_P(Links, ChatAvailableTest,
                         ::testing::Values(ChatRow{"Usable", true, 1, true, true},
                                           ChatRow{"ChatSwitchOff", false, 1, true, false},
                                           ChatRow{"ChatUnavailable", true, 2, true, false},
                                           ChatRow{"AnyOtherStateIsUsable", true, 3, true, true},
                                           ChatRow{"NoSessionService", true, 1, false, false}),
                         [](const ::testing::TestParamInfo<ChatRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ModuleClassServicesTest, ChatAvailabilityFollowsTheMessengersState) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  UseSessionService();
  EXPECT_TRUE(ui->IsChatAvailable());
  // No pump runs between the change of state and the question, so the answer has to come from the
  // messenger's present state.
  Host().Script().SetMessengerState(2);
  EXPECT_FALSE(ui->IsChatAvailable());
  Host().Script().SetMessengerState(1);
  EXPECT_TRUE(ui->IsChatAvailable());
}

// ---- the global state event ----

TEST_F(ModuleClassServicesTest, TheGlobalEventIsSetWhileTheClientIsOccupied) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  struct Row {
    const char* name;
    // Any nonzero value sets the event whatever the client does; 0 leaves the decision to the
    // meeting and the phone.
    int force;
    // 1 and 2 count as occupied, 0 and 3 do not.
    int meetingState;
    bool phoneBusy;
    bool expected;
  };
  // The order matters: "idle again" follows a forced row, so it shows that an update also resets
  // an event that was set.
  const Row rows[] = {
      {.name = "idle", .force = 0, .meetingState = 0, .phoneBusy = false, .expected = false},
      {.name = "forced", .force = 1, .meetingState = 0, .phoneBusy = false, .expected = true},
      {.name = "idle again", .force = 0, .meetingState = 0, .phoneBusy = false, .expected = false},
      {.name = "meeting starting",
       .force = 0,
       .meetingState = 1,
       .phoneBusy = false,
       .expected = true},
      {.name = "meeting running",
       .force = 0,
       .meetingState = 2,
       .phoneBusy = false,
       .expected = true},
      {.name = "meeting in another state",
       .force = 0,
       .meetingState = 3,
       .phoneBusy = false,
       .expected = false},
      {.name = "busy on the phone",
       .force = 0,
       .meetingState = 0,
       .phoneBusy = true,
       .expected = true},
      {.name = "any forcing value",
       .force = -1,
       .meetingState = 0,
       .phoneBusy = false,
       .expected = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Id and number stay the same in all rows, so that the state is what makes the difference.
    Host().Script().SetMeeting(row.meetingState, u"m-1", 123456789);
    Host().Script().SetPhoneBusy(row.phoneBusy);
    ui->UpdateGlobalStateEvent(row.force);
    EXPECT_EQ(GlobalEventIsSet(), row.expected);
  }
  // Sets the event while the app link is there, so that the reset below is a real change.
  ui->UpdateGlobalStateEvent(1);
  ASSERT_TRUE(GlobalEventIsSet());
  NoAppModule without(ui);
  ui->UpdateGlobalStateEvent(1);
  EXPECT_FALSE(GlobalEventIsSet()) << "without the app module it is always reset";
}

class GlobalEventRetryTest : public pt::test::ModuleFixture {
 protected:
  // The refusal must be scripted before the module is built, because it is meant for the creation
  // in the constructor.
  void BeforeInitModule() override { pt::testing::FailNextCreateEvents(1); }
};

TEST_F(GlobalEventRetryTest, AnEventTheConstructorCouldNotMakeIsMadeOnFirstUse) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  // OpenEventW never creates an event, so a null handle shows that none of this name exists.
  HANDLE before = OpenEventW(EVENT_ALL_ACCESS, FALSE, kGlobalEventName);
  EXPECT_EQ(before, nullptr) << "the module started without its event";
  // Reached with a handle only when the check above has failed; an open handle would keep the
  // named event alive.
  if (before) CloseHandle(before);

  // Refuses the creation once more: the first update uses this up and ends, the second finds no
  // refusal, makes the event and sets it in the same call.
  pt::testing::FailNextCreateEvents(1);
  ui->UpdateGlobalStateEvent(1);
  EXPECT_FALSE(GlobalEventIsSet()) << "a failed creation ends the call";
  ui->UpdateGlobalStateEvent(1);
  EXPECT_TRUE(GlobalEventIsSet());
}

// ---- web address for the interface language ----

TEST_F(ModuleClassServicesTest, EachLanguageAsksItsOwnIndex) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  struct Row {
    const char* name;
    LCID language;
    // The index asked for when the second argument is 1; withoutFlag belongs to 0.
    int withFlag;
    int withoutFlag;
  };
  // In each row the index without the flag is the one with it plus 12, as in 22 and 34 for
  // Spanish. The last row gets the English pair 21 and 33.
  const Row rows[] = {
      {"Chinese", 2052, 20, 32},
      {"English", 1033, 21, 33},
      {"Spanish", 3082, 22, 34},
      {"German", 1031, 23, 35},
      {"French", 1036, 24, 36},
      {"Portuguese", 2070, 25, 37},
      {"Japanese", 1041, 26, 38},
      {"Russian", 1049, 27, 39},
      {"Korean", 1042, 28, 40},
      {"Traditional Chinese", 3076, 29, 41},
      {"Italian", 1040, 30, 42},
      {"Vietnamese", 1066, 31, 43},
      {"a language without pages", 1043, 21, 33},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CYLPTUITestApi::SetLanguageId(ui, row.language);
    // The host's list grows over the whole loop, so each row counts from its present size. Ending
    // at asked + 2 shows that each call asked for exactly one index.
    const size_t asked = Host().App().AskedWebAddresses().size();
    Vrel::CStringW url;
    ui->GetLanguageWebUrl(url, 1);
    ui->GetLanguageWebUrl(url, 0);
    const std::vector<int>& indexes = Host().App().AskedWebAddresses();
    ASSERT_EQ(indexes.size(), asked + 2);
    EXPECT_EQ(indexes[asked], row.withFlag);
    EXPECT_EQ(indexes[asked + 1], row.withoutFlag);
  }
}

TEST_F(ModuleClassServicesTest, TheWebAddressAnswersWhetherThereIsOne) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  CYLPTUITestApi::SetLanguageId(ui, 3082);
  // Language 3082 asks index 22 with the flag and 34 without it; 22 alone is given an address.
  Host().Script().SetWebAddress(22, u"https://support.example.com/es");

  Vrel::CStringW url(u"kept");
  EXPECT_TRUE(ui->GetLanguageWebUrl(url, 1));
  EXPECT_EQ(std::u16string(url.GetString()), u"https://support.example.com/es");
  // The string still holds the address from the call before, so finding it empty shows that a
  // failed lookup clears it.
  EXPECT_FALSE(ui->GetLanguageWebUrl(url, 0)) << "index 34 has no address";
  EXPECT_TRUE(url.IsEmpty());

  // Filled again, since the failed lookup emptied it and an untouched string could not be told
  // from a cleared one.
  url = u"kept";
  NoAppModule without(ui);
  EXPECT_FALSE(ui->GetLanguageWebUrl(url, 1));
  EXPECT_EQ(std::u16string(url.GetString()), u"kept") << "untouched without the app module";
}

// ---- keep-awake requests ----

TEST_F(ModuleClassServicesTest, KeepAwakeRequestsArePairedAndTheLastReleaseRestores) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  // The state from before the module asked: a lasting display request of someone else.
  ASSERT_EQ(SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED), ES_CONTINUOUS);
  // The last release has to bring back this value and not plain ES_CONTINUOUS, or the other
  // party's display request would be lost.
  const EXECUTION_STATE before = ES_CONTINUOUS | ES_DISPLAY_REQUIRED;
  struct Step {
    const char* name;
    bool prevent;  // else a release
    int failNext;  // scripted refusals of the next execution-state calls
    EXECUTION_STATE state;
    int count;
  };
  // The steps build on each other: the count runs 0, 0, 0, 1, 2, 1, 0, 0, 1, 0. The second request
  // has a refusal scripted and is counted all the same, so it does not depend on a new
  // execution-state call succeeding.
  const Step steps[] = {
      {.name = "a release without a request",
       .prevent = false,
       .failNext = 0,
       .state = before,
       .count = 0},
      {.name = "a refused request is not counted",
       .prevent = true,
       .failNext = 1,
       .state = before,
       .count = 0},
      {.name = "the release of a refused request",
       .prevent = false,
       .failNext = 0,
       .state = before,
       .count = 0},
      {.name = "the first request",
       .prevent = true,
       .failNext = 0,
       .state = kKeepAwake,
       .count = 1},
      {.name = "a second request", .prevent = true, .failNext = 1, .state = kKeepAwake, .count = 2},
      {.name = "one release keeps it",
       .prevent = false,
       .failNext = 0,
       .state = kKeepAwake,
       .count = 1},
      {.name = "the last release restores",
       .prevent = false,
       .failNext = 0,
       .state = before,
       .count = 0},
      {.name = "a further release changes nothing",
       .prevent = false,
       .failNext = 0,
       .state = before,
       .count = 0},
      {.name = "a new request after all",
       .prevent = true,
       .failNext = 0,
       .state = kKeepAwake,
       .count = 1},
      {.name = "and its release", .prevent = false, .failNext = 0, .state = before, .count = 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    pt::testing::FailNextExecutionStateCalls(step.failNext);
    if (step.prevent) ui->PreventSleep();
    else ui->AllowSleep();
    // Clears a refusal that the step did not use, as the second request leaves one, so that it
    // cannot outlast the step.
    pt::testing::FailNextExecutionStateCalls(0);
    EXPECT_EQ(pt::testing::ThreadExecutionState(), step.state);
    EXPECT_EQ(CYLPTUITestApi::WakeCount(ui), step.count);
  }
}

TEST_F(ModuleClassServicesTest, TheModulesEndRestoresAnOpenKeepAwakeRequest) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  ui->PreventSleep();
  ui->PreventSleep();
  ASSERT_EQ(pt::testing::ThreadExecutionState(), kKeepAwake);
  // Two requests are open and neither is released, so the module's end must undo both at once.
  // After this ui points to an object that is gone; the thread's state can still be read.
  StopModule();
  EXPECT_EQ(GetYLPTUI(), nullptr);
  EXPECT_EQ(pt::testing::ThreadExecutionState(), ES_CONTINUOUS)
      << "the system may sleep again once the module is gone";
}

// ---- the service notice and web pages ----

TEST_F(ModuleClassServicesTest, TheServiceNoticeIsOwnedByTheMainWindow) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // The main window has to exist before the notice is shown, as it is to become the owner.
  container->OpenMainFrame();
  Pump();
  HWND mainFrame = GetMainFrameHwnd();
  ASSERT_NE(mainFrame, nullptr);

  ui->ShowServiceNotice();
  Pump();
  CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  HWND hwnd = dialog->GetHWND();
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), mainFrame);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_desc"),
            std::u16string(u"This service is not available right now. Please try again later."));
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), std::u16string(u"OK"));
  // Holds both for a layout without this button and for one that hides it.
  auto cancel = pt::test::UiState(hwnd, u"btn_cancel");
  EXPECT_TRUE(!cancel || !cancel->visible) << "one button only";
  // The dialog goes before its owner, since destroying an owner window also destroys the windows
  // it owns.
  DestroyWindow(hwnd);
  GetMainFrameController()->DestroyMainFrame();
  Pump();
}

TEST_F(ModuleClassServicesTest, WebPagesOpenOnlyWithAnAddressAndAnAppModule) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  ui->OpenWebPage(3, u"https://example.com/a");
  ui->OpenWebPage(4, u"");
  ui->OpenWebPage(5, nullptr);
  {
    NoAppModule without(ui);
    ui->OpenWebPage(6, u"https://example.com/b");
  }
  // Comparing the whole list shows that 4, 5 and 6 left no entry; the differing first arguments
  // tell which call got through if one did.
  EXPECT_EQ(Host().App().OpenedPages(),
            (std::vector<std::pair<int, std::u16string>>{{3, u"https://example.com/a"}}));
}

}  // namespace
