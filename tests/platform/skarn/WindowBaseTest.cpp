// A window on the window base, built from a layout of the resource library and driven
// through its real messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestResources.h"
#include "duilib/UIlib.h"
#include "skarn/Globals.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

constexpr UINT kTestLayout = 60010;

std::string Name(CControlUI* control) {
  return control ? pt::Utf16ToUtf8(control->GetName().GetData()) : "?";
}

class CTestWindow : public Skarn::CKUIWindowBaseImpl {
 public:
  explicit CTestWindow(UINT skin = 0x20000 | kTestLayout) : m_skin(skin) {}

  std::vector<std::string> events;
  // A click on this button removes it from the content before the deferred message runs.
  std::u16string removeOnClick;

  LPCTSTR GetWindowClassName() const override { return u"SkarnTestWindow"; }
  UINT GetSkinRes() override { return m_skin; }
  void InitWindow() override {
    events.push_back(m_pm.FindControl(u"btn_ok") ? "init, bound" : "init, unbound");
  }
  void OnNotify(TNotifyUI& msg) override {
    if (msg.sType != DUI_MSGTYPE_CLICK) return;
    events.push_back("click " + Name(msg.pSender));
    if (msg.pSender->GetName() == removeOnClick.c_str()) {
      auto* parent =
          static_cast<CContainerUI*>(msg.pSender->GetParent()->GetInterface(u"Container"));
      parent->Remove(msg.pSender);
    }
  }
  void OnDefalutOK() override { events.push_back("ok"); }
  void OnDefaultCancel() override { events.push_back("cancel"); }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_KUI_BUTTONCLICKED) {
      events.push_back("button message " + Name(reinterpret_cast<CControlUI*>(wParam)));
      return 0;
    }
    return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  UINT m_skin;
};

class WindowBase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(skarn_test::UseResourceLibrary()); }
  void TearDown() override {
    if (window_.GetHWND()) DestroyWindow(window_.GetHWND());
    pt::test::UiPump();
    Skarn::g_qel_xml.clear();
  }
  HWND CreateShown() {
    HWND hwnd = window_.Create(nullptr, u"test", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
    if (hwnd) SetFocus(hwnd);
    return hwnd;
  }

  CTestWindow window_;
};

TEST_F(WindowBase, BuildsItsLayoutOnCreationAndTakesTheLayoutSize) {
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(window_.events, std::vector<std::string>{"init, bound"});
  RECT rc;
  ASSERT_TRUE(GetWindowRect(hwnd, &rc));
  EXPECT_EQ(rc.right - rc.left, 300);
  EXPECT_EQ(rc.bottom - rc.top, 160);
  EXPECT_NE(pt::test::UiFindControl(hwnd, u"edit_multi"), nullptr);
}

TEST_F(WindowBase, EnterAndEscReachTheDefaultActionsUnlessTheFocusKeepsEnter) {
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  window_.events.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"edit_single"));
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_RETURN));
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"edit_multi"));
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_RETURN));
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_EQ(window_.events, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

TEST_F(WindowBase, AButtonClickIsNotifiedThenArrivesAsTheButtonMessage) {
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  window_.events.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  EXPECT_EQ(window_.events, (std::vector<std::string>{"click btn_ok", "button message btn_ok"}));
}

TEST_F(WindowBase, AButtonRemovedByItsClickDoesNotArriveAsTheButtonMessage) {
  window_.removeOnClick = u"btn_cancel";
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  window_.events.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel"));
  EXPECT_EQ(window_.events, std::vector<std::string>{"click btn_cancel"});
}

TEST_F(WindowBase, TheEditionTableReplacesALayoutOfTheSameId) {
  Skarn::g_qel_xml[kTestLayout] =
      u"<Window size=\"120,90\"><VerticalLayout><Button name=\"btn_ok\"/>"
      u"</VerticalLayout></Window>";
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  RECT rc;
  ASSERT_TRUE(GetWindowRect(hwnd, &rc));
  EXPECT_EQ(rc.right - rc.left, 120);
  EXPECT_EQ(pt::test::UiFindControl(hwnd, u"edit_multi"), nullptr);
}

TEST(WindowBaseCreation, ALayoutThatCannotBeBuiltLeavesNoWindow) {
  ASSERT_TRUE(skarn_test::UseResourceLibrary());
  for (UINT skin : {0u, 60999u}) {
    SCOPED_TRACE(skin);
    CTestWindow window(skin);
    EXPECT_EQ(window.Create(nullptr, u"test", WS_POPUP, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(window.GetHWND(), nullptr);
    EXPECT_TRUE(window.events.empty());
  }
}

}  // namespace

TEST_F(WindowBase, SetLayeredWindowWithAlphaMakesTheWindowLayeredAtThatOpacity) {
  EXPECT_FALSE(window_.SetLayeredWindowWithAlpha()) << "no window yet";
  HWND hwnd = CreateShown();
  ASSERT_NE(hwnd, nullptr);
  ASSERT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  ASSERT_TRUE(window_.SetLayeredWindowWithAlpha());
  EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
  // A second call keeps the window layered and takes the new opacity.
  ASSERT_TRUE(window_.SetLayeredWindowWithAlpha(128));
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, nullptr));
  EXPECT_EQ(alpha, 128);
}
