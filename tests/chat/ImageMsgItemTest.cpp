// The picture row on the signed-in sim with alex's chat open: what each display state shows,
// the download that times out and retries, the fit of a picture to the list and the screen,
// the release of a bitmap kept out of view, Enter opening the picture, and the thumbnail a
// resend makes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ChatImageUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "skarn/ClickGuard.h"
#include "support/chat/ImageMsgItemTestApi.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "controls/ChatImageTestApi.h"

namespace {

// Drives picture rows of one chat through their display states, download, fitting, bitmap release
// and thumbnail making, and reads the outcome from the row's child controls through ImageApi. Row
// opens the chat on first use and finds a row by message id; img-1 starts Ready, while img-2 has
// no file on the device, and the tests pick between them for that. Advance steps the clock, so the
// time limits are checked to the millisecond.
constexpr WCHAR kImageAlex[] = u"alex@sim.local";
using ImageApi = ImageMsgItemTestApi;

class ImageMsgItemTest : public pt::test::MessagePanelFixture {
 protected:
  // The panel is opened by the first call in a test and reused by the later ones. The result is
  // null when the chat does not open or the item is not a picture row, so tests assert it before
  // use.
  CImageMsgItemUI* Row(const WCHAR* messageId) {
    CChatMsgPanel* panel = m_panel ? m_panel : (m_panel = Open(kImageAlex));
    if (!panel) return nullptr;
    return dynamic_cast<CImageMsgItemUI*>(panel->GetListHelper().FindMessageItem(messageId));
  }
  void Click(CImageMsgItemUI& row) {
    // The remembered click is cleared first, so this click is judged on its own whatever the test
    // clicked before.
    Skarn::ForgetLastClick();
    row.GetManager()->SendNotify(ImageApi::Image(row), DUI_MSGTYPE_CLICK);
  }
  // A file of the size in the data root, as the module sees it.
  Vrel::CStringW WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = DataRootPath() + "/" + name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return Vrel::CStringW(pt::FromNativePath(path).c_str());
  }
  // A 24-bit picture of noise, which no JPEG of its size makes small.
  std::string NoisyBitmap(int side) {
    // A BMP row is padded to a multiple of four bytes: a side of 3 needs 9 bytes and takes 12, a
    // side of 200 needs 600 and takes no padding.
    const int row = (side * 3 + 3) & ~3;
    const int pixels = row * side;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. Fields not written
    // below stay zero, which for the compression field means plain uncompressed pixels.
    std::string bmp(54 + pixels, '\0');
    // Writes the lowest byte first, as BMP headers need: 40 in four bytes becomes 28 00 00 00 in
    // hex.
    auto put = [&bmp](size_t at, uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, static_cast<uint32_t>(bmp.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(side), 4);
    put(22, static_cast<uint32_t>(side), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<uint32_t>(pixels), 4);
    // The fixed seed gives the same picture on every run, and the unsigned arithmetic may wrap
    // without harm. Bits 16 to 23 are used because the lowest bits of such a generator repeat
    // after a few steps.
    uint32_t seed = 12345;
    for (int i = 0; i < pixels; ++i) {
      seed = seed * 1103515245u + 12345u;
      bmp[54 + i] = static_cast<char>(seed >> 16);
    }
    return bmp;
  }
  // Looks only at the session folder itself, so a .jpg that WriteFile puts in the data root is not
  // counted. A folder that cannot be opened sets the error code and counts as 0.
  size_t WorkFilesLeft() {
    size_t count = 0;
    const std::filesystem::path folder = DataRootPath() + "/sessions/alex@sim.local";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".jpg") ++count;
    return count;
  }

  CChatMsgPanel* m_panel = nullptr;
};

