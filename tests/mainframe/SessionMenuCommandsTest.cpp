// The session menus' commands on the simulated backend after a sign-in: contacts added and
// removed with the contact list told once, the block confirmation and its effect, custom
// group picks by mode with their failures, read marks and the notification switch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;
using Lines = std::vector<std::string>;

// The hub ids the commands send, with their first value as text.
class SmtHubRecorder final : public INotifcationHandler {
 public:
  SmtHubRecorder() {
    for (UINT id : {kNotifyContactListChanged, kNotifyCustomGroupJoined, kNotifyCreateCustomGroup,
                    kNotifyUnreadCountsChanged, kNotifyMessageUnreadMarkChanged})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~SmtHubRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    std::string line =
        std::to_string(id) + "(" + pt::Utf16ToUtf8(reinterpret_cast<const WCHAR*>(v1));
    if (id == kNotifyCreateCustomGroup)
      line += "," + pt::Utf16ToUtf8(reinterpret_cast<const WCHAR*>(v2)) + ")";
    else line += "," + std::to_string(static_cast<int>(v2)) + ")";
    lines.push_back(line);
  }
  Lines lines;
};

class SessionMenuCommandsTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // A screen name that reads like markup.
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"].asString() == "kim@sim.local") buddy["name"] = "{a x}y";
    // Two groups of its own in place of the data set's.
    root["customGroups"] = Json::arrayValue;
    Json::Value first;
    first["key"] = "g-1";
    first["name"] = "{b}g";
    first["members"].append("alex@sim.local");
    root["customGroups"].append(first);
    Json::Value second;
    second["key"] = "g-2";
    second["name"] = "Team";
    second["members"] = Json::arrayValue;
    root["customGroups"].append(second);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    pt::testing::ResetDrawMenus();
  }
  void TearDown() override {
    Helper()->CloseMenus();
    pt::testing::ResetDrawMenus();
    ModuleFixture::TearDown();
  }
  static CSessionMenuHelper* Helper() { return CSessionMenuHelper::GetInstance(); }
  // Opens the buddy's session menu, so that the commands act on that buddy.
  void OpenFor(const WCHAR* jid) {
    Helper()->CloseMenus();
    ASSERT_TRUE(
        Helper()->ShowSessionMenu(POINT{200, 200}, jid, FALSE, FALSE, FALSE, FALSE, nullptr));
  }
  Lines CallsNamed(const std::string& prefix) {
    Lines out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  HWND DialogHwnd() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  std::optional<std::u16string> Shown(LPCWSTR name) { return pt::test::UiText(DialogHwnd(), name); }
  ns_kavo_messager::IKavoMessenger& Messenger() { return Host().Messenger(); }
};

TEST_F(SessionMenuCommandsTest, RemovingAndAddingAContactTellsTheListOnceOnSuccessOnly) {
  SmtHubRecorder hub;
  OpenFor(u"alex@sim.local");
  Helper()->RunSingleCommand(44);
  EXPECT_EQ(hub.lines, Lines{"312(alex@sim.local,0)"});
  // No longer a contact: a second removal fails and tells nothing.
  Helper()->RunSingleCommand(44);
  EXPECT_EQ(hub.lines.size(), 1u);
  Helper()->RunSingleCommand(43);
  EXPECT_EQ(CallsNamed("AddBuddy"), Lines{"AddBuddy(alex@sim.local,,AutoAccept,)"});
  EXPECT_EQ(hub.lines, (Lines{"312(alex@sim.local,0)", "312(alex@sim.local,0)"}));
  Helper()->RunSingleCommand(43);
  EXPECT_EQ(hub.lines.size(), 2u);
}

TEST_F(SessionMenuCommandsTest, TheBlockConfirmationShowsTheNameAsWrittenAndBlocksWhenConfirmed) {
  OpenFor(u"kim@sim.local");
  Helper()->RunSingleCommand(45);
  ASSERT_NE(DialogHwnd(), nullptr);
  EXPECT_EQ(Shown(u"lb_msg_title"), ResString(2276) + u" {a x}y");
  std::u16string description = ResString(12563);
  for (const char16_t* mark : {u"%1", u"%2"})
    description.replace(description.find(mark), 2, u"{a x}y");
  EXPECT_EQ(Shown(u"lb_msg_desc"), description);
  EXPECT_EQ(Shown(u"btn_ok"), ResString(12564));
  EXPECT_EQ(Shown(u"btn_cancel"), ResString(2024));
  EXPECT_FALSE(Messenger().IsBlocked(u"kim@sim.local"));
  ASSERT_TRUE(pt::test::UiClick(DialogHwnd(), u"btn_ok"));
  Pump();
  EXPECT_EQ(CallsNamed("BlockBuddies"), Lines{"BlockBuddies([kim@sim.local])"});
  EXPECT_TRUE(Messenger().GetBuddyGroupByType(61)->HasBuddy(u"kim@sim.local"));
}

