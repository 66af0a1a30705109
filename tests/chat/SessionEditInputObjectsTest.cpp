// The compose input handler's inline objects on a window's rich edit after a sign-in: emoji
// inserted under rising ids, a catalogue emoji's record taken back when the edit refuses
// it, a clipboard bitmap pasted as a picture saved in the owner's folder (reused when pasted
// again, reduced past the inline size, refused past the picture layer's budget), the
// picture limit, the reset deleting only flagged files with safe paths, objects whose id no
// map knows, and the emoji texts of pasted text turned into inline emoji.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/HighDpi.h"
#include "duilib/RichEditOle.h"
#include "emoji/EmojiHelper.h"
#include "skarn/TKImage.h"
#include "support/chat/ComposeEditFixture.h"
#include "support/chat/SessionEditInputObjectsTestApi.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/WinDataObject.h"

namespace {

// The compose box's helper with a picture folder, as an owner that keeps pasted pictures.
struct ObjectsHelperDouble : CChatInputBoxHelper {
  void GetPictureFolder(Vrel::CStringW& out) override { out = folder; }
  void ShowContextMenu(EditContextMenuInfo* info) override { menus.push_back(*info); }
  Vrel::CStringW folder;
  std::vector<EditContextMenuInfo> menus;
};

// One object of the edit: its place, its id and the size of the bitmap it shows.
struct EditObject {
  long cp;
  DWORD id;
  int width, height;
};

class SessionEditInputObjectsTest : public pt::test::ComposeEditFixture {
 protected:
  SessionEditInputObjectsTest() : ComposeEditFixture(&helper) {}
  void SetUp() override {
    ComposeEditFixture::SetUp();
    if (HasFatalFailure()) return;
    copyPaste->ClearCopyRecord();
    pictures = DataRootPath() + "/pictures";
    std::filesystem::create_directories(pictures);
    helper.folder = Vrel::CStringW(pt::FromNativePath(pictures));
    ASSERT_NE(emoji, nullptr);
  }

  std::u16string BuiltinText(int position) const {
    Vrel::CStringW text;
    emoji->GetBuiltinEmojiText(position, text);
    return std::u16string(text.View());
  }
  std::vector<EditObject> Objects() {
    std::vector<EditObject> objects;
    IRichEditOle* ole = edit->GetRichEditOle();
    for (LONG i = 0; ole && i < ole->GetObjectCount(); ++i) {
      REOBJECT r = {};
      r.cbStruct = sizeof(r);
      if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK) continue;
      EditObject object = {r.cp, r.dwUser, 0, 0};
      IDataObject* data = nullptr;
      if (r.poleobj &&
          r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
        FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM medium = {};
        if (data->GetData(&format, &medium) == S_OK) {
          BITMAP info = {};
          if (GetObjectW(medium.hBitmap, sizeof(info), &info))
            object.width = info.bmWidth, object.height = info.bmHeight;
          ReleaseStgMedium(&medium);
        }
        data->Release();
      }
      if (r.poleobj) r.poleobj->Release();
      objects.push_back(object);
    }
    if (ole) ole->Release();
    return objects;
  }
  // A picture of that size on the clipboard, pasted inline.
  bool PastePicture(int width, int height, uint32_t argb = 0xFF3070B0) {
    HBITMAP bitmap = pt::test::SolidBitmap(width, height, argb);
    if (!bitmap || !SessionEditInputObjectsTestApi::PutBitmapOnClipboard(hwnd, bitmap))
      return false;
    return SessionEditInputObjectsTestApi::PasteClipboardBitmap(*handler, hwnd);
  }
  std::vector<std::string> PictureFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
      names.push_back(entry.path().filename().string());
    return names;
  }

  ObjectsHelperDouble helper;
  std::string pictures;
};

