// The simulated file store's pages of a session's shared files and images, and the
// messenger's pinned history fetch: what comes back at once, what the sink hears later (in
// the order sim/SinkTable.h gives), and the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimSession.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kPagesTeam[] = u"design-team@groups.sim.local";
constexpr long long kPagesBase = 1700300000000;

class PagesSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  int OnSessionFileQueryAnswered(int error, const WCHAR* requestId, const WCHAR* sessionId,
                                 const ns_kavo_messager::IdList& fileIds,
                                 LONGLONG remainder) override {
    answers.push_back({error, requestId, sessionId, fileIds, remainder});
    return 0;
  }
  int OnPinHistorySynced(INT_PTR, int, const WCHAR*, INT_PTR, LONGLONG anchor) override {
    anchors.push_back(anchor);
    return 0;
  }
  struct Answer {
    int error;
    std::u16string requestId;
    std::u16string sessionId;
    ns_kavo_messager::IdList fileIds;
    LONGLONG remainder;
  };
  std::vector<Answer> answers;
  std::vector<LONGLONG> anchors;
};

class SessionFilePagesSim : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    if (HasFatalFailure()) return;
    host_->Messenger().SetUISink(&sink);
  }
  void TearDown() override {
    host_->Messenger().SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  // `count` files of the team chat one second apart (images when asked), plus one whiteboard.
  void AddFiles(int count, bool images) {
    std::vector<sim::SimFileData> files;
    for (int i = 0; i < count; ++i) {
      sim::SimFileData f;
      f.id = u"page-" + pt::Utf8ToUtf16(std::to_string(i));
      f.name = f.id + (images ? u".png" : u".txt");
      f.fileType = images ? 4 : 0;
      f.hasShareList = true;
      f.shares.emplace_back(kPagesTeam, kPagesBase + i * 1000);
      files.push_back(std::move(f));
    }
    sim::SimFileData board;
    board.id = u"page-board";
    board.name = u"plan.board";
    board.whiteboard = true;
    board.sessions = {kPagesTeam};
    board.time = kPagesBase - 5000;
    files.push_back(std::move(board));
    ASSERT_TRUE(host_->App().FileContent().AddFiles(std::move(files)));
  }
  PagesSink sink;
};

}  // namespace

TEST_F(SessionFilePagesSim, APageComesAtOnceAndTheNextThroughTheSinkWithWhatIsLeft) {
  sim::SimFileContentMgr& files = host_->App().FileContent();
  SessionFileRecords records;
  bool pending = false;
  std::u16string request;
  // What the data set shares in the chat already, all older than the files added here.
  ASSERT_TRUE(
      files.QuerySessionFiles(records, pending, request, kPagesTeam, kPagesBase - 10000, 1000, {}));
  const size_t existing = records.size();
  AddFiles(100, false);
  const LONGLONG now = kPagesBase + 1000 * 1000;
  ASSERT_TRUE(files.QuerySessionFiles(records, pending, request, kPagesTeam, now, 40, {}));
  ASSERT_EQ(records.size(), 40u);
  EXPECT_EQ(records.front().fileId, u"page-99");  // newest share first
  EXPECT_TRUE(pending);
  EXPECT_FALSE(request.empty());
  sim::SimHost::ClearSinkCalls();
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("files.QuerySessionFiles"));
  ASSERT_EQ(sink.answers.size(), 1u);
  EXPECT_EQ(sink.answers[0].error, 0);
  EXPECT_EQ(sink.answers[0].requestId, request);
  EXPECT_EQ(sink.answers[0].sessionId, kPagesTeam);
  ASSERT_EQ(sink.answers[0].fileIds.size(), 40u);
  EXPECT_EQ(sink.answers[0].fileIds.front(), u"page-59");
  // page-0 … page-19, the board and the data set's files stay on the server.
  EXPECT_EQ(sink.answers[0].remainder, static_cast<LONGLONG>(20 + 1 + existing));

  // A page that fits: nothing pending, nothing later. The whiteboards' type keeps the board.
  sink.answers.clear();
  ASSERT_TRUE(files.QuerySessionFiles(records, pending, request, kPagesTeam, now, 40, {20}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fileId, u"page-board");
  EXPECT_FALSE(pending);
  EXPECT_TRUE(request.empty());
  // Images only: the text files and the board are none of them; shared later than the time
  // asked counts neither.
  ASSERT_TRUE(files.QuerySessionImages(records, pending, request, kPagesTeam, now, 40, {}));
  for (const SessionFileRecord& r : records)
    EXPECT_EQ(r.fileId.rfind(u"page-", 0), std::u16string::npos);
  ASSERT_TRUE(files.QuerySessionFiles(records, pending, request, kPagesTeam, kPagesBase, 40, {}));
  EXPECT_EQ(records.size(), existing + 1);
  Pump();
  EXPECT_TRUE(sink.answers.empty());
  EXPECT_FALSE(files.QuerySessionFiles(records, pending, request, u"", now, 40, {}));
  const std::vector<std::string>& log = files.Calls().Lines();
  EXPECT_NE(
      std::find(log.begin(), log.end(), "QuerySessionFiles(design-team@groups.sim.local,40,[20],)"),
      log.end());
}

TEST_F(SessionFilePagesSim, AFailedLaterPageCarriesItsErrorAndNoFiles) {
  AddFiles(45, true);
  sim::SimFileContentMgr& files = host_->App().FileContent();
  files.FailNextQueryPage(3);
  SessionFileRecords records;
  bool pending = false;
  std::u16string request;
  ASSERT_TRUE(files.QuerySessionImages(records, pending, request, kPagesTeam,
                                       kPagesBase + 1000 * 1000, 40, {}));
  EXPECT_EQ(records.size(), 40u);
  Pump();
  ASSERT_EQ(sink.answers.size(), 1u);
  EXPECT_EQ(sink.answers[0].error, 3);
  EXPECT_TRUE(sink.answers[0].fileIds.empty());
}

// Each fetch moves a page of the pins only the server holds into the history; the anchor is
// the oldest message fetched, -1 once none are left.
TEST_F(SessionFilePagesSim, APinHistoryFetchMovesAPageInAndEndsWithMinusOne) {
  sim::SimSession* team = host_->Messenger().EditGroup(kPagesTeam);
  ASSERT_NE(team, nullptr);
  const auto& messages = team->Messages();
  ASSERT_GE(messages.size(), 12u);
  team->pinHistory.clear();
  team->serverPinHistory.clear();
  for (size_t i = 0; i < 12; ++i) team->serverPinHistory.push_back(messages[i]->id);
  ASSERT_TRUE(host_->Messenger().FetchPinHistory(kPagesTeam, 0, 0, 10));
  Pump();
  EXPECT_EQ(team->pinHistory.size(), 10u);
  ASSERT_EQ(sink.anchors.size(), 1u);
  EXPECT_EQ(sink.anchors[0], messages[9]->serverTime);
  ASSERT_TRUE(host_->Messenger().FetchPinHistory(kPagesTeam, sink.anchors[0], 0, 10));
  Pump();
  EXPECT_EQ(team->pinHistory.size(), 12u);
  ASSERT_EQ(sink.anchors.size(), 2u);
  EXPECT_EQ(sink.anchors[1], -1);
  EXPECT_FALSE(host_->Messenger().FetchPinHistory(u"nobody@groups.sim.local", 0, 0, 10));
}
