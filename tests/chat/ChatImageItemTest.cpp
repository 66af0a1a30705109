// The picture tile of a text-and-files row, on the rows Open Studio's chat shows: its looks
// by state, its sizes, the release of a picture whose row left the view, the download
// watchdog, which messages it downloads for, the file policy and the image layer's budget,
// and that nothing of it runs once it is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/D2DImageUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/GifImageUI.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/ChatImageItemTestApi.h"
#include "support/chat/TextAndFileMsgItemTestApi.h"
#include "support/platform/PictureFixtures.h"
#include "win32/Utf.h"
#include "win32/gdi/Image.h"

// Named for this file alone: a batched compile puts many files' helpers side by side.
namespace chat_image_tile_test {

constexpr WCHAR kImageItemStudio[] = u"open-studio@groups.sim.local";
constexpr char kStudioA[] = "open-studio@groups.sim.local";
// Range masks of a PNG, a JPEG and a GIF attachment.
constexpr const char* kPngMask = "8388608";
constexpr const char* kJpegMask = "1048576";
constexpr const char* kGifMask = "16777216";

Json::Value Range(int key, const std::u16string& path) {
  Json::Value range;
  range["start"] = key;
  range["end"] = key;
  range["textB"] = pt::Utf16ToUtf8(path);
  return range;
}

// One message of the studio with one picture attachment (key 1) of the mask, on disk at the
// path when `path` is set, else on the server only (a download writes `dataFile` there).
Json::Value PictureMessage(const char* id, long long time, const char* sender, const char* mask,
                           const std::u16string& path, const char* dataFile, int sendState,
                           bool onServer) {
  Json::Value m;
  m["session"] = kStudioA;
  m["id"] = id;
  m["linkedId"] = std::string(id) + "-l";
  m["sender"] = sender;
  m["kind"] = 17;
  m["body"] = "";
  m["time"] = Json::Int64(time);
  m["state"] = sendState;
  const std::u16string name = pt::Utf8ToUtf16(dataFile);
  m["styleRanges"][mask].append(Range(1, path.empty() ? name : path));
  Json::Value a;
  a["key"] = 1;
  a["name"] = dataFile;
  a["dataFile"] = dataFile;
  a["fileId"] = std::string(id) + "-file";
  a["onServer"] = onServer;
  if (!path.empty()) {
    a["localPath"] = pt::Utf16ToUtf8(path);
    a["downloaded"] = true;
  }
  m["attachments"].append(a);
  return m;
}

Json::Value StoreFile(const char* messageId, const char* name, int type) {
  Json::Value f;
  f["id"] = std::string(messageId) + "-file";
  f["name"] = name;
  f["type"] = type;
  f["owner"] = "ada.quill@sim.local";
  f["time"] = Json::Int64(1700000320000);
  f["session"] = kStudioA;
  f["linkedId"] = std::string(messageId) + "-l";
  f["sessions"].append(kStudioA);
  return f;
}

class ChatImageItemTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    png = sim::StageDataFile(u"badge.png", u"tile-badge.png");
    jpeg = sim::StageDataFile(u"photo.jpg", u"tile-photo.jpg");
    gif = sim::StageDataFile(u"wave.gif", u"tile-wave.gif");
    struct Row {
      const char* id;
      const char* sender;
      const char* mask;
      std::u16string path;
      const char* dataFile;
      int type;
      int sendState;
    };
    const Row rows[] = {
        // Received pictures not downloaded yet, in each send state.
        {.id = "os-get-2",
         .sender = "kim@sim.local",
         .mask = kJpegMask,
         .path = u"",
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 2},
        {.id = "os-get-3",
         .sender = "kim@sim.local",
         .mask = kJpegMask,
         .path = u"",
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 3},
        {.id = "os-get-4",
         .sender = "kim@sim.local",
         .mask = kJpegMask,
         .path = u"",
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 4},
        {.id = "os-get-6",
         .sender = "kim@sim.local",
         .mask = kJpegMask,
         .path = u"",
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 6},
        // One the server no longer keeps: it stays not on hand.
        {.id = "os-gone",
         .sender = "kim@sim.local",
         .mask = kJpegMask,
         .path = u"",
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 2},
        // The newest, at the foot of the list in view: own pictures on disk.
        {.id = "os-png",
         .sender = "ada.quill@sim.local",
         .mask = kPngMask,
         .path = png,
         .dataFile = "badge.png",
         .type = 4,
         .sendState = 2},
        {.id = "os-jpeg",
         .sender = "ada.quill@sim.local",
         .mask = kJpegMask,
         .path = jpeg,
         .dataFile = "photo.jpg",
         .type = 1,
         .sendState = 2},
        {.id = "os-gif",
         .sender = "ada.quill@sim.local",
         .mask = kGifMask,
         .path = gif,
         .dataFile = "wave.gif",
         .type = 5,
         .sendState = 2},
    };
    long long time = 1700000320000000;
    for (const Row& row : rows) {
      root["messages"].append(PictureMessage(row.id, time, row.sender, row.mask, row.path,
                                             row.dataFile, row.sendState,
                                             std::string(row.id) != "os-gone"));
      root["files"].append(StoreFile(row.id, row.dataFile, row.type));
      time += 1000000;
    }
    return true;
  }

  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kImageItemStudio);
    ASSERT_NE(panel, nullptr);
    // The rows in view load their pictures and fetch what is missing.
    Advance(CChatImageItem::kLoadDelayMs);
    Pump();
  }

  CTextAndFileMsgItemUI* Row(const WCHAR* messageId) {
    return dynamic_cast<CTextAndFileMsgItemUI*>(panel->GetListHelper().FindMessageItem(messageId));
  }
  // The row's one picture tile.
  CChatImageItem* Tile(const WCHAR* messageId) {
    CTextAndFileMsgItemUI* row = Row(messageId);
    DuiLib::CContainerUI* images =
        row ? TextAndFileMsgItemTestApi::GetImageContainer(*row) : nullptr;
    if (!images || images->GetCount() != 1) return nullptr;
    return dynamic_cast<CChatImageItem*>(images->GetItemAt(0));
  }
  static CD2DImageUI* Picture(CChatImageItem* tile) {
    return static_cast<CD2DImageUI*>(tile->FindSubControl(u"win_imgmsg"));
  }
  static bool WaitingShown(CChatImageItem* tile) {
    auto* waiting = static_cast<DuiLib::CGifImageUI*>(tile->FindSubControl(u"gif_waiting"));
    return waiting->IsVisible() && waiting->IsPlaying();
  }
  static bool FailureShown(CChatImageItem* tile) {
    return tile->FindSubControl(u"ctrl_loadfail")->IsVisible();
  }
  int MessengerCalls(const std::string& prefix) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  std::u16string png, jpeg, gif;
  CChatMsgPanel* panel = nullptr;
};

