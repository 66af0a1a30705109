/*
 * Keeps at most one browser child window and moves it through create, activate, attach and close.
 * The operations go through GetBrowserWindow first, so a handle whose window has died counts as no
 * browser. Activation works only after creation. The login address getters are independent of the
 * window and answer from the public strings.
 */
#include "sim/SimWebLogin.h"

#include <utility>

#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

namespace {

const char* WlWindowArg(HWND hwnd) { return hwnd && IsWindow(hwnd) ? "window" : "null"; }

void WlRegisterBrowserClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = SimWebLoginHelper::kBrowserClass;
  RegisterClassExW(&wc);  // already registered by an earlier browser is fine
}

}  // namespace

SimWebLoginHelper::SimWebLoginHelper(std::function<void(int, LPARAM)> postAppEvent)
    : postAppEvent_(std::move(postAppEvent)) {}

SimWebLoginHelper::~SimWebLoginHelper() {
  if (browser_ && IsWindow(browser_)) DestroyWindow(browser_);
}

HWND SimWebLoginHelper::GetBrowserWindow() {
  // Windows destroys child windows with their parent, so the stored handle can go stale without
  // CloseBrowser being called.
  if (browser_ && !IsWindow(browser_)) browser_ = nullptr;  // gone with its parent
  return browser_;
}

void SimWebLoginHelper::CreateBrowser(HWND parent) {
  calls_.Add("CreateBrowser", std::string(WlWindowArg(parent)));
  // An existing browser stays where it is, even if another parent is given; AttachBrowser is what
  // moves it.
  if (GetBrowserWindow() || !parent || !IsWindow(parent)) return;
  WlRegisterBrowserClass();
  // Created with zero size; FitInto then gives it the parent's client size, and returns early if
  // creation failed.
  browser_ = CreateWindowExW(0, kBrowserClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             nullptr, nullptr, nullptr);
  FitInto(parent);
}

void SimWebLoginHelper::ActivateBrowser(int activate) {
  calls_.Add("ActivateBrowser", activate);
  if (!GetBrowserWindow()) return;
  if (!activate || !ready) return;
  // The page-up event is posted before onActivated runs, so it is queued ahead of anything that
  // callback posts.
  if (postAppEvent_) postAppEvent_(15, 0);
  if (onActivated) onActivated();
}

void SimWebLoginHelper::AttachBrowser(HWND parent) {
  calls_.Add("AttachBrowser", std::string(WlWindowArg(parent)));
  if (!GetBrowserWindow() || !parent || !IsWindow(parent)) return;
  if (GetParent(browser_) != parent) SetParent(browser_, parent);
  FitInto(parent);
}

void SimWebLoginHelper::CloseBrowser() {
  calls_.Add("CloseBrowser");
  if (GetBrowserWindow()) DestroyWindow(browser_);
  browser_ = nullptr;
}

void SimWebLoginHelper::FitInto(HWND parent) {
  if (!browser_) return;
  RECT client{};
  GetClientRect(parent, &client);
  SetWindowPos(browser_, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool SimWebLoginHelper::GetGoogleLoginUrl(std::string& address, int flag) {
  calls_.Add("GetGoogleLoginUrl", flag);
  address = googleUrl;
  return !address.empty();
}

bool SimWebLoginHelper::GetFacebookLoginUrl(std::string& address, int flag) {
  calls_.Add("GetFacebookLoginUrl", flag);
  address = facebookUrl;
  return !address.empty();
}

bool SimWebLoginHelper::GetThirdPartyLoginUrl(int loginType, std::string& address,
                                              const WCHAR* applicationId) {
  calls_.Add("GetThirdPartyLoginUrl", loginType, applicationId);
  address.clear();
  // The range test must come before the indexing: types 21 to 23 map to entries 0 to 2. Type 22
  // with application id "a1" takes entry 1 and appends "?type=22&app=a1". On failure the address
  // stays empty.
  if (loginType < 21 || loginType > 23 || thirdPartyUrls[loginType - 21].empty()) return false;
  address = thirdPartyUrls[loginType - 21] + "?type=" + std::to_string(loginType) + "&app=" +
            pt::Utf16ToUtf8(applicationId ? std::u16string(applicationId) : std::u16string());
  return true;
}

}  // namespace sim
