// The chat's header row: the member count and the one load it asks for, a group by its id,
// the empty session, the star box through the user's click and the server's change with its
// words, the centred name and its cut, the presence label's width and the dock button's
// place during keyboard navigation in the bar.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/AccProxyObject.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/HighDpi.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/module/SessionHeaderTestApi.h"
#include "support/platform/UiInput.h"

namespace {

constexpr WCHAR kHeaderDesignTeam[] = u"design-team@groups.sim.local";
constexpr WCHAR kHeaderAlex[] = u"alex@sim.local";

class SessionHeaderTest : public pt::test::MessagePanelFixture {
 protected:
  static std::u16string TextOf(DuiLib::CControlUI* control) {
    return control ? std::u16string(control->GetText().GetData()) : std::u16string(u"(none)");
  }
  static std::u16string TipOf(DuiLib::CControlUI* control) {
    return std::u16string(control->GetToolTip().GetData());
  }
  static std::u16string Words(UINT id) { return std::u16string(module_res::Text(id).GetString()); }
};

TEST_F(SessionHeaderTest, AGroupShowsItsMemberCountAndSaysItInWords) {
  struct Row {
    const char* name;
    std::vector<std::u16string> members;
    const char16_t* text;
    std::u16string accName;
  };
  const Row rows[] = {
      {"one member", {u"ada.quill@sim.local"}, u"1", Words(chat_res::kStringHeaderOneMemberAcc)},
      {"five members",
       {u"ada.quill@sim.local", u"bo@sim.local", u"kim@sim.local", u"alex@sim.local",
        u"rui@sim.local"},
       u"5",
       std::u16string(module_res::Formatted(chat_res::kStringHeaderMembersAcc, 5).GetString())},
  };
  CChatMsgPanel* panel = Open(kHeaderDesignTeam);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* members = Find(panel, u"btn_session_group_members");
  ASSERT_NE(members, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Messenger().EditGroup(kHeaderDesignTeam)->members = row.members;
    panel->UpdateHeader();
    EXPECT_TRUE(members->IsVisible());
    EXPECT_EQ(TextOf(members), row.text);
    EXPECT_EQ(std::u16string(members->GetAccProxyObject()->GetDisplayName().GetData()),
              row.accName);
  }
}

// However often the header is refreshed while the members load, the backend is asked once;
// the count shows when the load's answer arrives.
TEST_F(SessionHeaderTest, AnUnloadedCountIsAskedForOnceAndShowsWhenItArrives) {
  ASSERT_TRUE(Host().Messenger().UnloadGroupMembers(kHeaderDesignTeam));
  const int before = Host().App().GroupMembers().ReadCount();
  auto* page = dynamic_cast<CChatMsgController*>(
      GetChatUIManager()->OpenChatSession(kHeaderDesignTeam, 1, 1));
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* members = Find(panel, u"btn_session_group_members");
  // The chat info panel beside the messages titles its members too, and asks once itself.
  const int asked = before + 2;
  for (int i = 0; i < 3; ++i) panel->UpdateHeader();
  EXPECT_EQ(TextOf(members), u"");
  EXPECT_EQ(Host().App().GroupMembers().ReadCount(), asked);

  Advance(CChatMsgController::kFirstLoadDelayMs);
  Pump();
  EXPECT_EQ(TextOf(members), u"3");
  panel->UpdateHeader();
  EXPECT_EQ(Host().App().GroupMembers().ReadCount(), asked);
}

TEST_F(SessionHeaderTest, TheIdDecidesAGroupAndAnEmptyIdHidesTheRow) {
  CChatMsgPanel* panel = Open(kHeaderAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* header = Find(panel, u"layout_session_group_header");
  DuiLib::CControlUI* members = Find(panel, u"btn_session_group_members");
  EXPECT_FALSE(members->IsVisible());

  // The service knows no such group: the id alone makes it one.
  SessionHeaderTestApi::SetSessionId(*panel, u"room-7@conference.sim.local");
  panel->UpdateHeader();
  EXPECT_TRUE(members->IsVisible());

  SessionHeaderTestApi::SetSessionId(*panel, u"");
  panel->UpdateHeader();
  EXPECT_FALSE(header->IsVisible());

  SessionHeaderTestApi::SetSessionId(*panel, kHeaderAlex);
  panel->UpdateHeader();
  EXPECT_TRUE(header->IsVisible());
  EXPECT_FALSE(members->IsVisible());
}

// The click asks the service; the box follows the change the service reports, and a change
// made on another device (306) as well.
TEST_F(SessionHeaderTest, AStarClickLandsAndTheBoxFollows) {
  CChatMsgPanel* panel = Open(kHeaderDesignTeam);
  ASSERT_NE(panel, nullptr);
  auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(panel, u"chkbox_star"));
  ASSERT_NE(box, nullptr);
  CChatSessionService* service = GetChatSessionService();
  struct Look {
    bool checked;
    UINT tip;
    const char16_t* image;
  };
  auto expectLook = [&](const Look& look) {
    EXPECT_EQ(service->IsSessionStarred(kHeaderDesignTeam), look.checked);
    EXPECT_EQ(box->GetCheck(), look.checked);
    EXPECT_EQ(TipOf(box), Words(look.tip));
    EXPECT_NE(std::u16string(box->GetForeImage()).find(look.image), std::u16string::npos);
  };
  const Look starred = {true, chat_res::kStringHeaderUnstarGroup, chat_res::kImageHeaderStarred};
  const Look unstarred = {false, chat_res::kStringHeaderStarGroup,
                          chat_res::kImageHeaderStarNormal};
  {
    SCOPED_TRACE("opened");
    expectLook(starred);
  }
  ASSERT_TRUE(pt::test::UiClick(GetMainFrameHwnd(), u"chkbox_star"));
  {
    SCOPED_TRACE("after the click");
    expectLook(unstarred);
  }
  ASSERT_TRUE(pt::test::UiClick(GetMainFrameHwnd(), u"chkbox_star"));
  {
    SCOPED_TRACE("after the second click");
    expectLook(starred);
  }
  ASSERT_TRUE(Host().Script().StarSession(kHeaderDesignTeam, 0));
  Pump();
  {
    SCOPED_TRACE("unstarred by the server");
    expectLook(unstarred);
  }
}

TEST_F(SessionHeaderTest, TheStarBoxSaysWhatAClickWouldDo) {
  struct Row {
    const char* name;
    const WCHAR* session;
    bool starred;
    UINT tip;
  };
  // spam@sim.local is in the messenger's group of blocked buddies.
  const Row rows[] = {
      {"buddy", kHeaderAlex, false, chat_res::kStringHeaderStarBuddy},
      {"starred buddy", kHeaderAlex, true, chat_res::kStringHeaderUnstarBuddy},
      {"restricted buddy", u"spam@sim.local", false, chat_res::kStringHeaderStarRestricted},
      {"starred restricted buddy", u"spam@sim.local", true,
       chat_res::kStringHeaderUnstarRestricted},
  };
  // A chat with the blocked buddy, so that it can be starred.
  Host().Messenger().AddBulkSession(u"spam@sim.local", 1);
  CChatMsgPanel* panel = Open(kHeaderAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* star = Find(panel, u"chkbox_star");
  CChatSessionService* service = GetChatSessionService();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.starred) ASSERT_TRUE(service->StarSession(row.session));
    else if (service->IsSessionStarred(row.session)) service->UnstarSession(row.session, 0);
    SessionHeaderTestApi::SetSessionId(*panel, row.session);
    panel->UpdateStarBox();
    EXPECT_EQ(TipOf(star), Words(row.tip));
    EXPECT_EQ(std::u16string(star->GetAccProxyObject()->GetDisplayName().GetData()),
              Words(row.tip));
  }
  SessionHeaderTestApi::SetSessionId(*panel, kHeaderAlex);
}

