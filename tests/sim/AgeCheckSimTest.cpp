// The simulated backend's age check: a passed sign-in held for the date of birth, and what
// each answer does, with the ages at their boundary.

#include <string>
#include <vector>

#include "host/ILoginFlowService.h"
#include "host/IYLPTAppSink.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Writes each call down as text, in order of arrival, so one vector comparison checks which calls
// came, their values and their order. The event's LPARAM is left out, hence "OnAppEvent(7)" with a
// single number.
class AgeSink : public IYLPTAppSink {
 public:
  void OnSignInResult(int result) override {
    calls.push_back("OnSignInResult(" + std::to_string(result) + ")");
  }
  void OnAppEvent(int event, LPARAM) override {
    calls.push_back("OnAppEvent(" + std::to_string(event) + ")");
  }
  void ShowSignInPage() override { calls.push_back("ShowSignInPage"); }
  std::vector<std::string> calls;
};

// Pads with zeros to the ten-character form that SubmitBirthDate accepts: 2010, 3, 5 gives
// "2010-03-05". An unpadded month such as "1990-1-01" is refused, as a later test shows.
std::u16string DateText(int year, int month, int day) {
  WCHAR text[32] = {};
  swprintf(text, 32, u"%04d-%02d-%02d", year, month, day);
  return text;
}

class AgeCheckSimTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    host_->App().SetSink(&sink_);
    GetLocalTime(&today_);
  }
  void TearDown() override {
    // The sink belongs to the fixture, so the app module lets go of it while host_ can still be
    // used, before the base tears down.
    host_->App().SetSink(nullptr);
    SimHostTest::TearDown();
  }
  // A sign-in with the right password under the age check, up to its question.
  void HoldSignIn() {
    host_->Script().RequireAgeCheck(1);
    ASSERT_EQ(host_->App().LoginWithEmail(u"ada.quill@example.com", "Quill-demo-2026", 0), 0);
    // Cleared between the login and the pump, so the operations compared below are those the pump
    // delivers.
    sim::SimHost::ClearSinkCalls();
    Pump();
    ASSERT_EQ(sink_.calls, std::vector<std::string>{"ShowSignInPage"});
    EXPECT_FALSE(host_->App().IsSignedIn());
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.LoginWithEmailAgeCheck"));
    // Both records are emptied so that a test sees only what its own answer to the question
    // causes.
    sink_.calls.clear();
    sim::SimHost::ClearSinkCalls();
  }
  ILoginFlowService* Flow() { return host_->App().GetLoginFlowService(); }
  AgeSink sink_;
  SYSTEMTIME today_{};
};

// Whoever turns sixteen today passes, and one birth year later fails. If today were 2026-05-10,
// 2010-05-10 would sign in and 2011-05-10 would end with result 1041.
TEST_F(AgeCheckSimTest, TheMinimumAgeDecidesOnItsBirthday) {
  const int y = today_.wYear;
  const int m = today_.wMonth;
  const int d = today_.wDay;
  // A day before today's date in the month, or the last day of the previous month.
  const struct {
    const char* name;
    std::u16string date;
    bool signedIn;
  } rows[] = {
      {"sixteen today", DateText(y - 16, m, d), true},
      {"forty", DateText(y - 40, 1, 1), true},
      {"sixteen next year", DateText(y - 15, m, d), false},
      {"born this year", DateText(y, 1, 1), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HoldSignIn();
    // The 0 means the date was taken, not that the age is sufficient: too young a date gets it
    // too, and the verdict reaches the sink through the pump.
    EXPECT_EQ(Flow()->SubmitBirthDate(0, 100, row.date.c_str()), 0);
    EXPECT_TRUE(sink_.calls.empty()) << "answered inside the call";
    Pump();
    Pump();
    if (row.signedIn) {
      EXPECT_EQ(sink_.calls, (std::vector<std::string>{"OnAppEvent(7)", "OnSignInResult(0)"}));
      EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.SubmitBirthDate"));
      EXPECT_TRUE(host_->App().IsSignedIn());
      // The next row's HoldSignIn expects nobody to be signed in, so an accepted row signs out and
      // pumps before the loop goes on.
      host_->Script().SignOut();
      Pump();
    } else {
      EXPECT_EQ(sink_.calls, std::vector<std::string>{"OnSignInResult(1041)"});
      EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.SubmitBirthDateRefused"));
      EXPECT_FALSE(host_->App().IsSignedIn());
    }
    EXPECT_FALSE(host_->App().IsAgeCheckPending());
    // The date is recorded for a refused age as well as an accepted one.
    EXPECT_EQ(host_->App().BirthDateAnswers().back().date, row.date);
    sink_.calls.clear();
  }
}

TEST_F(AgeCheckSimTest, ACancelEndsTheSignInWithItsResult) {
  HoldSignIn();
  // A first argument of 1 cancels, and then the empty date is no obstacle. The sink hears the same
  // 1041 as for too young an age; only the recorded answer tells the two apart.
  EXPECT_EQ(Flow()->SubmitBirthDate(1, 11, u""), 0);
  Pump();
  EXPECT_EQ(sink_.calls, std::vector<std::string>{"OnSignInResult(1041)"});
  ASSERT_EQ(host_->App().BirthDateAnswers().size(), 1u);
  EXPECT_EQ(host_->App().BirthDateAnswers()[0].cancelled, 1);
  EXPECT_EQ(host_->App().BirthDateAnswers()[0].loginType, 11);
}

TEST_F(AgeCheckSimTest, AMalformedDateOrNoHeldSignInIsRefusedAtOnce) {
  // The date itself is valid, so the 1 comes from there being no held sign-in.
  EXPECT_EQ(Flow()->SubmitBirthDate(0, 100, u"1990-01-01"), 1) << "nothing held";
  HoldSignIn();
  const char16_t* bad[] = {u"",           u"0-00-00",     u"1990-1-01",
                           u"1990-13-01", u"1990-02-30",  u"1990/01/01",
                           u"199a-01-01", u"1990-01-011", nullptr};
  for (const char16_t* date : bad) {
    SCOPED_TRACE(date ? pt::Utf16ToUtf8(date) : std::string("null"));
    EXPECT_EQ(Flow()->SubmitBirthDate(0, 100, date), 1);
  }
  // A refused date queues nothing, records no answer and leaves the sign-in held, which is why the
  // valid date at the end is still accepted.
  Pump();
  EXPECT_TRUE(sink_.calls.empty());
  EXPECT_TRUE(host_->App().BirthDateAnswers().empty());
  EXPECT_TRUE(host_->App().IsAgeCheckPending()) << "still waiting for a date";
  EXPECT_EQ(Flow()->SubmitBirthDate(0, 100, u"1980-02-29"), 0) << "a real leap day";
}

TEST_F(AgeCheckSimTest, WithoutTheCheckASignInCompletesAsBefore) {
  ASSERT_EQ(host_->App().LoginWithEmail(u"ada.quill@example.com", "Quill-demo-2026", 0), 0);
  Pump();
  Pump();
  // The same two calls as after an accepted birth date, with no ShowSignInPage before them.
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"OnAppEvent(7)", "OnSignInResult(0)"}));
}

}  // namespace
