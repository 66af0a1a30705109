// Pictures sent from an open chat: the image type by ending, PNG files sent as they are or
// converted to JPEG at the size limit, pasted files sent as resends, the preview an encrypted
// session gets (and a GIF does not), a picture whose preview never gets small enough, no
// connection, the failure notice of the PNG path, and the files a session's folder prepares.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/PrepareFileForSending.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "skarn/TKImage.h"
#include "support/platform/NoisyBitmap.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Each test opens a chat on the simulated messenger, pushes a picture or file through the panel or
// the copy helper, and judges the outcome by the simulator's call log, the fields of its last
// request and the files on disk. The log only grows, so `mark` remembers where the current step
// began and Sends() reads from there on. Opening a chat moves the mark; a test with several sends
// moves it again before each one. The pictures are real files under the data root, which lets a
// size limit be hit to the byte.
constexpr char16_t kImgCipher[] = u"cipher@sim.local";

class MessagePanelImagesTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value cipher;
    cipher["jid"] = pt::Utf16ToUtf8(kImgCipher);
    cipher["name"] = "Cipher";
    root["buddies"].append(cipher);
    Json::Value session;
    session["id"] = cipher["jid"];
    session["encrypted"] = true;
    root["sessions"].append(session);
    return true;
  }
  CChatMsgPanel* OpenChat(const char16_t* id) {
    CChatMsgPanel* panel = Open(id);
    // Taken after Open(), so whatever the first load logged is not counted as part of the test.
    mark = Host().Messenger().Calls().Lines().size();
    return panel;
  }
  // The call's name has to stand at the very start of a line. The lines are copied, so the result
  // stays valid while the log grows.
  std::vector<std::string> Sends() {
    std::vector<std::string> out;
    const auto& lines = Host().Messenger().Calls().Lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].rfind("SendChatMessage(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  // A file of exactly `size` bytes: a real picture padded at its end, as a viewer still reads
  // it.
  std::u16string PictureFile(const std::string& name, size_t size, int width = 64,
                             int height = 48) {
    // Noise compresses badly, so the size of the encoded file grows clearly with the dimensions
    // asked for.
    HBITMAP bitmap = pt::test::NoisyBitmap(width, height);
    Skarn::CTKImage image;
    image.LoadFromBitmap(bitmap);
    DeleteObject(bitmap);
    const std::string native = DataRootPath() + "/" + name;
    // The bytes are JPEG whatever ending the name has: big0.png and moving.gif differ from a .jpg
    // in name only.
    image.SaveToJpegFile(pt::FromNativePath(native).c_str(), 90);
    // A size of 0 keeps the file as encoded. resize_file cuts as well as pads, so another size
    // must not be below the encoded length or the picture loses its end.
    if (size) std::filesystem::resize_file(native, size);
    return pt::FromNativePath(native);
  }
  static std::string Native(const std::u16string& path) { return pt::ToNativePath(path); }
  // Index of the first log line that belongs to the current step.
  size_t mark = 0;
};

// Only the last ending counts, so f.jpg.txt gives 0, and a bare "png" without a dot gives 0 just
// like the empty name.
TEST_F(MessagePanelImagesTest, TheImageTypeComesFromTheEndingInAnyCase) {
  struct Row {
    const char16_t* name;
    int type;
  } rows[] = {{u"A.JPG", 1}, {u"b.Jpeg", 1}, {u"c.PnG", 5},     {u"d.gif", 6},
              {u"e.bmp", 0}, {u"png", 0},    {u"f.jpg.txt", 0}, {u"", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.name));
    EXPECT_EQ(CChatMsgPanel::GetImageTypeByName(row.name), row.type);
  }
}

// The limit is 4 * 1024 * 1024 = 4194304 bytes and belongs to the converted side: 4194303 stays
// PNG, 4194304 becomes JPEG. A file flagged as existing keeps its format even at that size.
TEST_F(MessagePanelImagesTest, PngFilesAreSentAsTheyAreBelowTheLimitAndAsJpegFromIt) {
  struct Row {
    const char* name;
    size_t size;
    int existing;
    // The commas on both sides make the number match as a whole field: 5 for PNG, 1 for JPEG, the
    // same values GetImageTypeByName gives.
    std::string kind;
    std::string fileEnd;
  } rows[] = {
      {"one byte below the limit", 4194303, 0, ",5,", ".png"},
      {"at the limit", 4194304, 0, ",1,", ".png.jpg"},
      {"an existing pasted file at the limit", 4194304, 1, ",5,", ".png"},
  };
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new name for each row keeps one row's file, and the .jpg made from it, apart from the next
    // row's.
    const std::u16string path = PictureFile("big" + std::to_string(n++) + ".png", row.size);
    mark = Host().Messenger().Calls().Lines().size();
    EXPECT_EQ(panel->SendPngImage(path.c_str(), row.existing, Vrel::CStringW()), 1);
    const std::vector<std::string> sends = Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_NE(sends[0].find(row.kind), std::string::npos) << sends[0];
    // The added comma closes the path: ".png," is not found in "big1.png.jpg,", so a converted
    // file cannot pass for an unconverted one.
    EXPECT_NE(sends[0].find(row.fileEnd + ","), std::string::npos) << sends[0];
    EXPECT_EQ(Host().Messenger().LastRequest().localFileValue, static_cast<uint32_t>(row.existing))
        << "the resend flag";
  }
}

