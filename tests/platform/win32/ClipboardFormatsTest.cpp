// Registered clipboard formats and lists of files: a name is one number in the atom table
// that window classes and messages share; CF_HDROP and "Preferred DropEffect" placed as a
// file copy places them read back through the hooks and through DragQueryFileW; damaged
// lists read as no files; files and bitmaps another program copies read back, long paths
// whole; a clipboard another program holds cannot be opened.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"

namespace pt::testing {
namespace {

// Turns raw memory into a byte vector so that a header struct, UTF-16 text and a plain DWORD can
// be built up and compared in the same way.
std::vector<uint8_t> CopyBytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  return std::vector<uint8_t>(p, p + size);
}

// A DROPFILES header (pFiles 20) followed by `list`, the paths with their zeros as given.
std::vector<uint8_t> DropBlockBytes(std::u16string_view list, POINT pt = {0, 0}, BOOL fNC = 0) {
  // The last field, fWide, is TRUE, so the bytes after the header are read as UTF-16. A test that
  // needs a narrow list has to build its own header.
  DROPFILES header = {sizeof(DROPFILES), pt, fNC, TRUE};
  std::vector<uint8_t> bytes = CopyBytes(&header, sizeof(header));
  // The view carries its own length, so zeros inside the list are copied too. A caller passing a
  // literal with zeros in it must give the length: u"C:\\a\0\0" needs 6, four characters and two
  // zeros.
  std::vector<uint8_t> paths = CopyBytes(list.data(), list.size() * sizeof(char16_t));
  bytes.insert(bytes.end(), paths.begin(), paths.end());
  return bytes;
}

// The caller owns the block that comes back until SetClipboardData accepts it or DragFinish frees
// it.
HGLOBAL Block(const std::vector<uint8_t>& bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes.size());
  auto* p = static_cast<uint8_t*>(GlobalLock(h));
  // An empty vector may have a null data pointer, which memcpy must not be given even for a size
  // of zero.
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(h);
  return h;
}

// Has the plain void() shape the reset table in the last test needs, and puts the manual clock
// back in use once the desktop has been reset.
void FreshDesktop() {
  ResetDesktop();
  UseManualClock();
}

class ClipboardFormatsTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // Counted before a test makes any block of its own; TearDown expects the same number again.
    blocksBefore_ = LiveGlobalBlocks();
    owner = PlainPopup(RECT{0, 0, 10, 10});
  }
  void TearDown() override {
    // A failed ASSERT can leave a test with the clipboard open, so it is closed here whatever
    // happened. The result is ignored because it is normally closed already.
    CloseClipboard();
    // Frees the blocks the clipboard still holds, which would otherwise be counted as leaks below.
    ResetClipboard();
    DestroyWindow(owner);
    DesktopFixture::TearDown();
    // Equality catches both directions: a higher count is a block nobody freed, a lower one is a
    // block freed that was there before the test.
    EXPECT_EQ(LiveGlobalBlocks(), blocksBefore_) << "a block was kept or lost";
  }
  // Places each (format, bytes) as its own block, as one copy.
  void Place(const std::vector<std::pair<UINT, std::vector<uint8_t>>>& formats) {
    // A failed ASSERT in this helper returns from the helper alone; the test that called it runs
    // on.
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying also makes `owner` the clipboard's owner, without which SetClipboardData would
    // refuse the blocks.
    ASSERT_TRUE(EmptyClipboard());
    for (const auto& [format, bytes] : formats) {
      HGLOBAL h = Block(bytes);
      // Getting the same handle back means the clipboard has taken the block, so nothing here
      // frees it.
      ASSERT_EQ(SetClipboardData(format, h), h);
    }
    ASSERT_TRUE(CloseClipboard());
  }
  HWND owner = nullptr;

 private:
  std::size_t blocksBefore_ = 0;
};

