// What the home page's new meetings ask of the meetings subsystem, on the sample data set
// after a sign-in (personal meeting 1234567890, host video on, with an invitation): the
// option model's personal-meeting answers and its one sync, the control manager's start,
// its refusals, the copies and the personal meeting's requests, and the direct-share policy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/MessageDlgEx.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "testing/Clipboard.h"
#include "testing/Policies.h"
#include "win32/Utf.h"

namespace {

constexpr LONGLONG kNmoPMI = 1234567890;

// Counts hub 309 while it lives.
class NmoOptionWatch final : public INotifcationHandler {
 public:
  NmoOptionWatch() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyStartWithVideoChanged, this);
  }
  ~NmoOptionWatch() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM, LPARAM) override {
    if (id == kNotifyStartWithVideoChanged) ++count;
  }
  int count = 0;
};

// The meeting states the app module's event 22 reported, as the hub (75) relays them.
class NmoStateWatch final : public INotifcationHandler {
 public:
  NmoStateWatch() { CNotificationCenter::GetInstance()->AddHandler(kNotifyAppEvent22, this); }
  ~NmoStateWatch() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value, LPARAM) override {
    if (id == kNotifyAppEvent22) states.push_back(static_cast<int>(value));
  }
  std::vector<int> states;
};

class NewMeetingOptionsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    options_ = GetMeetingOptionDataModel();
    control_ = GetMeetingControlUIManager();
    ASSERT_NE(options_, nullptr);
    ASSERT_NE(control_, nullptr);
  }
  const std::vector<std::string>& ConfCalls() { return Host().Conf().MeetingCalls().Lines(); }
  const std::vector<std::string>& ItemCalls() {
    return Host().App().MeetingItems().Calls().Lines();
  }
  static std::u16string MessageText() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    return dialog ? std::u16string(dialog->GetInfo().GetString()) : u"<none>";
  }
  CMeetingOptionDataModel* options_ = nullptr;
  IMeetingControlUIManager* control_ = nullptr;
};

TEST_F(NewMeetingOptionsTest, ThePersonalMeetingAsTheModelAnswersIt) {
  EXPECT_EQ(options_->GetPMINumber(), kNmoPMI);
  EXPECT_TRUE(options_->IsPMIVideoOn());
  EXPECT_FALSE(options_->GetPMIOptionFlag());
  EXPECT_TRUE(options_->IsPMIUsable());

  ASSERT_TRUE(Host().Script().SetPMIHostVideoOff(1));
  EXPECT_FALSE(options_->IsPMIVideoOn());

  // The profile, then the administrator, may take the personal meeting ID away.
  Host().Script().SetPMIDisabled(1);
  EXPECT_FALSE(options_->IsPMIUsable());
  Host().Script().SetPMIDisabled(0);
  pt::testing::SetBooleanPolicy(CMeetingOptionDataModel::kPolicyPMIDisabled, true);
  EXPECT_FALSE(options_->IsPMIUsable());
  pt::testing::SetBooleanPolicy(CMeetingOptionDataModel::kPolicyPMIDisabled, false);
  EXPECT_TRUE(options_->IsPMIUsable());
}

TEST_F(NewMeetingOptionsTest, UsePMIIsStoredInTheBackendAndAnnounced) {
  NmoOptionWatch watch;
  options_->SetUsePMI(true);
  EXPECT_TRUE(options_->GetPMIOptionFlag());
  EXPECT_EQ(ItemCalls().back(), "SetPMIOptionFlag(1)");
  options_->SetUsePMI(false);
  EXPECT_FALSE(options_->GetPMIOptionFlag());
  EXPECT_EQ(watch.count, 2);
}

