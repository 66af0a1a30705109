// Opening things outside the module: the kinds table, plain and elevated, the fallbacks of
// the unelevated paths and the deferred form of the module class. Every accepted target
// leaves exactly one recorded launch on the desktop; a refused one leaves none.
#include "module/ShellLaunch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "module/VirtualDesktopHelper.h"
#include "module/YLPTUI.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

namespace fs = std::filesystem;
using pt::LaunchWay;
using pt::ShellDispatchFailure;

namespace {

// Turns a native path into the UTF-16 text that the launch functions take and the records hold.
std::u16string Wide(const fs::path& path) { return pt::FromNativePath(path.string()); }

// A data root with a folder, a plain file, a program signed by the build and an unsigned
// copy of it; the folder's name has a space, as program folders do.
class ShellLaunchTest : public pt::test::FreshDataRoot {
 protected:
  // The record list is emptied first, so that a launch left by another test cannot be counted
  // here. The files are then made anew in the fresh data root.
  void SetUp() override {
    pt::testing::ResetShell();
    folder = fs::path(DataRootPath()) / "Program Files";
    fs::create_directories(folder);
    document = folder / "notes.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before any check for its existence.
    std::ofstream(document) << "notes";
    signedProgram = folder / "kTscoder.exe";
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll", signedProgram);
    // The signature is a file of its own beside the program, named after it with .p7s added:
    // kTscoder.exe.p7s. Renaming the program without it would make it unsigned.
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll.p7s",
                  signedProgram.string() + ".p7s");
    unsignedProgram = folder / "other.exe";
    // The same bytes without a .p7s beside them, so the signature is the one thing that tells the
    // two programs apart.
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll", unsignedProgram);
  }
  void TearDown() override { pt::testing::ResetShell(); }

  // Returns a copy, so a list a test has taken does not change with later launches.
  static std::vector<pt::ShellLaunchRecord> Launches() { return pt::testing::ShellLaunches(); }

  fs::path folder;
  fs::path document;
  fs::path signedProgram;
  fs::path unsignedProgram;
};

// Names files that exist only once SetUp has run. The rows are static data and cannot hold their
// paths, so ShellKindsTest::Resolve turns these values into paths while the test runs.
enum class LaunchTarget { kText, kFolder, kDocument, kSigned, kUnsigned };

// One call of OpenWithShell and what must come of it. The target and the parameters are each given
// either as a literal text or as one of the fixture's files.
struct KindRow {
  const char* name;
  bool elevated;
  int kind;
  LaunchTarget file;
  // Null and empty are two different inputs when the target is kText: null is passed on as a null
  // pointer, empty as an empty text.
  const char16_t* text;  // the file when kText
  LaunchTarget parameters;
  const char16_t* parametersText;
  // ShellExecute's convention calls values above 32 success. In the table 42 goes with the plain
  // launches, 33 with those through the desktop or the token, and 11 with every refusal.
  int result;
  std::optional<LaunchWay> way;  // none: nothing recorded
};

// googletest prints a row by its name through this operator.
std::ostream& operator<<(std::ostream& os, const KindRow& row) { return os << row.name; }

// An optional without a value stands for a refusal: the test then wants an empty record list, not
// a particular way.
const std::optional<LaunchWay> kNone;
const std::optional<LaunchWay> kPlain = LaunchWay::kPlain;
const std::optional<LaunchWay> kDesktop = LaunchWay::kDesktop;
// This way starts the program with a command line, so its record is checked by commandLine and not
// by verb and parameters.
const std::optional<LaunchWay> kToken = LaunchWay::kUnelevated;
constexpr LaunchTarget T = LaunchTarget::kText;

