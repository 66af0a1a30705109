#pragma once
// A plain DirectUI window built from a layout given as text, whose builder knows the
// module's common controls by class name, for tests of controls inside a real window.

#include <memory>
#include <string>

#include "duilib/UIlib.h"

namespace pt::test {

class CLayoutTestWindow : public DuiLib::CWindowWnd, public DuiLib::IDialogBuilderCallback {
 public:
  explicit CLayoutTestWindow(std::u16string layout) : m_layout(std::move(layout)) {}

  // Creates the window (shown, at the rectangle) and lays it out; null on failure. The
  // window deletes itself when destroyed.
  static CLayoutTestWindow* Open(std::u16string layout, const RECT& rect);

  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* Find(LPCTSTR name) { return pm.FindControl(name); }
  // Lays the tree out now, as the next paint would.
  void Layout();

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtLayoutTestWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::u16string m_layout;
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};

}  // namespace pt::test
