// A popup's filters on its owner window's manager: they hear the owner's keys and wheel in
// the loop's pre-translate stage and its moves when they are dispatched, take none of them
// from the owner's own filters, and hear another owner's messages once they move there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

using OwnerFilterLog = std::vector<std::string>;

// Logs the owner messages a popup watches under its name, and lets each one go on.
class OwnerWatchFilter : public IMessageFilterUI {
 public:
  OwnerWatchFilter(const char* name, OwnerFilterLog& log) : m_name(name), m_log(log) {}
  LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM, bool& bHandled) override {
    bHandled = false;
    const char* kind = uMsg == WM_KEYDOWN      ? "key"
                       : uMsg == WM_MOUSEWHEEL ? "wheel"
                       : uMsg == WM_MOVE       ? "move"
                                               : nullptr;
    if (kind) m_log.push_back(m_name + " " + kind);
    return 0;
  }

 private:
  std::string m_name;
  OwnerFilterLog& m_log;
};

class COwnerWindow : public CWindowWnd {
 public:
  COwnerWindow(OwnerFilterLog& log) : own("owner", log) {}
  LPCTSTR GetWindowClassName() const override { return u"DuiOwnerFilterWindow"; }
  CPaintManagerUI pm;
  OwnerWatchFilter own;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(60001u, u"XML", nullptr, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};

class DuiOwnerFilter : public pt::test::ResourceWindowFixture {
 protected:
  // The popup's filters go first on the manager, the owner's own after them.
  static void Watch(COwnerWindow& owner, OwnerWatchFilter& popup) {
    owner.pm.AddPreMessageFilter(&popup);
    owner.pm.AddMessageFilter(&popup);
  }
  static void Unwatch(COwnerWindow& owner, OwnerWatchFilter& popup) {
    owner.pm.RemovePreMessageFilter(&popup);
    owner.pm.RemoveMessageFilter(&popup);
  }
};

}  // namespace

TEST_F(DuiOwnerFilter, APopupHearsItsOwnersMessagesAndTheOwnerStillGetsThem) {
  OwnerFilterLog log;
  COwnerWindow owner(log);
  HWND hwnd = owner.Create(nullptr, u"owner", WS_POPUP, 0, 0, 0, 320, 200);
  ASSERT_NE(hwnd, nullptr);
  owner.ShowWindow(true);
  pt::test::UiPump();
  OwnerWatchFilter popup("popup", log);
  Watch(owner, popup);
  owner.pm.AddMessageFilter(&owner.own);
  struct Row {
    const char* name;
    void (*send)(HWND);
    OwnerFilterLog sequence;
  } rows[] = {
      // A queued key reaches the pre-translate filters, then the window's filters.
      {"a key",
       [](HWND w) { pt::test::UiPressKey(w, 'A', false); },
       {"popup key", "popup key", "owner key"}},
      {"the wheel",
       [](HWND w) {
         pt::testing::MouseWheel(w, 20, 20, 120);
         pt::test::UiPump();
       },
       {"popup wheel", "popup wheel", "owner wheel"}},
      {"a move",
       [](HWND w) {
         MoveWindow(w, 40, 40, 320, 200, TRUE);
         pt::test::UiPump();
       },
       {"popup move", "owner move"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.clear();
    row.send(hwnd);
    EXPECT_EQ(log, row.sequence);
  }
  Unwatch(owner, popup);
  DestroyWindow(hwnd);
}

TEST_F(DuiOwnerFilter, FiltersMovedToAnotherOwnerHearOnlyThatOwner) {
  OwnerFilterLog firstLog, secondLog;
  COwnerWindow first(firstLog), second(secondLog);
  HWND a = first.Create(nullptr, u"first", WS_POPUP, 0, 0, 0, 320, 200);
  HWND b = second.Create(nullptr, u"second", WS_POPUP, 0, 400, 0, 320, 200);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  OwnerFilterLog popupLog;
  OwnerWatchFilter popup("popup", popupLog);
  Watch(first, popup);
  MoveWindow(a, 10, 10, 320, 200, TRUE);
  pt::test::UiPump();
  EXPECT_EQ(popupLog, (OwnerFilterLog{"popup move"}));

  // As a popup opened over another window: its filters leave the first owner's manager.
  Unwatch(first, popup);
  Watch(second, popup);
  popupLog.clear();
  MoveWindow(a, 20, 20, 320, 200, TRUE);
  MoveWindow(b, 420, 20, 320, 200, TRUE);
  pt::test::UiPump();
  EXPECT_EQ(popupLog, (OwnerFilterLog{"popup move"}));
  Unwatch(second, popup);
  DestroyWindow(a);
  DestroyWindow(b);
}
