// The chat notification settings and the presence subscription on the simulated host.
//  - BM_SyncSettings (CNotificationSettingsHelper::SyncSettings: the settings text built from
//    every group level and contact exception and sent to the conference process): with
//    10,000 group levels and 10,000 contact exceptions at most 15 times what it costs with
//    1,000 of each (compare BM_SyncSettings/1000 and /10000); each entry is one lookup.
//  - BM_PresenceWantedFlush (hub 284 with `count` JIDs the messenger does not hold yet, and
//    the flush it runs: the pending list, the lookups, the messenger's list intersected and
//    the batch): with 10,000 JIDs at most 15 times what it costs with 1,000 (compare
//    BM_PresenceWantedFlush/1000 and /10000); each JID costs a constant number of lookups.
//  - BM_GroupDialogBuildList (CGroupNotificationSettingsWnd::BuildList with an empty filter:
//    every group read once, split by whether it has a level of its own, sorted by name and
//    put into pooled rows): over 5,000 groups at most 60 times what it costs over 500
//    (compare BM_GroupDialogBuildList/500 and /5000); the rows are made at the first build.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "host/INotificationSettingMgr.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/settings/GroupNotificationSettingsWnd.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"
#include "support/module/WndContainerTestApi.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Client;
using bench_sim::Started;

// `count` bulk buddies with a one-to-one session each, every one of them a contact exception
// and every session given a level of its own (the messenger finds none of them as a group,
// which costs the same lookup).
Client& ClientWithNotificationLists(int count) {
  return bench_sim::ClientWith(count, -1, [count](sim::SimHost& host) {
    host.Script().BuildSessions(count, 1);
    INotificationSettingMgr* settings = host.App().GetNotificationSettingMgr();
    NotifySessionList levels;
    NotifyListChanges contacts;
    for (int i = 0; i < count; ++i) {
      levels.push_back({BulkJid(i), 2});
      contacts.added.push_back(BulkJid(i));
    }
    if (!settings || !settings->ApplyGroupLevels(levels) ||
        !settings->ApplyContactExceptionChanges(contacts))
      return std::string("the settings were not written");
    return std::string();
  });
}

void BM_SyncSettings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Client& client = ClientWithNotificationLists(count);
  if (!Started(state, client)) return;
  CNotificationSettingsHelper* helper = CNotificationSettingsHelper::GetInstance();
  // Field 3, the contact exceptions counted, holds the bulk ones and the sample's own.
  Vrel::CStringW text;
  std::string fields;
  if (CNotificationSettingsHelper::BuildSettingsText(text)) fields = pt::Utf16ToUtf8(text.View());
  const size_t second = fields.find(';', fields.find(';') + 1);
  if (second == std::string::npos || std::atoi(fields.c_str() + second + 1) < count) {
    const std::string error = "the contact exceptions are not counted: " + fields;
    state.SkipWithError(error.c_str());
    return;
  }
  long long sent = 0;
  for (auto _ : state) {
    sent += helper->SyncSettings();
    state.PauseTiming();
    // The simulated backend logs every send; a real one keeps nothing of them.
    client.Host().App().ClearCalls();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(sent);
  state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_SyncSettings)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

constexpr int kOthersFollowed = 1000;

// `count` bulk buddies with a one-to-one session each; the messenger holds none of them in
// its presence list.
bench_sim::Client& ClientWithBulkBuddies(int count) {
  return bench_sim::ClientWith(count, -2, [count](sim::SimHost& host) {
    host.Script().BuildSessions(count, 1);
    return std::string();
  });
}

static void BM_PresenceWantedFlush(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = ClientWithBulkBuddies(count);
  if (!bench_sim::Started(state, client)) return;
  sim::SimMessenger& messenger = client.Host().Messenger();
  ns_kavo_messager::IdList jids;
  for (int i = 0; i < count; ++i) jids.push_back(bench_sim::BulkJid(i));
  // The messenger follows a thousand other people already: the intersection walks them too.
  ns_kavo_messager::PresenceModeList held;
  for (int i = 0; i < kOthersFollowed; ++i) held.emplace_back(u"held-" + bench_sim::Number(i), 3);
  messenger.SubmitPresenceModes(held);
  for (auto _ : state) {
    SendHub<kNotifyPresenceWanted>(&jids, 0);
    state.PauseTiming();
    // The batch was taken: the JIDs go back, so the next request hands them over anew.
    if (!messenger.HasPresenceJid(jids.back().c_str())) {
      state.SkipWithError("the batch did not reach the messenger");
      break;
    }
    messenger.ReleasePresenceList(jids);
    // The simulated backend logs every request; a real one keeps nothing of them.
    messenger.ClearCalls();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PresenceWantedFlush)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// `count` groups the user is in, named out of their id order, every tenth with a level of
// its own.
Client& ClientWithGroups(int count) {
  return bench_sim::ClientWith(count, -3, [count](sim::SimHost& host) {
    NotifySessionList levels;
    for (int i = 0; i < count; ++i) {
      const std::u16string id = u"bulk-group-" + bench_sim::Number(i) + u"@groups.sim.local";
      sim::SimSession& group = host.Messenger().BuildGroup(id, 0, true, false);
      group.name = u"Group " + bench_sim::Number((i * 7919) % count);
      if (i % 10 == 0) levels.push_back({id, 1 + i % 3});
    }
    INotificationSettingMgr* settings = host.App().GetNotificationSettingMgr();
    if (!settings || !settings->ApplyGroupLevels(levels))
      return std::string("the group levels were not written");
    return std::string();
  });
}

void BM_GroupDialogBuildList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Client& client = ClientWithGroups(count);
  if (!Started(state, client)) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowGroupNotificationSettingsWnd();
  CGroupNotificationSettingsWnd* dialog =
      CYLWndContainerTestApi::GetGroupNotificationSettingsWnd(*container);
  if (!dialog || !dialog->HasWindow()) {
    state.SkipWithError("the group dialog did not open");
    return;
  }
  for (auto _ : state) dialog->BuildList(Vrel::CStringW());
  state.SetItemsProcessed(state.iterations() * count);
  ::DestroyWindow(dialog->GetHWND());
}
BENCHMARK(BM_GroupDialogBuildList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
