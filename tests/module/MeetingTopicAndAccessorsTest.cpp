// The default meeting topic (the user's own, the user's name, a schedule-for host's name)
// and the module class's accessors over the app and conference modules, with and without
// those modules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/YLPTUI.h"
#include "notifications/NotifyIconMgr.h"
#include "support/module/ModuleFixture.h"
#include "support/module/YLPTUITestApi.h"
#include "win32/Utf.h"

namespace {

struct TopicRow {
  const char* name;
  const char16_t* displayName;
  const char16_t* ownTopic;            // the profile's
  std::optional<std::u16string> host;  // none: the default topic, else GetMeetingTopicFor
  const char16_t* expected;
  friend void PrintTo(const TopicRow& row, std::ostream* os) { *os << row.name; }
};

class MeetingTopicTest : public pt::test::ModuleFixture,
                         public ::testing::WithParamInterface<TopicRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["user"]["meetingTopic"] = pt::Utf16ToUtf8(GetParam().ownTopic);
    return true;
  }
};

TEST_P(MeetingTopicTest, AnswersTheTopicForTheName) {
  const TopicRow& row = GetParam();
  Host().App().SetDisplayName(row.displayName);
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  Vrel::CStringW topic(u"untouched");
  if (row.host) {
    ui->GetMeetingTopicFor(topic, Vrel::CStringW(*row.host));
  } else {
    ui->GetDefaultMeetingTopic(topic);
  }
  EXPECT_EQ(topic.View(), std::u16string_view(row.expected));
}

// The data set's hosts: " Chris " Moreau (id "u_Ch81sM") and one without names
// (id " u_N0name ").
INSTANTIATE_TEST_SUITE_P(
    Topics, MeetingTopicTest,
    ::testing::Values(
        TopicRow{"Ann", u"Ann", u"", std::nullopt, u"Ann's Meeting"},
        TopicRow{"Chris", u"Chris", u"", std::nullopt, u"Chris' Meeting"},
        TopicRow{"UpperCaseS", u"CHRIS", u"", std::nullopt, u"CHRIS' Meeting"},
        TopicRow{"EmptyName", u"", u"", std::nullopt, u"My Meeting"},
        TopicRow{"OwnTopicWins", u"Ann", u"Weekly sync", std::nullopt, u"Weekly sync"},
        TopicRow{"EmptyHostIsTheUser", u"Ann", u"", u"", u"Ann's Meeting"},
        TopicRow{"HostTrimmedFullName", u"Ann", u"", u"u_Ch81sM", u"Chris Moreau's Meeting"},
        TopicRow{"HostIdAnyCase", u"Ann", u"", u"U_CH81SM", u"Chris Moreau's Meeting"},
        TopicRow{"HostWithoutNamesUsesItsTrimmedId", u"Ann", u"", u" u_N0name ",
                 u"u_N0name's Meeting"},
        TopicRow{"UnknownHost", u"Ann", u"", u"u_nobody", u"My Meeting"},
        TopicRow{"OwnTopicWinsForAHost", u"Ann", u"Weekly sync", u"u_Ch81sM", u"Weekly sync"}),
    [](const ::testing::TestParamInfo<TopicRow>& info) { return std::string(info.param.name); });

class ModuleAccessorsTest : public pt::test::ModuleFixture {
 protected:
  CYLPTUI* Ui() { return GetYLPTUI(); }
};

TEST_F(ModuleAccessorsTest, AnswerTheModulesValues) {
  CYLPTUI* ui = Ui();
  ASSERT_NE(ui, nullptr);
  Vrel::CStringW text;
  ui->GetClientVersion(text);
  EXPECT_EQ(text.View(), u"5.5.50150.0424");
  ui->GetUpdateVersionText(text);
  EXPECT_EQ(text.View(), u"6.0.50310.0512");
  EXPECT_FALSE(ui->IsSignedIn());
  Host().App().SetSignInState(sim::SimAppModule::kStateSignedIn, 0);
  EXPECT_TRUE(ui->IsSignedIn());
  EXPECT_EQ(ui->GetSignInState(), sim::SimAppModule::kStateSignedIn);
  EXPECT_EQ(ui->GetAudioDeviceService(), Host().Conf().GetAudioDeviceService());
  EXPECT_NE(ui->GetAudioDeviceService(), nullptr);
  EXPECT_EQ(ui->GetConfRecordingService(), Host().Conf().GetRecordingService());
  EXPECT_NE(ui->GetConfRecordingService(), nullptr);

  ui->OpenAppPage(17);
  ASSERT_EQ(Host().App().AppPages().size(), 1u);
  EXPECT_EQ(Host().App().AppPages()[0].value, 17);
  EXPECT_EQ(Host().App().AppPages()[0].flagA, 1);
  EXPECT_EQ(Host().App().AppPages()[0].flagB, 0);

  ui->RefreshMeetingInfo();
  EXPECT_EQ(Host().Conf().MeetingRecordRequests(), 1);

  EXPECT_TRUE(ui->GetDefaultDisplayText(text));
  EXPECT_EQ(text.View(), u"Ostrel Meetings user");
}

