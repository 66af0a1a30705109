// The compose box's attachment tiles in a test window, with the chat manager's input-file
// helper: the size line, the picture's shown size and mask, the copy menu and its sharing,
// the preview a click opens, the close button, and the helper's icon table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ComposePopupFixture.h"
#include "InputItemsTestApi.h"
#include "chat/ChatUIManager.h"
#include "chat/input/ImagePreviewWnd.h"
#include "chat/input/InputFileHelper.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/FileTypeIcons.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenu.h"
#include "support/chat/ImagePreviewWndTestApi.h"
#include "support/platform/PictureFixtures.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/ImageFiles.h"
#include "module/ModuleAccessors.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

// These tests build real attachment tiles in the fixture's owner window and read the results back
// from the controls, the clipboard, the scripted menu and the preview window. SetUp puts a
// horizontal list into the window's root. A test writes a file under the data root, hands its path
// to AddFile or AddPicture, and gets back a tile that already hangs in the list and is laid out.
// The tiles of a test share one builder, one sink and the chat manager's file helper. Clipboard,
// scripted menus and the picture tiles' menu outlive a single tile, so tests that use them reset
// or check them first.
struct TileBuilder : DuiLib::IDialogBuilderCallback {
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override { return CreateCommonControl(name); }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR name, DuiLib::CPaintManagerUI*) override {
    return CreateCommonControl(name);
  }
};

// Records the path a closing tile reports and leaves the control in the list, so a test can check
// the report without the tile being taken away by it.
struct RemovalSink : IFileInputItemSink {
  std::vector<std::u16string> removed;
  void OnRemoveInputItem(DuiLib::CControlUI*, const Vrel::CStringW& path) override {
    removed.push_back(path.GetString());
  }
};

class InputItemsTest : public ComposePopupFixture {
 protected:
  void SetUp() override {
    // The base comes first: the lines below need its owner window and the chat manager.
    ComposePopupFixture::SetUp();
    CChatUIManager* chat = GetChatUIManager();
    helper_ = chat ? chat->GetInputFileHelper() : nullptr;
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use helper_
    // and tiles_ without checking them. A missing chat manager ends here too, as a null helper.
    ASSERT_NE(helper_, nullptr);
    auto* root = static_cast<DuiLib::CContainerUI*>(owner_->pm.GetRoot());
    tiles_ = new DuiLib::CHorizontalLayoutUI();
    root->Add(tiles_);
  }
  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failed write
  // therefore marks the test as failed but still returns the path. The conversion gives the
  // Windows form with backslashes that AddFile splits at.
  Vrel::CStringW Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, bytes));
    return Vrel::CStringW(pt::FromNativePath(path));
  }
  // The creator's steps for a file tile.
  CInputFileItem* AddFile(const Vrel::CStringW& path) {
    auto* item = new CInputFileItem(&owner_->pm, &builder_, &sink_, tiles_, 0);
    tiles_->Add(item);
    item->SetLocalPath(path);
    item->SetKind(kInputItemFile);
    item->SetFileHelper(helper_);
    // For C:\nowhere\gone.txt the last backslash is at index 10, so the name starts at 11:
    // gone.txt. Without a backslash ReverseFind gives -1 and Mid(0) keeps the whole text.
    const int slash = path.ReverseFind(u'\\');
    item->SetDisplayName(path.Mid(slash + 1));
    // The size is read from the file, so this has to follow SetLocalPath, and the layout update
    // comes last, when name and size are both set.
    item->UpdateFileSize();
    item->UpdateLayout();
    owner_->Layout();
    return item;
  }
  // And for a picture tile.
  CInputImageItem* AddPicture(const Vrel::CStringW& path, int kind) {
    auto* item = new CInputImageItem(&owner_->pm, &builder_, &sink_, tiles_, 0);
    tiles_->Add(item);
    item->SetLocalPath(path);
    item->SetKind(kind);
    item->SetFileHelper(helper_);
    item->LoadImage();
    owner_->Layout();
    return item;
  }

  TileBuilder builder_;
  RemovalSink sink_;
  CInputFileHelper* helper_ = nullptr;
  DuiLib::CHorizontalLayoutUI* tiles_ = nullptr;
};

}  // namespace

