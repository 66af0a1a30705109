// The chat info list as the info button opens it: the sections each kind of chat gets, the
// header's text, the members' rows (twenty at most, admins first, deactivated accounts last,
// names shown as written), the notification option the row starts on, the spoken names of
// the headers and the presence the panel asks for.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/MessagePanelFixture.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoModel.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoNotificationsItem.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ISessionService.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "support/module/EditionHookTestApi.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoNotificationsItemTestApi.h"
#include "support/chat/ChatMsgInfoControllerTestApi.h"

namespace {

using Ctl = CChatMsgInfoController;

std::string ListU8(const std::u16string& text) { return pt::Utf16ToUtf8(text); }
std::string ListU8(const Vrel::CStringW& text) { return ListU8(std::u16string(text.View())); }
std::string ListU8(const DuiLib::CDuiString& text) {
  return ListU8(std::u16string(text.GetData()));
}
std::string ListU8(const WCHAR* text) { return ListU8(std::u16string(text ? text : u"")); }

class ChatMsgInfoControllerListTest : public pt::test::MessagePanelFixture {
 protected:
  // The chat's page with its info panel opened by the info button (or already open).
  void OpenInfo(const WCHAR* sessionId) {
    page = OpenPage(sessionId);
    ASSERT_NE(page, nullptr);
    CChatMsgPanel* panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
    info = page->GetInfoController();
    ASSERT_NE(info, nullptr);
    view = info->GetPanel();
    ASSERT_NE(view, nullptr);
    if (!view->IsVisible()) {
      DuiLib::CControlUI* button = Find(panel, u"btn_session_group_info");
      ASSERT_NE(button, nullptr);
      panel->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
      Pump();
    }
    ASSERT_TRUE(view->IsVisible());
    ASSERT_EQ(std::u16string(view->GetSessionId().View()), std::u16string(sessionId));
  }
  // The headers' sections in list order, the add-people row as section 1.
  std::vector<int> Sections() const {
    std::vector<int> out;
    for (int i = 0; i < view->GetItemCount(); ++i) {
      CChatMsgInfoItemBase* row = view->GetInfoItemAt(i);
      if (row && row->GetItemKind() == Ctl::kKindHeader) out.push_back(row->GetSectionId());
    }
    return out;
  }
  // The rows of a section after its header, in order.
  std::vector<CChatMsgInfoItemBase*> Content(int section) const {
    std::vector<CChatMsgInfoItemBase*> out;
    int index = -1;
    if (!view->FindSectionHeader(section, &index)) return out;
    for (int i = index + 1; i < view->GetItemCount(); ++i) {
      CChatMsgInfoItemBase* row = view->GetInfoItemAt(i);
      if (!row || row->GetSectionId() != section) break;
      out.push_back(row);
    }
    return out;
  }
  CChatMsgInfoClassifiedTagItem* Header(int section) const {
    return dynamic_cast<CChatMsgInfoClassifiedTagItem*>(view->FindSectionHeader(section));
  }
  std::string HeaderText() const { return ListU8(view->GetHeaderLabel()->GetText()); }
  std::string AccName(int section) const {
    CChatMsgInfoClassifiedTagItem* header = Header(section);
    DuiLib::CAccProxyObject* acc = header ? header->GetButtonAccProxy() : nullptr;
    return acc ? ListU8(acc->GetDisplayName()) : std::string();
  }
  std::vector<std::string> MemberNames() const {
    std::vector<std::string> out;
    for (CChatMsgInfoItemBase* row : Content(Ctl::kSectionMembers))
      if (auto* member = dynamic_cast<CChatMsgInfoGroupMemberItem*>(row))
        out.push_back(ListU8(member->GetMemberId()));
    return out;
  }
  std::vector<std::string> Logged(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) out.push_back(line);
    return out;
  }

  CChatMsgController* page = nullptr;
  CChatMsgInfoController* info = nullptr;
  CChatMsgInfoPanel* view = nullptr;
};

