// The common Open and Save As dialogs, answered from the script: the chosen path and its
// offsets as the platform hands them back, cancels, an empty script, buffers too small for
// the choice, record sizes, and the record of what each dialog was shown with.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/FileDialogs.h"

namespace pt::testing {
namespace {

using FileDialogTest = DesktopFixture;

// What is queued before the dialog opens: a chosen path, a cancel, or nothing at all, which the
// dialog treats as a cancel.
enum class DialogScript { kPath, kCancel, kNothing };

// Fills only what a dialog needs and leaves the rest zero. The record points at the caller's
// buffer, which must outlive the call; size counts characters, not bytes.
OPENFILENAMEW DialogRecord(WCHAR* file, DWORD size) {
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = OPENFILENAMEW_SIZE_32;
  ofn.lpstrFile = file;
  ofn.nMaxFile = size;
  return ofn;
}

// Each row runs through both the Open and the Save As dialog, which must give the same results.
// For C:\out\notes with default extension "text", the name starts at 7 and ends at 12, ".tex" is
// appended there, and the extension offset is 13, just past the dot.
TEST_F(FileDialogTest, TheUsersAnswerAsTheDialogHandsItBack) {
  struct Row {
    const char* name;
    DialogScript script;
    std::u16string answer;
    DWORD nMaxFile = 260;
    LPCWSTR defExt = nullptr;
    DWORD flags = OFN_EXPLORER;
    BOOL result = TRUE;
    DWORD error = 0;
    // When the buffer is too small, only the first character changes. C:\a\b.txt has 10 characters
    // and needs 11 with its zero, so a buffer of 10 receives the value 11 followed by the old
    // "tart.txt"; a multi-select list needs one more zero and reports 12.
    std::u16string file;  // lpstrFile afterwards, up to its zero
    // Both offsets count characters from the start of the path and are compared only when the
    // dialog succeeds.
    WORD offset = 0;
    WORD extension = 0;
  };
  // The text in the buffer before each dialog. With its zero it takes 10 characters, which just
  // fits the smallest nMaxFile in the table.
  const std::u16string kStart = u"start.txt";
  const Row rows[] = {
      {.name = "a path",
       .script = DialogScript::kPath,
       .answer = u"C:\\Users\\u\\report.txt",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\Users\\u\\report.txt",
       .offset = 11,
       .extension = 18},
      {.name = "a bare name gets the first three characters of the default extension",
       .script = DialogScript::kPath,
       .answer = u"C:\\out\\notes",
       .nMaxFile = 260,
       .defExt = u"text",
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\out\\notes.tex",
       .offset = 7,
       .extension = 13},
      {.name = "a name with an extension keeps it",
       .script = DialogScript::kPath,
       .answer = u"C:\\out\\a.png",
       .nMaxFile = 260,
       .defExt = u"txt",
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\out\\a.png",
       .offset = 7,
       .extension = 9},
      {.name = "no extension: its offset is the final zero",
       .script = DialogScript::kPath,
       .answer = u"C:\\out\\README",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\out\\README",
       .offset = 7,
       .extension = 13},
      {.name = "a dot in a folder name is no extension",
       .script = DialogScript::kPath,
       .answer = u"C:\\my.dir\\file",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\my.dir\\file",
       .offset = 10,
       .extension = 14},
      {.name = "a name ending in a dot: extension offset 0",
       .script = DialogScript::kPath,
       .answer = u"C:\\out\\odd.",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\out\\odd.",
       .offset = 7,
       .extension = 0},
      {.name = "exactly room for the path and its zero",
       .script = DialogScript::kPath,
       .answer = u"C:\\a\\b.txt",
       .nMaxFile = 11,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = TRUE,
       .error = 0,
       .file = u"C:\\a\\b.txt",
       .offset = 5,
       .extension = 7},
      {.name = "one short: the size needed in the first character",
       .script = DialogScript::kPath,
       .answer = u"C:\\a\\b.txt",
       .nMaxFile = 10,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = FALSE,
       .error = FNERR_BUFFERTOOSMALL,
       .file = std::u16string(1, char16_t(11)) + u"tart.txt",
       .offset = 0,
       .extension = 0},
      {.name = "a multi-select list needs its second zero",
       .script = DialogScript::kPath,
       .answer = u"C:\\a\\b.txt",
       .nMaxFile = 11,
       .defExt = nullptr,
       .flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT,
       .result = FALSE,
       .error = FNERR_BUFFERTOOSMALL,
       .file = std::u16string(1, char16_t(12)) + u"tart.txt",
       .offset = 0,
       .extension = 0},
      {.name = "a cancel leaves the buffer",
       .script = DialogScript::kCancel,
       .answer = u"",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = FALSE,
       .error = 0,
       .file = kStart,
       .offset = 0,
       .extension = 0},
      {.name = "nothing scripted is a cancel",
       .script = DialogScript::kNothing,
       .answer = u"",
       .nMaxFile = 260,
       .defExt = nullptr,
       .flags = OFN_EXPLORER,
       .result = FALSE,
       .error = 0,
       .file = kStart,
       .offset = 0,
       .extension = 0},
  };
  for (bool save : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(save ? "save: " : "open: ") + row.name);
      // Drops the script and the record of the previous row, so the count of one call at the end
      // belongs to this row alone.
      ResetFileDialogs();
      if (row.script == DialogScript::kPath) QueueFileDialogPath(row.answer);
      if (row.script == DialogScript::kCancel) QueueFileDialogCancel();
      // Four characters more than the dialog is told about, all filled with a marker, so that a
      // write past nMaxFile shows up as a changed marker.
      std::vector<WCHAR> buffer(row.nMaxFile + 4, u'#');
      std::copy(kStart.begin(), kStart.end(), buffer.begin());
      buffer[kStart.size()] = u'\0';
      OPENFILENAMEW ofn = DialogRecord(buffer.data(), row.nMaxFile);
      ofn.lpstrDefExt = row.defExt;
      ofn.Flags = row.flags;
      // A value no row expects: an offset that the dialog failed to write would differ from the
      // table, also where the table expects 0.
      ofn.nFileOffset = ofn.nFileExtension = 0xABCD;
      const BOOL result = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
      EXPECT_EQ(result, row.result);
      // A cancel and a failure both return FALSE; only the extended error tells them apart, being
      // 0 for a cancel.
      EXPECT_EQ(CommDlgExtendedError(), row.error);
      EXPECT_EQ(std::u16string(buffer.data()), row.file);
      EXPECT_EQ(buffer[row.nMaxFile], u'#') << "nothing written past nMaxFile";
      if (result) {
        EXPECT_EQ(ofn.nFileOffset, row.offset);
        EXPECT_EQ(ofn.nFileExtension, row.extension);
        if (row.flags & OFN_ALLOWMULTISELECT) {
          EXPECT_EQ(buffer[row.file.size() + 1], u'\0');
        }
      }
      // The dialog is recorded whatever its outcome, also after a cancel, an empty script or a
      // buffer too small for the choice.
      EXPECT_EQ(FileDialogCalls().size(), 1u);
    }
  }
}

