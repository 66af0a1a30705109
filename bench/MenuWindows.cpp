// The main (avatar) menu's windows on the simulated host.
//  - The user name fitted to the header's room (CMainMenuWnd::FitUserName): the longest
//    prefix that fits is found by halving, so a name of 4,000 characters costs at most 20
//    times one of 400 (compare the real time of BM_FitUserName/400 and /4000; the counter
//    "measures" is the number of text measurements one fit takes, which should grow by a
//    few, not tenfold). Trying one character fewer at a time would be about 100 times.
//  - The call-queue rows replaced (CMainMenuQueueRows::SetQueueRows): 1,000 queue records
//    replaced by 1,000 others cost at most 15 times 100 by 100 (compare the real time of
//    BM_SetQueueRows/100 and /1000), each row being found by its name once; a walk of the
//    list per record would be about 100 times.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>
#include <vector>

#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuQueueRows.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr int kMenuBenchKey = -58;

// The main menu open in the signed-in client's main window; null, with the benchmark
// skipped, when the client did not start or the menu did not open.
CMainMenuWnd* OpenMenu(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWith(kMenuBenchKey, 0, [](sim::SimHost&) {
    CYLWndContainer::GetInstance()->OpenMainFrame();
    pt::testing::PumpUntilIdle();
    CPTMenuController* root = GetPTMenuController();
    auto* menu = root ? dynamic_cast<CMainMenuController*>(
                            root->GetOrCreateChildController(CMainMenuController::kControllerId))
                      : nullptr;
    HWND frame = GetMainFrameHwnd();
    if (!menu || !frame || !menu->ShowMenu(frame, POINT{900, 100}, 2))
      return std::string("the main menu did not open");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CMainMenuController* menu = GetMainMenuController();
  CMainMenuWnd* window = menu ? menu->GetMenuWnd() : nullptr;
  if (!window || !IsWindowVisible(window->GetHWND())) {
    state.SkipWithError("no main menu is shown");
    return nullptr;
  }
  return window;
}

Vrel::CStringW LongName(int length) {
  std::u16string text;
  while (static_cast<int>(text.size()) < length) text += u"Ada Quill ";
  text.resize(static_cast<size_t>(length));
  return Vrel::CStringW(text.c_str());
}

void BM_FitUserName(benchmark::State& state) {
  CMainMenuWnd* window = OpenMenu(state);
  if (!window) return;
  const Vrel::CStringW name = LongName(static_cast<int>(state.range(0)));
  window->SetUserInfo(name, FALSE, FALSE, 0, Vrel::CStringW());
  // How many measurements one fit takes, counted on the same halving the window runs.
  int measures = 0;
  bool shortened = false;
  CMainMenuWnd::ShortenName(
      name, 150,
      [&measures](const Vrel::CStringW& text) {
        ++measures;
        return 7 * text.GetLength();
      },
      &shortened);
  if (!shortened) state.SkipWithError("the name was not shortened");
  for (auto _ : state) {
    window->FitUserName();
  }
  state.counters["measures"] = measures;
}
BENCHMARK(BM_FitUserName)->Arg(400)->Arg(4000);

std::vector<tagQueueOptOutItem> QueueRecords(int count, const char16_t* prefix) {
  std::vector<tagQueueOptOutItem> records(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::u16string n = std::u16string(prefix) + pt::Utf8ToUtf16(std::to_string(i));
    records[static_cast<size_t>(i)].id = n;
    records[static_cast<size_t>(i)].name = u"Queue " + n;
    records[static_cast<size_t>(i)].opted = i % 2 == 0;
  }
  return records;
}

void BM_SetQueueRows(benchmark::State& state) {
  CMainMenuWnd* window = OpenMenu(state);
  if (!window) return;
  const int count = static_cast<int>(state.range(0));
  const std::vector<tagQueueOptOutItem> first = QueueRecords(count, u"a");
  const std::vector<tagQueueOptOutItem> second = QueueRecords(count, u"b");
  const CMainMenuQueueRows::Parts parts = window->GetQueueParts();
  CMainMenuQueueRows::SetQueueRows(parts, &first, true);
  bool odd = true;
  for (auto _ : state) {
    // Every record of the other set: each row goes and another comes.
    CMainMenuQueueRows::SetQueueRows(parts, odd ? &second : &first, true);
    odd = !odd;
  }
  CMainMenuQueueRows::SetQueueRows(parts, nullptr, true);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SetQueueRows)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