TEST_F(ClipboardFormatsTest, ANameIsOneNumberWhateverItsCase) {
  struct Row {
    const char* name;
    LPCWSTR format;
    int sameAsRow;  // -1: a number no earlier row has
    bool fails;
  };
  const Row rows[] = {
      {"a first name", u"PtFormats Preferred DropEffect", -1, false},
      {"the same name in other case", u"ptformats PREFERRED dropeffect", 0, false},
      {"another name", u"PtFormats Shell IDList Array", -1, false},
      {"the first name again", u"PtFormats Preferred DropEffect", 0, false},
      {"an empty name", u"", -1, true},
      {"no name", nullptr, -1, true},
  };
  // Holds one number for each row, the zeros of failed rows included, so that sameAsRow can index
  // it directly: row 3 is compared with ids[0].
  std::vector<UINT> ids;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the error left by an earlier call, which could otherwise satisfy the check below.
    SetLastError(0);
    const UINT id = RegisterClipboardFormatW(row.format);
    ids.push_back(id);
    if (row.fails) {
      EXPECT_EQ(id, 0u);
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
      continue;
    }
    // Registered names get numbers from 0xC000 to 0xFFFF, above the predefined formats.
    EXPECT_GE(id, 0xC000u);
    EXPECT_LE(id, 0xFFFFu);
    if (row.sameAsRow >= 0) {
      EXPECT_EQ(id, ids[row.sameAsRow]);
    } else {
      // The loop stops short of the last entry, which is this row's own number. On row 2 the
      // vector has three entries and the new number is compared with entries 0 and 1.
      for (size_t i = 0; i + 1 < ids.size(); ++i) EXPECT_NE(id, ids[i]) << "row " << i;
    }
  }
  // The table is the one registered messages use.
  EXPECT_EQ(RegisterWindowMessageW(u"PTFORMATS SHELL IDLIST ARRAY"), ids[2]);
  // Now the other way round: a name first registered as a message gives the same number when
  // registered as a format, again without regard to case.
  const UINT message = RegisterWindowMessageW(u"PtFormats registered as a message first");
  EXPECT_EQ(RegisterClipboardFormatW(u"ptformats registered as a message first"), message);
}

