/*
 * Drives the simulated app module's sign-in and sign-out and checks what a recording sink hears.
 * Most tests make a call on the app module or the script, find the sink's record still empty,
 * pump, and compare the record with the expected calls. Some also compare the host's log of sink
 * operations with the rows of the operation table. That log is static, so a test that signs in as
 * preparation clears it first. Other tests cover queued answers whose sink or host goes away, and
 * what the module keeps of the calls made to it.
 */
#include <string>
#include <thread>
#include <vector>

#include "host/IYLPTAppSink.h"
#include "sim/SinkTable.h"
#include "vadorar/GDPRConfirmer.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/WinCore.h"
#include "win32/Wtl.h"

namespace {

// Records what the app module reports, and what it can see from inside the call.
class SignInSink : public IYLPTAppSink {
 public:
  // Keeps a reference to the app module so that the callback can query it; the module must exist
  // for as long as calls can arrive.
  explicit SignInSink(sim::SimAppModule& app) : app_(app) {}
  void OnSignInResult(int result) override {
    calls.push_back("OnSignInResult(" + std::to_string(result) + ")");
    // Read inside the callback, to show that the module already counts as signed in when it
    // reports the result.
    signedInDuringCall = app_.IsSignedIn();
  }
  void OnSignedOut(LPARAM value) override {
    calls.push_back("OnSignedOut(" + std::to_string(value) + ")");
  }
  void OnAppEvent(int event, LPARAM value) override {
    calls.push_back("OnAppEvent(" + std::to_string(event) + ", " + std::to_string(value) + ")");
  }
  std::vector<std::string> calls;
  BOOL signedInDuringCall = FALSE;

 private:
  sim::SimAppModule& app_;
};

class AppModuleSignInTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    // Built after the base SetUp, because the sink needs the host's app module.
    sink_ = std::make_unique<SignInSink>(host_->App());
    host_->App().SetSink(sink_.get());
  }
  std::unique_ptr<SignInSink> sink_;
};

TEST_F(AppModuleSignInTest, ResultArrivesOnTheNextPumpNeverInsideTheCall) {
  sim::SimAppModule& app = host_->App();
  app.SignIn();
  EXPECT_TRUE(sink_->calls.empty());
  EXPECT_FALSE(app.IsSignedIn());

  // Pump counts delivered answers, not sink calls: one answer makes both calls checked below.
  EXPECT_EQ(Pump(), 1u);
  // The progress comes first, in the same call, as the app module reports it.
  EXPECT_EQ(sink_->calls, (std::vector<std::string>{"OnAppEvent(10, 0)", "OnSignInResult(0)"}));
  EXPECT_TRUE(sink_->signedInDuringCall);
  EXPECT_TRUE(app.IsSignedIn());
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.SignIn"));
}

// One scripted scenario. Its table requests are expanded into their operations and joined in
// order, so a script that raises two requests lists both. PrintTo makes GoogleTest show a row by
// its name.
struct SignInScriptRow {
  const char* name;
  void (*script)(sim::SimHost&);
  std::vector<const char*> tableRequests;  // the table rows the script raises, in order
  std::vector<std::string> calls;
  bool signedInAfter;
  friend void PrintTo(const SignInScriptRow& row, std::ostream* os) { *os << row.name; }
};

class AppModuleScriptTest : public AppModuleSignInTest,
                            public ::testing::WithParamInterface<SignInScriptRow> {};

TEST_P(AppModuleScriptTest, RaisesTheOperationsOfTheTable) {
  const SignInScriptRow& row = GetParam();
  sim::SimAppModule& app = host_->App();
  // Every row starts signed in, and the traces of getting there are cleared before its script
  // runs.
  host_->Script().SignIn(0);
  Pump();
  sink_->calls.clear();
  sim::SimHost::ClearSinkCalls();

  row.script(*host_);
  EXPECT_TRUE(sink_->calls.empty()) << "answered inside the call";
  Pump();
  EXPECT_EQ(sink_->calls, row.calls);
  std::vector<std::string> expected;
  for (const char* request : row.tableRequests) {
    auto ops = sim::SinkOpsFor(request);
    // Without this, a request name the table does not know would add nothing to the expected list
    // and the mistake would be harder to see.
    ASSERT_FALSE(ops.empty()) << request;
    expected.insert(expected.end(), ops.begin(), ops.end());
  }
  EXPECT_EQ(sim::SimHost::SinkCalls(), expected);
  EXPECT_EQ(app.IsSignedIn() != FALSE, row.signedInAfter);
}

