// The description row of a group's info panel on the signed-in sim: what a reader and a
// manager see, edit mode with its limits and save state, a save the messenger refuses, and
// the group notices arriving while the user types.

#include <gtest/gtest.h>

#include <string>

#include "InfoRowsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/info/items/ChannelDescriptionUI.h"
#include "duilib/AccProxyObject.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/ChannelDescriptionUITestApi.h"

namespace {

using info_rows_test::RowsU8;

// Design Team is a group chat owned by bo; the user (ada) manages it once made an admin.
constexpr const WCHAR* kDescGroup = u"design-team@groups.sim.local";
// Announcements is a channel with a description, managed by kim and bo.
constexpr const WCHAR* kDescChannel = u"announce@channels.sim.local";

std::string DescText(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).GetString()); }

class ChannelDescriptionUITest : public info_rows_test::InfoRowsFixture {
 protected:
  sim::SimSession* Group(const WCHAR* id) { return Host().Messenger().EditGroup(id); }
  void MakeManager(const WCHAR* id) { Group(id)->admins.push_back(u"ada.quill@sim.local"); }

  CChannelDescriptionUI* AddDescription(const WCHAR* groupId) {
    auto* row = AddRow<CChannelDescriptionUI>(3, 20);
    row->SetGroupId(groupId);
    row->LoadDescription();
    row->Refresh();
    Layout();
    return row;
  }
  static DuiLib::CRichEditUI* Edit(CChannelDescriptionUI* row) {
    return static_cast<DuiLib::CRichEditUI*>(row->FindSubControl(u"textmsg_edit_input"));
  }
  static DuiLib::CControlUI* Save(CChannelDescriptionUI* row) {
    return row->FindSubControl(u"textmsg_btn_save_edit");
  }
  static DuiLib::CControlUI* ErrorBox(CChannelDescriptionUI* row) {
    return row->FindSubControl(u"win_error");
  }
  static std::string AccName(CChannelDescriptionUI* row) {
    return RowsU8(Edit(row)->GetAccProxyObject()->GetDisplayName());
  }
  // The user types into the edit: the text changes as typing changes it.
  static void Type(CChannelDescriptionUI* row, const WCHAR* text) { Edit(row)->SetText(text); }
  // A click on the edit link (or the prompt), as the edit reports it.
  void ClickLink(CChannelDescriptionUI* row, const DuiLib::CDuiString& link) {
    DuiLib::CRichEditUI* edit = Edit(row);
    edit->ClearActionLinkerURL();
    // The edit reports the clicked link's own text as its target.
    const std::u16string text = edit->GetText().View().data();
    const size_t at = text.rfind(link.View());
    ASSERT_NE(at, std::u16string::npos);
    edit->SetSel(static_cast<long>(at), static_cast<long>(at + link.GetLength()));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    edit->GetSelectionCharFormat(format);
    EXPECT_TRUE(format.dwEffects & CFE_LINK) << "the link text carries the link format";
    edit->SetSelNone();
    const POINT at_point = edit->GetCharPos(static_cast<long>(at));
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_BUTTONDOWN;
    event.ptMouse = {at_point.x + 2, at_point.y + 2};
    event.pSender = edit;
    edit->Event(event);
    Pump();
  }
  void EnterEdit(CChannelDescriptionUI* row) {
    NotifyFrom(Edit(row), DUI_MSGTYPE_RETURN);
    ASSERT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
    Layout();
  }
};

}  // namespace

TEST_F(ChannelDescriptionUITest, AReaderSeesPlainTextWithoutLinkAndAnEmptyOneIgnoresTheMouse) {
  Group(kDescChannel)->description = u"Hello <b>all</b> {a x}";
  auto* row = AddDescription(kDescChannel);
  DuiLib::CRichEditUI* edit = Edit(row);
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(row->CanEditDescription());
  // Someone else's text shows as written, never as markup, and gets no edit link.
  EXPECT_EQ(RowsU8(edit->GetText()), "Hello <b>all</b> {a x}");
  EXPECT_TRUE(edit->IsReadOnly());
  EXPECT_TRUE(edit->IsRich());
  EXPECT_EQ(edit->GetLimitText(), 1500);
  EXPECT_TRUE(edit->IsMouseEnabled());
  EXPECT_EQ(AccName(row), DescText(chat_res::kStringJoinedChannel) + "Hello <b>all</b> {a x}");
  // Return does nothing for a reader.
  NotifyFrom(edit, DUI_MSGTYPE_RETURN);
  EXPECT_FALSE(ChannelDescriptionUITestApi::IsEditing(*row));

  auto* empty = AddDescription(kDescGroup);
  EXPECT_EQ(RowsU8(Edit(empty)->GetText()), "");
  EXPECT_EQ(RowsU8(Edit(empty)->GetPromptText()), DescText(chat_res::kStringDescNoneReadOnly));
  EXPECT_FALSE(Edit(empty)->IsMouseEnabled());
  EXPECT_EQ(AccName(empty), DescText(chat_res::kStringDescNoneReadOnly));
  EXPECT_EQ(Edit(empty)->GetAccRole(), ROLE_SYSTEM_TEXT);
}

