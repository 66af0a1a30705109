#pragma once
// A plain DirectUI window built from a layout given as text, whose builder knows the
// module's common controls by class name, for tests of controls inside a real window; and
// the same build into a paint manager without a window, for tests that only lay out.

#include <memory>
#include <string>
#include <string_view>

#include "duilib/UIlib.h"

namespace pt::test {

// Makes the module's common controls by class name, and the library's own otherwise.
class CCommonControlsCallback : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }
};

// Builds the layout text into the manager and attaches it as the manager's tree; the root,
// or null (with a test failure naming the builder's error) when the text cannot be built.
DuiLib::CControlUI* BuildLayoutInto(DuiLib::CPaintManagerUI& pm, std::u16string_view layout);

class CLayoutTestWindow : public DuiLib::CWindowWnd {
 public:
  explicit CLayoutTestWindow(std::u16string layout) : m_layout(std::move(layout)) {}

  // Creates the window (shown unless the style says otherwise, at the rectangle) and lays it
  // out; null on failure. The window deletes itself when destroyed.
  static CLayoutTestWindow* Open(std::u16string layout, const RECT& rect,
                                 DWORD style = WS_POPUP | WS_VISIBLE);

  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* Find(LPCTSTR name) { return pm.FindControl(name); }
  // Lays the tree out now, as the next paint would.
  void Layout();

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtLayoutTestWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::u16string m_layout;
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};

}  // namespace pt::test
