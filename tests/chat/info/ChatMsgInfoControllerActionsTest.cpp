// The chat info controller's options and actions on an open chat's panel: which options each
// kind of chat gets and in which order, how they look, the auto-accept option turning into
// its opposite in place, the add-people row that opens no chat, and Up/Down between rows.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "host/IMessengerBuddy.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SimScript.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoPanelTestApi.h"
#include "support/chat/ChatMsgInfoGroupMemberItemTestApi.h"

namespace {

constexpr WCHAR kActDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kActCrew[] = u"crew-board@channels.sim.local";
constexpr WCHAR kActSolo[] = u"solo-desk@groups.sim.local";
constexpr WCHAR kActAlex[] = u"alex@sim.local";

using Option = CChatMsgInfoMoreOptionItem;

class ChatMsgInfoControllerActionsTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    CChatMsgController* page = OpenPage(kActDesign);
    ASSERT_NE(page, nullptr);
    info = page->GetInfoController();
    ASSERT_NE(info, nullptr);
    view = info->GetPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetList(), nullptr);
  }
  // A group the user owns with nobody else in it.
  bool EditDataSet(Json::Value& root) override {
    Json::Value solo;
    solo["id"] = "solo-desk@groups.sim.local";
    solo["group"] = true;
    solo["name"] = "Solo Desk";
    solo["owner"] = "ada.quill@sim.local";
    solo["members"].append("ada.quill@sim.local");
    root["sessions"].append(solo);
    return true;
  }

  // The panel shows the session with nothing but its option rows.
  std::vector<Option*> BuildOptions(const WCHAR* sessionId) {
    view->GetList()->RemoveAll();
    view->SetSessionId(sessionId);
    const int end = info->BuildMoreOptions(0);
    EXPECT_EQ(end, view->GetItemCount());
    std::vector<Option*> rows;
    for (int i = 0; i < view->GetItemCount(); ++i)
      rows.push_back(dynamic_cast<Option*>(view->GetInfoItemAt(i)));
    return rows;
  }
  static std::vector<int> Kinds(const std::vector<Option*>& rows) {
    std::vector<int> kinds;
    for (Option* row : rows) kinds.push_back(row ? row->GetOptionKind() : -1);
    return kinds;
  }

  CChatMsgInfoController* info = nullptr;
  CChatMsgInfoPanel* view = nullptr;
};

// Each kind of chat gets its options in ascending order, whatever order they were gathered
// in: deleting the chat (12) comes before leaving (13) although it is added last.
TEST_F(ChatMsgInfoControllerActionsTest, EachChatGetsItsOptionsInAscendingOrder) {
  struct Row {
    const char* name;
    const WCHAR* id;
    std::vector<int> options;
  };
  const Row rows[] = {
      {"the chat with oneself", u"ada.quill@sim.local", {12}},
      {"a closed group", u"quiet-room@groups.sim.local", {12}},
      {"a one-member group's manager", kActSolo, {9, 12, 13, 15}},
      {"a larger group's manager", kActCrew, {9, 10, 11, 12, 13, 15}},
      {"a member who manages nothing", kActDesign, {12, 13}},
      {"a disabled contact", u"old@sim.local", {12}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Kinds(BuildOptions(row.id)), row.options);
  }
  // A deactivated contact keeps at most the removal and the delete option.
  const std::vector<int> deactivated = Kinds(BuildOptions(u"lee@sim.local"));
  ASSERT_FALSE(deactivated.empty());
  EXPECT_EQ(deactivated.back(), 12);
  for (int option : deactivated) EXPECT_TRUE(option == 12 || option == 14) << option;
}

