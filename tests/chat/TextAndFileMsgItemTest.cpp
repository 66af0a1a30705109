// The row of a message with pictures and files, in Open Studio's chat: the user's own
// "Palette board and brief" with two pictures and a file. Every rendering builds the
// attachment areas anew from the map it is given; the row answers the list helper's
// questions and checks files before a resend.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/ContainerUI.h"
#include "support/chat/TextAndFileMsgItemTestApi.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace {

// Works on a single live row: each test opens the studio conversation through the panel fixture,
// has the list helper look up message os-files and casts the result to the text-and-file item. A
// test then either reads what the sample message produced, renders new text and masks into that
// same row, or passes it a picture to check. Results come back through the row's own getters and,
// for its containers and the file check, through the test API. Because a rendering reuses the row,
// what one call leaves behind is the starting state of the next.
constexpr const WCHAR* kFilesStudio = u"open-studio@groups.sim.local";

// Start and end are equal because an attachment covers no text; it only holds a position. Under
// text the tests place the first one at the text's length, so under "abc" it starts at 3 and the
// next at 4.
FontStyleRange Attachment(int32_t start, const char16_t* name, uint32_t size = 0) {
  FontStyleRange range;
  range.rangeStart = start;
  range.rangeEnd = start;
  range.rangeTextB = name;
  range.numbers[2] = size;
  range.numbers[3] = 200;
  range.numbers[4] = 100;
  return range;
}

// A picture element whose local path the test names, as a refresh from the backend would.
class PathPicture : public CChatImageItem {
 public:
  using CChatImageItem::CChatImageItem;
  // Writes the inherited fields directly, so a picture built from three null arguments can be
  // checked without ever having been part of a row.
  void Place(const Vrel::CStringW& path, uint32_t size) {
    m_localPath = path;
    m_size = size;
  }
};

class TextAndFileMsgItemTest : public pt::test::MessagePanelFixture {
 protected:
  // Gives null when the panel does not open, and also when the message is missing or its row is of
  // another type, since dynamic_cast passes null through. Callers assert on the result before
  // using it.
  CTextAndFileMsgItemUI* OpenRow() {
    CChatMsgPanel* studio = Open(kFilesStudio);
    if (!studio) return nullptr;
    return dynamic_cast<CTextAndFileMsgItemUI*>(
        studio->GetListHelper().FindMessageItem(u"os-files"));
  }
  // Only the text and the masks vary between calls. The message id stays that of the row, so this
  // is a new rendering of the same message.
  static void Render(CTextAndFileMsgItemUI* row, const Vrel::CStringW& text,
                     const FontStyleMaskMap& masks) {
    row->SetBodyContent(u"os-files", text, {}, {}, masks, {}, {}, false, false);
  }
  // A hidden container counts as 0 even if it still has children, so an expected 0 means that
  // nothing is shown, not that the container is empty.
  static int Count(DuiLib::CContainerUI* container) {
    return container && container->IsVisible() ? container->GetCount() : 0;
  }
};

TEST_F(TextAndFileMsgItemTest, TheMessageShowsItsPicturesAndItsFileUnderTheText) {
  CTextAndFileMsgItemUI* row = OpenRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItemType(), 18);
  EXPECT_EQ(Count(TextAndFileMsgItemTestApi::GetImageContainer(*row)), 2);
  EXPECT_EQ(Count(TextAndFileMsgItemTestApi::GetFileContainer(*row)), 1);
  ASSERT_NE(row->GetBodyEdit(), nullptr);
  EXPECT_TRUE(row->GetBodyEdit()->IsVisible());
  EXPECT_EQ(TextAndFileMsgItemTestApi::GetImageContainer(*row)->GetPadding().top, 0);
  EXPECT_EQ(TextAndFileMsgItemTestApi::GetFileContainer(*row)->GetPadding().top, 0);
  // The list helper's picture keys, and a key found among the files first.
  std::vector<int32_t> keys;
  row->GetImageAttachmentKeys(keys);
  // The keys are the attachments' start positions. "Palette board and brief" is 23 units long, so
  // the pictures stand at 23 and 24 and the file at 25.
  EXPECT_EQ(keys, (std::vector<int32_t>{23, 24}));
  CMsgContainerElementBase* file = row->FindAttachmentElement(25);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetKind(), CMsgContainerElementBase::kKindFile);
  EXPECT_EQ(row->FindAttachmentElement(99), nullptr);
  const std::u16string spoken(row->GetText().GetData());
  EXPECT_NE(spoken.find(u"Palette board and brief, pictures: 2, files: 1"), std::u16string::npos)
      << pt::Utf16ToUtf8(spoken);
}

