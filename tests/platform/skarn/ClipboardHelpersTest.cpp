// The library's one-call clipboard helpers: the text or a copy of the bitmap becomes the only
// format, with the window as owner; the caller's bitmap stays its own, and a clipboard held
// open by another window is left as it was, with nothing leaked. The check of pasteable
// content names text, files and pictures, and leaves the clipboard closed.

#include <cstring>
#include <functional>
#include <string>

#include "skarn/Clipboard.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"
#include "win32/gdi/Image.h"

namespace {

// Gives each test two windows, one to own the clipboard and one to compete for it, and compares
// the number of live global memory blocks before and after, so a leaked block fails the test that
// left it.
class ClipboardHelpersTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    blocksBefore_ = pt::testing::LiveGlobalBlocks();
    window = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
    other = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  }
  void TearDown() override {
    // Emptied before the count, because blocks still on the clipboard would look like leaks.
    pt::testing::ResetClipboard();
    DestroyWindow(window);
    DestroyWindow(other);
    DesktopFixture::TearDown();
    EXPECT_EQ(pt::testing::LiveGlobalBlocks(), blocksBefore_);
  }
  HWND window = nullptr;
  HWND other = nullptr;

 private:
  std::size_t blocksBefore_ = 0;
};

TEST_F(ClipboardHelpersTest, TextReplacesWhatWasThereInEitherArgumentOrder) {
  HBITMAP mine = pt::test::SolidBitmap(2, 2, 0xFF000000u);
  // Puts a bitmap there first, so the checks below can show that the text removed another format
  // and did not just join it.
  ASSERT_EQ(Skarn::BitmapToClipboard(mine, window), 1);
  EXPECT_EQ(Skarn::StringToClipboard(u"one", window), 1);
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u"one");
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardOwner(), window);
  // A null text places an empty one. The fallback "?" in the next check would show if there were
  // no text at all.
  EXPECT_EQ(Skarn::StringToClipboard(window, nullptr), 1);
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u"");
  DeleteObject(mine);
}

TEST_F(ClipboardHelpersTest, TheBitmapPlacedIsACopy) {
  HBITMAP mine = pt::test::SolidBitmap(2, 2, 0xFF445566u);
  ASSERT_EQ(Skarn::BitmapToClipboard(mine, window), 1);
  ASSERT_TRUE(OpenClipboard(window));
  // The handle still belongs to the clipboard, so it is compared and read but not deleted.
  auto placed = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  CloseClipboard();
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed, mine);
  EXPECT_EQ(pt::ImageFromBitmap(placed).Pixel(1, 1), 0xFF445566u);
  // Frees the clipboard's own bitmap; the caller's would die here too if it had been placed itself
  // and not a copy.
  pt::testing::ResetClipboard();
  EXPECT_EQ(GetObjectType(mine), static_cast<DWORD>(OBJ_BITMAP)) << "the caller's stays alive";
  DeleteObject(mine);
  EXPECT_EQ(Skarn::BitmapToClipboard(nullptr, window), 0);
}

TEST_F(ClipboardHelpersTest, AClipboardHeldByAnotherWindowIsLeftAlone) {
  pt::testing::SetClipboardText(u"theirs");
  // Held open by the other window during both calls, so each must return 0 without emptying
  // anything.
  ASSERT_TRUE(OpenClipboard(other));
  HBITMAP mine = pt::test::SolidBitmap(2, 2, 0xFF000000u);
  EXPECT_EQ(Skarn::StringToClipboard(u"mine", window), 0);
  EXPECT_EQ(Skarn::BitmapToClipboard(mine, window), 0);
  CloseClipboard();
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u"theirs");
  DeleteObject(mine);
}

TEST_F(ClipboardHelpersTest, PasteableContentIsTextFilesOrAPicture) {
  struct Row {
    const char* name;
    std::function<void()> place;
    BOOL expected;
  };
  // An offered format counts even without data, as with the null bitmap, but a text must have at
  // least one character. A private format alone is nothing to paste.
  const Row rows[] = {
      {"nothing", [] {}, FALSE},
      {"a text", [] { pt::testing::SetClipboardText(u"x"); }, TRUE},
      {"an empty text", [] { pt::testing::SetClipboardText(u""); }, FALSE},
      {"a file drop", [] { pt::testing::SetClipboardFiles({u"C:\\a.txt"}); }, TRUE},
      {"a bitmap",
       [] { pt::testing::SetClipboardBitmap(pt::test::SolidBitmap(2, 2, 0xFF000000u)); }, TRUE},
      {"a bitmap nobody rendered", [] { pt::testing::SetClipboardBitmap(nullptr); }, TRUE},
      {"a format of its own only",
       [this] {
         ASSERT_TRUE(OpenClipboard(other));
         EmptyClipboard();
         // Clipboard memory has to be movable, and once placed it belongs to the clipboard, so it
         // is not freed here.
         SetClipboardData(RegisterClipboardFormatW(u"ptui private"), GlobalAlloc(GMEM_MOVEABLE, 4));
         CloseClipboard();
       },
       FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetClipboard();
    row.place();
    EXPECT_EQ(Skarn::HasContentInClipBoard(window), row.expected);
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << "the check closes what it opened";
  }
}

TEST_F(ClipboardHelpersTest, ATextHeldOpenElsewhereStillCountsAsPasteable) {
  pt::testing::SetClipboardText(u"theirs");
  ASSERT_TRUE(OpenClipboard(other));
  // The answer has to come although this window cannot open the clipboard now.
  EXPECT_EQ(Skarn::HasContentInClipBoard(window), TRUE);
  // The other window still has it open, so the check closed nothing that was not its own.
  EXPECT_EQ(GetOpenClipboardWindow(), other);
  CloseClipboard();
}

}  // namespace
