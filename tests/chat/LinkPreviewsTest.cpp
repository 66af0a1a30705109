// Link previews through the chat file-transfer manager, on the simulated crawler. The test
// sets the crawler's sink and the preview item callback, as chat start and the text message
// items will.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/services/ChatFileTransferManager.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "sim/SimHost.h"
#include "support/module/LinkPreviewDownloadMgrTestApi.h"
#include "support/module/ModuleFixture.h"
#include "vadorar/FileName.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// One call of the item callback, kept so that a test can check the order, the parts and the
// context after the pumps.
struct Told {
  std::u16string address;
  int part;
  void* context;
  BOOL allDone;
};
// ItemCallback is a plain function, so it reaches the running fixture's list through this pointer.
// It is set only between SetUp and TearDown and is used unchecked, so no callback may arrive
// outside that span.
std::vector<Told>* g_told = nullptr;

void ItemCallback(const WCHAR* address, int part, void* context, BOOL allDone) {
  g_told->push_back({address, part, context, allDone});
}

// Puts the calls on one line in the order heard, with "+" after a part that came with all done:
// parts 0, 1 and 2, the last with all done, give "0 1 2+". No calls give an empty string.
std::string Parts(const std::vector<Told>& told) {
  std::string out;
  for (const Told& t : told)
    out += (out.empty() ? "" : " ") + std::to_string(t.part) + (t.allDone ? "+" : "");
  return out;
}

class LinkPreviews : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CChatFileTransferManager* transfers = GetChatFileTransferManager();
    ASSERT_NE(transfers, nullptr);
    m = &transfers->GetLinkPreviewDownloads();
    LinkPreviewDownloadMgrTestApi::SetItemCallback(*m, &ItemCallback);
    Host().App().Crawler().SetSink(m);
    g_told = &told;
    SignInToMainWindow();
  }
  void TearDown() override {
    // Both pointers lead into this fixture or its manager, so they are cleared before the base
    // fixture tears the rest down.
    Host().App().Crawler().SetSink(nullptr);
    g_told = nullptr;
    ModuleFixture::TearDown();
  }
  // Session and message are fixed. The address of the context member goes along as the waiter's
  // identity, which the tests compare in each call and pass to RemoveCallback.
  int Request(const std::u16string& address, BOOL hasMetadata = FALSE) {
    ns_im_crawler::CrawlerLinkRecord link;
    link.address = address;
    return m->RequestLinkPreview(Vrel::CStringW(u"s1"), Vrel::CStringW(u"m1"),
                                 Vrel::CStringW(address), link, TRUE, hasMetadata, &context);
  }
  static bool Exists(const std::u16string& windowsPath) {
    struct stat st;
    return stat(pt::ToNativePath(windowsPath).c_str(), &st) == 0;
  }
  // A folder that can't be opened sets the error and counts as 0 files instead of throwing.
  static size_t FilesIn(const std::u16string& windowsFolder) {
    size_t n = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(pt::ToNativePath(windowsFolder), error);
         !error && it != std::filesystem::directory_iterator(); ++it)
      ++n;
    return n;
  }

  CLinkPreviewDownloadMgr* m = nullptr;
  std::vector<Told> told;
  int context = 0;
};

}  // namespace

TEST_F(LinkPreviews, LinksThatAreThereNowAnswerAtOnce) {
  struct Row {
    const char* name;
    std::u16string address;
    int answer;
    const char* parts;  // what the item hears after the pumps
  } rows[] = {
      {"cached, both images NULL", u"https://plain.example.com/", 0, ""},
      {"cached, one image to fetch", u"https://news.example.com/launch", 1, "1+"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    told.clear();
    EXPECT_EQ(Request(row.address), row.answer);
    for (int i = 0; i < 5; ++i) Pump();
    EXPECT_EQ(Parts(told), row.parts);
    EXPECT_EQ(LinkPreviewDownloadMgrTestApi::LinkCount(*m), 0u) << "no record is kept";
    EXPECT_EQ(LinkPreviewDownloadMgrTestApi::RequestCount(*m), 0u);
  }
  // The folder belongs to the signed-in account. The first row has no image and the second has
  // one, so exactly one file is expected after both.
  const std::u16string folder =
      Vrel::CFileName::GetSpecialDirectory(5, false).Str() + u"\\ada.quill@sim.local\\LinkPreview";
  EXPECT_EQ(FilesIn(folder), 1u) << "the one image, under a GUID name";
}

TEST_F(LinkPreviews, APendingLinkTellsEachPartAndAllDoneLast) {
  EXPECT_EQ(Request(u"https://blog.example.com/notes"), 1);
  // The answer 1 comes back before any part is told; the parts arrive only while messages are
  // pumped.
  EXPECT_TRUE(told.empty());
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(Parts(told), "0 1 2+");
  for (const Told& t : told) {
    EXPECT_EQ(t.address, u"https://blog.example.com/notes");
    EXPECT_EQ(t.context, &context);
  }
  EXPECT_EQ(LinkPreviewDownloadMgrTestApi::LinkCount(*m), 0u);
  EXPECT_EQ(LinkPreviewDownloadMgrTestApi::RequestCount(*m), 0u);
  // The crawler was asked for the metadata once, then for both images.
  std::vector<std::string> asked;
  // rfind from position 0 matches only a line's beginning, so this drops the cache lookups and
  // cuts the other calls at their bracket, leaving bare names in call order.
  for (const std::string& line : Host().App().Crawler().Calls().Lines())
    if (line.rfind("FillFromCache", 0) != 0) asked.push_back(line.substr(0, line.find('(')));
  EXPECT_EQ(asked, (std::vector<std::string>{"RequestMetadata", "DownloadFirstImage",
                                             "DownloadSecondImage"}));
}

TEST_F(LinkPreviews, ARemovedWaiterHearsNothing) {
  EXPECT_EQ(Request(u"https://blog.example.com/notes"), 1);
  // The waiter is named by the same address and context as in the request. Removing it silences
  // the item, while the link's own record lives on until the downloads finish.
  m->RemoveCallback(Vrel::CStringW(u"https://blog.example.com/notes"), &context);
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(LinkPreviewDownloadMgrTestApi::LinkCount(*m), 0u) << "all done ends the record";
}

TEST_F(LinkPreviews, WithoutACrawlerEveryRequestAnswersTwo) {
  IYLPTAppAPI* app = GetPTUIManager()->GetPTAppAPI();
  // The app API is shared state, so it is put back at the end. The checks in between are EXPECTs,
  // which don't return early and so can't skip that.
  GetPTUIManager()->SetPTAppAPI(nullptr);
  ns_im_crawler::CrawlerLinkRecord link;
  link.address = u"https://blog.example.com/notes";
  // An image address gives the direct image download something to fetch, so its answer 2 doesn't
  // come from an empty record.
  link.firstImage = u"https://img.example.com/picture.gif";
  EXPECT_EQ(Request(u"https://blog.example.com/notes"), 2);
  EXPECT_EQ(m->DownloadLinkImages(Vrel::CStringW(link.address), link, &ItemCallback, &context), 2);
  EXPECT_EQ(LinkPreviewDownloadMgrTestApi::LinkCount(*m), 0u);
  GetPTUIManager()->SetPTAppAPI(app);
}