// Kinds 1 and 9 take http and https at the very start, in any case; 5 takes mailto likewise. 2
// needs an existing folder. 3 takes an existing file or a bare name such as outlook.exe, but no
// full path that is missing. 4 needs an existing file in its parameters. A signature is asked of 6
// and 8 when plain and of 6 and 7 when elevated. 0 and 10 lie outside the range and are refused
// even with a good link.
const KindRow kKindRows[] = {
    // Plain: every accepted target goes to ShellExecuteW as given.
    {.name = "WebLink",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u"https://example.com/a?b=c",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "WebLinkUpperCaseScheme",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u"HTTP://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "WebLinkFtpRefused",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u"ftp://example.com/file",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "WebLinkFileSchemeRefused",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u"file:///C:/Windows/notepad.exe",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "WebLinkLeadingBlankRefused",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u" https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "WebLinkSchemeLaterRefused",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = u"calc.exe https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "WebLinkNullRefused",
     .elevated = false,
     .kind = 1,
     .file = T,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ShellOnlyWebLinkPlain",
     .elevated = false,
     .kind = 9,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ShellOnlyWebLinkFtpRefused",
     .elevated = false,
     .kind = 9,
     .file = T,
     .text = u"FTP://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "Folder",
     .elevated = false,
     .kind = 2,
     .file = LaunchTarget::kFolder,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "FolderGivenAFileRefused",
     .elevated = false,
     .kind = 2,
     .file = LaunchTarget::kDocument,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "FolderMissingRefused",
     .elevated = false,
     .kind = 2,
     .file = T,
     .text = u"C:\\no\\such\\folder",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "File",
     .elevated = false,
     .kind = 3,
     .file = LaunchTarget::kDocument,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "FileByRelativeName",
     .elevated = false,
     .kind = 3,
     .file = T,
     .text = u"outlook.exe",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "FileGivenAFolderRefused",
     .elevated = false,
     .kind = 3,
     .file = LaunchTarget::kFolder,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "FileMissingFullPathRefused",
     .elevated = false,
     .kind = 3,
     .file = T,
     .text = u"C:\\no\\such\\file.txt",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "FileEmptyRefused",
     .elevated = false,
     .kind = 3,
     .file = T,
     .text = u"",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ProgramWithFile",
     .elevated = false,
     .kind = 4,
     .file = T,
     .text = u"Explorer.exe",
     .parameters = LaunchTarget::kDocument,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ProgramWithFolderRefused",
     .elevated = false,
     .kind = 4,
     .file = T,
     .text = u"Explorer.exe",
     .parameters = LaunchTarget::kFolder,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ProgramWithoutParametersRefused",
     .elevated = false,
     .kind = 4,
     .file = T,
     .text = u"Explorer.exe",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "MailLink",
     .elevated = false,
     .kind = 5,
     .file = T,
     .text = u"mailto:someone@example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "MailLinkUpperCase",
     .elevated = false,
     .kind = 5,
     .file = T,
     .text = u"MAILTO:someone@example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "MailLinkWebSchemeRefused",
     .elevated = false,
     .kind = 5,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "MailLinkLeadingBlankRefused",
     .elevated = false,
     .kind = 5,
     .file = T,
     .text = u" mailto:a@example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "SignedProgram",
     .elevated = false,
     .kind = 6,
     .file = LaunchTarget::kSigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = u"--play",
     .result = 42,
     .way = kPlain},
    {.name = "UnsignedProgramRefused",
     .elevated = false,
     .kind = 6,
     .file = LaunchTarget::kUnsigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "UnelevatedProgramPlain",
     .elevated = false,
     .kind = 7,
     .file = LaunchTarget::kSigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = u"--play",
     .result = 42,
     .way = kPlain},
    {.name = "SignedProgramEight",
     .elevated = false,
     .kind = 8,
     .file = LaunchTarget::kSigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "UnsignedProgramEightRefused",
     .elevated = false,
     .kind = 8,
     .file = LaunchTarget::kUnsigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "KindZeroRefused",
     .elevated = false,
     .kind = 0,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "KindTenRefused",
     .elevated = false,
     .kind = 10,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    // Elevated: links and the unelevated program leave this process's elevation behind.
    {.name = "ElevatedWebLink",
     .elevated = true,
     .kind = 1,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 33,
     .way = kDesktop},
    {.name = "ElevatedWebLinkUpperCaseScheme",
     .elevated = true,
     .kind = 1,
     .file = T,
     .text = u"HTTP://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 33,
     .way = kDesktop},
    {.name = "ElevatedWebLinkFtpRefused",
     .elevated = true,
     .kind = 1,
     .file = T,
     .text = u"ftp://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ElevatedShellOnlyWebLink",
     .elevated = true,
     .kind = 9,
     .file = T,
     .text = u"https://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 33,
     .way = kDesktop},
    {.name = "ElevatedShellOnlyWebLinkFtpRefused",
     .elevated = true,
     .kind = 9,
     .file = T,
     .text = u"ftp://example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ElevatedFolder",
     .elevated = true,
     .kind = 2,
     .file = LaunchTarget::kFolder,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ElevatedFile",
     .elevated = true,
     .kind = 3,
     .file = LaunchTarget::kDocument,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ElevatedProgramWithFolderRefused",
     .elevated = true,
     .kind = 4,
     .file = T,
     .text = u"Explorer.exe",
     .parameters = LaunchTarget::kFolder,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ElevatedMailLink",
     .elevated = true,
     .kind = 5,
     .file = T,
     .text = u"mailto:a@example.com",
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ElevatedSignedProgram",
     .elevated = true,
     .kind = 6,
     .file = LaunchTarget::kSigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 42,
     .way = kPlain},
    {.name = "ElevatedUnsignedProgramRefused",
     .elevated = true,
     .kind = 6,
     .file = LaunchTarget::kUnsigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
    {.name = "ElevatedUnelevatedProgram",
     .elevated = true,
     .kind = 7,
     .file = LaunchTarget::kSigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = u"--play",
     .result = 33,
     .way = kToken},
    {.name = "ElevatedUnsignedUnelevatedProgramRefused",
     .elevated = true,
     .kind = 7,
     .file = LaunchTarget::kUnsigned,
     .text = nullptr,
     .parameters = T,
     .parametersText = nullptr,
     .result = 11,
     .way = kNone},
};

class ShellKindsTest : public ShellLaunchTest, public ::testing::WithParamInterface<KindRow> {
 protected:
  // The file values ignore the text. A null text comes back as an empty string, so the caller has
  // to remember on its own that it was null.
  std::u16string Resolve(LaunchTarget target, const char16_t* text) const {
    switch (target) {
      case LaunchTarget::kFolder: return Wide(folder);
      case LaunchTarget::kDocument: return Wide(document);
      case LaunchTarget::kSigned: return Wide(signedProgram);
      case LaunchTarget::kUnsigned: return Wide(unsignedProgram);
      case LaunchTarget::kText: break;
    }
    return text ? std::u16string(text) : std::u16string();
  }
};

// Sets the elevation, makes one call with the row's values and compares the answer. It then either
// wants no record or takes the single record apart by the way the launch went.
TEST_P(ShellKindsTest, AcceptsRunsOrRefusesByKind) {
  const KindRow& row = GetParam();
  pt::testing::SetElevatedAdministrator(row.elevated);
  // Worked out before Resolve, which turns null into an empty string. Without this,
  // WebLinkNullRefused would pass an empty text and its null case would go untested.
  const bool fileNull = row.file == T && !row.text;
  const bool parametersNull = row.parameters == T && !row.parametersText;
  const std::u16string file = Resolve(row.file, row.text);
  const std::u16string parameters = Resolve(row.parameters, row.parametersText);
  const std::u16string directory = Wide(folder);
  // Not a real window. The value serves for comparison with the window in a plain launch's record.
  HWND owner = reinterpret_cast<HWND>(0x1234);

  EXPECT_EQ(OpenWithShell(row.kind, owner, u"open", fileNull ? nullptr : file.c_str(),
                          parametersNull ? nullptr : parameters.c_str(), directory.c_str(),
                          SW_SHOWNORMAL),
            row.result);

  const auto launches = Launches();
  // A refused target must leave no trace, whatever number came back.
  if (!row.way) {
    EXPECT_TRUE(launches.empty());
    return;
  }
  // Fatal, because the first record is read right after. The exact count also rules out a launch
  // that was made twice, once by each way.
  ASSERT_EQ(launches.size(), 1u);
  const pt::ShellLaunchRecord& launch = launches[0];
  EXPECT_EQ(launch.way, *row.way);
  EXPECT_EQ(launch.file, file);
  EXPECT_EQ(launch.directory, directory);
  EXPECT_EQ(launch.show, SW_SHOWNORMAL);
  // Only a plain launch from an elevated process inherits the elevation.
  EXPECT_EQ(launch.elevated, row.elevated && *row.way == LaunchWay::kPlain);
  // Each way fills different fields of the record, so the remaining checks depend on it. The owner
  // window is compared for plain launches alone.
  switch (*row.way) {
    case LaunchWay::kPlain:
      EXPECT_EQ(launch.window, owner);
      EXPECT_EQ(launch.verb, u"open");
      EXPECT_EQ(launch.parameters, parameters);
      break;
    case LaunchWay::kDesktop:
      EXPECT_EQ(launch.verb, u"open");
      EXPECT_EQ(launch.parameters, parameters);
      break;
    case LaunchWay::kUnelevated:
      // The program in quotes, a blank, then the parameters. The blank is part of the expectation,
      // so a token row in the table needs parameters; calls without them are covered by
      // UnelevatedCommandLineQuotesTheProgram.
      EXPECT_EQ(launch.commandLine, u"\"" + file + u"\" " + parameters);
      break;
    case LaunchWay::kOpenWith:
    case LaunchWay::kShowInFolder: ADD_FAILURE() << "the module's launches never take these ways";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShellKindsTest, ::testing::ValuesIn(kKindRows),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                           // The row's name completes the test's name, so names must be unique and
                           // hold nothing but letters and digits.
                           return std::string(info.param.name);
                         });

// For Explorer the parameters are a switch with a path inside, not a path. The check has to take
// the file out of "/select," and test that, in any case and with or without quotes.
TEST_F(ShellLaunchTest, AProgramsSelectSwitchIsCheckedByTheFileItNames) {
  const std::u16string doc = Wide(document);
  struct Row {
    const char* name;
    std::u16string parameters;
    int result;
  };
  // The path holds a blank from "Program Files", so the unquoted row shows that the rest of the
  // text is taken as one path. In the row with /root the named file does exist; it is refused for
  // what follows the closing quote.
  const Row rows[] = {
      {"the quoted file", u"/select, \"" + doc + u"\"", 42},
      {"unquoted, another case, no blank", u"/SELECT," + doc, 42},
      {"a folder", u"/select, \"" + Wide(folder) + u"\"", 11},
      {"a file that is not there", u"/select, \"" + doc + u".gone\"", 11},
      {"a quote inside adds a switch of its own", u"/select, \"" + doc + u"\" /root,\"x\"", 11},
      {"the switch alone", u"/select,", 11},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OpenWithShell(kShellOpenProgramWithFile, nullptr, u"open", u"Explorer.exe",
                            row.parameters.c_str(), nullptr, SW_SHOWDEFAULT),
              row.result);
  }
}

TEST_F(ShellLaunchTest, UserIsAnAdministratorOnlyWhileElevated) {
  // Also pins the starting state that the tests which set no elevation count on.
  EXPECT_FALSE(IsUserAdmin());
  pt::testing::SetElevatedAdministrator(true);
  EXPECT_TRUE(IsUserAdmin());
}

// One step of the way to the desktop's own ShellExecute that is made to fail.
struct DispatchRow {
  const char* name;
  ShellDispatchFailure step;
};

// Each row breaks a single step, from finding the shell's windows to the launch itself. The later
// the step, the more COM objects are already held and have to be let go.
const DispatchRow kDispatchRows[] = {
    {"NoShellWindows", ShellDispatchFailure::kShellWindows},
    {"NoDesktopWindow", ShellDispatchFailure::kFindDesktop},
    {"NoBrowser", ShellDispatchFailure::kBrowser},
    {"NoActiveView", ShellDispatchFailure::kActiveView},
    {"NoBackground", ShellDispatchFailure::kBackground},
    {"NoApplication", ShellDispatchFailure::kApplication},
    {"LaunchFails", ShellDispatchFailure::kShellExecute},
};

// When the shell cannot run a web link, kind 1 still opens it (elevated), kind 9 gives up.
TEST_F(ShellLaunchTest, ShellFailureFallsBackForWebLinksAndFailsForShellOnlyLinks) {
  pt::testing::SetElevatedAdministrator(true);
  // Taken before the first attempt, so objects that were alive anyway do not count as leaks.
  const int liveBefore = pt::testing::LiveComObjects();
  for (const DispatchRow& row : kDispatchRows) {
    SCOPED_TRACE(row.name);
    // Drops the launch recorded by the row before, so each row can expect an empty list and then
    // exactly one entry. The elevation set above the loop stays in force, as the elevated check
    // below shows.
    pt::testing::ResetShell();
    // The failure lasts until it is reset: the direct call, kind 9 and kind 1 all run into it.
    pt::testing::FailShellDispatch(row.step);
    EXPECT_FALSE(ShellExecuteFromDesktop(u"open", u"https://example.com", nullptr, nullptr, 1));
    // Kind 9 answers 0, not 11: the link was accepted and then could not be opened.
    EXPECT_EQ(OpenWithShell(9, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1), 0);
    EXPECT_TRUE(Launches().empty());
    // Kind 1 tries the desktop first and then opens the link plainly. The answer is therefore 42,
    // and the launch inherits this process's elevation.
    EXPECT_EQ(OpenWithShell(1, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1), 42);
    const auto launches = Launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].way, LaunchWay::kPlain);
    EXPECT_TRUE(launches[0].elevated);
    // Every object of the chain was released on the way out.
    EXPECT_EQ(pt::testing::LiveComObjects(), liveBefore);
  }
}

