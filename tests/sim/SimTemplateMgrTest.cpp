// The simulated card manager over the data set's cards: a card message reads its own copy of
// the card through the interface tree, null parts stay null, a value changed by the manager
// shows at the next read, and the data set's bad cards are refused with their place.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/IMessageTemplate.h"
#include "host/IMessageTemplateAttachments.h"
#include "host/IMessageTemplateBody.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateFields.h"
#include "host/IMessageTemplateFileInfo.h"
#include "host/IMessageTemplateHead.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateStyle.h"
#include "host/IMessageTemplateSubBody.h"
#include "host/IMessageTemplateText.h"
#include "host/TemplateStyledSegment.h"
#include "sim/SimTemplateMgr.h"

namespace {

using namespace ns_kavo_messager;

sim::SimCardSet ReadCards(const char* text, std::string* error = nullptr) {
  Json::Value root;
  std::string errors;
  std::istringstream in(text);
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) << errors;
  sim::SimCardSet cards;
  std::string ignored;
  if (!sim::ReadSimCards(root, &cards, error ? error : &ignored)) cards.clear();
  return cards;
}

constexpr const char* kCards = R"({"cards": {
  "c": {"head": {"text": "Head", "style": {"color": "#112233", "bold": true}},
    "body": [null,
      {"type": 1, "id": "m", "text": "hello", "editable": true},
      {"type": 3, "id": "f", "fields": [null, {"key": "Due", "value": "Thursday", "editable": true}]},
      {"elements": [{"type": 1, "id": "inner", "text": "in a section"}], "sideBarColor": "#445566"}]}
}})";

TEST(SimTemplateMgr, ACardMessageReadsItsOwnCopyOfTheCard) {
  sim::SimTemplateMgr mgr;
  mgr.SetCards(ReadCards(kCards));
  EXPECT_FALSE(mgr.AttachCard(u"s", u"m-0", u"no-such-card"));
  ASSERT_TRUE(mgr.AttachCard(u"s", u"m-1", u"c"));
  ASSERT_TRUE(mgr.AttachCard(u"s", u"m-2", u"c"));
  EXPECT_EQ(mgr.CardMessages(u"s"), (std::vector<std::u16string>{u"m-1", u"m-2"}));
  EXPECT_EQ(mgr.GetTemplateMessage(u"s", u"m-3"), nullptr);
  EXPECT_EQ(mgr.GetTemplateMessage(nullptr, u"m-1"), nullptr);

  IMessageTemplate* card = mgr.GetTemplateMessage(u"s", u"m-1");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetSideBar(), nullptr) << "the card has no side bar";
  ASSERT_NE(card->GetHead(), nullptr);
  EXPECT_EQ(card->GetHead()->GetSubHead(), nullptr);
  std::vector<IMessageTemplateBase*> elements;
  ASSERT_TRUE(card->GetBody()->GetElements(elements));
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_EQ(elements[0], nullptr) << "a null element stays null";
  EXPECT_NE(dynamic_cast<IMessageTemplateMessage*>(elements[1]), nullptr);
  auto* fields = dynamic_cast<IMessageTemplateFields*>(elements[2]);
  ASSERT_NE(fields, nullptr);
  std::vector<IMessageTemplateField*> list;
  ASSERT_TRUE(fields->GetFields(list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_NE(dynamic_cast<IMessageTemplateSubBody*>(elements[3]), nullptr);
  EXPECT_EQ(elements[3]->GetType(), 0) << "a section answers no element type";

  // The manager changes one message's copy; the other keeps the data set's value.
  EXPECT_TRUE(mgr.IsElementEditable(u"s", u"m-1", u"f", u"Due"));
  EXPECT_FALSE(mgr.IsElementEditable(u"s", u"m-1", u"f", u"due"));
  EXPECT_TRUE(mgr.SetElementValue(u"s", u"m-1", u"f", u"Due", u"Friday"));
  EXPECT_FALSE(mgr.SetElementValue(u"s", u"m-1", u"f", u"Nope", u"x"));
  std::u16string value;
  ASSERT_TRUE(list[1]->GetValue(value));
  EXPECT_EQ(value, u"Friday");
  ASSERT_TRUE(mgr.GetElementValue(u"s", u"m-2", u"f", u"Due", &value));
  EXPECT_EQ(value, u"Thursday");
  ASSERT_TRUE(mgr.GetElementValue(u"s", u"m-1", u"inner", u"", &value));
  EXPECT_EQ(value, u"in a section");
}

TEST(SimTemplateMgr, AttachmentsAndFootersAnswerWhatTheDataGives) {
  sim::SimTemplateMgr mgr;
  mgr.SetCards(ReadCards(R"({"cards": {"a": {"body": [{"elements": [
      {"type": 4, "file": {"title": {"text": "notes", "style": {"italic": true}}},
       "extension": "pdf", "size": 12288, "link": "https://l", "preview": "https://p"},
      {"type": 4}],
    "footer": {"text": "t", "icon": "https://i", "time": 5, "segments": [{"text": "s"}]}}]}}})"));
  ASSERT_TRUE(mgr.AttachCard(u"s", u"m", u"a"));
  std::vector<IMessageTemplateBase*> sections;
  ASSERT_TRUE(mgr.GetTemplateMessage(u"s", u"m")->GetBody()->GetElements(sections));
  auto* section = dynamic_cast<IMessageTemplateSubBody*>(sections.at(0));
  ASSERT_NE(section, nullptr);
  std::vector<TemplateStyledSegment> pieces;
  ASSERT_TRUE(section->GetFooterStyledSegments(pieces));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(std::u16string(pieces[0].text.View()), u"s");
  std::vector<IMessageTemplateBase*> elements;
  section->GetElements(elements);
  ASSERT_EQ(elements.size(), 2u);
  auto* full = dynamic_cast<IMessageTemplateAttachments*>(elements[0]);
  auto* bare = dynamic_cast<IMessageTemplateAttachments*>(elements[1]);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(bare, nullptr);
  ASSERT_NE(full->GetFileInfo(), nullptr);
  IMessageTemplateText* title = full->GetFileInfo()->GetTitle();
  ASSERT_NE(title, nullptr);
  std::u16string text;
  ASSERT_TRUE(title->GetText(text));
  EXPECT_EQ(text, u"notes");
  int italic = 0;
  ASSERT_NE(title->GetStyle(), nullptr);
  title->GetStyle()->GetItalic(italic);
  EXPECT_EQ(italic, 1);
  EXPECT_EQ(full->GetFileInfo()->GetDescription(), nullptr);
  ULONGLONG size = 0;
  EXPECT_TRUE(full->GetFileSize(size));
  EXPECT_EQ(size, 12288u);
  ASSERT_TRUE(full->GetPreviewUrl(text));
  EXPECT_EQ(text, u"https://p");
  // What the data leaves out cannot be read.
  EXPECT_EQ(bare->GetFileInfo(), nullptr);
  EXPECT_FALSE(bare->GetFileSize(size));
  EXPECT_FALSE(bare->GetPreviewUrl(text));
  EXPECT_FALSE(bare->GetLinkUrl(text));
}

