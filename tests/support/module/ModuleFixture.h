#pragma once
// The module fixture: the time zone fixed to central European time, a fresh data root with
// the development trust root, the manual clock, the simulated host registered with the
// message-queue service, then InitModule and the UI provider's Init; TearDown runs Uninit
// and TermModule and checks that no window is left, that every file the file-content
// manager lent was handed back and that the backend never called a sink that was taken back.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "host/IVrelMessageQueueClient.h"
#include "host/IYLUIProvider.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"

namespace pt::test {

// The main window's class, as FindWindowOfClass finds it after a sign-in.
inline constexpr WCHAR kMainFrameClass[] = u"TKPTMainFrmWndClassEx";

// The id of the i-th of the many one-to-one sessions a test adds to the sim ("s<i>@sim.local").
inline std::u16string NumberedSessionId(int i) {
  return u"s" + pt::Utf8ToUtf16(std::to_string(i)) + u"@sim.local";
}

class ModuleFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs on the sample data set's JSON before the simulated host is built; a test that
  // needs other backend data changes `root` and answers true.
  virtual bool EditDataSet(Json::Value& /*root*/) { return false; }
  // Runs before InitModule: set the command line, OS version or executable path here.
  virtual void BeforeInitModule() {}
  // False for tests that drive InitModule themselves.
  virtual bool StartsModule() const { return true; }

  // InitModule, then the UI provider's Init; false when InitModule answered null.
  bool StartModule();
  // Uninit (when Init ran) and TermModule; safe to call twice.
  void StopModule();

  Vrel::IVrelMessageQueueClient* Module() const { return m_module; }
  Vrel::IYLUIProvider* Provider() const;
  sim::SimHost& Host() { return *m_host; }
  // The thread-data service's unread level: 0 turns thread-unread tracking off.
  void SetThreadUnreadLevel(int level);
  // The test's fresh data root (a Linux path).
  const std::string& DataRootPath() const { return m_root->root(); }

  void Pump();
  void Advance(unsigned ms);
  // Signs in through the simulated backend and opens the main window, as the sign-in
  // window's hand-over does: afterwards the main window is shown and the sign-in window not.
  void SignInToMainWindow();
  // Top-level windows of the desktop (visible or not).
  static int WindowCount();
  static HWND FindWindowOfClass(const WCHAR* className);

 private:
  std::unique_ptr<sim::SimHost> CreateHost(std::string* error);

  std::unique_ptr<DataRootScope> m_root;
  std::unique_ptr<sim::SimHost> m_host;
  Vrel::IVrelMessageQueueClient* m_module = nullptr;
  bool m_initDone = false;
};

// A module fixture that starts and ends with no recorded shell launches and no scripted
// shell failures, for tests that read what the module opened.
class ShellModuleFixture : public ModuleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace pt::test
