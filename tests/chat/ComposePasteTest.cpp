// Copy, cut and paste in a chat's compose box, through Ctrl+C, Ctrl+X and Ctrl+V on its
// window: pasted files and pictures become attachments within the box's limits and the
// administrator's file types, with the tips that say why not; text pasted past the box's
// limit is refused; styles copied in the box come back where the copy is pasted; pictures the
// edit took in itself become attachments; and the bad inputs (long paths, huge lists, a
// bitmap nobody can make) change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessagePanelFilesFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/PrepareFileForSending.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/ContainerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiItem.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "support/chat/ComposeEditSteps.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"
#include "testing/Drawing.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/gdi/Image.h"
#include "win32/Win32.h"

namespace {

using pt::test::FilesText;
using pt::test::FilesTip;

constexpr char16_t kPasteAlex[] = u"alex@sim.local";

class ComposePasteTest : public pt::test::MessagePanelFilesFixture {
 protected:
  void SetUp() override {
    MessagePanelFilesFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kPasteAlex);
    ASSERT_NE(panel, nullptr);
    edit = panel->GetInput();
    handler = panel->GetInputHandler();
    files = panel->GetInputBoxHelper().GetFilesContainer();
    ASSERT_TRUE(edit && handler && files);
    edit->SetFocus();
    Pump();
  }
  void TearDown() override {
    pt::testing::SetKeyState(VK_CONTROL, false);
    pt::testing::SetImagePixelBudget(budget);
    MessagePanelFilesFixture::TearDown();
  }
  // Ctrl and the key on the box's window, then what the task runner was given.
  void Chord(WPARAM key) {
    pt::test::PressCtrlKey(panel->GetManager()->GetPaintWindow(), key);
    Pump();
  }
  void Type(const std::u16string& text) {
    pt::testing::TypeText(panel->GetManager()->GetPaintWindow(), text);
    Pump();
  }
  std::vector<std::u16string> Attached() const { return AttachedPaths(files); }
  // Paths under the session's folder for outgoing files.
  static bool InSessionFolder(const std::u16string& path) {
    return path.find(u"sessions") != std::u16string::npos &&
           path.find(kPasteAlex) != std::u16string::npos;
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  CSessionEditInputHandler* handler = nullptr;
  DuiLib::CContainerUI* files = nullptr;
  uint64_t budget = pt::testing::ImagePixelBudget();
};

TEST_F(ComposePasteTest, PastedFilesBecomeAttachmentsWithinTheLimitsAndTheFileTypes) {
  const std::u16string doc = WriteFile("paste/notes.txt", 10).GetString();
  const std::u16string tool = WriteFile("paste/tool.exe", 10).GetString();
  const std::u16string picture = CopyDemoFile("alex-portrait.png", "paste/shot.png").GetString();
  // Two folders of 150 characters: a path past MAX_PATH that names a real file.
  const std::u16string longPath =
      WriteFile("paste/" + std::string(150, 'l') + "/" + std::string(150, 'm') + ".txt", 10)
          .GetString();
  ASSERT_GT(longPath.size(), size_t(MAX_PATH));
  ASSERT_NE(GetFileAttributesW(longPath.c_str()), INVALID_FILE_ATTRIBUTES);
  std::vector<std::u16string> eleven(11, doc);
  std::vector<std::u16string> tenThousand(10000, doc);
  const FilesTip full{FilesText(chat_res::kStringAttachmentsFull), 1, 0, true};
  const FilesTip typeRefused{FilesText(chat_res::kStringTypeNotSent), 2, 3000, false};
  struct Row {
    const char* name;
    std::vector<std::u16string> files;
    size_t attached;
    std::vector<FilesTip> tips;
  } rows[] = {
      {"eleven files: only the tip", eleven, 0, {full}},
      {"ten thousand files: only the tip", tenThousand, 0, {full}},
      {"a blocked type beside an allowed one", {tool, doc}, 1, {typeRefused}},
      {"a path past MAX_PATH is skipped, never cut", {longPath, doc}, 1, {}},
      {"a file that is not there is skipped", {doc + u".gone"}, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    TakeTips();
    pt::testing::SetClipboardFiles(row.files);
    Chord('V');
    EXPECT_EQ(Attached().size(), row.attached);
    EXPECT_EQ(TakeTips(), row.tips);
    EXPECT_EQ(edit->GetText().Str(), u"");
  }
  for (const std::u16string& path : Attached()) EXPECT_EQ(path, doc);

  // A picture is sent from a copy in the session's folder.
  files->RemoveAll();
  pt::testing::SetClipboardFiles({picture});
  Chord('V');
  const std::vector<std::u16string> attached = Attached();
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_TRUE(InSessionFolder(attached[0])) << pt::Utf16ToUtf8(attached[0]);
  EXPECT_TRUE(attached[0].ends_with(u".png"));
}

TEST_F(ComposePasteTest, APastedBitmapIsAttachedAsAJpegUnlessTheBoxIsFullOrItCannotBeSaved) {
  const FilesTip full{FilesText(chat_res::kStringAttachmentsFull), 1, 0, true};
  pt::testing::SetClipboardBitmap(pt::test::SolidBitmap(40, 30, 0xFF336699));
  Chord('V');
  std::vector<std::u16string> attached = Attached();
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_TRUE(InSessionFolder(attached[0]));
  EXPECT_TRUE(attached[0].ends_with(u".jpg"));
  EXPECT_NE(GetFileAttributesW(attached[0].c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(TakeTips().empty());

  struct Row {
    const char* name;
    HBITMAP (*bitmap)();
    uint64_t budget;
    std::vector<FilesTip> tips;
  } rows[] = {
      // A 30,000 x 30,000 bitmap cannot be made: the clipboard lists one without data.
      {"a bitmap nobody could render",
       [] { return pt::test::SolidBitmap(30000, 30000, 0); },
       0,
       {}},
      {"a bitmap beyond the pixel budget is not saved",
       [] { return pt::test::SolidBitmap(200, 100, 0xFF000000); },
       10000,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    pt::testing::SetClipboardBitmap(row.bitmap());
    if (row.budget) pt::testing::SetImagePixelBudget(row.budget);
    Chord('V');
    pt::testing::SetImagePixelBudget(budget);
    EXPECT_TRUE(Attached().empty());
    EXPECT_EQ(TakeTips(), row.tips);
  }

  // Ten attachments: the box is full.
  files->RemoveAll();
  for (int i = 0; i < 10; ++i)
    panel->AttachComposeFile(WriteFile("paste/ten-" + std::to_string(i) + ".txt", 10).GetString());
  ASSERT_EQ(Attached().size(), 10u);
  pt::testing::SetClipboardBitmap(pt::test::SolidBitmap(8, 8, 0xFF000000));
  Chord('V');
  EXPECT_EQ(Attached().size(), 10u);
  EXPECT_EQ(TakeTips(), std::vector<FilesTip>{full});
}

TEST_F(ComposePasteTest, FilesArePastedOnlyWhereAttachingIsAllowed) {
  const std::u16string doc = WriteFile("paste/allowed.txt", 10).GetString();
  const FilesTip forbidden{FilesText(chat_res::kStringAttachingForbidden), 2, 3000, false};
  Host().Script().SetFileSharingBlocked(1);
  Pump();
  struct Row {
    const char* name;
    UINT blocked;
    std::vector<FilesTip> tips;
  } rows[] = {
      {"forbidden by the administrator: the tip says so", 0, {forbidden}},
      {"a box whose attachments are blocked: no word", 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handler->SetAttachmentsBlocked(row.blocked);
    pt::testing::SetClipboardFiles({doc});
    Chord('V');
    EXPECT_TRUE(Attached().empty());
    EXPECT_EQ(TakeTips(), row.tips);
    pt::testing::SetClipboardBitmap(pt::test::SolidBitmap(8, 8, 0xFF000000));
    Chord('V');
    EXPECT_TRUE(Attached().empty());
    EXPECT_EQ(TakeTips(), row.tips);
  }
  handler->SetAttachmentsBlocked(0);
}

TEST_F(ComposePasteTest, ACopiedPictureIsPastedBackAsAnAttachment) {
  // A picture in the text with its own file, as a paste of a picture file leaves it.
  const std::u16string source = CopyDemoFile("alex-portrait.png", "paste/inline.png").GetString();
  Type(u"ab");
  edit->SetSel(1, 1);
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 41));
  handler->AddPictureObject({41, Vrel::CStringW(source.c_str()), 0});
  Pump();
  edit->SetSel(1, 2);
  const DWORD before = GetClipboardSequenceNumber();
  Chord('C');
  EXPECT_NE(GetClipboardSequenceNumber(), before);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_FALSE(pt::testing::ClipboardText().has_value());

  edit->SetSel(3, 3);
  Chord('V');
  const std::vector<std::u16string> attached = Attached();
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_TRUE(attached[0].ends_with(u".jpg"));
  EXPECT_EQ(edit->GetTextLength(), 3) << "the text keeps its picture and gains nothing";
}

TEST_F(ComposePasteTest, PastedTextPastTheLimitIsRefusedWithATip) {
  Type(u"12345");
  edit->SetLimitText(10);
  pt::testing::SetClipboardText(u"abcdefgh");
  handler->PasteText();
  Pump();
  EXPECT_EQ(edit->GetText().Str(), u"12345");
  EXPECT_EQ(TakeTips(),
            (std::vector<FilesTip>{{FilesText(chat_res::kStringPasteTooLong), 1, 3000, false}}));
  pt::testing::SetClipboardText(u"abc");
  handler->PasteText();
  Pump();
  EXPECT_EQ(edit->GetText().Str(), u"12345abc");
  EXPECT_TRUE(TakeTips().empty());
}

TEST_F(ComposePasteTest, TextCopiedInTheBoxIsPastedBackWithItsStyles) {
  Type(u"Ship the beta today");
  FontStyleRangeMap bold;
  FontStyleRange beta;
  SetStyleRangeBounds(beta, 9, 12);
  bold[kFontStyleBold] = {beta};
  handler->SetStyleRanges(bold);
  edit->SetSel(0, -1);
  Chord('C');
  EXPECT_EQ(GetChatDataManager()->GetCopyText().View(), u"Ship the beta today");
  edit->SetSel(19, 19);
  Chord('V');
  EXPECT_EQ(edit->GetText().Str(), u"Ship the beta todayShip the beta today");
  FontStyleRangeMap styles;
  handler->GetStyleRanges(styles);
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const FontStyleRange& range : styles[kFontStyleBold])
    ranges.emplace_back(StyleRangeStart(range), StyleRangeEnd(range));
  EXPECT_EQ(ranges, (std::vector<std::pair<int32_t, int32_t>>{{9, 12}, {28, 31}}));

  // Text from elsewhere makes the data manager forget the copied styles.
  pt::testing::SetClipboardText(u"other");
  Chord('V');
  EXPECT_TRUE(GetChatDataManager()->GetCopyText().IsEmpty());
  EXPECT_TRUE(GetChatDataManager()->GetCopyStyles().empty());
}

TEST_F(ComposePasteTest, ACutOfAnInlineEmojiLeavesItsTextOnTheClipboard) {
  CEmojiHelper* emoji = GetChatUIManager()->GetEmojiHelper();
  Vrel::CStringW builtin;
  ASSERT_TRUE(emoji->GetBuiltinEmojiText(3, builtin));
  IEmojiItem* item = emoji->GetEmojiItem(0, 3);
  Type(u"ab");
  edit->SetSel(1, 1);
  handler->AddEmojiObject(51, UINT_PTR{3}, 2);
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 51));
  Pump();
  edit->SetSel(0, 2);
  Chord('X');
  EXPECT_EQ(edit->GetText().Str(), u"b");
  EXPECT_EQ(pt::testing::ClipboardText(), u"a" + std::u16string(builtin.View()));
  CopyRecord record;
  dynamic_cast<ISessionEditInputHandler::CopyPasteDelegate*>(GetChatDataManager())
      ->GetCopyRecord(record);
  EXPECT_EQ(record, CopyRecord{item});

  // A cut of plain text is the edit's own.
  edit->SetSel(0, 1);
  Chord('X');
  EXPECT_EQ(edit->GetText().Str(), u"");
  EXPECT_EQ(pt::testing::ClipboardText(), u"b");
}

TEST_F(ComposePasteTest, APictureTheEditTookInItselfBecomesAnAttachment) {
  Type(u"ab");
  edit->SetSel(1, 1);
  // Embedded without an id, as the edit's own paste or a drop embeds a picture.
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 0, 16, 0xFF204060));
  Pump();
  const std::vector<std::u16string> attached = Attached();
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_TRUE(InSessionFolder(attached[0]));
  EXPECT_TRUE(attached[0].ends_with(u".jpg"));
  EXPECT_EQ(edit->GetText().Str(), u"ab") << "the picture left the text";
}

