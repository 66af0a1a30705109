// The data set's reactions of a message: who reacted with each emoji and when, and the stale
// mark; a malformed entry names its place.

#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>
#include <string>

#include "sim/messenger/SimMessengerData.h"

namespace {

bool ReadReactionData(const std::string& reactions, sim::SimMessengerData& data,
                      std::string& error) {
  const std::string source =
      R"({"buddies": [{"jid": "b@x", "name": "B"}], "sessions": [{"id": "b@x"}], "messages": [{"session": "b@x", "id": "m1",)"
      R"( "sender": "b@x", "body": "hi", "time": 1, )" +
      reactions + "}]}";
  Json::Value root;
  std::string errs;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  if (!reader->parse(source.data(), source.data() + source.size(), &root, &errs)) {
    error = errs;
    return false;
  }
  return sim::ReadSimMessengerData(root, u"", data, error);
}

TEST(MessengerReactionsDataTest, ReactorsAndTheStaleMarkAreRead) {
  sim::SimMessengerData data;
  std::string error;
  ASSERT_TRUE(ReadReactionData(
      R"("reactionsStale": true, "reactions": {"\ud83d\udc4d": [["b@x", 5], ["me@x", 3]]})", data,
      error))
      << error;
  ASSERT_EQ(data.messages.size(), 1u);
  const sim::SimMessageData& m = data.messages[0];
  EXPECT_TRUE(m.reactionsStale);
  ASSERT_EQ(m.reactions.count(u"\U0001F44D"), 1u);
  const ns_kavo_messager::EmojiReactorList& reactors = m.reactions.at(u"\U0001F44D");
  ASSERT_EQ(reactors.size(), 2u);
  EXPECT_EQ(reactors[1].first, u"me@x");
  EXPECT_EQ(reactors[1].second, 3);
}

TEST(MessengerReactionsDataTest, AMalformedEntryNamesItsPlace) {
  const char* bad[] = {
      R"("reactions": [])",
      R"("reactions": {"": [["b@x", 1]]})",
      R"("reactions": {"x": {}})",
      R"("reactions": {"x": [["b@x"]]})",
      R"("reactions": {"x": [["", 1]]})",
      R"("reactions": {"x": [["b@x", "1"]]})",
      R"("reactionsStale": 1)",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    sim::SimMessengerData data;
    std::string error;
    EXPECT_FALSE(ReadReactionData(text, data, error));
    EXPECT_NE(error.find("messages[0].reactions"), std::string::npos) << error;
  }
}

}  // namespace
