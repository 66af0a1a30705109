#include "support/module/NavigationWindows.h"

#include <algorithm>

#include "win32/Utf.h"
#include "win32/Win32.h"

namespace pt::test {

namespace {

const char* NavMessageName(UINT uMsg) {
  if (uMsg == GetNavMsgIsTopContainer()) return "is-top-container";
  if (uMsg == GetNavMsgNextChild()) return "next-child";
  if (uMsg == GetNavMsgCanLeave()) return "can-leave";
  if (uMsg == GetNavMsgEnter()) return "enter";
  if (uMsg == GetNavMsgNavigateInside()) return "navigate-inside";
  return nullptr;
}

}  // namespace

std::string NavWindowBase::FocusedControl() const {
  DuiLib::CControlUI* focus = pm.GetFocus();
  return focus ? pt::Utf16ToUtf8(focus->GetName().View()) : std::string();
}

void NavWindowBase::FocusControl(LPCWSTR name) {
  ::SetFocus(m_hWnd);
  pm.SetFocus(pm.FindControl(name));
}

LRESULT NavWindowBase::HandleDuiMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_CREATE) {
    pm.Init(m_hWnd);
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(60001u, u"XML", nullptr, &pm);
    if (!root) return -1;
    pm.AttachDialog(root);
    return 0;
  }
  LRESULT lRes = 0;
  if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void NavWindowBase::LogNavigation(UINT uMsg, WPARAM wParam) {
  if (const char* name = NavMessageName(uMsg))
    m_log.push_back(m_name + " " + name + " " + std::to_string(wParam));
}

bool NavWindowBase::TakeFocus(bool forward) {
  ::SetFocus(m_hWnd);
  pm.SetFocus(nullptr);
  return pm.SetNextTabControl(forward);
}

bool NavWindowBase::AtEdge(bool forward) const {
  return FocusedControl() == (forward ? "btn_cancel" : "edit_input");
}

HWND NavChildWindow::Open(HWND parent, int x) {
  return CWindowWnd::Create(parent, u"child", WS_CHILD | WS_VISIBLE, 0, x, 0, 200, 150);
}

LRESULT NavChildWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LogNavigation(uMsg, wParam);
  LRESULT lRes = 0;
  if (CConfTabNavigateMap::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes, 0)) return lRes;
  return HandleDuiMessage(uMsg, wParam, lParam);
}

HWND NavTopWindow::Open() {
  return CWindowWnd::Create(nullptr, u"top", WS_POPUP, 0, 0, 0, 640, 400);
}

HWND NavTopWindow::GetNextChild(bool forward, HWND from) {
  auto it = std::find_if(children.begin(), children.end(),
                         [from](NavChildWindow* c) { return c->GetHWND() == from; });
  if (it == children.end()) return nullptr;
  if (forward) return it + 1 == children.end() ? nullptr : (*(it + 1))->GetHWND();
  return it == children.begin() ? nullptr : (*(it - 1))->GetHWND();
}

LRESULT NavTopWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LogNavigation(uMsg, wParam);
  LRESULT lRes = 0;
  if (CConfTabTopContainerNavigateMap::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes, 0))
    return lRes;
  CConfPopupWndNavigateMap<NavTopWindow>::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes,
                                                               0);
  return HandleDuiMessage(uMsg, wParam, lParam);
}

HWND NavPlainWindow::Open() {
  return CWindowWnd::Create(nullptr, u"plain", WS_POPUP, 0, 700, 0, 320, 200);
}

bool NavScene::Open() {
  if (!top.Open() || !a.Open(top.GetHWND(), 0) || !b.Open(top.GetHWND(), 220) || !plain.Open())
    return false;
  top.children = {&a, &b};
  ShowWindow(plain.GetHWND(), SW_SHOW);
  ShowWindow(top.GetHWND(), SW_SHOW);
  SetForegroundWindow(top.GetHWND());
  return true;
}

void NavScene::Close() {
  if (IsWindow(plain.GetHWND())) DestroyWindow(plain.GetHWND());
  if (IsWindow(top.GetHWND())) DestroyWindow(top.GetHWND());
}

NavWindowBase* NavScene::ByName(const std::string& name) {
  for (NavWindowBase* w : std::vector<NavWindowBase*>{&top, &a, &b, &plain})
    if (w->Name() == name) return w;
  return nullptr;
}

std::string NavScene::Focus() {
  HWND focus = GetFocus();
  for (NavWindowBase* w : std::vector<NavWindowBase*>{&top, &a, &b, &plain})
    if (w->GetHWND() == focus) return w->Name() + "." + w->FocusedControl();
  return "?";
}

void NavScene::FocusOn(const std::string& window, LPCWSTR control) {
  NavWindowBase* w = ByName(window);
  if (!w) return;
  SetForegroundWindow(GetAncestor(w->GetHWND(), GA_ROOT));
  w->FocusControl(control);
  log.clear();
}

}  // namespace pt::test