TEST_F(ShellLaunchTest, StoppedShellFallsBackForWebLinks) {
  pt::testing::SetElevatedAdministrator(true);
  // Here there is no shell to talk to at all, where the test above breaks one step of a running
  // one. The answers must be the same: 0 for kind 9, 42 for kind 1.
  pt::testing::StopShell();
  EXPECT_EQ(OpenWithShell(9, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1), 0);
  EXPECT_EQ(OpenWithShell(1, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1), 42);
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_EQ(Launches()[0].way, LaunchWay::kPlain);
}

TEST_F(ShellLaunchTest, ElevatedUnelevatedProgramNeedsTheShellsTrayWindow) {
  pt::testing::SetElevatedAdministrator(true);
  const std::u16string program = Wide(signedProgram);
  pt::testing::StopShell();
  // Confirms that stopping the shell took its tray window away, so the 0 below has this cause and
  // no other.
  EXPECT_EQ(FindWindowW(u"Shell_TrayWnd", nullptr), nullptr);
  EXPECT_EQ(OpenWithShell(7, nullptr, u"open", program.c_str(), u"--play", nullptr, 1), 0);
  // Unlike a web link of kind 1, this kind must not fall back: a plain launch would hand the
  // program the elevation it is meant to be kept from.
  EXPECT_TRUE(Launches().empty()) << "no fallback to an elevated launch";

  pt::testing::RestartShell();
  // The same call works once the shell is back, so the failure before it was not remembered.
  EXPECT_EQ(OpenWithShell(7, nullptr, u"open", program.c_str(), u"--play", nullptr, 1), 33);
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_FALSE(Launches()[0].elevated);
}