// The name is centred between the bar's items while it fits, cut to the free space when it
// does not, and follows the items on its left when centring would run into those on its right.
TEST_F(SessionHeaderTest, TheNameIsCentredCutOrFollowsTheLeftItems) {
  // The header's whole width: the group's info panel stays closed beside it.
  GetChatSessionService()->SetInfoPanelHidden(kHeaderDesignTeam, true);
  CChatMsgPanel* panel = Open(kHeaderDesignTeam);
  ASSERT_NE(panel, nullptr);
  auto* bar = dynamic_cast<DuiLib::CContainerUI*>(Find(panel, u"chat_options_bar"));
  auto* name = dynamic_cast<DuiLib::CLabelUI*>(Find(panel, u"btn_session_group_name"));
  DuiLib::CControlUI* left = Find(panel, u"ctrl_name_left_padding");
  DuiLib::CControlUI* right = Find(panel, u"ctrl_name_right_padding");
  DuiLib::CControlUI* header = Find(panel, u"layout_session_group_header");
  DuiLib::CControlUI* external = Find(panel, u"chat_msg_panel_external_icon");
  ASSERT_TRUE(bar && name && left && right && header && external);
  const DuiLib::CHighDpi* dpi = bar->GetManager()->GetDPIObj();
  const RECT inset = dpi->ToPixel(bar->GetInset());
  // The bar's gaps between its shown items are no room for the name.
  auto availNow = [&] {
    int shown = 0;
    for (int i = 0; i < bar->GetCount(); ++i) shown += bar->GetItemAt(i)->IsNativeVisible();
    return header->GetWidth() - static_cast<int>(inset.left + inset.right) -
           dpi->ToPixel(bar->GetChildPadding()) * (shown - 1);
  };
  const int avail = availNow();
  ASSERT_GT(avail, 0);
  // What the items on each side of the name take.
  auto sums = [&] {
    std::pair<int, int> leftRight{0, 0};
    const int idx = bar->GetItemIndex(name);
    for (int i = 0; i < bar->GetCount(); ++i) {
      DuiLib::CControlUI* item = bar->GetItemAt(i);
      if (item == name || item == left || item == right) continue;
      if (i < idx) leftRight.first += panel->GetControlOuterWidth(item, false);
      else leftRight.second += panel->GetControlOuterWidth(item, true);
    }
    return leftRight;
  };
  const int nameWidth = name->GetFixedWidth(true);
  {
    SCOPED_TRACE("centred");
    const auto [leftSum, rightSum] = sums();
    EXPECT_GT(nameWidth, 0);
    EXPECT_EQ(leftSum + left->GetFixedWidth(true), rightSum + right->GetFixedWidth(true));
    EXPECT_EQ(TipOf(name), u"");
  }
  {
    SCOPED_TRACE("follows the left items");
    external->SetVisible(true);
    external->SetFixedWidth(dpi->ToLogic(avail / 2 + 10));
    panel->LayoutSessionName();
    const auto [leftSum, rightSum] = sums();
    ASSERT_GE(avail - leftSum - rightSum, nameWidth);
    EXPECT_EQ(left->GetFixedWidth(true), 0);
    EXPECT_EQ(name->GetFixedWidth(true), nameWidth);
    EXPECT_EQ(leftSum + nameWidth + right->GetFixedWidth(true) + rightSum, availNow());
    external->SetVisible(false);
  }
  {
    SCOPED_TRACE("cut");
    const std::u16string longName(400, u'W');
    name->SetText(longName.c_str());
    panel->LayoutSessionName();
    const auto [leftSum, rightSum] = sums();
    EXPECT_EQ(left->GetFixedWidth(true), 0);
    EXPECT_EQ(right->GetFixedWidth(true), 0);
    EXPECT_EQ(name->GetFixedWidth(true), availNow() - leftSum - rightSum);
    panel->FitSessionName();
    EXPECT_EQ(TipOf(name), longName);
  }
}