TEST_F(TextAndFileMsgItemTest, EveryRenderingBuildsTheAreasFromItsOwnMap) {
  CTextAndFileMsgItemUI* row = OpenRow();
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* name;
    const char16_t* text;
    FontStyleMaskMap masks;
    int pictures;
    int files;
    bool body;
    // -1 leaves the padding unchecked, for the case that shows no picture area.
    int pictureTop;
  };
  // A mask may carry 0x20000000 beside the picture bit and still count, as 0x20100000 does, while
  // 0x2000001 does not. In the third case three ranges under two masks all start at 3 and give one
  // picture.
  const Case cases[] = {
      {.name = "two pictures without text: no text box, the pictures' top padding 4",
       .text = u"",
       .masks = {{0x100000, {Attachment(0, u"a.jpg")}}, {0x800000, {Attachment(1, u"b.png")}}},
       .pictures = 2,
       .files = 0,
       .body = false,
       .pictureTop = 4},
      {.name = "a picture and a file under text",
       .text = u"abc",
       .masks = {{0x20100000, {Attachment(3, u"a.jpg")}}, {0x2000000, {Attachment(4, u"f.pdf")}}},
       .pictures = 1,
       .files = 1,
       .body = true,
       .pictureTop = 0},
      {.name = "two ranges of one start: the first is kept",
       .text = u"abc",
       .masks = {{0x800000, {Attachment(3, u"a.png"), Attachment(3, u"b.png")}},
                 {0x1000000, {Attachment(3, u"c.gif")}}},
       .pictures = 1,
       .files = 0,
       .body = true,
       .pictureTop = 0},
      {.name = "masks with high bits or other bits are no attachments",
       .text = u"abc",
       .masks = {{0x100000000 | 0x100000, {Attachment(3, u"a.jpg")}},
                 {0x2000001, {Attachment(4, u"f.pdf")}},
                 {0x1, {Attachment(0, u"bold")}}},
       .pictures = 0,
       .files = 0,
       .body = true,
       .pictureTop = -1},
  };
  // All cases share one row, so each starts with the areas of the case before it. If a rendering
  // kept old elements, the second case would count three pictures instead of one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Twice: the second rendering leaves every element present once.
    for (int pass = 0; pass < 2; ++pass) {
      Render(row, c.text, c.masks);
      EXPECT_EQ(Count(TextAndFileMsgItemTestApi::GetImageContainer(*row)), c.pictures);
      EXPECT_EQ(Count(TextAndFileMsgItemTestApi::GetFileContainer(*row)), c.files);
    }
    EXPECT_EQ(row->GetBodyEdit()->IsVisible(), c.body);
    if (c.pictureTop >= 0) {
      EXPECT_EQ(TextAndFileMsgItemTestApi::GetImageContainer(*row)->GetPadding().top, c.pictureTop);
    }
  }
  // A file under pictures keeps its top padding 0 without text; alone it gets 4.
  Render(row, u"", {{0x800000, {Attachment(0, u"b.png")}}, {0x2000000, {Attachment(1, u"f")}}});
  // The file area takes the padding of 4 only when it is the topmost part of the message; here the
  // picture area stands above it.
  EXPECT_EQ(TextAndFileMsgItemTestApi::GetFileContainer(*row)->GetPadding().top, 0);
  Render(row, u"", {{0x2000000, {Attachment(0, u"f")}}});
  EXPECT_EQ(TextAndFileMsgItemTestApi::GetFileContainer(*row)->GetPadding().top, 4);
  // Pictures only: the spoken text ends with their count.
  Render(row, u"two", {{0x100000, {Attachment(3, u"a.jpg"), Attachment(4, u"b.jpg")}}});
  const std::u16string spoken(row->GetText().GetData());
  // ", pictures: 2" is 13 units long. For a shorter spoken text the subtraction would wrap round
  // and substr would throw, which also fails the test.
  EXPECT_EQ(spoken.substr(spoken.size() - 13), u", pictures: 2");
}

TEST_F(TextAndFileMsgItemTest, APictureOfExactly8MiBMayBeSentAgainAndOneByteMoreMayNot) {
  CTextAndFileMsgItemUI* row = OpenRow();
  ASSERT_NE(row, nullptr);
  const std::string folder = pt::DataRoot() + "/resend";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  ASSERT_FALSE(error);
  // A PNG's signature and header; the zeros after it only make the file as large as asked.
  const std::string png(
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0"
      "\x1f\x15\xc4\x89",
      33);
  struct Case {
    const char* name;
    size_t size;
    bool passes;
  };
  // 0x800000 is 8 * 1024 * 1024 = 8388608, the largest size accepted; the limit itself is still
  // inside.
  const Case cases[] = {{"0x800000 bytes", 0x800000, true}, {"one byte more", 0x800001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/board.png";
    std::string bytes = png;
    // The header is 33 bytes, so growing the string keeps it intact at the front and pads up to
    // the exact size asked for.
    bytes.resize(c.size, '\0');
    // Both cases use one path; opening with "wb" empties the file of the case before.
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    // Closing flushes the buffered bytes, so the file has its full size on disk before it is
    // checked.
    std::fclose(out);
    PathPicture picture(nullptr, nullptr, nullptr);
    picture.Place(pt::FromNativePath(path).c_str(), static_cast<uint32_t>(c.size));
    Vrel::CStringW name;
    int reason = 0;
    EXPECT_EQ(TextAndFileMsgItemTestApi::CheckAttachmentFile(*row, &picture, true, name, reason),
              c.passes);
    // A file that passes leaves the reason at 0; the one that is too large gives reason 6 and its
    // name without the folder.
    EXPECT_EQ(reason, c.passes ? 0 : 6);
    if (!c.passes) {
      EXPECT_EQ(name, u"board.png");
    }
  }
}

}  // namespace
