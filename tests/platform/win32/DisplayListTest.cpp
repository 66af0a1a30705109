// The display list drops what an opaque area hides, and the clips left applying to nothing,
// however many fills drop parts of it before it is read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/gdi/DisplayList.h"

namespace {

pt::DisplayItem Fill(RECT rect, COLORREF color) {
  pt::DisplayItem item;
  item.kind = pt::DisplayKind::FillRect;
  item.rect = rect;
  item.reach = RECT{0, 0, 100, 100};
  item.color = color;
  return item;
}

pt::DisplayItem Clip(RECT rect) {
  pt::DisplayItem item;
  item.kind = pt::DisplayKind::Clip;
  item.rect = rect;
  return item;
}

// The list as letters: "c" for a clip, the fill's colour number for a fill.
std::string Spell(const pt::DisplayList& list) {
  std::string out;
  for (const pt::DisplayItem& item : list.Items())
    out += item.kind == pt::DisplayKind::Clip ? std::string("c") : std::to_string(item.color);
  return out;
}

TEST(DisplayListTest, DropsWhatAreasHideAndTheClipsLeftApplyingToNothing) {
  pt::DisplayList list;
  list.Add(Clip({0, 0, 50, 100}));
  list.Add(Fill({0, 0, 50, 50}, 1));
  list.Add(Clip({0, 0, 100, 100}));
  list.Add(Fill({50, 0, 100, 50}, 2));
  list.Add(Fill({0, 50, 100, 100}, 3));
  EXPECT_EQ(Spell(list), "c1c23") << "nothing hidden: nothing dropped";

  // Hidden in two fills before the list is read: the first clip now applies to nothing.
  list.DropHidden({0, 0, 50, 50});
  list.DropHidden({0, 50, 100, 100});
  EXPECT_EQ(Spell(list), "c2");
  EXPECT_EQ(list.Items()[0].rect.right, 100) << "the later clip stays";

  // Read between drops, and items added after the drops.
  list.Add(Fill({10, 10, 20, 20}, 4));
  list.DropHidden({0, 0, 30, 30});
  EXPECT_EQ(Spell(list), "c2");
  list.DropHidden({0, 0, 100, 100});
  EXPECT_EQ(Spell(list), "c");
}

}  // namespace