TEST_F(SessionHeaderTest, ThePresenceLabelIsAsWideAsItsIconWithoutText) {
  struct Row {
    const char* name;
    int iconWidth;
    int leftPadding;
  };
  const Row rows[] = {{"narrow icon", 6, 16}, {"wide icon", 20, 28}};
  CChatMsgPanel* panel = Open(kHeaderAlex);
  ASSERT_NE(panel, nullptr);
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(panel, u"lb_personal_status"));
  ASSERT_NE(label, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->SetPersonalStatusLabel(0xFF747487, u"", u"Away", u"", SIZE{row.iconWidth, 10});
    EXPECT_EQ(label->GetFixedWidth(), row.iconWidth);
    EXPECT_EQ(label->GetTextPadding().left, row.leftPadding);
    EXPECT_EQ(std::u16string(label->GetAccProxyObject()->GetPrefixName().GetData()),
              Words(chat_res::kStringHeaderStatusPrefix));
  }
}

// The dock button shows while the keyboard stands on an item it can follow without a jump.
TEST_F(SessionHeaderTest, TheDockButtonFollowsTheBarsSelectedItem) {
  CChatMsgPanel* panel = Open(kHeaderAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* dock = Find(panel, u"btn_dock_in_out");
  DuiLib::CControlUI* info = Find(panel, u"btn_session_group_info");
  DuiLib::CControlUI* phone = Find(panel, u"btn_phone");
  ASSERT_TRUE(dock && info && phone);
  // The name stays disabled: renaming opens a window the client does not have yet.
  EXPECT_FALSE(Find(panel, u"btn_session_group_name")->IsEnabled());
  struct Row {
    const char* name;
    const WCHAR* selected;
    bool phoneShown;
    bool infoShown;
    bool dockShown;
  };
  const Row rows[] = {
      {.name = "info",
       .selected = u"btn_session_group_info",
       .phoneShown = false,
       .infoShown = true,
       .dockShown = true},
      {.name = "name",
       .selected = u"btn_session_group_name",
       .phoneShown = false,
       .infoShown = true,
       .dockShown = true},
      {.name = "call",
       .selected = u"btn_phone",
       .phoneShown = true,
       .infoShown = true,
       .dockShown = true},
      {.name = "meet options, call shown",
       .selected = u"btn_meet_option",
       .phoneShown = true,
       .infoShown = true,
       .dockShown = false},
      {.name = "meet options, call hidden",
       .selected = u"btn_meet_option",
       .phoneShown = false,
       .infoShown = true,
       .dockShown = true},
      {.name = "star, info shown",
       .selected = u"chkbox_star",
       .phoneShown = false,
       .infoShown = true,
       .dockShown = false},
      {.name = "star, info hidden",
       .selected = u"chkbox_star",
       .phoneShown = false,
       .infoShown = false,
       .dockShown = true},
      {.name = "members",
       .selected = u"btn_session_group_members",
       .phoneShown = false,
       .infoShown = true,
       .dockShown = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    phone->SetVisible(row.phoneShown);
    info->SetVisible(row.infoShown);
    dock->SetVisible(!row.dockShown);
    panel->GetManager()->SendNotify(Find(panel, row.selected), DUI_MSGTYPE_SELECTCHANGED);
    EXPECT_EQ(dock->IsVisible(), row.dockShown);
  }
}

}  // namespace