// Each kind of chat gets its sections in the one order; a section the chat's facts rule out
// is simply missing.
TEST_F(ChatMsgInfoControllerListTest, EachKindOfChatGetsItsSections) {
  struct Case {
    const char* name;
    const WCHAR* session;
    std::vector<int> sections;
    const char* header;
  };
  const std::vector<Case> cases = {
      {"one-to-one", u"alex@sim.local", {1, 2, 5, 6, 8, 9, 11}, "Chat details"},
      // No contact to add or describe.
      {"deactivated contact", u"lee@sim.local", {5, 6, 8, 9, 11}, "Chat details"},
      {"the chat with oneself", u"ada.quill@sim.local", {5, 6, 8, 9, 11}, "Ada Quill (You)"},
      // No description, members or add-people row; the rest as the other facts allow.
      {"closed group", u"quiet-room@groups.sim.local", {5, 6, 8, 7, 9, 10, 11}, "Chat details"},
      {"channel",
       u"crew-board@channels.sim.local",
       {1, 3, 4, 5, 6, 8, 7, 9, 10, 11},
       "Channel details"},
      // Shared content is not shown in a restricted channel.
      {"restricted", u"announce@channels.sim.local", {1, 3, 4, 7, 9, 10, 11}, "Channel details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenInfo(c.session);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sections(), c.sections);
    EXPECT_EQ(HeaderText(), c.header);
    // The add-people row leads, named after the chat, its avatar hidden.
    if (c.sections.front() == Ctl::kSectionAddPeople) {
      auto* add = dynamic_cast<CChatMsgInfoGroupMemberItem*>(view->GetInfoItemAt(0));
      ASSERT_NE(add, nullptr);
      EXPECT_TRUE(info->HasAddPeopleRow());
      EXPECT_EQ(ListU8(add->GetMemberId()), ListU8(c.session));
    } else {
      EXPECT_FALSE(info->HasAddPeopleRow());
    }
    // Every section starts collapsed, without content.
    for (int section : c.sections) {
      if (section == Ctl::kSectionAddPeople) continue;
      ASSERT_NE(Header(section), nullptr);
      EXPECT_NE(Header(section)->GetCollapsed(), 0);
      EXPECT_TRUE(Content(section).empty());
    }
  }
}

// The edition may hide the shared content; the rest of the list stays.
TEST_F(ChatMsgInfoControllerListTest, TheEditionHidesTheSharedContent) {
  CEditionHookTestApi hook;
  hook.AnswerWith(0, 8, [](const INT_PTR* args) { *reinterpret_cast<BOOL*>(args[0]) = TRUE; });
  OpenInfo(u"alex@sim.local");
  if (HasFatalFailure()) return;
  page->RefreshMsgInfoPanel();
  EXPECT_EQ(Sections(), (std::vector<int>{1, 2, 9, 11}));
  EXPECT_FALSE(hook.CallsOf(0, 8).empty());
}

// A group of 25 shows twenty members, admins and the owner first, then a view-all row
// counting all 25 and the closing line; one notice asks for the shown members' presence,
// marked as changed the first time only.
TEST_F(ChatMsgInfoControllerListTest, TwentyFiveMembersShowTwentyRowsAndAViewAllRow) {
  OpenInfo(u"all-hands@groups.sim.local");
  if (HasFatalFailure()) return;
  EXPECT_EQ(ListU8(Header(Ctl::kSectionMembers)->GetTitle().GetData()), "25 members");
  EXPECT_EQ(AccName(Ctl::kSectionMembers), "25 members, collapsed");

  std::vector<std::pair<size_t, int>> wanted;
  struct Watch final : INotifcationHandler {
    std::vector<std::pair<size_t, int>>* out;
    void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
      const auto values = HubRead<kNotifyPresenceWanted>(value1, value2);
      out->push_back({values.value1 ? values.value1->size() : 0, values.value2});
    }
  } watch;
  watch.out = &wanted;
  CNotificationCenter::GetInstance()->AddHandler(kNotifyPresenceWanted, &watch);
  const size_t subscribed = Logged("SubscribePresence").size();

  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  const std::vector<CChatMsgInfoItemBase*> rows = Content(Ctl::kSectionMembers);
  ASSERT_EQ(rows.size(), 22u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(rows[i]->GetItemKind(), Ctl::kKindMember) << i;
  auto* viewAll = dynamic_cast<CChatMsgInfoViewAllItem*>(rows[20]);
  ASSERT_NE(viewAll, nullptr);
  EXPECT_EQ(ListU8(viewAll->GetButton()->GetText().GetData()), "View all 25 members");
  EXPECT_EQ(rows[21]->GetItemKind(), Ctl::kKindBottomLine);
  // The owner and the admin lead, by name: Bo Chen before Kim Okafor.
  const std::vector<std::string> names = MemberNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "bo@sim.local");
  EXPECT_EQ(names[1], "kim@sim.local");
  EXPECT_EQ(AccName(Ctl::kSectionMembers), "25 members, expanded, 21 shown");

  ASSERT_EQ(wanted.size(), 1u);
  EXPECT_EQ(wanted[0].second, 1);
  EXPECT_EQ(Logged("SubscribePresence").size(), subscribed + 1);
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->MemberJids().size(), wanted[0].first);

  // The same members again: nothing new among them.
  info->RefreshSection(Ctl::kSectionMembers);
  ASSERT_EQ(wanted.size(), 2u);
  EXPECT_EQ(wanted[1].second, 0);
  CNotificationCenter::GetInstance()->RemoveHandler(&watch);
}