TEST_F(ChatImageItemTest, OwnPicturesOnDiskShowLoadedInTheirRows) {
  for (const WCHAR* id : {u"os-png", u"os-jpeg", u"os-gif"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    CChatImageItem* tile = Tile(id);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(CChatImageItemTestApi::IsPictureOnHand(*tile));
    EXPECT_TRUE(tile->IsOwnerInViewport());
    EXPECT_TRUE(Picture(tile)->HasImage());
    EXPECT_FALSE(WaitingShown(tile));
    EXPECT_FALSE(FailureShown(tile));
    EXPECT_EQ(Picture(tile)->GetBkColor(), 0u);
  }
  EXPECT_TRUE(Picture(Tile(u"os-gif"))->IsAnimated());
  EXPECT_EQ(Tile(u"os-png")->GetAccDisplayName(), u"Image, tile-badge.png");
}

TEST_F(ChatImageItemTest, EachStateShowsItsLookAndALoadFailureKeepsAGifWaiting) {
  CChatImageItem* png = Tile(u"os-png");
  CChatImageItem* gif = Tile(u"os-gif");
  ASSERT_NE(png, nullptr);
  ASSERT_NE(gif, nullptr);
  struct Case {
    int state;
    bool pngWaiting, pngFailure, gifWaiting, gifFailure;
  };
  const Case cases[] = {
      {.state = 9,
       .pngWaiting = true,
       .pngFailure = false,
       .gifWaiting = true,
       .gifFailure = false},
      {.state = 15,
       .pngWaiting = false,
       .pngFailure = true,
       .gifWaiting = true,
       .gifFailure = false},  // the GIF is its own loader: it keeps its look
      {.state = 11,
       .pngWaiting = false,
       .pngFailure = true,
       .gifWaiting = false,
       .gifFailure = true},
      {.state = 16,
       .pngWaiting = false,
       .pngFailure = false,
       .gifWaiting = false,
       .gifFailure = false},
      {.state = 14,
       .pngWaiting = true,
       .pngFailure = false,
       .gifWaiting = true,
       .gifFailure = false},
      {.state = 4,
       .pngWaiting = false,
       .pngFailure = false,
       .gifWaiting = false,
       .gifFailure = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    for (CChatImageItem* tile : {png, gif}) {
      tile->SetImageState(c.state);
      tile->UpdateImageLook();
    }
    EXPECT_EQ(WaitingShown(png), c.pngWaiting);
    EXPECT_EQ(FailureShown(png), c.pngFailure);
    EXPECT_EQ(WaitingShown(gif), c.gifWaiting);
    EXPECT_EQ(FailureShown(gif), c.gifFailure);
  }
  // Uploading is downloading for a picture that is not on hand; this one is.
  png->SetImageState(2);
  EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*png), 2);

  // Both signs stand in the middle of the tile, at their own size (halves toward zero).
  png->SetPos({100, 200, 301, 351}, true);
  const RECT failure = png->FindSubControl(u"ctrl_loadfail")->GetPos();
  const RECT waiting = png->FindSubControl(u"gif_waiting")->GetPos();
  EXPECT_EQ(failure.left, 184);
  EXPECT_EQ(failure.top, 259);
  EXPECT_EQ(failure.right - failure.left, 32);
  EXPECT_EQ(waiting.left, 190);
  EXPECT_EQ(waiting.top, 265);
  EXPECT_EQ(waiting.bottom - waiting.top, 20);
}

