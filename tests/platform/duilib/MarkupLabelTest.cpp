// A markup label in a real window, driven by injected input: a click on a link sends "link"
// and then the link message to the window, handlers may destroy the window meanwhile, Tab
// brings the focus to the links with the focus frame, and the label sizes itself to its text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;
using pt::test::UiPressKey;
using pt::test::UiPump;

namespace {

// The layout has two links: the first names a target, the second has none and so falls back to its
// own text. The label is 60 high and the button 30, so a point at y = 100 lies below both. The
// tests use that point as neutral ground.
constexpr const char16_t* kMarkupLayout =
    u"<Window size=\"300,120\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
    u"<VerticalLayout>"
    u"<Label name=\"lb_html\" height=\"60\" font=\"0\" showhtml=\"true\" "
    u"align=\"left,multiline\" valign=\"top\" customize_acc_role=\"link\" "
    u"text=\"Read {a http://t}the terms{/a} or {a}help{/a}\"/>"
    u"<Button name=\"btn_other\" height=\"30\" text=\"Other\"/>"
    u"</VerticalLayout></Window>";

// Picks the handler, if there is one, that destroys the window while the click is still being
// processed.
enum class DestroyOn { Nothing, LinkNotify, LinkMessage };

// Deletes itself when its window goes, as the module's windows do, so a handler that destroys
// the window also destroys the label under the click.
class CMarkupWindow : public CWindowWnd, public INotifyUI {
 public:
  // The log is held by reference and belongs to the fixture, so its entries can still be read
  // after the window object has deleted itself.
  CMarkupWindow(std::vector<std::string>& log, DestroyOn destroyOn)
      : m_log(log), m_destroyOn(destroyOn) {}
  LPCTSTR GetWindowClassName() const override { return u"MarkupTestWindow"; }
  // Other notifications are ignored. The entry is written before DestroyWindow, and no member is
  // touched after that call, because destroying the window ends in OnFinalMessage, which deletes
  // this object.
  void Notify(TNotifyUI& msg) override {
    if (msg.sType != DUI_MSGTYPE_LINK) return;
    m_log.push_back("link " + pt::Utf16ToUtf8(msg.pSender->GetName().View()) + " " +
                    std::to_string(msg.wParam));
    if (m_destroyOn == DestroyOn::LinkNotify) DestroyWindow(m_hWnd);
  }
  CPaintManagerUI pm;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(kMarkupLayout, nullptr, nullptr, &pm);
      // Returning -1 from WM_CREATE makes Windows abandon the creation, so a layout that fails to
      // build reaches the test as a null window handle.
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      return 0;
    }
    // wParam carries the label that was clicked and lParam the zero-based link index. The pointer
    // is compared with the label found by name, so a wrong sender shows up in the log as "from ?".
    if (uMsg == UIMSG_LINKCLICK) {
      CControlUI* label = pm.FindControl(u"lb_html");
      m_log.push_back(std::string("message ") +
                      (wParam == reinterpret_cast<WPARAM>(label) ? "from lb_html " : "from ? ") +
                      std::to_string(lParam));
      if (m_destroyOn == DestroyOn::LinkMessage) DestroyWindow(m_hWnd);
      return 0;
    }
    // The paint manager may call Notify from inside MessageHandler, and Notify may delete this
    // object. The weak pointer is a local, so it can still be asked afterwards whether the object
    // exists. If it has expired, the code returns without reaching the base class, which would use
    // freed memory.
    std::weak_ptr<char> alive = m_alive;
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    if (alive.expired()) return 0;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
  // The object must therefore be created with new, and pointers to it dangle once the window is
  // destroyed.
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::vector<std::string>& m_log;
  DestroyOn m_destroyOn;
  // This object holds the only shared owner, so weak pointers taken from it expire exactly when
  // the object is destroyed. The char's value is not used.
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};

class MarkupLabel : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::UseFixedMetrics(true);
  }
  void TearDown() override {
    pt::testing::UseFixedMetrics(false);
    DesktopFixture::TearDown();
  }
  // The window frees itself, so window_ is only a borrowed pointer and must not be used after the
  // window is gone. WS_POPUP without a border gives a client area of the full 300 by 120, so
  // layout coordinates can serve directly as mouse coordinates.
  HWND Open(DestroyOn destroyOn = DestroyOn::Nothing) {
    window_ = new CMarkupWindow(log_, destroyOn);
    HWND hwnd = window_->Create(nullptr, u"markup", WS_POPUP, 0, 0, 0, 300, 120);
    if (!hwnd) return nullptr;
    window_->ShowWindow(true);
    UiPump();
    return hwnd;
  }
  CLabelUI* Label() { return static_cast<CLabelUI*>(window_->pm.FindControl(u"lb_html")); }
  // The areas of the label's links, as the render engine reports them for its text rect.
  std::vector<RECT> LinkAreas() {
    CLabelUI* label = Label();
    RECT rc = label->GetPos();
    RECT rects[8];
    int count = 8;
    CRenderEngine::DrawHtmlText(window_->pm.GetPaintDC(), &window_->pm, rc, label->GetText(),
                                0xFF000000, rects, nullptr, &count, label->GetFont(),
                                label->GetTextStyle());
    return std::vector<RECT>(rects, rects + count);
  }
  static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  std::vector<std::string> log_;
  CMarkupWindow* window_ = nullptr;
};

}  // namespace