// The rows show their option's text in blue, the two that cannot be undone in red; options
// whose windows this client lacks are disabled, the posting permission and delete are not.
TEST_F(ChatMsgInfoControllerActionsTest, OptionRowsShowTheirTextColourAndWhetherTheyAct) {
  const std::vector<Option*> rows = BuildOptions(kActCrew);
  ASSERT_EQ(rows.size(), 6u);
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  const bool channel = service->IsChannelSession(kActCrew);
  // The crew board is a channel: its options name the channel.
  ASSERT_TRUE(channel);
  for (Option* row : rows) {
    ASSERT_NE(row, nullptr);
    const int kind = row->GetOptionKind();
    SCOPED_TRACE(kind);
    DuiLib::CButtonUI* button = row->GetOptionButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(row->GetSectionId(), CChatMsgInfoController::kSectionMoreOptions);
    EXPECT_EQ(row->GetItemKind(), CChatMsgInfoController::kKindMoreOption);
    EXPECT_EQ(std::u16string(button->GetText().View()),
              std::u16string(module_res::Text(Option::OptionTextId(kind, channel)).View()));
    EXPECT_EQ(button->GetTextColor(),
              kind == 15 ? Option::kColorDestructiveOption : Option::kColorOption);
    EXPECT_EQ(button->IsEnabled(), kind == 11 || kind == 12);
  }
}

// Adding alex to the auto-accept group turns the same row into the removal option; a change
// the backend refuses leaves it; removing turns it back.
TEST_F(ChatMsgInfoControllerActionsTest, TheAutoAcceptOptionTurnsIntoItsOppositeInPlace) {
  const std::vector<Option*> rows = BuildOptions(kActAlex);
  const auto it = std::find_if(rows.begin(), rows.end(), [](Option* row) {
    return row && row->GetOptionKind() == Option::kOptionAddContact;
  });
  ASSERT_NE(it, rows.end());
  Option* row = *it;
  // Under an expanded header, as the panel shows them: a rebuild of the section would drop
  // the rows, the panel's own 312 among the causes.
  auto* header = new CChatMsgInfoClassifiedTagItem(view->GetManager(), info);
  ASSERT_TRUE(view->InsertItem(header, 0));
  header->SetSectionId(CChatMsgInfoController::kSectionMoreOptions);
  header->SetItemKind(CChatMsgInfoController::kKindHeader);
  header->ToggleCollapsed();
  ASSERT_TRUE(info->IsSectionExpanded(CChatMsgInfoController::kSectionMoreOptions));
  const int at = static_cast<int>(it - rows.begin()) + 1;
  const int count = view->GetItemCount();

  info->SetAutoAccept(false);  // not in the group: the backend refuses
  EXPECT_EQ(row->GetOptionKind(), Option::kOptionAddContact);

  info->OnMoreOptionClicked(Option::kOptionAddContact);
  Pump();
  EXPECT_EQ(view->GetItemCount(), count);
  EXPECT_EQ(view->GetInfoItemAt(at), row);
  EXPECT_EQ(row->GetOptionKind(), Option::kOptionRemoveContact);
  EXPECT_EQ(std::u16string(row->GetOptionButton()->GetText().View()),
            std::u16string(module_res::Text(chat_res::kStringMoreOptionRemoveContact).View()));
  EXPECT_TRUE(Host().Messenger().IsAutoAccepted(kActAlex));

  info->OnMoreOptionClicked(Option::kOptionRemoveContact);
  Pump();
  EXPECT_EQ(view->GetInfoItemAt(at), row);
  EXPECT_EQ(row->GetOptionKind(), Option::kOptionAddContact);
  EXPECT_FALSE(Host().Messenger().IsAutoAccepted(kActAlex));

  // Another part of the client changing the membership rebuilds the section from the
  // backend's answers: the same options, the contact's one offered to add again.
  SendHub<kNotifyContactListChanged>(kActAlex, 0);
  EXPECT_EQ(view->GetItemCount(), count);
  auto* rebuilt = dynamic_cast<Option*>(view->GetInfoItemAt(at));
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->GetOptionKind(), Option::kOptionAddContact);
}

// The add-people row carries the session's own id (in any case): its click opens no chat,
// while a member's row opens the chat with that member.
TEST_F(ChatMsgInfoControllerActionsTest, TheAddPeopleRowNeverOpensAChat) {
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  view->SetSessionId(kActCrew);
  ASSERT_EQ(pages->FindSessionPage(kActCrew), nullptr);
  info->OnMemberClicked(u"CREW-BOARD@channels.sim.local");
  info->OnMemberClicked(kActCrew);
  Pump();
  EXPECT_EQ(pages->FindSessionPage(kActCrew), nullptr);

  ASSERT_EQ(pages->FindSessionPage(u"rui@sim.local"), nullptr);
  info->OnMemberClicked(u"rui@sim.local");
  Pump();
  EXPECT_NE(pages->FindSessionPage(u"rui@sim.local"), nullptr);
}

