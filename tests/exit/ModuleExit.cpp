// The end of a process that ran the module. The module starts on the simulated host and
// signs in, so its shortcut manager holds a system-wide hot key with its atom and an
// accelerator table; then it is unloaded ("unload"), or left loaded as a benchmark or a host
// that quits without unloading leaves it ("keep"), and main returns. Whatever the module's
// own static objects release at exit, the process's tables must still be there: the process
// ends with status 0, and under the sanitizers with no report.

#include <cstdio>
#include <memory>
#include <string>

#include "chat/services/ChatTaskFacts.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/base/GlobalAtoms.h"
#include "win32/user/AcceleratorTables.h"

namespace {

int Fail(const char* why) {
  std::fprintf(stderr, "module-exit: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "unload" && mode != "keep") {
    std::fprintf(stderr, "usage: %s unload|keep\n", argv[0]);
    return 2;
  }
  // Kept to the end of the process, as a program that never unloads the module keeps them.
  static pt::test::DataRootScope root;
  pt::testing::ResetDesktop();
  pt::testing::UseManualClock();
  CoInitialize(nullptr);
  std::string error;
  static std::unique_ptr<sim::SimHost> host = sim::SimHost::CreateDefault(&error);
  if (!host) return Fail(error.c_str());
  if (!host->Install()) return Fail("the simulated host did not install");
  Vrel::IVrelMessageQueueClient* module = InitModule();
  auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module);
  if (!provider) return Fail("the module did not start");
  provider->Init(0, 0);
  pt::testing::PumpUntilIdle();
  host->Script().SignIn(0);
  pt::testing::PumpUntilIdle();
  // The sign-in starts background work (the emoji pack's unpack). A process that ends while
  // a task is still posting its answer would end with that answer in flight, which is not
  // what this program looks at: the work settles first, and its answer is delivered.
  auto* tasks = dynamic_cast<IChatTaskFacts*>(module);
  if (!tasks || !tasks->WaitForChatTasks(60000)) return Fail("the chat tasks did not settle");
  pt::testing::PumpUntilIdle();
  // Without them the run would show nothing about the tables' end.
  if (pt::atoms::Live().empty()) return Fail("the signed-in module holds no atom");
  if (pt::accel::LiveTables() == 0) return Fail("the signed-in module holds no accelerator table");

  if (mode == "unload") {
    provider->Uninit(0);
    TermModule(module);
    pt::testing::PumpUntilIdle();
    host->Uninstall();
    host.reset();
    CoUninitialize();
  }
  return 0;
}
