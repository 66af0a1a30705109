// Pictures of a module's resources handed out by the picture manager: found or not, shared,
// released, and drawn as frames between two rectangles, read back from the display list.

#include <gtest/gtest.h>

#include <vector>

#include "skarn/TKPictureMgr.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

using pt::DisplayItem;
using pt::DisplayKind;

HINSTANCE Resources() { return reinterpret_cast<HINSTANCE>(pt::test::ResourceLibrary()); }

struct Piece {
  RECT to;
  RECT from;
};

std::vector<Piece> Pieces(HDC dc) {
  std::vector<Piece> out;
  for (const DisplayItem& item : pt::testing::DisplayList(dc))
    if (item.kind == DisplayKind::Image && !item.covered) out.push_back({item.rect, item.source});
  return out;
}

std::vector<LONG> R(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

class TKPictureMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(Resources(), nullptr);
    dc_ = pt::CreateRecordingDC(400, 300, 96);
    live_ = mgr_.GetLivePicCount();
  }
  void TearDown() override {
    DeleteDC(dc_);
    EXPECT_EQ(mgr_.GetLivePicCount(), live_) << "every picture was released";
  }
  Skarn::CTKPictureMgr mgr_;
  HDC dc_ = nullptr;
  int live_ = 0;
};

TEST_F(TKPictureMgrTest, HandsOutResourcePicturesAndCountsThemUntilReleased) {
  Skarn::ITKUIPicEx* a = mgr_.GetPic(Resources(), u"bg_at_list.png", 1, 20, 20, 20, 20);
  Skarn::ITKUIPicEx* b = mgr_.GetPic(Resources(), u"BG_AT_LIST.PNG", 0, 0, 0, 0, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(mgr_.GetLivePicCount(), live_ + 2);
  SIZE sa{}, sb{};
  EXPECT_TRUE(a->GetSize(&sa));
  EXPECT_TRUE(b->GetSize(&sb));
  EXPECT_EQ(sa.cx, 64);
  EXPECT_EQ(sa.cy, 64);
  EXPECT_EQ(sb.cx, sa.cx) << "names compare without case";
  EXPECT_FALSE(a->GetSize(nullptr));
  EXPECT_EQ(a->GetFrameCount(), 1);
  a->Release();
  b->Release();

  struct Row {
    const char* name;
    HINSTANCE instance;
    const WCHAR* picture;
  } missing[] = {
      {"a name the resources do not have", Resources(), u"no_such_picture.png"},
      {"an empty name", Resources(), u""},
      {"no name", Resources(), nullptr},
      {"an instance that is no module", reinterpret_cast<HINSTANCE>(0x1234), u"bg_at_list.png"},
  };
  for (const Row& row : missing) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(mgr_.GetPic(row.instance, row.picture, 1, 1, 1, 1, 1), nullptr);
  }
}