// Up and Down select the neighbouring row; past the ends they go on at the other end only
// when the list wraps, and a key on no row is not handled.
TEST_F(ChatMsgInfoControllerActionsTest, DownOnTheLastRowWrapsOnlyWithTheWrapFlag) {
  const std::vector<Option*> rows = BuildOptions(kActCrew);
  ASSERT_EQ(rows.size(), 6u);
  const int last = static_cast<int>(rows.size()) - 1;
  CListUIEx* list = view->GetList();

  list->SetWrapAround(false);
  EXPECT_EQ(info->OnItemKeyDown(40, last), 1);
  EXPECT_FALSE(rows.front()->IsSelected());
  EXPECT_EQ(info->OnItemKeyDown(38, last), 1);
  EXPECT_TRUE(rows[last - 1]->IsSelected());

  list->SetWrapAround(true);
  EXPECT_EQ(info->OnItemKeyDown(40, last), 1);
  EXPECT_TRUE(rows.front()->IsSelected());
  EXPECT_EQ(info->OnItemKeyDown(38, 0), 1);
  EXPECT_TRUE(rows.back()->IsSelected());

  EXPECT_EQ(info->OnItemKeyDown(40, last + 1), 0);
  EXPECT_EQ(info->OnItemKeyDown(40, -1), 0);
  EXPECT_EQ(info->OnItemKeyDown(65, 0), 1);
}

// Blocking asks first, naming the contact in the title and the message, and blocks once the
// user confirms; unblocking answers what the backend did.
TEST_F(ChatMsgInfoControllerActionsTest, BlockingAsksFirstAndUnblockingAnswersTheBackend) {
  view->SetSessionId(kActAlex);
  EXPECT_EQ(info->SetBlocked(true), 0);
  Pump();
  CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  const std::u16string text =
      pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc").value_or(u"(no text)");
  EXPECT_NE(text.find(u"Alex Rivera"), std::u16string::npos) << pt::Utf16ToUtf8(text);
  EXPECT_EQ(text.find(u"%1"), std::u16string::npos);
  EXPECT_EQ(text.find(u"%2"), std::u16string::npos);
  EXPECT_FALSE(GetKavoMessenger()->IsBlocked(kActAlex));
  ASSERT_TRUE(pt::test::UiClick(dialog->GetHWND(), u"btn_ok"));
  Pump();
  EXPECT_TRUE(GetKavoMessenger()->IsBlocked(kActAlex));

  EXPECT_EQ(info->SetBlocked(false), 1);
  EXPECT_FALSE(GetKavoMessenger()->IsBlocked(kActAlex));
  EXPECT_EQ(info->SetBlocked(false), 0);  // nobody left to unblock
}

