// The settings text the notification-settings helper packs from the backend's notification
// settings and sends to the conference process (message 20008), on a signed-in module over
// the simulated backend: each field from its source, and nothing sent while a source is
// missing.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cctype>
#include <string>
#include <vector>

#include "chat/services/IPTUIChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "win32/Utf.h"

namespace {

// Builds the JSON array of JIDs or keywords that the rows put into the settings. An empty string
// is appended like any other entry, which the keyword row relies on.
Json::Value Ids(std::initializer_list<const char*> ids) {
  Json::Value list(Json::arrayValue);
  for (const char* id : ids) list.append(id);
  return list;
}

Json::Value Numbers(std::initializer_list<int> values) {
  Json::Value list(Json::arrayValue);
  for (int value : values) list.append(value);
  return list;
}

// Puts its own notification settings into the simulated data set and signs in before each test.
// The derived fixtures fill `settings` in their constructors, because gtest runs a constructor
// before SetUp.
class NotificationSettingsSyncTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["notificationSettings"] = settings;
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    // An ASSERT that fails in the base SetUp only returns from that function, so without this
    // check the sign-in would go on with a half-built host.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  // The texts of the 20008 messages sent so far.
  std::vector<std::string> Sent() {
    // Filters the conference messages by number and copies each payload byte for byte, in sending
    // order. A stray trailing byte would therefore fail the comparisons below.
    std::vector<std::string> texts;
    for (const auto& message : Host().App().ConfMessages())
      if (message.number == 20008) texts.emplace_back(message.bytes.begin(), message.bytes.end());
    return texts;
  }

  Json::Value settings{Json::objectValue};
};

struct Row {
  const char* name;
  Json::Value settings;
  std::string text;
};

// Builds the settings object from key and value pairs. A key left out stays absent, so the row
// then shows that field's default.
Json::Value Settings(std::initializer_list<std::pair<const char*, Json::Value>> fields) {
  Json::Value out(Json::objectValue);
  for (const auto& [key, value] : fields) out[key] = value;
  return out;
}

// The text holds eleven fields split by semicolons: the kind, the counts of groups, contacts and
// keywords, the quiet-hours switch, the hours, then five switches. With three contact exceptions
// of which one is unknown, and three keywords of which one is empty, it starts "2;0;2;3". A stored
// globalKind starting with 2 is sent as 0, one starting with 1 as 1, and a missing one as 2. The
// first quietHours number is inverted: 0 gives true and 1 gives false.
std::vector<Row> Rows() {
  return {
      {"nothing set: the defaults and unreadable records", Settings({}),
       "2;0;0;0;true;0:0to0:0;false;false;false;false;false"},
      {"quiet hours off overnight, every switch off",
       Settings({{"globalKind", Numbers({2, 1, 1})}, {"quietHours", Numbers({1, 22, 0, 7, 0, 1})}}),
       "0;0;0;0;false;22:0to7:0;false;false;false;false;false"},
      {"mentions only, quiet hours on without leading zeros",
       Settings(
           {{"globalKind", Numbers({1, 4, 1})}, {"quietHours", Numbers({0, 22, 0, 7, 30, 1})}}),
       "1;0;0;0;true;22:0to7:30;false;false;false;false;false"},
      {"only groups count, as far as the messenger knows them",
       Settings({{"exceptions", Ids({"design-team@groups.sim.local", "alex@sim.local"})}}),
       "2;1;0;0;true;0:0to0:0;false;false;false;false;false"},
      {"only contacts the messenger knows count; every keyword counts",
       Settings({{"contactExceptions", Ids({"alex@sim.local", "nobody@sim.local", "bo@sim.local"})},
                 {"keywords", Ids({"launch", "", "budget"})}}),
       "2;0;2;3;true;0:0to0:0;false;false;false;false;false"},
      {"the switches",
       Settings({{"settingA", 1}, {"settingB", 1}, {"channelStartPosition", 1}, {"optionC", 1}}),
       "2;0;0;0;true;0:0to0:0;false;true;true;true;true"},
  };
}

class SettingsTextTest : public NotificationSettingsSyncTest,
                         public ::testing::WithParamInterface<Row> {
 protected:
  // GetParam is already usable in the constructor, and the settings have to be in place before
  // SetUp builds the data set and signs in.
  SettingsTextTest() { settings = GetParam().settings; }
};

