// The save dialogs, file names and sizes of the chat views on the running module: the size
// text, names the file system takes (device names, forbidden and control characters, dots
// and blanks at the end, ".." steps), a free name beside taken ones and the end of the
// search, the extension and name of a path, the save-file dialog's filter and path-length
// rule, the save-picture dialog by kind, and shortcut targets from whole and damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "chat/ChatRecordsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/ImageFileActions.h"
#include "chat/services/SaveFileHelpers.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DesktopFixture.h"
#include "testing/FileDialogs.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Signed in with the main window open, so the tips have their owner.
class SaveFileHelpersTest : public pt::test::ChatRecordsFixture {
 protected:
  // The window handle is fetched only after the pump has handled what opening the main frame
  // queued. It is the owner passed to the dialogs; with a null owner they return without being
  // shown.
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    mainWindow = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
    ASSERT_NE(mainWindow, nullptr);
  }
  void TearDown() override {
    // The tips are owned by the main window, so they are taken down before the module is.
    tips->DestroyAll();
    ModuleFixture::TearDown();
  }

  // A file of the data root; its Windows path.
  std::u16string Touch(const std::string& leaf, const std::string& bytes = "x") {
    // The parent folders are made first, because opening a stream for writing does not create
    // them.
    std::filesystem::create_directories(
        std::filesystem::path(DataRootPath() + "/" + leaf).parent_path());
    std::ofstream(DataRootPath() + "/" + leaf, std::ios::binary) << bytes;
    return InRoot(leaf);
  }
  std::u16string InRoot(const std::string& leaf) {
    // Only builds the path and creates nothing, so it also serves for expected names and for save
    // targets that must not exist yet.
    return pt::FromNativePath(DataRootPath() + "/" + leaf);
  }
  // The path-too-long tip on the main window, the only tip shown.
  void ExpectPathTooLongTip(bool staysOpen) {
    // Stops the helper here when no tip is shown, as front() on an empty list is undefined.
    ASSERT_EQ(tips->GetShownTips().size(), 1u);
    CAutoCloseTooltipWithXWnd* tip = tips->GetShownTips().front();
    EXPECT_EQ(tip->GetTipText(), module_res::Text(chat_res::kStringPathTooLong));
    EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 2);
    EXPECT_EQ(tip->GetOwnerWindow(), mainWindow);
    // The two forms exclude each other: a tip that stays has no running timer and needs its close
    // button, while the other one closes by itself after 3000 ms.
    EXPECT_EQ(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning(), !staysOpen);
    if (staysOpen) {
      EXPECT_TRUE(tip->IsCloseButtonVisible());
    } else {
      EXPECT_EQ(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).GetElapse(), 3000u);
    }
    // Clears the tip so that the next check in the same test starts from none and can again expect
    // exactly one.
    tips->DestroyAll();
  }

  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  HWND mainWindow = nullptr;
};

// Held in 64 bits so that products such as 4 * kGiB, 4294967296, do not wrap to zero.
constexpr uint64_t kGiB = 1073741824;

