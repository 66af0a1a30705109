// The notification-settings service's notices as the settings helper answers them, on a
// signed-in module over the simulated backend: which notices re-send the settings to the
// conference process, which tell the views through the hub, the sessions' mute correction,
// and the service raising its notices after the writes it accepted.
#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kCallbackBookClub[] = u"book-club@groups.sim.local";

using Callback = ns_im_notification::SettingUICallBack;

class NotificationSettingsCallbackTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& settings = root["notificationSettings"];
    settings["settingA"] = 1;  // the channels' unread badge on
    settings["settingB"] = 1;  // keep unread chats on top
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    ClearSent();
  }
  int SentCount() {
    int count = 0;
    for (const auto& message : Host().App().ConfMessages()) count += message.number == 20008;
    return count - sentBefore_;
  }
  void ClearSent() {
    sentBefore_ = 0;
    sentBefore_ = SentCount();
  }
  INotificationSettingMgr& Settings() { return *GetYLPTUI()->GetNotificationSettingMgr(); }

 private:
  int sentBefore_ = 0;
};

struct CallbackRow {
  const char* name;
  std::function<void(Callback&)> call;
  int syncs;
  std::vector<pt::test::HubEvent> posted;
};

const std::vector<Vrel::CStringW> kNoIds;

std::vector<CallbackRow> CallbackRows() {
  const pt::test::HubEvent groups{kNotifyGroupNotifySettingsChanged, 0, 0};
  const pt::test::HubEvent unreadOnTop{kNotifyUnreadOnTopChanged, 1, 0};
  const pt::test::HubEvent badge{kNotifyUnreadBadgeSettingChanged, 1, 0};
  return {
      {"1st", [](Callback& c) { c.OnSettingChangedA(); }, 1, {}},
      {"2nd", [](Callback& c) { c.OnSettingChangedB(); }, 1, {}},
      {"3rd is a plain notice", [](Callback& c) { c.OnSettingNoticeC(); }, 0, {}},
      {"4th", [](Callback& c) { c.OnSettingChangedD(); }, 1, {}},
      {"5th is a plain notice", [](Callback& c) { c.OnSettingNoticeE(); }, 0, {}},
      {"6th group levels", [](Callback& c) { c.OnGroupSettingsChanged(); }, 1, {groups}},
      {"7th group levels of sessions",
       [](Callback& c) { c.OnGroupSettingsChangedForSessions(kNoIds); },
       1,
       {groups}},
      {"8th", [](Callback& c) { c.OnSettingChangedH(); }, 1, {}},
      {"9th", [](Callback& c) { c.OnSettingChangedI(); }, 1, {}},
      {"10th keep unread on top",
       [](Callback& c) { c.OnKeepUnreadOnTopChanged(); },
       1,
       {unreadOnTop}},
      {"11th unread badge", [](Callback& c) { c.OnUnreadBadgeSettingChanged(); }, 1, {badge}},
      {"12th channel badge", [](Callback& c) { c.OnChannelUnreadBadgeChanged(); }, 1, {badge}},
      {"13th channel badge of sessions",
       [](Callback& c) { c.OnChannelUnreadBadgeChangedForSessions(kNoIds); },
       1,
       {badge}},
      {"14th start position", [](Callback& c) { c.OnChannelStartPositionChanged(); }, 1, {}},
      {"15th", [](Callback& c) { c.OnSettingChangedO(); }, 1, {}},
  };
}

TEST_F(NotificationSettingsCallbackTest, EachNoticeSyncsOnceAndPostsWhatItChanged) {
  CNotificationSettingsHelper* helper = CNotificationSettingsHelper::GetInstance();
  for (const CallbackRow& row : CallbackRows()) {
    SCOPED_TRACE(row.name);
    ClearSent();
    pt::test::HubRecorder hubs({kNotifyGroupNotifySettingsChanged, kNotifyUnreadOnTopChanged,
                                kNotifyUnreadBadgeSettingChanged, kNotifySessionMuteChanged});
    row.call(*helper);
    EXPECT_EQ(SentCount(), row.syncs);
    EXPECT_TRUE(hubs.Events().empty()) << "the views hear of it later, not inside the notice";
    Pump();
    EXPECT_EQ(hubs.Events(), row.posted);
    EXPECT_EQ(SentCount(), row.syncs) << "nothing more once the posts are handled";
  }
}

TEST_F(NotificationSettingsCallbackTest, WithoutTheSessionServiceTheBadgeNoticesPostNothing) {
  pt::test::SessionServiceInstall none(nullptr);
  ASSERT_TRUE(none.installed());
  CNotificationSettingsHelper* helper = CNotificationSettingsHelper::GetInstance();
  const auto rows = CallbackRows();
  for (size_t i = 9; i <= 12; ++i) {
    SCOPED_TRACE(rows[i].name);
    pt::test::HubRecorder hubs({kNotifyUnreadOnTopChanged, kNotifyUnreadBadgeSettingChanged});
    rows[i].call(*helper);
    Pump();
    EXPECT_TRUE(hubs.Events().empty());
    EXPECT_EQ(SentCount(), 0) << "the sync finds no session service and sends nothing";
  }
}

