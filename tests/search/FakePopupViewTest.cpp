// The in-window popup view on the module's resources: its close button's texts, and which of
// the user's gestures ask the host to close it - the close button, Escape through the mask's
// handler - and which do not: a click on the mask itself, anything without a host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupWidgetsWindow.h"
#include "duilib/AccProxyObject.h"
#include "module/ResourceIds.h"
#include "search/widgets/FakePopupView.h"
#include "search/widgets/IFakePopupViewHost.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"

namespace {

using pt::test::CPopupWidgetsWindow;

class CRecordingHost : public IFakePopupViewHost {
 public:
  void OnFakePopupViewClose(CMaskControl* view) override { closed.push_back(view); }
  std::vector<CMaskControl*> closed;
};

// The view covers the whole window (its place is the layout's, as the window's layout passes
// keep it); its close button sits in the top right corner, away from the middle where a
// click lands on the mask itself.
std::u16string LayoutWithView(bool closeButton) {
  std::u16string layout =
      u"<Window size=\"400,300\"><VerticalLayout><Control name=\"content\" height=\"40\"/>"
      u"<FakePopupView name=\"view\" pos=\"0,0,400,300\">";
  if (closeButton)
    layout += u"<Button name=\"btn_close\" float=\"true\" pos=\"370,5,390,25\" text=\"x\"/>";
  return layout + u"</FakePopupView></VerticalLayout></Window>";
}

class FakePopupViewTest : public pt::test::ModuleFixture {
 protected:
  CFakePopupView* Open(bool closeButton) {
    window = CPopupWidgetsWindow::Open(LayoutWithView(closeButton), {100, 100, 500, 400});
    if (!window) return nullptr;
    auto* view = dynamic_cast<CFakePopupView*>(window->Find(u"view"));
    window->escapeTo = view;
    return view;
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    ModuleFixture::TearDown();
  }
  CPopupWidgetsWindow* window = nullptr;
};

TEST_F(FakePopupViewTest, TheCloseButtonIsNamedAndExplainedByTheCloseText) {
  ASSERT_NE(Open(true), nullptr);
  DuiLib::CControlUI* close = window->Find(u"btn_close");
  ASSERT_NE(close, nullptr);
  const std::u16string text = Skarn::LoadResStringEx(module_res::kStringFakePopupViewClose, -1);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(std::u16string(close->GetToolTip()), text);
  ASSERT_NE(close->GetAccProxyObject(), nullptr);
  EXPECT_EQ(std::u16string(close->GetAccProxyObject()->GetDisplayName()), text);
}

TEST_F(FakePopupViewTest, OnlyTheCloseButtonAndEscapeAskAHostToClose) {
  enum class Gesture { kClickClose, kEscape, kClickMask };
  struct Row {
    const char* name;
    bool closeButton;
    bool host;
    Gesture gesture;
    size_t requests;
  } rows[] = {
      {"the close button asks the host", true, true, Gesture::kClickClose, 1},
      {"without a host the close button does nothing", true, false, Gesture::kClickClose, 0},
      {"Escape asks the host", true, true, Gesture::kEscape, 1},
      {"Escape closes a view without a close button", false, true, Gesture::kEscape, 1},
      {"a click on the mask area does not close", true, true, Gesture::kClickMask, 0},
      {"a click on a mask without a close button does not close", false, true, Gesture::kClickMask,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CFakePopupView* view = Open(row.closeButton);
    ASSERT_NE(view, nullptr);
    CRecordingHost host;
    if (row.host) view->SetListener(&host);
    HWND hwnd = window->GetHWND();
    switch (row.gesture) {
      case Gesture::kClickClose: EXPECT_TRUE(pt::test::UiClick(hwnd, u"btn_close")); break;
      case Gesture::kEscape: EXPECT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE)); break;
      case Gesture::kClickMask: EXPECT_TRUE(pt::test::UiClick(hwnd, u"view")); break;
    }
    EXPECT_EQ(host.closed.size(), row.requests);
    if (row.requests && !host.closed.empty()) {
      EXPECT_EQ(host.closed[0], view);
    }
    DestroyWindow(hwnd);
    window = nullptr;
  }
}

}  // namespace