// The owner of a box whose paste's style follow-up may find the handler gone.
struct PastedStylesRecorder : CChatInputBoxHelper {
  void OnPastedStyles(FontStyleRangeMap styles) override { pasted.push_back(std::move(styles)); }
  std::vector<FontStyleRangeMap> pasted;
};

TEST_F(ComposePasteTest, ThePastedStylesReachOnlyAHandlerThatStillExists) {
  FontStyleRange first;
  SetStyleRangeBounds(first, 0, 1);
  ns_kavo_messager::StyleRangeMap masks;
  masks[FontStyleKindMask(kFontStyleBold)] = {first};
  PastedStylesRecorder owner;
  Type(u"abc");
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed before the follow-up ran" : "alive");
    GetChatDataManager()->SetCopyBuffer(u"ok ", masks);
    auto other = std::make_unique<CSessionEditInputHandler>(&owner, edit, nullptr);
    edit->SetSel(3, 3);
    other->OnSelectionChanged();
    pt::testing::SetClipboardText(u"ok");
    other->PasteText();
    if (destroyed) other.reset();
    Pump();
    ASSERT_EQ(owner.pasted.size(), 1u) << "only the living handler's follow-up ran";
  }
  const std::vector<FontStyleRange>& moved = owner.pasted[0][kFontStyleBold];
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(StyleRangeStart(moved[0]), 3) << "moved to where the text went";
  EXPECT_EQ(StyleRangeEnd(moved[0]), 4);
}