// The personal meeting's host video wins once, and only while the personal meeting is used.
TEST_F(NewMeetingOptionsTest, TheSyncFromThePersonalMeetingRunsOnce) {
  ASSERT_TRUE(Host().Script().SetPMIHostVideoOff(1));
  ASSERT_EQ(options_->IsStartWithVideo(), 1);
  NmoOptionWatch watch;

  // Not used: the sync is done and changes nothing.
  options_->SyncFromPMI();
  Host().Script().SetPMIOption(1);
  options_->SyncFromPMI();
  EXPECT_EQ(options_->IsStartWithVideo(), 1);
  EXPECT_EQ(watch.count, 0);
}

TEST_F(NewMeetingOptionsTest, TheSyncTakesThePersonalMeetingsVideoWhenUsed) {
  ASSERT_TRUE(Host().Script().SetPMIHostVideoOff(1));
  Host().Script().SetPMIOption(1);
  NmoOptionWatch watch;
  options_->SyncFromPMI();
  EXPECT_EQ(options_->IsStartWithVideo(), 0);
  EXPECT_EQ(watch.count, 1);
  // A second call waits for the next sign-out.
  ASSERT_TRUE(Host().Script().SetPMIHostVideoOff(0));
  options_->SyncFromPMI();
  EXPECT_EQ(options_->IsStartWithVideo(), 0);
  EXPECT_EQ(watch.count, 1);
}

TEST_F(NewMeetingOptionsTest, AnInstantMeetingIsPreparedThenRuns) {
  ASSERT_TRUE(control_->CanStartMeeting());
  NmoStateWatch watch;
  EXPECT_EQ(control_->StartInstantMeeting(false), 1);
  ASSERT_FALSE(ConfCalls().empty());
  EXPECT_EQ(ConfCalls().back(), "StartInstantMeeting(" +
                                    pt::Utf16ToUtf8(Skarn::LoadResStringEx(
                                        meetings_res::kStringInstantMeetingTopic, -1)) +
                                    ",4)");
  IYLPTAppMeetingAPI* conference = Host().MeetingAPI();
  EXPECT_EQ(conference->GetMeetingState(), 0);
  Pump();
  // Pumping to idle runs both steps of the conference process.
  EXPECT_EQ(conference->GetMeetingState(), 2);
  EXPECT_EQ(conference->GetCurrentMeetingNumber(), sim::SimConfModule::kInstantMeetingNumber);
  EXPECT_EQ(watch.states, (std::vector<int>{1, 2}));

  // While a meeting exists nothing starts: the default message says so.
  const size_t calls = ConfCalls().size();
  EXPECT_FALSE(control_->CanStartMeeting());
  EXPECT_EQ(CYLWndContainerTestApi::MessageDialog(), nullptr);
  EXPECT_EQ(control_->StartInstantMeeting(true), 0);
  EXPECT_EQ(ConfCalls().size(), calls);
  EXPECT_EQ(std::u16string(MessageText()), std::u16string(Skarn::LoadResStringEx(2038, -1)));
}

TEST_F(NewMeetingOptionsTest, ARefusedStartShowsWhatItsCodeMeans) {
  struct Row {
    const char* name;
    int code;
    std::u16string message;
  };
  Vrel::CStringW formatted;
  formatted.Format(Skarn::LoadResStringEx(12099, -1), u"5");
  const Row rows[] = {
      {"a plain code", 5, std::u16string(formatted.GetString())},
      {"the meeting can't be joined now", 14,
       std::u16string(Skarn::LoadResStringEx(meetings_res::kStringCannotJoinNow, -1))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().RefuseStart(row.code);
    EXPECT_EQ(control_->StartInstantMeeting(true), 0);
    EXPECT_EQ(ConfCalls().back().rfind("StartInstantMeeting(", 0), 0u);
    EXPECT_EQ(MessageText(), row.message);
    Pump();
    EXPECT_EQ(Host().MeetingAPI()->GetMeetingState(), 0);
  }
  // Code 0 shows nothing: the dialog up stays the one shown before.
  Skarn::CMessageDlgEx* before = CYLWndContainerTestApi::MessageDialog();
  control_->ShowMeetingError(0);
  EXPECT_EQ(CYLWndContainerTestApi::MessageDialog(), before);
}

TEST_F(NewMeetingOptionsTest, CopiesPutTheNumberAndTheInvitationOnTheClipboard) {
  EXPECT_TRUE(control_->CopyPMIToClipboard());
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"123 456 7890"));

  ASSERT_TRUE(control_->CopyMeetingInvitation(kNmoPMI));
  const std::u16string invitation = Host().App().MeetingItems().Find(kNmoPMI)->invitation;
  EXPECT_EQ(pt::testing::ClipboardText(), invitation);

  // Without an invitation the join address stands in; an unknown meeting copies nothing.
  ASSERT_TRUE(Host().Script().SetPMIInvitation(u""));
  ASSERT_TRUE(control_->CopyMeetingInvitation(kNmoPMI));
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"https://sim.local/j/1234567890"));
  EXPECT_FALSE(control_->CopyMeetingInvitation(42));
}

