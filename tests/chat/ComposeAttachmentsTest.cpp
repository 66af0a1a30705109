// The attachments of an open chat's compose box: the ten-tile limit, the duplicate test, the
// kind a file becomes by its extension, size and bytes, the warnings of a refused file with
// its name cut to fit, a draft's tiles coming back, a closed tile, and the check before
// sending that takes away what went missing or changed.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "MessagePanelFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputFileItem.h"
#include "chat/input/InputImageItem.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "support/chat/InputItemBaseTestApi.h"
#include "support/platform/PictureFixtures.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// Each test writes real files below the test's data root, hands their paths to the compose box
// helper and reads back two results: the tiles in the files container and the tooltips on screen.
// Paths come from Write and its variants when a file must exist, and from PathOf alone when it
// must be missing. TakeTips removes the tips it reads, so each expectation covers just what
// happened since the previous one. Tiles stay from one Add to the next, so a test that loops over
// cases has to clear them or expect none.
constexpr size_t kPictureLimit = 8388608;

// A copy of what the user can tell about one tip. The defaulted comparison takes in all four
// fields, so an expectation pins the text, the kind, the time on screen and the button together.
struct ShownTip {
  std::u16string text;
  int kind;
  UINT timeoutMs;    // 0: stays until closed
  bool closeButton;  // a timed tip shows it when the warning asks for it
  bool operator==(const ShownTip&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints readable tips when an
// expectation fails, which is why it stands beside ShownTip. The UTF-16 text has to become UTF-8
// for a narrow stream.
std::ostream& operator<<(std::ostream& out, const ShownTip& tip) {
  return out << "{" << pt::Utf16ToUtf8(tip.text) << ", kind " << tip.kind << ", " << tip.timeoutMs
             << " ms" << (tip.closeButton ? ", close button}" : "}");
}

std::u16string TipRes(UINT id) { return module_res::Text(id).GetString(); }
// Fills the first %s of the resource text. If the text has no %s, find gives npos and replace
// throws std::out_of_range, so a changed resource fails the test instead of comparing wrong text.
std::u16string TipNamed(UINT id, const std::u16string& name) {
  std::u16string text = TipRes(id);
  text.replace(text.find(u"%s"), 2, name);
  return text;
}
// The name goes in first, then the limit replaces the five characters of %I64d. The limit is
// passed as text, so u"1" stands for the 1 MiB the test sets.
std::u16string TipTooLarge(const std::u16string& name, const std::u16string& limit) {
  std::u16string text = TipNamed(14381, name);
  text.replace(text.find(u"%I64d"), 5, limit);
  return text;
}

class ComposeAttachmentsTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the chat is opened.
    if (HasFatalFailure()) return;
    panel = Open(u"alex@sim.local");
    ASSERT_NE(panel, nullptr);
    helper = &panel->GetInputBoxHelper();
    list = helper->GetFilesContainer();
    ASSERT_NE(list, nullptr);
    // The tip manager is a shared instance. Clearing it here and in TearDown keeps tips of the
    // opening chat or of a neighbouring test out of the next TakeTips.
    tips->DestroyAll();
  }
  void TearDown() override {
    tips->DestroyAll();
    MessagePanelFixture::TearDown();
  }
  std::string Native(const std::string& name) const { return DataRootPath() + "/" + name; }
  // Only builds the path in the form the helper takes; it neither creates nor looks for the file,
  // so tests use it to name missing files.
  Vrel::CStringW PathOf(const std::string& name) const {
    return Vrel::CStringW(pt::FromNativePath(Native(name)));
  }
  // Creates the parent folders first, so a name such as a/same.txt works. Writing to an existing
  // name replaces the content, which is how a file changes after its tile was added.
  Vrel::CStringW Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
    EXPECT_TRUE(pt::testing::WriteBytes(Native(name), bytes));
    return PathOf(name);
  }
  Vrel::CStringW WriteText(const std::string& name, size_t size) {
    return Write(name, std::vector<uint8_t>(size, 'x'));
  }
  // A valid PNG grown with trailing bytes to the size.
  Vrel::CStringW WritePng(const std::string& name, size_t size) {
    std::vector<uint8_t> bytes = pt::test::SolidPng(4, 4);
    // resize also shortens, so the size has to be no less than the encoded picture's length or the
    // PNG is cut.
    bytes.resize(size, 0);
    return Write(name, bytes);
  }
  // An empty file id stands for a new local file, which goes through all the checks. A filled one
  // marks a file of a sent message, which skips them.
  void Add(const Vrel::CStringW& path, const Vrel::CStringW& fileId = Vrel::CStringW()) {
    helper->AddFileItem(path, helper->GetSessionId(), Vrel::CStringW(), fileId, 0, 0, 0, 1);
  }
  // The tiles in container order. An item of another class becomes a null entry, which Kinds
  // reports as -1, so a foreign item shows up in a comparison instead of shifting the others.
  std::vector<CInputItemBase*> Tiles() const {
    std::vector<CInputItemBase*> out;
    for (int i = 0; i < list->GetCount(); ++i)
      out.push_back(dynamic_cast<CInputItemBase*>(list->GetItemAt(i)));
    return out;
  }
  std::vector<int> Kinds() const {
    std::vector<int> out;
    for (CInputItemBase* tile : Tiles()) out.push_back(tile ? tile->GetKind() : -1);
    return out;
  }
  std::vector<ShownTip> TakeTips() {
    std::vector<ShownTip> out;
    for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips()) {
      const Vrel::CTimerID& timer = AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip);
      // The text is copied into the std::u16string here, so the snapshot stays valid after
      // DestroyAll below. A timer that is not running is recorded as 0, the mark of a tip that
      // stays.
      out.push_back({tip->GetTipText().GetString(), AutoCloseTooltipTestApi::GetTipType(*tip),
                     timer.IsRunning() ? timer.GetElapse() : 0, tip->IsCloseButtonVisible()});
    }
    tips->DestroyAll();
    return out;
  }

  // Set when the fixture is constructed, not in SetUp: GoogleTest runs TearDown even after a fatal
  // failure in SetUp, and TearDown needs this pointer.
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  CChatMsgPanel* panel = nullptr;
  CChatInputBoxHelper* helper = nullptr;
  DuiLib::CContainerUI* list = nullptr;
};

