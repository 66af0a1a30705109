// The tail layout cuts its bubble picture into three nine-grid slices around the tail and
// renders the picture once; a missing picture leaves it bare.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controls/ControlFactory.h"
#include "controls/UpTailVertiaclLayoutUI.h"
#include "support/platform/ResourceWindowFixture.h"
#include "testing/Drawing.h"
#include "support/controls/UpTailVertiaclLayoutUITestApi.h"

namespace {

class UpTailTest : public pt::test::ResourceWindowFixture {
 protected:
  CUpTailVertiaclLayoutUI* Layout(LPCWSTR picture) {
    auto* layout =
        static_cast<CUpTailVertiaclLayoutUI*>(CreateCommonControl(u"UpTailVerticalLayout"));
    pm.AttachDialog(layout);
    layout->SetPictureName(Vrel::CStringW(picture));
    layout->SetTipRect({110, 0, 130, 148});
    layout->SetCornerRect({12, 16, 12, 16});
    layout->SetPos({0, 0, 300, 200});
    return layout;
  }
  std::vector<pt::DisplayItem> Images(CUpTailVertiaclLayoutUI* layout) {
    HDC dc = pt::CreateRecordingDC(300, 200, 96);
    layout->DoPaint(dc, {0, 0, 300, 200});
    std::vector<pt::DisplayItem> out;
    for (const auto& it : pt::testing::DisplayList(dc))
      if (it.kind == pt::DisplayKind::Image && !it.covered) out.push_back(it);
    DeleteDC(dc);
    return out;
  }
  DuiLib::CPaintManagerUI pm;
};

TEST_F(UpTailTest, TailAtTheMiddleSplitsTheFreeWidth) {
  CUpTailVertiaclLayoutUI* layout = Layout(u"home_new_meeting_menu_bg.png");
  auto items = Images(layout);
  ASSERT_TRUE(CUpTailVertiaclLayoutUITestApi::HasTailPicture(*layout));
  // Nine pieces per side slice; the first is (300 - 20) x 0.5 wide. The 20 px tail is
  // narrower than its two 12 px corners: they share it and its middle column is empty.
  ASSERT_EQ(items.size(), 24u);
  LONG firstRight = 0, tailLeft = 9999, tailRight = 0, lastRight = 0;
  for (size_t i = 0; i < 9; ++i) firstRight = std::max(firstRight, items[i].rect.right);
  for (size_t i = 9; i < 15; ++i) {
    tailLeft = std::min(tailLeft, items[i].rect.left);
    tailRight = std::max(tailRight, items[i].rect.right);
    EXPECT_GE(items[i].source.left, 110);
    EXPECT_LE(items[i].source.right, 130);
  }
  for (size_t i = 15; i < 24; ++i) lastRight = std::max(lastRight, items[i].rect.right);
  EXPECT_EQ(firstRight, 140);
  EXPECT_EQ(tailLeft, 140);
  EXPECT_EQ(tailRight, 160);
  EXPECT_EQ(lastRight, 300);
  // The corners keep their size: the top-left piece is 12 x 16.
  EXPECT_EQ(items[0].rect.right - items[0].rect.left, 12);
  EXPECT_EQ(items[0].rect.bottom - items[0].rect.top, 16);

  layout->SetTipPosition(0.0f);
  items = Images(layout);
  ASSERT_EQ(items.size(), 15u);  // an empty first slice draws nothing
  EXPECT_EQ(items[0].rect.left, 0);
}

TEST_F(UpTailTest, MissingPictureLeavesNoBubbleButTheChildren) {
  CUpTailVertiaclLayoutUI* layout = Layout(u"no_such_picture.png");
  auto* child = new DuiLib::CControlUI;
  child->SetBkColor(0xFF102030);
  layout->Add(child);
  layout->SetPos({0, 0, 300, 200});
  HDC dc = pt::CreateRecordingDC(300, 200, 96);
  layout->DoPaint(dc, {0, 0, 300, 200});
  auto items = pt::testing::DisplayList(dc);
  // The container's clip around its children is no drawing.
  std::erase_if(items, [](const auto& item) { return item.kind == pt::DisplayKind::Clip; });
  EXPECT_FALSE(CUpTailVertiaclLayoutUITestApi::HasTailPicture(*layout));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, pt::DisplayKind::FillRect);
  DeleteDC(dc);
}

}  // namespace
