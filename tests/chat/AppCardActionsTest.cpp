// The action buttons of app cards in an open chat on the signed-in sim: how many buttons and
// menu entries an element's actions and limit make, the buttons' looks and widths, and what
// a press or a menu entry sends to the card manager.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateButtonActionsItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/ClickGuard.h"
#include "support/module/AppCardElementsTestApi.h"
#include "support/module/AppCardTestApi.h"
#include "testing/DrawMenus.h"
#include "testing/Process.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kActionsChat[] = u"alex@sim.local";

// A card of one actions element: `count` actions "A1", "A2", ... with their values "v1",
// ...; the element's limit when `limit` is set.
Json::Value ActionsCard(int count, const int* limit, int disabledAt = 0) {
  Json::Value element;
  element["type"] = 5;
  element["id"] = "acts";
  if (limit) element["limit"] = *limit;
  for (int i = 1; i <= count; ++i) {
    Json::Value action;
    action["text"] = "A" + std::to_string(i);
    action["value"] = "v" + std::to_string(i);
    action["style"] = i == disabledAt ? 3 : (i % 3);
    element["actions"].append(action);
  }
  Json::Value card;
  card["head"]["text"] = "Actions";
  card["body"].append(element);
  return card;
}

class AppCardActionsTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    const int three = 3, ten = 10, zero = 0, minusOne = -1;
    root["cards"]["acts-6"] = ActionsCard(6, nullptr);
    root["cards"]["acts-7"] = ActionsCard(7, nullptr, 7);
    root["cards"]["acts-limit-3"] = ActionsCard(5, &three, 4);
    root["cards"]["acts-limit-10"] = ActionsCard(6, &ten);
    root["cards"]["acts-limit-0"] = ActionsCard(3, &zero);
    root["cards"]["acts-limit-minus"] = ActionsCard(7, &minusOne);
    root["cards"]["acts-many"] = ActionsCard(10000, nullptr);
    Json::Value wide = ActionsCard(2, nullptr, 2);
    wide["body"][0]["actions"][0]["text"] =
        "Approve the whole launch checklist for every region at once";
    root["cards"]["acts-wide"] = wide;
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kActionsChat);
    ASSERT_NE(panel, nullptr);
    Skarn::ForgetLastClick();
  }
  void TearDown() override {
    pt::testing::ResetDrawMenus();
    MessagePanelFixture::TearDown();
  }
  // The actions item of the card the buddy just sent; null when there is none.
  CAppTemplateButtonActionsItem* Deliver(const WCHAR* cardId) {
    const std::u16string messageId = Host().Script().DeliverCard(kActionsChat, cardId);
    EXPECT_FALSE(messageId.empty());
    Pump();
    card = dynamic_cast<CAppTemplateMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
    if (!card) return nullptr;
    for (CAppTemplateSubBody* section : AppCardTestApi(card).Sections()) {
      CAppTemplateContentUI* column = AppCardTestApi::Column(section);
      for (int i = 0; column && i < column->GetCount(); ++i)
        if (auto* item = dynamic_cast<CAppTemplateButtonActionsItem*>(column->GetItemAt(i)))
          return item;
    }
    return nullptr;
  }
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const std::string& line : Host().App().Templates().Calls().Lines())
      if (line.rfind("SendButtonAction", 0) == 0) out.push_back(line);
    return out;
  }
  // A press and its notification, without the pump: the app's answer to an action rebuilds
  // the card on the next one.
  static void Click(DuiLib::CControlUI* button) {
    button->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  }

  CChatMsgPanel* panel = nullptr;
  CAppTemplateMsgItemUI* card = nullptr;
};

std::string ButtonText(DuiLib::CControlUI* control) {
  return pt::Utf16ToUtf8(control->GetText().View());
}

}  // namespace

