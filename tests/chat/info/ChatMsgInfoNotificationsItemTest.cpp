// The notifications row: its texts and the mute button's four names, the choices it reports
// (the user's only, once each), the option group of its own, the Up and Down keys between
// its controls and out of it, and a height that keeps every label whole at any width.

#include "chat/info/items/ChatMsgInfoNotificationsItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "chat/info/items/IChatMsgInfoNotificationsItemSink.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/OptionUI.h"
#include "module/ResourceText.h"
#include "support/chat/ChatMsgInfoNotificationsItemTestApi.h"

namespace {

using info_rows_test::RowsU8;

class CNotificationsRecorder final : public IChatMsgInfoNotificationsItemSink {
 public:
  void OnNotifyLevelChanged(int level) override {
    calls.push_back("level " + std::to_string(level));
  }
  void OnShowUnreadBadgeChanged(bool checked) override {
    calls.push_back(checked ? "badge on" : "badge off");
  }
  void OnMuteSessionClicked() override { calls.push_back("mute"); }
  std::vector<std::string> calls;
};

class ChatMsgInfoNotificationsItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  CChatMsgInfoNotificationsItem* AddNotifications(int level) {
    auto* row = AddRow<CChatMsgInfoNotificationsItem>(CChatMsgInfoItemBase::kSectionNotifications,
                                                      CChatMsgInfoItemBase::kSectionNotifications);
    row->SetSink(&sink);
    row->SetAccEventSink(&recorder);
    row->SelectLevel(level);
    row->SetMuteState(true, false);
    Layout();
    return row;
  }
  template <class T>
  static T* Part(CChatMsgInfoNotificationsItem* row, LPCTSTR name, LPCTSTR face) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
  }
  static DuiLib::COptionUI* Option(CChatMsgInfoNotificationsItem* row, LPCTSTR name) {
    return Part<DuiLib::COptionUI>(row, name, u"Option");
  }
  static std::string TextOf(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).View()); }

  CNotificationsRecorder sink;
};

}  // namespace

TEST_F(ChatMsgInfoNotificationsItemTest, ShowsItsTextsAndNamesTheMuteButtonByKindAndState) {
  CChatMsgInfoNotificationsItem* row = AddNotifications(1);
  struct Named {
    LPCTSTR option;
    UINT text;
  };
  for (const Named& n : {Named{u"option_all_messages", 12372},
                         Named{u"option_private_messages", 2154}, Named{u"option_nothing", 2156}}) {
    DuiLib::COptionUI* option = Option(row, n.option);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(RowsU8(option->GetText()), TextOf(n.text));
    const Vrel::CStringW accName =
        module_res::Formatted(12779, module_res::Text(n.text).GetString());
    EXPECT_EQ(RowsU8(option->GetAccProxyObject()->GetDisplayName()),
              pt::Utf16ToUtf8(accName.View()));
  }
  auto* check = row->GetBadgeCheckBox();
  ASSERT_NE(check, nullptr);
  const std::string checkText = RowsU8(check->GetText());
  EXPECT_EQ(checkText.rfind("<f 2>", 0), 0u) << checkText;
  EXPECT_NE(checkText.find("NOTIFICATION_TIP.SVG"), std::string::npos) << checkText;
  EXPECT_EQ(RowsU8(check->GetAccProxyObject()->GetDisplayName()), TextOf(12780));
  EXPECT_EQ(RowsU8(Part<DuiLib::CLabelUI>(row, u"lb_unread_message_badge", u"Label")->GetText()),
            TextOf(13074));
  EXPECT_EQ(RowsU8(Part<DuiLib::CLabelUI>(row, u"lb_push_notifications", u"Label")->GetText()),
            TextOf(13075));

  struct Mute {
    bool channel, muted;
    UINT text;
  };
  auto* mute = Part<DuiLib::CButtonUI>(row, u"btn_mute_session", u"Button");
  ASSERT_NE(mute, nullptr);
  for (const Mute& m : {Mute{true, true, 13455}, Mute{true, false, 13453}, Mute{false, true, 13456},
                        Mute{false, false, 13454}}) {
    row->SetMuteState(m.channel, m.muted);
    EXPECT_EQ(RowsU8(mute->GetText()), TextOf(m.text)) << m.channel << m.muted;
    EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::IsChannel(*row), m.channel);
    EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::IsMuted(*row), m.muted);
  }
}

TEST_F(ChatMsgInfoNotificationsItemTest, ReportsTheUsersChoicesOnceAndTheControllersNever) {
  CChatMsgInfoNotificationsItem* row = AddNotifications(1);
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*row), 1);

  ASSERT_TRUE(Option(row, u"option_private_messages")->Activate());
  Pump();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"level 2"}));
  EXPECT_FALSE(Option(row, u"option_all_messages")->IsSelected());

  // The controller's selection is shown, never reported; a level outside 1-3 changes nothing.
  sink.calls.clear();
  row->SelectLevel(3);
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*row), 3);
  row->SelectLevel(0);
  row->SelectLevel(4);
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*row), 3);
  row->GetBadgeCheckBox()->SetCheck(true, false);
  EXPECT_TRUE(sink.calls.empty());

  ASSERT_TRUE(row->GetBadgeCheckBox()->Activate());
  ASSERT_TRUE(Part<DuiLib::CButtonUI>(row, u"btn_mute_session", u"Button")->Activate());
  Pump();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"badge off", "mute"}));

  // Without a sink the choice is dropped.
  row->SetSink(nullptr);
  ASSERT_TRUE(Option(row, u"option_all_messages")->Activate());
  Pump();
  EXPECT_EQ(sink.calls.size(), 2u);
}