// The row names become part of the test names, so they contain no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, AppModuleScriptTest,
    ::testing::Values(
        SignInScriptRow{"FailedSignInReportsTheScriptedCode",
                        [](sim::SimHost& h) {
                          // Both steps are queued before the single pump, so the sink hears the
                          // sign-out first and then the failed sign-in.
                          h.Script().SignOut();
                          h.Script().SignIn(1006);
                        },
                        {"app.SignOut", "app.SignInFailed"},
                        {"OnSignedOut(0)", "OnAppEvent(10, 0)", "OnSignInResult(1006)"},
                        false},
        SignInScriptRow{"SignOut",
                        [](sim::SimHost& h) { h.Script().SignOut(); },
                        {"app.SignOut"},
                        {"OnSignedOut(0)"},
                        false},
        SignInScriptRow{
            "ScriptedCodeIsForTheNextSignInTheModuleAsks",
            [](sim::SimHost& h) {
              // The scripted code is used up by the first sign-in. The second falls back to 0, so
              // the row ends signed in.
              h.Script().SetNextSignInResult(1006);
              h.App().SignIn();
              h.App().SignIn();
            },
            {"app.SignInFailed", "app.SignIn"},
            {"OnAppEvent(10, 0)", "OnSignInResult(1006)", "OnAppEvent(10, 0)", "OnSignInResult(0)"},
            true},
        // The privacy notice hid the client's windows.
        SignInScriptRow{
            "AcceptingThePrivacyNoticeBringsTheClientBack",
            [](sim::SimHost& h) { h.App().GetGDPRConfirmer()->OnGDPRConfirmed(1, true); },
            {"app.PrivacyNoticeAnswered"},
            {"OnAppEvent(38, 0)"},
            true},
        SignInScriptRow{
            "DecliningThePrivacyNoticeSignsOut",
            [](sim::SimHost& h) { h.App().GetGDPRConfirmer()->OnGDPRConfirmed(1, false); },
            {"app.PrivacyNoticeDeclined"},
            {"OnSignedOut(0)", "OnAppEvent(65, 0)"},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppModuleSignInTest, AnswerPendingWhenTheSinkIsUnregisteredIsDropped) {
  host_->App().SignIn();
  host_->App().SetSink(nullptr);
  Pump();
  EXPECT_TRUE(sink_->calls.empty());
  // Registering again does not revive the old answer.
  host_->App().SignIn();
  // The same sink pointer comes back before the pump, yet the answer is still dropped: an answer
  // belongs to the registration it was queued under, not to the pointer.
  host_->App().SetSink(nullptr);
  host_->App().SetSink(sink_.get());
  Pump();
  EXPECT_TRUE(sink_->calls.empty());
  // Dropping a queued answer is silent, unlike the direct call in the next test, which counts as a
  // violation.
  EXPECT_EQ(sim::SimHost::ViolationCount(), 0);
}

// Uses a slot of its own to call through a pointer kept from before the sink was removed. Invoke
// must not run the callback; it returns false, counts one violation and logs a line naming the
// call.
TEST_F(AppModuleSignInTest, ACallToAnUnregisteredSinkIsAReportedFailure) {
  sim::SinkSlot<IYLPTAppSink> slot;
  slot.Set(sink_.get());
  IYLPTAppSink* kept = slot.Get();
  slot.Set(nullptr);
  // Emptied first, so that the last log line read below comes from this Invoke.
  pt::ClearDebugLog();
  bool called = slot.Invoke(kept, "IYLPTAppSink::OnSignInResult",
                            [](IYLPTAppSink* s) { s->OnSignInResult(0); });
  EXPECT_FALSE(called);
  EXPECT_TRUE(sink_->calls.empty());
  EXPECT_EQ(sim::SimHost::ViolationCount(), 1);
  auto log = pt::DebugLog();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("FAILURE"), std::string::npos);
  EXPECT_NE(log.back().find("OnSignInResult"), std::string::npos);
  // The count is static, so leaving it at 1 would carry over into later checks.
  sim::SimHost::ResetViolations();  // this one was on purpose
}