TEST_F(TKPictureMgrTest, AFramePictureIsDrawnAroundTheInnerRectangle) {
  // 64 x 64 with corners of 20: the picture's slices at 0, 20, 44 and 64.
  Skarn::ITKUIPicEx* pic = mgr_.GetPic(Resources(), u"bg_at_list.png", 1, 20, 20, 20, 20);
  ASSERT_NE(pic, nullptr);
  const RECT dest{0, 0, 228, 128};
  const RECT inner{14, 14, 214, 114};
  struct Row {
    const char* name;
    BOOL edges, centre;
    std::vector<std::vector<LONG>> to;
  } rows[] = {
      {"edges and centre",
       TRUE,
       TRUE,
       {{0, 0, 14, 14},
        {14, 0, 214, 14},
        {214, 0, 228, 14},
        {0, 14, 14, 114},
        {14, 14, 214, 114},
        {214, 14, 228, 114},
        {0, 114, 14, 128},
        {14, 114, 214, 128},
        {214, 114, 228, 128}}},
      {"corners and centre only",
       FALSE,
       TRUE,
       {{0, 0, 14, 14},
        {214, 0, 228, 14},
        {14, 14, 214, 114},
        {0, 114, 14, 128},
        {214, 114, 228, 128}}},
      {"a frame without its middle",
       TRUE,
       FALSE,
       {{0, 0, 14, 14},
        {14, 0, 214, 14},
        {214, 0, 228, 14},
        {0, 14, 14, 114},
        {214, 14, 228, 114},
        {0, 114, 14, 128},
        {14, 114, 214, 128},
        {214, 114, 228, 128}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ClearDisplayList(dc_);
    EXPECT_TRUE(pic->Draw(0, dc_, &dest, &inner, row.edges, row.centre, FALSE, FALSE, TRUE));
    std::vector<std::vector<LONG>> to;
    for (const Piece& p : Pieces(dc_)) to.push_back(R(p.to));
    EXPECT_EQ(to, row.to);
  }
  pt::testing::ClearDisplayList(dc_);
  ASSERT_TRUE(pic->Draw(0, dc_, &dest, &inner, TRUE, TRUE, FALSE, FALSE, TRUE));
  std::vector<Piece> pieces = Pieces(dc_);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(R(pieces[0].from), (std::vector<LONG>{0, 0, 20, 20})) << "the top-left corner";
  EXPECT_EQ(R(pieces[4].from), (std::vector<LONG>{20, 20, 44, 44})) << "the middle";
  EXPECT_EQ(R(pieces[8].from), (std::vector<LONG>{44, 44, 64, 64})) << "the bottom-right corner";
  pic->Release();
}

TEST_F(TKPictureMgrTest, WithoutAnInnerRectangleOrAsAPlainPicture) {
  Skarn::ITKUIPicEx* frame = mgr_.GetPic(Resources(), u"emoji_bg.png", 1, 8, 8, 8, 20);
  Skarn::ITKUIPicEx* plain = mgr_.GetPic(Resources(), u"emoji_bg.png", 0, 8, 8, 8, 20);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(plain, nullptr);
  const RECT dest{10, 10, 110, 70};
  const RECT empty{50, 50, 50, 50};
  for (const RECT* inner : {static_cast<const RECT*>(nullptr), &empty}) {
    SCOPED_TRACE(inner ? "an empty inner rectangle" : "no inner rectangle");
    pt::testing::ClearDisplayList(dc_);
    ASSERT_TRUE(frame->Draw(0, dc_, &dest, inner, TRUE, TRUE, FALSE, FALSE, TRUE));
    std::vector<Piece> pieces = Pieces(dc_);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(R(pieces[4].to), (std::vector<LONG>{18, 18, 102, 50}))
        << "a nine-grid of the picture's own corners";
  }
  pt::testing::ClearDisplayList(dc_);
  ASSERT_TRUE(plain->Draw(0, dc_, &dest, nullptr, TRUE, TRUE, FALSE, FALSE, FALSE));
  std::vector<Piece> pieces = Pieces(dc_);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(R(pieces[0].to), R(dest));
  EXPECT_EQ(R(pieces[0].from), (std::vector<LONG>{0, 0, 48, 56}));
  frame->Release();
  plain->Release();
}

TEST_F(TKPictureMgrTest, DrawRefusesWhatItCannotDrawAndDrawsNothing) {
  Skarn::ITKUIPicEx* pic = mgr_.GetPic(Resources(), u"emoji_bg_rightarrow.png", 1, 8, 8, 20, 12);
  ASSERT_NE(pic, nullptr);
  const RECT dest{0, 0, 100, 100};
  const RECT flat{0, 0, 100, 0};
  struct Row {
    const char* name;
    int frame;
    bool dc;
    const RECT* dest;
    BOOL tile, mirror;
  } rows[] = {
      {"a frame that does not exist", 1, true, &dest, FALSE, FALSE},
      {"no DC", 0, false, &dest, FALSE, FALSE},
      {"no destination", 0, true, nullptr, FALSE, FALSE},
      {"an empty destination", 0, true, &flat, FALSE, FALSE},
      {"tiled", 0, true, &dest, TRUE, FALSE},
      {"mirrored", 0, true, &dest, FALSE, TRUE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ClearDisplayList(dc_);
    EXPECT_FALSE(pic->Draw(row.frame, row.dc ? dc_ : nullptr, row.dest, nullptr, TRUE, TRUE,
                           row.tile, row.mirror, TRUE));
    EXPECT_TRUE(Pieces(dc_).empty());
  }
  // Corners larger than the picture are kept within it.
  Skarn::ITKUIPicEx* wide = mgr_.GetPic(Resources(), u"emoji_bg_rightarrow.png", 1, 50, 0, 50, 0);
  ASSERT_NE(wide, nullptr);
  pt::testing::ClearDisplayList(dc_);
  ASSERT_TRUE(wide->Draw(0, dc_, &dest, nullptr, TRUE, TRUE, FALSE, FALSE, TRUE));
  for (const Piece& p : Pieces(dc_)) {
    EXPECT_GE(p.from.left, 0);
    EXPECT_LE(p.from.right, 56);
  }
  wide->Release();
  pic->Release();
}

}  // namespace