TEST_F(ClipboardFormatsTest, TheNameComesBackAsFirstRegistered) {
  const UINT id = RegisterClipboardFormatW(u"PtFormats Named Once");
  // The second spelling finds the existing entry and must not replace the stored name; the rows
  // below expect the capitals of the first.
  ASSERT_EQ(RegisterClipboardFormatW(u"ptformats named once"), id);
  struct Row {
    const char* name;
    UINT format;
    // Counted in characters with room for the ending zero, while `answer` leaves that zero out.
    int size;
    int answer;
    std::u16string text;
  };
  // The name has 20 characters. A size of 21 holds it with its zero; a size of 20 leaves room for
  // 19 and the zero, so the last letter is lost.
  const Row rows[] = {
      {.name = "room to spare",
       .format = id,
       .size = 64,
       .answer = 20,
       .text = u"PtFormats Named Once"},
      {.name = "room for the name and its zero",
       .format = id,
       .size = 21,
       .answer = 20,
       .text = u"PtFormats Named Once"},
      {.name = "one short: cut",
       .format = id,
       .size = 20,
       .answer = 19,
       .text = u"PtFormats Named Onc"},
      {.name = "room for the zero only", .format = id, .size = 1, .answer = 0, .text = u""},
      {.name = "a predefined format has no name",
       .format = CF_UNICODETEXT,
       .size = 64,
       .answer = 0,
       .text = u""},
      {.name = "a number never registered", .format = 0xFFFF, .size = 64, .answer = 0, .text = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WCHAR buffer[64];
    // The filler is not zero, so the text compared below can end only where the call itself wrote
    // a zero.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(GetClipboardFormatNameW(row.format, buffer, row.size), row.answer);
    // The buffer is read back only when something was copied, since a call that answers 0 may have
    // left no zero in it.
    if (row.answer) {
      EXPECT_EQ(std::u16string(buffer), row.text);
    }
  }
  // Without a buffer the answer is 0, even for a registered name and a size that claims room; it
  // does not report the length needed.
  EXPECT_EQ(GetClipboardFormatNameW(id, nullptr, 64), 0);
}

TEST_F(ClipboardFormatsTest, AFileCopyReadsBackThroughTheHooksAndTheDragQueries) {
  const UINT effect = RegisterClipboardFormatW(u"Preferred DropEffect");
  const DWORD copy = 1;
  const std::u16string one = u"C:\\Users\\u\\Documents\\one.txt";
  const std::u16string two = u"C:\\Users\\u\\Pictures\\two words \u00e9.png";
  // Each path ends with its own zero and one more zero ends the list. The point is stored in the
  // header and comes back through DragQueryPoint below.
  const std::vector<uint8_t> drop =
      DropBlockBytes(one + u'\0' + two + u'\0' + u'\0', POINT{12, 34});
  Place({{CF_HDROP, drop}, {effect, CopyBytes(&copy, sizeof(copy))}});

  // The hooks read it while nobody has the clipboard open.
  EXPECT_EQ(ClipboardFiles(), (std::vector<std::u16string>{one, two}));
  // The hook gives back the whole block, header included, so a change to one byte or to the size
  // would show.
  EXPECT_EQ(ClipboardBlock(CF_HDROP), drop);
  EXPECT_EQ(ClipboardBlock(effect), CopyBytes(&copy, sizeof(copy)));
  // A format that is not there reads as no value, which differs from a block without bytes.
  EXPECT_EQ(ClipboardBlock(CF_UNICODETEXT), std::nullopt);

  ASSERT_TRUE(OpenClipboard(owner));
  // The handle still belongs to the clipboard, so it is neither freed nor passed to DragFinish
  // here.
  auto hdrop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_NE(hdrop, nullptr);
  // The index 0xFFFFFFFF asks for the number of files instead of a path.
  EXPECT_EQ(DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0), 2u);
  EXPECT_EQ(DragQueryFileW(hdrop, 1, nullptr, 0), two.size()) << "the length without its zero";
  WCHAR path[MAX_PATH];
  EXPECT_EQ(DragQueryFileW(hdrop, 0, path, MAX_PATH), one.size());
  EXPECT_EQ(std::u16string(path), one);
  // Six characters of room give five of the path, "C:\Us", and the zero. The answer is what was
  // copied, not the full length.
  EXPECT_EQ(DragQueryFileW(hdrop, 1, path, 6), 5u) << "cut to the buffer, with its zero";
  EXPECT_EQ(std::u16string(path), two.substr(0, 5));
  EXPECT_EQ(DragQueryFileW(hdrop, 2, path, MAX_PATH), 0u) << "past the last file";
  POINT at = {};
  // TRUE because the header's fNC is 0, which says the point lies in the client area.
  EXPECT_TRUE(DragQueryPoint(hdrop, &at));
  EXPECT_EQ(at.x, 12);
  EXPECT_EQ(at.y, 34);
  EXPECT_TRUE(CloseClipboard());
  // The low byte of GlobalFlags is the lock count, so 0 shows that each query released the lock it
  // took. The handle can still be asked about after the close because the clipboard keeps the
  // block.
  EXPECT_EQ(GlobalFlags(reinterpret_cast<HGLOBAL>(hdrop)), 0u) << "reading left it unlocked";
}

