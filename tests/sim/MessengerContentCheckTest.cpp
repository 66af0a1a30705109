// The messenger's content policy over a text about to be sent: the data set's words with
// their verdicts, found in any letter case, the word that stands first in the text deciding.

#include "MessengerTestSupport.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "host/MessageItemRecords.h"
#include "sim/messenger/SimMessengerData.h"

namespace {

constexpr const char* kContentCheckData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x"}],
  "messenger": {"contentCheck": {"secret": 2, "draft": 1, "banned": 3}}
})";

class MessengerContentCheckTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kContentCheckData; }
};

TEST_F(MessengerContentCheckTest, TheFirstPolicyWordInTheTextGivesTheVerdict) {
  struct Row {
    const char* name;
    const char16_t* text;
    int code;
    const char16_t* details;
  };
  const Row rows[] = {
      {"no word", u"see you at ten", 0, u""},
      {"a word", u"the secret plan", 2, u"secret"},
      {"another letter case, named as written", u"The SeCrEt plan", 2, u"SeCrEt"},
      {"the word standing first wins", u"a draft of the banned plan", 1, u"draft"},
      {"whatever the data set's order", u"banned: the draft", 3, u"banned"},
      {"a word inside another", u"topsecretly", 2, u"secret"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ns_kavo_messager::ContentPolicyResult result;
    result.details = u"stale";
    EXPECT_EQ(messenger->CheckContentPolicy(u"ann@x", row.text, result), row.code);
    EXPECT_EQ(result.code, row.code);
    EXPECT_EQ(result.details, row.details);
  }
}

TEST_F(MessengerContentCheckTest, AReportIsTakenAtOnceForANamedMessage) {
  ns_kavo_messager::ContentPolicyReport report;
  report.sessionId = u"ann@x";
  report.result.code = 1;
  EXPECT_FALSE(messenger->ReportContentPolicy(report)) << "no message to apply to";
  report.messageId = u"m1";
  EXPECT_TRUE(messenger->ReportContentPolicy(report));
}

TEST(MessengerContentCheckDataTest, AVerdictMustBeAnInteger) {
  const char* texts[] = {
      R"({"messenger": {"contentCheck": {"secret": "2"}}})",
      R"({"messenger": {"contentCheck": {"": 2}}})",
      R"({"messenger": {"contentCheck": [2]}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Json::Value root;
    std::string errs;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string source = text;
    ASSERT_TRUE(reader->parse(source.data(), source.data() + source.size(), &root, &errs));
    sim::SimMessengerData data;
    std::string error;
    EXPECT_FALSE(sim::ReadSimMessengerData(root, u"", data, error));
    EXPECT_NE(error.find("contentCheck"), std::string::npos) << error;
  }
}

}  // namespace
