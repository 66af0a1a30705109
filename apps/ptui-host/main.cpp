// The demo host: loads the module as a real host does, runs it against the simulated
// backend for a while (a sign-in, a buddy's message), prints what happened and can write
// pictures of the visible windows.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "HostReport.h"
#include "host/IVrelMessageQueueClient.h"
#include "host/IYLUIProvider.h"
#include "sim/SimHost.h"
#include "testing/CrashReport.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "vadorar/ModuleMessages.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string snapshots;
  std::string home;
  std::string resources;  // the folder whose kWinRes.dll the module loads
  unsigned runMs = 3000;
};

void PrintHelp() {
  std::printf(
      "ptui-host: runs the client module on the simulated backend and its sample data.\n"
      "\n"
      "  --snapshot DIR   write a PNG of each visible window into DIR\n"
      "  --run-ms N       how long the client runs after signing in, in ms (default 3000)\n"
      "  --home DIR       the data root (settings, trust store); default build/demo-home\n"
      "  --resources DIR  load kWinRes.dll from DIR instead of the program's folder\n"
      "  --help           this text\n"
      "\n"
      "The host loads libptui.so, starts it (InitModule, the registry message, Init, the\n"
      "after-init message), shows its first window, signs in on the simulated app module,\n"
      "lets a buddy send a message and the server send a leave notice whose countdown ends\n"
      "in a restart request and the module's quit, then shuts the module down (the\n"
      "before-term message, Uninit, the unregistry message, TermModule) and prints an\n"
      "account of it all.\n");
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string number;
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (arg == "--snapshot") {
      if (!value(options.snapshots)) return false;
    } else if (arg == "--home") {
      if (!value(options.home)) return false;
    } else if (arg == "--resources") {
      if (!value(options.resources)) return false;
    } else if (arg == "--run-ms") {
      if (!value(number)) return false;
      options.runMs = static_cast<unsigned>(std::strtoul(number.c_str(), nullptr, 10));
    } else {
      std::fprintf(stderr, "ptui-host: unknown option %s (see --help)\n", arg.c_str());
      return false;
    }
  }
  return true;
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::canonical("/proc/self/exe", ec);
  return ec ? fs::path(PTUI_BIN_DIR) : self.parent_path();
}

// A host trusts the publisher's root; here that is the development root the build signs with.
bool InstallTrustRoot(const fs::path& home) {
  std::error_code ec;
  fs::path folder = home / "trust" / "roots";
  fs::create_directories(folder, ec);
  fs::copy_file(fs::path(PTUI_SIGNING_DIR) / "root-ca.pem", folder / "ptui-development-root.pem",
                fs::copy_options::overwrite_existing, ec);
  return !ec;
}

void SendModuleMessage(Vrel::IVrelMessageQueueClient* module, const char* name) {
  tagYLMBMessageData payload = MakeYLMBMessageData(name, "com.Yalder.module.PTUI");
  LRESULT answer = module->OnMessage(name, 0, &payload, 0);
  std::printf("module message %s: answered %ld\n", name, static_cast<long>(answer));
}

void RunFor(unsigned ms) {
  const unsigned step = 100;
  for (unsigned done = 0; done < ms; done += step) pt::testing::AdvanceClock(step);
}

