// The progress bar's value, range and fore image, and the text control's markup links.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

// Builds progress bars from XML, gives them a 200 by 10 rectangle and paints their status image
// into a recording device context, whose display list then shows what was drawn and from which
// part of the source image. Value changes travel through the paint manager to a notifier that
// keeps just the message types. The text test stands apart: it needs no manager and reads the
// links straight from the markup.
class Notices : public INotifyUI {
 public:
  void Notify(TNotifyUI& msg) override { types.push_back(msg.sType); }
  std::vector<CDuiString> types;
};

TEST(Progress, ValueChangesNotifyAndTheForeImageIsCut) {
  CPaintManagerUI pm;
  Notices notices;
  pm.AddNotifier(&notices);
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><Progress name=\"p\" min=\"0\" max=\"200\" value=\"50\" foreimage=\"fore\"/>"
      u"</Window>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  auto* progress = static_cast<CProgressUI*>(root->GetInterface(u"Progress"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->GetValue(), 50);
  EXPECT_EQ(progress->GetMaxValue(), 200);
  // The image is half as wide as the bar, so a destination width of 100 must pair with a source
  // width of 50; with equal widths the two could not be told apart.
  pm.AddImage(u"fore", pt::BitmapFromImage(pt::Image(100, 10)), 100, 10, true);
  progress->SetPos({0, 0, 200, 10});

  notices.types.clear();
  // The value is 50 already, so nothing may be told.
  progress->SetValue(50);
  EXPECT_TRUE(notices.types.empty());
  progress->SetValue(100);
  ASSERT_EQ(notices.types.size(), 1u);
  EXPECT_EQ(notices.types[0], DUI_MSGTYPE_VALUECHANGED);

  struct Row {
    const char* name;
    int value;
    bool horizontal;
    RECT dest, source;
  } rows[] = {
      {"half, horizontal", 100, true, {0, 0, 100, 10}, {0, 0, 50, 10}},
      {"above the maximum: all", 900, true, {0, 0, 200, 10}, {0, 0, 100, 10}},
      {"half, vertical from the bottom", 100, false, {0, 5, 200, 10}, {0, 5, 100, 10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    progress->SetHorizontal(row.horizontal);
    progress->SetValue(row.value);
    HDC dc = pt::CreateRecordingDC(200, 10, 96);
    progress->PaintStatusImage(dc);
    auto items = pt::testing::DisplayList(dc);
    ASSERT_EQ(items.size(), 1u);
    // The left and bottom edges are the same in all rows, so only the edges the value moves are
    // compared.
    EXPECT_EQ(items[0].rect.top, row.dest.top);
    EXPECT_EQ(items[0].rect.right, row.dest.right);
    EXPECT_EQ(items[0].source.top, row.source.top);
    EXPECT_EQ(items[0].source.right, row.source.right);
    DeleteDC(dc);
  }
  // Nothing for no progress or an empty range.
  for (auto [min, max, value] : {std::tuple{0, 200, 0}, std::tuple{5, 5, 5}}) {
    progress->SetMinValue(min);
    progress->SetMaxValue(max);
    progress->SetValue(value);
    HDC dc = pt::CreateRecordingDC(200, 10, 96);
    progress->PaintStatusImage(dc);
    EXPECT_TRUE(pt::testing::DisplayList(dc).empty());
    DeleteDC(dc);
  }
  // The notifier is declared after the manager and destroyed before it, so it has to be taken off
  // first.
  pm.RemoveNotifier(&notices);
}

// The fore colour fills the covered share under the fore image, and alone without one.
TEST(Progress, ForeColourFillsTheCoveredShare) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><Progress name=\"p\" max=\"100\" value=\"25\" forecolor=\"#FF0E71EB\"/>"
      u"</Window>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  auto* progress = static_cast<CProgressUI*>(root->GetInterface(u"Progress"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->GetForeColor(), 0xFF0E71EBu);
  progress->SetPos({0, 0, 200, 10});
  // Each call paints into a fresh context, and the list is read before that context is deleted.
  auto paint = [&] {
    HDC dc = pt::CreateRecordingDC(200, 10, 96);
    progress->PaintStatusImage(dc);
    auto items = pt::testing::DisplayList(dc);
    DeleteDC(dc);
    return items;
  };
  auto items = paint();
  ASSERT_EQ(items.size(), 1u);
  // 25 of 100 across a bar 200 wide ends at 50.
  EXPECT_EQ(items[0].rect.right, 50);
  // The attribute is ARGB but the recorded colour is a COLORREF, hence RGB() from the same three
  // bytes.
  EXPECT_EQ(items[0].color, RGB(0x0E, 0x71, 0xEB));

  pm.AddImage(u"fore", pt::BitmapFromImage(pt::Image(100, 10)), 100, 10, true);
  progress->SetForeImage(u"fore");
  progress->SetForeColor(0xFFBABACC);
  items = paint();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].color, RGB(0xBA, 0xBA, 0xCC)) << "the colour first, under the image";
  EXPECT_EQ(items[1].rect.right, 50);

  progress->SetValue(0);
  EXPECT_TRUE(paint().empty());
}

TEST(Text, CountsAndReadsItsLinks) {
  CTextUI text;
  text.SetText(u"one {a http://a}A{/a} two {a}b{/a}");
  EXPECT_EQ(text.GetLinkCount(), 2);
  EXPECT_EQ(text.GetLinkContent(0), u"http://a");
  // A link without a target of its own answers its text.
  EXPECT_EQ(text.GetLinkContent(1), u"b");
  // An index past the last link gives an empty string.
  EXPECT_TRUE(text.GetLinkContent(2).IsEmpty());
  EXPECT_NE(text.GetTextStyle() & DT_WORDBREAK, 0u);
  EXPECT_NE(text.GetInterface(u"Text"), nullptr);
  EXPECT_NE(text.GetInterface(u"Label"), nullptr);
}

}  // namespace
