// The section header of the chat info list: its icon, colour and arrow per section and
// state, the state screen readers hear, where its key-downs go, and one toggle per click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "support/platform/UiInput.h"

namespace {

using info_rows_test::RowsU8;

// Turns a raw string pointer into UTF-8, so that long resource strings compare as std::string and
// read well in a failure message.
std::string TagU8(LPCTSTR text) { return pt::Utf16ToUtf8(pt::WideView(text)); }

// The controller's answer to a header click: the header flips.
class CToggleOnClick final : public IChatMsgInfoClassifiedTagItemSink {
 public:
  void OnClassifiedTagClicked(int sectionId) override {
    // Counted before the section is compared, so a click reported for another section still shows
    // in the count although it flips nothing.
    ++clicks;
    if (header && header->GetSectionId() == sectionId) header->ToggleCollapsed();
  }
  CChatMsgInfoClassifiedTagItem* header = nullptr;
  int clicks = 0;
};

// The inherited recorder serves as both tag sink and key sink, so clicks and key-downs end up in
// one list in the order they came. It only records: a header flips in these tests when the test
// toggles it or when CToggleOnClick is its sink.
class ChatMsgInfoClassifiedTagItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  CChatMsgInfoClassifiedTagItem* AddHeader(int section, LPCTSTR title) {
    auto* header = AddRow<CChatMsgInfoClassifiedTagItem>(section, 0);
    list->AddDockItem(header);
    header->SetTagSink(&recorder);
    header->SetKeySink(&recorder);
    // State and title are set before UpdateView, which builds the look from them. Every header
    // therefore starts collapsed.
    header->SetCollapsed(1);
    header->SetTitle(title);
    header->UpdateView();
    Layout();
    return header;
  }
  DWORD AccState(CChatMsgInfoClassifiedTagItem* header) {
    DuiLib::CAccProxyObject* acc = header->GetButtonAccProxy();
    // All bits set is no state a test expects, so a missing proxy cannot pass as a real answer.
    return acc ? acc->GetState() : 0xFFFFFFFF;
  }
};

}  // namespace

