// The file status badge: the picture of each transfer state, and the ring that turns while a
// file goes or comes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/items/FileStatusIcon.h"
#include "duilib/UIlib.h"
#include "support/module/ModuleFixture.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

// Each test puts a badge into a paint manager with no window, drives it through SetState and
// Advance, and reads back its picture, visibility and ring angle or what DoPaint draws. No test
// deletes its badge, because the DuiLib manager takes over the control attached as its root.
class FileStatusIconTest : public pt::test::ModuleFixture {
 protected:
  // A badge in a bare manager, placed as the file cards place it.
  CFileStatusIcon* Badge() {
    auto* badge = new CFileStatusIcon;
    pm.AttachDialog(badge);
    // A square of 16 by 16 with its centre at (44, 44). The paint tests below use these numbers
    // directly, so they change together.
    badge->SetPos({36, 36, 52, 52});
    return badge;
  }
  static std::u16string Shown(const CFileStatusIcon& badge) {
    // Reads the name of the background image. It is empty for a hidden badge, which is how the
    // tables write that case.
    return std::u16string(badge.GetBkImageInfo().sName.GetData());
  }

  DuiLib::CPaintManagerUI pm;
};

TEST_F(FileStatusIconTest, EachStateShowsItsPicture) {
  struct Row {
    const char* name;
    int state;
    bool hovered;
    const char16_t* picture;  // empty: hidden
    bool spinning;
  };
  // State 7 and state 17 without hover are hidden but still taken over, so GetState reports them.
  // That sets them apart from the states in the next test, which are ignored.
  const Row rows[] = {
      {.name = "not downloaded",
       .state = 0,
       .hovered = false,
       .picture = u"file_transfer_download.svg",
       .spinning = false},
      {.name = "upload starting",
       .state = 1,
       .hovered = false,
       .picture = u"file_transfer_normal_bg.svg",
       .spinning = true},
      {.name = "downloading",
       .state = 9,
       .hovered = false,
       .picture = u"file_transfer_normal_bg.svg",
       .spinning = true},
      {.name = "uploaded",
       .state = 3,
       .hovered = false,
       .picture = u"file_transfer_done.svg",
       .spinning = false},
      {.name = "download failed",
       .state = 11,
       .hovered = false,
       .picture = u"file_transfer_failed.svg",
       .spinning = false},
      {.name = "upload aborted",
       .state = 5,
       .hovered = false,
       .picture = u"file_transfer_failed.svg",
       .spinning = false},
      {.name = "download paused",
       .state = 13,
       .hovered = false,
       .picture = u"file_transfer_paused.svg",
       .spinning = false},
      {.name = "no transfer", .state = 7, .hovered = false, .picture = u"", .spinning = false},
      {.name = "outside file, hovered",
       .state = 17,
       .hovered = true,
       .picture = u"file_transfer_hover_arrow.svg",
       .spinning = false},
      {.name = "outside file", .state = 17, .hovered = false, .picture = u"", .spinning = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new badge for each row, so neither the state nor a running ring comes from the row before.
    CFileStatusIcon* badge = Badge();
    badge->SetState(row.state, row.hovered);
    EXPECT_EQ(badge->GetState(), row.state);
    EXPECT_EQ(Shown(*badge), row.picture);
    EXPECT_EQ(badge->IsVisible(), row.picture[0] != 0);
    EXPECT_EQ(badge->IsSpinning(), row.spinning);
    // The control counts as null exactly when the ring stands still, in hidden and visible states
    // alike.
    EXPECT_EQ(badge->IsNull(), !row.spinning) << "the ring's picture is held only while it turns";
  }
}

TEST_F(FileStatusIconTest, StatesWithoutALookAndRepeatsChangeNothing) {
  CFileStatusIcon* badge = Badge();
  // Starts from a state with a visible picture, so a state wrongly taken over would show in both
  // GetState and the picture.
  badge->SetState(3, false);
  for (int state : {12, 14, 15, 16, 18, 40}) {
    badge->SetState(state, false);
    EXPECT_EQ(badge->GetState(), 3) << state;
    EXPECT_EQ(Shown(*badge), u"file_transfer_done.svg") << state;
  }
  // The outside file's look follows the hover though its state stays the same.
  badge->SetState(17, true);
  EXPECT_TRUE(badge->IsVisible());
  badge->SetState(17, false);
  // A check for repeats that compared the state number alone would drop this second call and leave
  // the arrow showing.
  EXPECT_FALSE(badge->IsVisible());
}

TEST_F(FileStatusIconTest, TheRingTurnsOnceASecondInHundredSteps) {
  CFileStatusIcon* badge = Badge();
  badge->SetState(2, false);
  ASSERT_TRUE(badge->IsSpinning());
  struct Step {
    unsigned advanceMs;
    double angle;
  };
  // 3.6 degrees per whole 10 ms: 25 ms is two steps, 1,000 ms a whole turn.
  const Step steps[] = {{0, 0}, {25, 7.2}, {15, 14.4}, {960, 0}, {505, 180}};
  for (const Step& step : steps) {
    // The times add up: 25 and 15 ms make 40 ms, four steps or 14.4 degrees. The half step left
    // over at 25 ms is therefore not lost. Another 960 ms completes the turn, and 505 ms more is
    // 1,505 ms in all, 150 steps or 540 degrees, which reads as 180.
    Advance(step.advanceMs);
    EXPECT_NEAR(badge->SpinnerAngle(), step.angle, 1e-9) << step.advanceMs;
  }
  // What a paint draws: the badge's picture, then the ring turned about the badge's centre.
  HDC dc = pt::CreateRecordingDC(100, 100, 96);
  badge->DoPaint(dc, {0, 0, 100, 100});
  std::vector<pt::DisplayItem> images;
  for (pt::DisplayItem& item : pt::testing::DisplayList(dc))
    if (item.kind == pt::DisplayKind::Image) images.push_back(std::move(item));
  ASSERT_EQ(images.size(), 2u);
  // The badge's own picture is drawn first and without a transform, so it stays upright while the
  // ring turns above it.
  EXPECT_FALSE(images[0].transform.has_value());
  ASSERT_TRUE(images[1].transform.has_value());
  EXPECT_NEAR(images[1].transform->AngleDegrees(), 180, 1e-6);
  // The transform takes the origin to the point the ring turns about: (36 + 52) / 2 = 44 in both
  // directions.
  const pt::RealPoint centre = images[1].transform->Apply({0, 0});
  EXPECT_DOUBLE_EQ(centre.x, 44);
  EXPECT_DOUBLE_EQ(centre.y, 44);
  DeleteDC(dc);

  badge->SetState(10, false);
  EXPECT_FALSE(badge->IsSpinning());
  // Leaving the busy states sets the angle back to 0, so the next transfer starts from the top.
  EXPECT_DOUBLE_EQ(badge->SpinnerAngle(), 0);
}

TEST_F(FileStatusIconTest, TheRingShowsInBlueOverItsBadge) {
  CFileStatusIcon* badge = Badge();
  badge->SetState(9, false);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 64;
  // A negative height makes the bitmap top-down, so row 0 is the top one and pixels[y * 64 + x]
  // finds a point by its screen coordinates. At 32 bits a pixel the rows have no padding.
  info.bmiHeader.biHeight = -64;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bits, nullptr);
  // Kept to be selected back at the end, since a bitmap must not be deleted while a DC still holds
  // it.
  HGDIOBJ old = SelectObject(dc, section);
  badge->DoPaint(dc, {0, 0, 64, 64});
  int blue = 0, outside = 0;
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint32_t p = pixels[y * 64 + x];
      // Blue is the lowest byte of a 32-bit DIB pixel and red the third.
      const int b = p & 0xFF, r = (p >> 16) & 0xFF;
      const bool inBadge = x >= 36 && x < 52 && y >= 36 && y < 52;
      // Blue has to exceed red by more than 60, so white and grey do not count: with red at 100,
      // blue must be at least 161.
      if (inBadge && b > r + 60) ++blue;
      // Relies on the new bitmap being all zero. The paint area covers the full 64 by 64, so a
      // stray pixel beyond the badge would be caught here.
      if (!inBadge && p != 0) ++outside;
    }
  EXPECT_GT(blue, 10) << "the ring's picture keeps its colour and alpha";
  EXPECT_EQ(outside, 0);
  SelectObject(dc, old);
  DeleteObject(section);
  DeleteDC(dc);
}

TEST_F(FileStatusIconTest, GoingFromOneBusyStateToAnotherKeepsTheTurn) {
  CFileStatusIcon* badge = Badge();
  badge->SetState(8, false);
  Advance(300);
  badge->SetState(9, false);
  // 300 ms are 30 steps of 3.6 degrees, which makes 108. Going from state 8 to 9 must keep that
  // angle, while a state that is not busy resets it to 0.
  EXPECT_NEAR(badge->SpinnerAngle(), 108, 1e-9) << "the ring does not start again";
}

}  // namespace
