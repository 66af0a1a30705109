// Captchas shown one after another in one captcha window, as a user who keeps refreshing
// sees them: each fill replaces the picture, the error line and the input's look and keeps
// nothing per captcha, so a thousand captchas should cost per captcha at most 1.3 times what
// the first hundred do.

#include <benchmark/benchmark.h>

#include <string>

#include "account/dialogs/CaptchaCheckWnd.h"
#include "duilib/UIlib.h"
#include "host/CaptchaRecord.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

bool CwbUseResources() {
  static const bool ready = [] {
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return false;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    return true;
  }();
  return ready;
}

// A picture file of the temporary folder; empty when it cannot be written.
std::u16string CwbPictureFile(const char16_t* leaf) {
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
  if (!CwbUseResources()) {
    state.SkipWithError("the resource library is missing");
    return;
  }
  const std::u16string pictures[] = {CwbPictureFile(u"bench-captcha-a.png"),
                                     CwbPictureFile(u"bench-captcha-b.png")};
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