TEST_F(SessionEditInputObjectsTest, EmojiGoInUnderRisingIdsThatStartAgainAfterAReset) {
  IEmojiItem* third = emoji->GetEmojiItem(0, 3);
  IEmojiItem* fifth = emoji->GetEmojiItem(0, 5);
  ASSERT_NE(third, nullptr);
  ASSERT_NE(fifth, nullptr);
  edit->SetText(u"ab");
  edit->SetSel(1, 1);
  handler->InsertEmoji(third);
  handler->InsertEmoji(fifth);
  handler->InsertEmoji(nullptr);
  const std::vector<EditObject> objects = Objects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].id, 1u);
  EXPECT_EQ(objects[1].id, 2u);
  EXPECT_GT(objects[0].width, 0) << "the emoji's picture is drawn";
  EmojiObjectRecord record;
  ASSERT_TRUE(handler->GetEmojiObject(2, record));
  EXPECT_EQ(record.type, 2u);
  EXPECT_EQ(record.value, 5u);
  // The records turn the objects back into the emoji's texts.
  Vrel::CStringW plain;
  handler->GetPlainText(plain);
  EXPECT_EQ(plain.View(), u"a" + BuiltinText(3) + BuiltinText(5) + u"b");

  handler->ResetObjectIds();
  EXPECT_TRUE(handler->InsertBuiltinEmoji(fifth->GetImageName(), 5));
  EXPECT_EQ(Objects().back().id, 1u);
  // At 150 % the picture is scaled for the edit.
  const int natural = objects[0].width;
  window->pm.SetDPI(144);
  edit->SetSel(0, 0);
  EXPECT_TRUE(handler->InsertBuiltinEmoji(third->GetImageName(), 3));
  EXPECT_EQ(Objects().front().width, DuiLib::CHighDpi::ToPixel(natural, 144));
  EXPECT_FALSE(handler->InsertBuiltinEmoji(u"", 5)) << "no picture name";
  EXPECT_FALSE(handler->InsertBuiltinEmoji(u"no-such-picture.png", 5));
  // An id nobody recorded leaves the caller's records as they were.
  EmojiObjectRecord untouchedEmoji{77, 9, 9, -5, -5};
  PictureObjectRecord untouchedPicture{78, u"kept", 4};
  EXPECT_FALSE(handler->GetEmojiObject(99, untouchedEmoji));
  EXPECT_FALSE(handler->GetPictureObject(99, untouchedPicture));
  EXPECT_EQ(untouchedEmoji.objectId, 77u);
  EXPECT_EQ(untouchedPicture.path, u"kept");
}

TEST_F(SessionEditInputObjectsTest, ACatalogueEmojiIsRecordedOnlyWhenTheEditTakesIt) {
  CEmojiItem item;
  item.SetType(CEmojiItem::kTypeCatalogue);
  item.SetCode(u"1f44d");
  item.SetText(u"\U0001F44D");
  // Its picture, where the catalogue keeps it.
  const Vrel::CStringW path = item.GetImagePath();
  const Vrel::CStringW png = path.Left(path.GetLength() - 4) + u".png";
  std::filesystem::create_directories(
      std::filesystem::path(pt::ToNativePath(png.View())).parent_path());
  Skarn::CTKImage picture;
  HBITMAP bitmap = pt::test::SolidBitmap(48, 48, 0xFFE0A020);
  ASSERT_TRUE(picture.LoadFromBitmap(bitmap));
  DeleteObject(bitmap);
  ASSERT_TRUE(picture.SaveToPngFile(png.GetString()));

  edit->SetText(u"x");
  edit->SetSel(1, 1);
  handler->InsertEmoji(&item);
  std::vector<EditObject> objects = Objects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].width, 24) << "24 logical pixels at 96 DPI";
  EmojiObjectRecord record;
  ASSERT_TRUE(handler->GetEmojiObject(objects[0].id, record));
  EXPECT_EQ(record.type, 8u);
  EXPECT_EQ(record.value, reinterpret_cast<UINT_PTR>(&item));

  // An edit with no room left refuses the object: the id it was given is forgotten again.
  edit->SetLimitText(edit->GetTextLength());
  EXPECT_FALSE(handler->InsertCatalogueEmoji(item.GetText(), &item));
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_FALSE(handler->GetEmojiObject(objects[0].id + 1, record));
  EXPECT_FALSE(handler->InsertCatalogueEmoji(u"", &item)) << "no text";
}

TEST_F(SessionEditInputObjectsTest,
       APastedBitmapIsSavedInThePictureFolderAndReusedWhenPastedAgain) {
  ASSERT_TRUE(PastePicture(40, 30));
  std::vector<std::string> files = PictureFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].rfind("image ", 0), 0u) << files[0];
  EXPECT_EQ(files[0].size(), std::string("image 20261228101500abcdefg.png").size()) << files[0];
  std::vector<EditObject> objects = Objects();
  ASSERT_EQ(objects.size(), 1u);
  PictureObjectRecord first;
  ASSERT_TRUE(handler->GetPictureObject(objects[0].id, first));
  EXPECT_EQ(std::filesystem::path(pt::ToNativePath(first.path.View())).filename().string(),
            files[0]);
  EXPECT_EQ(first.flag, 0u);

  // The same clipboard content again: the first file, no second one.
  ASSERT_TRUE(SessionEditInputObjectsTestApi::PasteClipboardBitmap(*handler, hwnd));
  EXPECT_EQ(PictureFiles().size(), 1u);
  objects = Objects();
  ASSERT_EQ(objects.size(), 2u);
  PictureObjectRecord second;
  ASSERT_TRUE(handler->GetPictureObject(objects[1].id, second));
  EXPECT_EQ(second.path, first.path);

  // New content is a new file; an owner without a folder gets the picture with no file.
  ASSERT_TRUE(PastePicture(40, 30, 0xFF10A010));
  EXPECT_EQ(PictureFiles().size(), 2u);
  helper.folder.Empty();
  ASSERT_TRUE(PastePicture(20, 20));
  objects = Objects();
  ASSERT_EQ(objects.size(), 4u);
  PictureObjectRecord loose;
  ASSERT_TRUE(handler->GetPictureObject(objects[3].id, loose));
  EXPECT_TRUE(loose.path.IsEmpty());
  EXPECT_EQ(PictureFiles().size(), 2u);
}