TEST_F(ClipboardFormatsTest, DamagedListsHaveNoFiles) {
  DROPFILES narrowHeader = {sizeof(DROPFILES), {0, 0}, FALSE, FALSE};
  std::vector<uint8_t> narrow = CopyBytes(&narrowHeader, sizeof(narrowHeader));
  // A narrow list is written in the ANSI code page by the program that made it.
  char ansi[32] = {};
  // A source length of -1 converts up to and including the ending zero, so ansiLength counts that
  // zero.
  const int ansiLength = WideCharToMultiByte(CP_ACP, 0, u"C:\\caf\u00e9.txt", -1, ansi,
                                             sizeof(ansi), nullptr, nullptr);
  ASSERT_GT(ansiLength, 0);
  // Runs one byte past the converted text on purpose: the array started as zeros, so the extra
  // byte is the zero that ends the list.
  for (int i = 0; i <= ansiLength; ++i) narrow.push_back(uint8_t(ansi[i]));
  // Twenty bytes of header and twelve of list make a block of 32 bytes, so an offset of 200 lies
  // outside it.
  std::vector<uint8_t> farList = DropBlockBytes(std::u16string(u"C:\\a\0\0", 6));
  farList[0] = 200;  // pFiles past the end
  // pFiles is the first field and its value of 20 fits in the low byte, so changing byte 0 is
  // enough to move the start of the list to 8.
  std::vector<uint8_t> insideHeader = DropBlockBytes(std::u16string(u"C:\\a\0\0", 6));
  insideHeader[0] = 8;  // the list would start inside the header

  struct Row {
    const char* name;
    std::vector<uint8_t> block;
    std::vector<std::u16string> files;
  };
  // The lengths given with the literals decide what is damaged: 11 characters take in both paths,
  // their zeros and the final zero, while 10 leave the final zero out.
  const Row rows[] = {
      {"a list with its final zero",
       DropBlockBytes(std::u16string(u"C:\\a\0C:\\b\0\0", 11)),
       {u"C:\\a", u"C:\\b"}},
      {"an empty list", DropBlockBytes(std::u16string(u"\0", 1)), {}},
      {"narrow paths are in the ANSI code page", narrow, {u"C:\\caf\u00e9.txt"}},
      {"a list without its final zero", DropBlockBytes(std::u16string(u"C:\\a\0C:\\b\0", 10)), {}},
      {"a path without its zero", DropBlockBytes(u"C:\\a"), {}},
      {"a header cut short", std::vector<uint8_t>(12, 0), {}},
      {"a list that starts past the end", farList, {}},
      {"a list that starts inside the header", insideHeader, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Place empties the clipboard first, so the block of the row before is freed and cannot be
    // read by mistake.
    Place({{CF_HDROP, row.block}});
    // The hook and the drag queries below must agree on every row, damaged ones included.
    EXPECT_EQ(ClipboardFiles(), row.files);
    ASSERT_TRUE(OpenClipboard(owner));
    auto hdrop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    EXPECT_EQ(DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0), row.files.size());
    // With no files, index 0 is already past the end, so the length is 0.
    EXPECT_EQ(DragQueryFileW(hdrop, 0, nullptr, 0), row.files.empty() ? 0 : row.files[0].size());
    ASSERT_TRUE(CloseClipboard());
  }
  EXPECT_EQ(DragQueryFileW(reinterpret_cast<HDROP>(0x4444), 0xFFFFFFFF, nullptr, 0), 0u)
      << "a handle that names no block";
}

