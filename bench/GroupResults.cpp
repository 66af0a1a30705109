// The messenger face's full group result (an invitation's outcome) under load: both member
// lists and the id list are copied into the record once and sent. A result with 10,000
// members and 10,000 changes should cost about ten times one with 1,000 of each (at most 12
// times as much); a handler on the id reads every entry, so the copy cannot be skipped.

#include <benchmark/benchmark.h>

#include <string>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "testing/Desktop.h"

namespace {

CYLPTUI& Module() {
  static CYLPTUI* ui = [] {
    pt::testing::UseManualClock();
    return new CYLPTUI();
  }();
  return *ui;
}

class MemberReader final : public INotifcationHandler {
 public:
  void OnNotify(UINT, WPARAM, LPARAM record) override {
    const auto* info = reinterpret_cast<const tagGroupEventInfo*>(record);
    for (const auto& entry : info->members) total += entry.jid.size();
    for (const auto& entry : info->changes) total += entry.jid.size();
  }
  size_t total = 0;
};

void BM_InvitationResult(benchmark::State& state) {
  CYLPTUI& ui = Module();
  const int64_t count = state.range(0);
  ns_kavo_messager::GroupActionResult result;
  result.groupId = u"launch@groups.sim.local";
  result.firstId = u"ada.quill@sim.local";
  for (int64_t i = 0; i < count; ++i) {
    const std::u16string n = u"member" + std::u16string(1, u'a' + static_cast<char16_t>(i % 26));
    result.members.push_back({n + u"@sim.local", n, static_cast<int>(i)});
    result.changes.push_back({n + u"@sim.local", n, static_cast<int>(i)});
  }
  MemberReader reader;
  CNotificationCenter::GetInstance()->AddHandler(kNotifyGroupInvitationResult, &reader);
  for (auto _ : state) ui.OnGroupInvitationResult(result);
  CNotificationCenter::GetInstance()->RemoveHandler(&reader);
  if (reader.total == 0) state.SkipWithError("the handler did not hear the result");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InvitationResult)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