TEST_F(MarkupLabel, AClickOnALinkSendsLinkThenTheLinkMessage) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  std::vector<RECT> links = LinkAreas();
  ASSERT_EQ(links.size(), 2u);
  const POINT first = Centre(links[0]), second = Centre(links[1]);
  // Taking the top of the first link keeps this point on the same text line, while x = 2 puts it
  // before the link starts.
  const POINT plain = {2, links[0].top + 2};  // on "Read"
  const POINT outside = {2, 100};             // below the label
  struct Row {
    const char* name;
    POINT down;
    POINT up;
    std::vector<std::string> log;
  };
  // A click counts only when press and release fall on the same link. The first two rows meet that
  // and expect the notification before the message; the other four break it in different ways and
  // expect an empty log.
  const Row rows[] = {
      {"press and release on the first link",
       first,
       first,
       {"link lb_html 0", "message from lb_html 0"}},
      {"the second link has its own index",
       second,
       second,
       {"link lb_html 1", "message from lb_html 1"}},
      {"text outside the links", plain, plain, {}},
      {"released off the link", first, plain, {}},
      {"released on another link", first, second, {}},
      {"pressed elsewhere, released on the link", outside, first, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    pt::testing::MoveMouse(hwnd, row.down.x, row.down.y);
    pt::testing::MouseButton(hwnd, row.down.x, row.down.y, WM_LBUTTONDOWN);
    pt::testing::MoveMouse(hwnd, row.up.x, row.up.y);
    pt::testing::MouseButton(hwnd, row.up.x, row.up.y, WM_LBUTTONUP);
    UiPump();
    EXPECT_EQ(log_, row.log);
  }
  // The first link gives its target, the second its text because it has no target, and an index
  // past the last link gives an empty string.
  EXPECT_EQ(Label()->GetLinkContent(0), u"http://t");
  EXPECT_EQ(Label()->GetLinkContent(1), u"help");
  EXPECT_EQ(Label()->GetLinkContent(2), u"");
  DestroyWindow(hwnd);
}

TEST_F(MarkupLabel, AHandlerMayDestroyTheWindowUnderTheClick) {
  struct Row {
    const char* name;
    DestroyOn destroyOn;
    std::vector<std::string> log;
  };
  // When the notification handler destroys the window, no message follows, so the log ends after
  // one entry. When the message handler does it, both entries are already written.
  const Row rows[] = {
      {"on the link notification", DestroyOn::LinkNotify, {"link lb_html 0"}},
      {"on the link message", DestroyOn::LinkMessage, {"link lb_html 0", "message from lb_html 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    // Each row needs a new window, because the click in the row before has destroyed the last one.
    HWND hwnd = Open(row.destroyOn);
    ASSERT_NE(hwnd, nullptr);
    POINT at = Centre(LinkAreas()[0]);
    pt::testing::MoveMouse(hwnd, at.x, at.y);
    pt::testing::Click(hwnd, at.x, at.y);
    UiPump();
    // The check goes through the handle, since window_ points to a deleted object by now.
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(log_, row.log);
  }
}

TEST_F(MarkupLabel, TabFocusesTheLinksWithTheFocusFrameAndReturnFollowsOne) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  CLabelUI* label = Label();
  // The tab stop comes from the links in the markup; the layout does not ask for it.
  EXPECT_NE(label->GetControlFlags() & UIFLAG_TABSTOP, 0u);
  pt::testing::ClearAccNotices();
  UiPressKey(hwnd, VK_TAB);
  ASSERT_EQ(window_->pm.GetFocus(), label);
  EXPECT_EQ(label->GetFocusedLink(), 0);
  EXPECT_TRUE(window_->pm.IsFocusIndicatorOn());

  // The focus frame goes around the focused link only, and only while the indicator is on.
  RECT link = LinkAreas()[0];
  // Paints the label into a recording surface and keeps just the frame rectangles, so each call
  // shows the state at that moment.
  auto frames = [&] {
    HDC dc = pt::CreateRecordingDC(300, 120, 96);
    label->DoPaint(dc, label->GetPos());
    std::vector<RECT> out;
    for (const auto& item : pt::testing::DisplayList(dc))
      if (item.kind == pt::DisplayKind::FrameRect) out.push_back(item.rect);
    DeleteDC(dc);
    return out;
  };
  auto shown = frames();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].left, link.left);
  EXPECT_EQ(shown[0].right, link.right);
  // Turning the indicator off hides the frame but leaves the focus in place, and Return further
  // down still follows the link.
  window_->pm.SetNeedFocusIndicator(false);
  EXPECT_TRUE(frames().empty());

  // Accessibility clients heard of the focus, with the custom role and the plain text.
  const auto notices = pt::testing::AccNotices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().kind, EAccNotice::GotFocus);
  EXPECT_EQ(notices.back().control, label);
  EXPECT_EQ(notices.back().hWnd, hwnd);
  EXPECT_EQ(notices.back().role, ROLE_SYSTEM_LINK);
  EXPECT_EQ(notices.back().name, u"Read the terms or help");

  log_.clear();
  // Return takes the same route as a mouse click: notification first, then message, both with the
  // focused link's index.
  UiPressKey(hwnd, VK_RETURN);
  EXPECT_EQ(log_, (std::vector<std::string>{"link lb_html 0", "message from lb_html 0"}));
  // A label without links is no tab stop.
  label->SetText(u"{b}no links{/b}");
  EXPECT_EQ(label->GetControlFlags() & UIFLAG_TABSTOP, 0u);
  DestroyWindow(hwnd);
}