// The notification row's choices land on the session: a level (an unknown one changes
// nothing), the unread badge and the mute switch.
TEST_F(ChatMsgInfoControllerActionsTest, TheNotificationChoicesLandOnTheSession) {
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  view->SetSessionId(kActDesign);
  struct Row {
    int level;
    bool all, mentions, none;
  };
  const Row rows[] = {{1, true, false, false},
                      {2, false, true, false},
                      {3, false, false, true},
                      {9, false, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    info->OnNotifyLevelChanged(row.level);
    Pump();
    EXPECT_EQ(service->IsSessionNotifyAll(kActDesign), row.all);
    EXPECT_EQ(service->IsSessionNotifyMentions(kActDesign), row.mentions);
    EXPECT_EQ(service->IsSessionNotifyNone(kActDesign), row.none);
  }
  info->OnShowUnreadBadgeChanged(true);
  EXPECT_EQ(service->GetSessionNotifySetting(kActDesign), 1);
  info->OnShowUnreadBadgeChanged(false);
  EXPECT_EQ(service->GetSessionNotifySetting(kActDesign), 0);

  const bool muted = service->IsSessionMuted(kActDesign);
  info->OnMuteSessionClicked();
  Pump();
  EXPECT_EQ(service->IsSessionMuted(kActDesign), !muted);
  info->OnMuteSessionClicked();
  Pump();
  EXPECT_EQ(service->IsSessionMuted(kActDesign), muted);
}

// A member's presence change reaches that member's row (any spelling of the JID); a change
// for nobody shown, or without a JID, leaves the rows alone.
TEST_F(ChatMsgInfoControllerActionsTest, PresenceChangesReachTheMembersRow) {
  view->GetList()->RemoveAll();
  view->SetSessionId(kActDesign);
  auto* row = new CChatMsgInfoGroupMemberItem(view->GetManager(), info);
  ASSERT_TRUE(view->InsertItem(row, 0));
  row->SetSectionId(CChatMsgInfoController::kSectionMembers);
  row->SetItemKind(CChatMsgInfoController::kKindMember);
  row->SetMemberId(u"bo@sim.local");
  row->SetMemberPresence(-5);

  SendHub<kNotifyBuddyPresenceChanged>(u"kim@sim.local", 0);
  SendHub<kNotifyBuddyPresenceChanged>(nullptr, 0);
  EXPECT_EQ(CChatMsgInfoGroupMemberItemTestApi::GetMemberPresence(*row), -5);

  ASSERT_TRUE(Host().Script().SetPresence(u"bo@sim.local", 3));
  Pump();
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ASSERT_NE(presence, nullptr);
  ns_kavo_messager::IMessengerBuddy* bo =
      GetKavoMessenger()->GetBuddyWithJid(u"bo@sim.local", 0, 1);
  ASSERT_NE(bo, nullptr);
  EXPECT_EQ(CChatMsgInfoGroupMemberItemTestApi::GetMemberPresence(*row),
            presence->GetBuddyPresenceState(bo));
  row->SetMemberPresence(-5);
  SendHub<kNotifyBuddyPresenceChanged>(u"BO@sim.local", 0);
  EXPECT_EQ(CChatMsgInfoGroupMemberItemTestApi::GetMemberPresence(*row),
            presence->GetBuddyPresenceState(bo));
}

// A contact change of a member whose account turned deactivated rebuilds the members
// section (the row moves in the order); other changes refresh the row in place.
TEST_F(ChatMsgInfoControllerActionsTest, ContactChangesRefreshTheRowOrRebuildTheMembers) {
  view->GetList()->RemoveAll();
  view->SetSessionId(kActDesign);
  auto* header = new CChatMsgInfoClassifiedTagItem(view->GetManager(), info);
  ASSERT_TRUE(view->InsertItem(header, 0));
  header->SetSectionId(CChatMsgInfoController::kSectionMembers);
  header->SetItemKind(CChatMsgInfoController::kKindHeader);
  header->ToggleCollapsed();
  auto addMember = [&](const WCHAR* jid) {
    auto* row = new CChatMsgInfoGroupMemberItem(view->GetManager(), info);
    EXPECT_TRUE(view->InsertItem(row, view->GetItemCount()));
    row->SetSectionId(CChatMsgInfoController::kSectionMembers);
    row->SetItemKind(CChatMsgInfoController::kKindMember);
    row->SetMemberId(jid);
    return row;
  };
  CChatMsgInfoGroupMemberItem* bo = addMember(u"bo@sim.local");
  addMember(u"lee@sim.local");  // deactivated, shown without the mark

  SendHub<kNotifyListHeaderRedraw>(u"BO@sim.local", 0);
  EXPECT_EQ(view->GetItemCount(), 3);
  EXPECT_FALSE(bo->IsDeactivated());
  SendHub<kNotifyListHeaderRedraw>(nullptr, 0);
  EXPECT_EQ(view->GetItemCount(), 3);

  // A change of account state rebuilds the section from the chat's own members.
  SendHub<kNotifyListHeaderRedraw>(u"lee@sim.local", 0);
  EXPECT_EQ(view->FindMemberRow(u"lee@sim.local"), nullptr);
  EXPECT_NE(view->FindMemberRow(u"bo@sim.local"), nullptr);
}

// Right expands a collapsed header and Left collapses an expanded one; the other way round,
// or on a row that is no header, the key is handled and nothing changes.
TEST_F(ChatMsgInfoControllerActionsTest, LeftAndRightFoldOnlyTheHeaderTheyMeet) {
  view->GetList()->RemoveAll();
  view->SetSessionId(kActDesign);
  auto* header = new CChatMsgInfoClassifiedTagItem(view->GetManager(), info);
  ASSERT_TRUE(view->InsertItem(header, 0));
  header->SetSectionId(CChatMsgInfoController::kSectionDescription);
  header->SetItemKind(CChatMsgInfoController::kKindHeader);
  ASSERT_NE(header->GetCollapsed(), 0);

  EXPECT_EQ(info->OnItemKeyDown(37, 0), 1);
  EXPECT_NE(header->GetCollapsed(), 0);
  EXPECT_EQ(info->OnItemKeyDown(39, 0), 1);
  EXPECT_EQ(header->GetCollapsed(), 0);
  EXPECT_EQ(info->OnItemKeyDown(39, 0), 1);
  EXPECT_EQ(header->GetCollapsed(), 0);
  EXPECT_EQ(info->OnItemKeyDown(37, 0), 1);
  EXPECT_NE(header->GetCollapsed(), 0);
  EXPECT_EQ(info->OnItemKeyDown(39, 5), 1);
  EXPECT_NE(header->GetCollapsed(), 0);
}

// The member menu's command 6 hands the member to the group's member call; commands the
// menu does not act on reach nothing.
TEST_F(ChatMsgInfoControllerActionsTest, TheMemberMenusGroupCommandNamesTheMember) {
  view->SetSessionId(kActDesign);
  ChatMsgInfoPanelTestApi::SetMenuMemberJid(*view, u"kim@sim.local");
  const size_t before = Host().Messenger().JidLists().size();
  info->OnMenuCommand(5);
  info->OnMenuCommand(6);
  const auto& lists = Host().Messenger().JidLists();
  ASSERT_EQ(lists.size(), before + 1);
  EXPECT_EQ(lists.back().groupId, u"design-team@groups.sim.local");
  EXPECT_EQ(lists.back().jids, std::vector<std::u16string>{u"kim@sim.local"});
}

// Hub 245's values and session ids, in order.
class ActNoticeRecorder final : public INotifcationHandler {
 public:
  ActNoticeRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifySessionNotice, this);
  }
  ~ActNoticeRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    const auto values = HubRead<kNotifySessionNotice>(value1, value2);
    notices.push_back(std::to_string(values.value1) + " " +
                      (values.value2 ? pt::Utf16ToUtf8(values.value2->sessionId) : "(null)"));
  }
  std::vector<std::string> notices;
};