TEST_F(ChannelDescriptionUITest, AManagerWithoutDescriptionGetsAPromptLinkThatEntersEditMode) {
  MakeManager(kDescGroup);
  auto* row = AddDescription(kDescGroup);
  DuiLib::CRichEditUI* edit = Edit(row);
  ASSERT_TRUE(row->CanEditDescription());
  const std::string prompt = DescText(chat_res::kStringDescAddGroup);
  EXPECT_EQ(RowsU8(edit->GetText()), prompt);
  EXPECT_EQ(AccName(row), prompt);
  EXPECT_EQ(edit->GetAccRole(), ROLE_SYSTEM_PUSHBUTTON);
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  edit->SetSel(0, 3);
  edit->GetSelectionCharFormat(format);
  edit->SetSelNone();
  EXPECT_EQ(format.crTextColor, RGB(12, 99, 206));
  ClickLink(row, edit->GetText());
  EXPECT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(RowsU8(edit->GetText()), "");
  EXPECT_FALSE(edit->IsReadOnly());
  EXPECT_FALSE(edit->IsRich());
  EXPECT_TRUE(edit->IsWantReturn());
  EXPECT_EQ(edit->GetLimitText(), 500);
  EXPECT_TRUE(row->FindSubControl(u"textmsg_bar")->IsVisible());
  EXPECT_EQ(AccName(row), "");

  // Cancel goes back to the prompt; a channel words it as a channel.
  NotifyFrom(row->FindSubControl(u"textmsg_btn_cancel_edit"), DUI_MSGTYPE_CLICK);
  EXPECT_FALSE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(edit->GetLimitText(), 1500);
  EXPECT_FALSE(row->FindSubControl(u"textmsg_bar")->IsVisible());
  MakeManager(kDescChannel);
  Group(kDescChannel)->description.clear();
  auto* channel = AddDescription(kDescChannel);
  EXPECT_EQ(RowsU8(Edit(channel)->GetText()), DescText(chat_res::kStringDescAddChannel));
}

TEST_F(ChannelDescriptionUITest, AManagersDescriptionEndsInTheEditLinkAndSaveWaitsForARealChange) {
  MakeManager(kDescChannel);
  auto* row = AddDescription(kDescChannel);
  const std::string description = pt::Utf16ToUtf8(Group(kDescChannel)->description);
  const std::string edit = DescText(chat_res::kStringInputItemEdit);
  EXPECT_EQ(RowsU8(Edit(row)->GetText()), description + " " + edit);
  EXPECT_EQ(AccName(row),
            DescText(chat_res::kStringJoinedChannel) + description + "\n" +
                pt::Utf16ToUtf8(module_res::Formatted(chat_res::kStringDescEditHint,
                                                      module_res::Text(2107).GetString())
                                    .GetString()));
  ClickLink(row, DuiLib::CDuiString(module_res::Text(chat_res::kStringInputItemEdit).GetString()));
  ASSERT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(RowsU8(Edit(row)->GetText()), description);
  EXPECT_FALSE(Save(row)->IsEnabled());

  struct Case {
    const WCHAR* typed;
    bool saveEnabled;
  };
  std::u16string upper = Group(kDescChannel)->description;
  for (auto& c : upper) c = static_cast<char16_t>(c >= u'a' && c <= u'z' ? c - 32 : c);
  const std::u16string padded = u"   " + Group(kDescChannel)->description + u"  ";
  const Case cases[] = {
      {u"   ", true},  // spaces only differ from a description that is not empty
      {upper.c_str(), false},
      {padded.c_str(), false},
      {u"Something new", true},
  };
  for (const Case& c : cases) {
    Type(row, c.typed);
    EXPECT_EQ(Save(row)->IsEnabled(), c.saveEnabled) << pt::Utf16ToUtf8(c.typed);
  }

  // With no description, spaces are no change at all.
  MakeManager(kDescGroup);
  auto* empty = AddDescription(kDescGroup);
  EnterEdit(empty);
  Type(empty, u"    ");
  EXPECT_FALSE(Save(empty)->IsEnabled());
  // Edit mode takes at most 500 units of typing.
  Edit(empty)->SetSel(-1, -1);
  Edit(empty)->ReplaceSel(std::u16string(700, u'x').c_str());
  EXPECT_LE(Edit(empty)->GetTextLength(), 500);
}

TEST_F(ChannelDescriptionUITest, ASaveWritesTheTrimmedTextAndTheGroupsNoticeShowsIt) {
  MakeManager(kDescGroup);
  auto* row = AddDescription(kDescGroup);
  EnterEdit(row);
  Type(row, u"  Weekly <i>design</i> review  ");
  NotifyFrom(Save(row), DUI_MSGTYPE_CLICK);
  EXPECT_FALSE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(Group(kDescGroup)->description, u"Weekly <i>design</i> review");
  Pump();  // the group's change arrives
  EXPECT_EQ(RowsU8(row->GetDescription().GetString()), "Weekly <i>design</i> review");
  EXPECT_EQ(RowsU8(Edit(row)->GetText()),
            "Weekly <i>design</i> review " + DescText(chat_res::kStringInputItemEdit));
}