TEST_F(AppModuleSignInTest, UninstallFreesQueuedAnswersWithoutRunningThem) {
  host_->App().SignIn();
  host_->App().SignOut(0, 102);
  host_->Script().DeliverMessage(u"alex@sim.local", u"never seen");
  // One entry each for the sign-in, the sign-out and the message.
  EXPECT_EQ(sim::UiPoster::PendingCount(), 3u);
  host_->Uninstall();
  EXPECT_EQ(sim::UiPoster::PendingCount(), 0u);
  EXPECT_EQ(Pump(), 0u);
  EXPECT_TRUE(sink_->calls.empty());
  // After the uninstall, posting is refused with false, so nothing new can queue up either.
  EXPECT_FALSE(sim::PostToUiThread([] {}));
}

// A filter on the loop GetMessageLoop answers sees the backend's answers: it is the loop
// that delivers them, not a loop of the sim's own.
class CountingFilter : public WTL::CMessageFilter {
 public:
  // FALSE lets the message go on to be dispatched; TRUE would swallow it and the sink would hear
  // nothing.
  BOOL PreTranslateMessage(MSG*) override {
    ++seen;
    return FALSE;
  }
  int seen = 0;
};

TEST_F(AppModuleSignInTest, GetMessageLoopAnswersTheUiThreadsLoop) {
  WTL::CMessageLoop* loop = host_->App().GetMessageLoop();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop, pt::CurrentMessageLoop());
  CountingFilter filter;
  ASSERT_TRUE(loop->AddMessageFilter(&filter));
  host_->App().SignIn();
  EXPECT_EQ(Pump(), 1u);
  EXPECT_EQ(filter.seen, 1);
  EXPECT_EQ(sink_->calls, (std::vector<std::string>{"OnAppEvent(10, 0)", "OnSignInResult(0)"}));
  // The filter is a local object and the loop holds a pointer to it, so it is removed before the
  // test returns.
  loop->RemoveMessageFilter(&filter);

  // Starts out non-null, so the null checked below must have been written by the thread. The
  // answer depends on the calling thread, and this one has no loop.
  WTL::CMessageLoop* other = loop;
  std::thread([&] { other = host_->App().GetMessageLoop(); }).join();
  EXPECT_EQ(other, nullptr);
}

TEST_F(AppModuleSignInTest, KeepsWhatTheModuleTellsIt) {
  sim::SimAppModule& app = host_->App();
  std::u16string id(app.GetUserProfile()->GetUserId());
  EXPECT_EQ(id, host_->Data().User().id);
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(std::u16string(app.GetUserProfile()->GetEmail()), u"ada.quill@example.com");
  // The region is optional: it has no value until the module reports one, which differs from a
  // reported false.
  EXPECT_FALSE(app.ChinaRegion().has_value());
  app.GetRegionObject()->SetChinaRegion(TRUE);
  EXPECT_EQ(app.ChinaRegion(), true);
  app.SetLanguage(u"zh-CN");
  EXPECT_EQ(app.Language(), u"zh-CN");
  app.RequestRestart(0, u"");
  EXPECT_EQ(app.Restarts().size(), 1u);
  EXPECT_EQ(app.GetMessenger(), &host_->Messenger());
  EXPECT_EQ(app.GetMeetingAPI()->GetMeetingState(), 0);
  host_->Script().SetMeeting(2, u"m1", 123456789);
  // The scripted meeting state shows without a pump. After EndMeetingForQuit the state is read
  // once the pump has run.
  EXPECT_EQ(app.GetMeetingAPI()->GetMeetingState(), 2);
  EXPECT_EQ(app.GetMeetingAPI()->EndMeetingForQuit(u"", u"3"), 0);
  Pump();
  EXPECT_EQ(app.GetMeetingAPI()->GetMeetingState(), 0);
}

