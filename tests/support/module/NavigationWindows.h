#pragma once
// Test windows that take part in the navigation between windows: a top container holding
// embedded child windows, and a plain window that knows none of it. Each is a DirectUI
// window built from the platform test layout (tab stops "edit_input", "btn_ok",
// "btn_cancel") and logs the navigation messages it answers as "<name> <message> <wParam>".

#include <string>
#include <vector>

#include "controls/NavigationMaps.h"
#include "duilib/UIlib.h"

namespace pt::test {

using NavLog = std::vector<std::string>;

class NavWindowBase : public DuiLib::CWindowWnd {
 public:
  NavWindowBase(const char* name, NavLog& log) : m_name(name), m_log(log) {}
  DuiLib::CPaintManagerUI pm;
  // The name of the DirectUI control with the focus, or "".
  std::string FocusedControl() const;
  // Gives the window and one of its controls the focus.
  void FocusControl(LPCWSTR name);
  const std::string& Name() const { return m_name; }

 protected:
  // The DirectUI part of the window's handling (layout on WM_CREATE, the manager, default).
  LRESULT HandleDuiMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
  void LogNavigation(UINT uMsg, WPARAM wParam);
  // Takes the focus at the first (forward) or last stop.
  bool TakeFocus(bool forward);
  // True when the focus is on the last (forward) or first stop.
  bool AtEdge(bool forward) const;

  std::string m_name;
  NavLog& m_log;
};

class NavChildWindow : public NavWindowBase, public CConfTabNavigateMap {
 public:
  using NavWindowBase::NavWindowBase;
  HWND Open(HWND parent, int x);
  bool EnterFrom(bool forward) override { return TakeFocus(forward); }
  bool CanLeave(bool forward) override { return AtEdge(forward); }
  HWND GetNextChild(bool, HWND) override { return nullptr; }
  HWND GetNavigateWindow() override { return m_hWnd; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"NavTestChildWindow"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
};

class NavTopWindow : public NavWindowBase,
                     public CConfTabTopContainerNavigateMap,
                     public CConfPopupWndNavigateMap<NavTopWindow> {
 public:
  using NavWindowBase::NavWindowBase;
  HWND Open();
  // Embedded children, in their Tab order.
  std::vector<NavChildWindow*> children;
  bool EnterFrom(bool forward) override { return TakeFocus(forward); }
  bool CanLeave(bool) override { return false; }
  HWND GetNextChild(bool forward, HWND from) override;
  HWND GetNavigateWindow() override { return m_hWnd; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"NavTestTopWindow"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
};

// A top-level window without any navigation map.
class NavPlainWindow : public NavWindowBase {
 public:
  using NavWindowBase::NavWindowBase;
  HWND Open();

 protected:
  LPCTSTR GetWindowClassName() const override { return u"NavTestPlainWindow"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    return HandleDuiMessage(uMsg, wParam, lParam);
  }
};

// The top container "top" holding children "a" and "b" side by side, and "plain" beside it.
struct NavScene {
  NavLog log;
  NavTopWindow top{"top", log};
  NavChildWindow a{"a", log};
  NavChildWindow b{"b", log};
  NavPlainWindow plain{"plain", log};

  // Opens and shows the windows, the top container in the foreground.
  bool Open();
  void Close();
  NavWindowBase* ByName(const std::string& name);
  // "<window>.<control>" of the window with the focus and its focused control; "?" when the
  // focus is on none of the scene's windows.
  std::string Focus();
  // Activates the window's root, focuses the control and clears the log.
  void FocusOn(const std::string& window, LPCWSTR control);
};

}  // namespace pt::test