TEST_F(ClipboardFormatsTest, FilesAndBitmapsAnotherProgramCopiesReadBackWhole) {
  // A path past MAX_PATH is told by its length, so a reader can take it whole or skip it.
  const std::u16string longPath = u"C:\\" + std::u16string(297, u'a');
  const std::u16string shortPath = u"C:\\b.txt";
  DWORD sequence = GetClipboardSequenceNumber();
  SetClipboardFiles({longPath, shortPath});
  EXPECT_NE(GetClipboardSequenceNumber(), sequence);
  EXPECT_EQ(ClipboardFiles(), (std::vector<std::u16string>{longPath, shortPath}));
  ASSERT_TRUE(OpenClipboard(owner));
  auto hdrop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_NE(hdrop, nullptr);
  EXPECT_EQ(DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0), 2u);
  // Asking without a buffer gives 300, and the buffer is then made one larger for the zero the
  // call writes.
  const UINT length = DragQueryFileW(hdrop, 0, nullptr, 0);
  EXPECT_EQ(length, 300u);
  std::u16string read(length + 1, u'\0');
  EXPECT_EQ(DragQueryFileW(hdrop, 0, read.data(), length + 1), length);
  // The string holds 301 characters, the last being that zero, so it is cut off before comparing.
  EXPECT_EQ(read.substr(0, length), longPath);
  EXPECT_TRUE(CloseClipboard());

  // A bitmap replaces the files; one listed without data reads as none, and so does the
  // palette nobody placed.
  sequence = GetClipboardSequenceNumber();
  SetClipboardBitmap(pt::test::SolidBitmap(3, 2, 0xFF102030));
  EXPECT_NE(GetClipboardSequenceNumber(), sequence);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP));
  ASSERT_TRUE(OpenClipboard(owner));
  BITMAP info = {};
  ASSERT_NE(GetObjectW(GetClipboardData(CF_BITMAP), sizeof(info), &info), 0);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_TRUE(CloseClipboard());
  SetClipboardBitmap(nullptr);
  // Being available says that the format is listed, not that it has data; a reader must still
  // check the handle for null.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_TRUE(OpenClipboard(owner));
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  EXPECT_EQ(GetClipboardData(CF_PALETTE), nullptr);
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardFormatsTest, ADropOfWindowMessagesIsReadAndFinishedByItsReceiver) {
  // This block never goes to the clipboard, so DragFinish has to free it; otherwise the count in
  // TearDown would be one too high.
  HGLOBAL block =
      Block(DropBlockBytes(std::u16string(u"C:\\dropped.txt\0\0", 16), POINT{-5, 7}, TRUE));
  auto hdrop = reinterpret_cast<HDROP>(block);
  POINT at = {};
  // FALSE is no failure here: it reports fNC, and the point is filled in all the same.
  EXPECT_FALSE(DragQueryPoint(hdrop, &at)) << "dropped outside the client area";
  EXPECT_EQ(at.x, -5);
  EXPECT_EQ(DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0), 1u);
  DragFinish(hdrop);
  EXPECT_EQ(GlobalFlags(block), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the block is freed";
}

TEST_F(ClipboardFormatsTest, AClipboardAnotherProgramHoldsCannotBeOpened) {
  SetClipboardText(u"theirs");
  SetClipboardBusy(true);
  SetLastError(0);
  EXPECT_FALSE(OpenClipboard(owner));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(OpenClipboard(nullptr));
  // A null window does not prove the clipboard is free: here it is held and there is still no
  // window to name.
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_EQ(ClipboardText(), u"theirs") << "the hooks still read it";
  SetClipboardBusy(false);
  EXPECT_TRUE(OpenClipboard(owner));
  EXPECT_TRUE(CloseClipboard());

  struct Row {
    const char* name;
    void (*reset)();
  };
  const Row resets[] = {{"ResetClipboard", ResetClipboard}, {"ResetDesktop", FreshDesktop}};
  for (const Row& row : resets) {
    SCOPED_TRACE(row.name);
    // Set again for each row, because each reset must clear it by itself or the open below would
    // fail.
    SetClipboardBusy(true);
    row.reset();
    // A new window is needed each time, as one of the resets destroys the windows that exist.
    HWND window = PlainPopup(RECT{0, 0, 10, 10});
    EXPECT_TRUE(OpenClipboard(window));
    EXPECT_TRUE(CloseClipboard());
    DestroyWindow(window);
  }
  owner = PlainPopup(RECT{0, 0, 10, 10});  // ResetDesktop destroyed the fixture's window
}

}  // namespace
}  // namespace pt::testing