// Twenty members fit: no view-all row. Deactivated accounts come last, whatever their names.
TEST_F(ChatMsgInfoControllerListTest, TwentyMembersNeedNoViewAllAndDeactivatedComeLast) {
  sim::SimSession* group = Host().Messenger().EditGroup(u"all-hands@groups.sim.local");
  ASSERT_NE(group, nullptr);
  group->members.resize(19);
  group->members.insert(group->members.begin(), u"lee@sim.local");
  OpenInfo(u"all-hands@groups.sim.local");
  if (HasFatalFailure()) return;
  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  const std::vector<CChatMsgInfoItemBase*> rows = Content(Ctl::kSectionMembers);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[20]->GetItemKind(), Ctl::kKindBottomLine);
  const std::vector<std::string> names = MemberNames();
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names.back(), "lee@sim.local");
}

// A session without an option of its own follows the user's default: code 0 (nothing) gives
// 3, 1 (private messages and mentions) gives 2, 2 (all) gives 1; the row starts on it. The
// notifications header always counts four entries.
TEST_F(ChatMsgInfoControllerListTest, TheNotificationOptionFollowsTheDefaultCode) {
  OpenInfo(u"crew-board@channels.sim.local");
  if (HasFatalFailure()) return;
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  ASSERT_FALSE(service->HasOwnNotifyOption(u"crew-board@channels.sim.local"));
  const struct {
    int code;
    int option;
  } cases[] = {{0, 3}, {1, 2}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(service->SetGlobalNotifyKind(c.code));
    EXPECT_EQ(info->GetNotifyOption(), c.option);
  }
  info->OnClassifiedTagClicked(Ctl::kSectionNotifications);
  const std::vector<CChatMsgInfoItemBase*> rows = Content(Ctl::kSectionNotifications);
  ASSERT_EQ(rows.size(), 2u);
  auto* row = dynamic_cast<CChatMsgInfoNotificationsItem*>(rows[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*row), 1);
  EXPECT_TRUE(ChatMsgInfoNotificationsItemTestApi::IsChannel(*row));
  EXPECT_EQ(AccName(Ctl::kSectionNotifications), "Notifications, expanded, 4 items");
  info->OnClassifiedTagClicked(Ctl::kSectionNotifications);
  EXPECT_EQ(AccName(Ctl::kSectionNotifications), "Notifications, collapsed");
}