TEST_F(ImageMsgItemTest, EachDisplayStateShowsItsControls) {
  CImageMsgItemUI* row = Row(u"img-1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Ready);
  struct Case {
    const char* name;
    ImageDisplayState state;
    bool mask, failed, loading, missing, image;
  };
  // The mask goes with the failed or the loading sign in every case, and FileMissing alone hides
  // the picture.
  const Case cases[] = {
      {.name = "download failed",
       .state = ImageDisplayState::DownloadFailed,
       .mask = true,
       .failed = true,
       .loading = false,
       .missing = false,
       .image = true},
      {.name = "downloading",
       .state = ImageDisplayState::Downloading,
       .mask = true,
       .failed = false,
       .loading = true,
       .missing = false,
       .image = true},
      {.name = "load failed",
       .state = ImageDisplayState::LoadFailed,
       .mask = true,
       .failed = true,
       .loading = false,
       .missing = false,
       .image = true},
      {.name = "not downloaded",
       .state = ImageDisplayState::NotDownloaded,
       .mask = true,
       .failed = false,
       .loading = true,
       .missing = false,
       .image = true},
      {.name = "upload failed",
       .state = ImageDisplayState::UploadFailed,
       .mask = false,
       .failed = false,
       .loading = false,
       .missing = false,
       .image = true},
      {.name = "uploaded",
       .state = ImageDisplayState::Uploaded,
       .mask = false,
       .failed = false,
       .loading = false,
       .missing = false,
       .image = true},
      {.name = "file missing",
       .state = ImageDisplayState::FileMissing,
       .mask = false,
       .failed = false,
       .loading = false,
       .missing = true,
       .image = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One row runs through all cases, so a control that a state wrongly leaves showing is caught
    // by the next case that expects it hidden.
    row->SetDisplayState(c.state);
    row->UpdateMessage();
    EXPECT_EQ(ImageApi::Mask(*row)->IsVisible(), c.mask);
    EXPECT_EQ(ImageApi::LoadFail(*row)->IsVisible(), c.failed);
    EXPECT_EQ(ImageApi::Loading(*row)->IsVisible(), c.loading);
    EXPECT_EQ(ImageApi::MissingRow(*row)->IsVisible(), c.missing);
    EXPECT_EQ(ImageApi::Image(*row)->IsVisible(), c.image);
    // The empty picture's sign gives way to the load-failed sign.
    EXPECT_EQ(ChatImageTestApi::IsEmptySignShown(*ImageApi::Image(*row)), !c.failed);
  }
  // Reads the state left by the last case, FileMissing; a case added after it would change what is
  // checked here.
  EXPECT_TRUE(row->IsActionLocked()) << "a file gone from the server offers no actions";
  EXPECT_TRUE((row->SetDisplayState(ImageDisplayState::UploadFailed), row->IsSendFailedMessage()));

  // Uploading becomes Downloading while the file is not on this device.
  CImageMsgItemUI* missing = Row(u"img-2");
  ASSERT_NE(missing, nullptr);
  ASSERT_FALSE(ImageApi::FileAvailable(*missing));
  missing->SetDisplayState(ImageDisplayState::Uploading);
  EXPECT_EQ(missing->GetDisplayState(), ImageDisplayState::Downloading);
  row->SetDisplayState(ImageDisplayState::Uploading);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Uploading);
}

TEST_F(ImageMsgItemTest, AClickWithoutTheFileTimesOutAfterAMinuteAndASecondClickRetries) {
  CImageMsgItemUI* row = Row(u"img-2");
  ASSERT_NE(row, nullptr);
  // The messenger has no file to send for the request: it never answers.
  auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().FindSession(u"alex@sim.local"));
  ASSERT_NE(session, nullptr);
  ASSERT_NE(session->Find(u"img-2"), nullptr);
  // This must come before the click, which sends the request.
  session->Find(u"img-2")->Edit().fileId.clear();
  // Only log lines from here on count, so a request logged while the chat opened cannot pass for
  // the one the click makes.
  const size_t before = Host().Messenger().Calls().Lines().size();
  Click(*row);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Downloading);
  // One millisecond short of the minute the row still waits; the next step completes 60000 ms and
  // fails it.
  Advance(59999);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Downloading);
  Advance(1);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::DownloadFailed);
  EXPECT_TRUE(ImageApi::LoadFail(*row)->IsVisible());
  bool asked = false;
  const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the log line is ignored.
  for (size_t i = before; i < lines.size(); ++i)
    asked = asked || lines[i].rfind("MessageFileRequest(alex@sim.local,img-2,0,0,1)", 0) == 0;
  EXPECT_TRUE(asked);

  Click(*row);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Downloading);

  // A progress of 100 in time keeps the row as it was when the minute ends.
  row->SetProgress(100);
  // The same wait without progress ended in DownloadFailed above, so it is the reported 100 that
  // keeps the state here.
  Advance(60000);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Downloading);
}