TEST_F(ComposeAttachmentsTest, TheListShowsUpToTenTilesAndRefusesAnEleventh) {
  EXPECT_FALSE(list->IsVisible());
  // Each file needs its own name, or the duplicate test would refuse it before the limit is
  // reached.
  for (int i = 0; i < 9; ++i) Add(WriteText("f" + std::to_string(i) + ".txt", 3));
  Add(WriteText("tenth.txt", 3));
  EXPECT_EQ(list->GetCount(), 10) << "the tenth is still taken";
  EXPECT_TRUE(list->IsVisible());
  EXPECT_EQ(helper->GetAttachmentCount(), 10);
  EXPECT_TRUE(TakeTips().empty());

  Add(WriteText("eleventh.txt", 3));
  EXPECT_EQ(list->GetCount(), 10);
  EXPECT_EQ(TakeTips(), (std::vector<ShownTip>{{TipRes(12232), 1, 0, true}}));

  // The tile row scrolls to its end a moment after an addition.
  Advance(CChatInputBoxHelper::kAttachmentScrollDelayMs);
  Pump();
  // Proves that the row really overflows. Without it the next line would also pass for a row with
  // no scroll range, as 0 equals 0.
  EXPECT_GT(list->GetScrollRange().cx, 0);
  EXPECT_EQ(list->GetScrollPos().cx, list->GetScrollRange().cx);
}

TEST_F(ComposeAttachmentsTest, APathTwiceInAnyCaseWarnsOnceUnlessTheTileHasAFileId) {
  const Vrel::CStringW path = WriteText("Notes.txt", 5);
  Add(path);
  Vrel::CStringW upper = path;
  upper.MakeUpper();
  Add(upper);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(TakeTips(), (std::vector<ShownTip>{{TipRes(14344), 1, 5000, false}}));

  // A file of a sent message is taken without the test, and without the local checks.
  Add(path, u"file-7");
  Add(PathOf("not-here.pdf"), u"file-8");
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(std::u16string(Tiles()[1]->GetFileId().GetString()), u"file-7");
  EXPECT_EQ(Tiles()[2]->GetKind(), kInputItemFile);
  EXPECT_TRUE(TakeTips().empty());
}