TEST_F(AppCardActionsTest, TheLimitAndTheActionsGiveTheButtonsAndTheMenu) {
  struct Row {
    const WCHAR* card;
    std::vector<std::string> buttons;  // texts; "More" for the More button
    size_t menuEntries;
    std::string firstEntry;
  };
  const Row rows[] = {
      {u"acts-6", {"A1", "A2", "A3", "A4", "A5", "A6"}, 0, ""},
      {u"acts-7", {"A1", "A2", "A3", "A4", "A5", "More"}, 2, "A6"},
      {u"acts-limit-3", {"A1", "A2", "More"}, 3, "A3"},
      {u"acts-limit-10", {"A1", "A2", "A3", "A4", "A5", "A6"}, 0, ""},
      // No action would be reachable with no button: the More button stands alone.
      {u"acts-limit-0", {"More"}, 3, "A1"},
      // A limit the backend reports as -1 is a huge unsigned one: six at most.
      {u"acts-limit-minus", {"A1", "A2", "A3", "A4", "A5", "More"}, 2, "A6"},
      {u"acts-many", {"A1", "A2", "A3", "A4", "A5", "More"}, 9995, "A6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.card));
    CAppTemplateButtonActionsItem* item = Deliver(row.card);
    ASSERT_NE(item, nullptr);
    AppCardActionsTestApi api(item);
    std::vector<std::string> texts;
    for (DuiLib::CButtonUI* button : api.Buttons()) texts.push_back(ButtonText(button));
    EXPECT_EQ(texts, row.buttons);
    const bool more = row.menuEntries > 0;
    EXPECT_EQ(api.IsMore(api.Buttons().back()), more);
    ASSERT_EQ(api.MenuActions().size(), row.menuEntries);
    if (more) {
      EXPECT_EQ(api.MenuActions().begin()->first, 1);
      EXPECT_EQ(pt::Utf16ToUtf8(api.MenuActions().begin()->second.text.View()), row.firstEntry);
      EXPECT_EQ(api.MenuActions().rbegin()->first, static_cast<int>(row.menuEntries));
    }
    Vrel::CStringW spoken;
    item->GetAccessibleText(spoken);
    EXPECT_EQ(spoken.Right(2), Vrel::CStringW(u"\r\n"));
  }
}

TEST_F(AppCardActionsTest, ADisabledActionIsADisabledButtonOrMenuEntry) {
  CAppTemplateButtonActionsItem* item = Deliver(u"acts-limit-3");
  ASSERT_NE(item, nullptr);
  AppCardActionsTestApi api(item);
  const std::vector<DuiLib::CButtonUI*> buttons = api.Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(buttons[0]->IsEnabled());
  // Action 4 is the More menu's second entry.
  Click(buttons[2]);
  Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 3);
  EXPECT_EQ(pt::Utf16ToUtf8(menu->GetMenuItem(1)->strText.View()), "A3");
  EXPECT_TRUE(menu->GetMenuItem(1)->bEnabled);
  EXPECT_FALSE(menu->GetMenuItem(2)->bEnabled);
  EXPECT_TRUE(menu->GetMenuItem(3)->bEnabled);
  // The More button itself sends nothing.
  EXPECT_EQ(Requests(), std::vector<std::string>{});
  menu->HideMenu();
  CAppTemplateButtonActionsItem* seven = Deliver(u"acts-7");
  ASSERT_NE(seven, nullptr);
  EXPECT_FALSE(AppCardActionsTestApi(seven).MenuActions().at(2).enabled);
  CAppTemplateButtonActionsItem* wide = Deliver(u"acts-wide");
  ASSERT_NE(wide, nullptr);
  EXPECT_FALSE(AppCardActionsTestApi(wide).Buttons()[1]->IsEnabled());
}

TEST_F(AppCardActionsTest, ALongTextIsCutAtTheWidestButtonWithItsTooltipWhole) {
  struct Row {
    const char* name;
    DWORD major, minor;
    RECT padding;
  };
  const Row rows[] = {
      {"Windows 7 keeps the padding set before", 6, 1, {12, 0, 12, 0}},
      {"Windows 8.1", 6, 3, {10, 0, 10, 0}},
      {"Windows 10", 10, 0, {12, 0, 12, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor);
    CAppTemplateButtonActionsItem* item = Deliver(u"acts-wide");
    ASSERT_NE(item, nullptr);
    const std::vector<DuiLib::CButtonUI*> buttons = AppCardActionsTestApi(item).Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    DuiLib::CButtonUI* wide = buttons[0];
    EXPECT_FALSE(wide->IsAutoWidth());
    EXPECT_EQ(wide->GetFixedWidth(), CAppTemplateButtonActionsItem::kMaxButtonWidth);
    EXPECT_EQ(ButtonText(wide), "Approve the whole launch checklist for every region at once");
    EXPECT_EQ(pt::Utf16ToUtf8(wide->GetToolTip().View()), ButtonText(wide));
    EXPECT_TRUE(wide->GetTextStyle() & DT_END_ELLIPSIS);
    const RECT pad = wide->GetTextPadding();
    EXPECT_EQ(pad.left, row.padding.left);
    EXPECT_EQ(pad.right, row.padding.right);
    // A short text keeps its own width.
    EXPECT_TRUE(buttons[1]->IsAutoWidth());
  }
  pt::testing::ResetProcessHooks();
}

TEST_F(AppCardActionsTest, ADoubleClickSendsOnceAndAMenuEntrySendsWhatItsButtonWould) {
  CAppTemplateButtonActionsItem* item = Deliver(u"acts-7");
  ASSERT_NE(item, nullptr);
  AppCardActionsTestApi api(item);
  Host().App().Templates().Calls().Clear();
  DuiLib::CButtonUI* first = api.Buttons()[0];
  Click(first);
  Click(first);
  const std::vector<std::string> once = Requests();
  // The app's answer replaces the card's message, which the row shows again.
  Pump();
  item = Deliver(u"acts-7");
  ASSERT_NE(item, nullptr);
  api = AppCardActionsTestApi(item);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_NE(once[0].find(",acts,v1)"), std::string::npos) << once[0];
  // Action 6 is the menu's first entry; its request is the one a button of it would send.
  Skarn::ForgetLastClick();
  Click(api.Buttons().back());
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  Host().App().Templates().Calls().Clear();
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(1));
  const std::vector<std::string> entry = Requests();
  ASSERT_EQ(entry.size(), 1u);
  std::string expected = once[0];
  expected.replace(expected.find(",v1)"), 4, ",v6)");
  // Another message of the same card: only the message id differs.
  EXPECT_EQ(entry[0].substr(entry[0].find(",acts,")), expected.substr(expected.find(",acts,")));
  Pump();
}
