// An exported snippet's RTF file loaded into a rich edit after a sign-in: cut to its first
// lines, black made near-black on disk (never half-written, never for a read-only file), in
// the snippet font; bad files load nothing and leave the edit as it was. The stream's reader
// never hands out more than the buffer or the byte cap.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/input/RTFReader.h"
#include "chat/input/RtfLoader.h"
#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/RTFReaderTestApi.h"
#include "support/module/ModuleFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace rtf_loader_test {

// Drives the RTF loader with real files: the fixture signs in, opens a window holding one rich
// edit and makes a folder in the data root for the tests' files. The loading tests compare the
// returned count, the edit's text and the bytes left on disk; the last test needs no edit and
// calls the reader's stream callback itself with a four-byte buffer. The header takes up one
// source line, makes \cf1 black and adds a second colour that must come through unchanged.
const char kHeader[] = "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red9\\green8\\blue7;}\n";

// A header line, then one source line per text line, then the closing brace.
std::string SnippetRtf(int lines) {
  std::string rtf = kHeader;
  for (int i = 1; i <= lines; ++i) rtf += "\\cf1 line" + std::to_string(i) + "\\par \r\n";
  return rtf + "}\n";
}

// The rich edit gives each \par back as a single \r, so Lines(1, 2) is "line1\rline2\r", 12
// characters.
std::u16string Lines(int from, int to) {
  std::u16string text;
  for (int i = from; i <= to; ++i) text += u"line" + pt::Utf8ToUtf16(std::to_string(i)) + u"\r";
  return text;
}

std::string ReadAll(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class RtfLoaderTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // before the host is used.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><RichEdit name=\"re\" multiline=\"true\" height=\"100\"/>"
        u"</VerticalLayout></Window>");
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    edit = window->Find<DuiLib::CRichEditUI>(u"re");
    ASSERT_NE(edit, nullptr);
    folder = DataRootPath() + "/snippets";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // SetUp may have stopped before the window was opened, so hwnd can still be null. The native
    // window goes before the object that opened it, and both before the module.
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    ModuleFixture::TearDown();
  }
  std::u16string Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary: it is closed at the end of this statement, so the bytes are on
    // disk before the path is returned. Binary mode keeps \r\n and \n as given.
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    return pt::FromNativePath(folder + "/" + name);
  }
  COLORREF ColorAt(long cp) {
    // Selecting just one character makes the format that character's own. The selection stays
    // moved afterwards.
    edit->SetSel(cp, cp + 1);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    return cf.crTextColor;
  }
  size_t FilesInFolder() {
    size_t n = 0;
    // Subfolders add nothing and are not entered, so a temporary file left beside the snippet
    // shows up as one more.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      n += entry.is_regular_file();
    return n;
  }

  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  std::string folder;
};

TEST_F(RtfLoaderTest, ALineCountLoadsThatManyLinesAfterTheHeader) {
  struct Row {
    const char* name;
    int lineCount;
    std::u16string text;
  };
  // The count leaves out the header line: 5 reads six source lines and gives "line1" to "line5",
  // 30 characters.
  const Row rows[] = {
      {"five lines: six source lines", 5, Lines(1, 5)},
      {"one line", 1, Lines(1, 1)},
      {"zero loads the whole file", 0, Lines(1, 9)},
      {"below zero loads the whole file", -3, Lines(1, 9)},
      {"more lines than the file has", 50, Lines(1, 9)},
  };
  // The rows share one file, so the later ones get all nine lines only if the earlier, shorter
  // loads did not cut the file on disk.
  const std::u16string path = Write("lines.rtf", SnippetRtf(9));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"before");
    EXPECT_EQ(LoadRtfIntoRichEdit(edit, path.c_str(), row.lineCount),
              static_cast<LRESULT>(row.text.size()));
    EXPECT_EQ(edit->GetText().Str(), row.text);
  }
  // The snippet font's size: 12 logical pixels in twips at the window's DPI.
  edit->SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  // CFM_SIZE comes back in the mask only when the size is the same over the whole selection, so
  // this also rules out mixed sizes.
  ASSERT_NE(edit->GetSelectionCharFormat(cf) & CFM_SIZE, 0u);
  // An inch is 1440 twips. At 96 DPI, with ToPixel(12) giving 12, the height is 12 * 1440 / 96 =
  // 180.
  EXPECT_EQ(cf.yHeight, window->pm.GetDPIObj()->ToPixel(12) * 1440 /
                            GetDeviceCaps(window->pm.GetPaintDC(), LOGPIXELSY));
}