TEST_F(MessagePanelImagesTest, AnEncryptedSessionsPictureCarriesItsPreviewAndAGifNone) {
  CChatMsgPanel* panel = OpenChat(kImgCipher);
  ASSERT_NE(panel, nullptr);
  const std::u16string small = PictureFile("small.jpg", 15359);
  // No padding here: the 400 by 300 noise has to exceed the preview goal by its own encoded size.
  const std::u16string large = PictureFile("large.jpg", 0, 400, 300);
  const std::u16string gif = PictureFile("moving.gif", 20000);
  struct Row {
    const char* name;
    std::u16string path;
    int type;
    bool preview;
  } rows[] = {
      {"a 15,359-byte picture is its own preview", small, 1, true},
      {"a larger picture is shrunk below 15,360 bytes", large, 1, true},
      {"a GIF goes without one", gif, 6, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    mark = Host().Messenger().Calls().Lines().size();
    EXPECT_EQ(panel->SendImageFile(row.path.c_str(), row.type, 0, Vrel::CStringW(), false), 1);
    const std::vector<std::string> sends = Sends();
    ASSERT_EQ(sends.size(), 1u);
    const ns_kavo_messager::SendMessageRequest& request = Host().Messenger().LastRequest();
    EXPECT_EQ(request.flag, 1u) << "the encryption flag";
    if (!row.preview) {
      EXPECT_NE(sends[0].find("preview 0"), std::string::npos) << sends[0];
      continue;
    }
    // This value is the preview's length in bytes, the same number the log prints after "preview".
    // It must lie from 1 to 15359.
    EXPECT_GT(request.pictureValues[1], 0u);
    EXPECT_LT(request.pictureValues[1], 15360u);
    EXPECT_EQ(request.pictureValues[2], 1u);
    EXPECT_NE(sends[0].find("preview " + std::to_string(request.pictureValues[1])),
              std::string::npos);
    // At 15359 bytes the picture is one byte under the goal of 15360, so it serves as the preview
    // unchanged and the lengths agree exactly.
    if (row.path == small) {
      EXPECT_EQ(request.pictureValues[1], 15359u) << "the picture itself";
    }
  }
}

TEST_F(MessagePanelImagesTest, APreviewThatNeverShrinksEndsAndThePictureGoesWithoutOne) {
  CChatMsgPanel* panel = OpenChat(kImgCipher);
  ASSERT_NE(panel, nullptr);
  // A file that reads as a tiny picture but whose bytes stay large: re-encoding it cannot bring
  // the work file below the goal by shrinking, yet every pass ends.
  const std::u16string stubborn = PictureFile("stubborn.jpg", 3 * 1024 * 1024, 1, 1);
  Vrel::CStringA bytes;
  CChatMsgPanel::ImagePreviewBlock block;
  const int made = panel->BuildImagePreview(stubborn.c_str(), 1, bytes, block);
  // Either result is accepted, as it depends on what the encoder makes of the file. Success must
  // keep to the goal, and failure must leave the block empty. What the test really needs is that
  // the call returns.
  if (made) {
    EXPECT_LT(block.count, 15360);
  } else {
    EXPECT_EQ(block.bytes, nullptr);
    EXPECT_EQ(block.count, 0);
  }
  mark = Host().Messenger().Calls().Lines().size();
  // A missing preview must not hold back the picture: one send is expected whichever branch was
  // taken above.
  EXPECT_EQ(panel->SendImageFile(stubborn.c_str(), 1, 0, Vrel::CStringW(), false), 1);
  EXPECT_EQ(Sends().size(), 1u);
}

TEST_F(MessagePanelImagesTest, WithoutAConnectionANoticeShowsAndAFailedPngPathSaysSo) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  // A PNG path that cannot be opened: the notice of the failed picture and a scroll.
  EXPECT_EQ(panel->SendPngImage(u"C:\\no\\such\\shot.png", 0, Vrel::CStringW()), 0);
  EXPECT_EQ(panel->GetNewestItemText(),
            std::u16string(module_res::Text(chat_res::kStringPictureNotSent).GetString()));
  EXPECT_TRUE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel));
  EXPECT_TRUE(Sends().empty());

  Host().Script().DropConnection();
  Pump();
  // Opening the chat again also moves the mark, so the empty Sends() below speaks for the offline
  // attempt only.
  panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  const std::u16string path = PictureFile("offline.jpg", 0);
  EXPECT_EQ(panel->SendImageFile(path.c_str(), 1, 0, Vrel::CStringW(), false), 0);
  EXPECT_TRUE(Sends().empty());
  EXPECT_EQ(panel->GetNewestItemText(),
            std::u16string(module_res::Text(chat_res::kStringSendNotConnected).GetString()));
}

