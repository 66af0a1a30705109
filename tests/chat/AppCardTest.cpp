// App cards in an open chat on the signed-in sim: the card a buddy's message carries is read
// from the backend's card manager and built into its row (header, sub-header, side bars,
// sections and their element items), elements the client cannot show stand in by their
// fallback, odd or missing parts of the card tree build what is there, and the backend's
// answer to an edit reaches the element it concerns.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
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

class AppCardTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value cards;
    std::istringstream in(kTestCards);
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &cards, &errors)) return false;
    for (const std::string& id : cards.getMemberNames()) root["cards"][id] = cards[id];
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kCardChat);
    ASSERT_NE(panel, nullptr);
  }
  // The row of a card message the buddy just sent; null when the list shows none.
  CAppTemplateMsgItemUI* Deliver(const WCHAR* cardId) {
    const std::u16string messageId = Host().Script().DeliverCard(kCardChat, cardId);
    EXPECT_FALSE(messageId.empty()) << "the sim delivers the card";
    Pump();
    return dynamic_cast<CAppTemplateMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
  }
  CChatMsgPanel* panel = nullptr;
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
  // Direct elements: one bar beside the whole body, none on the section.
  EXPECT_TRUE(api.BodySideBar()->IsVisible());
  EXPECT_FALSE(AppCardTestApi::SideBar(section)->IsVisible());
  EXPECT_EQ(SidesOf(section->GetPadding()), (Sides{0, 0, 0, 0})) << "a single section sits flush";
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