// The unit is chosen before rounding to two decimals. 1048575 is one byte short of a megabyte, so
// it stays in KB and 1023.999 rounds up to 1024.00. The largest 32-bit value, 4294967295, is just
// under 4 GB and rounds to 4.00. Zero takes the singular "byte".
TEST(InputItemFileSize, BytesKilobytesMegabytesAndGigabytes) {
  struct Row {
    UINT size;
    const char16_t* text;
  } rows[] = {{0, u"0 byte"},           {1023, u"1023 bytes"},    {1024, u"1.00 KB"},
              {1048575, u"1024.00 KB"}, {1048576, u"1.00 MB"},    {1073741824, u"1.00 GB"},
              {1536, u"1.50 KB"},       {4294967295u, u"4.00 GB"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    EXPECT_EQ(std::u16string(FormatFileSize(row.size).GetString()), row.text);
  }
}

TEST_F(InputItemsTest, AFileTileShowsItsSizeWithTheLowerCaseExtensionAndItsTypesIcon) {
  CInputFileItem* item = AddFile(Write("Report.PDF", std::vector<uint8_t>(2048, 'x')));
  EXPECT_EQ(std::u16string(CInputItemsTestApi::GetSizeLine(item).GetString()), u"2.00 KB, .pdf");
  DuiLib::CLabelUI* tips = CInputItemsTestApi::Tips(item);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(std::u16string(tips->GetText().GetData()), u"2.00 KB, .pdf");
  EXPECT_EQ(tips->GetTextColor(), 0xFF747487u);
  // Searches for the file name only, since the background image is a markup string with further
  // attributes around it.
  EXPECT_NE(
      std::u16string(CInputItemsTestApi::FileIcon(item)->GetBkImage()).find(u"file_pdf_icon.svg"),
      std::u16string::npos);
  EXPECT_EQ(std::u16string(item->GetAccDisplayName().GetData()), u"File Report.PDF 2.00 KB, .pdf");
  EXPECT_EQ(item->GetFixedWidth(), 146);
  EXPECT_EQ(item->GetFixedHeight(), 72);

  // This path is never written. The extension comes from the name alone, so the line still ends in
  // .txt.
  CInputFileItem* missing = AddFile(u"C:\\nowhere\\gone.txt");
  EXPECT_EQ(std::u16string(CInputItemsTestApi::GetSizeLine(missing).GetString()), u"0 byte, .txt")
      << "a file that does not open keeps size 0";
}

// Pictures are scaled to fit 146 x 72 with their proportions kept, and are never enlarged. 400 x
// 100 is limited by its width: 146 / 400 = 0.365, and 36.5 is cut to 36. 300 x 200 is limited by
// its height: 72 / 200 = 0.36, which gives 108 x 72.
TEST_F(InputItemsTest, APictureShrinksIntoTheTileAndTheMaskGoesOnItOrBehindIt) {
  struct Row {
    const char* name;
    int width, height, kind;
    SIZE shown;
    // As wide as the shown picture, but not narrower than the buttons need: 47 in the 30 x 30 row
    // with edit, 23 in the 10 x 10 row with close only.
    int tileWidth;
    // True only for the row whose shown picture fills its tile in both directions. The 400 x 100
    // row fills the width but is just 36 high, so its mask goes behind.
    bool maskOnPicture;
  } rows[] = {
      {"400 x 100", 400, 100, kInputItemPng, {146, 36}, 146, false},
      {"50 x 50 with edit", 50, 50, kInputItemPng, {50, 50}, 50, false},
      {"30 x 30 with edit: the buttons", 30, 30, kInputItemJpeg, {30, 30}, 47, false},
      {"10 x 10, close only", 10, 10, kInputItemGif, {10, 10}, 23, false},
      {"300 x 200", 300, 200, kInputItemPng, {108, 72}, 108, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The size in the name gives each row its own file. The kInputItemJpeg row gets PNG bytes as
    // well, because there only the kind matters for the buttons.
    const std::string file = std::string("p") + std::to_string(row.width) + "x" +
                             std::to_string(row.height) +
                             (row.kind == kInputItemGif ? ".gif" : ".png");
    const std::vector<uint8_t> bytes = row.kind == kInputItemGif
                                           ? pt::test::TwoFrameGif(row.width, row.height)
                                           : pt::test::SolidPng(row.width, row.height);
    CInputImageItem* item = AddPicture(Write(file, bytes), row.kind);
    CD2DImageUI* picture = CInputItemsTestApi::Picture(item);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetFixedWidth(), row.shown.cx);
    EXPECT_EQ(picture->GetFixedHeight(), row.shown.cy);
    EXPECT_EQ(item->GetFixedWidth(), row.tileWidth);
    EXPECT_EQ(item->GetFixedHeight(), 72);
    // However small, the picture stands in the middle of its tile.
    owner_->Layout();
    const RECT shown = picture->GetPos();
    const RECT tile = CInputItemsTestApi::ImageLayout(item)->GetPos();
    // Left plus right is twice the centre, so a difference of 1 is half a pixel. An odd remainder
    // needs that: a picture 30 wide in an area 47 wide leaves 17, split 8 and 9, and the sums are
    // 46 and 47.
    EXPECT_LE(std::abs((shown.left + shown.right) - (tile.left + tile.right)), 1);
    EXPECT_LE(std::abs((shown.top + shown.bottom) - (tile.top + tile.bottom)), 1);
    const std::u16string mask = u"res='image_mask.svg' restype='TKIMGRES' corner='12,12,12,12' ";
    // Comparing the equality with the flag checks presence and absence at once: the mask must be
    // in exactly one of the two places.
    EXPECT_EQ(std::u16string(picture->GetForeImage()) == mask, row.maskOnPicture);
    EXPECT_EQ(std::u16string(CInputItemsTestApi::ImageLayout(item)->GetBkImage()) == mask,
              !row.maskOnPicture);
    // The next row has to start with an empty list, so that its tile is laid out alone.
    tiles_->Remove(item);
  }
}

TEST_F(InputItemsTest, CopyingAGifInAnyCasePutsAFileDropAndAPngABitmap) {
  struct Row {
    const char* file;
    UINT format;
  } rows[] = {{"moving.GIF", CF_HDROP}, {"moving.gif", CF_HDROP}, {"still.png", CF_BITMAP}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const bool gif = std::string(row.file).find(".png") == std::string::npos;
    CInputImageItem* item = AddPicture(
        Write(row.file, gif ? pt::test::TwoFrameGif(20, 20) : pt::test::SolidPng(20, 20)),
        gif ? kInputItemGif : kInputItemPng);
    // Emptied for each row, otherwise the file drop left by the first GIF would let the second
    // pass without copying anything.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    // Command 1 is the menu's Copy item.
    item->OnMenuCommand(1);
    EXPECT_TRUE(IsClipboardFormatAvailable(row.format));
    EXPECT_EQ(IsClipboardFormatAvailable(CF_HDROP) != 0, row.format == CF_HDROP);
    tiles_->Remove(item);
  }
}

TEST_F(InputItemsTest, PictureTilesShareOneMenuUntilTheLastGoes) {
  const Vrel::CStringW path = Write("a.png", pt::test::SolidPng(20, 20));
  // The menu and its user count are static and outlive a test, so this also checks that tiles of
  // earlier tests have given theirs up.
  ASSERT_EQ(CInputImageItem::SharedMenu(), nullptr);
  CInputImageItem* first = AddPicture(path, kInputItemPng);
  CInputImageItem* second = AddPicture(path, kInputItemPng);
  Skarn::CSafeDrawMenu* menu = CInputImageItem::SharedMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(CInputItemsTestApi::SharedMenuUsers(), 2);
  ASSERT_NE(menu->GetMenuItem(1), nullptr);
  EXPECT_EQ(std::u16string(menu->GetMenuItem(1)->strText.GetData()), u"Copy");
  tiles_->Remove(first);
  Pump();  // a removed control goes when the window delivers its posted work
  // The same pointer as before: removing one of two tiles must neither free the menu nor build a
  // new one.
  EXPECT_EQ(CInputImageItem::SharedMenu(), menu);
  EXPECT_EQ(CInputItemsTestApi::SharedMenuUsers(), 1);
  tiles_->Remove(second);
  Pump();
  EXPECT_EQ(CInputImageItem::SharedMenu(), nullptr);
  EXPECT_EQ(CInputItemsTestApi::SharedMenuUsers(), 0);
}

TEST_F(InputItemsTest, AClickOnAShrunkPictureOpensThePreviewOneAtItsSizeDoesNot) {
  // 40 x 40 fits into 146 x 72 and is shown at its own size, so there is nothing larger to
  // preview.
  CInputImageItem* natural = AddPicture(Write("small.png", pt::test::SolidPng(40, 40)), 2);
  ASSERT_TRUE(pt::test::UiClick(ownerHwnd_, u"chat_image"));
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
  // Both tiles have a control named chat_image and the click finds its target by name, so the
  // small tile must go before the large one is added.
  tiles_->Remove(natural);
  owner_->Layout();

  const Vrel::CStringW large = Write("large.png", pt::test::SolidPng(400, 100));
  AddPicture(large, kInputItemPng);
  ASSERT_TRUE(pt::test::UiClick(ownerHwnd_, u"chat_image"));
  EXPECT_TRUE(container->IsImagePreviewWndVisible());
  ASSERT_NE(CYLWndContainerTestApi::GetImagePreviewWnd(*container), nullptr);
  EXPECT_EQ(CImagePreviewWndTestApi::GetImagePath(
                *CYLWndContainerTestApi::GetImagePreviewWnd(*container)),
            large);

  // Closing the tile hides the preview before the sink removes it.
  ASSERT_TRUE(pt::test::UiClick(ownerHwnd_, u"btn_close"));
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
  // Exactly one entry: taking the small tile out with Remove did not reach the sink, only the
  // close button did.
  EXPECT_EQ(sink_.removed, std::vector<std::u16string>{large.GetString()});
}

// Only the text after the last dot counts, so a.tar.gz is looked up as gz. A leading dot also
// starts an extension, which makes .zip an archive, while no dot, a final dot or an unknown
// extension such as .bashrc gives the generic icon.
TEST_F(InputItemsTest, TheHelperChoosesTheIconByTheLastExtensionInLowerCase) {
  struct Row {
    const char16_t* name;
    const char16_t* icon;
  } rows[] = {{u"REPORT.PDF", u"file_pdf_icon.svg"},
              {u"scan.PDF", u"file_pdf_icon.svg"},
              {u"a.tar.gz", u"file_zip_icon.svg"},
              {u"name", u"file_text_or_generic_icon.svg"},
              {u"name.", u"file_text_or_generic_icon.svg"},
              {u".zip", u"file_zip_icon.svg"},
              {u"song.AIFF", u"file_audio_icon.svg"},
              {u"deck.sketch", u"file_sketch_icon.svg"},
              {u"settings.prop", u"file_code_icon.svg"},
              {u"archive.Z", u"file_zip_icon.svg"},
              {u"backup.tar.gz", u"file_zip_icon.svg"},
              {u"Makefile", u"file_text_or_generic_icon.svg"},
              {u"ends-with.", u"file_text_or_generic_icon.svg"},
              {u".bashrc", u"file_text_or_generic_icon.svg"},
              {u"clip.MOV", u"file_video_icon.svg"}};
  for (const Row& row : rows) {
    // Copies each char16_t into a char, which works because the names in the table are plain
    // ASCII.
    SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
    Vrel::CStringW markup;
    helper_->GetFileIconImage(markup, row.name);
    EXPECT_EQ(std::u16string(markup.GetString()),
              u"res='" + std::u16string(row.icon) +
                  u"' restype='TKIMGRES' valign='center' halign='center' scaletype='fitcenter' ");
  }
}

TEST_F(InputItemsTest, TheHelperAsksNothingForATileWithoutMessageOrFileId) {
  CInputFileItem* item = AddFile(Write("notes.txt", std::vector<uint8_t>(10, 'x')));
  // The backend's number of the file of a message that has one; 0 as soon as a link of the
  // chain is missing, and without asking when the tile names no message.
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
    UINT number;
  } rows[] = {
      {"the message's file", u"design-team@groups.sim.local", u"dt-file", 120431u},
      {"no message id", u"design-team@groups.sim.local", u"", 0u},
      {"no session id", u"", u"dt-file", 0u},
      {"an unknown session", u"nobody@groups.sim.local", u"dt-file", 0u},
      {"a message without a file", u"design-team@groups.sim.local", u"dt-link", 0u},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    item->SetSessionId(row.session);
    item->SetMessageId(row.message);
    EXPECT_EQ(helper_->QueryMessageFile(item), row.number);
  }
  // The last row left a message id on the shared tile, so the ids are set again before the
  // remaining calls.
  item->SetSessionId(u"design-team@groups.sim.local");
  item->SetMessageId(u"");
  EXPECT_EQ(helper_->QueryMessageFile(nullptr), 0u);
  // Starts with text so that the empty result cannot simply come from an empty argument.
  Vrel::CStringW text = u"stale";
  EXPECT_TRUE(helper_->QueryFileText(text, item).IsEmpty()) << "no file id";
}

