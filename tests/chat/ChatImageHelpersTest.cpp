// The chat helpers the image views use: the message time text, the clipboard copies of a
// file and of a picture, the policy test, saving a copy and adding a picture to the custom
// emoji, under the running module on the simulated backend.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ImageFileActions.h"
#include "chat/services/MessengerFileHelpers.h"
#include "module/ResourceText.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/LocalTimes.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/FileDialogs.h"
#include "vadorar/Time.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Each test writes its files under the data root, calls a helper with their Windows paths and then
// reads what reached the simulated clipboard, the file dialog log or the disk. A plain popup
// window serves as owner for the clipboard and the dialogs. The clock format, the busy clipboard
// and the failing allocations are switches of the simulated desktop outside the fixture object, so
// whoever sets one has to put it back. Dialog answers are queued before the call that uses them.
class ChatImageHelpersTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The popup is made once the module is up and destroyed before it goes down, so the window
    // lives wholly inside the module's life.
    owner = pt::testing::PlainPopup({0, 0, 10, 10});
  }
  void TearDown() override {
    // The last timestamp row leaves the clock in 24-hour form, which would otherwise carry over
    // into later tests.
    pt::testing::SetClock24Hour(false);
    if (owner) DestroyWindow(owner);
    ModuleFixture::TearDown();
  }
  // The clipboard's owner: a clipboard emptied without one takes no data.
  HWND owner = nullptr;
  // A file of the test's data root with the bytes; its Windows path.
  std::u16string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string native = DataRootPath() + "/" + name;
    // Binary mode keeps the line-end bytes inside the PNG signature as they are. The temporary
    // stream closes at the end of the statement, so the file is complete before its path is
    // returned.
    std::ofstream(native, std::ios::binary) << bytes;
    return pt::FromNativePath(native);
  }
  std::u16string WritePng(const std::string& name) {
    // The length is passed explicitly because the picture contains zero bytes and would be cut at
    // the first one. The bytes are the same whatever the name, so a file called "shot.gif" still
    // holds a PNG.
    return WriteFile(name, std::string(reinterpret_cast<const char*>(kPng), sizeof(kPng)));
  }
  // A file that cannot be opened reads as an empty string, so comparing two files means something
  // only when one is known to have content.
  static std::string ReadFile(const std::u16string& path) {
    std::ifstream in(pt::ToNativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A 1x1 opaque red PNG.
  static constexpr unsigned char kPng[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
      0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
      0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D,
      0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
};

// The manual clock's wall time starts on Monday 2026-01-05 at 10:00 in the fixture's zone.
TEST_F(ChatImageHelpersTest, MessageTimestampByDayAndClock) {
  // The word comes from the module's resources, so the expected text follows whatever they hold.
  const std::u16string yesterday = module_res::Text(chat_res::kStringYesterday).View().data();
  struct Row {
    const char* name;
    int64_t time;
    bool clock24;
    std::u16string expected;
  };
  // With the clock on 5 January 2026, the 4th gets the word for yesterday, the 2nd gets "01/02"
  // without a year, and 31 December 2025 gets its year as well. Hours carry no leading zero,
  // minutes do: 9:07.
  const Row rows[] = {
      {"today, 12-hour", pt::test::LocalTimeT(2026, 1, 5, 8, 5), false, u"8:05 AM"},
      {"today, 24-hour", pt::test::LocalTimeT(2026, 1, 5, 8, 5), true, u"8:05"},
      {"this afternoon is today too", pt::test::LocalTimeT(2026, 1, 5, 21, 30), true, u"21:30"},
      {"yesterday", pt::test::LocalTimeT(2026, 1, 4, 23, 59), true, yesterday + u" 23:59"},
      {"another day this year", pt::test::LocalTimeT(2026, 1, 2, 14, 0), false, u"01/02 2:00 PM"},
      {"31 December is another year, not yesterday", pt::test::LocalTimeT(2025, 12, 31, 9, 7), true,
       u"12/31/2025 9:07"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetClock24Hour(row.clock24);
    Vrel::CStringW text;
    FormatMessageTimestamp(row.time, text);
    EXPECT_EQ(std::u16string(text.View()), row.expected);
  }
}

// The space and the comma in the name check that the path arrives as one whole entry.
TEST_F(ChatImageHelpersTest, AFileGoesOnTheClipboardAsADropThatAsksToBeCopied) {
  const std::u16string path = WritePng("a b,c.gif");
  CopyFileToClipboard(owner, path.c_str());
  EXPECT_EQ(pt::testing::ClipboardFiles(), std::vector<std::u16string>{path});
  // Registering a name that is already registered returns the same format number, so this finds
  // the block the helper stored.
  const UINT effect = RegisterClipboardFormatW(u"Preferred DropEffect");
  auto block = pt::testing::ClipboardBlock(effect);
  ASSERT_TRUE(block.has_value());
  // The size is asserted first because the copy below reads four bytes.
  ASSERT_EQ(block->size(), 4u);
  DWORD value = 0;
  std::memcpy(&value, block->data(), 4);
  // One is the Windows drop effect for copy, as opposed to move or link.
  EXPECT_EQ(value, 1u);
  // The drop list holds two-byte characters: a path of 10 characters would give 20 + 22 + 2 = 44
  // bytes.
  auto files = pt::testing::ClipboardBlock(CF_HDROP);
  ASSERT_TRUE(files.has_value());
  // The header, the path with its zero and the list's own zero.
  EXPECT_EQ(files->size(), 20 + (path.size() + 1) * 2 + 2);
}

TEST_F(ChatImageHelpersTest, AFileCopyThatCannotHappenLeavesNothingBehind) {
  const std::u16string path = WritePng("shot.gif");
  // This text has to survive each row, so the helper may not empty the clipboard before it has all
  // it needs.
  pt::testing::SetClipboardText(u"before");
  struct Row {
    const char* name;
    std::u16string path;
    bool busy;
    int allocsBeforeFailure;
  };
  // An allocation count of -1 means no failure, 0 fails the first request, and 1 lets one through
  // and fails the next, which checks that the first block is freed again.
  const Row rows[] = {
      {"a missing file", path + u".missing", false, -1},
      {"an empty path", u"", false, -1},
      {"the clipboard held by another program", path, true, -1},
      {"the first block cannot be had", path, false, 0},
      {"the second block cannot be had after the first", path, false, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Counted anew for each row, after the text was placed, so the block behind that text belongs
    // to the baseline.
    const size_t blocks = pt::testing::LiveGlobalBlocks();
    pt::testing::SetClipboardBusy(row.busy);
    pt::testing::FailGlobalAllocAfter(row.allocsBeforeFailure);
    CopyFileToClipboard(owner, row.path.c_str());
    // Both switches are reset before the checks, since those use the clipboard themselves.
    pt::testing::FailGlobalAllocAfter(-1);
    pt::testing::SetClipboardBusy(false);
    EXPECT_EQ(pt::testing::LiveGlobalBlocks(), blocks);
    EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"before"));
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    // The window test alone is not enough: a clipboard opened without a window also reports null.
    // Opening it proves that it was left closed, and closing it again frees it for the next row.
    EXPECT_TRUE(OpenClipboard(nullptr));
    CloseClipboard();
  }
}

TEST_F(ChatImageHelpersTest, APictureGoesOnTheClipboardAsABitmap) {
  const std::u16string path = WritePng("shot.png");
  // An empty text means there is nothing to tell the user; a missing file returns its message
  // instead.
  EXPECT_TRUE(CopyImageFileToClipboard(owner, path.c_str()).IsEmpty());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_TRUE(pt::testing::ClipboardFiles().empty());

  EXPECT_EQ(CopyImageFileToClipboard(owner, (path + u"x").c_str()),
            module_res::Text(chat_res::kStringFileMissing));
  // An empty path is no error to report, unlike a path whose file is missing.
  EXPECT_TRUE(CopyImageFileToClipboard(owner, u"").IsEmpty());
}

TEST_F(ChatImageHelpersTest, SavingACopyAsTheUserChooses) {
  const std::u16string source = WritePng("source.png");
  const std::u16string target = pt::FromNativePath(DataRootPath() + "/saved.png");
  // The parent folders do not exist, so writing there has to fail.
  const std::u16string blocked = pt::FromNativePath(DataRootPath() + "/no/such/folder/x.png");

  pt::testing::QueueFileDialogPath(target);
  // The first argument picks the file type offered: 5 gives png, 1 gives jpg, and both 6 and 12
  // give gif.
  EXPECT_TRUE(SaveImageAs(5, source.c_str(), owner).IsEmpty());
  EXPECT_EQ(ReadFile(target), ReadFile(source));
  auto calls = pt::testing::FileDialogCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].save);
  EXPECT_EQ(calls[0].owner, owner);
  EXPECT_EQ(calls[0].filter, u"Image file (*.png)|*.png||");
  EXPECT_EQ(calls[0].defExt, u"png");
  // "Image" and the local date and time of the manual clock.
  EXPECT_EQ(calls[0].initialName, u"Image20260105100000");
  EXPECT_EQ(calls[0].flags, DWORD(OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT));

  pt::testing::QueueFileDialogCancel();
  // Cancelling returns the same empty text as a successful save, so the result does not tell the
  // two apart.
  EXPECT_TRUE(SaveImageAs(1, source.c_str(), owner).IsEmpty());
  EXPECT_EQ(pt::testing::FileDialogCalls().back().filter, u"Image file (*.jpg)|*.jpg||");

  pt::testing::QueueFileDialogPath(blocked);
  EXPECT_EQ(SaveImageAs(6, source.c_str(), owner),
            module_res::Text(chat_res::kStringFileSaveFailed));
  EXPECT_EQ(pt::testing::FileDialogCalls().back().filter, u"Image file (*.gif)|*.gif||");

  // The picture is looked for once the user has chosen where it goes.
  pt::testing::QueueFileDialogPath(target);
  // The target is writable here, so the message can only come from the missing source.
  EXPECT_EQ(SaveImageAs(12, (source + u"x").c_str(), owner),
            module_res::Text(chat_res::kStringFileMissing));
  EXPECT_EQ(pt::testing::FileDialogCalls().back().filter, u"Image file (*.gif)|*.gif||");
}

TEST_F(ChatImageHelpersTest, TheSecondPolicyTestNeedsBothRules) {
  struct Row {
    const char* name;
    bool restricted;
    bool secondary;
    bool expected;
  };
  const Row rows[] = {
      {"no rule", false, false, false},
      {"restricted only", true, false, false},
      {"secondary only", false, true, false},
      {"both", true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rule is scripted for the very path that is queried next, and each row overwrites the one
    // before.
    Host().Script().SetFileRestriction(u"C:\\x.png", row.restricted, row.secondary);
    EXPECT_EQ(IsFileRestrictedWithSecondTest(u"C:\\x.png"), row.expected);
  }
  // A null path counts as not restricted, although the last row left both rules on.
  EXPECT_FALSE(IsFileRestrictedWithSecondTest(nullptr));
}

}  // namespace