TEST_F(ModuleAccessorsTest, CanStartChatMeeting) {
  CYLPTUI* ui = Ui();
  ASSERT_NE(ui, nullptr);
  struct Row {
    const char* name;
    int meetingState;
    bool anyway;
    bool signedIn;
    BOOL expected;
  } rows[] = {
      {"SignedOut", 0, false, false, FALSE},
      {"SignedIn", 0, false, true, TRUE},
      {"AnywayWhileSignedOut", 0, true, false, TRUE},
      {"MeetingStartingBlocks", 1, true, true, FALSE},
      {"MeetingRunningBlocks", 2, false, true, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Conf().ScriptSetMeeting(row.meetingState, row.meetingState ? u"m1" : u"",
                                   row.meetingState ? 81 : 0);
    Host().Conf().ScriptSetCanStartAnyway(row.anyway);
    Host().App().SetSignInState(
        row.signedIn ? sim::SimAppModule::kStateSignedIn : sim::SimAppModule::kStateSignedOut, 0);
    EXPECT_EQ(ui->CanStartChatMeeting(), row.expected);
  }
  Host().Conf().ScriptSetMeeting(0);
}

TEST_F(ModuleAccessorsTest, BuddyByJidFallsBackToTheSecondStore) {
  CYLPTUI* ui = Ui();
  ASSERT_NE(ui, nullptr);
  ns_kavo_messager::IMessengerBuddy* contact = ui->GetBuddyByJid(u"alex@sim.local");
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(std::u16string_view(contact->GetJid()), u"alex@sim.local");
  // Known only to the second store: the plain lookup misses it.
  EXPECT_EQ(Host().Messenger().GetBuddyWithJid(u"dana@sim.local", 0, 0), nullptr);
  ns_kavo_messager::IMessengerBuddy* found = ui->GetBuddyByJid(u"Dana@Sim.Local");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::u16string_view(found->GetJid()), u"dana@sim.local");
  EXPECT_EQ(ui->GetBuddyByJid(u"nobody@sim.local"), nullptr);
  EXPECT_EQ(ui->GetBuddyByJid(u""), nullptr);
  EXPECT_EQ(ui->GetBuddyByJid(nullptr), nullptr);
}

TEST_F(ModuleAccessorsTest, TrayIconHwndIsAWindowOrZero) {
  CYLPTUI* ui = Ui();
  ASSERT_NE(ui, nullptr);
  const HWND hwnd = ui->GetTrayIconHwnd();
  if (CNotifyIconMgr* tray = ui->GetTrayIcon(); tray && IsWindow(tray->GetTrayHwnd())) {
    EXPECT_EQ(hwnd, tray->GetTrayHwnd());
  } else {
    EXPECT_EQ(hwnd, nullptr);
  }
}

// Without the app module and the conference module every accessor answers its stand-in
// value and asks nobody.
TEST_F(ModuleAccessorsTest, WithoutTheModulesAnswerTheirDefaults) {
  CYLPTUI* ui = Ui();
  ASSERT_NE(ui, nullptr);
  Host().App().SetSignInState(sim::SimAppModule::kStateSignedIn, 0);
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(ui, nullptr);
  IVrelConfMgrAPI* conf = CYLPTUITestApi::ReplaceConfAPI(ui, nullptr);

  Vrel::CStringW text(u"untouched");
  ui->GetClientVersion(text);
  EXPECT_TRUE(text.IsEmpty());
  text = u"untouched";
  ui->GetUpdateVersionText(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_FALSE(ui->IsSignedIn());
  EXPECT_EQ(ui->GetSignInState(), 102);
  EXPECT_FALSE(ui->IsChatEnabled());
  EXPECT_EQ(ui->GetAudioDeviceService(), nullptr);
  EXPECT_EQ(ui->GetConfRecordingService(), nullptr);
  EXPECT_FALSE(ui->CanStartChatMeeting());
  ui->RefreshMeetingInfo();
  ui->OpenAppPage(17);
  text = u"untouched";
  ui->GetDefaultMeetingTopic(text);
  EXPECT_EQ(text.View(), u"untouched");
  ui->GetMeetingTopicFor(text, Vrel::CStringW(u"u_Ch81sM"));
  EXPECT_EQ(text.View(), u"untouched");
  EXPECT_TRUE(ui->GetDefaultDisplayText(text));
  EXPECT_EQ(text.View(), u"Ostrel Meetings user");

  CYLPTUITestApi::ReplaceAppAPI(ui, app);
  CYLPTUITestApi::ReplaceConfAPI(ui, conf);
  EXPECT_EQ(Host().Conf().MeetingRecordRequests(), 0);
  EXPECT_TRUE(Host().App().AppPages().empty());
}

}  // namespace
