// Benchmarks of the compose box's popups.
//
// The slash-command popup filled with its commands (SetCommands): whether an app already has
// its title row is one look in the set of titled apps, not a walk of the rows per entry, so
// 2,000 entries from 200 apps should cost at most 25 times 100 entries from 10 apps.

#include <benchmark/benchmark.h>

#include <string>

#include "chat/input/ChatSlashCommandWnd.h"
#include "duilib/UIlib.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// `count` commands spread evenly over `apps` apps, in the order a session lists them.
SlashCommandList SlashBenchEntries(int count, int apps) {
  SlashCommandList entries;
  for (int i = 0; i < count; ++i) {
    const std::string app = "app-" + std::to_string(i % apps) + "@sim.local";
    tagSlashCommand entry;
    entry.first.assign(app.begin(), app.end());
    entry.word = u"command [argument]";
    entry.third = u"What the command does";
    entries.push_back(std::move(entry));
  }
  return entries;
}

void BM_SlashPopupSetCommands(benchmark::State& state) {
  if (!pt::test::UseResourceLibrary()) {
    state.SkipWithError("the resource library is missing");
    return;
  }
  pt::testing::ResetDesktop();
  pt::testing::UseManualClock();
  CChatSlashCommandWnd popup(u"bench@sim.local", nullptr);
  const DWORD exStyle = 0x08000180;
  if (!popup.CreateDuiWindow(nullptr, u"", 0x86000000, exStyle, 100, nullptr, FALSE)) {
    state.SkipWithError("no popup window");
    return;
  }
  const SlashCommandList entries =
      SlashBenchEntries(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    popup.SetCommands(entries, false);
    benchmark::DoNotOptimize(popup.GetRowsInUse());
  }
  DestroyWindow(popup.GetHWND());
}
BENCHMARK(BM_SlashPopupSetCommands)->Args({100, 10})->Args({2000, 200});

}  // namespace

BENCHMARK_MAIN();