TEST_F(ShellLaunchTest, ElevatedUnelevatedProgramFailsWithoutTheTokenStart) {
  pt::testing::SetElevatedAdministrator(true);
  // Takes away the function that starts a process with another token. The shell is running here,
  // so this is the one thing that stops the launch; the answer is again 0 with no elevated launch
  // in its place.
  pt::testing::RemoveBuiltinExport("ADVAPI32.dll", "CreateProcessWithTokenW");
  const std::u16string program = Wide(signedProgram);
  EXPECT_EQ(OpenWithShell(7, nullptr, u"open", program.c_str(), nullptr, nullptr, 1), 0);
  EXPECT_TRUE(Launches().empty());
}

// The program's path is quoted and comes first: unquoted, "C:\...\Program" would be the
// program and "Files\kTscoder.exe" its first argument; without it, "--play" would be the
// program's name.
TEST_F(ShellLaunchTest, UnelevatedCommandLineQuotesTheProgram) {
  pt::testing::SetElevatedAdministrator(true);
  const std::u16string program = Wide(signedProgram);
  const std::u16string directory = Wide(folder);
  struct Row {
    const char* name;
    const char16_t* parameters;
    std::u16string commandLine;
  };
  // Null and empty parameters give the same line, which ends at the closing quote with no blank
  // after it.
  const Row rows[] = {
      {"WithParameters", u"--play --userid=7", u"\"" + program + u"\" --play --userid=7"},
      {"WithoutParameters", nullptr, u"\"" + program + u"\""},
      {"EmptyParameters", u"", u"\"" + program + u"\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the launch of the row before, as each row expects exactly one. The process stays
    // elevated, or the launch would go the plain way and have another kind of record.
    pt::testing::ResetShell();
    ASSERT_TRUE(LaunchUnelevated(program.c_str(), row.parameters, directory.c_str(), 3));
    const auto launches = Launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].way, LaunchWay::kUnelevated);
    // The file is recorded without quotes; the quoting belongs to the command line alone.
    EXPECT_EQ(launches[0].file, program);
    EXPECT_EQ(launches[0].commandLine, row.commandLine);
    EXPECT_EQ(launches[0].directory, directory);
    // The show value, the 3 given above, is passed through unchanged.
    EXPECT_EQ(launches[0].show, 3);
  }
}

