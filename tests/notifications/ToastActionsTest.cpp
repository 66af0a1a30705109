// The toast action handler, as the notifiers call it with a toast's launch text: the actions
// reach the simulated backend, the conference's own toasts never act here, dismissals and
// failures do only what they should.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "notifications/toasts/ToastActionHandler.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToasterMgr.h"
#include "sim/SimAppModule.h"
#include "chat/IPTUIChatManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ToastActionTestApi.h"
#include "testing/ToastLibrary.h"

namespace {

class ToastActionsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  void TearDown() override {
    CToastActionTestApi::ClearCallbacks();
    ModuleFixture::TearDown();
  }
  size_t m_seenConf = 0;
  size_t m_seenItems = 0;
  static CToastActionHandler* Handler() { return CToastActionHandler::GetInstance(); }
  // The meeting face's and the meeting items' calls since the last look.
  std::vector<std::string> NewMeetingLines() {
    std::vector<std::string> out;
    const auto& conf = Host().Conf().MeetingCalls().Lines();
    const auto& items = Host().App().MeetingItems().Calls().Lines();
    out.insert(out.end(), conf.begin() + static_cast<std::ptrdiff_t>(m_seenConf), conf.end());
    out.insert(out.end(), items.begin() + static_cast<std::ptrdiff_t>(m_seenItems), items.end());
    m_seenConf = conf.size();
    m_seenItems = items.size();
    return out;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST_F(ToastActionsTest, EachActionReachesItsService) {
  Host().Script().SetConfState(2);
  const struct {
    const char* name;
    // Held by value: a row's text built by JoinLaunchParams outlives its full expression.
    Vrel::CStringW launch;
    const char* heard;  // empty: no meeting call
  } rows[] = {
      {"snooze", u"Action=SnoozeMeeting;MeetingReminderID=r-7", "SnoozeReminder(r-7)"},
      {"return to the meeting", u"Action=ActivateConferenceWindow",
       "ReturnToConfWindow(,Return to conference from toaster)"},
      {"start by number", u"Action=StartOrJionMeeting;IsStart=true;MeetingNo=123456",
       "StartConfByNumber(123456)"},
      {"start without a number", u"Action=StartOrJionMeeting;IsStart=true", ""},
      {"dismiss a meeting only closes", u"Action=DismissMeeting;MeetingNo=123456", ""},
      {"the conference's own toast never acts here",
       u"Action=SnoozeMeeting;From=Conf;MeetingReminderID=r-8;ToastID=c1", ""},
      {"a typed separator adds no action",
       JoinLaunchParams({{u"Action", u"OpenChat"}, {u"Session", u"x;Action=SnoozeMeeting"}}), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    NewMeetingLines();
    Handler()->OnActivate(row.launch);
    Pump();
    const std::vector<std::string> added = NewMeetingLines();
    if (*row.heard) {
      ASSERT_EQ(added.size(), 1u);
      EXPECT_EQ(added[0], row.heard);
    } else {
      EXPECT_FALSE(Has(added, "SnoozeReminder") || Has(added, "StartConfByNumber") ||
                   Has(added, "ReturnToConfWindow"));
    }
  }
}

TEST_F(ToastActionsTest, ABodyClickOpensTheChat) {
  SignInToMainWindow();
  Pump();
  pt::test::HubRecorder hub(
      {kNotifyLeavingWideLayout, kNotifyChatListRefresh, kNotifyTrayNormalIcon});
  Handler()->OnActivate(u"Action=OpenChat;Session=kim@sim.local");
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{kNotifyLeavingWideLayout})) << "the rest is posted";
  Pump();
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{kNotifyLeavingWideLayout, kNotifyChatListRefresh,
                                          kNotifyTrayNormalIcon}));
  ASSERT_NE(GetPTUIChatManager(), nullptr);
  EXPECT_EQ(GetPTUIChatManager()->GetCurrentSessionId(), Vrel::CStringW(u"kim@sim.local"));
}

TEST_F(ToastActionsTest, ReturnNeedsARunningMeeting) {
  Host().Script().SetConfState(1);
  Handler()->OnActivate(u"Action=ActivateConferenceWindow");
  EXPECT_FALSE(Has(NewMeetingLines(), "ReturnToConfWindow"));
}

TEST_F(ToastActionsTest, AnEventMeetingOpensOnlyWebAddresses) {
  const struct {
    const char* name;
    const WCHAR* address;
    bool opened;
  } rows[] = {
      {"https", u"https://sim.local/e/1", true},
      {"upper-case http", u"HTTP://sim.local/e/2", true},
      {"a script", u"javascript:alert(1)", false},
      {"a file", u"file:///C:/Windows/notepad.exe", false},
      {"a scheme-less path", u"sim.local/e/3", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Host().App().OpenedPages().size();
    Handler()->OnActivate(JoinLaunchParams(
        {{u"Action", u"JoinEventDirectMeeting"}, {u"JoinEventDirectMeetingUrl", row.address}}));
    EXPECT_EQ(Host().App().OpenedPages().size(), before) << "the navigation is posted";
    Pump();
    const auto& pages = Host().App().OpenedPages();
    ASSERT_EQ(pages.size(), before + (row.opened ? 1 : 0));
    if (row.opened) {
      EXPECT_EQ(pages.back().first, 5);
      EXPECT_EQ(pages.back().second, std::u16string(row.address));
    }
  }
}

// The session id travels as the address of a text that lives only for the send.
class AlertClosedRecorder final : public INotifcationHandler {
 public:
  AlertClosedRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyAvailableAlertClosed, this);
  }
  ~AlertClosedRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    heard.emplace_back(reinterpret_cast<const WCHAR*>(value1), value2);
  }
  std::vector<std::pair<std::u16string, LPARAM>> heard;
};

