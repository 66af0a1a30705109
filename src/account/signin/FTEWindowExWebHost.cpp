// The sign-in window's side of the embedded web sign-in host: showing and hiding it with the
// resizable frame, the window size kept for the web sign-in pages, fitting the host to the
// client area, and refreshing its browser after the backend's notifications.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "account/signin/FTEWindowEx.h"
#include "host/IYLPTAppAPI.h"
#include "module/ClientConfig.h"
#include "module/HubPayload.h"
#include "module/NotificationIds.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kWhSection[] = u"kavo_new_im";
constexpr WCHAR kWhSizeKey[] = u"fte_window_size";
constexpr DWORD kWhSizeRoom = 1024;
constexpr DWORD kWhResizableStyle = WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr int kWhLoginTypeGoogle = 2;

bool WhIsBlank(WCHAR c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A whole positive decimal number that fits an int; anything else (a sign, a fraction, a
// letter, zero, an overflow) is not a size.
bool WhParsePositive(std::u16string_view piece, int& value) {
  if (piece.empty() || piece.size() > 9) return false;
  int64_t number = 0;
  for (WCHAR c : piece) {
    if (c < u'0' || c > u'9') return false;
    number = number * 10 + (c - u'0');
  }
  if (number <= 0) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace

bool CFTEWindowEx::ReadSignInWindowSize(Vrel::CStringW& text) {
  text.Empty();
  Vrel::CStringW path;
  GetAppClientConfigPath(path);
  if (path.IsEmpty()) return false;
  WCHAR buffer[kWhSizeRoom] = {};
  DWORD read = ::GetPrivateProfileStringW(kWhSection, kWhSizeKey, u"", buffer, kWhSizeRoom, path);
  if (read == 0) return false;
  text = Vrel::CStringW(buffer, static_cast<int>(read));
  return true;
}

void CFTEWindowEx::WriteSignInWindowSize(const WCHAR* text) {
  Vrel::CStringW path;
  GetAppClientConfigPath(path);
  if (path.IsEmpty()) return;
  ::WritePrivateProfileStringW(kWhSection, kWhSizeKey, text, path);
}

bool CFTEWindowEx::ParseSignInWindowSize(const Vrel::CStringW& text, int& width, int& height) {
  std::vector<std::u16string_view> pieces;
  std::u16string_view rest = text.View();
  while (true) {
    size_t comma = rest.find(u',');
    std::u16string_view piece = rest.substr(0, comma);
    while (!piece.empty() && WhIsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && WhIsBlank(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) pieces.push_back(piece);
    if (comma == std::u16string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  int w = 0;
  int h = 0;
  if (pieces.size() != 2 || !WhParsePositive(pieces[0], w) || !WhParsePositive(pieces[1], h))
    return false;
  width = w;
  height = h;
  return true;
}

bool CFTEWindowEx::IsWebHostResizable() const {
  return ::IsWindow(m_hWnd) && (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_THICKFRAME) != 0;
}

void CFTEWindowEx::SetWebHostResizable(bool resizable) {
  if (!::IsWindow(m_hWnd)) return;
  LONG style = ::GetWindowLongW(m_hWnd, GWL_STYLE);
  LONG next = style;
  if (resizable) next |= kWhResizableStyle;
  else if (style & WS_THICKFRAME) next &= ~static_cast<LONG>(kWhResizableStyle);
  if (next == style) return;
  ::SetWindowLongW(m_hWnd, GWL_STYLE, next);
  // A frame style takes effect once the frame is recalculated. The size that change reports
  // is the old page's, not one the user gave the web pages: it is not stored.
  m_bChangingWebFrame = true;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  m_bChangingWebFrame = false;
}

void CFTEWindowEx::ShowWebSignInHost(bool show) {
  if (!m_pWebHost || !m_pWebHost->IsWindow()) {
    // A host closed on its own leaves the frame it made resizable: the other pages still
    // take their fixed frame back.
    if (!show) SetWebHostResizable(false);
    return;
  }
  SetWebHostResizable(show);
  m_pWebHost->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CFTEWindowEx::ApplyStoredWindowSize() {
  Vrel::CStringW text;
  int width = 0;
  int height = 0;
  if (!ReadSignInWindowSize(text) || !ParseSignInWindowSize(text, width, height)) return;
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  RECT wanted{rc.left, rc.top, rc.left + width, rc.top + height};
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &info)) {
    width = std::min<int>(width, info.rcWork.right - info.rcWork.left);
    height = std::min<int>(height, info.rcWork.bottom - info.rcWork.top);
  }
  // The stored size is the outer size in pixels, as WM_SIZE wrote it.
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Skarn::CenterWindowFromParent(m_hWnd, nullptr);
}

void CFTEWindowEx::FitWebHostToClient() {
  if (!::IsWindow(m_hWnd) || !m_pWebHost || !m_pWebHost->IsWindow()) return;
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  ::SetWindowPos(m_pWebHost->m_hWnd, nullptr, 0, 0, client.right - client.left,
                 client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFTEWindowEx::OnWebHostSize(WPARAM kind) {
  // A minimised window's outer size is its icon's: it is never kept as the window's size.
  if (kind != SIZE_MINIMIZED && !m_bChangingWebFrame && IsWebHostResizable()) {
    RECT rc{};
    ::GetWindowRect(m_hWnd, &rc);
    WCHAR text[32] = {};
    swprintf(text, 32, u"%d,%d", static_cast<int>(rc.right - rc.left),
             static_cast<int>(rc.bottom - rc.top));
    WriteSignInWindowSize(text);
  }
  FitWebHostToClient();
}

void CFTEWindowEx::DestroyWebHostWindow() {
  if (m_pWebHost && m_pWebHost->IsWindow()) m_pWebHost->DestroyWindow();
}

void CFTEWindowEx::RefreshWebHostAfterHub(UINT id, WPARAM value1) {
  if (!m_pWebHost) return;
  switch (id) {
    case kNotifyAppEvent15:
      if (HubValue1<kNotifyAppEvent15>(value1) == 0) m_pWebHost->RefreshChild();
      break;
    case kNotifyAppEvent6:
    case kNotifyAppEvent7: m_pWebHost->ReattachBrowser(); break;
    case kNotifyAppEvent16: m_pWebHost->RefreshChild(); break;
    case kNotifyAppEvent35:
      if (IYLPTAppAPI* app = App(); app && app->GetSignInState() == kWhLoginTypeGoogle)
        ShowWebSignInHost(false);
      break;
    default: break;
  }
}