TEST_F(ShellLaunchTest, LaunchUnelevatedWithoutElevationOpensPlainly) {
  // A null program is refused before anything is tried, with false and no record.
  EXPECT_FALSE(LaunchUnelevated(nullptr, nullptr, nullptr, 1));
  EXPECT_TRUE(Launches().empty());
  const std::u16string program = Wide(signedProgram);
  EXPECT_TRUE(LaunchUnelevated(program.c_str(), u"--play", nullptr, 1));
  ASSERT_EQ(Launches().size(), 1u);
  // With no elevation to drop, an ordinary launch does the job. The caller gives no verb to this
  // function, so "open" is filled in for it.
  EXPECT_EQ(Launches()[0].way, LaunchWay::kPlain);
  EXPECT_EQ(Launches()[0].verb, u"open");
  EXPECT_EQ(Launches()[0].parameters, u"--play");

  pt::testing::ResetShell();
  // The failure of the plain launch must come back as false and not be taken for success just
  // because the call was made.
  pt::testing::FailNextShellExecute();
  EXPECT_FALSE(LaunchUnelevated(program.c_str(), u"--play", nullptr, 1));
}

TEST_F(ShellLaunchTest, PlainLaunchAnswersShellExecutesValue) {
  // A failed launch hands back ShellExecute's own error value, so the caller can tell a missing
  // association from a refused target (11) or a shell that could not be reached (0).
  pt::testing::FailNextShellExecute(1, SE_ERR_NOASSOC);
  EXPECT_EQ(OpenWithShell(1, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1),
            SE_ERR_NOASSOC);
  EXPECT_TRUE(Launches().empty());
}

