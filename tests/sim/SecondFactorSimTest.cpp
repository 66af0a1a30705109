// The simulated backend's second factor: the data set's and the script's configuration, the
// codes the simulated phone receives, and the verdicts of each method.
#include <gtest/gtest.h>

#include <string>

#include "SimHostFixture.h"
#include "sim/SimSecondFactor.h"
#include "testing/Desktop.h"

namespace {

class SecondFactorDataSetTest : public SimHostTest {
 protected:
  const char* DataText() const override {
    return R"({"user": {"id": "u1", "email": "ada@example.com",
                        "secondFactor": {"sms": 1, "call": 1, "phoneText": "+1 *** 0142"}}})";
  }
};

sim::SimSecondFactorConfig SfConfig() {
  sim::SimSecondFactorConfig c;
  c.app = 1;
  c.sms = 1;
  c.recovery = 1;
  c.authenticatorCode = u"246810";
  c.recoveryCodes = u"rc-one,rc-two";
  return c;
}

tagMfaRecord SfAnswer(const tagMfaRecord& issued, int method, const char16_t* code) {
  tagMfaRecord r = issued;
  r.method = method;
  r.code = code;
  return r;
}

}  // namespace

TEST_F(SecondFactorDataSetTest, TheUsersSecondFactorIsAskedWithItsRecord) {
  const sim::SimSecondFactor& factor = host_->App().SecondFactor();
  ASSERT_TRUE(factor.IsRequired());
  sim::SimSecondFactor copy = factor;
  const tagMfaRecord record = copy.Begin(100);
  EXPECT_EQ(record.smsAvailable, 1);
  EXPECT_EQ(record.callAvailable, 1);
  EXPECT_EQ(record.appAvailable, 0);
  EXPECT_EQ(std::u16string(record.phoneText.GetString()), u"+1 *** 0142");
  EXPECT_FALSE(record.requestToken.IsEmpty());
  EXPECT_NE(std::u16string(copy.Begin(100).requestToken.GetString()),
            std::u16string(record.requestToken.GetString()))
      << "each sign-in gets a new token";
}

TEST_F(SimHostTest, TheScriptSetsAndClearsTheSecondFactor) {
  EXPECT_FALSE(host_->App().SecondFactor().IsRequired()) << "the sample asks for none";
  RunScript("app.SetSecondFactor {sms=1 phoneText=\"x\"}\n");
  EXPECT_TRUE(host_->App().SecondFactor().IsRequired());
  RunScript("app.SetSecondFactor {}\n");
  EXPECT_FALSE(host_->App().SecondFactor().IsRequired());
}

TEST(SimSecondFactorTest, CodesAreSentOncePerMinuteAndTheLastOneCounts) {
  pt::testing::UseManualClock();
  sim::SimSecondFactor factor;
  factor.Configure(SfConfig());
  const tagMfaRecord issued = factor.Begin(100);
  int sent = -1;
  EXPECT_EQ(factor.Send(u"other", 2, &sent), 1) << "another token";
  EXPECT_EQ(factor.Send(issued.requestToken, 3, &sent), 1) << "no call offered";
  ASSERT_EQ(factor.Send(issued.requestToken, 2, &sent), 0);
  EXPECT_EQ(sent, 0);
  ASSERT_EQ(factor.Outbox().size(), 1u);
  EXPECT_EQ(factor.Outbox()[0].size(), 6u);
  pt::testing::AdvanceClock(59 * 1000);
  ASSERT_EQ(factor.Send(issued.requestToken, 2, &sent), 0);
  EXPECT_EQ(sent, 3088);
  EXPECT_EQ(factor.Outbox().size(), 1u);
  pt::testing::AdvanceClock(1000);
  ASSERT_EQ(factor.Send(issued.requestToken, 2, &sent), 0);
  EXPECT_EQ(sent, 0);
  ASSERT_EQ(factor.Outbox().size(), 2u);
  int verdict = -1;
  const tagMfaRecord right = SfAnswer(issued, 2, factor.Outbox()[1].c_str());
  ASSERT_EQ(factor.Verify(&right, &verdict), 0);
  EXPECT_EQ(verdict, 0);
  EXPECT_FALSE(factor.IsPending());
}

TEST(SimSecondFactorTest, VerdictsByMethod) {
  struct Row {
    const char* name;
    int method;
    const char16_t* code;
    int verdict;
  };
  const Row rows[] = {
      {"app code", 1, u"246810", 0},
      {"wrong app code", 1, u"246811", 1048},
      {"recovery code", 4, u"rc-two", 0},
      {"part of a recovery code", 4, u"rc", 1048},
      {"SMS without a code sent", 2, u"123456", 1048},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimSecondFactor factor;
    factor.Configure(SfConfig());
    const tagMfaRecord answer = SfAnswer(factor.Begin(100), row.method, row.code);
    int verdict = -1;
    ASSERT_EQ(factor.Verify(&answer, &verdict), 0);
    EXPECT_EQ(verdict, row.verdict);
  }
}