TEST_F(SessionEditInputObjectsTest, APictureLargerThanTheInlineSizeShowsReducedToFitIt) {
  struct Row {
    const char* name;
    int width, height;
    int shownWidth, shownHeight;
  };
  const Row rows[] = {
      {.name = "exactly the inline size",
       .width = 240,
       .height = 135,
       .shownWidth = 240,
       .shownHeight = 135},
      {.name = "one wider", .width = 241, .height = 10, .shownWidth = 240, .shownHeight = 9},
      {.name = "one higher", .width = 10, .height = 136, .shownWidth = 9, .shownHeight = 135},
      {.name = "much larger", .width = 960, .height = 1080, .shownWidth = 120, .shownHeight = 135},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    for (const std::string& file : PictureFiles()) std::filesystem::remove(pictures + "/" + file);
    ASSERT_TRUE(PastePicture(row.width, row.height));
    const std::vector<EditObject> objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].width, row.shownWidth);
    EXPECT_EQ(objects[0].height, row.shownHeight);
    // The file keeps the picture whole.
    const std::vector<std::string> files = PictureFiles();
    ASSERT_EQ(files.size(), 1u);
    Skarn::CTKImage saved;
    ASSERT_TRUE(saved.LoadFromFile(pt::FromNativePath(pictures + "/" + files[0]).c_str()));
    EXPECT_EQ(saved.GetImageWidth(), row.width);
    EXPECT_EQ(saved.GetImageHeight(), row.height);
  }
}

TEST_F(SessionEditInputObjectsTest, ThePictureLimitCountsPicturesAndAnyObjectNoEmojiRecordNames) {
  handler->SetMaxPictureObjects(3);
  ASSERT_TRUE(PastePicture(8, 8));
  ASSERT_TRUE(PastePicture(8, 8, 0xFF101010));
  handler->InsertEmoji(emoji->GetEmojiItem(0, 1));
  EXPECT_TRUE(handler->CanAddPictureObject()) << "two pictures and an emoji";
  ASSERT_TRUE(PastePicture(8, 8, 0xFF202020));
  EXPECT_FALSE(handler->CanAddPictureObject()) << "three pictures";

  // An object under an id neither map holds (another edit's, a stale one) is a picture.
  edit->SetText(u"ab");
  edit->SetSel(1, 1);
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 4000000000u, 10, 0xFF000000));
  handler->SetMaxPictureObjects(1);
  EXPECT_FALSE(handler->CanAddPictureObject());
  PictureObjectRecord record;
  EXPECT_FALSE(handler->GetPictureObject(4000000000u, record));
  Vrel::CStringW plain;
  handler->GetPlainText(plain);
  EXPECT_EQ(plain.View(), u"a\uFFFCb") << "no emoji text comes of it";
  const POINT at = edit->GetCharPos(1);
  const POINT client = {at.x + 2, at.y + 2};
  POINT screen = client;
  ClientToScreen(hwnd, &screen);
  edit->SetSel(0, 0);
  SendMessageW(hwnd, WM_RBUTTONDOWN, 0, MAKELPARAM(client.x, client.y));
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(screen.x, screen.y));
  ASSERT_EQ(helper.menus.size(), 1u);
  EXPECT_TRUE(helper.menus[0].pictureSelected);
}

TEST_F(SessionEditInputObjectsTest, AResetDeletesOnlyFlaggedFilesAtSafePaths) {
  std::filesystem::create_directories(DataRootPath() + "/sub");
  struct Row {
    const char* name;
    std::string file;      // written, native
    std::string recorded;  // the record's path, native form
    UINT flag;
    bool deleted;
  };
  const std::string root = DataRootPath();
  const Row rows[] = {
      {.name = "flagged",
       .file = root + "/flagged.png",
       .recorded = root + "/flagged.png",
       .flag = 1,
       .deleted = true},
      {.name = "not flagged",
       .file = root + "/kept.png",
       .recorded = root + "/kept.png",
       .flag = 0,
       .deleted = false},
      {.name = "flagged behind a parent step",
       .file = root + "/victim.png",
       .recorded = root + "/sub/../victim.png",
       .flag = 1,
       .deleted = false},
  };
  UINT id = 50;
  for (const Row& row : rows) {
    std::ofstream(row.file) << "x";
    handler->AddPictureObject({id++, pt::FromNativePath(row.recorded).c_str(), row.flag});
  }
  handler->ResetObjects();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(!std::filesystem::exists(row.file), row.deleted);
  }
  PictureObjectRecord record;
  EXPECT_FALSE(handler->GetPictureObject(50, record));
}

