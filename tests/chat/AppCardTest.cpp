// App cards in an open chat on the signed-in sim: the card a buddy's message carries is read
// from the backend's card manager and built into its row (header, sub-header, side bars,
// sections and their element items), elements the client cannot show stand in by their
// fallback, odd or missing parts of the card tree build what is there, and the backend's
// answer to an edit reaches the element it concerns.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppCardChatFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentItem.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/items/cards/SharedLinkMenu.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/AppCardTestApi.h"

namespace {

constexpr WCHAR kCardChat[] = u"alex@sim.local";

// A rectangle's left, top, right and bottom.
using Sides = std::vector<LONG>;
Sides SidesOf(const RECT& rc) { return {rc.left, rc.top, rc.right, rc.bottom}; }

// Cards beside the data set's, by id.
constexpr const char* kTestCards = R"({
  "fallback": {"head": {"text": "Fallbacks"}, "body": [
    {"type": 1, "supported": false, "fallback": "Update to see this"},
    {"type": 9, "id": "odd"},
    {"type": 1, "id": "m", "text": "shown"}]},
  "nested": {"head": {"text": "Nested"}, "sideBar": {"mode": 1, "color": "#123456"}, "body": [
    {"elements": [{"elements": [{"type": 1, "text": "deep"}]}, {"type": 1, "text": "outer"}]}]},
  "nulls": {"head": {"text": "Nulls"}, "body": [
    null, {"type": 3, "id": "f", "fields": [null, {"key": "K", "value": "V"}]}]},
  "empty-text": {"head": {"text": "Empty"}, "body": [
    {"type": 1, "id": "e", "text": ""}, {"type": 1, "id": "x", "text": "x"}]},
  "four-fields": {"head": {"text": "Four"}, "body": [
    {"type": 3, "id": "f4", "fields": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"},
      {"key": "c", "value": "3"}, {"key": "d", "value": "4"}]}]},
  "headless": {"body": [{"type": 1, "text": "no head"}]},
  "bodiless": {"head": {"text": "No body"}, "sideBar": {"mode": 0, "color": "#zz"}},
  "sections": {"head": {"text": "Sections"}, "sideBar": {"mode": 1, "color": "#0E71EB"},
    "body": [{"elements": [{"type": 1, "text": "one"}], "sideBarColor": "#112233"},
             {"elements": [{"type": 1, "text": "two"}], "sideBarColor": "#445566"}]},
  "one-bar": {"head": {"text": "One bar"}, "sideBar": {"mode": 0, "color": "#0E71EB"},
    "body": [{"elements": [{"type": 1, "text": "one"}]}, {"elements": [{"type": 1, "text": "two"}]}]},
  "edits": {"head": {"text": "Edits"}, "body": [
    {"type": 1, "id": "m", "text": "editable", "editable": true},
    {"type": 1, "id": "n", "text": "fixed"},
    {"type": 3, "id": "f", "fields": [{"key": "Due", "value": "Thursday", "editable": true},
      {"key": "Note", "value": "kept"}]}]}
})";

class AppCardTest : public pt::test::AppCardChatFixture {
 protected:
  AppCardTest() : AppCardChatFixture(kTestCards) {}
  // The element items of a section, in column order.
  static std::vector<CAppTemplateContentItem*> Items(CAppTemplateSubBody* section) {
    std::vector<CAppTemplateContentItem*> items;
    CAppTemplateContentUI* column = AppCardTestApi::Column(section);
    for (int i = 0; column && i < column->GetCount(); ++i)
      if (auto* item = dynamic_cast<CAppTemplateContentItem*>(column->GetItemAt(i)))
        items.push_back(item);
    return items;
  }
  static std::vector<int> Kinds(CAppTemplateSubBody* section) {
    std::vector<int> kinds;
    for (CAppTemplateContentItem* item : Items(section)) kinds.push_back(item->m_nKind);
    return kinds;
  }
  static std::vector<std::u16string> Values(CAppTemplateSubBody* section) {
    std::vector<std::u16string> values;
    for (CAppTemplateContentItem* item : Items(section))
      values.emplace_back(item->GetValueText().GetString());
    return values;
  }
};