// Adding a person who is not a contact yet: the option is offered, adds the contact telling
// the other side, and reports the add on the session's notice.
TEST_F(ChatMsgInfoControllerActionsTest, TheAddContactOptionAddsAndReportsOnTheNotice) {
  constexpr WCHAR kSam[] = u"sam@sim.local";
  const std::vector<int> kinds = Kinds(BuildOptions(kSam));
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), Option::kOptionAcceptContact), kinds.end());
  ActNoticeRecorder recorder;
  Host().Messenger().ClearCalls();
  info->OnMoreOptionClicked(Option::kOptionAcceptContact);
  Pump();
  const std::vector<std::string> calls = Host().Messenger().Calls().Lines();
  EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& line) {
                           return line.find("AddContact(sam@sim.local") != std::string::npos;
                         }),
            calls.end());
  EXPECT_EQ(recorder.notices, std::vector<std::string>{"1 sam@sim.local"});
}

// The delete and removal options ask first, in the container's confirmations; the posting
// permission option opens its window.
TEST_F(ChatMsgInfoControllerActionsTest, OptionsThatCannotBeUndoneAskFirst) {
  view->SetSessionId(kActAlex);
  info->OnMoreOptionClicked(Option::kOptionDelete);
  Pump();
  CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc").value_or(u""),
            std::u16string(module_res::Text(module_res::kStringPrompt15Description).View()));

  info->OnMoreOptionClicked(Option::kOptionRemoveThisContact);
  Pump();
  dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  const std::u16string text =
      pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc").value_or(u"(no text)");
  EXPECT_NE(text.find(u"Alex Rivera"), std::u16string::npos) << pt::Utf16ToUtf8(text);

  view->SetSessionId(kActCrew);
  info->OnMoreOptionClicked(Option::kOptionPostingPermission);
  Pump();
  EXPECT_NE(FindWindowOfClass(u"TKManagePostPermissionWndClass"), nullptr);
}

}  // namespace