TEST_F(ChatMsgInfoNotificationsItemTest, TwoRowsInOneWindowKeepTheirOwnSelections) {
  CChatMsgInfoNotificationsItem* first = AddNotifications(1);
  CChatMsgInfoNotificationsItem* second = AddNotifications(3);
  const DuiLib::CDuiString firstGroup = Option(first, u"option_all_messages")->GetGroup();
  EXPECT_FALSE(firstGroup.IsEmpty());
  EXPECT_EQ(Option(first, u"option_nothing")->GetGroup(), firstGroup);
  EXPECT_NE(Option(second, u"option_all_messages")->GetGroup(), firstGroup);

  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*first), 1);
  ASSERT_TRUE(Option(second, u"option_private_messages")->Activate());
  Pump();
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*second), 2);
  EXPECT_EQ(ChatMsgInfoNotificationsItemTestApi::GetSelectedLevel(*first), 1);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"level 2"}));
}

TEST_F(ChatMsgInfoNotificationsItemTest, UpAndDownMoveBetweenItsControlsAndOutAtTheEnds) {
  AddNotifications(1);  // a row above, so the row under test has index 1
  CChatMsgInfoNotificationsItem* row = AddNotifications(2);
  DuiLib::CCheckBoxUI* check = row->GetBadgeCheckBox();
  DuiLib::COptionUI* all = Option(row, u"option_all_messages");
  DuiLib::COptionUI* priv = Option(row, u"option_private_messages");

  // Entering from above: the check box; from below: the selected option.
  row->TakeFocus(true);
  EXPECT_TRUE(check->IsFocused());
  EXPECT_TRUE(row->HasFocusedChild());
  row->TakeFocus(false);
  EXPECT_TRUE(priv->IsFocused());

  KeyDown(all, VK_UP);
  EXPECT_TRUE(check->IsFocused());
  KeyDown(check, VK_DOWN);
  EXPECT_TRUE(priv->IsFocused());
  EXPECT_TRUE(recorder.calls.empty());
  KeyDown(Option(row, u"option_nothing"), VK_DOWN);
  KeyDown(check, VK_UP);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"key 40 1", "key 38 1"}));

  // The mute button is no stop of the panel's keys.
  Part<DuiLib::CButtonUI>(row, u"btn_mute_session", u"Button")->SetFocus();
  EXPECT_FALSE(row->HasFocusedChild());
}

TEST_F(ChatMsgInfoNotificationsItemTest, ANarrowRowGrowsAndKeepsEveryLabelWhole) {
  CChatMsgInfoNotificationsItem* row = AddNotifications(1);
  const int wide = row->GetPos().bottom - row->GetPos().top;
  EXPECT_GT(wide, 0);
  EXPECT_EQ(wide, row->GetFixedHeight());

  ::SetWindowPos(Hwnd(), nullptr, 0, 0, 110, 300, SWP_NOMOVE | SWP_NOZORDER);
  Layout();
  Layout();
  const RECT narrow = row->GetPos();
  EXPECT_GT(narrow.bottom - narrow.top, wide);
  for (LPCTSTR name : {u"lb_unread_message_badge", u"chk_show_unread_badge",
                       u"lb_push_notifications", u"option_nothing", u"btn_mute_session"}) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    ASSERT_NE(control, nullptr);
    EXPECT_LE(control->GetPos().bottom, narrow.bottom) << pt::Utf16ToUtf8(name);
  }
}

TEST_F(ChatMsgInfoNotificationsItemTest, AControlTakingTheFocusScrollsItsRowIntoView) {
  // Rows below the fold: the more-options row's button and the notifications row's option.
  CChatMsgInfoNotificationsItem* first = AddNotifications(1);
  AddNotifications(1);
  AddNotifications(1);
  auto* more = AddRow<CChatMsgInfoMoreOptionItem>(CChatMsgInfoItemBase::kSectionMoreOptions,
                                                  CChatMsgInfoItemBase::kSectionMoreOptions);
  CChatMsgInfoNotificationsItem* last = AddNotifications(2);
  const RECT body = Body()->GetPos();
  ASSERT_GT(last->GetPos().bottom, body.bottom);

  NotifyFrom(Option(last, u"option_nothing"), DUI_MSGTYPE_SETFOCUS);
  Layout();
  EXPECT_EQ(last->GetPos().bottom, body.bottom);

  NotifyFrom(more->GetOptionButton(), DUI_MSGTYPE_SETFOCUS);
  Layout();
  EXPECT_GE(more->GetPos().top, body.top);
  EXPECT_LE(more->GetPos().bottom, body.bottom);

  NotifyFrom(Option(first, u"option_all_messages"), DUI_MSGTYPE_SETFOCUS);
  Layout();
  EXPECT_EQ(Body()->GetScrollPos().cy, 0);
}
