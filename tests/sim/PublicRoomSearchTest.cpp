// The messenger's public channel search over the data set's public channels, and the join:
// what a search finds and when its answer arrives, what a cancel or a newer search drops,
// and what a join changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/IKavoPublicRoomSearchSink.h"
#include "sim/SimHostFixture.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace {

constexpr const char* kRoomData = R"({
  "user": {"jid": "me@sim.local"},
  "buddies": [{"jid": "me@sim.local", "name": "Me"}, {"jid": "ann@sim.local", "name": "Ann"}],
  "sessions": [
    {"id": "design@groups", "group": true, "name": "Design Studio", "public": true,
     "members": ["ann@sim.local"]},
    {"id": "studio-b@groups", "group": true, "name": "STUDIO b", "public": true},
    {"id": "private@groups", "group": true, "name": "Private Studio",
     "members": ["ann@sim.local", "me@sim.local"]},
    {"id": "news@groups", "group": true, "name": "News", "public": true}
  ]
})";

class Sink : public ns_kavo_messager::IKavoPublicRoomSearchSink {
 public:
  int OnSearchResult(int result, INT_PTR a, INT_PTR b) override {
    calls.push_back("OnSearchResult(" + std::to_string(result) + "," + std::to_string(a) + "," +
                    std::to_string(b) + ")");
    return 0;
  }
  int OnJoinChannelResult(const WCHAR* id, int result) override {
    calls.push_back("OnJoinChannelResult(" + pt::Utf16ToUtf8(id) + "," + std::to_string(result) +
                    ")");
    return 0;
  }
  std::vector<std::string> calls;
};

class PublicRoomSearchTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kRoomData; }
  void TearDown() override {
    Rooms().SetSink(nullptr);
    SimHostTest::TearDown();
  }
  sim::SimPublicRoomSearch& Rooms() { return host_->Messenger().Rooms(); }
  std::vector<std::string> Found() {
    std::vector<std::string> ids;
    for (int i = 0; i < Rooms().GetCount(); ++i)
      ids.push_back(pt::Utf16ToUtf8(Rooms().GetResultAt(i)->id));
    return ids;
  }
  bool IsMember(const WCHAR* id) {
    auto* group = host_->Messenger().GetGroupById(id);
    if (!group) return false;
    const auto& members = group->GetMembers();
    return std::find(members.begin(), members.end(), u"me@sim.local") != members.end();
  }
  Sink sink;
};

TEST_F(PublicRoomSearchTest, FindsPublicChannelsByNameWithoutCaseUpToTheLimit) {
  struct Row {
    const char* name;
    const char* keyword;
    int limit;
    std::vector<std::string> found;
  };
  for (const Row& row : {Row{"case differs", "sTuDiO", 256, {"design@groups", "studio-b@groups"}},
                         Row{"limit", "studio", 1, {"design@groups"}},
                         Row{"empty keyword finds all",
                             "",
                             256,
                             {"design@groups", "studio-b@groups", "news@groups"}},
                         Row{"none", "garden", 256, {}}}) {
    SCOPED_TRACE(row.name);
    sink.calls.clear();
    Rooms().SetSink(&sink);
    ASSERT_TRUE(Rooms().Search(row.keyword, row.limit));
    EXPECT_TRUE(Rooms().IsSearching());
    EXPECT_TRUE(sink.calls.empty()) << "answered inside the request";
    sim::SimHost::ClearSinkCalls();
    pt::testing::PumpUntilIdle();
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("rooms.Search"));
    EXPECT_FALSE(Rooms().IsSearching());
    EXPECT_EQ(std::string(Rooms().GetKeyword()), row.keyword);
    EXPECT_EQ(Found(), row.found);
    EXPECT_EQ(Rooms().GetResultAt(-1), nullptr);
    EXPECT_EQ(Rooms().GetResultAt(Rooms().GetCount()), nullptr);
  }
}

TEST_F(PublicRoomSearchTest, CancelOrANewerSearchDropsThePendingAnswer) {
  Rooms().SetSink(&sink);
  ASSERT_TRUE(Rooms().Search("design", 256));
  Rooms().Cancel();
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(Rooms().GetCount(), 0);

  ASSERT_TRUE(Rooms().Search("design", 256));
  ASSERT_TRUE(Rooms().Search("news", 256));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"OnSearchResult(0,1,0)"}));
  EXPECT_EQ(Found(), (std::vector<std::string>{"news@groups"}));
  EXPECT_FALSE(Rooms().Search(nullptr, 256));
  EXPECT_FALSE(Rooms().Search("news", 0));
}

TEST_F(PublicRoomSearchTest, JoinAddsTheUserAndAnUnknownIdChangesNothing) {
  Rooms().SetSink(&sink);
  ASSERT_TRUE(Rooms().JoinChannel(u"design@groups"));
  EXPECT_TRUE(IsMember(u"design@groups")) << "the server takes the user at once";
  ASSERT_TRUE(Rooms().JoinChannel(u"private@groups"));
  EXPECT_FALSE(Rooms().JoinChannel(nullptr));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"OnJoinChannelResult(design@groups,0)",
                                                  "OnJoinChannelResult(private@groups,1)"}));
  auto* priv = host_->Messenger().GetGroupById(u"private@groups");
  ASSERT_NE(priv, nullptr);
  EXPECT_EQ(priv->GetMembers().size(), 2u) << "a group that is not public is not joined";
}

TEST(PublicRoomDataTest, OnlyAGroupCanBePublic) {
  sim::DataSet data;
  std::string error;
  EXPECT_FALSE(data.LoadText(R"({"user": {"jid": "me@sim.local"},
    "buddies": [{"jid": "me@sim.local"}],
    "sessions": [{"id": "me@sim.local", "public": true}]})",
                             "test data", &error));
  EXPECT_NE(error.find("only a group can be public"), std::string::npos) << error;
}

}  // namespace