// Shows one Save As dialog with most fields set and one Open dialog with few, then compares the
// record with both. Only one path is queued, so the second dialog finds the script empty and is
// cancelled.
TEST_F(FileDialogTest, EachDialogIsRecordedWithWhatItWasShownWith) {
  HWND owner = PlainPopup(RECT{0, 0, 10, 10});
  WCHAR file[32768] = u"Meeting notes.txt";
  WCHAR title[64] = {};
  OPENFILENAMEW ofn = DialogRecord(file, 32768);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = u"JPG\0*.jpg;*.jpeg\0PNG\0*.png\0";
  ofn.nFilterIndex = 2;
  ofn.lpstrDefExt = u"txt";
  ofn.lpstrTitle = u"Save To";
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = 64;
  ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  QueueFileDialogPath(u"C:\\Users\\u\\Desktop\\notes.txt");
  ASSERT_TRUE(GetSaveFileNameW(&ofn));
  // The file title receives the name without its folders.
  EXPECT_EQ(std::u16string(title), u"notes.txt");

  OPENFILENAMEW open = DialogRecord(file, MAX_PATH);
  open.Flags = 0x81804;
  open.lpstrDefExt = u"*.*";
  // The save dialog has written its chosen path into this shared buffer; emptying it makes the
  // second dialog start without a name.
  file[0] = u'\0';
  EXPECT_FALSE(GetOpenFileNameW(&open));

  const auto calls = FileDialogCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].save);
  EXPECT_EQ(calls[0].owner, owner);
  // Each zero in the filter is recorded as a bar. The final two are the zero written after *.png
  // and the one that ends the string literal, which together close the list.
  EXPECT_EQ(calls[0].filter, u"JPG|*.jpg;*.jpeg|PNG|*.png||");
  EXPECT_EQ(calls[0].filterIndex, 2u);
  // The name from before the answer: by now the buffer itself has been overwritten, so the record
  // must have kept its own copy.
  EXPECT_EQ(calls[0].initialName, u"Meeting notes.txt");
  EXPECT_EQ(calls[0].defExt, u"txt");
  EXPECT_EQ(calls[0].title, u"Save To");
  // The four flags set above combined: 0x80000, 0x800, 0x4 and 0x2.
  EXPECT_EQ(calls[0].flags, 0x80806u);
  EXPECT_FALSE(calls[1].save);
  EXPECT_EQ(calls[1].owner, nullptr);
  EXPECT_EQ(calls[1].filter, u"") << "no filter";
  EXPECT_EQ(calls[1].initialName, u"");
  EXPECT_EQ(calls[1].title, u"");
  EXPECT_EQ(calls[1].flags, 0x81804u);

  // Queued but never used, so that the reset has a waiting answer to drop; if it survived, the
  // next dialog would return TRUE.
  QueueFileDialogPath(u"C:\\kept.txt");
  ResetDesktop();
  UseManualClock();
  EXPECT_TRUE(FileDialogCalls().empty()) << "ResetDesktop forgets the record";
  EXPECT_FALSE(GetOpenFileNameW(&open)) << "and the script";
}