TEST(SimTemplateMgr, EditsAreRefusedWithoutAnswersAndLogged) {
  sim::SimTemplateMgr mgr;
  mgr.SetCards(ReadCards(kCards));
  ASSERT_TRUE(mgr.AttachCard(u"s", u"m-1", u"c"));
  TemplateFieldEdit edit{u"s", u"m-1", u"f", u"Due", u"Thursday", u"Friday", u""};
  EXPECT_EQ(mgr.EditFieldValue(edit), 0);
  ASSERT_FALSE(mgr.Calls().Lines().empty());
  EXPECT_EQ(mgr.Calls().Lines().back(), "EditFieldValue(s,m-1,f,Due,Thursday,Friday)");
}

TEST(SimTemplateMgr, BadCardsAreRefusedWithTheirPlace) {
  struct Row {
    const char* name;
    const char* text;
    const char* place;
  };
  const Row rows[] = {
      {"cards not an object", R"({"cards": []})", "cards."},
      {"a head that is no object", R"({"cards": {"c": {"head": "x"}}})", "cards.c.head"},
      {"a type that is no number", R"({"cards": {"c": {"body": [{"type": "1"}]}}})",
       "cards.c.body[0].type"},
      {"fields that are no list", R"({"cards": {"c": {"body": [{"type": 3, "fields": 1}]}}})",
       "cards.c.body[0].fields"},
      {"a file that is no object", R"({"cards": {"c": {"body": [{"type": 4, "file": 1}]}}})",
       "cards.c.body[0].file"},
      {"a size that is no number", R"({"cards": {"c": {"body": [{"type": 4, "size": "1"}]}}})",
       "cards.c.body[0].size"},
      {"footer pieces that are no list",
       R"({"cards": {"c": {"body": [{"elements": [], "footer": {"segments": 1}}]}}})",
       "cards.c.body[0].footer.segments"},
      {"actions that are no list", R"({"cards": {"c": {"body": [{"type": 5, "actions": {}}]}}})",
       "cards.c.body[0].actions"},
      {"an action style that is no number",
       R"({"cards": {"c": {"body": [{"type": 5, "actions": [{"style": "1"}]}]}}})",
       "cards.c.body[0].actions[0].style"},
      {"an option source without an object",
       R"({"cards": {"c": {"body": [{"type": 2, "source": 1}]}}})", "cards.c.body[0].source"},
      {"an option that is no object",
       R"({"cards": {"c": {"body": [{"type": 2, "source": {"groups": [{"options": [1]}]}}]}}})",
       "cards.c.body[0].source.groups[0].options[0]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_TRUE(ReadCards(row.text, &error).empty());
    EXPECT_NE(error.find(row.place), std::string::npos) << error;
  }
}

}  // namespace
