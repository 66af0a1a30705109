#pragma once
// The app module's embedded web browser for the sign-ins that show a provider's page inside
// the sign-in window (role name: the web-login helper). The module only lends the window the
// browser lives in; the browser itself, what it renders and how it reports progress are the
// app module's. The browser reports its page through the app sink (event 15: 0 when the page
// is up, non-zero when it failed).

#include "win32/WinTypes.h"

#include <string>

class IWebLoginHelper {
 public:
  // The browser's own window; null (or no window) while there is none.
  virtual HWND GetBrowserWindow() = 0;
  // Creates the browser as a child of `parent`; the browser stays until CloseBrowser.
  virtual void CreateBrowser(HWND parent) = 0;
  // Non-zero once the browser can show a page.
  virtual int IsBrowserReady() = 0;
  // Gives the browser the input focus and starts its page (1) or stops it (0).
  virtual void ActivateBrowser(int activate) = 0;
  // Fits the browser into `parent` again (after the window it lives in moved or resized).
  virtual void AttachBrowser(HWND parent) = 0;
  // Destroys the browser; the next sign-in creates a new one.
  virtual void CloseBrowser() = 0;

  // The provider sign-in addresses (role names: the Google, Facebook and third-party sign-in
  // addresses). True and the address when there is one; the window opens it only when it is a
  // web address.
  virtual bool GetGoogleLoginUrl(std::string& address, int flag) = 0;
  virtual bool GetFacebookLoginUrl(std::string& address, int flag) = 0;
  virtual bool GetThirdPartyLoginUrl(int loginType, std::string& address,
                                     const WCHAR* applicationId) = 0;

 protected:
  ~IWebLoginHelper() = default;
};
