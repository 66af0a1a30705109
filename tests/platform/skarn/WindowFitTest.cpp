// The window base's fitting helpers: the height a label's text needs at a width, and the
// window's width taken from its content. Texts are measured with the fixed-metrics engine
// (a font of 10 gives 6-pixel characters and 12-pixel lines).

#include <gtest/gtest.h>

#include <string>

#include "TestResources.h"
#include "duilib/UIlib.h"
#include "skarn/Globals.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr UINT kLayout = 60010;

class CFitWindow : public Skarn::CKUIWindowBaseImpl {
 public:
  LPCTSTR GetWindowClassName() const override { return u"SkarnFitTestWindow"; }
  UINT GetSkinRes() override { return kLayout; }
};

class WindowFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(skarn_test::UseResourceLibrary());
    pt::testing::UseFixedMetrics(true);
  }
  void TearDown() override {
    if (window_.GetHWND()) DestroyWindow(window_.GetHWND());
    Skarn::g_qel_xml.clear();
    pt::testing::UseFixedMetrics(false);
  }
  HWND Create(const std::u16string& layout, DWORD style = WS_POPUP) {
    Skarn::g_qel_xml[kLayout] = layout;
    return window_.Create(nullptr, u"fit", style, 0, 40, 30, 0, 0);
  }
  static RECT ClientRect(HWND hwnd) {
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hwnd, &rc);
    return rc;
  }
  static RECT WindowRect(HWND hwnd) {
    RECT rc = {0, 0, 0, 0};
    GetWindowRect(hwnd, &rc);
    return rc;
  }

  CFitWindow window_;
};

TEST_F(WindowFit, ControlFitHeightIsTheTextHeightAtTheWidthWithTheTextPadding) {
  ASSERT_NE(Create(u"<Window size=\"300,200\"><Font id=\"0\" name=\"Segoe UI\" size=\"10\"/>"
                   u"<VerticalLayout><Label name=\"lb\" font=\"0\" align=\"left,multiline\" "
                   u"textpadding=\"4,2,4,3\"/><Control name=\"plain\"/></VerticalLayout></Window>"),
            nullptr);
  DuiLib::CPaintManagerUI* pm = window_.GetPaintManager();
  DuiLib::CControlUI* label = pm->FindControl(u"lb");
  ASSERT_NE(label, nullptr);
  struct Row {
    const char* name;
    const char16_t* text;
    const char16_t* control;
    int width;
    int height;
  } rows[] = {
      {"one line", u"abcde", u"lb", 100, 12 + 5},
      // 52 pixels for the text: "aaaa bbbb" (54) does not fit on one line.
      {"three lines within the width", u"aaaa bbbb cccc", u"lb", 60, 3 * 12 + 5},
      {"a width below one", u"abcde", u"lb", 0, 0},
      {"a control that is no label", u"abcde", u"plain", 100, 0},
      {"no control", u"abcde", nullptr, 100, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label->SetText(row.text);
    DuiLib::CControlUI* control = row.control ? pm->FindControl(row.control) : nullptr;
    EXPECT_EQ(window_.GetControlFitHeight(control, row.width), row.height);
  }
}

TEST_F(WindowFit, FitWindowWidthTakesTheRootsWidthAndKeepsTheRest) {
  struct Row {
    const char* name;
    const char16_t* root;
    DWORD style;
    int clientWidth;
  } rows[] = {
      {"a root of fixed width", u"<VerticalLayout width=\"250\"/>", WS_POPUP, 250},
      {"a root of fixed width under a caption", u"<VerticalLayout width=\"250\"/>",
       WS_POPUP | WS_CAPTION, 250},
      {"a root without a width", u"<VerticalLayout/>", WS_POPUP, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd =
        Create(u"<Window size=\"300,200\">" + std::u16string(row.root) + u"</Window>", row.style);
    ASSERT_NE(hwnd, nullptr);
    RECT before = WindowRect(hwnd);
    int clientHeight = ClientRect(hwnd).bottom;
    window_.FitWindowWidth();
    RECT after = WindowRect(hwnd);
    EXPECT_EQ(ClientRect(hwnd).right, row.clientWidth);
    EXPECT_EQ(ClientRect(hwnd).bottom, clientHeight);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    DestroyWindow(hwnd);
  }
}

}  // namespace