TEST_F(ChatImageItemTest, TheBackendFileStateGivesThePictureState) {
  CChatImageItem* own = Tile(u"os-png");
  CChatImageItem* received = Tile(u"os-gone");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(received, nullptr);
  struct Case {
    int backend, own, received;
  };
  const Case cases[] = {{0, 4, 0},    {1, 2, 2},    {2, 4, 4},    {3, 6, 6},    {4, 3, 0},
                        {10, 9, 9},   {11, 11, 11}, {12, 13, 13}, {13, 10, 10}, {15, 15, 15},
                        {16, 16, 16}, {28, 1, 1},   {29, 8, 8},   {7, 18, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backend);
    Host().Script().SetFileTransferState(u"os-png-file", c.backend);
    Host().Script().SetFileTransferState(u"os-gone-file", c.backend);
    own->UpdateFromMessage();
    received->UpdateFromMessage();
    // The received picture's 1 (uploading) shows as downloading: it is not on hand.
    EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*own), c.own);
    EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*received),
              c.received == 2 ? 9 : c.received);
  }
}

TEST_F(ChatImageItemTest, DisplayWidthAndSizesFromTheMessageAreBounded) {
  CChatImageItem* tile = Tile(u"os-png");
  ASSERT_NE(tile, nullptr);
  const std::pair<float, int> widths[] = {{30.5f, 56}, {120.9f, 120}, {-3.0f, 56}, {56.0f, 56}};
  for (const auto& [given, kept] : widths) {
    tile->SetDisplayWidth(given);
    EXPECT_EQ(tile->GetDisplayWidth(), kept) << given;
  }

  // Values 4 and 5 are unsigned: a size past any picture is held to 100,000, 0 stays unknown.
  MessageStyleItem range = tile->GetStyleItem();
  range.numbers[3] = 4000000000u;
  range.numbers[4] = 0;
  tile->SetStyleItem(range);
  tile->UpdateFromMessage();
  EXPECT_EQ(CChatImageItemTestApi::GetNaturalSize(*tile).cx, 100000);
  EXPECT_EQ(CChatImageItemTestApi::GetNaturalSize(*tile).cy, 0);
  Picture(tile)->ReleaseImage();
  SIZE size = {};
  tile->GetPictureSize(size);
  EXPECT_EQ(size.cx, 100000);
}

