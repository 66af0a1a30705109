// The key events a list's event delegates see while the focus is on one of its items: a
// pressed and a released key each arrive once, with their type and key, and a delegate that
// keeps a key from the list keeps the list from acting on it.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

class CLkeWindow : public CWindowWnd {
 public:
  LPCTSTR GetWindowClassName() const override { return u"DuiListKeyEventTestWindow"; }
  bool OnListEvent(void* param) {
    auto* event = static_cast<TEventUI*>(param);
    if (event->Type >= UIEVENT_KEYDOWN && event->Type <= UIEVENT_CHAR)
      seen.push_back({event->Type, event->chKey});
    return !(swallowDown && event->Type == UIEVENT_KEYDOWN);
  }
  CPaintManagerUI pm;
  CListUI* list = nullptr;
  std::vector<std::pair<int, WCHAR>> seen;
  bool swallowDown = false;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      list = new CListUI;
      pm.AttachDialog(list);
      for (int i = 0; i < 3; ++i) {
        auto* item = new CListContainerElementUI;
        item->SetFixedHeight(20);
        list->Add(item);
      }
      list->OnEvent += MakeDelegate(this, &CLkeWindow::OnListEvent);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};

class ListKeyEvent : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    hwnd = w.Create(nullptr, u"list", WS_POPUP, 0, 0, 0, 200, 100);
    ASSERT_NE(hwnd, nullptr);
    w.ShowWindow(true);
    pt::test::UiPump();
    w.pm.NeedUpdate();
    w.pm.UpdateLayout();
  }
  void TearDown() override {
    if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    pt::testing::ResetDesktop();
  }
  CLkeWindow w;
  HWND hwnd = nullptr;
};

TEST_F(ListKeyEvent, PressedAndReleasedKeysOfAFocusedItemReachTheListsDelegates) {
  // The item holds the focus, as after a selection by keyboard.
  ASSERT_TRUE(w.list->SelectItem(0, true, true, false));
  ASSERT_EQ(w.pm.GetFocus(), w.list->GetItemAt(0));
  ::SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 0);
  ::SendMessageW(hwnd, WM_KEYUP, VK_SPACE, 0);
  ::SendMessageW(hwnd, WM_KEYUP, VK_RETURN, 0);
  const std::vector<std::pair<int, WCHAR>> expected = {
      {UIEVENT_KEYDOWN, VK_SPACE}, {UIEVENT_KEYUP, VK_SPACE}, {UIEVENT_KEYUP, VK_RETURN}};
  EXPECT_EQ(w.seen, expected);
  EXPECT_EQ(static_cast<int>(UIEVENT_KEYUP), 4);
}

TEST_F(ListKeyEvent, ADelegateThatKeepsAKeyKeepsTheListFromMoving) {
  ASSERT_TRUE(w.list->SelectItem(0, true, true, false));
  w.swallowDown = true;
  ::SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(w.list->GetCurSel(), 0);
  w.swallowDown = false;
  ::SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(w.list->GetCurSel(), 1);
}

}  // namespace