TEST_F(InputItemsTest, ARightClickOnThePictureOpensTheCopyMenuThere) {
  pt::testing::ResetDrawMenus();
  CInputImageItem* item = AddPicture(Write("still.png", pt::test::SolidPng(40, 40)), 2);
  EXPECT_EQ(std::u16string(item->GetAccDisplayName().GetData()), u"Picture still.png");
  DuiLib::CControlUI* picture = CInputItemsTestApi::Picture(item);
  const RECT rc = picture->GetPos();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  // The answer has to be in place before the click, because the menu is shown and answered while
  // the click is handled.
  pt::testing::ScriptDrawMenuAnswer(1);
  // Below the buttons, which stand over the picture's top.
  const POINT at{(rc.left + rc.right) / 2, rc.bottom - 4};
  pt::testing::RightClick(ownerHwnd_, at.x, at.y);
  Pump();
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  // At the cursor, which is inside the tile: the window is at (300, 300) at 96 DPI.
  EXPECT_EQ(showings[0].point.x, 300 + at.x);
  EXPECT_EQ(showings[0].point.y, 300 + at.y);
  EXPECT_EQ(showings[0].command, 1u);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP)) << "the pick copied the picture";
  pt::testing::ResetDrawMenus();
}

TEST_F(InputItemsTest, ArrowKeysMoveToTheListAndEscapeOnThePictureHidesThePreview) {
  CInputImageItem* item = AddPicture(Write("large.png", pt::test::SolidPng(400, 100)), 2);
  ASSERT_TRUE(pt::test::UiClick(ownerHwnd_, u"chat_image"));
  ASSERT_TRUE(container->IsImagePreviewWndVisible());
  CD2DImageUI* picture = CInputItemsTestApi::Picture(item);
  // Escape is tested with the focus on the picture, although the event itself is handed to the
  // tile.
  picture->SetFocus();
  DuiLib::TEventUI up;
  up.Type = DuiLib::UIEVENT_KEYUP;
  up.chKey = VK_ESCAPE;
  item->DoEvent(up);
  EXPECT_FALSE(container->IsImagePreviewWndVisible());

  // Moves the focus to the tile first, so finding it on the list afterwards can only come from the
  // arrow key.
  item->SetFocus();
  DuiLib::TEventUI key;
  key.Type = DuiLib::UIEVENT_KEYDOWN;
  key.chKey = VK_RIGHT;
  item->DoEvent(key);
  EXPECT_EQ(owner_->pm.GetFocus(), tiles_) << "the list takes the focus and the key";
}

