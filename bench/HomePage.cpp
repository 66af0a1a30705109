// The home page on the simulated host.
//  - The upcoming-meetings drop-down's Refresh over 1,000 meetings costs at most 15 times what
//    it costs over 100: each row is built once, and the window's height is summed over at
//    most three rows (compare the real time of BM_BarDropDownRefresh/100 and /1000; the
//    counter "us_per_row" should stay about flat).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "duilib/UIlib.h"
#include "host/CalendarMeetingItem.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/menus/BarUpComingMeetingMenuController.h"
#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "meetings/MeetingListUIManager.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/Desktop.h"
#include "support/module/BarUpComingMeetingMenuControllerTestApi.h"
#include "support/module/BarUpComingMeetingMenuWndTestApi.h"

namespace {

constexpr int kHpBenchKey = -60;

CBarUpComingMeetingMenuController* HpDropDown() {
  CPTMenuController* root = GetPTMenuController();
  return root ? dynamic_cast<CBarUpComingMeetingMenuController*>(root->GetOrCreateChildController(
                    CBarUpComingMeetingMenuController::kControllerId))
              : nullptr;
}

// The signed-in client with `meetings` calendar events that all start at the same time before the
// sample's own meetings, so the upcoming-meeting model keeps every one; skipped when it did not
// start.
bool HpStarted(benchmark::State& state, int meetings) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kHpBenchKey, meetings, [meetings](sim::SimHost& host) {
        host.Script().SetCalendarState(1, 1, 0);
        pt::testing::PumpUntilIdle();
        auto* list = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
        IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
        if (!list || !model)
          return std::string("no meeting list manager or upcoming-meeting model");
        CalendarMeetingList events;
        for (int i = 0; i < meetings; ++i) {
          CalendarMeetingItem e;
          e.eventId = u"ev-" + bench_sim::Number(i);
          e.topic = u"Bench meeting " + bench_sim::Number(i % 97);
          e.startTime = u"2026-01-05T09:10:00Z";
          e.endTime = u"2026-01-05T09:40:00Z";
          e.meetingNumber = 7770000000LL + i;
          events.push_back(std::move(e));
        }
        list->OnCalendarEventsResult(0, events);
        model->Reload();
        if (static_cast<int>(model->GetMeetings().size()) != meetings)
          return std::string("the model did not keep every meeting");
        CBarUpComingMeetingMenuController* dropDown = HpDropDown();
        if (!dropDown || dropDown->ShowMenu(nullptr, POINT{600, 200}) != 1 ||
            !dropDown->HasWindow())
          return std::string("the drop-down did not open");
        return std::string();
      });
  return bench_sim::Started(state, client);
}

void BM_BarDropDownRefresh(benchmark::State& state) {
  const int meetings = static_cast<int>(state.range(0));
  if (!HpStarted(state, meetings)) return;
  CBarUpComingMeetingMenuController* dropDown = HpDropDown();
  for (auto _ : state) {
    dropDown->Refresh();
    benchmark::DoNotOptimize(CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*dropDown));
  }
  DuiLib::CListUI* list =
      CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*dropDown)
          ? CBarUpComingMeetingMenuWndTestApi::GetList(
                *CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*dropDown))
          : nullptr;
  if (!dropDown->HasWindow() || !list || list->GetCount() != meetings)
    state.SkipWithError("the drop-down does not hold every meeting");
  state.counters["us_per_row"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * meetings,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_BarDropDownRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