TEST_F(ToastActionsTest, OnlyTheUsersCloseOfAnAvailabilityToastEndsItsAlert) {
  AlertClosedRecorder hub;
  for (int reason : {0, 1, 3}) {
    SCOPED_TRACE(reason);
    hub.heard.clear();
    Handler()->OnDismiss(u"kim@sim.local", u"AvailableAlert",
                         u"Action=CloseAvailableAlertTip;Session=kim@sim.local", reason);
    ASSERT_EQ(hub.heard.size(), reason == 1 ? 1u : 0u);
    if (reason == 1) {
      EXPECT_EQ(hub.heard[0].first, u"kim@sim.local");
      EXPECT_EQ(hub.heard[0].second, reinterpret_cast<LPARAM>(Handler()));
    }
  }
  // The click's second action closes it too.
  hub.heard.clear();
  Handler()->OnActivate(u"Action=OpenChat;Action2=CloseAvailableAlertTip;Session=kim@sim.local");
  EXPECT_EQ(hub.heard.size(), 1u);
}

TEST_F(ToastActionsTest, ACallbackIsKeptUntilItIsEmpty) {
  std::vector<std::u16string> heard;
  Handler()->RegisterActionCallback(u"OpenCloudPBX", nullptr);
  Handler()->RegisterActionCallback(
      u"OpenCloudPBX", [&heard](const Vrel::CStringW& id, const Vrel::CStringW& launch) {
        heard.push_back(std::u16string(id.View()) + u"|" + std::u16string(launch.View()));
      });
  Handler()->RegisterActionCallback(
      u"OpenCloudPBX",
      [&heard](const Vrel::CStringW&, const Vrel::CStringW&) { heard.push_back(u"second"); });
  Handler()->OnActivate(u"Action=OpenCloudPBX;LaunchParam=p;ToastGroup=CloudPBX;ToastID=t1");
  EXPECT_EQ(heard, (std::vector<std::u16string>{u"t1|p"}));
}

TEST_F(ToastActionsTest, TheConferencesToastIsHandedBack) {
  const size_t before = Host().App().ConfMessages().size();
  Handler()->OnActivate(u"Action=SnoozeMeeting;ButtonParam=rejoin=1;From=Conf;ToastID=c1");
  Pump();
  const auto& sent = Host().App().ConfMessages();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().number, 20027);
  EXPECT_TRUE(NewMeetingLines().empty()) << "no local action runs";
}

TEST_F(ToastActionsTest, AFailingSystemNotifierGivesWayToTheInAppToaster) {
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  toaster->ReleaseNotifier();
  toaster->Init(kNotifierSystemToast);
  ASSERT_EQ(toaster->GetNotifierType(), kNotifierSystemToast);
  tagToastData record;
  record.id = u"kim@sim.local";
  record.group = u"Message";
  record.title = u"Kim Okafor";
  record.firstLine = u"Can you call me?";

  Handler()->OnFail(record, static_cast<HRESULT>(0x803E0114), kNotifierSystemToast);
  Pump();
  EXPECT_EQ(toaster->GetNotifierType(), kNotifierSystemToast) << "a lost toast, no switch";

  Handler()->OnFail(record, static_cast<HRESULT>(0x80004005), kNotifierSystemToast);
  EXPECT_EQ(toaster->GetNotifierType(), kNotifierSystemToast) << "never inside the callback";
  Pump();
  ASSERT_EQ(toaster->GetNotifierType(), kNotifierInApp);
  const tagToastData* shown = toaster->QueryNotifier(u"kim@sim.local", u"Message");
  ASSERT_NE(shown, nullptr) << "the same toast is shown in-app";
  EXPECT_EQ(shown->title, record.title);
}

// The failures that only lose a toast, and a report that does not come from the system
// notifier, switch nothing and show the toast nowhere else.
TEST_F(ToastActionsTest, LostToastsKeepTheSystemNotifier) {
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  toaster->ReleaseNotifier();
  toaster->Init(kNotifierSystemToast);
  ASSERT_EQ(toaster->GetNotifierType(), kNotifierSystemToast);
  tagToastData record;
  record.id = u"kim@sim.local";
  record.group = u"Message";
  record.title = u"Kim Okafor";
  const struct {
    const char* name;
    HRESULT code;
    int reporter;
  } rows[] = {
      {"0x803E0111", static_cast<HRESULT>(0x803E0111), kNotifierSystemToast},
      {"0x803E0114", static_cast<HRESULT>(0x803E0114), kNotifierSystemToast},
      {"another code from the in-app toaster", static_cast<HRESULT>(0x80004005), kNotifierInApp},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ClearToastLibraryCalls();
    Handler()->OnFail(record, row.code, row.reporter);
    Pump();
    EXPECT_EQ(toaster->GetNotifierType(), kNotifierSystemToast);
    EXPECT_TRUE(pt::testing::ToastLibraryCalls().empty()) << "the toast is not shown again";
  }
}

}  // namespace