TEST_F(MarkupLabel, HoveringALinkPaintsItInTheHoverColour) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  CLabelUI* label = Label();
  // Collects the colour of every painted run that reads "the terms". Comparing with a one-element
  // vector also checks that the link is painted once and in one piece.
  auto linkColours = [&] {
    HDC dc = pt::CreateRecordingDC(300, 120, 96);
    label->DoPaint(dc, label->GetPos());
    std::vector<COLORREF> out;
    for (const auto& item : pt::testing::TextItems(dc))
      if (item.text == u"the terms") out.push_back(item.color);
    DeleteDC(dc);
    return out;
  };
  const DWORD rest = window_->pm.GetDefaultLinkFontColor();
  const DWORD hot = window_->pm.GetDefaultLinkHoverFontColor();
  // The manager's colours hold red in the higher byte and blue in the lowest, while COLORREF is
  // the other way round. For example, 0xFF112233 becomes RGB(0x11, 0x22, 0x33), stored as
  // 0x00332211, and the alpha byte is dropped.
  auto rgb = [](DWORD c) { return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); };
  EXPECT_EQ(linkColours(), std::vector<COLORREF>{rgb(rest)});
  POINT at = Centre(LinkAreas()[0]);
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  UiPump();
  EXPECT_EQ(linkColours(), std::vector<COLORREF>{rgb(hot)});
  // Moving below the label ends the hover, so the resting colour must return.
  pt::testing::MoveMouse(hwnd, 2, 100);
  UiPump();
  EXPECT_EQ(linkColours(), std::vector<COLORREF>{rgb(rest)});
  DestroyWindow(hwnd);
}

