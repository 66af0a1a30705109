#pragma once
// A DirectUI window built from a layout text whose factory knows the search widgets that
// pages place by class name ("Indicator", "FakePopupView"), the common controls and the
// library's own. Key-downs go to the in-window popup view's Escape handler first, as the
// main window does with its mask.

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "search/widgets/FakePopupView.h"
#include "search/widgets/IndicatorUI.h"
#include "support/module/LayoutTestWindow.h"
#include "win32/Win32.h"

namespace pt::test {

// Left, top, right and bottom, so that a mismatch prints the whole rectangle.
inline std::vector<LONG> R(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

class CPopupWidgetsWindow : public DuiLib::CWindowWnd, public DuiLib::IDialogBuilderCallback {
 public:
  // Shown at the rectangle and laid out; null when the layout cannot be built. The window
  // deletes itself when destroyed.
  static CPopupWidgetsWindow* Open(std::u16string layout, const RECT& rect) {
    auto* window = new CPopupWidgetsWindow(std::move(layout));
    if (!window->Create(nullptr, u"widgets test", WS_POPUP | WS_VISIBLE, 0, rect)) return nullptr;
    window->Layout();
    return window;
  }

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    std::u16string_view name(className);
    if (name == u"Indicator") return new CIndicatorUI;
    if (name == u"FakePopupView") return new CFakePopupView;
    return m_common.CreateControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }

  DuiLib::CControlUI* Find(LPCTSTR name) { return pm.FindControl(name); }
  void Layout() {
    pm.UpdateLayout();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

  DuiLib::CPaintManagerUI pm;
  // The view whose Escape handler hears the window's key-downs.
  CMaskControl* escapeTo = nullptr;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtPopupWidgetsWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(m_layout.c_str(), nullptr, this, &pm);
      return root && pm.AttachDialog(root) ? 0 : -1;
    }
    if (message == WM_KEYDOWN && escapeTo && escapeTo->HandleEscapeKey(static_cast<UINT>(wParam)))
      return 0;
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
  void OnFinalMessage(HWND) override { delete this; }

 private:
  explicit CPopupWidgetsWindow(std::u16string layout) : m_layout(std::move(layout)) {}

  std::u16string m_layout;
  CCommonControlsCallback m_common;
};

}  // namespace pt::test
