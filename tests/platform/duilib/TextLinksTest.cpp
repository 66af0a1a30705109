// The running-text control in a real window: a click on one of its links sends "link" with
// the link's index, whose target GetLinkContent gives; a disabled control follows no link;
// and the render engine's text measure wraps within the width it is given.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;
using pt::test::UiPump;

namespace {

// The word after "a " up to the closing brace is the link's target, so link 0 leads to "pin_msg 5"
// and link 1 to "unpin_msg 7". The fixed name "txt" is what the log entries are matched by.
constexpr const char16_t* kTextLinksLayout =
    u"<Window size=\"300,120\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
    u"<VerticalLayout>"
    u"<Text name=\"txt\" height=\"60\" font=\"0\" align=\"left\" valign=\"top\" "
    u"text=\"See {a pin_msg 5}one{/a} and {a unpin_msg 7}two{/a}\"/>"
    u"</VerticalLayout></Window>";

// The links the window heard of, as "index target".
std::vector<std::string> FollowedLinks(const pt::test::CRichEditTestWindow& window, CTextUI* text) {
  std::vector<std::string> out;
  for (const std::string& line : window.log) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test. The prefix is nine characters long, and "link txt 1" therefore leaves "1" to be
    // read as the index.
    if (line.rfind("link txt ", 0) != 0) continue;
    const int index = std::stoi(line.substr(9));
    // The target is looked up now and not when the click came, so the control must still hold the
    // text that was clicked.
    out.push_back(std::to_string(index) + " " +
                  pt::Utf16ToUtf8(text->GetLinkContent(index).View()));
  }
  return out;
}

class TextLinks : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // Switched on before the window is made, so its text is laid out with the fixed metrics.
    // TearDown switches it off only after the window is gone.
    pt::testing::UseFixedMetrics(true);
    window_ = std::make_unique<pt::test::CRichEditTestWindow>(kTextLinksLayout);
  }
  void TearDown() override {
    // A test that failed early may have no open window, so both the object and its handle are
    // checked.
    if (window_ && window_->GetHWND()) DestroyWindow(window_->GetHWND());
    window_.reset();
    pt::testing::UseFixedMetrics(false);
    DesktopFixture::TearDown();
  }
  CTextUI* Text() { return window_->Find<CTextUI>(u"txt"); }
  // Finds the link rectangles by drawing the control's text again with its own position, font and
  // style. The count goes in as the room in the array, 8, and comes out as the number of links
  // found, so the control must be laid out first.
  std::vector<RECT> LinkAreas() {
    CTextUI* text = Text();
    RECT rc = text->GetPos();
    RECT rects[8];
    int count = 8;
    CRenderEngine::DrawHtmlText(window_->pm.GetPaintDC(), &window_->pm, rc, text->GetText(),
                                0xFF000000, rects, nullptr, &count, text->GetFont(),
                                text->GetTextStyle());
    return std::vector<RECT>(rects, rects + count);
  }
  // Presses and releases at the centre of the rectangle, after moving the mouse there. The pump at
  // the end delivers what the click posted before the caller reads the log.
  void Click(HWND hwnd, const RECT& r) {
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONDOWN);
    pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONUP);
    UiPump();
  }

  std::unique_ptr<pt::test::CRichEditTestWindow> window_;
};

}  // namespace

TEST_F(TextLinks, EachLinkSendsItsIndexAndOnlyWhileEnabled) {
  HWND hwnd = window_->Open();
  ASSERT_NE(hwnd, nullptr);
  UiPump();
  ASSERT_TRUE(Text()->IsShowHtml()) << "running text is always markup";
  const std::vector<RECT> links = LinkAreas();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(Text()->GetLinkCount(), 2);

  // The second link is clicked first, so the indexes must come from the place clicked and not from
  // the order of the clicks.
  Click(hwnd, links[1]);
  Click(hwnd, links[0]);
  EXPECT_EQ(FollowedLinks(*window_, Text()),
            (std::vector<std::string>{"1 unpin_msg 7", "0 pin_msg 5"}));

  // Without this the two earlier clicks would still be in the log and the check for an empty
  // result would fail.
  window_->log.clear();
  Text()->SetEnabled(false);
  Click(hwnd, links[0]);
  EXPECT_TRUE(FollowedLinks(*window_, Text()).empty()) << "a disabled control's links do not act";
  Text()->SetEnabled(true);
  Click(hwnd, links[0]);
  EXPECT_EQ(FollowedLinks(*window_, Text()), (std::vector<std::string>{"0 pin_msg 5"}));

  // With two links the valid indexes are 0 and 1; one step outside on either side gives an empty
  // string.
  EXPECT_EQ(Text()->GetLinkContent(-1), u"");
  EXPECT_EQ(Text()->GetLinkContent(2), u"");
}

TEST(TextMeasure, NewGetTextSizeWrapsWithinItsLimitAndIgnoresAlignment) {
  pt::testing::UseFixedMetrics(true);
  CPaintManagerUI pm;
  pm.AddFont(0, u"Segoe UI", 12, false);
  HDC dc = pm.GetPaintDC();
  // The font must be selected for the two measuring calls, and the previous one is put back before
  // the engine under test uses the same device context.
  HGDIOBJ old = SelectObject(dc, pm.GetFont(0));
  SIZE unit = {};
  GetTextExtentPoint32W(dc, u"a", 1, &unit);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  // The expected sizes are counted in these two units. That works because fixed metrics give each
  // character used here, the space included, the same width.
  const int a = unit.cx, h = tm.tmHeight;
  struct Case {
    const char* name;
    const char16_t* text;
    UINT style;
    int width;
    SIZE size;
  };
  // The text has 14 characters. Within 10 of them "aaaa bbbb" fits with 9 and "cccc" goes to a
  // second line, giving 9 by 2. Within 4 each word takes a line of its own, giving 4 by 3. A
  // single line ignores the limit and stays 14 wide.
  const Case cases[] = {
      {.name = "one line",
       .text = u"aaaa bbbb cccc",
       .style = DT_SINGLELINE,
       .width = 10 * a,
       .size = {14 * a, h}},
      {.name = "wrapped at the limit",
       .text = u"aaaa bbbb cccc",
       .style = DT_WORDBREAK,
       .width = 10 * a,
       .size = {9 * a, 2 * h}},
      {.name = "centred wraps the same",
       .text = u"aaaa bbbb cccc",
       .style = DT_WORDBREAK | DT_CENTER | DT_VCENTER,
       .width = 10 * a,
       .size = {9 * a, 2 * h}},
      {.name = "narrower",
       .text = u"aaaa bbbb cccc",
       .style = DT_WORDBREAK,
       .width = 4 * a,
       .size = {4 * a, 3 * h}},
      {.name = "nothing", .text = u"", .style = DT_WORDBREAK, .width = 10 * a, .size = {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The height of 9999 is far more than the text needs, so only the width limits it.
    const SIZE size =
        CRenderEngine::NewGetTextSize(dc, &pm, c.text, 0, c.style, RECT{0, 0, c.width, 9999});
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
  }
  // There is no fixture here to undo the switch. The checks above are EXPECTs, which do not end
  // the test, so this line is reached after a mismatch too.
  pt::testing::UseFixedMetrics(false);
}
