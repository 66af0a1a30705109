/*
 * Hosts the image viewer in popup windows built from a layout string, for tests. OpenHost creates
 * the window, whose WM_CREATE builds the control tree through CreateControl; there the ImageViewer
 * class name yields what CImageViewerUI::GetInstance answers, and other names go to the common
 * factory. The fixture remembers window handles, checks each with IsWindow before using it, and
 * destroys those still open at teardown.
 */
#include "ImageViewerHost.h"

#include <cstddef>
#include <cstdint>

#include "controls/ControlFactory.h"
#include "module/NotificationCenter.h"
#include "support/module/ImageViewerTestApi.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace viewer_test {

const char16_t kHostWithViewer[] =
    u"<Window size=\"900,700\">"
    u"<HorizontalLayout name=\"chat_area\">"
    u"<VerticalLayout name=\"chat_panel\"><Control name=\"chat_panel_list\"/></VerticalLayout>"
    u"<ImageViewer name=\"viewer\"/>"
    u"</HorizontalLayout></Window>";

const char16_t kHostWithoutViewer[] =
    u"<Window size=\"700,500\">"
    u"<HorizontalLayout name=\"chat_area\">"
    u"<VerticalLayout name=\"chat_panel\"><Control name=\"chat_panel_list\"/></VerticalLayout>"
    u"</HorizontalLayout></Window>";

DuiLib::CControlUI* Sub(const char16_t* name) {
  return CImageViewerTestApi::Viewer()->FindSubControl(name);
}

// Compares every pixel with the first one, so an empty image and an image of a single colour both
// count as blank.
bool NotBlank(const pt::Image& image) {
  if (image.Empty()) return false;
  const uint32_t* pixels = image.Pixels();
  const size_t count = static_cast<size_t>(image.Width()) * image.Height();
  for (size_t i = 0; i < count; ++i)
    if (pixels[i] != pixels[0]) return true;
  return false;
}

void CViewerHost::Layout() {
  pm.UpdateLayout();
  // The null window takes messages for any window of this thread, so work posted during the layout
  // is done before the function returns.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

DuiLib::CControlUI* CViewerHost::CreateControl(LPCTSTR className) {
  if (DuiLib::CompareNoCase(pt::WideView(className), u"ImageViewer") == 0)
    return CImageViewerUI::GetInstance(&pm, this);
  return CreateCommonControl(className);
}

LRESULT CViewerHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    pm.Init(m_hWnd);
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(m_layout.c_str(), nullptr, this, &pm);
    // Answering -1 to WM_CREATE makes the window creation fail, so OpenHost gets no handle and
    // returns null.
    if (!root) return -1;
    pm.AttachDialog(root);
    return 0;
  }
  LRESULT result = 0;
  if (pm.MessageHandler(message, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(message, wParam, lParam);
}

void ViewerFixture::TearDown() {
  for (HWND hwnd : m_hosts)
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  Pump();
  ModuleFixture::TearDown();
}

CViewerHost* ViewerFixture::OpenHost(const char16_t* layout, const RECT& rect, bool registerArea) {
  auto* host = new CViewerHost(layout);
  HWND hwnd = host->Create(nullptr, u"viewer host", WS_POPUP | WS_VISIBLE, 0, rect);
  if (!hwnd) return nullptr;
  m_hosts.push_back(hwnd);
  // The area is registered before the first layout pass, which may already need it.
  if (registerArea) CImageViewerUI::SetHostContainer(&host->pm, host->Area());
  host->Layout();
  return host;
}

void ViewerFixture::AddMessageItems(int count) {
  for (int i = 0; i < count; ++i) {
    Vrel::CStringW id;
    id.Format(u"m%d", i);
    CImageViewerUI::AddImage(true, false, id, u"s", 0);
  }
}

void ViewerFixture::Send(UINT id, WPARAM value1, LPARAM value2) {
  CNotificationCenter::GetInstance()->SendNotification(id, value1, value2);
}

void ViewerFixture::LayoutAll() {
  // A test may have closed some of these windows already. For the rest, the host is read back from
  // the window's user data, which works only for windows that OpenHost made.
  for (HWND hwnd : m_hosts)
    if (IsWindow(hwnd))
      if (auto* host = reinterpret_cast<CViewerHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
        host->Layout();
  Pump();
}

}  // namespace viewer_test
