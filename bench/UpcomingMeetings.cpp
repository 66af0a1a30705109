// The home page's upcoming meetings on the simulated host.
//  - Reload over 10,000 meeting items and 10,000 calendar events costs at most 250 times what
//    it costs over 100 and 100: two sorts and one merge, the list holding only the first
//    start and the running meetings (compare the real time of BM_UpcomingReload/100 and
//    /10000; the counter "us_per_entry" should stay about flat).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <cstdio>
#include <string>

#include <json/json.h>

#include "host/CalendarMeetingItem.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "meetings/MeetingListUIManager.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/Desktop.h"

namespace {

// "2026-01-05T10:00:00Z" plus `minutes`.
std::string UmIso(int minutes) {
  const int total = 10 * 60 + minutes;
  const int day = 5 + total / (24 * 60);
  const int rest = total % (24 * 60);
  char text[32];
  std::snprintf(text, sizeof text, "2026-01-%02dT%02d:%02d:00Z", day, rest / 60, rest % 60);
  return text;
}

bool UmDataSet(int meetings, sim::DataSet& data, std::string* error) {
  if (!data.LoadFile(sim::DataSet::DefaultPath(), error)) return false;
  Json::Value root = data.Root();
  Json::Value& list = root["meetings"];
  list = Json::Value(Json::arrayValue);
  for (int i = 0; i < meetings; ++i) {
    Json::Value m;
    m["number"] = Json::Int64(10000000000LL + i);
    m["topic"] = "Bench meeting " + std::to_string(i % 97);
    // Spread over days, in an order the sort has to fix.
    m["start"] = UmIso((i * 7919) % (meetings * 3 + 1));
    m["duration"] = 30;
    list.append(m);
  }
  Json::StreamWriterBuilder writer;
  return data.LoadText(Json::writeString(writer, root), "bench data set", error);
}

constexpr int kUmBenchKey = -59;

// The signed-in client with `entries` meetings in its data set and as many calendar events
// delivered; skipped when it did not start.
bool UmStarted(benchmark::State& state, int entries) {
  bench_sim::Client& client = bench_sim::ClientWith(
      kUmBenchKey, entries,
      [entries](sim::SimHost& host) {
        host.Script().SetCalendarState(1, 1, 0);
        pt::testing::PumpUntilIdle();
        auto* list = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
        if (!list || !GetHomeUpcomingMeetingDataModel())
          return std::string("no meeting list manager or upcoming-meeting model");
        CalendarMeetingList events;
        for (int i = 0; i < entries; ++i) {
          CalendarMeetingItem e;
          e.eventId = u"ev-" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
          e.topic = u"Bench event";
          const std::string start = UmIso((i * 104729) % (entries * 3 + 1));
          const std::string end = UmIso((i * 104729) % (entries * 3 + 1) + 30);
          e.startTime.assign(start.begin(), start.end());
          e.endTime.assign(end.begin(), end.end());
          events.push_back(std::move(e));
        }
        list->OnCalendarEventsResult(0, events);
        return std::string();
      },
      [entries](sim::DataSet& data, std::string* error) {
        return UmDataSet(entries, data, error);
      });
  return bench_sim::Started(state, client);
}

void BM_UpcomingReload(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  if (!UmStarted(state, entries)) return;
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  for (auto _ : state) {
    model->Reload();
    benchmark::DoNotOptimize(model->GetMeetings().size());
  }
  if (model->GetTotalCount() != 2 * entries) state.SkipWithError("not every entry was seen");
  state.counters["us_per_entry"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 2 * entries,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_UpcomingReload)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
