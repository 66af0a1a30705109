#include "controls/ImageViewerWnd.h"

#include "controls/ControlBinding.h"
#include "controls/ImageViewerUI.h"
#include "controls/ResourceIds.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

CImageViewerWnd::~CImageViewerWnd() = default;

LPCTSTR CImageViewerWnd::GetWindowClassName() const { return u"ImageViewerWnd"; }

UINT CImageViewerWnd::GetSkinRes() { return controls_res::kLayoutImageViewerWnd; }

LRESULT CImageViewerWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result)) return result;
  switch (uMsg) {
    case WM_CREATE: return DoCreate(GetSkinRes()) == 0 ? 0 : -1;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pHost = nullptr;
      // The viewer leaves the window (and is closed when it is shown there) before the
      // window's tree goes.
      CImageViewerUI::SetHostContainer(&m_pm, nullptr);
      return 0;
    case WM_CLOSE: ::ShowWindow(m_hWnd, SW_HIDE); return 0;
    default: break;
  }
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CImageViewerWnd::InitWindow() {
  m_pHost = BindControl<DuiLib::CContainerUI>(&m_pm, u"container_img_viewer", u"Container");
  ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, ::GetWindowLongW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(m_hWnd, 0, 255, LWA_ALPHA);
  Skarn::SetMagicWindowProperty(m_hWnd);
}
