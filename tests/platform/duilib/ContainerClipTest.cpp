// A container draws its children inside its own rectangle: a child reaching out of it is
// clipped to it, as a list row scrolled half out of its list shows only its inner part.

#include <gtest/gtest.h>

#include <algorithm>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

TEST(ContainerClip, ChildrenAreDrawnInsideTheContainerOnly) {
  auto* root = new DuiLib::CVerticalLayoutUI;
  auto* child = new DuiLib::CControlUI;
  child->SetBkColor(0xFF102030);
  root->Add(child);
  root->SetPos({0, 10, 40, 40});
  child->SetPos({0, 0, 40, 20});  // its upper half lies above the container
  HDC dc = pt::CreateRecordingDC(40, 40, 96);
  root->DoPaint(dc, {0, 0, 40, 40});
  auto items = pt::testing::DisplayList(dc);
  auto clip = std::find_if(items.begin(), items.end(),
                           [](const auto& item) { return item.kind == pt::DisplayKind::Clip; });
  auto fill = std::find_if(items.begin(), items.end(),
                           [](const auto& item) { return item.kind == pt::DisplayKind::FillRect; });
  ASSERT_NE(clip, items.end());
  ASSERT_NE(fill, items.end());
  EXPECT_LT(clip - items.begin(), fill - items.begin()) << "the clip comes before the child";
  EXPECT_EQ(clip->rect.top, 10);
  EXPECT_EQ(clip->rect.bottom, 40);
  DeleteDC(dc);
  delete root;
}

}  // namespace
