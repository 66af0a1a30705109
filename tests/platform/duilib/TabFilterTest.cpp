// Tab in a DirectUI window: the pre-message filters see it in the loop's pre-translate stage,
// the window's message filters when it is dispatched, and only then does the manager move
// the focus, so a filter on the manager can take Tab before the focus moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

using FilterLog = std::vector<std::string>;

// Records the key downs it sees under its name and takes them when told to.
class RecordingKeyFilter : public IMessageFilterUI {
 public:
  // The filter keeps a reference to the log and no copy of it, so the log must outlive the filter.
  // Filters given the same log write into one list, and that list then shows the order in which
  // they ran.
  RecordingKeyFilter(const char* name, FilterLog& log) : m_name(name), m_log(log) {}
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) override {
    // Any message but a Tab key down leaves here with bHandled untouched and nothing logged.
    if (uMsg != WM_KEYDOWN || wParam != VK_TAB) return 0;
    m_log.push_back(m_name);
    // The flag is read at each key, so a test can change it after the window is open and the
    // filter is registered.
    bHandled = takes;
    return 0;
  }
  bool takes = false;

 private:
  const char* m_name;
  FilterLog& m_log;
};

class CTabWindow : public CWindowWnd, public INotifyUI {
 public:
  // Members are built in the order they are declared, so the log already exists when both filters
  // bind to it. Keep it declared above them.
  CTabWindow() : pre("pre", log), filter("filter", log) {}
  LPCTSTR GetWindowClassName() const override { return u"DuiTabFilterWindow"; }
  void Notify(TNotifyUI& msg) override {
    // Only the control that gains the focus is logged, so one move of the focus adds one entry.
    if (msg.sType == DUI_MSGTYPE_SETFOCUS)
      log.push_back("focus " + pt::Utf16ToUtf8(msg.pSender->GetName().View()));
  }
  CPaintManagerUI pm;
  FilterLog log;
  RecordingKeyFilter pre;
  RecordingKeyFilter filter;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(60001u, u"XML", nullptr, &pm);
      // Returning -1 from WM_CREATE makes Windows give up the creation, so Create hands back null
      // and the test stops at its first assertion.
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      // Both filters are of the same class; the name given to each tells in the log which of the
      // two lists called it.
      pm.AddPreMessageFilter(&pre);
      pm.AddMessageFilter(&filter);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};

class DuiTabFilter : public pt::test::ResourceWindowFixture {};

}  // namespace

TEST_F(DuiTabFilter, TheFocusMovesOnlyAfterEveryFilterLetTabPass) {
  struct Row {
    const char* name;
    bool preTakes;
    bool filterTakes;
    bool shift;
    FilterLog sequence;
  };
  // Each row starts with the focus on edit_input. Tab moves it on to btn_ok, while Shift+Tab steps
  // back past the first stop to btn_cancel. Where a filter takes the key, the sequence ends with
  // that filter's name.
  const Row rows[] = {
      {.name = "nobody takes it",
       .preTakes = false,
       .filterTakes = false,
       .shift = false,
       .sequence = {"pre", "filter", "focus btn_ok"}},
      {.name = "nobody takes Shift+Tab",
       .preTakes = false,
       .filterTakes = false,
       .shift = true,
       .sequence = {"pre", "filter", "focus btn_cancel"}},
      {.name = "the window's filter takes it",
       .preTakes = false,
       .filterTakes = true,
       .shift = false,
       .sequence = {"pre", "filter"}},
      {.name = "the pre-translate filter takes it",
       .preTakes = true,
       .filterTakes = false,
       .shift = false,
       .sequence = {"pre"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CTabWindow w;
    HWND hwnd = w.Create(nullptr, u"tab", WS_POPUP, 0, 0, 0, 320, 200);
    ASSERT_NE(hwnd, nullptr);
    w.ShowWindow(true);
    pt::test::UiPump();
    w.pm.SetFocus(w.pm.FindControl(u"edit_input"));
    // Cleared after the focus is placed, so the entry for edit_input does not count as part of the
    // row.
    w.log.clear();
    w.pre.takes = row.preTakes;
    w.filter.takes = row.filterTakes;
    ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_TAB, row.shift));
    EXPECT_EQ(w.log, row.sequence);
    const bool moved = !row.preTakes && !row.filterTakes;
    // The log alone could miss a move that was not notified, so the manager is asked as well.
    EXPECT_EQ(w.pm.GetFocus() == w.pm.FindControl(u"edit_input"), !moved);
    DestroyWindow(hwnd);
  }
}