TEST_F(ShellLaunchTest, BeforeVistaSignedKindsNeedNoSignature) {
  // Kind 7 refuses the unsigned program on an elevated process in the kinds table. With the
  // version set to 5.1 the same call is accepted, so the version decides and not the elevation,
  // which is switched on here too.
  pt::testing::SetOsVersion(5, 1);
  pt::testing::SetElevatedAdministrator(true);
  const std::u16string program = Wide(unsignedProgram);
  // Before Vista there is no split token: kind 7 and links open plainly.
  EXPECT_EQ(OpenWithShell(7, nullptr, u"open", program.c_str(), nullptr, nullptr, 1), 42);
  EXPECT_EQ(OpenWithShell(1, nullptr, u"open", u"https://example.com", nullptr, nullptr, 1), 42);
  const auto launches = Launches();
  // Both calls leave a record, in the order they were made: the program first, then the link.
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].way, LaunchWay::kPlain);
  EXPECT_EQ(launches[1].way, LaunchWay::kPlain);
}

class VirtualDesktopHelperTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override { pt::testing::ResetShell(); }
  void TearDown() override { pt::testing::ResetShell(); }
};

TEST_F(VirtualDesktopHelperTest, ManagerTellsWhetherAWindowIsOnTheCurrentDesktop) {
  // Taken before the helper exists and compared after its block has closed. The inner braces make
  // the helper's destructor run first; without them the manager it still holds would count as a
  // leak.
  const int liveBefore = pt::testing::LiveComObjects();
  HWND window = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  ASSERT_NE(window, nullptr);
  {
    CVirtualDesktopHelper helper;
    ASSERT_NE(helper.GetManager(), nullptr);
    // Starts as FALSE, so the TRUE expected next can only have been written by the call.
    BOOL onCurrent = FALSE;
    ASSERT_EQ(helper.GetManager()->IsWindowOnCurrentVirtualDesktop(window, &onCurrent), S_OK);
    EXPECT_TRUE(onCurrent);
    // Moves the window while the same manager is still held: the second answer must follow the
    // change, not repeat the first.
    pt::testing::SetWindowOnOtherVirtualDesktop(window, true);
    ASSERT_EQ(helper.GetManager()->IsWindowOnCurrentVirtualDesktop(window, &onCurrent), S_OK);
    EXPECT_FALSE(onCurrent);
  }
  EXPECT_EQ(pt::testing::LiveComObjects(), liveBefore);
  // The window belongs to the test, not to the helper, so it is destroyed here.
  DestroyWindow(window);
}