// Sizing without a window: the label measures on its manager's surface.
TEST(MarkupLabelSize, AutoSizedLabelsFitTheirMarkupAndAgreeWithCalculateControlSize) {
  pt::testing::UseFixedMetrics(true);
  CPaintManagerUI pm;
  pm.AddFont(0, u"Segoe UI", 12, false);
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><VerticalLayout>"
      u"<Label name=\"wrapped\" font=\"0\" showhtml=\"true\" align=\"left,multiline\" "
      u"autoheight=\"true\" textpadding=\"2,3,4,5\" text=\"aaaa {b}bbbb{/b} cccc\"/>"
      u"<HorizontalLayout height=\"30\"><Label name=\"wide\" font=\"0\" showhtml=\"true\" "
      u"autowidth=\"true\" textpadding=\"1,0,1,0\" text=\"{b}ab{/b}{n}cd\"/></HorizontalLayout>"
      u"</VerticalLayout></Window>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  SIZE unit = {};
  HDC dc = pm.GetPaintDC();
  HGDIOBJ old = SelectObject(dc, pm.GetFont(0));
  // With fixed metrics one character's width serves as the unit for the whole test, bold text
  // included, so the expected sizes are plain multiples of it.
  GetTextExtentPoint32W(dc, u"a", 1, &unit);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  // The paint surface belongs to the manager, so its earlier font is put back before the layout
  // uses it.
  SelectObject(dc, old);
  const int a = unit.cx, h = tm.tmHeight;
  // The extra 6 is the left and right padding of the first label, 2 + 4, which leaves exactly ten
  // characters of room.
  root->SetPos({0, 0, 10 * a + 6, 400});

  auto* wrapped = static_cast<CLabelUI*>(pm.FindControl(u"wrapped"));
  // 10 units of text room: "aaaa bbbb" / "cccc", plus the padding.
  EXPECT_EQ(wrapped->GetHeight(), 2 * h + 8);
  // This call takes and returns the bare text size without padding. The width is that of the
  // longest line, the nine characters of "aaaa bbbb", and the height of 0 passed in sets no limit.
  SIZE calc = wrapped->CalculateControlSize({10 * a, 0});
  EXPECT_EQ(calc.cx, 9 * a);
  EXPECT_EQ(calc.cy, 2 * h);
  // With room for four characters each word gets its own line, which makes three.
  EXPECT_EQ(wrapped->CalculateControlSize({4 * a, 0}).cy, 3 * h);
  // The size asked for with the room as the width: the same as the layout gave.
  SIZE estimated = wrapped->EstimateSize({10 * a + 6, 9999});
  EXPECT_EQ(estimated.cy, 2 * h + 8);

  // A single-line label with autowidth ignores breaks: "abcd" plus its padding.
  auto* wide = static_cast<CLabelUI*>(pm.FindControl(u"wide"));
  EXPECT_EQ(wide->GetWidth(), 4 * a + 2);
  // Accessibility reads the markup as plain text.
  EXPECT_EQ(wide->GetAccText(), u"ab\ncd");
  EXPECT_EQ(wide->GetAccRole(), ROLE_SYSTEM_STATICTEXT);
  pt::testing::UseFixedMetrics(false);
}

// A card's file name and description: the font of the window's table, italic and colour of
// the markup are what is painted; a colour that is no colour and a stray closer paint as text.
TEST(MarkupLabelLook, FontItalicAndColourOfTheMarkupArePainted) {
  pt::testing::UseFixedMetrics(true);
  CPaintManagerUI pm;
  pm.AddFont(0, u"Segoe UI", 12, false);
  // The last argument makes this font bold, so the painted weight shows whether the markup picked
  // font 3 over the label's own font 0.
  pm.AddFont(3, u"Segoe UI", 14, true);
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><VerticalLayout><Label name=\"lb\" font=\"0\" showhtml=\"true\" height=\"40\" "
      u"textcolor=\"#FF000000\"/></VerticalLayout></Window>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  // No window drives the layout here, so the position is set by hand to give the label a rectangle
  // to paint in.
  root->SetPos({0, 0, 400, 40});
  auto* label = static_cast<CLabelUI*>(pm.FindControl(u"lb"));
  struct Painted {
    std::u16string text;
    COLORREF color;
    bool italic;
    int weight;
  };
  // Returns the text runs in the order they were painted, one for each change of style.
  auto paint = [&](const char16_t* markup) {
    label->SetText(markup);
    HDC dc = pt::CreateRecordingDC(400, 40, 96);
    label->DoPaint(dc, label->GetPos());
    std::vector<Painted> out;
    for (const auto& item : pt::testing::TextItems(dc))
      out.push_back({item.text, item.color, item.font.italic, item.font.weight});
    DeleteDC(dc);
    return out;
  };
  const auto styled = paint(u"{f 3}{i}{c #232333}name{/c}{/i}{/f} {c #747487}desc{/c}");
  // The three runs are "name", the space between the two styled parts, and "desc", which is why
  // the description is at index 2.
  ASSERT_EQ(styled.size(), 3u);
  EXPECT_EQ(styled[0].text, u"name");
  EXPECT_EQ(styled[0].color, RGB(0x23, 0x23, 0x33));
  EXPECT_TRUE(styled[0].italic);
  EXPECT_EQ(styled[0].weight, FW_BOLD) << "font 3 of the table";
  EXPECT_EQ(styled[2].text, u"desc");
  EXPECT_EQ(styled[2].color, RGB(0x74, 0x74, 0x87));
  EXPECT_FALSE(styled[2].italic);
  // G is not a hex digit, so the opening tag stays text. That leaves the closing tag without a
  // partner, and the whole string is painted as one run.
  const auto literal = paint(u"{c #12345G}x{/c}");
  ASSERT_EQ(literal.size(), 1u);
  EXPECT_EQ(literal[0].text, u"{c #12345G}x{/c}");
  EXPECT_EQ(literal[0].color, RGB(0, 0, 0)) << "the label's own colour";
  pt::testing::UseFixedMetrics(false);
}
