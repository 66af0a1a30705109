// The recording converter's launch as the app module asks for it through the sim's script,
// read back from the desktop's recorded launches: the share flag, the user id and the path
// as bare values, and the texts that must start nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "module/YLPTUI.h"
#include "sim/SinkTable.h"
#include "support/module/ModuleFixture.h"
#include "testing/ModuleFolder.h"
#include "testing/Shell.h"
#include "vadorar/AppPropData.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/platform/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr LONGLONG kOwner = 4242;
constexpr const char16_t* kUserId = u"u_7Qm2Lx";

struct ConvertRow {
  const char* name;
  std::optional<int> share;  // the stored choice; none: absent
  bool signedIn;
  const char16_t* userId;  // the profile's
  LONGLONG ownerId;
  const char* encodedPath;
  const char16_t* parameters;  // null: nothing starts
  friend void PrintTo(const ConvertRow& row, std::ostream* os) { *os << row.name; }
};

class ConvertRecordingTest : public pt::test::ShellModuleFixture,
                             public ::testing::WithParamInterface<ConvertRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    const ConvertRow& row = GetParam();
    root["app"].removeMember("shareAfterConvert");
    if (row.share) root["app"]["shareAfterConvert"] = *row.share;
    root["user"]["id"] = pt::Utf16ToUtf8(row.userId);
    return true;
  }
};

TEST_P(ConvertRecordingTest, StartsTheConverterBesideTheModule) {
  const ConvertRow& row = GetParam();
  if (row.signedIn) Host().App().SetSignInState(sim::SimAppModule::kStateSignedIn, 0);
  sim::SimHost::ClearSinkCalls();
  Host().Script().ConvertRecording(pt::Utf8ToUtf16(row.encodedPath), row.ownerId);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.ConvertRecording"));

  const auto launches = pt::testing::ShellLaunches();
  if (!row.parameters) {
    EXPECT_TRUE(launches.empty());
    return;
  }
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file,
            pt::FromNativePath((fs::path(pt::test::BinDir()) / "kTscoder.exe").string()));
  EXPECT_EQ(launches[0].verb, u"open");
  EXPECT_EQ(launches[0].parameters, row.parameters);
  EXPECT_EQ(launches[0].directory, u"");
  EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
  EXPECT_EQ(launches[0].window, nullptr);
}

constexpr const char* kPlainPath = "C%3A%5CRecordings%5Cmeeting.mp4";

INSTANTIATE_TEST_SUITE_P(
    Requests, ConvertRecordingTest,
    ::testing::Values(
        ConvertRow{"ShareOnSignedIn", 1, true, kUserId, kOwner, kPlainPath,
                   u" --share --userid=u_7Qm2Lx --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"ShareOffSignedIn", 0, true, kUserId, kOwner, kPlainPath,
                   u" --userid=u_7Qm2Lx --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"ShareAbsentSignedIn", std::nullopt, true, kUserId, kOwner, kPlainPath,
                   u" --userid=u_7Qm2Lx --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"ShareOffSignedOutIsForced", 0, false, kUserId, kOwner, kPlainPath,
                   u" --share --userid=u_7Qm2Lx --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"ShareAbsentSignedOutIsForced", std::nullopt, false, kUserId, kOwner, kPlainPath,
                   u" --share --userid=u_7Qm2Lx --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"OwnerZeroLeavesTheUserOut", 0, true, kUserId, 0, kPlainPath,
                   u" --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"EmptyUserIdLeavesTheUserOut", 0, true, u"", kOwner, kPlainPath,
                   u" --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"SpacesAndNonAsciiText", 0, true, kUserId, kOwner,
                   "C%3A%5CRecordings%5CR%C3%A9union%20d%27%C3%A9quipe%20%E4%BC%9A%E8%AE%AE.mp4",
                   u" --userid=u_7Qm2Lx --path=C:\\Recordings\\Réunion d'équipe 会议.mp4"},
        ConvertRow{"PlusAndStrayPercentStay", 0, true, kUserId, 0, "C:\\a+b%zz%4.mp4",
                   u" --path=C:\\a+b%zz%4.mp4"},
        ConvertRow{"QuoteInThePath", 0, true, kUserId, kOwner, "C%3A%5Cx%22%20--play%20%22.mp4",
                   nullptr},
        ConvertRow{"RawQuoteInThePath", 0, true, kUserId, kOwner, "C:\\x\" --play \".mp4", nullptr},
        ConvertRow{"CarriageReturnInThePath", 0, true, kUserId, kOwner, "C%3A%5Cx%0D.mp4", nullptr},
        ConvertRow{"LineFeedInThePath", 0, true, kUserId, kOwner, "C%3A%5Cx%0A.mp4", nullptr},
        ConvertRow{"NulInThePath", 0, true, kUserId, kOwner, "C%3A%5Cx%00.mp4", nullptr},
        ConvertRow{"DashesInsideAWordStay", 0, true, u"--u-7--x", kOwner, "C%3A%5Crec--1%5C--m.mp4",
                   u" --userid=--u-7--x --path=C:\\rec--1\\--m.mp4"},
        ConvertRow{"ASwitchInThePath", 0, true, kUserId, kOwner, "C%3A%5Crec%20--play.mp4",
                   nullptr},
        ConvertRow{"ASwitchAfterATabInThePath", 0, true, kUserId, kOwner, "C%3A%5Crec%09--play",
                   nullptr},
        ConvertRow{"ASwitchInTheUserId", 0, true, u"u1 --share", kOwner, kPlainPath, nullptr},
        ConvertRow{"ASwitchInAnUnusedUserId", 0, true, u"u1 --share", 0, kPlainPath,
                   u" --path=C:\\Recordings\\meeting.mp4"},
        ConvertRow{"QuoteInTheUserId", 0, true, u"u\"x", kOwner, kPlainPath, nullptr},
        ConvertRow{"QuoteInAnUnusedUserId", 0, true, u"u\" --play \"x", 0, kPlainPath,
                   u" --path=C:\\Recordings\\meeting.mp4"}),
    [](const ::testing::TestParamInfo<ConvertRow>& info) { return std::string(info.param.name); });

// A converter without the build's signature is refused by the shell wrapper; the module
// then starts nothing.
class UnsignedConverterTest : public pt::test::ShellModuleFixture {
 protected:
  void TearDown() override {
    pt::testing::ResetModuleFolder();
    pt::test::ShellModuleFixture::TearDown();
  }
};

TEST_F(UnsignedConverterTest, StartsNothing) {
  const fs::path folder = fs::path(DataRootPath()) / "Program Files" / "Client";
  fs::create_directories(folder);
  fs::copy_file(fs::path(pt::test::BinDir()) / "kTscoder.exe", folder / "kTscoder.exe");
  pt::testing::SetModuleFolder(pt::FromNativePath(folder.string()));

  Host().Script().ConvertRecording(u"C%3A%5Cmeeting.mp4", kOwner);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());

  // The same folder with the signature beside the program starts it from there.
  fs::copy_file(fs::path(pt::test::BinDir()) / "kTscoder.exe.p7s", folder / "kTscoder.exe.p7s");
  Host().Script().ConvertRecording(u"C%3A%5Cmeeting.mp4", kOwner);
  Pump();
  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, pt::FromNativePath((folder / "kTscoder.exe").string()));
}

}  // namespace