TEST_F(ChatImageItemTest, ApplyingTheSameDisplaySizeTwicePushesItOnce) {
  CChatImageItem* tile = Tile(u"os-jpeg");
  ASSERT_NE(tile, nullptr);
  CD2DImageUI* picture = Picture(tile);
  const SIZE own = picture->GetImageSize();
  SIZE out = {};
  tile->SetDisplayWidth(0.0f);  // kept at 56
  tile->SetDisplayHeight(0);    // no height: nothing to push
  tile->ApplyDisplaySize(out);
  EXPECT_EQ(out.cx, 0);

  tile->SetDisplayWidth(200.0f);
  tile->SetDisplayHeight(150);
  tile->ApplyDisplaySize(out);
  EXPECT_EQ(out.cx, own.cx);
  EXPECT_EQ(out.cy, own.cy);
  for (DuiLib::CControlUI* c :
       {static_cast<DuiLib::CControlUI*>(picture), tile->FindSubControl(u"image_layout"),
        static_cast<DuiLib::CControlUI*>(tile)}) {
    EXPECT_EQ(c->GetFixedWidth(), 200);
    EXPECT_EQ(c->GetFixedHeight(), 150);
  }
  // The second time nothing is pushed: a size changed since stays.
  picture->SetFixedWidth(10);
  tile->ApplyDisplaySize(out);
  EXPECT_EQ(out.cx, 200);
  EXPECT_EQ(out.cy, 150);
  EXPECT_EQ(picture->GetFixedWidth(), 10);
}

TEST_F(ChatImageItemTest, APictureWhoseRowLeftTheViewGoesAfterThirtySeconds) {
  CChatImageItem* tile = Tile(u"os-png");
  ASSERT_NE(tile, nullptr);
  CD2DImageUI* picture = Picture(tile);
  ASSERT_TRUE(picture->HasImage());

  // Back in view within the time: the picture stays and nothing loads again.
  tile->OnActiveChanged(false);
  Advance(20000);
  tile->OnActiveChanged(true);
  Advance(30000);
  EXPECT_TRUE(picture->HasImage());

  // Out of view for good: kept 30 seconds, then released.
  Row(u"os-png")->SetVisible(false);
  tile->OnActiveChanged(false);
  Advance(29990);
  EXPECT_TRUE(picture->HasImage());
  Advance(20);
  EXPECT_FALSE(picture->HasImage());
  EXPECT_EQ(picture->GetBkColor(), 0xFFFFFFFFu);

  // Shown again: the load timer brings it back.
  Row(u"os-png")->SetVisible(true);
  Pump();
  tile->OnActiveChanged(true);
  Advance(CChatImageItem::kLoadDelayMs);
  EXPECT_TRUE(picture->HasImage());
}

TEST_F(ChatImageItemTest, TheWatchdogStopsTheDownloadAndFailsOnlyBelowAHundredPercent) {
  struct Case {
    int progress;
    int state;
    bool failure;
  };
  const Case cases[] = {{100, 9, false}, {40, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    CChatImageItem* tile = Tile(u"os-gone");
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(CChatImageItemTestApi::IsPictureOnHand(*tile));
    const int stops = MessengerCalls("StopAttachmentDownload(");
    const int downloads = MessengerCalls("DownloadMessageFile(");
    // A click on a picture not on hand asks the view for its download and starts the watch.
    Picture(tile)->Activate();
    EXPECT_EQ(MessengerCalls("DownloadMessageFile("), downloads + 1);
    EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*tile), 9);
    EXPECT_TRUE(WaitingShown(tile));
    tile->SetProgress(c.progress);
    Advance(CChatImageItem::kWatchdogMs - 10);
    EXPECT_EQ(MessengerCalls("StopAttachmentDownload("), stops);
    Advance(10);
    EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*tile), c.state);
    EXPECT_EQ(FailureShown(tile), c.failure);
    EXPECT_EQ(CChatImageItemTestApi::GetProgress(*tile), c.failure ? 0 : 100);
    EXPECT_EQ(MessengerCalls("StopAttachmentDownload("), stops + 1);
    // The watchdog fires once.
    Advance(CChatImageItem::kWatchdogMs);
    EXPECT_EQ(MessengerCalls("StopAttachmentDownload("), stops + 1);
  }
}