// The classification looks at extension and size, while the tile also depends on whether the bytes
// load as a picture. So fake.png, 40 bytes of text, is classified as PNG but ends as a plain file
// tile. The size limit is inclusive: 8388608 bytes still give a picture, 8388609 give a file.
TEST_F(ComposeAttachmentsTest, AFileBecomesATileOfTheKindItsExtensionSizeAndBytesAllow) {
  struct Case {
    const char* name;
    Vrel::CStringW path;
    int classified;
    int kind;
    bool picture;
  } cases[] = {
      {"a PNG at the picture limit", WritePng("Shot.PNG", kPictureLimit), kInputItemPng,
       kInputItemPng, true},
      {"one byte more", WritePng("Big.PNG", kPictureLimit + 1), kInputItemFile, kInputItemFile,
       false},
      {"a JPEG", Write("photo.jpeg", pt::testing::JpegBytes(8, 8)), kInputItemJpeg, kInputItemJpeg,
       true},
      {"a picture extension over other bytes", WriteText("fake.png", 40), kInputItemPng,
       kInputItemFile, false},
      {"no extension", WriteText("README", 40), kInputItemFile, kInputItemFile, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CChatInputBoxHelper::ClassifyAttachmentFile(c.path), c.classified);
    // Leaves the list empty, so that index 0 below is the tile of this case.
    helper->ClearAttachments();
    Add(c.path);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(Tiles()[0]->GetKind(), c.kind);
    EXPECT_EQ(dynamic_cast<CInputImageItem*>(Tiles()[0]) != nullptr, c.picture);
    EXPECT_EQ(dynamic_cast<CInputFileItem*>(Tiles()[0]) != nullptr, !c.picture);
    EXPECT_TRUE(TakeTips().empty());
  }
  // An empty path has its own answer, 0. A missing file with a picture extension is classified as
  // a plain file, with no error.
  EXPECT_EQ(CChatInputBoxHelper::ClassifyAttachmentFile(Vrel::CStringW()), 0);
  EXPECT_EQ(CChatInputBoxHelper::ClassifyAttachmentFile(PathOf("gone.gif")), kInputItemFile);

  helper->ClearAttachments();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_FALSE(list->IsVisible());
}