// Bad member ids: an empty id in the group's list is dropped before the order is made, and a
// name holding braces shows as written.
TEST_F(ChatMsgInfoControllerListTest, EmptyIdsAreDroppedAndBracedNamesShowPlain) {
  sim::SimSession* group = Host().Messenger().EditGroup(u"crew-board@channels.sim.local");
  ASSERT_NE(group, nullptr);
  group->members.insert(group->members.begin(), u"");
  group->members.push_back(u"");
  sim::SimBuddy* bo = Host().Messenger().EditBuddy(u"bo@sim.local");
  ASSERT_NE(bo, nullptr);
  bo->screenName = u"{a x}Bo{/a}";
  OpenInfo(u"crew-board@channels.sim.local");
  if (HasFatalFailure()) return;
  const std::vector<Vrel::CStringW> jids = info->CollectMemberJids();
  ASSERT_EQ(jids.size(), 4u);
  for (const Vrel::CStringW& jid : jids) EXPECT_FALSE(jid.IsEmpty());
  // The owner leads; rui may post; bo and kim are the rest, by name.
  EXPECT_EQ(ListU8(jids[0]), "ada.quill@sim.local");
  EXPECT_EQ(ListU8(jids[1]), "rui@sim.local");

  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  CChatMsgInfoGroupMemberItem* row = view->FindMemberRow(u"BO@sim.local");
  ASSERT_NE(row, nullptr);
  auto* name = dynamic_cast<DuiLib::CLabelUI*>(row->FindSubControl(u"label_member_name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(ListU8(name->GetText().GetData()), "{a x}Bo{/a}");
  EXPECT_FALSE(name->IsShowHtml());
}

// Laid out in the window, the add-people row and the member rows show their names: the name
// is fitted once its column has its width, not while the row is still unsized.
TEST_F(ChatMsgInfoControllerListTest, MemberNamesShowOnceThePanelIsLaidOut) {
  OpenInfo(u"crew-board@channels.sim.local");
  if (HasFatalFailure()) return;
  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  UpdateWindow(view->GetManager()->GetPaintWindow());
  Pump();
  std::vector<CChatMsgInfoItemBase*> rows = Content(Ctl::kSectionMembers);
  rows.insert(rows.begin(), view->GetInfoItemAt(0));
  int named = 0;
  for (CChatMsgInfoItemBase* row : rows) {
    auto* member = dynamic_cast<CChatMsgInfoGroupMemberItem*>(row);
    if (!member) continue;
    auto* name = dynamic_cast<DuiLib::CLabelUI*>(member->FindSubControl(u"label_member_name"));
    ASSERT_NE(name, nullptr);
    SCOPED_TRACE(ListU8(name->GetText()));
    const RECT pos = name->GetPos();
    EXPECT_TRUE(name->IsVisible());
    EXPECT_GT(pos.right - pos.left, 20);
    ++named;
  }
  EXPECT_EQ(named, 5);  // the add-people row and the four members
}

}  // namespace

namespace {

// The page keeps the add-people row in step with its contact: blocking the contact takes
// the row away at the session's next change, unblocking brings it back once.
TEST_F(ChatMsgInfoControllerListTest, TheAddPeopleRowFollowsTheContact) {
  OpenInfo(u"alex@sim.local");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(info->HasAddPeopleRow());
  ASSERT_TRUE(Host().Messenger().BlockBuddies({u"alex@sim.local"}));
  page->OnSessionChanged(12);
  EXPECT_FALSE(info->HasAddPeopleRow());
  EXPECT_EQ(Sections().front(), Ctl::kSectionProfile);

  Host().Messenger().EditBuddy(u"alex@sim.local")->blocked = false;
  page->OnSessionChanged(12);
  page->OnSessionChanged(12);
  EXPECT_TRUE(info->HasAddPeopleRow());
  EXPECT_EQ(Sections(), (std::vector<int>{1, 2, 5, 6, 8, 9, 11}));
}

}  // namespace

namespace {

// While no member is known the members title stays empty and the group's members are asked
// for once; their arrival names the title.
TEST_F(ChatMsgInfoControllerListTest, TheMembersTitleWaitsForTheGroupsMembers) {
  page = OpenPage(u"crew-board@channels.sim.local");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Host().Messenger().UnloadGroupMembers(u"crew-board@channels.sim.local"));
  info = page->GetInfoController();
  view = info ? info->GetPanel() : nullptr;
  ASSERT_NE(view, nullptr);
  view->SetSessionId(u"crew-board@channels.sim.local");
  info->BuildList();
  ASSERT_NE(Header(Ctl::kSectionMembers), nullptr);
  EXPECT_EQ(ListU8(Header(Ctl::kSectionMembers)->GetTitle()), "");
  Pump();
  EXPECT_EQ(ListU8(Header(Ctl::kSectionMembers)->GetTitle()), "4 members");
  EXPECT_EQ(AccName(Ctl::kSectionMembers), "4 members, collapsed");
}

}  // namespace

