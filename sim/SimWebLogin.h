#pragma once
// The app module's embedded web browser for the sign-in window: a child window of class
// "SimWebBrowser" made in the window the module lends, filling it. Once activated it reports
// its page as up (app event 15 with 0) on the next pump. Every call is logged.
// A web sign-in the browser completes hands back through the app module's single-sign-on
// completion; the browser only lends the window here.

#include <functional>
#include <string>

#include "host/IWebLoginHelper.h"
#include "sim/CallLog.h"

namespace sim {

class SimWebLoginHelper : public IWebLoginHelper {
 public:
  static constexpr WCHAR kBrowserClass[] = u"SimWebBrowser";

  // `postAppEvent` posts an app event to the sink on the next pump.
  explicit SimWebLoginHelper(std::function<void(int, LPARAM)> postAppEvent);
  ~SimWebLoginHelper();

  HWND GetBrowserWindow() override;
  void CreateBrowser(HWND parent) override;
  int IsBrowserReady() override { return ready ? 1 : 0; }
  void ActivateBrowser(int activate) override;
  void AttachBrowser(HWND parent) override;
  void CloseBrowser() override;

  // The provider addresses: "https://accounts.sim.local/google" and so on (the regional one
  // with "?type=" and "&app=" the login type and application id); a test may replace them
  // (empty: the helper answers false).
  bool GetGoogleLoginUrl(std::string& address, int flag) override;
  bool GetFacebookLoginUrl(std::string& address, int flag) override;
  bool GetThirdPartyLoginUrl(int loginType, std::string& address,
                             const WCHAR* applicationId) override;
  std::string googleUrl = "https://accounts.sim.local/google";
  std::string facebookUrl = "https://accounts.sim.local/facebook";
  // By login type 21, 22, 23; the query is added to these.
  std::string thirdPartyUrls[3] = {"https://accounts.sim.local/wechat",
                                   "https://accounts.sim.local/qq",
                                   "https://accounts.sim.local/alipay"};

  // "Op(argument)" per call, in order; windows appear as "window" or "null".
  const CallLog& Calls() const { return calls_; }
  // Whether a created browser can show a page.
  bool ready = true;
  // Runs when a ready browser is activated: the page it shows may sign the person in.
  std::function<void()> onActivated;

 private:
  void FitInto(HWND parent);

  std::function<void(int, LPARAM)> postAppEvent_;
  HWND browser_ = nullptr;
  CallLog calls_;
};

}  // namespace sim