TEST_P(SettingsTextTest, PacksEachFieldFromItsSource) {
  EXPECT_EQ(CNotificationSettingsHelper::GetInstance()->SyncSettings(), 1);
  // Comparing with a vector of one text also proves that a single call sends a single message.
  EXPECT_EQ(Sent(), std::vector<std::string>{GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsTextTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, so spaces and punctuation are dropped: "the switches" becomes
                           // "theswitches". Two rows whose names differ only in punctuation would
                           // clash.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The value written lands in the seventh field, the first switch after the hours. The single text
// also shows that SetNotifyOptionB sends nothing by itself; SyncSettings does.
TEST_F(NotificationSettingsSyncTest, MuteInCallIsTheValueLastWritten) {
  ASSERT_TRUE(GetPTUIChatDataManager()->SetNotifyOptionB(1));
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  EXPECT_EQ(Sent(), std::vector<std::string>{"2;0;0;0;true;0:0to0:0;true;false;false;false;false"});
}

// Choosing the desktop notification kind re-sends the settings with the new kind at once.
TEST_F(NotificationSettingsSyncTest, ChoosingTheGlobalKindSendsTheSettingsAgain) {
  // No SyncSettings call follows, so both texts come from the setter itself, one for each write
  // and in the order of the writes.
  ASSERT_TRUE(GetPTUIChatDataManager()->SetGlobalNotifyKind(1));
  ASSERT_TRUE(GetPTUIChatDataManager()->SetGlobalNotifyKind(0));
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"1;0;0;0;true;0:0to0:0;false;false;false;false;false",
                                      "0;0;0;0;true;0:0to0:0;false;false;false;false;false"}));
}

// A contact exception counts only while the messenger knows its buddy, the buddy is not
// restricted, and the JID is neither blocked nor left out by the messenger. The chat list's
// own rule (a buddy kept out of the lists) plays no part.
class ContactExceptionCountTest : public NotificationSettingsSyncTest {
 protected:
  ContactExceptionCountTest() {
    // Of these six, only alex and helpdesk count, which gives the 2 in the expected text. The
    // others each fail one condition: nobody is unknown, kim restricted, bo excluded and spam
    // blocked.
    settings["contactExceptions"] = Ids({"alex@sim.local", "nobody@sim.local", "kim@sim.local",
                                         "bo@sim.local", "spam@sim.local", "helpdesk@sim.local"});
  }
  bool EditDataSet(Json::Value& root) override {
    // The base override has to run too, or the exceptions set in the constructor never reach the
    // data set.
    NotificationSettingsSyncTest::EditDataSet(root);
    // The loop variable must be a reference; a copy would take the flags and leave the data set
    // unchanged.
    for (Json::Value& buddy : root["buddies"]) {
      if (buddy["jid"] == "kim@sim.local") buddy["restricted"] = true;
      if (buddy["jid"] == "bo@sim.local") buddy["jidExcluded"] = true;
    }
    return true;
  }
};

TEST_F(ContactExceptionCountTest, UnknownRestrictedBlockedAndExcludedJidsAreNotCounted) {
  ns_kavo_messager::IKavoMessenger* messenger = GetYLPTUI()->GetMessenger();
  // These three checks prove that the data set really puts each JID in the state the count depends
  // on. Without them the expected 2 could come about for another reason.
  ASSERT_TRUE(messenger->IsBlocked(u"spam@sim.local"));
  ASSERT_TRUE(messenger->IsJidExcluded(u"bo@sim.local"));
  ASSERT_TRUE(GetYLPTUI()->GetBuddyByJid(u"helpdesk@sim.local")->IsListExcluded());
  EXPECT_EQ(CNotificationSettingsHelper::GetInstance()->SyncSettings(), 1);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{"2;0;2;0;true;0:0to0:0;false;false;false;false;false"});
}

TEST_F(NotificationSettingsSyncTest, NothingIsSentWithoutTheChatServices) {
  // Puts null in the place of the session service, so the helper finds no chat services although
  // the module is signed in.
  pt::test::SessionServiceInstall none(nullptr);
  ASSERT_TRUE(none.installed());
  EXPECT_EQ(CNotificationSettingsHelper::GetInstance()->SyncSettings(), 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NotificationSettingsSyncTest, NothingIsSentWithoutTheMessenger) {
  Host().App().SetMessengerMissing(true);
  EXPECT_EQ(CNotificationSettingsHelper::GetInstance()->SyncSettings(), 0);
  // The messenger is put back before the teardown, so that the module is not taken down without
  // it.
  Host().App().SetMessengerMissing(false);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
