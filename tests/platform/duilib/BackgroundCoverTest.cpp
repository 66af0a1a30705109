// A container leaves its background out where the children painted over it hide all of
// it, and the picture stays the same to the pixel as one that paints every background.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/BackgroundCoverTestApi.h"
#include "support/platform/SolidBitmap.h"
#include "win32/Win32.h"

namespace {

using DuiLib::CControlUI;

constexpr int kSide = 40;
constexpr uint32_t kUnpainted = 0xFFFF00FF;  // what the DC held before the paint

// A plain container that counts the fills of its background.
class CCountingContainerUI : public DuiLib::CContainerUI {
 public:
  void PaintBkColor(HDC hDC) override {
    ++fills;
    DuiLib::CContainerUI::PaintBkColor(hDC);
  }
  int fills = 0;
};

template <class T>
T* Float(DuiLib::CContainerUI* parent, T* child, RECT pos, DWORD color) {
  child->SetFloat(true);
  child->SetFloatPos(pos);
  child->SetBkColor(color);
  parent->Add(child);
  return child;
}

struct Painted {
  std::vector<uint32_t> pixels;
  int fills = 0;
};

// Builds the tree on a fresh opaque root, paints it onto a DC of unpainted pixels (clipped
// to `clip` when it is not empty) over `update`, and reads the pixels back.
Painted Paint(const std::function<void(DuiLib::CContainerUI*)>& build, RECT update, RECT clip) {
  auto root = std::make_unique<CCountingContainerUI>();
  root->SetBkColor(0xFF204060);
  build(root.get());
  root->SetPos({0, 0, kSide, kSide});

  HBITMAP dib = pt::test::SolidBitmap(kSide, kSide, kUnpainted);
  BITMAP bm{};
  Painted out;
  if (!dib || !GetObjectW(dib, sizeof(bm), &bm) || !bm.bmBits) {
    ADD_FAILURE() << "no DIB";
    if (dib) DeleteObject(dib);
    return out;
  }
  const auto* pixels = static_cast<const uint32_t*>(bm.bmBits);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, dib);
  if (clip.right > clip.left) IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  root->DoPaint(dc, update);
  out.pixels.assign(pixels, pixels + kSide * kSide);
  out.fills = root->fills;
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
  return out;
}

// The whole test surface, and the absence of a clip, for the table's rows.
constexpr RECT kCoverAll{0, 0, kSide, kSide};
constexpr RECT kCoverNoClip{0, 0, 0, 0};

TEST(BackgroundCover, HiddenBackgroundsAreLeftOutWithoutChangingAPixel) {
  using Build = std::function<void(DuiLib::CContainerUI*)>;
  const struct Row {
    const char* name;
    Build build;
    bool leftOut;
    RECT update = kCoverAll;
    RECT clip = kCoverNoClip;
  } rows[] = {
      {"one opaque child over all",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, kSide}, 0xFF112233);
       },
       true},
      {"a translucent child", [](auto* r) { Float(r, new CControlUI, kCoverAll, 0x80112233); },
       false},
      {"a child one pixel short",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, kSide - 1}, 0xFF112233);
       },
       false},
      {"a hidden child",
       [](auto* r) { Float(r, new CControlUI, kCoverAll, 0xFF112233)->SetVisible(false); }, false},
      {"a child without a colour", [](auto* r) { Float(r, new CControlUI, kCoverAll, 0); }, false},
      {"two rows",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, 15}, 0xFF112233);
         Float(r, new CControlUI, {0, 15, kSide, kSide}, 0xFF445566);
       },
       true},
      {"two rows added bottom first",
       [](auto* r) {
         Float(r, new CControlUI, {0, 15, kSide, kSide}, 0xFF445566);
         Float(r, new CControlUI, {0, 0, kSide, 15}, 0xFF112233);
       },
       true},
      {"two columns",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, 10, kSide}, 0xFF112233);
         Float(r, new CControlUI, {10, 0, kSide, kSide}, 0xFF445566);
       },
       true},
      {"rows with a gap between them",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, 15}, 0xFF112233);
         Float(r, new CControlUI, {0, 16, kSide, kSide}, 0xFF445566);
       },
       false},
      {"a row and a column that leave a corner",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, 20}, 0xFF112233);
         Float(r, new CControlUI, {0, 0, 20, kSide}, 0xFF445566);
       },
       false},
      {"a container without a colour whose children cover it",
       [](auto* r) {
         auto* middle = Float(r, new DuiLib::CContainerUI, kCoverAll, 0);
         Float(middle, new CControlUI, {0, 0, kSide, 25}, 0xFF112233);
         Float(middle, new CControlUI, {0, 25, kSide, kSide}, 0xFF445566);
       },
       true},
      {"a container without a colour whose child leaves a strip",
       [](auto* r) {
         auto* middle = Float(r, new DuiLib::CContainerUI, kCoverAll, 0);
         Float(middle, new CControlUI, {0, 0, kSide, 25}, 0xFF112233);
       },
       false},
      {"a button in its opaque colour",
       [](auto* r) { Float(r, new DuiLib::CButtonUI, kCoverAll, 0xFF112233); }, true},
      {"a disabled button in a translucent colour",
       [](auto* r) {
         auto* button = Float(r, new DuiLib::CButtonUI, kCoverAll, 0xFF112233);
         button->SetDisabledBkColor(0x40FFFFFF);
         button->SetEnabled(false);
       },
       false},
      {"a selected option in an opaque colour over a translucent one",
       [](auto* r) {
         auto* option = Float(r, new DuiLib::COptionUI, kCoverAll, 0x40112233);
         option->SetSelectedBkColor(0xFF445566);
         option->Selected(true, false);
       },
       true},
      {"a bubble with rounded corners",
       [](auto* r) {
         auto* bubble = Float(r, new DuiLib::CBubbleBoxUI, kCoverAll, 0xFF112233);
         bubble->SetAttribute(u"cornerradius", u"8");
       },
       false},
      {"an update inside the child on a DC clipped to it",
       [](auto* r) {
         Float(r, new CControlUI, {0, 0, kSide, 20}, 0xFF112233);
       },
       true, RECT{0, 0, kSide, 10}, RECT{0, 0, kSide, 10}},
      {"an update smaller than the child on a DC that may draw beyond it",
       [](auto* r) { Float(r, new CControlUI, kCoverAll, 0xFF112233); }, false,
       RECT{0, 0, kSide, 10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Painted every;
    {
      DuiLib::CPaintEveryBackground all;
      every = Paint(row.build, row.update, row.clip);
    }
    const Painted skipping = Paint(row.build, row.update, row.clip);
    EXPECT_EQ(every.fills, 1);
    EXPECT_EQ(skipping.fills, row.leftOut ? 0 : 1);
    EXPECT_EQ(skipping.pixels, every.pixels);
  }
}

}  // namespace
