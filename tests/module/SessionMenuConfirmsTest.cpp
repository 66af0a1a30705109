// The session menus' confirmations on a signed-in module: what each shows, and what its
// first button does through the module's own dialog-command handler on the simulated host.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "host/IKavoBuddyGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "vadorar/StringT.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// Hub 312 as the commands send it: the JID of each contact change.
class SmcContactRecorder final : public INotifcationHandler {
 public:
  SmcContactRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyContactListChanged, this);
  }
  ~SmcContactRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM v1, LPARAM) override {
    // The text is copied during the delivery, as the sender's pointer need not outlive the call.
    jids.emplace_back(reinterpret_cast<const WCHAR*>(v1));
  }
  std::vector<std::u16string> jids;
};

class SessionMenuConfirmsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    // The sign-in reaches the module through the message loop, so the Pump after it is needed
    // before any menu action.
    Host().Script().SignIn(0);
    Pump();
  }

  HWND DialogHwnd() {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  // Gives nullopt for a control that is absent or hidden, so comparing with a text checks that it
  // is visible as well.
  std::optional<std::u16string> Shown(LPCWSTR name) {
    auto state = pt::test::UiState(DialogHwnd(), name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(DialogHwnd(), name);
  }
  // Clicks the first button and pumps, so the command and what it causes are done on return. A
  // failed ASSERT leaves this helper only, not the calling test.
  void Confirm() {
    ASSERT_NE(DialogHwnd(), nullptr);
    ASSERT_TRUE(pt::test::UiClick(DialogHwnd(), u"btn_ok"));
    Pump();
  }
  // Looks through all calls since the host started, not just the latest, so a test that needs to
  // know when a call came checks for its absence first.
  bool HasCall(const std::string& line) {
    for (const std::string& call : Host().Messenger().Calls().Lines())
      if (call == line) return true;
    return false;
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
};

TEST_F(SessionMenuConfirmsTest, RemoveContactAsksThenRemovesAndTellsTheContactList) {
  SmcContactRecorder recorder;
  container->ShowRemoveBuddyConfirm(nullptr, u"alex@sim.local");
  EXPECT_EQ(Shown(u"lb_msg_title"), u"Remove Alex Rivera from contacts?");
  EXPECT_EQ(Shown(u"btn_ok"), ResString(2108));
  EXPECT_EQ(Shown(u"btn_cancel"), ResString(2024));
  // Asking removes nothing.
  EXPECT_FALSE(HasCall("RemoveBuddy(alex@sim.local,AutoAccept)"));
  Confirm();
  EXPECT_TRUE(HasCall("RemoveBuddy(alex@sim.local,AutoAccept)"));
  EXPECT_EQ(recorder.jids, std::vector<std::u16string>{u"alex@sim.local"});
  // The buddy is still found after the removal; what changed is its contact flag.
  EXPECT_EQ(Host().Messenger().GetBuddyWithJid(u"alex@sim.local", 0, 0)->GetContactFlag(), 0);

  // Removing it again fails at the backend: nothing more is told.
  container->ShowRemoveBuddyConfirm(nullptr, u"alex@sim.local");
  // The dialog appears and is confirmed again, but the recorder stays at one entry because the
  // notification follows a successful removal only.
  Confirm();
  EXPECT_EQ(recorder.jids.size(), 1u);
}

TEST_F(SessionMenuConfirmsTest, DeleteChatAsksThenDeletesTheChat) {
  // Makes sure the chat exists beforehand; otherwise the null at the end would prove nothing.
  ASSERT_NE(Host().Messenger().GetSessionById(u"alex@sim.local"), nullptr);
  container->ShowDeleteChatConfirm(nullptr, u"alex@sim.local");
  EXPECT_EQ(Shown(u"lb_msg_title"), ResString(13279));
  EXPECT_EQ(Shown(u"lb_msg_desc"), ResString(12330));
  EXPECT_EQ(Shown(u"btn_cancel"), ResString(2024));
  Confirm();
  EXPECT_TRUE(HasCall("DeleteSession(alex@sim.local,1,1)"));
  EXPECT_EQ(Host().Messenger().GetSessionById(u"alex@sim.local"), nullptr);
}

TEST_F(SessionMenuConfirmsTest, BuddyMoreAsksThenRemovesTheMemberFromTheSession) {
  // The member comes first and the session second, while the backend call names them the other way
  // round.
  container->ShowBuddyMoreConfirm(u"bo@sim.local", u"launch@groups.sim.local");
  EXPECT_EQ(Shown(u"btn_ok"), ResString(12483));
  Confirm();
  EXPECT_TRUE(HasCall("RemoveGroupMembers(launch@groups.sim.local,[bo@sim.local])"));
}

TEST_F(SessionMenuConfirmsTest, ConfirmedBlockPutsTheBuddyInTheBlockedGroup) {
  ns_kavo_messager::IKavoMessenger& messenger = Host().Messenger();
  ASSERT_FALSE(messenger.IsBlocked(u"alex@sim.local"));
  // Goes straight to the command handler without showing a dialog. The command's text carries the
  // JID.
  container->OnDlgCommand(24, 0, Vrel::CStringW(u"alex@sim.local"), 0);
  Pump();
  EXPECT_TRUE(messenger.IsBlocked(u"alex@sim.local"));
  // The block must show in both places: the messenger's own answer and the membership of the group
  // of type 61.
  ns_kavo_messager::IKavoBuddyGroup* group = messenger.GetBuddyGroupByType(61);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->HasBuddy(u"alex@sim.local"));
}

TEST_F(SessionMenuConfirmsTest, AnEmptyIdAsksNothing) {
  container->ShowRemoveBuddyConfirm(nullptr, u"");
  container->ShowDeleteChatConfirm(nullptr, u"");
  container->ShowBuddyMoreConfirm(u"bo@sim.local", u"");
  // Null means that no dialog was even created, which is stricter than a hidden one. It holds
  // because nothing earlier in this test shows a dialog.
  EXPECT_EQ(container->GetSimpleMessageDialog(), nullptr);
}

}  // namespace
