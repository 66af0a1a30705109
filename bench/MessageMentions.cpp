// The mention list of a group's message page on simulated messengers built in bulk.
// - BM_EmptyMentionText: the list for an empty mention text in a group of that many members.
//   The members are walked once into an ordered set, so a group of 5,000 costs at most 150
//   times one of 50 (compare /50 and /5000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/input/IAtListWndSink.h"
#include "chat/messages/ChatMsgController.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kMentionGroup[] = u"at@g.sim.local";
constexpr int kMentionClientKey = -49;

class BenchAtOwner : public IAtListWndSink {
 public:
  void OnAtListChoose(const Vrel::CStringW&, const Vrel::CStringW&, int) override {}
};

void BM_EmptyMentionText(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kMentionClientKey, members, [members](sim::SimHost& host) {
        host.Messenger().BuildGroup(kMentionGroup, members, true, false);
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kMentionGroup) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kMentionGroup, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  if (!page) {
    state.SkipWithError("the group's page did not open");
    return;
  }
  // Every member but the user, and the everyone entry.
  sim::SimSession* group = client.Host().Messenger().EditGroup(kMentionGroup);
  const size_t offered = group ? group->members.size() : 0;
  BenchAtOwner owner;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    page->UpdateAtList(u"", &owner);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (page->GetAtCandidates().size() != offered) {
      state.SkipWithError("the list did not offer every member");
      return;
    }
  }
}

}  // namespace

BENCHMARK(BM_EmptyMentionText)->Arg(50)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