// A name of up to 37 UTF-16 units is shown whole. From 38 on, the first 30 units and the last 7
// stay, with three dots between, unless a surrogate pair lies across the cut.
TEST_F(ComposeAttachmentsTest, ARefusedFileWarnsWithItsNameAndAddsNothing) {
  const std::u16string name37 = u"the-quarterly-report-for-2024-fin.txt";
  const std::u16string name38 = u"the-quarterly-report-for-2024-fina.txt";
  const std::u16string emoji = u"\U0001F600";
  const std::u16string acrossHead = name38.substr(0, 29) + emoji + name38.substr(30);
  ASSERT_EQ(name37.size(), 37u);
  ASSERT_EQ(name38.size(), 38u);
  ASSERT_EQ(acrossHead.size(), 39u);
  // Of the 38 units, 0 to 29 and 31 to 37 stay, so the text ends in "...ina.txt" and just unit 30,
  // the f, is lost.
  const std::u16string cut38 = name38.substr(0, 30) + u"..." + name38.substr(31);
  // The emoji takes units 29 and 30. A head of 30 units would keep half of the pair, so it shrinks
  // to 29; the tail is still 7 units, from 32 of 39.
  const std::u16string cutAcross = acrossHead.substr(0, 29) + u"..." + acrossHead.substr(32);

  // The limit counts in MiB: 1048577 bytes are refused in the table, and 1048576 are taken after
  // it.
  Host().Script().SetMaxFileSize(1);
  struct Case {
    const char* name;
    Vrel::CStringW path;
    std::vector<ShownTip> tips;
  } cases[] = {
      {"empty", WriteText("empty.txt", 0), {{TipNamed(14380, u"empty.txt"), 1, 0, true}}},
      {"missing", PathOf("missing.txt"), {{TipNamed(14377, u"missing.txt"), 1, 5000, true}}},
      {"a blocked extension",
       WriteText("setup.EXE", 10),
       {{TipNamed(14379, u"setup.EXE"), 2, 3000, false}}},
      {"over the 1 MiB limit",
       WriteText("large.bin", 1048577),
       {{TipTooLarge(u"large.bin", u"1"), 2, 5000, true}}},
      {"a name of 37 units",
       PathOf(pt::Utf16ToUtf8(name37)),
       {{TipNamed(14377, name37), 1, 5000, true}}},
      {"a name of 38 units",
       PathOf(pt::Utf16ToUtf8(name38)),
       {{TipNamed(14377, cut38), 1, 5000, true}}},
      {"a pair across the cut",
       PathOf(pt::Utf16ToUtf8(acrossHead)),
       {{TipNamed(14377, cutAcross), 1, 5000, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Add(c.path);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(list->IsVisible());
    EXPECT_EQ(TakeTips(), c.tips);
  }

  // This tile stays in the list, which is why the refused picture below leaves a count of 1 and
  // not 0.
  Add(WriteText("at-limit.bin", 1048576));
  EXPECT_EQ(list->GetCount(), 1) << "a file of exactly the limit is taken";

  // A picture of a refused type is refused as a picture, then as a file.
  Host().Script().SetBlockedExtensions({u".png"});
  Add(WritePng("chart.png", 200));
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(TakeTips(), (std::vector<ShownTip>{{TipRes(12541), 2, 3000, false},
                                               {TipNamed(14379, u"chart.png"), 2, 3000, false}}));
}

TEST_F(ComposeAttachmentsTest, ADraftsTilesComeBackInOrderAndAClosedTileGoes) {
  const Vrel::CStringW picture = WritePng("draft.png", 300);
  const Vrel::CStringW file = WriteText("draft.txt", 30);
  const Vrel::CStringW jpeg = Write("draft.jpg", pt::testing::JpegBytes(8, 8));
  FontStyleMaskMap draft;
  // Start and end are the same because an attachment marks one position in the text; the path
  // travels in rangeTextB.
  auto range = [](int start, const Vrel::CStringW& path) {
    FontStyleRange r;
    r.rangeStart = r.rangeEnd = start;
    r.rangeTextB = path.GetString();
    return r;
  };
  draft[0x2000000] = {range(2, file)};
  draft[0x20800000] = {range(0, picture)};
  // Start 2 is claimed twice, by this picture and by the text file above. One tile comes back for
  // it, the text file's, so three tiles are expected from four attachment ranges.
  draft[0x100000] = {range(1, jpeg), range(2, picture)};
  draft[0x1] = {range(3, file)};  // bold: no attachment
  helper->RestoreAttachments(draft);
  EXPECT_EQ(Kinds(), (std::vector<int>{kInputItemInlinePicture, kInputItemJpeg, kInputItemFile}))
      << "one file per start, by start; inline starts become inline pictures";

  helper->OnRemoveInputItem(list, jpeg);
  // A tile is found by its path without regard to case, as in the duplicate test.
  Vrel::CStringW upper = file;
  upper.MakeUpper();
  helper->OnRemoveInputItem(list, upper);
  EXPECT_EQ(Kinds(), (std::vector<int>{kInputItemInlinePicture}));
  helper->OnRemoveInputItem(list, picture);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_FALSE(list->IsVisible()) << "an emptied list hides";

  // The input handler's pasted file goes the same way.
  helper->AddAttachment(picture, false);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(Tiles()[0]->GetKind(), kInputItemPng);
  EXPECT_EQ(InputItemBaseTestApi::GetFlagB(*Tiles()[0]), 0);
}

TEST_F(ComposeAttachmentsTest, TheCheckBeforeSendingTakesAwayFilesGoneOrChanged) {
  EXPECT_TRUE(helper->CheckAttachmentsBeforeSend()) << "no tiles, nothing to stop";
  const Vrel::CStringW kept = WriteText("kept.txt", 10);
  Add(kept);
  Add(WriteText("gone.txt", 10));
  Add(WriteText("grown.txt", 10));
  // Two files of the same name in different folders have different paths, so both are taken, yet
  // their warnings would read the same.
  Add(WriteText("a/same.txt", 10));
  Add(WriteText("b/same.txt", 10));
  // This path has no file behind it, but a tile with a file id is not checked on disk, so it
  // survives both checks.
  Add(PathOf("sent.txt"), u"file-3");
  ASSERT_EQ(list->GetCount(), 6);
  EXPECT_TRUE(helper->CheckAttachmentsBeforeSend());
  EXPECT_TRUE(TakeTips().empty());

  for (const char* name : {"gone.txt", "a/same.txt", "b/same.txt"})
    std::filesystem::remove(Native(name));
  WriteText("grown.txt", 11);
  // The check does two things at once: it returns false to stop the sending and removes the
  // offending tiles. Four files fail here, but the two named same.txt share one tip.
  EXPECT_FALSE(helper->CheckAttachmentsBeforeSend());
  EXPECT_EQ(TakeTips(), (std::vector<ShownTip>{{TipNamed(14377, u"gone.txt"), 2, 10000, true},
                                               {TipNamed(14382, u"grown.txt"), 2, 10000, true},
                                               {TipNamed(14377, u"same.txt"), 2, 10000, true}}))
      << "one tip per name, in name order";
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(Tiles()[0]->GetLocalPath(), kept);
  EXPECT_EQ(std::u16string(Tiles()[1]->GetFileId().GetString()), u"file-3");
  // With the offending tiles gone, a second try passes, so the user is stopped once for the same
  // files.
  EXPECT_TRUE(helper->CheckAttachmentsBeforeSend());
}

}  // namespace
