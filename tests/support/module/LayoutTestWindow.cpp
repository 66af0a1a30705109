#include "support/module/LayoutTestWindow.h"

#include <gtest/gtest.h>

#include "controls/ControlFactory.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace pt::test {

DuiLib::CControlUI* CCommonControlsCallback::CreateControl(LPCTSTR className) {
  return CreateCommonControl(className);
}

DuiLib::CControlUI* BuildLayoutInto(DuiLib::CPaintManagerUI& pm, std::u16string_view layout) {
  CCommonControlsCallback controls;
  DuiLib::CDialogBuilder builder;
  const std::u16string text(layout);
  DuiLib::CControlUI* root = builder.Create(text.c_str(), nullptr, &controls, &pm);
  if (!root) {
    ADD_FAILURE() << "the layout was not built: "
                  << pt::Utf16ToUtf8(pt::WideView(builder.GetLastErrorMessage().GetData()));
    return nullptr;
  }
  pm.AttachDialog(root);
  return root;
}

CLayoutTestWindow* CLayoutTestWindow::Open(std::u16string layout, const RECT& rect, DWORD style) {
  auto* window = new CLayoutTestWindow(std::move(layout));
  // A window that fails to build destroys itself.
  if (!window->Create(nullptr, u"layout test", style, 0, rect)) return nullptr;
  window->Layout();
  return window;
}

void CLayoutTestWindow::Layout() {
  pm.UpdateLayout();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

LRESULT CLayoutTestWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    pm.Init(m_hWnd);
    return BuildLayoutInto(pm, m_layout) ? 0 : -1;
  }
  std::weak_ptr<char> alive = m_alive;
  LRESULT result = 0;
  if (pm.MessageHandler(message, wParam, lParam, result)) return result;
  if (alive.expired()) return 0;
  return CWindowWnd::HandleMessage(message, wParam, lParam);
}

}  // namespace pt::test