TEST_F(ChatImageItemTest, AClickOnTheFailureSignAsksForThePictureAgain) {
  CChatImageItem* tile = Tile(u"os-gone");
  ASSERT_NE(tile, nullptr);
  tile->SetImageState(11);
  tile->UpdateImageLook();
  ASSERT_TRUE(FailureShown(tile));
  const int downloads = MessengerCalls("DownloadMessageFile(");
  tile->FindSubControl(u"ctrl_loadfail")->Activate();
  EXPECT_EQ(MessengerCalls("DownloadMessageFile("), downloads + 1);
  EXPECT_EQ(CChatImageItemTestApi::GetImageStateValue(*tile), 9);
  EXPECT_TRUE(WaitingShown(tile));
  EXPECT_FALSE(FailureShown(tile));
}

TEST_F(ChatImageItemTest, TheMoreButtonShowsWhileHoveredUnlessTheMessageFailedToSend) {
  CChatImageItem* tile = Tile(u"os-png");
  ASSERT_NE(tile, nullptr);
  DuiLib::CControlUI* more = tile->FindSubControl(u"button_more");
  // The picture menu is not offered yet: the button shows but does nothing.
  EXPECT_FALSE(more->IsEnabled());
  const int type = Row(u"os-png")->GetMessageType();
  const std::pair<int, bool> cases[] = {{type, true}, {10, false}};
  for (const auto& [messageType, shown] : cases) {
    SCOPED_TRACE(messageType);
    Row(u"os-png")->SetMessageType(messageType);
    tile->HoverItem(true);
    EXPECT_EQ(more->IsVisible(), shown);
    tile->HoverItem(false);
    EXPECT_FALSE(more->IsVisible());
  }
}

TEST_F(ChatImageItemTest, OnlyMessagesInSendStateTwoOrThreeDownload) {
  // Only messages in states 2 and 3 ask for their pictures.
  struct Case {
    const WCHAR* id;
    bool downloads;
  };
  const Case cases[] = {
      {u"os-get-2", true}, {u"os-get-3", true}, {u"os-get-4", false}, {u"os-get-6", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.id));
    CChatImageItem* tile = Tile(c.id);
    ASSERT_NE(tile, nullptr);
    const std::string line =
        "DownloadAttachment(" + std::string(kStudioA) + "," + pt::Utf16ToUtf8(c.id) + ",";
    // Asked once whether its row asked already or not.
    tile->RequestDownload();
    tile->RequestDownload();
    EXPECT_EQ(MessengerCalls(line), c.downloads ? 1 : 0);
    // A landed download is on hand; the others wait.
    Pump();
    tile->UpdateFromMessage();
    EXPECT_EQ(CChatImageItemTestApi::IsPictureOnHand(*tile), c.downloads);
  }
}

TEST_F(ChatImageItemTest, TheFilePolicyKeepsEveryKindOfPictureOut) {
  for (const auto& [id, path] : {std::pair{u"os-png", png}, {u"os-jpeg", jpeg}, {u"os-gif", gif}}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    CChatImageItem* tile = Tile(id);
    ASSERT_NE(tile, nullptr);
    Picture(tile)->ReleaseImage();
    Host().Script().SetFileRestriction(path, true, false);
    tile->UpdateFromMessage();
    EXPECT_FALSE(Picture(tile)->HasImage());
    Host().Script().SetFileRestriction(path, false, false);
    tile->UpdateFromMessage();
    EXPECT_TRUE(Picture(tile)->HasImage());
  }
}

