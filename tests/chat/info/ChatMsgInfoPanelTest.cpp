// The chat info panel's rows and its opening: row searches that stop at a later section,
// removals that keep to their section, entry counts, and the members button that opens the
// panel at its members and closes it once they are folded.

#include <list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chat/MessagePanelFixture.h"
#include "chat/info/ChatInfoPanelFacts.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"

namespace {

using Ctl = CChatMsgInfoController;

class ChatMsgInfoPanelTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(u"design-team@groups.sim.local");
    ASSERT_NE(page, nullptr);
    info = page->GetInfoController();
    ASSERT_NE(info, nullptr);
    view = info->GetPanel();
    ASSERT_TRUE(view && view->GetList());
    // The tests picture the rows they need: the chat's own build goes first.
    view->GetList()->RemoveAll();
  }
  template <class Row>
  Row* Add(Row* row, int section, int kind) {
    EXPECT_TRUE(view->InsertItem(row, view->GetItemCount()));
    row->SetSectionId(section);
    row->SetItemKind(kind);
    return row;
  }
  CChatMsgInfoClassifiedTagItem* AddHeader(int section) {
    return Add(new CChatMsgInfoClassifiedTagItem(view->GetManager(), info), section,
               Ctl::kKindHeader);
  }
  CChatMsgInfoSharedFileItem* AddFile(int section, int kind, const WCHAR* fileId) {
    auto* row = Add(new CChatMsgInfoSharedFileItem(view->GetManager(), info, info), section, kind);
    row->SetFileId(fileId);
    return row;
  }
  CChatMsgInfoItemBase* AddPlain(int section, int kind) {
    return Add(new CChatMsgInfoItemBase, section, kind);
  }

  CChatMsgController* page = nullptr;
  CChatMsgInfoController* info = nullptr;
  CChatMsgInfoPanel* view = nullptr;
};

TEST_F(ChatMsgInfoPanelTest, RowSearchesAndRemovalsKeepToTheirSection) {
  AddHeader(Ctl::kSectionFiles);
  CChatMsgInfoSharedFileItem* file = AddFile(Ctl::kSectionFiles, Ctl::kKindFile, u"File-A");
  AddPlain(Ctl::kSectionFiles, Ctl::kKindViewAll);
  AddHeader(Ctl::kSectionWhiteboards);
  CChatMsgInfoSharedFileItem* board =
      AddFile(Ctl::kSectionWhiteboards, Ctl::kKindWhiteboard, u"board-b");
  AddHeader(Ctl::kSectionPinned);
  AddPlain(Ctl::kSectionPinned, Ctl::kKindPinnedList);
  AddPlain(Ctl::kSectionPinned, Ctl::kKindTextLink);

  EXPECT_EQ(view->FindFileRow(u"file-a", u""), file);
  EXPECT_EQ(view->FindWhiteboardRow(u"BOARD-B", u""), board);
  // The files' walk ends at the whiteboards, whose rows it never sees.
  EXPECT_EQ(view->FindFileRow(u"board-b", u""), nullptr);
  EXPECT_EQ(view->FindFileRow(u"", u""), nullptr);
  EXPECT_EQ(view->FindImageWall(), nullptr);

  int index = -1;
  CChatMsgInfoItemBase* files = view->FindSectionHeader(Ctl::kSectionFiles, &index);
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(index, 0);
  // Two rows before the next header count one, as the panel's accessible names read them.
  EXPECT_EQ(view->CountSectionEntries(files), 1);
  EXPECT_EQ(view->CountSectionEntries(view->FindSectionHeader(Ctl::kSectionPinned)), 2);
  EXPECT_EQ(view->FindSectionHeader(Ctl::kSectionStarred, &index), nullptr);
  EXPECT_EQ(index, -1);

  // From the whiteboards' header on, the files' removal finds no row of its own.
  const int count = view->GetItemCount();
  view->RemoveSectionItems(Ctl::kSectionFiles, 3);
  EXPECT_EQ(view->GetItemCount(), count);
  view->RemoveSectionItems(Ctl::kSectionFiles, 1);
  EXPECT_EQ(view->GetItemCount(), count - 2);

  // The pinned section's last row of the kind goes; a kind it lacks removes nothing.
  const int last = view->GetItemCount() - 1;
  EXPECT_EQ(view->RemovePinHistoryRow(0, Ctl::kKindTextLink), last);
  EXPECT_EQ(view->RemovePinHistoryRow(0, Ctl::kKindTextLink), 0);
  EXPECT_EQ(view->GetItemCount(), count - 3);
}

