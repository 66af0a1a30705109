// The home page's upcoming meetings on the simulated host.
//  - Reload over 10,000 meeting items and 10,000 calendar events costs at most 250 times what
//    it costs over 100 and 100: two sorts and one merge, the list holding only the first
//    start and the running meetings (compare the real time of BM_UpcomingReload/100 and
//    /10000; the counter "us_per_entry" should stay about flat).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include <json/json.h>

#include "host/CalendarMeetingItem.h"
#include "host/IYLUIProvider.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "meetings/MeetingListUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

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

class UmClient {
 public:
  explicit UmClient(int entries) : entries_(entries) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    root_ = std::make_unique<pt::test::DataRootScope>();
    sim::DataSet data;
    if (!UmDataSet(entries, data, &error_)) return;
    host_ = std::make_unique<sim::SimHost>(std::move(data));
    if (!host_->Install()) {
      error_ = "the simulated host did not install";
      return;
    }
    CYLWndContainerTestApi::ResetMode();
    module_ = InitModule();
    auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module_);
    if (!provider) {
      error_ = "the module did not start";
      return;
    }
    provider->Init(0, 0);
    initDone_ = true;
    pt::testing::PumpUntilIdle();
    host_->Script().SignIn(0);
    host_->Script().SetCalendarState(1, 1, 0);
    pt::testing::PumpUntilIdle();
    auto* list = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
    if (!list || !GetHomeUpcomingMeetingDataModel()) {
      error_ = "no meeting list manager or upcoming-meeting model";
      return;
    }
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
  }

  ~UmClient() {
    if (module_ && initDone_) dynamic_cast<Vrel::IYLUIProvider*>(module_)->Uninit(0);
    if (module_) TermModule(module_);
    pt::testing::PumpUntilIdle();
    if (host_) host_->Uninstall();
    host_.reset();
    CoUninitialize();
    pt::testing::ResetDesktop();
    root_.reset();
  }

  int Entries() const { return entries_; }
  const std::string& Error() const { return error_; }

 private:
  int entries_;
  std::string error_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  bool initDone_ = false;
};

UmClient* g_umClient = nullptr;

UmClient& UmClientWith(int entries) {
  if (!g_umClient || g_umClient->Entries() != entries) {
    delete g_umClient;
    g_umClient = nullptr;
    g_umClient = new UmClient(entries);
  }
  return *g_umClient;
}

void BM_UpcomingReload(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  UmClient& client = UmClientWith(entries);
  if (!client.Error().empty()) {
    state.SkipWithError(client.Error().c_str());
    return;
  }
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  delete g_umClient;
  benchmark::Shutdown();
  return 0;
}