TEST_F(NewMeetingOptionsTest, ThePersonalMeetingsRequestsRememberItsNumber) {
  EXPECT_EQ(control_->RequestPMIForEdit(), 1);
  EXPECT_EQ(control_->GetPendingMeetingNumber(), kNmoPMI);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingDetail(1234567890,)");
  control_->ClearPending();
  EXPECT_EQ(control_->RequestPMIInfo(), 1);
  EXPECT_EQ(control_->GetPendingMeetingNumber(), kNmoPMI);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingInvitation(1234567890,)");
}

TEST_F(NewMeetingOptionsTest, ThePolicyAndProfileFlagsTheHomePageReads) {
  IDirectShareUIManager* share = GetDirectShareUIManager();
  ASSERT_NE(share, nullptr);
  EXPECT_FALSE(share->IsDirectShareDisabled());
  pt::testing::SetBooleanPolicy(51, true);
  EXPECT_TRUE(share->IsDirectShareDisabled());

  EXPECT_FALSE(control_->IsPMIHidden());
  Host().Script().SetPMIHidden(1);
  EXPECT_TRUE(control_->IsPMIHidden());
}

// The client can't share to a room yet: asking for a share during a meeting neither asks
// the user to leave it nor leaves it.
TEST_F(NewMeetingOptionsTest, AShareThatCannotStartKeepsTheMeeting) {
  Host().Script().SetMeeting(2, u"MTG-1", 81234567890);
  GetYLPTUI()->StartDirectShare();
  Pump();
  EXPECT_EQ(CYLWndContainer::GetInstance()->GetSimpleMessageDialog(), nullptr);
  EXPECT_EQ(Host().MeetingAPI()->GetMeetingState(), 2);
}

// Without a personal meeting the requests ask nothing and keep the pending number.
class NewMeetingOptionsWithoutPMITest : public NewMeetingOptionsTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& meeting : root["meetings"])
      if (!meeting["pmi"].asBool()) kept.append(meeting);
    root["meetings"] = kept;
    return true;
  }
};

TEST_F(NewMeetingOptionsWithoutPMITest, NothingIsAskedOrCopied) {
  ASSERT_EQ(control_->RequestMeetingInfo(81234567890), 1);
  const size_t calls = ItemCalls().size();
  EXPECT_EQ(options_->GetPMINumber(), 0);
  EXPECT_TRUE(options_->IsPMIVideoOn());
  EXPECT_EQ(control_->RequestPMIForEdit(), 0);
  EXPECT_EQ(control_->RequestPMIInfo(), 0);
  EXPECT_EQ(control_->GetPendingMeetingNumber(), 81234567890);
  EXPECT_EQ(ItemCalls().size(), calls);
  pt::testing::SetClipboardText(u"before");
  EXPECT_FALSE(control_->CopyPMIToClipboard());
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"before"));
}

}  // namespace
