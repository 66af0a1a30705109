// What the simulated backend answers the module class's small services: the messenger's
// state from the data set and the script, the phone's busy answer, and the app module's web
// addresses by index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/SimHostFixture.h"
#include "sim/SimScript.h"
#include "vadorar/Version.h"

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

// The sample's versions agree as a backend's do: the running build is the one version the
// app module answers and the windows show, the update on offer is newer, and the version the
// backend requires is newer than the running build and reached by the update on offer.
class ClientVersionsTest : public SimHostTest {};

TEST_F(ClientVersionsTest, TheSampleVersionsAgree) {
  sim::SimAppModule& app = host_->App();
  const std::u16string client = app.GetClientVersion();
  const std::u16string update = app.GetUpdateVersionText();
  const std::u16string required = app.GetLatestVersion();
  ASSERT_FALSE(client.empty());
  EXPECT_EQ(required, app.RequiredVersion());
  EXPECT_EQ(std::u16string(Vrel::GetDisplayVersion()), client);
  EXPECT_TRUE(Vrel::IsNewerVersion(update.c_str(), client.c_str())) << "the update is newer";
  EXPECT_TRUE(Vrel::IsNewerVersion(required.c_str(), client.c_str())) << "the build is too old";
  EXPECT_FALSE(Vrel::IsNewerVersion(required.c_str(), update.c_str()))
      << "the update on offer reaches the required version";
}

TEST_F(ClientVersionsTest, TheScriptChangesTheOneVersionAndGivesBackTheDataSets) {
  const std::u16string sample = host_->App().GetClientVersion();
  const struct {
    const char* name;
    const char* line;
    std::u16string version;
  } rows[] = {
      {"another build", "app.SetClientVersion \"7.1.0.2\"", u"7.1.0.2"},
      {"a build without one", "app.SetClientVersion \"\"", u""},
      {"the data set's again", "app.ResetClientVersion", sample},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RunScript(row.line);
    EXPECT_EQ(std::u16string(host_->App().GetClientVersion()), row.version);
    EXPECT_EQ(std::u16string(Vrel::GetDisplayVersion()), row.version);
  }
}

}  // namespace
