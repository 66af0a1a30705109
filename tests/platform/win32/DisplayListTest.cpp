// The display list drops what an opaque area hides, and the clips left applying to nothing,
// however many fills drop parts of it before it is read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/gdi/DisplayList.h"
#include "win32/gdi/RecordingSurface.h"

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

// A window whose frames are painted in parts (no fill covers it whole, so the list is never
// cleared) keeps about one frame, also when each frame draws what shows nowhere: an item
// outside the surface, a line of text outside its clip, each under a clip of its own.
TEST(DisplayListTest, FramesPaintedInPartsKeepAboutOneFrameListed) {
  pt::RecordingSurface surface(100, 100, 96);
  const pt::Region left = pt::Region::Rect({0, 0, 50, 100});
  const pt::Region right = pt::Region::Rect({50, 0, 100, 100});
  const pt::Region row = pt::Region::Rect({10, 90, 40, 100});
  const pt::Region below = pt::Region::Rect({0, 120, 100, 140});
  auto frame = [&] {
    surface.Draw(Fill({0, 0, 50, 100}, 1), &left);
    surface.Draw(Fill({10, 10, 20, 20}, 2), &left);
    surface.Draw(Fill({50, 0, 100, 100}, 3), &right);
    surface.Draw(Fill({60, 110, 70, 120}, 4), &right);  // below the surface
    surface.Draw(Fill({0, 120, 100, 140}, 5), &below);  // under a clip outside the surface
    pt::DisplayItem text;
    text.kind = pt::DisplayKind::Text;
    text.rect = RECT{12, 104, 30, 116};  // past the bottom of its row's clip
    text.lines.push_back({u"hidden", text.rect});
    surface.Draw(std::move(text), &row);
  };
  frame();
  const size_t one = surface.List().Items().size();
  for (int i = 0; i < 2000; ++i) frame();
  EXPECT_LE(surface.List().Items().size(), 2 * one);
  // What shows is still listed: the last frame's fills inside the surface.
  EXPECT_NE(Spell(surface.List()).find("c12c3"), std::string::npos) << Spell(surface.List());
}

}  // namespace
