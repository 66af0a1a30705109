// What the simulated backend answers the module class's small services: the messenger's
// state from the data set and the script, the phone's busy answer, and the app module's web
// addresses by index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/SimHostFixture.h"
#include "sim/SimScript.h"

namespace {

class MessengerStateTest : public SimHostTest {};

TEST_F(MessengerStateTest, TheSampleMessengerIsUsableUntilTheScriptSaysOtherwise) {
  ns_kavo_messager::IKavoMessenger* messenger = host_->App().GetMessenger();
  ASSERT_NE(messenger, nullptr);
  EXPECT_EQ(messenger->GetMessengerState(), 1);
  host_->Script().SetMessengerState(2);
  EXPECT_EQ(messenger->GetMessengerState(), 2);
  EXPECT_EQ(Pump(), 0u) << "a state change reaches no sink";
  host_->Script().SetMessengerState(1);
  EXPECT_EQ(messenger->GetMessengerState(), 1);
}

class UnavailableChatDataTest : public SimHostTest {
 protected:
  const char* DataText() const override { return R"({"messengerState": 2})"; }
};

TEST_F(UnavailableChatDataTest, TheDataSetGivesTheFirstState) {
  EXPECT_EQ(host_->App().GetMessenger()->GetMessengerState(), 2);
}

class PhoneTest : public SimHostTest {};

TEST_F(PhoneTest, ThePhoneIsBusyOnlyWhileTheScriptSaysSo) {
  IAppPhoneObject* phone = host_->App().GetPhoneObject();
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(phone->IsBusy(1), FALSE);
  host_->Script().SetPhoneBusy(true);
  EXPECT_EQ(phone->IsBusy(1), TRUE);
  host_->Script().SetPhoneBusy(false);
  EXPECT_EQ(phone->IsBusy(1), FALSE);
}

class WebAddressTest : public SimHostTest {};

TEST_F(WebAddressTest, ScriptedIndexesAnswerTheirAddressAndEveryQuestionIsKept) {
  sim::SimAppModule& app = host_->App();
  EXPECT_EQ(std::u16string(app.GetWebAddress(22)), u"") << "nothing scripted yet";
  host_->Script().SetWebAddress(22, u"https://help.example.com/es");
  EXPECT_EQ(std::u16string(app.GetWebAddress(22)), u"https://help.example.com/es");
  EXPECT_EQ(std::u16string(app.GetWebAddress(21)), u"") << "another index stays empty";
  host_->Script().SetWebAddress(22, u"https://help.example.com/es-2");
  EXPECT_EQ(std::u16string(app.GetWebAddress(22)), u"https://help.example.com/es-2");
  EXPECT_EQ(app.AskedWebAddresses(), (std::vector<int>{22, 22, 21, 22}));
}

}  // namespace