TEST_F(NotificationSettingsCallbackTest, TheStartPositionNoticeWaitsForTheChatData) {
  pt::test::SessionServiceInstall noData(GetSessionService(), nullptr, nullptr);
  ASSERT_TRUE(noData.installed());
  Host().App().ClearCalls();
  CNotificationSettingsHelper::GetInstance()->OnChannelStartPositionChanged();
  Pump();
  EXPECT_EQ(SentCount(), 0);
  for (const std::string& line : Host().App().Calls().Lines())
    EXPECT_NE(line.rfind("notify.", 0), 0u) << "the stored position is not touched: " << line;
}

// A group whose level is nothing and whose own unread badge is on: the badge clears its mute
// (275 from the mute write) and the level still draws it silenced (275 again).
class MuteRuleTest : public NotificationSettingsCallbackTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& settings = root["notificationSettings"];
    // The sample's book club already has the level nothing and is muted.
    settings["sessionSettings"][pt::Utf16ToUtf8(kCallbackBookClub)] = 1;
    return true;
  }
};

TEST_F(MuteRuleTest, ABadgeOnANothingGroupClearsTheMuteAndRedrawsItTwice) {
  ASSERT_TRUE(GetChatSessionService()->IsSessionMuted(kCallbackBookClub));
  pt::test::HubRecorder hubs({kNotifySessionMuteChanged});
  CNotificationSettingsHelper::GetInstance()->ApplySessionMuteRules({kCallbackBookClub});
  EXPECT_EQ(hubs.Count(kNotifySessionMuteChanged), 2) << "both sent at once";
  EXPECT_FALSE(GetChatSessionService()->IsSessionMuted(kCallbackBookClub));
  EXPECT_TRUE(GetChatSessionService()->IsSessionNotifyNone(kCallbackBookClub)) << "the level stays";
}

// The service hears of the helper at the chat manager's set-up and tells it of each write it
// accepted, later on the UI thread; a refused write tells nothing.
struct WriteRow {
  const char* name;
  std::function<bool(INotificationSettingMgr&)> write;
  std::vector<UINT> posted;
};

TEST_F(NotificationSettingsCallbackTest, TheServiceTellsTheHelperOfEachAcceptedWrite) {
  ASSERT_EQ(Host().App().NotificationSettings().Callback(),
            CNotificationSettingsHelper::GetInstance());
  const WriteRow rows[] = {
      {"group levels",
       [](auto& n) {
         return n.ApplyGroupLevels({{u"media-lab@groups.sim.local", 1}});
       },
       {kNotifyGroupNotifySettingsChanged}},
      {"keep unread on top",
       [](auto& n) { return n.ApplySettingValue(0); },
       {kNotifyUnreadOnTopChanged}},
      {"unread badge",
       [](auto& n) { return n.SetSettingA(0); },
       {kNotifyUnreadBadgeSettingChanged}},
      {"a session's badge",
       [](auto& n) { return n.SetSessionSetting(kCallbackBookClub, 1); },
       {kNotifyUnreadBadgeSettingChanged}},
      {"keywords",
       [](auto& n) {
         return n.ApplyKeywordChanges({{u"Release"}, {}});
       },
       {}},
      {"quiet hours",
       [](auto& n) {
         return n.SetQuietHours({0, 22, 0, 7, 30, 1});
       },
       {}},
  };
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool refused : {true, false}) {
      ClearSent();
      if (refused) Host().Script().FailNextNotificationWrite();
      pt::test::HubRecorder hubs({kNotifyGroupNotifySettingsChanged, kNotifyUnreadOnTopChanged,
                                  kNotifyUnreadBadgeSettingChanged});
      EXPECT_EQ(row.write(Settings()), !refused);
      EXPECT_EQ(SentCount(), 0) << "never inside the write";
      Pump();
      EXPECT_EQ(SentCount(), refused ? 0 : 1);
      EXPECT_EQ(hubs.Ids(), refused ? std::vector<UINT>{} : row.posted);
    }
  }
}

// The quiet hours the conference process reads back are the ones just written.
TEST_F(NotificationSettingsCallbackTest, TheSettingsSentAfterAWriteCarryIt) {
  ASSERT_TRUE(Settings().SetQuietHours({0, 22, 0, 7, 30, 1}));
  Pump();
  ASSERT_EQ(SentCount(), 1);
  const auto& messages = Host().App().ConfMessages();
  const std::string text(messages.back().bytes.begin(), messages.back().bytes.end());
  EXPECT_NE(text.find(";true;22:0to7:30;"), std::string::npos) << text;
}

}  // namespace