// The members button opens the hidden panel at its members, handing it the session the first
// time; with the members open a click keeps it, with them folded a click closes it.
TEST_F(ChatMsgInfoPanelTest, TheMembersButtonOpensThePanelAtItsMembersAndClosesIt) {
  view->SetVisible(false);
  CChatMsgPanel* panel = page->GetPanel();
  DuiLib::CControlUI* members = Find(panel, u"btn_session_group_members");
  ASSERT_NE(members, nullptr);
  EXPECT_TRUE(members->IsEnabled());
  // The wide window showed the panel at once, which built the chat's sections.
  EXPECT_TRUE(page->IsInfoPanelFilled());
  page->RefreshMsgInfoPanel();
  panel->OnMembersClick();
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(page->IsInfoPanelFilled());
  EXPECT_EQ(std::u16string(view->GetSessionId().View()), u"design-team@groups.sim.local");
  auto* header =
      dynamic_cast<CChatMsgInfoClassifiedTagItem*>(view->FindSectionHeader(Ctl::kSectionMembers));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetCollapsed(), 0);
  int index = -1;
  view->FindSectionHeader(Ctl::kSectionMembers, &index);
  CChatMsgInfoItemBase* first = view->GetInfoItemAt(index + 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetItemKind(), Ctl::kKindMember);

  panel->OnMembersClick();
  EXPECT_TRUE(view->IsVisible());

  info->OnClassifiedTagClicked(Ctl::kSectionMembers);
  panel->OnMembersClick();
  EXPECT_FALSE(view->IsVisible());
}

// The pinned menu's info item opens the hidden panel with its pinned messages expanded; an
// open panel stays open and keeps them expanded.
TEST_F(ChatMsgInfoPanelTest, ThePinnedMenusInfoItemOpensThePanelAtThePinnedMessages) {
  page->RefreshMsgInfoPanel();
  view->SetVisible(false);
  CChatMsgPanel* panel = page->GetPanel();
  panel->OnMenuCommand(panel_menu::kPinnedInfo);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(page->IsInfoPanelFilled());
  auto* header =
      dynamic_cast<CChatMsgInfoClassifiedTagItem*>(view->FindSectionHeader(Ctl::kSectionPinned));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetCollapsed(), 0);
  panel->OnMenuCommand(panel_menu::kPinnedInfo);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(header->GetCollapsed(), 0);
}

}  // namespace

// What the panel tells a reader outside the module is what its rows show: the channel's
// header and sections, each expanded section's entries, the members with their tags, the
// description a manager may edit and the options with their states.
TEST_F(ChatMsgInfoPanelTest, TheFactsTellWhatTheRowsShow) {
  CChatMsgController* crew = OpenPage(u"crew-board@channels.sim.local");
  ASSERT_NE(crew, nullptr);
  crew->RefreshMsgInfoPanel();
  CChatMsgInfoController* crewInfo = crew->GetInfoController();
  ASSERT_NE(crewInfo, nullptr);
  CChatMsgInfoPanel* crewView = crewInfo->GetPanel();
  ASSERT_NE(crewView, nullptr);
  auto* facts = static_cast<IChatInfoPanelFacts*>(crewView->GetInterface(kChatInfoPanelFacts));
  ASSERT_NE(facts, nullptr);
  EXPECT_EQ(facts->GetInfoSessionId(), u"crew-board@channels.sim.local");
  EXPECT_EQ(facts->GetInfoHeaderText(), u"Channel details");
  // Nothing expanded yet: no entries, no member, no description, no option.
  for (const auto& section : facts->GetInfoSections()) {
    EXPECT_FALSE(section.expanded) << section.section;
    EXPECT_EQ(section.entries, 0) << section.section;
  }
  EXPECT_TRUE(facts->GetInfoMembers().empty());
  EXPECT_FALSE(facts->GetInfoDescription().shown);

  for (int section : {Ctl::kSectionDescription, Ctl::kSectionMembers, Ctl::kSectionMoreOptions})
    crewInfo->OnClassifiedTagClicked(section);
  Pump();
  std::vector<std::pair<int, int>> expanded;  // section, entries
  for (const auto& section : facts->GetInfoSections())
    if (section.expanded) expanded.emplace_back(section.section, section.entries);
  EXPECT_EQ(expanded, (std::vector<std::pair<int, int>>{{3, 1}, {4, 4}, {11, 6}}));
  std::vector<std::u16string> members;
  for (const auto& member : facts->GetInfoMembers())
    members.push_back(member.name + (member.tag.empty() ? u"" : u" / " + member.tag));
  EXPECT_EQ(members, (std::vector<std::u16string>{u"Ada Quill / Admin", u"Rui Tanaka / (Can post)",
                                                  u"Bo Chen", u"Kim Okafor"}));
  const auto description = facts->GetInfoDescription();
  EXPECT_TRUE(description.shown);
  EXPECT_EQ(description.text, u"Shift notes, rota swaps and the weekly crew briefing.");
  EXPECT_TRUE(description.editable);
  std::vector<std::tuple<int, std::u16string, bool>> options;
  for (const auto& option : facts->GetInfoOptions())
    options.emplace_back(option.option, option.text, option.enabled);
  const std::vector<std::tuple<int, std::u16string, bool>> wanted = {
      {9, u"Edit channel", false},        {10, u"Manage members", false},
      {11, u"Posting permissions", true}, {12, u"Delete", true},
      {13, u"Leave channel", false},      {15, u"Delete channel", false}};
  EXPECT_EQ(options, wanted);
  EXPECT_TRUE(facts->GetInfoProfile().empty());
}