TEST_F(ImageMsgItemTest, EnterReleasedOnTheSelectedRowOpensItPressedDoesNot) {
  CImageMsgItemUI* row = Row(u"img-2");
  ASSERT_NE(row, nullptr);
  row->Select(true);
  Skarn::ForgetLastClick();
  DuiLib::TEventUI key{};
  key.Type = DuiLib::UIEVENT_KEYDOWN;
  // 13 is the virtual key code of Enter.
  key.chKey = 13;
  key.pSender = row;
  row->DoEvent(key);
  // The file of img-2 is not on the device, so opening the row shows as a change to Downloading;
  // that is how both halves of this test detect it.
  EXPECT_NE(row->GetDisplayState(), ImageDisplayState::Downloading);
  key.Type = DuiLib::UIEVENT_KEYUP;
  row->DoEvent(key);
  EXPECT_EQ(row->GetDisplayState(), ImageDisplayState::Downloading);
}

TEST_F(ImageMsgItemTest, APictureFitsHalfTheScreenAndTheListWidthAndAZeroSideKeepsScaleOne) {
  CImageMsgItemUI* row = Row(u"img-1");
  ASSERT_NE(row, nullptr);
  // One 1920 x 1080 screen: the limit is 0.9 of 540.
  struct Case {
    const char* name;
    SIZE image;
    int listWidth;
    SIZE fitted;
  };
  // Worked through: the tall picture is bound by height, 1000 * 486 / 4000 = 121.5, cut to 121.
  // The wide one is bound by the list, 800 - 163 = 637, and its height 100 * 637 / 5000 = 12.74
  // becomes 12. The small one is not enlarged. A zero side stays zero while the other is still
  // capped.
  const Case cases[] = {
      {"tall", {1000, 4000}, 2000, {121, 486}}, {"wide", {5000, 100}, 800, {637, 12}},
      {"small", {200, 100}, 800, {200, 100}},   {"no height", {5000, 0}, 800, {637, 0}},
      {"no width", {0, 4000}, 800, {0, 486}},   {"nothing", {0, 0}, 800, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SIZE fitted = ImageApi::Fit(*row, c.image, c.listWidth, 83 + 80);
    EXPECT_EQ(fitted.cx, c.fitted.cx);
    EXPECT_EQ(fitted.cy, c.fitted.cy);
  }
}

TEST_F(ImageMsgItemTest, ABitmapOutOfViewIsKeptThirtySecondsThenReleased) {
  CImageMsgItemUI* row = Row(u"img-1");
  ASSERT_NE(row, nullptr);
  CChatImageUI* image = ImageApi::Image(*row);
  // The bitmap may be loaded already; if not, it is loaded here, since the release can be seen
  // only on a loaded one.
  ASSERT_TRUE(image->IsPictureLoaded() || image->LoadPicture() != 0);
  ASSERT_TRUE(row->IsRowActive());
  // Hidden, the row leaves the list's view as a scroll takes it out.
  row->SetVisible(false);
  Advance(20000);
  row->SetVisible(true);
  // The chat keeps its newest rows in view: the picture is scrolled back to.
  auto* list = dynamic_cast<DuiLib::CListUI*>(row->GetOwner());
  ASSERT_NE(list, nullptr);
  list->EnsureVisible(list->GetItemIndex(row));
  // Now 40 s have passed since the row was first hidden, so a countdown that went on after the
  // return would have released the bitmap by this point.
  Advance(20000);
  EXPECT_TRUE(image->IsPictureLoaded()) << "back in view within 30 s";
  row->SetVisible(false);
  // The wait starts afresh with the second hiding; the earlier 20 s do not count towards it.
  Advance(29999);
  EXPECT_TRUE(image->IsPictureLoaded());
  Advance(1);
  EXPECT_FALSE(image->IsPictureLoaded());
}

TEST_F(ImageMsgItemTest, AResendThumbnailIsAJpegBelowTheLimitAndASmallFileGoesAsItIs) {
  CImageMsgItemUI* row = Row(u"img-1");
  ASSERT_NE(row, nullptr);
  // Mode 1 is a precondition for the calls below; the end of the test shows mode 0 refusing the
  // same file.
  row->SetMessageMode(1);
  ResendThumbnail record;

  // A side of 200 gives 54 + 600 * 200 = 120054 bytes.
  const Vrel::CStringW large = WriteFile("large.bmp", NoisyBitmap(200));
  ASSERT_TRUE(row->MakeResendThumbnail(large, 1, record));
  EXPECT_GT(record.size, 0);
  EXPECT_LT(record.size, CImageMsgItemUI::kThumbnailLimit);
  ASSERT_NE(record.data, nullptr);
  // FF D8 opens every JPEG stream, while the source file began with "BM", so the picture was
  // really converted.
  EXPECT_EQ(record.data[0], 0xFF);
  EXPECT_EQ(record.data[1], 0xD8);
  EXPECT_EQ(WorkFilesLeft(), 0u) << "the work file goes once read";

  // One byte below the limit and no picture at all: getting the same bytes back shows that the
  // file was passed on without decoding.
  const std::string small(static_cast<size_t>(CImageMsgItemUI::kThumbnailLimit - 1), 'x');
  ASSERT_TRUE(row->MakeResendThumbnail(WriteFile("small.bin", small), 1, record));
  EXPECT_EQ(record.size, CImageMsgItemUI::kThumbnailLimit - 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data), small.size()), small);

  // Bytes that are no picture never shrink: no thumbnail, and no work file left behind.
  const std::string junk(static_cast<size_t>(CImageMsgItemUI::kThumbnailLimit), 'j');
  // Exactly at the limit, one byte more than the file before, the bytes are no longer passed on as
  // they are.
  EXPECT_FALSE(row->MakeResendThumbnail(WriteFile("junk.jpg", junk), 1, record));
  // The record still held the small file's bytes from the call before, so a failed call must clear
  // it.
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(WorkFilesLeft(), 0u);
  // A GIF, and a row of mode 0, make none.
  EXPECT_FALSE(row->MakeResendThumbnail(large, 6, record));
  row->SetMessageMode(0);
  EXPECT_FALSE(row->MakeResendThumbnail(large, 1, record));
}

TEST_F(ImageMsgItemTest, APreviewThatIsNoPictureLeavesTheFailedLook) {
  CImageMsgItemUI* row = Row(u"img-2");
  ASSERT_NE(row, nullptr);
  row->SetDisplayState(ImageDisplayState::DownloadFailed);
  const Vrel::CStringW preview = WriteFile("preview.png", "not a picture");
  // True here means that the file belongs to this row's message, not that it could be shown: the
  // bytes do not decode, and the failed sign stays.
  EXPECT_TRUE(row->OnFileReady(u"img-2", preview, Vrel::CStringW(), false));
  row->UpdateMessage();
  EXPECT_FALSE(ImageApi::Image(*row)->IsPictureLoaded());
  EXPECT_TRUE(ImageApi::LoadFail(*row)->IsVisible());
  EXPECT_FALSE(row->OnFileReady(u"img-1", preview, Vrel::CStringW(), false))
      << "another message's file";
}

}  // namespace
