// The more-options row: each kind's text, the tooltip only while the button cuts the text,
// the kind a click reports, the keys it hands to the panel, and the cut of a contact's name
// in a confirmation.

#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "chat/info/items/IChatMsgInfoMoreOptionItemSink.h"
#include "duilib/ButtonUI.h"
#include "module/ResourceText.h"
#include "support/chat/ChatMsgInfoMoreOptionItemTestApi.h"

namespace {

using info_rows_test::RowsU8;

class CMoreOptionRecorder final : public IChatMsgInfoMoreOptionItemSink {
 public:
  void OnOptionClicked(int optionKind) override { kinds.push_back(optionKind); }
  std::vector<int> kinds;
};

class ChatMsgInfoMoreOptionItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  CChatMsgInfoMoreOptionItem* AddOption(int kind, bool channel) {
    auto* row = AddRow<CChatMsgInfoMoreOptionItem>(CChatMsgInfoItemBase::kSectionMoreOptions,
                                                   CChatMsgInfoItemBase::kSectionMoreOptions);
    row->SetSink(&sink);
    row->SetAccEventSink(&recorder);
    row->SetOptionKind(kind);
    row->SetChannel(channel);
    row->UpdateText();
    Layout();
    return row;
  }
  static std::string TextOf(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).View()); }

  CMoreOptionRecorder sink;
};

}  // namespace

TEST_F(ChatMsgInfoMoreOptionItemTest, EachKindShowsItsTextAndTheChannelFlagPicksThree) {
  struct Case {
    int kind;
    bool channel;
    UINT text;  // 0: empty
  };
  const Case cases[] = {
      {1, false, 12224},  {2, true, 12225},   {3, false, 13235},  {4, false, 12411},
      {5, false, 12413},  {6, false, 13078},  {7, false, 13079},  {8, true, 13019},
      {9, true, 13055},   {9, false, 13016},  {10, true, 12570},  {11, true, 12671},
      {12, false, 13279}, {13, true, 12513},  {13, false, 13017}, {14, false, 13020},
      {15, true, 13054},  {15, false, 13018}, {0, false, 0},      {16, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.channel ? " channel" : ""));
    CChatMsgInfoMoreOptionItem* row = AddOption(c.kind, c.channel);
    ASSERT_NE(row->GetOptionButton(), nullptr);
    EXPECT_EQ(RowsU8(row->GetOptionButton()->GetText()), c.text ? TextOf(c.text) : "");
    if (c.text) {
      EXPECT_NE(RowsU8(row->GetOptionButton()->GetText()), "");
    }
    EXPECT_EQ(row->GetFixedHeight(), CChatMsgInfoMoreOptionItem::kRowHeight);
  }
}

TEST_F(ChatMsgInfoMoreOptionItemTest, OnlyACutTextBecomesTheTooltip) {
  CChatMsgInfoMoreOptionItem* row = AddOption(CChatMsgInfoMoreOptionItem::kOptionLeave, true);
  DuiLib::CButtonUI* button = row->GetOptionButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(RowsU8(button->GetToolTip()), "");

  button->SetMaxWidth(10);
  row->UpdateText();
  EXPECT_EQ(RowsU8(button->GetToolTip()), TextOf(12513));

  // Fitting again (another kind, room again) empties the tooltip it had.
  button->SetMaxWidth(300);
  row->SetOptionKind(CChatMsgInfoMoreOptionItem::kOptionDelete);
  row->UpdateText();
  EXPECT_EQ(RowsU8(button->GetToolTip()), "");
  EXPECT_EQ(RowsU8(button->GetText()), TextOf(13279));
}

TEST_F(ChatMsgInfoMoreOptionItemTest, AClickReportsTheKindTheRowHoldsNow) {
  CChatMsgInfoMoreOptionItem* row = AddOption(CChatMsgInfoMoreOptionItem::kOptionAddContact, false);
  ASSERT_TRUE(row->GetOptionButton()->Activate());
  Pump();
  // The controller's switch after a successful request: the same row, the other kind.
  row->SetOptionKind(CChatMsgInfoMoreOptionItem::kOptionRemoveContact);
  row->UpdateText();
  EXPECT_EQ(RowsU8(row->GetOptionButton()->GetText()), TextOf(12413));
  ASSERT_TRUE(row->GetOptionButton()->Activate());
  Pump();
  EXPECT_EQ(sink.kinds, (std::vector<int>{4, 5}));

  // Without a sink the click is dropped.
  row->SetSink(nullptr);
  ASSERT_TRUE(row->GetOptionButton()->Activate());
  Pump();
  EXPECT_EQ(sink.kinds.size(), 2u);
}

TEST_F(ChatMsgInfoMoreOptionItemTest, SelectingFocusesTheButtonAndKeysGoToThePanel) {
  AddOption(CChatMsgInfoMoreOptionItem::kOptionBlock, false);
  CChatMsgInfoMoreOptionItem* row = AddOption(CChatMsgInfoMoreOptionItem::kOptionUnblock, false);
  row->TakeFocus(true);
  Pump();
  EXPECT_TRUE(row->IsSelected());
  EXPECT_TRUE(row->GetOptionButton()->IsFocused());
  EXPECT_TRUE(row->IsItemFocused());

  KeyDown(row->GetOptionButton(), VK_DOWN);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"key 40 1"}));

  // Outside a list body a key goes nowhere.
  auto* root = static_cast<DuiLib::CContainerUI*>(window->Find(u"root"));
  ASSERT_NE(root, nullptr);
  auto* loose = new CChatMsgInfoMoreOptionItem(&window->pm, &callback);
  ASSERT_TRUE(root->Add(loose));
  loose->SetAccEventSink(&recorder);
  Layout();
  KeyDown(loose->GetOptionButton(), VK_UP);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST(ChatMsgInfoMoreOptionNameCut, LongNamesAreCutAfter32CharactersAndNeverSplitAPair) {
  const std::u16string thirtyTwo(32, u'a');
  struct Case {
    std::u16string name;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"", u""},
      {thirtyTwo, thirtyTwo},
      {thirtyTwo + u"b", thirtyTwo + u"..."},
      // A pair across the cut goes whole to the part left out.
      {std::u16string(31, u'a') + u"\xD83D\xDE00" + u"z", std::u16string(31, u'a') + u"..."},
      // A pair just before the cut stays whole.
      {std::u16string(30, u'a') + u"\xD83D\xDE00" + u"zz",
       std::u16string(30, u'a') + u"\xD83D\xDE00..."},
  };
  for (const Case& c : cases) {
    const Vrel::CStringW shown =
        ChatMsgInfoMoreOptionItemTestApi::CutConfirmName(Vrel::CStringW(c.name.c_str()));
    EXPECT_EQ(std::u16string(shown.View()), c.shown) << pt::Utf16ToUtf8(c.name);
  }
}