TEST_F(VirtualDesktopHelperTest, NoShellLeavesTheManagerNull) {
  pt::testing::StopShell();
  CVirtualDesktopHelper helper;
  // Without a shell the helper is still built and leaves its manager null, so users of GetManager
  // have to check it before the call.
  EXPECT_EQ(helper.GetManager(), nullptr);
}

// The deferred form, on a started module: it runs from the task runner, with copies of the
// texts, no folder and show 1 whatever the caller gave.
class ShellOpenAsyncTest : public pt::test::ShellModuleFixture {};

TEST_F(ShellOpenAsyncTest, OpensLaterWithCopiesNoFolderAndShowOne) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  std::u16string link = u"https://example.com/join";
  std::u16string verb = u"open";
  // TRUE here says that the request was queued, not that anything opened. The folder and the
  // maximized state are given on purpose, to see them dropped.
  EXPECT_TRUE(ui->ShellOpenAsync(1, nullptr, verb.c_str(), link.c_str(), nullptr, u"C:\\Windows",
                                 SW_SHOWMAXIMIZED));
  // Overwrites the text in place, as its length stays the same. A task that had kept the caller's
  // pointer would now open a row of x's; the verb is changed below for the same reason.
  link.assign(link.size(), u'x');
  verb = u"edit";
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "runs only from the task runner";
  // The queued task runs here, after the caller's texts have changed.
  Pump();
  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"https://example.com/join");
  EXPECT_EQ(launches[0].verb, u"open");
  // The null parameters arrive as an empty text.
  EXPECT_EQ(launches[0].parameters, u"");
  EXPECT_EQ(launches[0].directory, u"");
  // SW_SHOWNORMAL is 1, not the SW_SHOWMAXIMIZED of the call.
  EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
}

TEST_F(ShellOpenAsyncTest, RefusedTargetRecordsNothing) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  // The target is checked when the task runs, not when it is queued, so even an ftp link gets TRUE
  // here. A null target and a null verb must survive the copying too.
  EXPECT_TRUE(ui->ShellOpenAsync(1, nullptr, nullptr, u"ftp://example.com", nullptr, nullptr, 1));
  EXPECT_TRUE(ui->ShellOpenAsync(5, nullptr, nullptr, nullptr, nullptr, nullptr, 1));
  // Without this Pump the list would be empty simply because nothing had run yet.
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

}  // namespace