TEST_F(MessagePanelImagesTest, APastedBitmapIsSavedAsPngInTheSessionsFolderAndSent) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  HBITMAP bitmap = pt::test::NoisyBitmap(40, 30);
  EXPECT_EQ(panel->SendPastedBitmap(bitmap, Vrel::CStringW(), Vrel::CStringW()), 1);
  // The bitmap still belongs to the caller after the send, so the test deletes it.
  DeleteObject(bitmap);
  const std::vector<std::string> sends = Sends();
  ASSERT_EQ(sends.size(), 1u);
  // The log holds the path in Windows form, hence the backslash; the check on disk below converts
  // it to the host's form first.
  EXPECT_NE(sends[0].find("sessions\\alex@sim.local"), std::string::npos) << sends[0];
  const std::u16string sent = Host().Messenger().LastRequest().filePath;
  EXPECT_TRUE(sent.ends_with(u".png"));
  EXPECT_TRUE(std::filesystem::exists(Native(sent)));
  EXPECT_EQ(Host().Messenger().LastRequest().kind, 5u);
}

TEST_F(MessagePanelImagesTest, PreparingAFileCopiesItUnderAFreeNameAndRefusesTooLargeOnes) {
  ASSERT_NE(OpenChat(u"alex@sim.local"), nullptr);
  const std::string source = DataRootPath() + "/notes.txt";
  std::ofstream(source) << "notes";
  const std::u16string path = pt::FromNativePath(source);
  Vrel::CStringW first, second, same;
  int reason = 0;
  // The last argument asks for a copy. With false, as in the third call, the source path itself
  // comes back.
  ASSERT_TRUE(CopyFileToTransferFolder(u"alex@sim.local", path.c_str(), 0, first, reason, true));
  ASSERT_TRUE(CopyFileToTransferFolder(u"alex@sim.local", path.c_str(), 0, second, reason, true));
  EXPECT_TRUE(std::u16string(first.GetString()).ends_with(u"\\notes.txt") ||
              std::u16string(first.GetString()).ends_with(u"/notes.txt"));
  EXPECT_TRUE(std::u16string(second.GetString()).ends_with(u"notes(1).txt"))
      << "nothing overwritten";
  EXPECT_TRUE(CopyFileToTransferFolder(u"alex@sim.local", path.c_str(), 0, same, reason, false));
  EXPECT_EQ(same, Vrel::CStringW(path.c_str()));
  // A copy already in the session's folder is sent as it is, not copied once more.
  Vrel::CStringW again;
  // Here the source is the first copy. Without this case a resend could pile up notes(2).txt and
  // so on.
  ASSERT_TRUE(CopyFileToTransferFolder(u"alex@sim.local", first, 0, again, reason, true));
  EXPECT_EQ(again, first);

  const std::string big = DataRootPath() + "/big.bin";
  std::ofstream(big).close();
  // 8388609 is 8 * 1024 * 1024 + 1, the smallest size refused. Unlike the PNG limit, this one
  // still admits the exact value, as the second resize shows.
  std::filesystem::resize_file(big, 8388609);
  Vrel::CStringW out;
  // Cleared so that the code checked below can only come from this call.
  reason = 0;
  EXPECT_FALSE(CopyFileToTransferFolder(u"alex@sim.local", pt::FromNativePath(big).c_str(), 0, out,
                                        reason, true));
  EXPECT_EQ(reason, kPrepareReasonTooLarge);
  std::filesystem::resize_file(big, 8388608);
  EXPECT_TRUE(CopyFileToTransferFolder(u"alex@sim.local", pt::FromNativePath(big).c_str(), 0, out,
                                       reason, true))
      << "exactly 8 MiB is copied";
}

TEST_F(MessagePanelImagesTest, AFinishedScreenshotJoinsTheComposeBox) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Vrel::CStringW folder;
  panel->GetSavePath(folder);
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_TRUE(std::filesystem::is_directory(Native(folder.GetString()))) << "made when asked";
  const std::u16string shot = PictureFile("shot.png", 0);
  // OnCaptureDone is given a bare file name, so the screenshot has to lie in the save folder under
  // that name beforehand.
  std::filesystem::copy_file(Native(shot), Native(folder.GetString()) + "/shot.png");
  // The check is relative to this count, so attachments already in the box would not disturb it.
  const int before = panel->GetInputBoxHelper().GetAttachmentCount();
  panel->OnCaptureDone(nullptr, u"shot.png");
  Pump();
  EXPECT_EQ(panel->GetInputBoxHelper().GetAttachmentCount(), before + 1);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsCaptureBusy(*panel));
}

}  // namespace