TEST_F(SessionMenuCommandsTest, GroupPicksAddMoveOrFailByTheSubMenusMode) {
  SmtHubRecorder hub;
  OpenFor(u"bo@sim.local");
  ASSERT_TRUE(Helper()->BuildGroupSubMenu(u"bo@sim.local"));
  Skarn::CSafeDrawMenu& groups = Helper()->GetGroupSubMenu();
  ASSERT_NE(groups.GetMenuItem(8001), nullptr);
  ASSERT_NE(groups.GetMenuItem(8002), nullptr);

  // Through item 49: added, and the new membership told with the request id.
  Helper()->OnMenuItemSelected(49);
  Helper()->RunGroupPick(8002);
  EXPECT_EQ(CallsNamed("AddBuddiesToCustomGroup"),
            Lines{"AddBuddiesToCustomGroup([bo@sim.local],g-2)"});
  EXPECT_EQ(hub.lines, Lines{"371(group-change-1,2)"});

  // Through item 48 the add tells nothing; a failed add says so.
  Helper()->OnMenuItemSelected(48);
  Host().Script().FailNextGroupChange();
  Helper()->RunGroupPick(8001);
  ASSERT_NE(DialogHwnd(), nullptr);
  EXPECT_EQ(Shown(u"lb_msg_desc"), ResString(13306));
  EXPECT_EQ(hub.lines.size(), 1u);

  // A move without a source group does nothing and shows nothing new.
  ASSERT_TRUE(pt::test::UiClick(DialogHwnd(), u"btn_ok"));
  Pump();
  Helper()->OnMenuItemSelected(50);
  groups.SetStringData(u"");
  Helper()->RunGroupPick(8001);
  EXPECT_TRUE(CallsNamed("MoveBuddiesToCustomGroup").empty());
  EXPECT_EQ(DialogHwnd(), nullptr);

  // An id that is no item of the group sub-menu picks nothing.
  Helper()->RunGroupPick(8015);
  EXPECT_EQ(CallsNamed("AddBuddiesToCustomGroup").size(), 2u);

  // Create (63) in move mode names the source group.
  groups.SetStringData(u"g-2");
  Helper()->RunSingleCommand(63);
  EXPECT_EQ(hub.lines.back(), "370(bo@sim.local,g-2)");
}

TEST_F(SessionMenuCommandsTest, AFailedMoveAndRemoveSayWhatFailed) {
  OpenFor(u"alex@sim.local");
  ASSERT_TRUE(Helper()->BuildGroupSubMenu(u"alex@sim.local"));
  Skarn::CSafeDrawMenu& groups = Helper()->GetGroupSubMenu();
  // alex is in g-1 only: g-2 is offered.
  ASSERT_NE(groups.GetMenuItem(8001), nullptr);
  Helper()->OnMenuItemSelected(50);
  groups.SetStringData(u"g-1");
  Host().Script().FailNextGroupChange();
  Helper()->RunGroupPick(8001);
  ASSERT_NE(DialogHwnd(), nullptr);
  EXPECT_EQ(Shown(u"lb_msg_desc"), ResString(13330));
  // Without the failure the move goes through.
  Helper()->RunGroupPick(8001);
  EXPECT_FALSE(Messenger().GetBuddyGroupAt(1)->HasBuddy(u"alex@sim.local"));
  EXPECT_TRUE(Messenger().GetBuddyGroupAt(2)->HasBuddy(u"alex@sim.local"));
}

TEST_F(SessionMenuCommandsTest, MarkReadWithoutAnOpenPageMarksTheSessionAndRecountsOnce) {
  SmtHubRecorder hub;
  OpenFor(u"alex@sim.local");
  Host().Messenger().ClearCalls();
  Helper()->RunSingleCommand(75);
  EXPECT_EQ(CallsNamed("MarkAllRead"), Lines{"MarkAllRead(alex@sim.local)"});
  EXPECT_EQ(CallsNamed("ClearUnreadState"), Lines{"ClearUnreadState(alex@sim.local)"});
  EXPECT_EQ(hub.lines, Lines{"43(alex@sim.local,0)"});
}

TEST_F(SessionMenuCommandsTest, TheNotificationSwitchFlipsEachTime) {
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  const WCHAR* group = u"design-team@groups.sim.local";
  ASSERT_TRUE(Helper()->ShowGroupSessionMenu(POINT{200, 200}, group, TRUE, TRUE, FALSE, FALSE, TRUE,
                                             nullptr));
  const int before = service->GetSessionNotifySetting(group);
  Helper()->RunSingleCommand(60);
  EXPECT_EQ(service->GetSessionNotifySetting(group) != 0, before == 0);
  Helper()->RunSingleCommand(60);
  EXPECT_EQ(service->GetSessionNotifySetting(group), before);
}

TEST_F(SessionMenuCommandsTest, MarkUnreadGoesThroughThePageShownNowElseTheSession) {
  ASSERT_FALSE(Host().Script().DeliverMessage(u"bo@sim.local", u"hello").empty());
  Pump();
  SmtHubRecorder hub;
  // No page is open: the session marks itself and both counts are told.
  OpenFor(u"bo@sim.local");
  Helper()->RunSingleCommand(76);
  EXPECT_EQ(hub.lines, (Lines{"44(bo@sim.local,0)", "43(bo@sim.local,0)"}));

  // On the page shown now its message panel marks it, and no hub hears of it.
  hub.lines.clear();
  IPTUIChatManager* chat = GetPTUIChatManager();
  ASSERT_NE(chat, nullptr);
  chat->OpenChatSession(u"bo@sim.local", 1, 1);
  Pump();
  ASSERT_NE(GetChatPageController()->GetCurrentSessionHost(), nullptr);
  Host().Messenger().ClearCalls();
  OpenFor(u"bo@sim.local");
  Helper()->RunSingleCommand(76);
  EXPECT_TRUE(hub.lines.empty());
}

}  // namespace