// The tile's buttons sit at its top right corner after every layout, also the ones that only
// move the tile or place it again unchanged.
TEST_F(InputItemsTest, TheButtonsStayAtTheTilesTopRightThroughLaterLayouts) {
  const Vrel::CStringW picturePath = Write("b.png", pt::test::SolidPng(20, 20));
  const Vrel::CStringW filePath = Write("notes.txt", std::vector<uint8_t>(10, 'x'));
  struct Row {
    const char* name;
    DuiLib::CContainerUI* tile;
    int right;  // the buttons' gap to the tile's right edge
  };
  // Braced initialisers run from left to right, so the picture tile enters the list first and
  // rows[0] is the leftmost tile.
  const Row rows[] = {
      {"picture", AddPicture(picturePath, kInputItemPng), 3},
      {"file", AddFile(filePath), 6},
  };
  // A failed ASSERT inside the lambda leaves only the lambda, so the later layouts are still
  // checked. The outer trace names the layout, the inner one the tile.
  auto expectCorners = [&rows](const char* when) {
    SCOPED_TRACE(when);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      DuiLib::CControlUI* main = row.tile->FindSubControl(u"win_main");
      DuiLib::CControlUI* bar = row.tile->FindSubControl(u"action_bar");
      ASSERT_TRUE(main && bar);
      const RECT area = main->GetPos();
      const RECT pos = bar->GetPos();
      // An area without width would mean that no layout took place, and the corner comparisons
      // would say nothing.
      ASSERT_GT(DuiLib::RectWidth(area), 0);
      EXPECT_EQ(pos.right, area.right - row.right);
      EXPECT_EQ(pos.top, area.top + 8);
      EXPECT_EQ(DuiLib::RectWidth(pos), bar->GetFixedWidth());
    }
  };
  expectCorners("first layout");
  // Marks the list as needing layout, so that the next call places the tiles again although
  // nothing changed.
  tiles_->NeedUpdate();
  owner_->Layout();
  expectCorners("laid out again unchanged");
  const LONG left = rows[0].tile->GetPos().left;
  // A left inset of 30 shifts the tiles without changing their size, which covers the case where
  // only the position differs.
  tiles_->SetInset({30, 0, 0, 0});
  owner_->Layout();
  EXPECT_EQ(rows[0].tile->GetPos().left, left + 30) << "the tiles moved right";
  expectCorners("moved, same size");
}

TEST_F(InputItemsTest, EveryExtensionOfTheTableGetsItsImageFromTheHelperAndTheFileCards) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  for (const FileTypeIconRow& row : FileTypeIconRows()) {
    // Upper case makes both lookups prove that they ignore case for every row of the table.
    Vrel::CStringW upper(row.extension);
    upper.MakeUpper();
    const Vrel::CStringW name = Vrel::CStringW(u"Name") + upper;
    SCOPED_TRACE(pt::Utf16ToUtf8(name.GetString()));
    Vrel::CStringW expected, fromHelper, fromCards;
    // The expected text comes from the shared formatter, so this test compares the choice of icon;
    // the markup itself is spelled out in the helper's own icon test.
    FormatFileIconMarkup(expected, FileTypeIconImage(row.icon));
    helper_->GetFileIconImage(fromHelper, name.GetString());
    data->GetFileIconMarkup(fromCards, name.GetString(), 0);
    EXPECT_EQ(fromHelper, expected);
    EXPECT_EQ(fromCards, expected);
  }
}