namespace {

// A group that has no members even after the load is asked for once: the answer names the
// title again without asking anew.
TEST_F(ChatMsgInfoControllerListTest, AnEmptyGroupIsAskedForItsMembersOnce) {
  page = OpenPage(u"crew-board@channels.sim.local");
  ASSERT_NE(page, nullptr);
  info = page->GetInfoController();
  view = info ? info->GetPanel() : nullptr;
  ASSERT_NE(view, nullptr);
  sim::SimSession* group = Host().Messenger().EditGroup(u"crew-board@channels.sim.local");
  ASSERT_NE(group, nullptr);
  group->members.clear();
  int answers = 0;
  struct Watch final : INotifcationHandler {
    int* count;
    void OnNotify(UINT, WPARAM, LPARAM) override { ++*count; }
  } watch;
  watch.count = &answers;
  CNotificationCenter::GetInstance()->AddHandler(kNotifyGroupMembersRead, &watch);
  view->SetSessionId(u"crew-board@channels.sim.local");
  info->BuildList();
  for (int i = 0; i < 5; ++i) Pump();
  CNotificationCenter::GetInstance()->RemoveHandler(&watch);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(ListU8(Header(Ctl::kSectionMembers)->GetTitle()), "");
}

}  // namespace

namespace {

// When the views' shown JIDs are collected, the panel adds each member it shows that the
// list lacks (once, whatever the case) and asks for their presence again; the session
// record's change (second value 0) rebuilds the list, collapsed.
TEST_F(ChatMsgInfoControllerListTest, CollectedPresenceGainsTheShownMembersAndARecordRebuilds) {
  OpenInfo(u"crew-board@channels.sim.local");
  if (HasFatalFailure()) return;
  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  ASSERT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->MemberJids().size(), 4u);
  ns_kavo_messager::IdList collected{u"BO@sim.local", u"someone@sim.local"};
  const size_t subscribed = Logged("SubscribePresence").size();
  SendHub<kNotifyPresenceCollect>(&collected, 0);
  EXPECT_EQ(collected.size(), 5u);  // bo was there already
  EXPECT_EQ(std::count(collected.begin(), collected.end(), u"rui@sim.local"), 1);
  // (Other views answer the collection too: the panel's request names its own members.)
  const std::vector<std::string> asks = Logged("SubscribePresence");
  bool panelAsked = false;
  for (size_t i = subscribed; i < asks.size(); ++i)
    panelAsked = panelAsked || (asks[i].find("rui@sim.local") != std::string::npos &&
                                asks[i].find("ada.quill@sim.local") != std::string::npos);
  EXPECT_TRUE(panelAsked);

  tagGroupEventInfo record;
  record.g3 = u"CREW-BOARD@channels.sim.local";
  SendHub<kNotifyGroupInfoChanged>(&record, 1);
  EXPECT_TRUE(info->IsSectionExpanded(Ctl::kSectionMembers));
  SendHub<kNotifyGroupInfoChanged>(&record, 0);
  EXPECT_FALSE(info->IsSectionExpanded(Ctl::kSectionMembers));
  EXPECT_TRUE(Content(Ctl::kSectionMembers).empty());
  EXPECT_EQ(Sections(), (std::vector<int>{1, 3, 4, 5, 6, 8, 7, 9, 10, 11}));
}

}  // namespace