TEST_F(ChatImageItemTest, APictureOverTheImageLayersBudgetShowsTheFailureSign) {
  // Frames that together hold more pixels than the image layer allows.
  const uint64_t budget = pt::ImagePixelBudget();
  pt::SetImagePixelBudget(20000);
  for (const WCHAR* id : {u"os-gif", u"os-png"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    CChatImageItem* tile = Tile(id);
    ASSERT_NE(tile, nullptr);
    const std::u16string path = tile->GetLocalPath().GetString();
    const std::vector<uint8_t> bytes = std::u16string(id) == u"os-gif"
                                           ? pt::test::TwoFrameGif(120, 120)
                                           : pt::test::SolidPng(200, 200);
    ASSERT_TRUE(sim::WriteDiskFile(path, std::string(bytes.begin(), bytes.end())));
    Picture(tile)->ReleaseImage();
    tile->UpdateFromMessage();
    EXPECT_FALSE(Picture(tile)->HasImage());
    EXPECT_TRUE(FailureShown(tile));
    EXPECT_FALSE(WaitingShown(tile));
  }
  pt::SetImagePixelBudget(budget);
}

TEST_F(ChatImageItemTest, NothingOfATileRunsOnceItIsGone) {
  CChatImageItem* pending = Tile(u"os-gone");
  CChatImageItem* shown = Tile(u"os-png");
  ASSERT_NE(pending, nullptr);
  ASSERT_NE(shown, nullptr);
  Picture(pending)->Activate();  // the watchdog runs
  pending->ArmLoadTimer();
  shown->ArmReleaseTimer();
  const int stops = MessengerCalls("StopAttachmentDownload(");
  TextAndFileMsgItemTestApi::GetImageContainer(*Row(u"os-gone"))->RemoveAll();
  TextAndFileMsgItemTestApi::GetImageContainer(*Row(u"os-png"))->RemoveAll();
  Advance(CChatImageItem::kWatchdogMs + 10);
  EXPECT_EQ(MessengerCalls("StopAttachmentDownload("), stops);
}

}  // namespace chat_image_tile_test
namespace chat_image_tile_test {

// The user's own message with two pictures on the server only, newest of the studio so its row
// is in view when the chat opens.
class ChatImageItemFetchTest : public ChatImageItemTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    if (!ChatImageItemTest::EditDataSet(root)) return false;
    Json::Value m = PictureMessage("os-fetch", 1700000400000000, "ada.quill@sim.local", kJpegMask,
                                   u"", "photo.jpg", 2, true);
    m["styleRanges"][kPngMask].append(Range(2, u"badge.png"));
    Json::Value a;
    a["key"] = 2;
    a["name"] = "badge.png";
    a["dataFile"] = "badge.png";
    a["fileId"] = "os-fetch-badge";
    a["onServer"] = true;
    m["attachments"].append(a);
    root["messages"].append(m);
    root["files"].append(StoreFile("os-fetch", "photo.jpg", 1));
    return true;
  }
};

// Its row fetched both pictures when it came into view, and the list's file event has the row
// show them once they landed.
TEST_F(ChatImageItemFetchTest, PicturesFetchedForARowInViewShowOnceTheyLand) {
  CTextAndFileMsgItemUI* row = Row(u"os-fetch");
  ASSERT_NE(row, nullptr);
  DuiLib::CContainerUI* images = TextAndFileMsgItemTestApi::GetImageContainer(*row);
  ASSERT_EQ(images->GetCount(), 2);
  EXPECT_EQ(MessengerCalls("DownloadAttachment(" + std::string(kStudioA) + ",os-fetch,"), 2);
  for (int i = 0; i < images->GetCount(); ++i) {
    auto* tile = dynamic_cast<CChatImageItem*>(images->GetItemAt(i));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsOwnerInViewport());
    EXPECT_TRUE(CChatImageItemTestApi::IsPictureOnHand(*tile));
    EXPECT_FALSE(tile->GetLocalPath().IsEmpty());
    EXPECT_TRUE(Picture(tile)->HasImage());
  }
}

}  // namespace chat_image_tile_test