TEST_F(ComposePasteTest, PicturesAreMadeReadyForSendingOnlyOfTheTypesThatAreSent) {
  const Vrel::CStringW png = CopyDemoFile("alex-portrait.png", "ready/portrait.png");
  const Vrel::CStringW renamed = CopyDemoFile("alex-portrait.png", "ready/portrait.bmp");
  const Vrel::CStringW text = WriteFile("ready/notes.png", 10);
  struct Row {
    const char* name;
    const char16_t* session;
    Vrel::CStringW path;
    bool ready;
  } rows[] = {
      {"a picture of a sent type is copied for the session", kPasteAlex, png, true},
      {"no session", u"", png, false},
      {"a picture of a type that is not sent", kPasteAlex, renamed, false},
      {"not a picture whatever its name", kPasteAlex, text, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW prepared;
    EXPECT_EQ(handler->PreparePictureFile(row.session, row.path, prepared), row.ready);
    if (row.ready) {
      EXPECT_TRUE(InSessionFolder(prepared.GetString()));
    }
  }
}

TEST_F(ComposePasteTest, ALargePictureIsShrunkAndOtherFilesAreLeftAlone) {
  // Noise does not compress: a PNG of it passes 4 MiB.
  HBITMAP noise = pt::test::SolidBitmap(1500, 1000, 0);
  BITMAP info = {};
  ASSERT_NE(GetObjectW(noise, sizeof(info), &info), 0);
  auto* pixels = static_cast<uint32_t*>(info.bmBits);
  ASSERT_NE(pixels, nullptr);
  uint32_t seed = 12345;
  for (int i = 0; i < 1500 * 1000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    pixels[i] = 0xFF000000u | (seed >> 8);
  }
  Skarn::CTKImage picture;
  ASSERT_TRUE(picture.LoadFromBitmap(noise));
  DeleteObject(noise);
  const Vrel::CStringW big = PathOf("shrink/big.png");
  std::filesystem::create_directories(Native("shrink"));
  ASSERT_TRUE(picture.SaveToPngFile(big.GetString()));
  ASSERT_GE(std::filesystem::file_size(Native("shrink/big.png")),
            uintmax_t(kShrinkPictureMinBytes));

  const uintmax_t pngBytes = std::filesystem::file_size(Native("shrink/big.png"));
  Vrel::CStringW out;
  EXPECT_TRUE(RecompressLargeImage(big, out));
  ASSERT_NE(out, big) << "the JPEG is a file of its own";
  EXPECT_EQ(std::filesystem::file_size(Native("shrink/big.png")), pngBytes) << "source kept";
  const std::string jpeg = pt::ToNativePath(out.GetString());
  EXPECT_LT(std::filesystem::file_size(jpeg), uintmax_t(kShrinkPictureMinBytes));
  std::ifstream saved(jpeg, std::ios::binary);
  EXPECT_EQ(saved.get(), 0xFF) << "saved as JPEG";

  const Vrel::CStringW small = WriteFile("shrink/small.jpg", 100);
  EXPECT_TRUE(RecompressLargeImage(small, out)) << "a small file is kept as it is";
  EXPECT_EQ(std::filesystem::file_size(Native("shrink/small.jpg")), 100u);
  EXPECT_FALSE(RecompressLargeImage(PathOf("shrink/missing.jpg"), out));
  const Vrel::CStringW notPicture = WriteFile("shrink/large.jpg", kShrinkPictureMinBytes + 1);
  EXPECT_FALSE(RecompressLargeImage(notPicture, out)) << "a large file that does not load";
}

TEST_F(ComposePasteTest, RecompressionStartsAtFourMebibytesAndNeverWritesTheSource) {
  // A small picture padded to the size: the decoder stops at its end.
  const std::vector<uint8_t> png = pt::EncodePng(pt::Image(64, 64));
  struct Row {
    const char* name;
    size_t bytes;
    bool recompressed;
  };
  const Row rows[] = {
      {"one byte under", size_t(kShrinkPictureMinBytes) - 1, false},
      {"exactly 4 MiB", size_t(kShrinkPictureMinBytes), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string name = "recompress/" + std::to_string(row.bytes) + ".png";
    std::filesystem::create_directories(Native("recompress"));
    std::string bytes(png.begin(), png.end());
    bytes.resize(row.bytes, '\0');
    std::ofstream(Native(name), std::ios::binary) << bytes;
    Vrel::CStringW out;
    ASSERT_TRUE(RecompressLargeImage(PathOf(name), out));
    EXPECT_EQ(out != PathOf(name), row.recompressed);
    EXPECT_EQ(std::filesystem::file_size(Native(name)), row.bytes) << "the source is untouched";
    if (row.recompressed) {
      EXPECT_LT(std::filesystem::file_size(pt::ToNativePath(out.View())), 4096u);
    }
  }
}

TEST_F(ComposePasteTest, ACopyForSendingGivesUpOnceNoFreeNameIsLeft) {
  std::u16string folder;
  GetKavoMessenger()->GetSessionFileFolder(folder, kPasteAlex);
  ASSERT_FALSE(folder.empty());
  const std::string native = pt::ToNativePath(folder);
  std::ofstream(native + "/busy.txt") << "x";
  for (int n = 1; n <= kUniqueFilePathTries; ++n)
    std::ofstream(native + "/busy(" + std::to_string(n) + ").txt") << "x";
  const Vrel::CStringW source = WriteFile("busy/busy.txt", 10);
  Vrel::CStringW out;
  int reason = 0;
  EXPECT_FALSE(CopyFileToTransferFolder(kPasteAlex, source, 0, out, reason, true));
  std::filesystem::remove(native + "/busy(" + std::to_string(kUniqueFilePathTries) + ").txt");
  EXPECT_TRUE(CopyFileToTransferFolder(kPasteAlex, source, 0, out, reason, true));
  EXPECT_TRUE(out.View().ends_with(u"busy(9999).txt"));
}

TEST_F(ComposePasteTest, ACopyOfInlineEmojiGivesTheirTextsAndKeepsTheBuiltInOnes) {
  CEmojiHelper* emoji = GetChatUIManager()->GetEmojiHelper();
  Vrel::CStringW smile, wink;
  ASSERT_TRUE(emoji->GetBuiltinEmojiText(3, smile));
  ASSERT_TRUE(emoji->GetBuiltinEmojiText(5, wink));
  CEmojiItem rocket;
  rocket.SetText(u"\U0001F680");
  rocket.SetType(8);
  Type(u"go");
  const struct {
    UINT id;
    UINT_PTR value;
    UINT type;
  } objects[] = {{61, 3, 2}, {62, 5, 2}, {63, reinterpret_cast<UINT_PTR>(&rocket), 8}};
  for (const auto& object : objects) {
    edit->SetSel(-1, -1);
    handler->AddEmojiObject(object.id, object.value, object.type);
    ASSERT_TRUE(pt::test::InsertSolidPicture(edit, object.id));
  }
  Pump();
  edit->SetSel(0, -1);
  Chord('C');
  EXPECT_EQ(pt::testing::ClipboardText(),
            u"go" + std::u16string(smile.View()) + std::u16string(wink.View()) + u"\U0001F680");
  CopyRecord record;
  dynamic_cast<ISessionEditInputHandler::CopyPasteDelegate*>(GetChatDataManager())
      ->GetCopyRecord(record);
  EXPECT_EQ(record, (CopyRecord{emoji->GetEmojiItem(0, 3), emoji->GetEmojiItem(0, 5)}));
  handler->RemoveEmojiObject(63);  // the item goes with the test
}

// A box outside attachment mode hands pasted files to its owner.
struct PastedFilesRecorder : CChatInputBoxHelper {
  void OnFilePasted(const Vrel::CStringW& path) override { pasted.push_back(path.GetString()); }
  std::vector<std::u16string> pasted;
};

TEST_F(ComposePasteTest, OutsideAttachmentModeUpToFiveFilesGoToTheOwner) {
  const std::u16string doc = WriteFile("owner/doc.txt", 10).GetString();
  const std::u16string tool = WriteFile("owner/tool.exe", 10).GetString();
  const FilesTip typeRefused{FilesText(chat_res::kStringTypeNotSent), 2, 3000, false};
  PastedFilesRecorder owner;
  owner.SetIds(kPasteAlex, u"");
  CSessionEditInputHandler outside(&owner, edit, nullptr);
  outside.SetSessionId(kPasteAlex);
  struct Row {
    const char* name;
    std::vector<std::u16string> files;
    std::vector<std::u16string> pasted;
    std::vector<FilesTip> tips;
  } rows[] = {
      {"five files", std::vector<std::u16string>(5, doc), std::vector<std::u16string>(5, doc), {}},
      {"six files: none", std::vector<std::u16string>(6, doc), {}, {}},
      {"ten thousand files: none", std::vector<std::u16string>(10000, doc), {}, {}},
      {"a blocked type is told once", {tool, doc, tool}, {doc}, {typeRefused}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    owner.pasted.clear();
    pt::testing::SetClipboardFiles(row.files);
    outside.PasteObjects();
    Pump();
    EXPECT_EQ(owner.pasted, row.pasted);
    EXPECT_EQ(TakeTips(), row.tips);
  }
  EXPECT_TRUE(Attached().empty());
}

}  // namespace
