// The simulated messenger's GIF search for the picker: searches by key, the default list held
// once asked for, downloads of either variant, cancelled downloads and scripted failures, each
// raising what the sink table says on the next pump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "sim/SinkTable.h"
#include "support/platform/DataRootFixture.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

std::string GiphySimNarrow(const std::u16string& text) { return pt::Utf16ToUtf8(text); }

class GiphySink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  int OnGiphyListResult(const ns_kavo_messager::GiphyListAnswer& answer) override {
    return Add("226", answer.result, answer.requestId, answer.gifIds, answer.searchText);
  }
  int OnGiphySearchResult(const ns_kavo_messager::GiphyListAnswer& answer) override {
    return Add("228", answer.result, answer.requestId, answer.gifIds, answer.searchText);
  }
  int OnGiphyFileDownloaded(const ns_kavo_messager::GiphyDownloadAnswer& answer) override {
    seen.push_back("227:" + std::to_string(answer.result) + "/" + GiphySimNarrow(answer.requestId) +
                   "/" + GiphySimNarrow(answer.sessionId));
    return 0;
  }
  std::vector<std::string> seen;

 private:
  int Add(const char* id, int result, const std::u16string& request,
          const ns_kavo_messager::IdList& ids, const std::u16string& text) {
    std::string line = std::string(id) + ":" + std::to_string(result) + "/" +
                       GiphySimNarrow(request) + "/" + GiphySimNarrow(text) + "/";
    for (const std::u16string& gif : ids) line += GiphySimNarrow(gif) + ",";
    seen.push_back(line);
    return 0;
  }
};

constexpr const char* kGiphySearchData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x"}, {"jid": "ann@x"}],
  "sessions": [{"id": "ann@x"}],
  "messenger": {"gifDefaults": ["g2", "g1"]},
  "gifs": [
    {"id": "g1", "files": ["wave.gif", "wave-large.gif"], "ready": [false, false],
     "keys": ["Waving hello"]},
    {"id": "g2", "files": ["wave-anim.gif", "wave.gif"], "ready": [true, false],
     "keys": ["cat", "wave"]},
    {"id": "g3", "files": ["wave.gif", "wave.gif"], "keys": ["wave"], "known": false}
  ]
})";

class GiphySearchSim : public SimHostTest {
 protected:
  const char* DataText() const override { return kGiphySearchData; }
  void SetUp() override {
    SimHostTest::SetUp();
    if (HasFatalFailure()) return;
    host_->Messenger().SetUISink(&sink);
  }
  void TearDown() override {
    host_->Messenger().SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  static ns_kavo_messager::GiphySearchParam Query(const char16_t* text) {
    ns_kavo_messager::GiphySearchParam request;
    request.query = text;
    request.secondText = u"ann@x";
    return request;
  }

  pt::test::DataRootScope root;
  GiphySink sink;
};

}  // namespace

TEST_F(GiphySearchSim, ASearchAnswersTheKnownRecordsWhoseKeysHoldTheTextInIdOrder) {
  std::u16string first, second;
  ASSERT_TRUE(host_->Messenger().SearchGiphy(Query(u"WAV"), first));
  ASSERT_TRUE(host_->Messenger().SearchGiphy(Query(u"dog"), second));
  EXPECT_NE(first, second);
  EXPECT_TRUE(sink.seen.empty()) << "nothing is raised inside the request";
  Pump();
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"228:0/" + GiphySimNarrow(first) + "/WAV/g1,g2,",
                                                 "228:0/" + GiphySimNarrow(second) + "/dog/"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"messenger.SearchGiphy", "messenger.SearchGiphy"}));
  std::u16string none;
  EXPECT_FALSE(host_->Messenger().SearchGiphy(Query(u""), none));
}

TEST_F(GiphySearchSim, TheDefaultListIsHeldOnlyOnceItWasAskedFor) {
  ns_kavo_messager::IdList ids{u"stale"};
  EXPECT_NE(host_->Messenger().GetDefaultGiphyList(ids), 0);
  EXPECT_TRUE(ids.empty());
  std::u16string request;
  ASSERT_TRUE(host_->Messenger().RequestDefaultGiphy(Query(u""), request));
  EXPECT_NE(host_->Messenger().GetDefaultGiphyList(ids), 0) << "the answer comes on the pump";
  Pump();
  EXPECT_EQ(sink.seen, std::vector<std::string>{"226:0/" + GiphySimNarrow(request) + "//g2,g1,"});
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.RequestDefaultGiphy"));
  EXPECT_EQ(host_->Messenger().GetDefaultGiphyList(ids), 0);
  EXPECT_EQ(ids, (ns_kavo_messager::IdList{u"g2", u"g1"}));
}

TEST_F(GiphySearchSim, ADownloadCopiesTheVariantOfItsKindUnlessCancelledOrFailed) {
  ns_kavo_messager::GiphyDownloadParam request;
  request.gifId = u"g1";
  request.sessionId = u"ann@x";
  std::u16string preview, full, dropped, failed;
  request.flag = 0;
  ASSERT_TRUE(host_->Messenger().DownloadGiphyFile(request, preview));
  request.flag = 1;
  ASSERT_TRUE(host_->Messenger().DownloadGiphyFile(request, full));
  ASSERT_TRUE(host_->Messenger().DownloadGiphyFile(request, dropped));
  EXPECT_TRUE(host_->Messenger().CancelGiphyDownload(dropped.c_str()));
  EXPECT_FALSE(host_->Messenger().CancelGiphyDownload(dropped.c_str()));
  Pump();
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"227:0/" + GiphySimNarrow(preview) + "/ann@x",
                                                 "227:0/" + GiphySimNarrow(full) + "/ann@x"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"messenger.DownloadGiphyFile", "messenger.DownloadGiphyFile",
                                "messenger.CancelGiphyDownload"}));
  EXPECT_TRUE(host_->Messenger().IsGiphyFileReady(u"g1", 0));
  EXPECT_TRUE(host_->Messenger().IsGiphyFileReady(u"g1", 1));

  sink.seen.clear();
  host_->Messenger().FailGiphyDownloads(7);
  request.gifId = u"g2";
  ASSERT_TRUE(host_->Messenger().DownloadGiphyFile(request, failed));
  Pump();
  EXPECT_EQ(sink.seen, std::vector<std::string>{"227:7/" + GiphySimNarrow(failed) + "/ann@x"});
  EXPECT_FALSE(host_->Messenger().IsGiphyFileReady(u"g2", 1));
}