TEST_F(SessionEditInputObjectsTest, EmojiTextsOfAPasteBecomeInlineEmojiWhenTheCopyCarriedThem) {
  IEmojiItem* third = emoji->GetEmojiItem(0, 3);
  IEmojiItem* seventh = emoji->GetEmojiItem(0, 7);
  ASSERT_NE(third, nullptr);
  const std::u16string e3 = BuiltinText(3);
  // The third built-in emoji under a picture name the resources lack.
  CEmojiItem pictureless;
  pictureless.SetType(CEmojiItem::kTypeBuiltin);
  pictureless.SetPos(3);
  pictureless.SetImageName(u"no-such-emoji.png");
  struct Row {
    const char* name;
    CopyRecord record;
    std::u16string pasted;
    size_t objects;
  };
  const Row rows[] = {
      {"two of the copied emoji", {third}, u"x" + e3 + u"y" + e3, 2},
      {"no copy record", {}, u"x" + e3, 0},
      {"another emoji was copied", {seventh}, u"x" + e3, 0},
      {"an emoji without a picture keeps its text", {&pictureless}, u"x" + e3 + u"y", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handler->ResetObjects();
    edit->SetText(u"ab");
    edit->SetSel(1, 1);
    handler->OnSelectionChanged();
    copyPaste->SetCopyRecord(row.record);
    if (row.record.empty()) copyPaste->ClearCopyRecord();
    pt::testing::SetClipboardText(row.pasted);
    PressCtrl('V');
    EXPECT_EQ(Objects().size(), row.objects);
    Vrel::CStringW plain;
    handler->GetPlainText(plain);
    EXPECT_EQ(plain.View(), u"a" + row.pasted + u"b") << "the text reads as pasted";
    long s = 0, e = 0;
    edit->GetSel(s, e);
    EXPECT_EQ(e, long(1 + row.pasted.size() - row.objects * (e3.size() - 1)))
        << "the caret after the paste";
  }
  // The mentions after the paste move by what it left in the edit.
  edit->SetText(u"a @Bo");
  handler->OnTextChanged();
  handler->SetMentions({{u"bo@sim.local", 2, 4, 1}});
  edit->SetSel(1, 1);
  handler->OnSelectionChanged();
  copyPaste->SetCopyRecord({third});
  pt::testing::SetClipboardText(e3 + e3);
  PressCtrl('V');
  ASSERT_EQ(Text(), u"a\uFFFC\uFFFC @Bo");
  std::vector<MentionRangeInfo> mentions;
  handler->GetMentions(mentions);
  ASSERT_EQ(mentions.size(), 1u);
  EXPECT_EQ(mentions[0].start, 4);
  EXPECT_EQ(mentions[0].end, 6);
}

TEST_F(SessionEditInputObjectsTest, ABitmapThePictureLayerRefusesPutsNothingIn) {
  edit->SetText(u"keep");
  // A 30,000 x 30,000 bitmap is beyond the budget: none can be made, the clipboard holds the
  // format with nothing behind it.
  HBITMAP huge = pt::test::SolidBitmap(30000, 30000, 0xFF000000);
  EXPECT_EQ(huge, nullptr);
  ASSERT_TRUE(SessionEditInputObjectsTestApi::PutBitmapOnClipboard(hwnd, huge));
  EXPECT_FALSE(SessionEditInputObjectsTestApi::PasteClipboardBitmap(*handler, hwnd));
  // One made before the budget shrank below it: not saved, not put in as it is either.
  HBITMAP bitmap = pt::test::SolidBitmap(300, 200, 0xFF000000);
  ASSERT_TRUE(SessionEditInputObjectsTestApi::PutBitmapOnClipboard(hwnd, bitmap));
  const uint64_t budget = pt::testing::ImagePixelBudget();
  pt::testing::SetImagePixelBudget(300 * 200 - 1);
  EXPECT_FALSE(SessionEditInputObjectsTestApi::PasteClipboardBitmap(*handler, hwnd));
  pt::testing::SetImagePixelBudget(budget);
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(PictureFiles().empty());
  EXPECT_EQ(Text(), u"keep");
}

}  // namespace