TEST(SimSecondFactorTest, ARecoveryCodeCountsOnceAndTheThirdWrongCodeEndsIt) {
  sim::SimSecondFactor factor;
  factor.Configure(SfConfig());
  int verdict = -1;
  tagMfaRecord answer = SfAnswer(factor.Begin(100), 4, u"rc-one");
  ASSERT_EQ(factor.Verify(&answer, &verdict), 0);
  EXPECT_EQ(verdict, 0);
  answer = SfAnswer(factor.Begin(100), 4, u"rc-one");
  for (int expected : {1048, 1048, 1050}) {
    ASSERT_EQ(factor.Verify(&answer, &verdict), 0);
    EXPECT_EQ(verdict, expected);
  }
  EXPECT_FALSE(factor.IsPending());
  EXPECT_EQ(factor.Verify(&answer, &verdict), 1) << "nothing held any more";
}

namespace {

class SfSsoSink : public IYLPTAppSink {
 public:
  void OnSignInIds(const WCHAR* token, const WCHAR*, const WCHAR*) override { this->token = token; }
  void OnSignInRecord(const void* record) override {
    ++records;
    last = *static_cast<const tagMfaRecord*>(record);
  }
  void OnSignInResult(int result) override { results.push_back(result); }
  std::u16string token;
  int records = 0;
  tagMfaRecord last;
  std::vector<int> results;
};

// Two companies: one asks SMS and call after its page, the other nothing.
class SecondFactorSsoTest : public SimHostTest {
 protected:
  const char* DataText() const override {
    return R"({"user": {"id": "u1", "email": "ada@example.com"},
               "sso": {"companies": [
                 {"address": "acme.sso.sim.local", "users": ["ada@example.com"],
                  "secondFactor": {"sms": 1, "call": 1, "phoneText": "+1 *** 0142"}},
                 {"address": "plain.sso.sim.local", "users": ["ada@example.com"]}]}})";
  }
  void SetUp() override {
    SimHostTest::SetUp();
    host_->App().SetSink(&sink_);
  }
  void TearDown() override {
    host_->App().SetSink(nullptr);
    SimHostTest::TearDown();
  }
  // Opens the company's page; the simulated browser hands the token back, which completes.
  void SignOnAt(const char16_t* company) {
    const std::u16string page = u"https://" + std::u16string(company) + u"/saml/login?from=x";
    host_->App().OpenWebPage(5, page.c_str());
    Pump();
    ASSERT_FALSE(sink_.token.empty());
    ASSERT_EQ(host_->App().CompleteSsoSignIn(u"", sink_.token.c_str(), u"", u""), 0);
    Pump();
  }
  SfSsoSink sink_;
};

}  // namespace

TEST_F(SecondFactorSsoTest, ACompanysSecondFactorHoldsItsSingleSignOn) {
  EXPECT_FALSE(host_->App().SecondFactor().IsRequired()) << "the user asks none";
  SignOnAt(u"acme.sso.sim.local");
  ASSERT_EQ(sink_.records, 1);
  EXPECT_TRUE(sink_.results.empty()) << "no result before the second factor";
  EXPECT_NE(host_->App().GetSignInState(), sim::SimAppModule::kLoginTypeSso);
  EXPECT_EQ(sink_.last.smsAvailable, 1);
  EXPECT_EQ(sink_.last.callAvailable, 1);
  EXPECT_EQ(sink_.last.appAvailable, 0);
  EXPECT_EQ(std::u16string(sink_.last.phoneText.GetString()), u"+1 *** 0142");
  EXPECT_EQ(host_->App().ResumeSsoSession(), sim::SimAppModule::kResultSsoRefused);

  ASSERT_EQ(host_->App().SendMfaCode(sink_.last.requestToken, 3), 0) << "the company's call";
  Pump();
  ASSERT_EQ(host_->App().SecondFactor().Outbox().size(), 1u);
  tagMfaRecord wrong = SfAnswer(sink_.last, 3, u"000000");
  ASSERT_EQ(host_->App().VerifyMfaCode(&wrong), 0);
  Pump();
  EXPECT_EQ(sink_.results, std::vector<int>{1048});
  const tagMfaRecord right =
      SfAnswer(sink_.last, 3, host_->App().SecondFactor().Outbox().back().c_str());
  ASSERT_EQ(host_->App().VerifyMfaCode(&right), 0);
  Pump();
  EXPECT_EQ(sink_.results, (std::vector<int>{1048, 0}));
  EXPECT_EQ(host_->App().GetSignInState(), sim::SimAppModule::kLoginTypeSso);
}

TEST_F(SecondFactorSsoTest, ACompanyWithoutOneSignsInAtOnce) {
  SignOnAt(u"plain.sso.sim.local");
  EXPECT_EQ(sink_.records, 0);
  EXPECT_EQ(sink_.results, std::vector<int>{0});
  EXPECT_EQ(host_->App().GetSignInState(), sim::SimAppModule::kLoginTypeSso);
}

TEST_F(SimHostTest, TheSampleCompanyAsksSmsOrCall) {
  ASSERT_FALSE(host_->Data().App().sso.companies.empty());
  const sim::SimSecondFactorConfig& c = host_->Data().App().sso.companies[0].secondFactor;
  EXPECT_EQ(c.sms, 1);
  EXPECT_EQ(c.call, 1);
  EXPECT_EQ(c.app + c.recovery + c.web, 0);
}