// lStructSize must match a known record size exactly. A wrong size is refused before any dialog is
// shown, so nothing is recorded for it.
TEST_F(FileDialogTest, RecordSizesTheCallerMayWrite) {
  struct Row {
    const char* name;
    DWORD size;
    bool accepted;
  };
  const Row rows[] = {
      {"the platform's 32-bit record", 88, true},
      {"its 32-bit record without the last fields", 76, true},
      {"this build's record", sizeof(OPENFILENAMEW), true},
      {"this build's record without the last fields", OPENFILENAME_SIZE_VERSION_400W, true},
      {"zero", 0, false},
      {"one byte over the 32-bit record", 89, false},
      {"garbage", 0xCCCCCCCC, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetFileDialogs();
    // Queued for the refused sizes too, so their FALSE cannot come from an empty script.
    QueueFileDialogPath(u"C:\\a.txt");
    WCHAR file[MAX_PATH] = {};
    OPENFILENAMEW ofn = DialogRecord(file, MAX_PATH);
    ofn.lStructSize = row.size;
    EXPECT_EQ(GetOpenFileNameW(&ofn), row.accepted ? TRUE : FALSE);
    EXPECT_EQ(CommDlgExtendedError(), row.accepted ? 0u : DWORD(CDERR_STRUCTSIZE));
    EXPECT_EQ(FileDialogCalls().size(), row.accepted ? 1u : 0u) << "no dialog for a bad size";
  }
  // Without a record there is no size to check, and the error is a different one from the size
  // error that the last row left behind.
  EXPECT_FALSE(GetSaveFileNameW(nullptr));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
}

}  // namespace
}  // namespace pt::testing
