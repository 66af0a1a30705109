/*
 * Gives the combo tests a real window built from layout text, records its notices as short
 * strings, and lets a test act while a drop-down's nested loop blocks the caller. ClickAndRun ties
 * this together: it puts the actions in a queue served by a thread timer, queues the click and
 * pumps messages. The click enters the nested loop, whose dispatching fires the timer, and each
 * tick runs one action. The actions must be queued before the click is handled, since the caller
 * does not get control back until the drop-down closes.
 */
#include "search/ComboTestWindow.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace combo_test {

CComboTestWindow* CComboTestWindow::Open(std::u16string layout, const RECT& rect) {
  auto* window = new CComboTestWindow(std::move(layout));
  if (!window->Create(nullptr, u"combo test", WS_POPUP | WS_VISIBLE, 0, rect)) return nullptr;
  SetForegroundWindow(window->GetHWND());
  SetFocus(window->GetHWND());
  window->Layout();
  return window;
}

CCustomizableItemComboUI* CComboTestWindow::Combo(LPCTSTR name) {
  DuiLib::CControlUI* c = pm.FindControl(name);
  return c ? static_cast<CCustomizableItemComboUI*>(c->GetInterface(u"Combo")) : nullptr;
}

void CComboTestWindow::Layout() {
  pm.UpdateLayout();
  pt::testing::PumpUntilIdle();
}

void CComboTestWindow::Notify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == u"click" && msg.pSender) {
    clicks.push_back(pt::Utf16ToUtf8(msg.pSender->GetName().View()));
    return;
  }
  if (!msg.pSender || !msg.pSender->GetInterface(u"Combo")) return;
  const std::string type = pt::Utf16ToUtf8(msg.sType.View());
  if (type == "itemselect" || type.rfind("cmb_", 0) == 0) {
    // The casts to int keep negative indices readable: new index 1 with no previous one becomes
    // "itemselect 1 -1", the form the tests compare with.
    notes.push_back(type + " " + std::to_string(static_cast<int>(msg.wParam)) + " " +
                    std::to_string(static_cast<int>(msg.lParam)));
  }
}

DuiLib::CControlUI* CComboTestWindow::CreateControl(LPCTSTR className) {
  std::u16string_view name = pt::WideView(className);
  if (name == u"TCombo") return new CCustomizableItemComboUI;
  if (name == u"ComboListItem") return new TComboListItemUI(&pm, u"", 822);
  // The filter's own layout holds a "TCombo": this factory builds it too.
  if (name == u"FilterView") return new CFilterViewUI(&pm, this);
  return nullptr;
}

LRESULT CComboTestWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    pm.Init(m_hWnd);
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(m_layout.c_str(), nullptr, this, &pm);
    if (!root) {
      ADD_FAILURE() << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
      // -1 from WM_CREATE makes the window's creation fail, so Open answers nullptr.
      return -1;
    }
    pm.AttachDialog(root);
    pm.AddNotifier(this);
    return 0;
  }
  if (message == WM_CLOSE) {
    DestroyWindow(m_hWnd);
    return 0;
  }
  // Handling a message can destroy this object, for instance when a nested loop runs in which the
  // window closes. After MessageHandler no member may be touched until this local weak pointer has
  // been checked.
  std::weak_ptr<char> alive = m_alive;
  LRESULT result = 0;
  if (pm.MessageHandler(message, wParam, lParam, result)) return result;
  if (alive.expired()) return 0;
  return CWindowWnd::HandleMessage(message, wParam, lParam);
}

namespace {

std::deque<std::function<void()>>& Pending() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

UINT_PTR g_timer = 0;

void CALLBACK RunNext(HWND, UINT, UINT_PTR, DWORD) {
  if (Pending().empty()) {
    KillTimer(nullptr, g_timer);
    g_timer = 0;
    return;
  }
  std::function<void()> action = std::move(Pending().front());
  Pending().pop_front();
  // The timer is stopped before the last action runs, because that action may call DuringLoop, and
  // the new timer must not be the one killed here.
  if (Pending().empty()) {
    KillTimer(nullptr, g_timer);
    g_timer = 0;
  }
  action();
}

}  // namespace

void DuringLoop(std::vector<std::function<void()>> actions) {
  Pending().clear();
  for (auto& a : actions) Pending().push_back(std::move(a));
  // Without a window the id passed is ignored and the system returns a new one; the callback is
  // run by whichever loop dispatches the thread's messages.
  g_timer = SetTimer(nullptr, 0, 10, RunNext);
}

void QueueClick(HWND hwnd, DuiLib::CControlUI* control) {
  ASSERT_NE(control, nullptr);
  const RECT rc = control->GetPos();
  const int x = (rc.left + rc.right) / 2;
  const int y = (rc.top + rc.bottom) / 2;
  pt::testing::MoveMouse(hwnd, x, y);
  pt::testing::Click(hwnd, x, y);
}

HWND DropDownWindow() { return pt::test::UiFindWindowByClass(u"CustomComboDropDownWindow"); }

std::u16string WindowWithFonts(const char16_t* size, std::u16string_view body) {
  std::u16string layout = u"<Window size=\"";
  layout += size;
  layout +=
      u"\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\" bold=\"true\"/>"
      u"<Font id=\"1\" name=\"Segoe UI\" size=\"12\"/>"
      u"<Font id=\"2\" name=\"Segoe UI\" size=\"11\"/>";
  layout += body;
  return layout + u"</Window>";
}

bool ClickAndRun(HWND hwnd, DuiLib::CControlUI* combo, std::vector<std::function<void()>> actions) {
  bool stillOpen = false;
  actions.push_back([hwnd, &stillOpen] {
    stillOpen = DropDownWindow() != nullptr;
    pt::testing::PressKey(hwnd, VK_ESCAPE);
  });
  DuringLoop(std::move(actions));
  QueueClick(hwnd, combo);
  pt::test::UiPump();
  return stillOpen;
}

}  // namespace combo_test