// The state changes inside the call, while OnSignedOut waits for the pump. Each row checks both
// sides of that, and that the request is recorded with its two arguments.
TEST_F(AppModuleSignInTest, TheModulesSignOutIsRecordedAndTakesEffectAtOnce) {
  struct Row {
    const char* name;
    bool signedInBefore;
    bool sinkRegistered;
    int complete;
    std::vector<std::string> heard;
  };
  const Row rows[] = {
      {.name = "plain, signed in",
       .signedInBefore = true,
       .sinkRegistered = true,
       .complete = 0,
       .heard = {"OnSignedOut(0)"}},
      {.name = "complete, signed in",
       .signedInBefore = true,
       .sinkRegistered = true,
       .complete = 1,
       .heard = {"OnSignedOut(0)"}},
      {.name = "already signed out: reported all the same",
       .signedInBefore = false,
       .sinkRegistered = true,
       .complete = 0,
       .heard = {"OnSignedOut(0)"}},
      // Nobody hears of it, yet the app module is signed out.
      {.name = "no sink registered",
       .signedInBefore = true,
       .sinkRegistered = false,
       .complete = 0,
       .heard = {}},
  };
  sim::SimAppModule& app = host_->App();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    app.SetSink(sink_.get());
    // A row that wants to start signed out does nothing here; it relies on the row before it
    // having signed out.
    if (row.signedInBefore) host_->Script().SignIn(0);
    Pump();
    ASSERT_EQ(app.IsSignedIn() != FALSE, row.signedInBefore);
    sink_->calls.clear();
    // The list of sign-outs grows from row to row, so each row checks for one more than before.
    const size_t before = app.SignOuts().size();
    // Removed only after the sign-in was pumped, so that just the sign-out goes unheard.
    if (!row.sinkRegistered) app.SetSink(nullptr);

    app.SignOut(row.complete, 102);
    EXPECT_FALSE(app.IsSignedIn());
    EXPECT_EQ(app.GetSignInState(), sim::SimAppModule::kStateSignedOut);
    ASSERT_EQ(app.SignOuts().size(), before + 1);
    EXPECT_EQ(app.SignOuts().back(), (std::pair<int, int>{row.complete, 102}));
    EXPECT_TRUE(sink_->calls.empty()) << "answered inside the call";
    Pump();
    EXPECT_EQ(sink_->calls, row.heard);
    EXPECT_FALSE(app.IsSignedIn());
  }
  // The server's sign-out is no request of the module's.
  app.SetSink(sink_.get());
  const size_t before = app.SignOuts().size();
  host_->Script().SignOut();
  Pump();
  EXPECT_EQ(app.SignOuts().size(), before);
}

TEST_F(AppModuleSignInTest, ConferenceMessagesKeepTheirBytes) {
  sim::SimAppModule& app = host_->App();
  // All bits of -1 are set, so its bytes are four times 0xFF in any byte order.
  const int value = -1;
  const char text[] = "ab";
  EXPECT_EQ(app.SendConfMessage(20015, &value, sizeof(value)), 1);
  // A length of 2 leaves out the terminating zero, so exactly 'a' and 'b' are kept.
  EXPECT_EQ(app.SendConfMessage(20023, text, 2), 1);
  EXPECT_EQ(app.SendConfMessage(20007, nullptr, 0), 1);
  // Data the message claims but does not carry is refused and not kept.
  EXPECT_EQ(app.SendConfMessage(20008, nullptr, 4), 0);
  EXPECT_EQ(app.SendConfMessage(20008, text, -1), 0);
  // Three of the five messages are kept. A null pointer is accepted with length 0, but refused
  // with length 4.
  ASSERT_EQ(app.ConfMessages().size(), 3u);
  EXPECT_EQ(app.ConfMessages()[0].number, 20015);
  EXPECT_EQ(app.ConfMessages()[0].bytes, (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(app.ConfMessages()[1].bytes, (std::vector<unsigned char>{'a', 'b'}));
  EXPECT_EQ(app.ConfMessages()[2].number, 20007);
  EXPECT_TRUE(app.ConfMessages()[2].bytes.empty());
}

}  // namespace