TEST_F(SaveFileHelpersTest, SizesReadInTheLargestUnitBelowTheirSize) {
  struct Row {
    const char* name;
    uint64_t size;
    const char16_t* text;
  };
  // The unit changes exactly at 1024 and the value is rounded to two decimals: 1536 / 1024 is
  // 1.50, and 4294967295 bytes, a hair under 4 GiB, still read 4.00 GB. A size cut to 32 bits
  // would show 5 GiB as 1.00 GB. GB is the last unit, so a TB reads 1024.00 GB.
  const Row rows[] = {
      {"nothing", 0, u"0 byte"},
      {"one byte", 1, u"1 bytes"},
      {"just under a KB", 1023, u"1023 bytes"},
      {"a KB", 1024, u"1.00 KB"},
      {"a KB and a half", 1536, u"1.50 KB"},
      {"a MB", 1048576, u"1.00 MB"},
      {"a GB", kGiB, u"1.00 GB"},
      {"the largest 32-bit size", 4294967295u, u"4.00 GB"},
      {"4 GiB, past 32 bits", 4 * kGiB, u"4.00 GB"},
      {"5 GiB", 5 * kGiB, u"5.00 GB"},
      {"a TB in GB", 1024 * kGiB, u"1024.00 GB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatFileSize(row.size), Vrel::CStringW(row.text));
  }
}

TEST_F(SaveFileHelpersTest, NamesFromOutsideBecomeNamesTheFileSystemTakes) {
  struct Row {
    const char* name;
    const char16_t* input;
    bool keepSlashes;
    const char16_t* expected;
  };
  // Each forbidden or control character becomes one "-". Dots and blanks at the end go before the
  // device check, so "CON." turns into "CON" and then "CON_"; a name with nothing left becomes
  // "-". Device names match in either case up to the first dot, which is where the underscore
  // goes: "nul.tar.gz" gives "nul_.tar.gz". With slashes kept, every component is cleaned by
  // itself, so "..\..\x" becomes "-\-\x" and can no longer climb.
  const Row rows[] = {
      {"a plain name", u"report.pdf", false, u"report.pdf"},
      {"other scripts stay", u"\u00e9t\u00e9 \U0001F600.png", false,
       u"\u00e9t\u00e9 \U0001F600.png"},
      {"the nine characters", u"a\\b/c:d*e?f\"g<h>i|j", false, u"a-b-c-d-e-f-g-h-i-j"},
      {"slashes kept", u"a\\b/c:d", true, u"a\\b/c-d"},
      {"a device name", u"aux", false, u"aux_"},
      {"a device name with an extension", u"AUX.log", false, u"AUX_.log"},
      {"con.txt", u"con.txt", false, u"con_.txt"},
      {"CON.txt", u"CON.txt", false, u"CON_.txt"},
      {"LPT3", u"LPT3", false, u"LPT3_"},
      {"COM10 is no device", u"COM10", false, u"COM10"},
      {"the console input", u"CONIN$", false, u"CONIN$_"},
      {"the console output with an extension", u"conout$.txt", false, u"conout$_.txt"},
      {"a port numbered with a superscript one", u"COM\u00B9", false, u"COM\u00B9_"},
      {"a port numbered with a superscript three", u"lpt\u00B3.log", false, u"lpt\u00B3_.log"},
      {"a superscript four is no port", u"COM\u2074", false, u"COM\u2074"},
      {"a device name before two extensions", u"nul.tar.gz", false, u"nul_.tar.gz"},
      {"a device name with a blank before its dot", u"CON .txt", false, u"CON _.txt"},
      {"a control character", u"a\u0001b", false, u"a-b"},
      {"tab and line feed", u"a\tb\nc", false, u"a-b-c"},
      {"trailing dot and blank", u"x. ", false, u"x"},
      {"a device name left by the trailing dot", u"CON.", false, u"CON_"},
      {"empty", u"", false, u"-"},
      {"a dot", u".", false, u"-"},
      {"two dots", u"..", false, u"-"},
      {"blanks only", u"   ", false, u"-"},
      {"climbing without slashes stays one name", u"..\\..\\x", false, u"..-..-x"},
      {"climbing with slashes kept", u"..\\..\\x", true, u"-\\-\\x"},
      {"a dot step in the middle", u"a/./b", true, u"a/-/b"},
      {"every component cleaned", u"dir. /con.txt", true, u"dir/con_.txt"},
      {"an empty component", u"a\\\\b", true, u"a\\-\\b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The name is changed in place, so each row starts from its own copy.
    Vrel::CStringW name(row.input);
    MakeValidFileName(name, row.keepSlashes);
    EXPECT_EQ(name, Vrel::CStringW(row.expected));
  }
}

TEST_F(SaveFileHelpersTest, ATakenNameGetsTheFirstFreeNumber) {
  // "report" and its number 1 are both taken, which makes 2 the first free one. The other entries
  // test where the number goes.
  Touch("out/report.txt");
  Touch("out/report(1).txt");
  Touch("out/notes");
  Touch("my.dir/report");
  Touch("out/.profile");
  std::filesystem::create_directories(DataRootPath() + "/out/folder.d");
  struct Row {
    const char* name;
    std::string leaf;
    std::string expected;
  };
  // The number goes before the last dot of the file name, not of the whole path: "my.dir/report"
  // gives "my.dir/report(1)". A dot that starts the name opens no extension, so ".profile" becomes
  // ".profile(1)".
  const Row rows[] = {
      {"free stays", "out/free.txt", "out/free.txt"},
      {"the second number", "out/report.txt", "out/report(2).txt"},
      {"no extension", "out/notes", "out/notes(1)"},
      {"a dot in a folder is no extension", "my.dir/report", "my.dir/report(1)"},
      {"a name that starts with its dot", "out/.profile", "out/.profile(1)"},
      {"a folder takes its name too", "out/folder.d", "out/folder(1).d"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW path(InRoot(row.leaf));
    MakeUniqueFilePath(path);
    EXPECT_EQ(path, Vrel::CStringW(InRoot(row.expected)));
  }
}

TEST_F(SaveFileHelpersTest, WhenEveryNumberIsTakenThePathIsEmpty) {
  Touch("full/a.txt");
  // Numbers 1 to 9999 are the whole search range. Together with the plain name that makes 10,000
  // files, so no candidate is free.
  for (int n = 1; n <= 9999; ++n) Touch("full/a(" + std::to_string(n) + ").txt");
  Vrel::CStringW path(InRoot("full/a.txt"));
  MakeUniqueFilePath(path);
  // An empty path is how the search reports failure, so a caller has to test for it before
  // writing.
  EXPECT_TRUE(path.IsEmpty()) << "nothing is overwritten";

  // Freeing only the highest number shows that the range includes 9999. The path has to be set
  // again because the failed search emptied it.
  std::filesystem::remove(DataRootPath() + "/full/a(9999).txt");
  path = InRoot("full/a.txt");
  MakeUniqueFilePath(path);
  EXPECT_EQ(path, Vrel::CStringW(InRoot("full/a(9999).txt"))) << "the last number is tried";
}

TEST_F(SaveFileHelpersTest, TheExtensionAndTheNameOfAPath) {
  struct Row {
    const char* name;
    const char16_t* path;
    const char16_t* extension;
    const char16_t* fileName;
  };
  // The extension comes back in lower case without its dot, while the name keeps its case. Only
  // the part after the last slash of either kind is searched, so "C:\my.dir\file" has no
  // extension, and a path that ends in a slash has neither name nor extension.
  const Row rows[] = {
      {"a file", u"C:\\docs\\Report.PDF", u"pdf", u"Report.PDF"},
      {"two extensions", u"C:\\a\\b.tar.GZ", u"gz", u"b.tar.GZ"},
      {"a dot in a folder only", u"C:\\my.dir\\file", u"", u"file"},
      {"a trailing dot", u"C:\\x\\odd.", u"", u"odd."},
      {"forward slashes", u"C:/x/y.Png", u"png", u"y.Png"},
      {"a bare name", u"notes.txt", u"txt", u"notes.txt"},
      {"a folder path", u"C:\\x\\", u"", u""},
      {"empty", u"", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetLowerExtension(row.path), Vrel::CStringW(row.extension));
    EXPECT_EQ(Vrel::CStringW(GetFileNameOfPath(row.path)), Vrel::CStringW(row.fileName));
  }
}

TEST_F(SaveFileHelpersTest, TheSaveFileDialogOffersTheExtensionAndKeepsRoomForWorkFiles) {
  HWND owner = mainWindow;
  Vrel::CStringW chosen(u"untouched");
  EXPECT_EQ(ShowSaveFileAsDialog(nullptr, chosen, u"a.pdf"), 0);
  EXPECT_TRUE(pt::testing::FileDialogCalls().empty()) << "no dialog without an owner";

  // The longest path that leaves room for a dot and ".kmdownload" in 260 characters.
  const std::u16string folder = u"C:\\" + std::u16string(200, u'd') + u"\\";
  // The folder has 3 + 200 + 1 = 204 characters, so 40 letters and ".pdf" bring the path to 248;
  // the dot and ".kmdownload" add 12 and reach 260.
  const std::u16string fits = folder + std::u16string(248 - folder.size() - 4, u'f') + u".pdf";
  ASSERT_EQ(fits.size(), 248u);
  // The answer is queued before the call, and the dialog takes it instead of waiting for a user.
  pt::testing::QueueFileDialogPath(fits);
  EXPECT_EQ(ShowSaveFileAsDialog(owner, chosen, u"Quarterly report.pdf"), 1);
  EXPECT_EQ(chosen, Vrel::CStringW(fits));
  EXPECT_TRUE(tips->GetShownTips().empty());
  const pt::testing::FileDialogCall call = pt::testing::FileDialogCalls().back();
  EXPECT_EQ(call.owner, owner);
  // The first entry comes from the extension of the suggested name, not of the chosen path. Bars
  // separate labels from patterns, and the double bar ends the list.
  EXPECT_EQ(call.filter, u"pdf File|*.pdf|All Files|*.*||");
  EXPECT_EQ(call.defExt, u"pdf");
  EXPECT_EQ(call.initialName, u"Quarterly report.pdf");
  EXPECT_EQ(call.flags, 0x8080Eu);

  chosen = u"untouched";
  // One character more than the longest path allowed: 249. The call returns 0, leaves the caller's
  // string alone and shows the tip that stays until it is closed.
  pt::testing::QueueFileDialogPath(folder + std::u16string(249 - folder.size() - 4, u'f') +
                                   u".pdf");
  EXPECT_EQ(ShowSaveFileAsDialog(owner, chosen, u"Quarterly report.pdf"), 0);
  EXPECT_EQ(chosen, Vrel::CStringW(u"untouched"));
  ExpectPathTooLongTip(true);

  // A choice that does not fit the dialog's buffer at all.
  pt::testing::QueueFileDialogPath(folder + std::u16string(300, u'f'));
  // At 504 characters the choice gets the tip that closes by itself instead. "README" has no
  // extension, so only the entry for all files is offered and the default extension is empty.
  EXPECT_EQ(ShowSaveFileAsDialog(owner, chosen, u"README"), 0);
  ExpectPathTooLongTip(false);
  EXPECT_EQ(pt::testing::FileDialogCalls().back().filter, u"All Files|*.*||");
  EXPECT_EQ(pt::testing::FileDialogCalls().back().defExt, u"");

  pt::testing::QueueFileDialogCancel();
  // The suggested name has 304 characters and is cut to 259, which with the terminator makes 260.
  // The cut takes the ".txt" with it.
  const std::u16string longName = std::u16string(300, u'n') + u".txt";
  EXPECT_EQ(ShowSaveFileAsDialog(owner, chosen, longName.c_str()), 0);
  EXPECT_TRUE(tips->GetShownTips().empty()) << "a cancel says nothing";
  EXPECT_EQ(pt::testing::FileDialogCalls().back().initialName, longName.substr(0, 259));
}

TEST_F(SaveFileHelpersTest, TheSavePictureDialogByKindAndItsErrors) {
  const std::u16string source = Touch("picture.bin", "pixels");
  // Counted first, so that the check below sees only whether this call opened a dialog.
  const size_t before = pt::testing::FileDialogCalls().size();
  EXPECT_TRUE(SaveImageAs(1, source.c_str(), nullptr).IsEmpty());
  EXPECT_EQ(pt::testing::FileDialogCalls().size(), before) << "no dialog without an owner";

  pt::testing::QueueFileDialogPath(InRoot("copy"));
  // An empty result means there is no error text to show, not that a picture was saved; the calls
  // below that save nothing return it too. That is why the file itself is looked for.
  EXPECT_TRUE(SaveImageAs(2, source.c_str(), mainWindow).IsEmpty());
  const pt::testing::FileDialogCall call = pt::testing::FileDialogCalls().back();
  EXPECT_EQ(call.filter, u"") << "kind 2 has no filter";
  EXPECT_EQ(call.defExt, u"");
  EXPECT_TRUE(std::filesystem::exists(DataRootPath() + "/copy")) << "saved without an extension";

  // 3 + 300 + 4 = 307 characters are too many. The tip tells the user, and the returned text stays
  // empty.
  pt::testing::QueueFileDialogPath(u"C:\\" + std::u16string(300, u'p') + u".png");
  EXPECT_TRUE(SaveImageAs(5, source.c_str(), mainWindow).IsEmpty());
  ExpectPathTooLongTip(false);

  pt::testing::QueueFileDialogPath(InRoot("unused.png"));
  EXPECT_TRUE(SaveImageAs(5, u"", mainWindow).IsEmpty()) << "no source: nothing to say";
  // With an empty source the returned text tells nothing either, so the absent file is the proof
  // that nothing was written.
  EXPECT_FALSE(std::filesystem::exists(DataRootPath() + "/unused.png"));
}

TEST_F(SaveFileHelpersTest, ShortcutTargetsFromWholeAndDamagedFiles) {
  struct Row {
    const char* name;
    const char* corpusFile;
    bool read;
    const char16_t* target;
  };
  // The damaged files claim offsets or list sizes beyond their real length, or end too early. They
  // must fail just like a file that does not exist.
  const Row rows[] = {
      {"a narrow local path", "local-ansi.lnk", true, u"C:\\Users\\u\\report.pdf"},
      {"the UTF-16 path", "unicode-full.lnk", true, u"C:\\Docs\\plan \u00e9t\u00e9.txt"},
      {"no path in the shortcut", "idlist-only.lnk", false, u"kept"},
      {"cut short", "truncated.lnk", false, u"kept"},
      {"offsets far past the file", "huge-offsets.lnk", false, u"kept"},
      {"an id list larger than the file", "huge-idlist.lnk", false, u"kept"},
      {"no file", "missing.lnk", false, u"kept"},
  };
  const std::string corpus = pt::test::SourceDir() + "/tests/fuzz/corpus/shelllink/";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Filled beforehand, so a failed read that cleared or half wrote the target would show.
    Vrel::CStringW target(u"kept");
    EXPECT_EQ(ResolveShortcutTarget(pt::FromNativePath(corpus + row.corpusFile), target), row.read);
    EXPECT_EQ(target, Vrel::CStringW(row.target));
  }
}

}  // namespace
