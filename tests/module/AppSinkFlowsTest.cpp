// What the app module's reports lead to across several parts of the module, as a user sees
// it: a dialog's button runs the step the report asked for, a posted call does its work on
// the next pump, and what the module keeps is there for the next report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "meetings/dialogs/WaitingBOAnimationWnd.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "host/AppSinkRecords.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/HubRecorder.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/module/WndContainerTestApi.h"

namespace {

class AppSinkFlowsTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }

  HWND SimpleDialog() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
};

// Signed in, a domain choice asks first; its first button signs the user out and brings the
// sign-in window up on the page the kind picks.
TEST_F(AppSinkFlowsTest, DomainChoiceFirstButtonSignsOutAndOpensTheSignInPage) {
  struct Row {
    const char* name;
    int kind;
    int page;
  };
  for (const Row& row : {Row{"government cloud", 101, 7}, Row{"other kind", 102, 4}}) {
    SCOPED_TRACE(row.name);
    SignInToMainWindow();
    const size_t signOutsBefore = Host().App().SignOuts().size();
    tagDomainChoiceRecord choice;
    choice.domain = u"agency.example";
    choice.kind = row.kind;
    Host().Script().DomainChoice(choice);
    Pump();
    HWND dialog = SimpleDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
    Pump();
    EXPECT_EQ(Host().App().SignOuts().size(), signOutsBefore + 1);
    CFTEWindowEx* signIn = Container()->GetSignInWindow();
    ASSERT_NE(signIn, nullptr);
    EXPECT_TRUE(IsWindowVisible(signIn->GetHWND()));
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(signIn), row.page);
    EXPECT_EQ(SimpleDialog(), nullptr);
  }
}

// An entry result with code 1 reports its state and leaves the record for the data choices.
TEST_F(AppSinkFlowsTest, EntryResultOneSendsTheStateAndKeepsTheRecord) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  pt::test::HubRecorder hub({kNotifyEntryState});
  tagEntryResultRecord record;
  record.first = u"meeting-1";
  record.state = 7;
  record.fourth = u"https://join.example/j/1";
  Host().Script().EntryResult(1, record);
  Pump();
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyEntryState, 7, 0}}));
  EXPECT_EQ(std::u16string(data->GetLastEntryRecord().first.GetString()), u"meeting-1");
  EXPECT_EQ(std::u16string(data->GetLastEntryRecord().fourth.GetString()),
            u"https://join.example/j/1");
  EXPECT_EQ(data->GetLastEntryRecord().state, 7);

  // State 102 has nothing to report, but the record is kept all the same.
  hub.Clear();
  record.state = 102;
  Host().Script().EntryResult(1, record);
  Pump();
  EXPECT_TRUE(hub.Events().empty());
  EXPECT_EQ(data->GetLastEntryRecord().state, 102);
}

// App event 73 starts the direct share when no meeting runs.
TEST_F(AppSinkFlowsTest, DirectShareEventStartsTheShareAfterTheCall) {
  pt::test::DirectShareDouble share;
  pt::test::MeetingManagersInstall install(&share, nullptr);
  ASSERT_TRUE(install.installed());
  Host().Script().AppEvent(73, 0);
  Pump();
  EXPECT_EQ(share.calls, (std::vector<std::string>{"start 1"}));
  EXPECT_EQ(SimpleDialog(), nullptr);
}

// Request 4 closes the invitation: 74 is posted.
TEST_F(AppSinkFlowsTest, CloseInvitationRequestPostsItsNotification) {
  pt::test::HubRecorder hub({kNotifyInvitationClosed});
  Host().Script().AppRequest(4, 0);
  Pump();
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyInvitationClosed, 0, 0}}));
}

// The app module's waiting events show and close the waiting windows.
TEST_F(AppSinkFlowsTest, WaitingEventsShowAndCloseTheWaitingWindows) {
  CYLWndContainer* container = Container();
  auto shown = [](auto* window) {
    return window && IsWindow(window->GetHWND()) && IsWindowVisible(window->GetHWND());
  };
  Host().Script().AppEvent(24, 1);
  Host().Script().AppEvent(52, 2);
  Host().Script().AppEvent(53, 0);
  Pump();
  EXPECT_TRUE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
  EXPECT_TRUE(shown(CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)));
  EXPECT_TRUE(shown(container->GetCommonConnectingWnd()));

  // 22 with 1 closes none of them; with 2 it closes all three.
  Host().Script().AppEvent(22, 1);
  Pump();
  EXPECT_TRUE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
  EXPECT_TRUE(shown(container->GetCommonConnectingWnd()));
  Host().Script().AppEvent(22, 2);
  Pump();
  EXPECT_FALSE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
  EXPECT_FALSE(shown(CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)));
  EXPECT_FALSE(shown(container->GetCommonConnectingWnd()));

  // 24 with 0 closes the promote window, with an unknown value does nothing.
  Host().Script().AppEvent(24, 2);
  Pump();
  EXPECT_TRUE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
  Host().Script().AppEvent(24, 7);
  Pump();
  EXPECT_TRUE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
  Host().Script().AppEvent(24, 0);
  Pump();
  EXPECT_FALSE(shown(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)));
}

}  // namespace
