// The speech bubble: its attributes from a layout, its geometry for each arrow edge at 100 %
// and 150 %, its pixels (body, arrow, open corners, content inside the inset) and the
// post-paint notification.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

// The tests build one bubble from a line of layout, set what the markup leaves open (arrow
// direction, inset, position) and compare the control's answers or its drawing with fixed numbers.
// Build parses the markup, attaches the root to the paint manager and asks it for its bubble
// interface; it hands back null when parsing fails or the root is no bubble, so callers assert on
// the result first. The manager is a local of each test or row and has to outlive the pointer.
// Drawing goes to a recording DC, which is read as pixels or as a list of drawn items before it is
// deleted.
CBubbleBoxUI* Build(CPaintManagerUI& pm, const std::u16string& xml) {
  CDialogBuilder builder;
  CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &pm);
  if (!root) return nullptr;
  pm.AttachDialog(root);
  return static_cast<CBubbleBoxUI*>(root->GetInterface(u"BubbleBox"));
}

// Each edge has its own non-fatal check, so one failure reports all the wrong edges. The failure
// is reported at these lines and not at the caller's, which is why the looping tests name their
// row with SCOPED_TRACE.
void ExpectRect(const RECT& got, const RECT& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

TEST(BubbleBox, TakesItsAttributesFromTheLayout) {
  // The fields after attrs are what the getters must return. The rows with refused or corrected
  // values expect the same numbers as the "defaults" row, apart from smoothness 2.5, which is cut
  // to 1.0 and not refused.
  struct Row {
    const char* name;
    const char16_t* attrs;
    int dir, pos, indent, radius;
    float smoothness;
    RECT inset;
    DWORD color;
  } rows[] = {
      {"every attribute",
       u"inset=\"1,2,3,4\" arrowindent=\"8\" arrowdir=\"1\" arrowpos=\"20\" smoothness=\"0.25\" "
       u"cornerradius=\"6\" bkcolor=\"#FF00FF00\"",
       1,
       20,
       8,
       6,
       0.25f,
       {1, 2, 3, 4},
       0xFF00FF00},
      {"defaults", u"", -1, 0, 0, 0, 0.5f, {0, 0, 0, 0}, 0},
      {"a direction past the edges is none", u"arrowdir=\"4\"", -1, 0, 0, 0, 0.5f, {}, 0},
      {"below -1 is none too", u"arrowdir=\"-2\"", -1, 0, 0, 0, 0.5f, {}, 0},
      {"smoothness is kept within 0 and 1", u"smoothness=\"2.5\"", -1, 0, 0, 0, 1.0f, {}, 0},
      {"smoothness that is no number is refused", u"smoothness=\"soft\"", -1, 0, 0, 0, 0.5f, {}, 0},
      {"smoothness half a number is refused", u"smoothness=\"0.3x\"", -1, 0, 0, 0, 0.5f, {}, 0},
      {"smoothness nan is refused", u"smoothness=\"nan\"", -1, 0, 0, 0, 0.5f, {}, 0},
      {"negative radius and indent are none",
       u"cornerradius=\"-3\" arrowindent=\"-1\"",
       -1,
       0,
       0,
       0,
       0.5f,
       {},
       0},
      {"a position that is no number is refused", u"arrowpos=\"left\"", -1, 0, 0, 0, 0.5f, {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new manager for each row, so no attribute or DPI of one row can show in the next.
    CPaintManagerUI pm;
    CBubbleBoxUI* b = Build(pm, std::u16string(u"<BubbleBox ") + row.attrs + u"/>");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::u16string(b->GetClass()), u"BubbleBoxUI");
    EXPECT_EQ(b->GetArrowDir(), row.dir);
    EXPECT_EQ(b->GetArrowPos(), row.pos);
    EXPECT_EQ(b->GetArrowIndent(), row.indent);
    EXPECT_EQ(b->GetCornerRadius(), row.radius);
    EXPECT_FLOAT_EQ(b->GetSmoothness(), row.smoothness);
    ExpectRect(b->GetInset(), row.inset);
    EXPECT_EQ(b->GetBkColor(), row.color);
  }
}

// At 144 DPI a logical unit is 1.5 pixels. With true the numbers are pixels and are divided on the
// way in: 18, 30, 12 become 12, 20, 8. With false they are logical already and come back as given,
// whatever the DPI.
TEST(BubbleBox, AnInsetInPixelsIsKeptInLogicalUnits) {
  CPaintManagerUI pm;
  // The DPI has to be set before SetInset, because the conversion uses the scale in force at that
  // call.
  pm.SetDPI(144);
  CBubbleBoxUI* b = Build(pm, u"<BubbleBox/>");
  ASSERT_NE(b, nullptr);
  b->SetInset({18, 30, 12, 0}, true);
  ExpectRect(b->GetInset(), {12, 20, 8, 0});
  b->SetInset({18, 30, 12, 0}, false);
  ExpectRect(b->GetInset(), {18, 30, 12, 0});
}

// A 200 x 100 bubble (logical) at (10, 20) with an indent of 8 and the arrow's base from 40:
// the base is 24 long and the tip over its middle, at 52 along the edge.
TEST(BubbleBox, BodyAndTipForEachEdge) {
  // Body and tip are in pixels. The indent is taken off the arrow's edge only: on the left, 10 + 8
  // = 18 starts the body and the tip stays on the outer edge at x 10, with y 20 + 40 + 12 = 72. At
  // 150 % on the top edge the tip's x is 15 + 60 + 18 = 93. Without an arrow the tip is the
  // rectangle's top left corner.
  struct Row {
    const char* name;
    int dpi;
    int dir;
    RECT body;
    POINT tip;
  } rows[] = {
      {"left edge", 96, 0, {18, 20, 210, 120}, {10, 72}},
      {"top edge", 96, 1, {10, 28, 210, 120}, {62, 20}},
      {"right edge", 96, 2, {10, 20, 202, 120}, {210, 72}},
      {"bottom edge", 96, 3, {10, 20, 210, 112}, {62, 120}},
      {"no arrow: the body is the whole", 96, -1, {10, 20, 210, 120}, {10, 20}},
      // At 150 % the rectangle is (15, 30) to (315, 180), the indent 12, the base 60 + 36.
      {"top edge at 150 %", 144, 1, {15, 42, 315, 180}, {93, 30}},
      {"right edge at 150 %", 144, 2, {15, 30, 303, 180}, {315, 108}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    pm.SetDPI(row.dpi);
    CBubbleBoxUI* b = Build(pm, u"<BubbleBox arrowindent=\"8\" arrowpos=\"40\"/>");
    ASSERT_NE(b, nullptr);
    b->SetArrowDir(row.dir);
    // The attributes are logical while SetPos takes pixels, so the rectangle is scaled here by the
    // manager's own factor.
    b->SetPos(pm.GetDPIObj()->ToPixel(RECT{10, 20, 210, 120}));
    ExpectRect(b->GetBodyRect(), row.body);
    POINT tip = b->GetArrowTip();
    EXPECT_EQ(tip.x, row.tip.x);
    EXPECT_EQ(tip.y, row.tip.y);
  }
}

// The pixels of a 200 x 100 bubble at (0, 0), corner radius 10, the arrow's base from 40 with
// indent 8 (tip at 52), a content control filling the inset.
TEST(BubbleBox, DrawsTheBodyTheArrowAndTheContentInTheInset) {
  // Both colours are opaque and equal to those in the markup. A wanted value of 0 means a pixel
  // nothing was drawn on.
  const uint32_t green = 0xFF00C000, red = 0xFFC00000;
  struct Probe {
    int x, y;
    uint32_t want;
  };
  // The probes sit on both sides of a border. For the top edge, (52, 3) is in the arrow and (30,
  // 3) is beside it, above the body; (0, 8) is the body's open corner. With inset {10, 18, 10, 10}
  // the content covers 10 to 190 and 18 to 90, right and bottom excluded, so (189, 89) is its last
  // pixel and (190, 90) is bubble again.
  struct Row {
    const char* name;
    int dir;
    RECT inset;
    std::vector<Probe> probes;
  } rows[] = {
      {"arrow on the top edge",
       1,
       {10, 18, 10, 10},
       {{52, 3, green},
        {30, 3, 0},
        {0, 8, 0},
        {5, 50, green},
        {100, 12, green},
        {10, 18, red},
        {189, 89, red},
        {190, 90, green},
        {199, 99, 0}}},
      {"arrow on the bottom edge",
       3,
       {10, 10, 10, 18},
       {{52, 96, green}, {30, 96, 0}, {0, 0, 0}, {10, 10, red}, {189, 81, red}, {100, 88, green}}},
      {"arrow on the left edge",
       0,
       {18, 10, 10, 10},
       {{3, 52, green}, {3, 30, 0}, {7, 0, 0}, {18, 10, red}, {189, 89, red}, {12, 50, green}}},
      {"arrow on the right edge",
       2,
       {10, 10, 18, 10},
       {{196, 52, green}, {196, 30, 0}, {199, 0, 0}, {181, 89, red}, {186, 50, green}}},
      {"no arrow: corners open all round",
       -1,
       {10, 10, 10, 10},
       {{0, 0, 0}, {199, 0, 0}, {0, 99, 0}, {199, 99, 0}, {100, 2, green}, {10, 10, red}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    CBubbleBoxUI* b =
        Build(pm,
              u"<BubbleBox bkcolor=\"#FF00C000\" cornerradius=\"10\" arrowindent=\"8\" "
              u"arrowpos=\"40\" smoothness=\"0\">"
              u"<Control name=\"content\" bkcolor=\"#FFC00000\"/></BubbleBox>");
    ASSERT_NE(b, nullptr);
    b->SetArrowDir(row.dir);
    b->SetInset(row.inset);
    // SetPos lays out the child as well, so it comes after the direction and the inset and before
    // the content's position is read.
    b->SetPos({0, 0, 200, 100});
    CControlUI* content = pm.FindControl(u"content");
    ExpectRect(content->GetPos(),
               {row.inset.left, row.inset.top, 200 - row.inset.right, 100 - row.inset.bottom});
    HDC dc = pt::CreateRecordingDC(200, 100, 96);
    b->DoPaint(dc, {0, 0, 200, 100});
    pt::Image image = pt::ImageFromDc(dc);
    for (const Probe& p : row.probes) {
      SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
      // On failure the pixel found is printed in hex, so that its colour channels can be read.
      EXPECT_EQ(image.Pixel(p.x, p.y), p.want) << std::hex << image.Pixel(p.x, p.y);
    }
    DeleteDC(dc);
  }
}

// The markup gives no background colour, so it stays 0. An arrow direction and an indent alone
// must not put even an invisible item into the DC, which a look at the pixels would miss.
TEST(BubbleBox, ATransparentColourDrawsNothing) {
  CPaintManagerUI pm;
  CBubbleBoxUI* b = Build(pm, u"<BubbleBox arrowdir=\"1\" arrowindent=\"8\"/>");
  ASSERT_NE(b, nullptr);
  b->SetPos({0, 0, 50, 50});
  HDC dc = pt::CreateRecordingDC(50, 50, 96);
  b->DoPaint(dc, {0, 0, 50, 50});
  EXPECT_TRUE(pt::testing::DisplayList(dc).empty());
  DeleteDC(dc);
}

// After the bubble and its children, the bubble's own delegates hear "control_post" with
// the DC and the bubble's rectangle; the window's notifiers do not.
struct PostPaintRecorder : INotifyUI {
  // Names of all notifications that reach the window's notifier; the test wants it still empty at
  // the end.
  std::vector<std::u16string> notified;
  void Notify(TNotifyUI& msg) override { notified.push_back(msg.sType.GetData()); }
};

struct PostPaintHandler {
  // Must be set before the first paint, because OnNotify compares with it and reads its display
  // list.
  HDC expectedDc = nullptr;
  std::vector<RECT> rects;
  // Length of the display list at the moment of the notification. If it equals the length after
  // DoPaint, nothing was drawn later.
  size_t itemsBefore = 0;
  bool OnNotify(void* param) {
    auto* msg = static_cast<TNotifyUI*>(param);
    // Other notifications pass through the same delegate and are not counted.
    if (msg->sType != DUI_MSGTYPE_CONTROLPOST) return true;
    EXPECT_EQ(reinterpret_cast<HDC>(msg->wParam), expectedDc);
    // The rectangle is copied, since lParam is only a pointer and the test looks at the values
    // after the paint is over.
    rects.push_back(*reinterpret_cast<const RECT*>(msg->lParam));
    itemsBefore = pt::testing::DisplayList(expectedDc).size();
    return true;
  }
};

TEST(BubbleBox, PostPaintComesAfterTheContentWithTheDcAndRect) {
  CPaintManagerUI pm;
  PostPaintRecorder recorder;
  pm.AddNotifier(&recorder);
  CBubbleBoxUI* b = Build(pm,
                          u"<BubbleBox bkcolor=\"#FFFFFFFF\" inset=\"4,4,4,4\">"
                          u"<Control bkcolor=\"#FF0000FF\"/></BubbleBox>");
  ASSERT_NE(b, nullptr);
  b->SetPos({5, 6, 105, 56});
  PostPaintHandler handler;
  b->OnNotify += MakeDelegate(&handler, &PostPaintHandler::OnNotify);
  HDC dc = pt::CreateRecordingDC(120, 70, 96);
  handler.expectedDc = dc;
  b->DoPaint(dc, {0, 0, 120, 70});
  ASSERT_EQ(handler.rects.size(), 1u);
  ExpectRect(handler.rects[0], {5, 6, 105, 56});
  // The bubble's picture and the content's fill were drawn before.
  EXPECT_EQ(handler.itemsBefore, pt::testing::DisplayList(dc).size());
  EXPECT_GE(handler.itemsBefore, 2u);
  // Outside the paint rectangle nothing is painted or told.
  b->DoPaint(dc, {200, 200, 300, 300});
  EXPECT_EQ(handler.rects.size(), 1u);
  EXPECT_TRUE(recorder.notified.empty());
  DeleteDC(dc);
}

}  // namespace