TEST_F(AppCardTest, TheStandUpCardBuildsItsLinesBarAndOneSection) {
  CAppTemplateMsgItemUI* card = Deliver(u"card-standup");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetItemType(), CMessageItemBase::kItemAppCard);
  AppCardTestApi api(card);
  ASSERT_NE(api.Header(), nullptr);
  EXPECT_TRUE(api.Header()->IsVisible());
  EXPECT_EQ(std::u16string(api.Header()->GetText().GetData()), u"Stand-up summary");
  EXPECT_TRUE(api.SubHeader()->IsVisible());
  ASSERT_EQ(api.Sections().size(), 1u);
  CAppTemplateSubBody* section = api.Sections()[0];
  EXPECT_EQ(Kinds(section), (std::vector<int>{AppTemplateElement_Message, AppTemplateElement_Field,
                                              AppTemplateElement_Field, AppTemplateElement_Field}));
  // Direct elements: one bar beside the whole body, none on the section.
  EXPECT_TRUE(api.BodySideBar()->IsVisible());
  EXPECT_FALSE(AppCardTestApi::SideBar(section)->IsVisible());
  EXPECT_EQ(SidesOf(section->GetPadding()), (Sides{0, 0, 0, 0})) << "a single section sits flush";
}

TEST_F(AppCardTest, ElementsBuildTheItemsTheirKindsSay) {
  struct Row {
    const char* name;
    const WCHAR* card;
    std::vector<int> kinds;
    std::vector<std::u16string> values;
    LONG columnTop;
  };
  const Row rows[] = {
      {.name = "an unsupported element shows its fallback, an unknown type adds nothing",
       .card = u"fallback",
       .kinds = {AppTemplateElement_Text, AppTemplateElement_Message},
       .values = {u"Update to see this", u"shown"},
       .columnTop = 4},
      {.name = "a section inside a section is no element",
       .card = u"nested",
       .kinds = {AppTemplateElement_Message},
       .values = {u"outer"},
       .columnTop = 4},
      {.name = "null elements and fields are passed over",
       .card = u"nulls",
       .kinds = {AppTemplateElement_Field},
       .values = {u"V"},
       .columnTop = 0},
      {.name = "a message without text adds nothing",
       .card = u"empty-text",
       .kinds = {AppTemplateElement_Message},
       .values = {u"x"},
       .columnTop = 4},
      {.name = "four fields give four field items",
       .card = u"four-fields",
       .kinds = {AppTemplateElement_Field, AppTemplateElement_Field, AppTemplateElement_Field,
                 AppTemplateElement_Field},
       .values = {u"1", u"2", u"3", u"4"},
       .columnTop = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CAppTemplateMsgItemUI* card = Deliver(row.card);
    ASSERT_NE(card, nullptr);
    AppCardTestApi api(card);
    ASSERT_EQ(api.Sections().size(), 1u);
    CAppTemplateSubBody* section = api.Sections()[0];
    EXPECT_EQ(Kinds(section), row.kinds);
    EXPECT_EQ(Values(section), row.values);
    EXPECT_EQ(AppCardTestApi::Column(section)->GetInset().top, row.columnTop);
  }
}

TEST_F(AppCardTest, FieldItemsArePaddedAndCarryTheirElementsId) {
  CAppTemplateMsgItemUI* card = Deliver(u"four-fields");
  ASSERT_NE(card, nullptr);
  AppCardTestApi api(card);
  ASSERT_EQ(api.Sections().size(), 1u);
  const auto items = Items(api.Sections()[0]);
  ASSERT_EQ(items.size(), 4u);
  for (CAppTemplateContentItem* item : items) {
    EXPECT_EQ(SidesOf(item->GetPadding()), (Sides{0, 4, 0, 4}));
    EXPECT_EQ(std::u16string(item->GetElementId().GetString()), u"f4");
    EXPECT_EQ(std::u16string(item->m_strSessionId.GetString()), kCardChat);
    EXPECT_EQ(item->GetCardParser(), card->GetParser());
  }
}

TEST_F(AppCardTest, MissingPartsOfTheCardBuildWhatIsThere) {
  {
    SCOPED_TRACE("no head: no header line, the body still builds");
    CAppTemplateMsgItemUI* card = Deliver(u"headless");
    ASSERT_NE(card, nullptr);
    AppCardTestApi api(card);
    EXPECT_FALSE(api.Header()->IsVisible());
    EXPECT_FALSE(api.SubHeader()->IsVisible());
    EXPECT_EQ(api.Sections().size(), 1u);
    EXPECT_TRUE(api.BodySideBar()->IsVisible()) << "no side bar object: the default bar";
    EXPECT_EQ(api.BodySideBar()->GetVerticalSideBarColor(), 0xFF0E71EBu);
  }
  {
    SCOPED_TRACE("no body, a colour that is no colour");
    CAppTemplateMsgItemUI* card = Deliver(u"bodiless");
    ASSERT_NE(card, nullptr);
    AppCardTestApi api(card);
    EXPECT_TRUE(api.Header()->IsVisible());
    EXPECT_FALSE(api.Body()->IsVisible());
    EXPECT_TRUE(api.Sections().empty());
  }
}

TEST_F(AppCardTest, SectionsDrawTheirOwnBarsUnlessTheCardHasOne) {
  struct Row {
    const char* name;
    const WCHAR* card;
    bool bodyBar;
    bool sectionBars;
  };
  for (const Row& row : {Row{"section mode", u"sections", false, true},
                         Row{"one bar beside the body", u"one-bar", true, false}}) {
    SCOPED_TRACE(row.name);
    CAppTemplateMsgItemUI* card = Deliver(row.card);
    ASSERT_NE(card, nullptr);
    AppCardTestApi api(card);
    ASSERT_EQ(api.Sections().size(), 2u);
    EXPECT_EQ(api.BodySideBar()->IsVisible(), row.bodyBar);
    for (CAppTemplateSubBody* section : api.Sections()) {
      EXPECT_EQ(SidesOf(section->GetPadding()), (Sides{0, 4, 0, 4}));
      EXPECT_EQ(AppCardTestApi::SideBar(section)->IsVisible(), row.sectionBars);
    }
  }
  CAppTemplateMsgItemUI* card = Deliver(u"sections");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(AppCardTestApi::SideBar(AppCardTestApi(card).Sections()[1])->GetVerticalSideBarColor(),
            0xFF445566u);
}

TEST_F(AppCardTest, AnEditAnswerFindsOnlyAnEditableItemOfItsElementAndKey) {
  CAppTemplateMsgItemUI* card = Deliver(u"edits");
  ASSERT_NE(card, nullptr);
  CAppTemplateSubBody* section = AppCardTestApi(card).Sections().at(0);
  const auto items = Items(section);
  ASSERT_EQ(items.size(), 4u);
  struct Row {
    const char* name;
    const WCHAR* element;
    const WCHAR* key;
    CAppTemplateContentItem* found;
  };
  const Row rows[] = {
      {"the editable message", u"m", u"", items[0]},
      {"a message that is not editable", u"n", u"", nullptr},
      {"an empty key is never a field", u"f", u"", nullptr},
      {"the editable field of the key", u"f", u"Due", items[2]},
      {"keys compare exactly", u"f", u"due", nullptr},
      {"a field that is not editable", u"f", u"Note", nullptr},
      {"another element's key", u"m", u"Due", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(section->FindContentItem(row.element, row.key), row.found);
  }
}

TEST_F(AppCardTest, TheBackendsAnswerToAnEditReachesTheField) {
  CAppTemplateMsgItemUI* card = Deliver(u"edits");
  ASSERT_NE(card, nullptr);
  CAppTemplateContentItem* due =
      AppCardTestApi(card).Sections().at(0)->FindContentItem(u"f", u"Due");
  ASSERT_NE(due, nullptr);
  AppCardEditResult result;
  result.sessionId = kCardChat;
  result.messageId = card->GetMessageId();
  result.elementId = u"f";
  result.fieldKey = u"Due";
  result.text = u"Friday";
  SendHub<kNotifyListAppCardFieldEdited>(&result, 1);
  EXPECT_EQ(std::u16string(due->GetValueText().GetString()), u"Friday");
  result.fieldKey = u"Note";
  result.text = u"changed";
  SendHub<kNotifyListAppCardFieldEdited>(&result, 1);
  EXPECT_EQ(Values(AppCardTestApi(card).Sections().at(0)).back(), u"kept")
      << "a field that is not editable takes no answer";
}

TEST_F(AppCardTest, ShownCardsHoldTheSharedLinkMenuWhileTheyLast) {
  CAppTemplateMsgItemUI* first = Deliver(u"headless");
  CAppTemplateMsgItemUI* second = Deliver(u"bodiless");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  EXPECT_NE(menu, nullptr) << "the first card shown made it";
  ASSERT_TRUE(panel->GetListHelper().GetItemBuilder()->RemoveItem(
      panel->FindSubControl(u"chat_msg_panel_msg_list"), first));
  Pump();
  EXPECT_EQ(GetSharedLinkMenu(), menu) << "the second card still holds it";
}

TEST_F(AppCardTest, TheSectionFollowsItsColumnWhenAValueIsExpanded) {
  CAppTemplateMsgItemUI* card = Deliver(u"card-standup");
  ASSERT_NE(card, nullptr);
  CAppTemplateSubBody* section = AppCardTestApi(card).Sections().at(0);
  const auto items = Items(section);
  ASSERT_EQ(items.size(), 4u);
  // The section laid out where the list put it, as wide as it is.
  const RECT place = {0, 0, 500, 4000};
  section->SetPos(place);
  const int folded = section->GetFixedHeight(true);
  const RECT column = AppCardTestApi::Column(section)->GetPos();
  EXPECT_EQ(folded, column.bottom - column.top) << "the section is as tall as its column";
  DuiLib::CControlUI* showMore = items[3]->FindSubControl(u"btn_show_more");
  ASSERT_NE(showMore, nullptr);
  ASSERT_TRUE(showMore->IsVisible()) << "the long value folds";
  showMore->GetManager()->SendNotify(showMore, DUI_MSGTYPE_CLICK);
  section->SetPos(place);
  EXPECT_GT(section->GetFixedHeight(true), folded);
  const RECT grown = AppCardTestApi::Column(section)->GetPos();
  EXPECT_EQ(section->GetFixedHeight(true), grown.bottom - grown.top);
}

TEST(AppCardItem, ACardNeedsAMessageIdAndText) {
  CAppTemplateMsgItemUI card(nullptr, nullptr);
  EXPECT_FALSE(card.UpdateCard(u"", u"text"));
  EXPECT_FALSE(card.UpdateCard(u"m-1", u""));
}

TEST(AppCardElementBase, AnElementFindsTheCardsParserOnlyOnceAttached) {
  struct Element : CAppTemplateElementBase {};
  Element element;
  EXPECT_EQ(element.GetCardParser(), nullptr) << "no card yet";
  DuiLib::CControlUI other;
  element.m_pOwner = &other;
  EXPECT_EQ(element.GetCardParser(), nullptr) << "an owner that is no card";
  CAppTemplateMsgItemUI card(nullptr, nullptr);
  element.m_pOwner = &card;
  EXPECT_EQ(element.GetCardParser(), card.GetParser());
}

}  // namespace
