// A control's custom scale factor: the layout of the control and of what it holds, at 96 and
// 144 DPI, with factors of the container and of one child, and what the factor reads back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"

namespace {

struct CustomScaleRow {
  const char* name;
  int dpi;
  std::vector<int> containerFactors;  // set on the container in this order
  int childFactor;                    // set on the second child; 0: none
  RECT wantFirst;
  RECT wantSecond;
  int wantContainerFactor;
  int wantSecondFactor;
};

// The container is 200x400 pixels; the first child is 20 high, the second 10 high with a
// top padding of 4, in logical units.
std::vector<CustomScaleRow> CustomScaleRows() {
  return {
      {"no factor: the window's pixels", 96, {}, 0, {0, 0, 200, 20}, {0, 24, 200, 34}, 100, 100},
      {"150 on the container scales what it holds",
       96,
       {150},
       0,
       {0, 0, 200, 30},
       {0, 36, 200, 51},
       150,
       150},
      {"150 at 144 DPI comes on top of the DPI step",
       144,
       {150},
       0,
       {0, 0, 200, 45},
       {0, 54, 200, 77},
       150,
       150},
      {"a child's own factor holds over its parent's",
       96,
       {150},
       80,
       {0, 0, 200, 30},
       {0, 36, 200, 44},
       150,
       80},
      {"a cleared factor follows the parent again",
       96,
       {150, -1},
       0,
       {0, 0, 200, 20},
       {0, 24, 200, 34},
       100,
       100},
      {"a huge factor is taken as 400",
       96,
       {99999},
       0,
       {0, 0, 200, 80},
       {0, 96, 200, 136},
       400,
       400},
      {"a tiny factor is taken as 25", 96, {10}, 0, {0, 0, 200, 5}, {0, 6, 200, 9}, 25, 25},
  };
}

bool CustomScaleSameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string CustomScaleShowRect(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

}  // namespace

TEST(CustomScaleFactor, LayoutAndReadBackTable) {
  for (const CustomScaleRow& row : CustomScaleRows()) {
    SCOPED_TRACE(row.name);
    DuiLib::CPaintManagerUI pm;  // no window: it only carries the DPI
    pm.SetDPI(row.dpi);
    DuiLib::CVerticalLayoutUI container;
    container.SetManager(&pm, nullptr, false);
    auto* first = new DuiLib::CControlUI;
    first->ApplyAttributeList(u"height=\"20\"");
    auto* second = new DuiLib::CControlUI;
    second->ApplyAttributeList(u"height=\"10\" padding=\"0,4,0,0\"");
    ASSERT_TRUE(container.Add(first));
    ASSERT_TRUE(container.Add(second));
    for (int factor : row.containerFactors) container.SetCustomScaleFactor(factor);
    if (row.childFactor) second->SetCustomScaleFactor(row.childFactor);

    container.SetPos(RECT{0, 0, 200, 400});

    EXPECT_TRUE(CustomScaleSameRect(first->GetPos(), row.wantFirst))
        << "first: " << CustomScaleShowRect(first->GetPos());
    EXPECT_TRUE(CustomScaleSameRect(second->GetPos(), row.wantSecond))
        << "second: " << CustomScaleShowRect(second->GetPos());
    EXPECT_EQ(container.GetCustomScaleFactor(), row.wantContainerFactor);
    EXPECT_EQ(first->GetCustomScaleFactor(), row.wantContainerFactor);
    EXPECT_EQ(second->GetCustomScaleFactor(), row.wantSecondFactor);
  }
}

// The factor takes effect at the next layout: a change asks for one, setting the same factor
// again does not, and the placed children keep their rectangles until the layout runs.
TEST(CustomScaleFactor, AChangeWaitsForTheNextLayout) {
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI container;
  container.SetManager(&pm, nullptr, false);
  auto* child = new DuiLib::CControlUI;
  child->ApplyAttributeList(u"height=\"20\"");
  ASSERT_TRUE(container.Add(child));
  container.SetCustomScaleFactor(150);
  container.SetPos(RECT{0, 0, 100, 100});
  ASSERT_FALSE(container.IsUpdateNeeded());

  container.SetCustomScaleFactor(150);
  EXPECT_FALSE(container.IsUpdateNeeded());

  container.SetCustomScaleFactor(200);
  EXPECT_TRUE(container.IsUpdateNeeded());
  EXPECT_EQ(child->GetPos().bottom, 30);
  container.SetPos(RECT{0, 0, 100, 100});
  EXPECT_EQ(child->GetPos().bottom, 40);
}

// The factor in effect follows the scaled controls alive: one going leaves another's in
// force, a child's own 100 holds inside it, and with the last gone every control reads 100.
TEST(CustomScaleFactor, TheFactorFollowsTheScaledControlsAlive) {
  auto scaled = std::make_unique<DuiLib::CVerticalLayoutUI>();
  scaled->SetCustomScaleFactor(150);
  DuiLib::CVerticalLayoutUI kept;
  kept.SetCustomScaleFactor(200);
  auto* child = new DuiLib::CControlUI;
  auto* plain = new DuiLib::CControlUI;
  plain->SetCustomScaleFactor(100);
  ASSERT_TRUE(kept.Add(child));
  ASSERT_TRUE(kept.Add(plain));

  scaled.reset();
  EXPECT_EQ(child->GetCustomScaleFactor(), 200);
  EXPECT_EQ(plain->GetCustomScaleFactor(), 100);

  kept.SetCustomScaleFactor(0);
  EXPECT_EQ(child->GetCustomScaleFactor(), 100);
  kept.SetCustomScaleFactor(120);
  EXPECT_EQ(child->GetCustomScaleFactor(), 120);
}
