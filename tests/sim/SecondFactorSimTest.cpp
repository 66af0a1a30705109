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
