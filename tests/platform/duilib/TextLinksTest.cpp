// The running-text control in a real window: a click on one of its links sends "link" with
// the link's index, whose target GetLinkContent gives; a disabled control follows no link;
// and the render engine's text measure wraps within the width it is given.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;
using pt::test::UiPump;

namespace {

constexpr const char16_t* kTextLinksLayout =
    u"<Window size=\"300,120\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
    u"<VerticalLayout>"
    u"<Text name=\"txt\" height=\"60\" font=\"0\" align=\"left\" valign=\"top\" "
    u"text=\"See {a pin_msg 5}one{/a} and {a unpin_msg 7}two{/a}\"/>"
    u"</VerticalLayout></Window>";

class CTextLinksWindow : public CWindowWnd, public INotifyUI {
 public:
  explicit CTextLinksWindow(std::vector<std::string>& log) : m_log(log) {}
  LPCTSTR GetWindowClassName() const override { return u"TextLinksTestWindow"; }
  void Notify(TNotifyUI& msg) override {
    if (msg.sType != DUI_MSGTYPE_LINK) return;
    auto* text = static_cast<CTextUI*>(msg.pSender->GetInterface(u"Text"));
    m_log.push_back(
        std::to_string(msg.wParam) + " " +
        (text ? pt::Utf16ToUtf8(text->GetLinkContent(static_cast<int>(msg.wParam)).View())
              : std::string("?")));
  }
  CPaintManagerUI pm;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(kTextLinksLayout, nullptr, nullptr, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::vector<std::string>& m_log;
};

class TextLinks : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::UseFixedMetrics(true);
  }
  void TearDown() override {
    pt::testing::UseFixedMetrics(false);
    DesktopFixture::TearDown();
  }
  HWND Open() {
    window_ = new CTextLinksWindow(log_);
    HWND hwnd = window_->Create(nullptr, u"text", WS_POPUP, 0, 0, 0, 300, 120);
    if (!hwnd) return nullptr;
    window_->ShowWindow(true);
    UiPump();
    return hwnd;
  }
  CTextUI* Text() { return static_cast<CTextUI*>(window_->pm.FindControl(u"txt")); }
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
  void Click(HWND hwnd, const RECT& r) {
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONDOWN);
    pt::testing::MouseButton(hwnd, x, y, WM_LBUTTONUP);
    UiPump();
  }

  std::vector<std::string> log_;
  CTextLinksWindow* window_ = nullptr;
};

}  // namespace

TEST_F(TextLinks, EachLinkSendsItsIndexAndOnlyWhileEnabled) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(Text()->IsShowHtml()) << "running text is always markup";
  const std::vector<RECT> links = LinkAreas();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(Text()->GetLinkCount(), 2);

  Click(hwnd, links[1]);
  Click(hwnd, links[0]);
  EXPECT_EQ(log_, (std::vector<std::string>{"1 unpin_msg 7", "0 pin_msg 5"}));

  log_.clear();
  Text()->SetEnabled(false);
  Click(hwnd, links[0]);
  EXPECT_TRUE(log_.empty()) << "a disabled control's links do not act";
  Text()->SetEnabled(true);
  Click(hwnd, links[0]);
  EXPECT_EQ(log_, (std::vector<std::string>{"0 pin_msg 5"}));

  EXPECT_EQ(Text()->GetLinkContent(-1), u"");
  EXPECT_EQ(Text()->GetLinkContent(2), u"");
  DestroyWindow(hwnd);
}

TEST(TextMeasure, NewGetTextSizeWrapsWithinItsLimitAndIgnoresAlignment) {
  pt::testing::UseFixedMetrics(true);
  CPaintManagerUI pm;
  pm.AddFont(0, u"Segoe UI", 12, false);
  HDC dc = pm.GetPaintDC();
  HGDIOBJ old = SelectObject(dc, pm.GetFont(0));
  SIZE unit = {};
  GetTextExtentPoint32W(dc, u"a", 1, &unit);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  const int a = unit.cx, h = tm.tmHeight;
  struct Case {
    const char* name;
    const char16_t* text;
    UINT style;
    int width;
    SIZE size;
  };
  const Case cases[] = {
      {"one line", u"aaaa bbbb cccc", DT_SINGLELINE, 10 * a, {14 * a, h}},
      {"wrapped at the limit", u"aaaa bbbb cccc", DT_WORDBREAK, 10 * a, {9 * a, 2 * h}},
      {"centred wraps the same",
       u"aaaa bbbb cccc",
       DT_WORDBREAK | DT_CENTER | DT_VCENTER,
       10 * a,
       {9 * a, 2 * h}},
      {"narrower", u"aaaa bbbb cccc", DT_WORDBREAK, 4 * a, {4 * a, 3 * h}},
      {"nothing", u"", DT_WORDBREAK, 10 * a, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SIZE size =
        CRenderEngine::NewGetTextSize(dc, &pm, c.text, 0, c.style, RECT{0, 0, c.width, 9999});
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
  }
  pt::testing::UseFixedMetrics(false);
}