// Runs as a host's message loop would until the module posts its quit message; false when
// it has not after `ms`.
bool RunUntilQuit(unsigned ms, unsigned* waited) {
  const unsigned step = 100;
  for (*waited = 0; *waited < ms;) {
    pt::testing::AdvanceClock(step);
    *waited += step;
    MSG msg;
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
      std::printf("the module posted its quit message (code %d)\n", static_cast<int>(msg.wParam));
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 64;

  fs::path program = ProgramFolder();
  fs::path home =
      options.home.empty() ? program.parent_path() / "demo-home" : fs::path(options.home);
  std::error_code ec;
  fs::create_directories(home, ec);
  setenv("PTUI_HOME", home.c_str(), 1);
  if (!InstallTrustRoot(home))
    std::fprintf(stderr, "ptui-host: could not install the trust root in %s\n", home.c_str());
  if (!options.resources.empty())
    pt::testing::SetExecutablePath((fs::path(options.resources) / "ptui-host").string());

  // The run is reproducible: the clock moves only as the host says.
  pt::testing::UseManualClock();
  CoInitialize(nullptr);

  std::string error;
  std::unique_ptr<sim::SimHost> backend = sim::SimHost::CreateDefault(&error);
  if (!backend) {
    std::fprintf(stderr, "ptui-host: the sample data did not load: %s\n", error.c_str());
    return 3;
  }
  backend->Install();
  // The crash reporter is the host's: loaded before the module, which only looks it up.
  HMODULE crashReporter = LoadLibraryW(u"kCrashReport.dll");
  if (!crashReporter)
    std::fprintf(stderr, "ptui-host: kCrashReport.dll could not be loaded; no crash properties\n");

  std::u16string modulePath = pt::Utf8ToUtf16((program / "libptui.so").string());
  HMODULE library = LoadLibraryW(modulePath.c_str());
  if (!library) {
    std::fprintf(stderr, "ptui-host: libptui.so could not be loaded from %s\n", program.c_str());
    return 4;
  }
  using InitFn = Vrel::IVrelMessageQueueClient* (*)();
  using TermFn = int (*)(Vrel::IVrelMessageQueueClient*);
  auto init = reinterpret_cast<InitFn>(GetProcAddress(library, "InitModule"));
  auto term = reinterpret_cast<TermFn>(GetProcAddress(library, "TermModule"));
  if (!init || !term) {
    std::fprintf(stderr, "ptui-host: libptui.so does not export InitModule and TermModule\n");
    return 4;
  }

  Vrel::IVrelMessageQueueClient* module = init();
  if (!module) {
    DWORD code = GetLastError();
    std::fprintf(stderr,
                 "ptui-host: the module did not start (error %lu): the resource library "
                 "kWinRes.dll in %s is "
                 "missing, unsigned, altered or signed by another publisher\n",
                 static_cast<unsigned long>(code),
                 (options.resources.empty() ? program : fs::path(options.resources)).c_str());
    term(nullptr);
    FreeLibrary(library);
    backend->Uninstall();
    return 2;
  }
  auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module);
  if (!provider) {
    std::fprintf(stderr, "ptui-host: the module object has no UI provider face\n");
    term(module);
    return 5;
  }
  std::printf("module %s started\n", module->GetModuleId());

  SendModuleMessage(module, kYLMBMsg_NotifyClientRegistry);
  provider->Init(0, 0);
  SendModuleMessage(module, kYLMBMsg_NotifyAfterInit);
  provider->ShowMainWindow(0, 0, 0);
  pt::testing::PumpUntilIdle();
  host::PrintWindows("windows after start-up:");
  std::printf("sign-in window visible: %s\n", provider->IsWindowOfKindVisible(2) ? "yes" : "no");
  if (!options.snapshots.empty()) host::WriteSnapshots(options.snapshots);

  backend->Script().SignIn(0);
  RunFor(options.runMs / 2);
  std::u16string buddy;
  for (const auto& candidate : backend->Data().Messenger().buddies)
    if (!candidate.self && buddy.empty()) buddy = candidate.jid;
  if (!buddy.empty()) {
    backend->Script().DeliverMessage(buddy, u"Hello from the simulated backend");
    std::printf("a buddy (%s) sent a message\n", pt::Utf16ToUtf8(buddy).c_str());
  }
  RunFor(options.runMs - options.runMs / 2);

  host::PrintDesktopState(*backend);

  // The server tells the client to leave: its notice counts down, then the client asks the
  // app module for a restart and quits.
  backend->Script().LeaveNotice(1, 0);
  pt::testing::PumpUntilIdle();
  host::PrintWindows("windows with the leave notice:");
  if (!options.snapshots.empty()) host::WriteSnapshots(options.snapshots);
  unsigned waited = 0;
  if (RunUntilQuit(30000, &waited))
    std::printf("the leave notice's countdown ran out after %u ms\n", waited);
  else std::printf("the module did not quit within %u ms of the leave notice\n", waited);
  host::PrintWindows("windows before shutdown:");

  SendModuleMessage(module, kYLMBMsg_NotifyBeforeTerm);
  provider->Uninit(0);
  SendModuleMessage(module, kYLMBMsg_NotifyClientUnRegistry);
  std::printf("TermModule answered %d\n", term(module));
  pt::testing::PumpUntilIdle();
  FreeLibrary(library);
  host::PrintQuitReport(*backend);
  if (crashReporter) FreeLibrary(crashReporter);
  backend->Uninstall();
  host::PrintWindows("windows left:");
  CoUninitialize();
  return 0;
}
