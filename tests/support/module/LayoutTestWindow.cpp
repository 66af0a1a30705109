#include "support/module/LayoutTestWindow.h"

#include "controls/ControlFactory.h"
#include "win32/Win32.h"

namespace pt::test {

CLayoutTestWindow* CLayoutTestWindow::Open(std::u16string layout, const RECT& rect) {
  auto* window = new CLayoutTestWindow(std::move(layout));
  // A window that fails to build destroys itself.
  if (!window->Create(nullptr, u"layout test", WS_POPUP | WS_VISIBLE, 0, rect)) return nullptr;
  window->Layout();
  return window;
}

void CLayoutTestWindow::Layout() {
  pm.UpdateLayout();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

DuiLib::CControlUI* CLayoutTestWindow::CreateControl(LPCTSTR className) {
  return CreateCommonControl(className);
}

LRESULT CLayoutTestWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    pm.Init(m_hWnd);
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(m_layout.c_str(), nullptr, this, &pm);
    if (!root) return -1;
    pm.AttachDialog(root);
    return 0;
  }
  std::weak_ptr<char> alive = m_alive;
  LRESULT result = 0;
  if (pm.MessageHandler(message, wParam, lParam, result)) return result;
  if (alive.expired()) return 0;
  return CWindowWnd::HandleMessage(message, wParam, lParam);
}

}  // namespace pt::test
