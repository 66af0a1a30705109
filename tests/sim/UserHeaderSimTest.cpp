// What the simulated backend answers the main menu's user header: account flags, the
// personal web address, chat moderation, the badge, the masked address and the sign-in
// account text, from a data set and as scripts change them; and the user's own note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimHostFixture.h"
#include "host/IEmailMasker.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "win32/Utf.h"

namespace {

class UserHeaderSimTest : public SimHostTest {
 protected:
  std::vector<std::u16string> Vanity() {
    std::vector<std::u16string> addresses{u"left over"};
    host_->App().GetVanityAddress(addresses);
    return addresses;
  }
  std::u16string Text(const WCHAR* text) { return std::u16string(pt::WideView(text)); }
};

class UserHeaderDataSetTest : public UserHeaderSimTest {
 protected:
  const char* DataText() const override {
    return R"({"user": {"id": "u1", "email": "ada@example.com", "jid": "ada@sim.local",
                        "signInAccountText": "ada.partner"},
               "app": {"accountFlagA0": true, "accountFlagB": true, "badgeFlag": 2,
                       "chatModeration": true, "vanityAddress": "https://www.sim.local/ada",
                       "emailMasking": true},
               "buddies": [{"jid": "ada@sim.local", "name": "Ada", "note": "Back at 3"}]})";
  }
};

}  // namespace

TEST_F(UserHeaderSimTest, TheSampleHasAPlainAccountWithNothingSet) {
  sim::SimAppModule& app = host_->App();
  EXPECT_FALSE(app.QueryAccountFlagA(0));
  EXPECT_FALSE(app.QueryAccountFlagA(1));
  EXPECT_FALSE(app.QueryAccountFlagB());
  EXPECT_EQ(app.GetAccountBadgeFlag(), 0);
  EXPECT_FALSE(app.HasChatModeration());
  EXPECT_TRUE(Vanity().empty()) << "the out list is emptied";
  EXPECT_EQ(Text(app.GetUserProfile()->GetSignInAccountText()), u"");
}

TEST_F(UserHeaderDataSetTest, TheDataSetSetsEveryAnswer) {
  sim::SimAppModule& app = host_->App();
  EXPECT_TRUE(app.QueryAccountFlagA(0));
  EXPECT_FALSE(app.QueryAccountFlagA(1));
  EXPECT_FALSE(app.QueryAccountFlagA(7)) << "an unknown kind";
  EXPECT_TRUE(app.QueryAccountFlagB());
  EXPECT_EQ(app.GetAccountBadgeFlag(), 2);
  EXPECT_TRUE(app.HasChatModeration());
  EXPECT_EQ(Vanity(), std::vector<std::u16string>{u"https://www.sim.local/ada"});
  EXPECT_EQ(Text(app.GetUserProfile()->GetSignInAccountText()), u"ada.partner");
  ASSERT_NE(app.GetEmailMasker(), nullptr);
  EXPECT_TRUE(app.GetEmailMasker()->IsMaskingOn());
  host_->Script().SetSignInState(sim::SimAppModule::kStateSignedIn);
  ns_kavo_messager::IMessengerBuddy* me = host_->Messenger().GetMyself();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(Text(me->GetPersonalNote()), u"Back at 3");
}

TEST_F(UserHeaderDataSetTest, AWrongTypeIsAnErrorNamingThePlace) {
  struct Row {
    const char* name;
    const char* text;
    const char* place;
  };
  const Row rows[] = {
      {"flag not a bool", R"({"app": {"accountFlagA1": 1}})", "app.accountFlagA1"},
      {"badge not a number", R"({"app": {"badgeFlag": "yes"}})", "app.badgeFlag"},
      {"address not a text", R"({"app": {"vanityAddress": 5}})", "app.vanityAddress"},
      {"account text not a text", R"({"user": {"signInAccountText": []}})",
       "user.signInAccountText"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(row.text, "t", &error));
    EXPECT_NE(error.find(row.place), std::string::npos) << error;
  }
}

TEST_F(UserHeaderSimTest, TheMaskerKeepsTheFirstCharacterAndTheDomain) {
  RunScript("app.SetEmailMasking 1 1\n");
  IEmailMasker* masker = host_->App().GetEmailMasker();
  ASSERT_NE(masker, nullptr);
  EXPECT_TRUE(masker->IsMaskingOn());
  struct Row {
    const char* name;
    std::u16string address;
    std::u16string masked;
  };
  const Row rows[] = {
      {"plain", u"ada.quill@example.com", u"a***@example.com"},
      {"one character", u"a@example.com", u"a***@example.com"},
      {"a pair first", u"\U0001F600x@example.com", u"\U0001F600***@example.com"},
      {"no at sign", u"ada", u"ada"},
      {"at sign first", u"@example.com", u"@example.com"},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(masker->GetMaskedEmail(row.address.c_str()), row.masked);
  }
  EXPECT_EQ(masker->GetMaskedEmail(nullptr), u"");
}

TEST_F(UserHeaderSimTest, ScriptsChangeTheAnswersWithoutASinkCall) {
  sim::SimHost::ClearSinkCalls();
  RunScript(
      "app.SetAccountFlags 0 1 1\n"
      "app.SetVanityAddress \"www.sim.local/me\"\n"
      "app.SetChatModeration 1\n"
      "app.SetBadgeFlag 1\n"
      "app.SetSignInAccountText \"me@partner\"\n"
      "messenger.SetMyNote \"Heads down\"\n");
  sim::SimAppModule& app = host_->App();
  EXPECT_FALSE(app.QueryAccountFlagA(0));
  EXPECT_TRUE(app.QueryAccountFlagA(1));
  EXPECT_TRUE(app.QueryAccountFlagB());
  EXPECT_TRUE(app.HasChatModeration());
  EXPECT_EQ(app.GetAccountBadgeFlag(), 1);
  EXPECT_EQ(Vanity(), std::vector<std::u16string>{u"www.sim.local/me"});
  EXPECT_EQ(Text(app.GetUserProfile()->GetSignInAccountText()), u"me@partner");
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  host_->Script().SetSignInState(sim::SimAppModule::kStateSignedIn);
  ns_kavo_messager::IMessengerBuddy* me = host_->Messenger().GetMyself();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(Text(me->GetPersonalNote()), u"Heads down");

  RunScript("app.SetVanityAddress \"\"\napp.SetEmailMasking 0 0\n");
  EXPECT_TRUE(Vanity().empty());
  EXPECT_EQ(app.GetEmailMasker(), nullptr);
}
