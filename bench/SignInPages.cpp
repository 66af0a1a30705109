// The sign-in window's pages on the simulated host.
// - The second-factor pages: switching 10 -> 11 -> 12 -> 13 a thousand times should cost per
//   switch at most 1.3 times what a hundred switches cost, so a switch adds nothing that stays
//   (size handlers, menu items, timers, announcements).
// - Captchas shown one after another in one captcha window, as a user who keeps refreshing
//   sees them: each fill replaces the picture, the error line and the input's look and keeps
//   nothing per captcha, so a thousand captchas should cost per captcha at most 1.3 times what
//   the first hundred do.

#include <benchmark/benchmark.h>

#include <string>

#include "SimBenchClient.h"
#include "account/FTEWindowExTestApi.h"
#include "account/dialogs/CaptchaCheckWnd.h"
#include "account/signin/FTEWindowEx.h"
#include "host/CaptchaRecord.h"
#include "host/MfaRecord.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using bench_sim::Client;
using bench_sim::ClientWith;
using bench_sim::Started;

CFTEWindowEx* SpWindow(benchmark::State& state) {
  Client& client = ClientWith(1, 0, [](sim::SimHost&) { return std::string(); });
  if (!Started(state, client)) return nullptr;
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (!window) state.SkipWithError("no sign-in window");
  return window;
}

void BM_MfaPageSwitches(benchmark::State& state) {
  CFTEWindowEx* window = SpWindow(state);
  if (!window) return;
  tagMfaRecord record;
  record.appAvailable = record.smsAvailable = record.callAvailable = record.recoveryAvailable = 1;
  record.requestToken = u"bench";
  record.phoneText = u"+1 *** *** 0142";
  window->OnMfaRequired(record);
  const int switches = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < switches; ++i) window->ShowPage(10 + i % 4, 1);
    pt::testing::PumpUntilIdle();
    if (CFTEWindowExTestApi::GetCurrentPage(window) < 10) state.SkipWithError("the page was left");
  }
  state.SetItemsProcessed(state.iterations() * switches);
}
BENCHMARK(BM_MfaPageSwitches)->Arg(100)->Arg(1000);

// A picture file of the temporary folder; empty when it cannot be written.
std::u16string SpPictureFile(const char16_t* leaf) {
  WCHAR folder[MAX_PATH] = {};
  if (!GetTempPathW(MAX_PATH, folder)) return {};
  std::u16string path = std::u16string(folder) + leaf;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD written = 0;
  WriteFile(file, "captcha", 7, &written, nullptr);
  CloseHandle(file);
  return path;
}

void BM_CaptchaShown(benchmark::State& state) {
  if (!SpWindow(state)) return;
  const std::u16string pictures[] = {SpPictureFile(u"bench-captcha-a.png"),
                                     SpPictureFile(u"bench-captcha-b.png")};
  if (pictures[0].empty() || pictures[1].empty()) {
    state.SkipWithError("the picture files cannot be written");
    return;
  }
  const int64_t count = state.range(0);
  for (auto _ : state) {
    CCaptchaCheckWnd window;
    HWND hwnd = window.Create(nullptr, u"", WS_POPUP, 0, 0, 0, 0, 0);
    if (!hwnd) {
      state.SkipWithError("the window cannot be made");
      return;
    }
    tagCaptchaRecord record;
    for (int64_t i = 0; i < count; ++i) {
      record.image = pictures[i % 2].c_str();
      record.error = static_cast<int>(i % 3 == 0);
      window.SetCaptcha(record);
    }
    DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CaptchaShown)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