TEST_F(ChatMsgInfoClassifiedTagItemTest, TheLookFollowsTheSectionAndTheState) {
  auto* profile = AddHeader(2, u"Profile");
  EXPECT_EQ(profile->GetFixedHeight(), 40);
  DuiLib::CButtonUI* button = profile->GetButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(TagU8(button->GetForeStatusImage()),
            "res='profile_info_normal.svg' restype='TKIMGRES' halign='left' valign='center' "
            "inset='9,0,0,0' highcontrast_coloradaptive='true'");
  EXPECT_EQ(button->GetTextColor(), 0xFF747487u);
  EXPECT_EQ(RowsU8(button->GetText()), "Profile");
  EXPECT_EQ(TagU8(button->GetForeImage()),
            "res='collapse_on_normal.svg' restype='TKIMGRES' halign='right' valign='center' "
            "inset='0,0,4,0' highcontrast_coloradaptive='true'");
  // No UpdateView follows, so toggling has to refresh the colour, the icon and the arrow by
  // itself.
  profile->ToggleCollapsed();
  EXPECT_EQ(profile->GetCollapsed(), 0);
  EXPECT_EQ(button->GetTextColor(), 0xFF232333u);
  EXPECT_NE(TagU8(button->GetForeStatusImage()).find("'profile_info_pressed.svg'"),
            std::string::npos);
  EXPECT_NE(TagU8(button->GetForeImage()).find("'collapse_off_normal.svg'"), std::string::npos);

  // The icon names expected for each state. Some sections switch to another file, some add a
  // pressed suffix, and others add a colour only while collapsed.
  struct Case {
    int section;
    const char* collapsed;
    const char* expanded;
  };
  const Case cases[] = {
      {3, "desc_normal.svg", "desc_pressed.svg"},
      {4, "members_normal.svg", "members_normal.svg?pressed"},
      {6, "g_file.svg|:#FF747487", "g_file.svg"},
      {8, "g_whiteboard.svg|:#FF747487", "g_whiteboard.svg"},
      {11, "setting_normal.svg", "setting_normal.svg?pressed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    // The part these sections share. Their left inset is 8, while section 2 above has 9.
    const std::string tail =
        "' restype='TKIMGRES' halign='left' valign='center' inset='8,0,0,0' "
        "highcontrast_coloradaptive='true'";
    EXPECT_EQ(RowsU8(CChatMsgInfoClassifiedTagItem::SectionIcon(c.section, true)),
              "res='" + std::string(c.collapsed) + tail);
    EXPECT_EQ(RowsU8(CChatMsgInfoClassifiedTagItem::SectionIcon(c.section, false)),
              "res='" + std::string(c.expanded) + tail);
  }
}

TEST_F(ChatMsgInfoClassifiedTagItemTest, ScreenReadersHearVisibilityAvailabilityAndTheState) {
  auto* header = AddHeader(4, u"Members");
  // 0x400 is the accessibility state for collapsed.
  EXPECT_EQ(AccState(header), 0x400u);
  header->ToggleCollapsed();
  header->SetEnabled(false);
  header->SetVisible(false);
  // The bits add up: 0x8000 invisible, 0x200 expanded and 0x1 unavailable give 0x8201.
  EXPECT_EQ(AccState(header), 0x8201u);

  // An unknown section has no icon but toggles and says so.
  auto* unknown = AddHeader(13, u"Other");
  EXPECT_EQ(TagU8(unknown->GetButton()->GetForeStatusImage()), "");
  // Drops the notices made while the header was built, so that only the click and the toggle can
  // supply the state change looked for below.
  DuiLib::ClearAccNoticeRecord();
  NotifyFrom(unknown->GetButton(), DUI_MSGTYPE_CLICK);
  // The recorder does not flip the header as the controller would, so the test does it.
  unknown->ToggleCollapsed();
  EXPECT_EQ(AccState(unknown), 0x200u);
  EXPECT_EQ(recorder.calls.back(), "tag 13");
  bool stateNotice = false;
  for (const DuiLib::TAccNotice& notice : DuiLib::AccNoticeRecord())
    stateNotice |=
        notice.kind == DuiLib::EAccNotice::StateChange && notice.control == unknown->GetButton();
  EXPECT_TRUE(stateNotice);
  EXPECT_TRUE(unknown->IsSelected());
}

TEST_F(ChatMsgInfoClassifiedTagItemTest, KeyDownsReachOnlyTheSinkAndNeverTheList) {
  int listKeys = 0;
  struct Counter {
    int* keys;
    bool OnEvent(void* param) {
      if (static_cast<DuiLib::TEventUI*>(param)->Type == DuiLib::UIEVENT_KEYDOWN) ++*keys;
      return true;
    }
  } counter{&listKeys};
  // The delegate points at a local counter, so it has to be taken off the list again before the
  // test ends.
  list->OnEvent += DuiLib::MakeDelegate(&counter, &Counter::OnEvent);
  auto* first = AddHeader(2, u"Profile");
  auto* second = AddHeader(4, u"Members");
  KeyDown(second, VK_RIGHT);
  // 39 is the Right key and 1 is the row's index, as the Profile header sits at 0.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"key 39 1"});
  second->SetKeySink(nullptr);
  KeyDown(second, VK_DOWN);
  KeyDown(first, VK_LEFT);
  // The second header has no sink any more, so its Down is dropped and is not passed to the list.
  // Only the first header's Left (37) at index 0 is added.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"key 39 1", "key 37 0"}));

  // Outside a list body the key goes nowhere.
  auto* root = static_cast<DuiLib::CContainerUI*>(window->Find(u"root"));
  auto* loose = new CChatMsgInfoClassifiedTagItem(&window->pm, &callback);
  ASSERT_TRUE(root->Add(loose));
  // The sink is set, so a missing call can only come from the row's place outside the list.
  loose->SetKeySink(&recorder);
  KeyDown(loose, VK_DOWN);
  EXPECT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(listKeys, 0);
  list->OnEvent -= DuiLib::MakeDelegate(&counter, &Counter::OnEvent);
}

TEST_F(ChatMsgInfoClassifiedTagItemTest, OneClickTogglesOnce) {
  auto* header = AddHeader(5, u"Images");
  CToggleOnClick controller;
  controller.header = header;
  header->SetTagSink(&controller);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_tag"));
  // The button lies inside a row that reacts to releases itself, so one press must not be reported
  // by both.
  EXPECT_EQ(controller.clicks, 1);
  EXPECT_EQ(header->GetCollapsed(), 0);

  // A release on the row itself, beside the button, is a click of its own.
  DuiLib::TEventUI up;
  // Sent straight to the row, with no hit test that could pick the button instead.
  up.Type = DuiLib::UIEVENT_BUTTONUP;
  up.pSender = header;
  header->Event(up);
  EXPECT_EQ(controller.clicks, 2);
  // The second click folds the header again, which shows that each report flips it exactly once.
  EXPECT_EQ(header->GetCollapsed(), 1);

  header->TakeFocus(true);
  EXPECT_TRUE(header->IsItemFocused());
  EXPECT_TRUE(header->IsSelected());
}