TEST_F(RtfLoaderTest, BlackBecomesNearBlackOnDiskUnlessTheFileIsReadOnly) {
  const std::string rtf = SnippetRtf(2);
  const std::u16string path = Write("black.rtf", rtf);
  ASSERT_EQ(LoadRtfIntoRichEdit(edit, path.c_str(), 0), 12);
  EXPECT_EQ(ColorAt(0), RGB(1, 1, 1));
  std::string expected = rtf;
  // The 18 characters are 5 for \red0, 7 for \green0 and 6 for \blue0. The new text is just as
  // long, so nothing after it moves.
  expected.replace(expected.find("\\red0\\green0\\blue0"), 18, "\\red1\\green1\\blue1");
  EXPECT_EQ(ReadAll(folder + "/black.rtf"), expected) << "only the colour changed";
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file left";

  const std::u16string readOnly = Write("readonly.rtf", rtf);
  // The attribute is set after writing, as the file could not be written with it on.
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(LoadRtfIntoRichEdit(edit, readOnly.c_str(), 0), 12) << "loaded as it is";
  EXPECT_EQ(ColorAt(0), RGB(0, 0, 0));
  EXPECT_EQ(ReadAll(folder + "/readonly.rtf"), rtf);
  EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(RtfLoaderTest, BadFilesLoadNothingOrWhatCanBeRead) {
  struct Row {
    const char* name;
    std::u16string path;
    LRESULT streamed;
    std::u16string text;
  };
  std::filesystem::create_directories(folder + "/a-folder.rtf");
  // Building the table writes the files. In the cut one "abc", the paragraph end and "de" make the
  // 6 characters expected, though the closing brace is absent.
  const Row rows[] = {
      {"a missing file", pt::FromNativePath(folder + "/none.rtf"), 0, u"kept"},
      {"a folder", pt::FromNativePath(folder + "/a-folder.rtf"), 0, u"kept"},
      {"no RTF", Write("plain.rtf", "just text\n"), 0, u"kept"},
      {"nested 100,000 deep",
       Write("deep.rtf", "{\\rtf1" + std::string(100000, '{') + "x" + std::string(100000, '}')), 0,
       u"kept"},
      {"a truncated file shows what it holds", Write("cut.rtf", "{\\rtf1 abc\\par de"), 6,
       u"abc\rde"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Put back for each row, so "kept" proves that a failed load did not clear the edit.
    edit->SetText(u"kept");
    EXPECT_EQ(LoadRtfIntoRichEdit(edit, row.path.c_str(), 0), row.streamed);
    EXPECT_EQ(edit->GetText().Str(), row.text);
  }
}

TEST_F(RtfLoaderTest, TheReaderNeverHandsOutMoreThanTheBufferOrTheCap) {
  struct Row {
    const char* name;
    int maxLines;
    int maxBytes;
    std::string delivered;
  };
  const std::string source = "ab\r\n\r\ncdefghij\nkl\nmn";
  // Zero means no limit. With a line limit the line ends are dropped and do not count towards the
  // byte cap: seven bytes are "abcdefg", while without one nine bytes are "ab\r\n\r\ncde".
  const Row rows[] = {
      {"whole, a buffer at a time", 0, 0, "ab\r\n\r\ncdefghij\nkl\nmn"},
      {"two lines: the empty one counts, the long one goes on", 3, 0, "abcdefghij"},
      {"the byte cap cuts the file", 0, 9, "ab\r\n\r\ncde"},
      {"the byte cap cuts the lines", 10, 7, "abcdefg"},
  };
  const std::u16string path = Write("reader.rtf", source);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRTFReader reader(row.maxLines, row.maxBytes);
    ASSERT_TRUE(reader.Open(path.c_str(), Vrel::CFile::modeRead));
    std::string delivered;
    BYTE buffer[4];
    // The source has 20 bytes, so 100 calls are ample and a reader that never reports its end
    // cannot hang the test.
    for (int call = 0; call < 100; ++call) {
      LONG got = -1;
      const DWORD answer = CRTFReader::StreamCallback(reinterpret_cast<DWORD_PTR>(&reader), buffer,
                                                      sizeof buffer, &got);
      // Checked before the append, where a negative count cast to size_t would become a huge
      // length.
      ASSERT_GE(got, 0);
      ASSERT_LE(got, static_cast<LONG>(sizeof buffer));
      delivered.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(got));
      // A count of zero ends the stream, so the reader must not answer an empty line with zero
      // bytes: "ab" would then be all that arrives.
      if (answer != 0 || got == 0) break;
    }
    EXPECT_EQ(delivered, row.delivered);
    if (row.maxBytes > 0) {
      EXPECT_LE(RTFReaderTestApi::GetBytesRead(reader), row.maxBytes);
    }
  }
  LONG got = 7;
  EXPECT_EQ(CRTFReader::StreamCallback(0, nullptr, 4, &got), 0u) << "no cookie: nothing done";
  EXPECT_EQ(got, 7);
}

}  // namespace rtf_loader_test