TEST_F(ChannelDescriptionUITest, ARefusedSaveShowsTheErrorOnceAndKeepsTheTypedText) {
  MakeManager(kDescGroup);
  auto* row = AddDescription(kDescGroup);
  EnterEdit(row);
  const int editingHeight = row->GetFixedHeight(true);
  Type(row, u"Draft one");
  for (int attempt = 0; attempt < 2; ++attempt) {
    Host().Script().FailNextGroupChange();
    NotifyFrom(Save(row), DUI_MSGTYPE_CLICK);
    Layout();
    EXPECT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
    EXPECT_TRUE(ErrorBox(row)->IsVisible());
    EXPECT_EQ(RowsU8(Edit(row)->GetText()), "Draft one");
    EXPECT_EQ(std::u16string(Edit(row)->GetFocusedImage()),
              u"res='input_box.svg?error' restype='TKIMGRES' corner='8,8,8,8'");
  }
  const int errorHeight = ErrorBox(row)->GetFixedHeight(true);
  EXPECT_GT(errorHeight, 0);
  const int withError = row->GetFixedHeight(true);
  EXPECT_EQ(withError, editingHeight + errorHeight + 4);  // at 100 %
  // The next refresh works the same height out again.
  row->Refresh();
  Layout();
  EXPECT_EQ(row->GetFixedHeight(true), withError);
  EXPECT_EQ(Group(kDescGroup)->description, u"");

  // Cancel hides the error and the row shrinks back to its display height.
  NotifyFrom(row->FindSubControl(u"textmsg_btn_cancel_edit"), DUI_MSGTYPE_CLICK);
  Layout();
  EXPECT_FALSE(ErrorBox(row)->IsVisible());
  EXPECT_LT(row->GetFixedHeight(true), editingHeight);
}

TEST_F(ChannelDescriptionUITest, GroupNoticesWhileEditingKeepTheTypedTextAndNullRecordsDoNothing) {
  MakeManager(kDescGroup);
  auto* row = AddDescription(kDescGroup);
  EnterEdit(row);
  Type(row, u"My words");
  ASSERT_TRUE(Save(row)->IsEnabled());

  // A null record of either notice changes nothing.
  SendHub<kNotifyGroupSettingResult>(nullptr, 0);
  SendHub<kNotifyGroupMembersAdded>(0, nullptr);
  EXPECT_EQ(RowsU8(Edit(row)->GetText()), "My words");

  // Someone else writes the description: it is stored, the typed text stays, and Save
  // weighs the text against the new description.
  Group(kDescGroup)->description = u"my WORDS";
  ns_kavo_messager::GroupCombinedResult result;
  result.groupId = u"DESIGN-team@groups.sim.local";
  result.hasGroupPart = 0;  // no group change: ignored
  SendHub<kNotifyGroupSettingResult>(&result, 0);
  EXPECT_EQ(row->GetDescription(), Vrel::CStringW());
  result.hasGroupPart = 1;
  SendHub<kNotifyGroupSettingResult>(&result, 0);
  EXPECT_EQ(RowsU8(row->GetDescription().GetString()), "my WORDS");
  EXPECT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(RowsU8(Edit(row)->GetText()), "My words");
  EXPECT_FALSE(Save(row)->IsEnabled());

  // Another group's notice is not this row's.
  tagGroupEventInfo info;
  info.g3 = u"launch@groups.sim.local";
  Group(kDescGroup)->admins.clear();
  SendHub<kNotifyGroupMembersAdded>(0, &info);
  EXPECT_TRUE(ChannelDescriptionUITestApi::IsEditing(*row));
  // Losing the right to edit leaves edit mode.
  info.g3 = kDescGroup;
  SendHub<kNotifyGroupMembersAdded>(0, &info);
  EXPECT_FALSE(ChannelDescriptionUITestApi::IsEditing(*row));
  EXPECT_EQ(RowsU8(Edit(row)->GetText()), "my WORDS");
}

TEST_F(ChannelDescriptionUITest, AVeryLongDescriptionIsKeptWholeAndTheRowStaysWithinBounds) {
  const std::u16string longText(100000, u'w');
  Group(kDescChannel)->description = longText;
  auto* row = AddDescription(kDescChannel);
  EXPECT_EQ(row->GetDescription().GetLength(), 100000);
  EXPECT_GT(row->GetFixedHeight(true), 0);
  // No group, no session: nothing changes and nothing is saved.
  auto* lost = AddDescription(u"nobody@groups.sim.local");
  EXPECT_EQ(lost->SaveDescription(u"text"), 0);
  EXPECT_FALSE(ErrorBox(lost)->IsVisible());
}
