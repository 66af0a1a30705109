// The photo tile builds its background from the photo's size and the tile's, and quotes
// paths that other users named.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "controls/ControlFactory.h"
#include "controls/PhotoWallElementUI.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/gdi/Image.h"
#include "support/controls/PhotoWallElementUITestApi.h"

namespace {

class PhotoWallElementTest : public pt::test::FreshDataRoot {
 protected:
  // A photo file of that size in the data root, by its Windows path.
  Vrel::CStringW WritePhoto(const std::string& name, int w, int h) {
    pt::Image image(w, h);
    std::vector<uint8_t> png = pt::EncodePng(image);
    std::string native = DataRootPath() + "/" + name;
    std::ofstream(native, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return Vrel::CStringW(pt::FromNativePath(native).c_str());
  }
  CPhotoWallElementUI* Tile(int w, int h) {
    auto* tile = new CPhotoWallElementUI;
    pm.AttachDialog(tile);
    tile->SetPos({0, 0, w, h});
    return tile;
  }
  DuiLib::CPaintManagerUI pm;
};

TEST_F(PhotoWallElementTest, FitsTheTileHeightCentredAndCut) {
  struct Row {
    const char* name;
    int iw, ih;
    RECT source, dest;
  } rows[] = {
      {"taller and wider: scaled to the height, sides cut",
       400,
       300,
       {50, 0, 350, 300},
       {0, 0, 150, 150}},
      {"smaller: kept at its size, centred", 100, 50, {0, 0, 100, 50}, {25, 50, 125, 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPhotoWallElementUI* tile = Tile(150, 150);
    tile->SetPhoto(WritePhoto(std::string(row.name).substr(0, 5) + ".png", row.iw, row.ih));
    const DuiLib::TDrawInfo& bk = tile->GetBkImageInfo();
    ASSERT_FALSE(bk.IsEmpty());
    EXPECT_EQ(bk.rcSource.left, row.source.left);
    EXPECT_EQ(bk.rcSource.right, row.source.right);
    EXPECT_EQ(bk.rcSource.bottom, row.source.bottom);
    EXPECT_EQ(bk.rcDest.left, row.dest.left);
    EXPECT_EQ(bk.rcDest.top, row.dest.top);
    EXPECT_EQ(bk.rcDest.right, row.dest.right);
    EXPECT_EQ(bk.rcDest.bottom, row.dest.bottom);

    HDC dc = pt::CreateRecordingDC(150, 150, 96);
    tile->DoPaint(dc, {0, 0, 150, 150});
    auto items = pt::testing::DisplayList(dc);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, pt::DisplayKind::Image);
    EXPECT_EQ(items[0].rect.left, row.dest.left);
    EXPECT_EQ(items[0].rect.right, row.dest.right);
    EXPECT_EQ(items[0].source.left, row.source.left);
    EXPECT_EQ(items[0].source.right, row.source.right);
    DeleteDC(dc);
  }
}

TEST_F(PhotoWallElementTest, PathsWithQuotesAreQuotedOrRefused) {
  CPhotoWallElementUI* tile = Tile(150, 150);
  Vrel::CStringW apostrophe = WritePhoto("it's.png", 100, 50);
  tile->SetPhoto(apostrophe);
  EXPECT_EQ(tile->GetBkImageInfo().sName, apostrophe.GetString());
  EXPECT_EQ(tile->GetBkImageInfo().rcDest.left, 25);

  // Both quote characters cannot be quoted: the background stays as it was.
  const DuiLib::CDuiString before = tile->GetBkImage();
  tile->SetPhoto(Vrel::CStringW(u"C:\\x\\a'b\".png"));
  EXPECT_EQ(DuiLib::CDuiString(tile->GetBkImage()), before);
  EXPECT_EQ(CPhotoWallElementUITestApi::GetPhoto(*tile), u"C:\\x\\a'b\".png");
}

TEST_F(PhotoWallElementTest, EmptyPathEmptiesAndMissingPhotoKeeps) {
  CPhotoWallElementUI* tile = Tile(150, 150);
  tile->SetPhoto(WritePhoto("a.png", 100, 50));
  const DuiLib::CDuiString shown = tile->GetBkImage();
  tile->SetPhoto(Vrel::CStringW(u"C:\\no\\such.png"));
  EXPECT_EQ(DuiLib::CDuiString(tile->GetBkImage()), shown);
  tile->SetPhoto(Vrel::CStringW(u""));
  EXPECT_TRUE(tile->GetBkImageInfo().IsEmpty());
}

TEST(PhotoWallElement, IsMadeByNameAndAnnouncesNoText) {
  std::unique_ptr<DuiLib::CControlUI> c(CreateCommonControl(u"PhotoWallElement"));
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->GetInterface(u"PhotoWallElement"), nullptr);
  c->SetText(u"shown");
  EXPECT_TRUE(c->GetAccText().IsEmpty());
  auto* row = dynamic_cast<DuiLib::IAccListItemContainerImpl*>(c.get());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->GetAccessibleText().IsEmpty());
  ASSERT_NE(c->GetAccProxyObject(), nullptr);
  c->GetAccProxyObject()->SetPrefixName(u"Photo");
  EXPECT_EQ(c->GetAccProxyObject()->GetName(), DuiLib::CDuiString(u"Photo"));
}

}  // namespace
