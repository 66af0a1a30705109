// Benchmarks of a message's reaction row on the signed-in sim.
//
// ApplyReactions of an answer with one count changed onto as many chips: both maps are
// walked once in key order and only the changed chip is touched, so 1,000 chips cost about
// 10 times 100 (at most 15 times).
//
// SetPos of a row of chips: one pass over the items and one over the last line, so 1,000
// chips cost about 10 times 100 (at most 15 times).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <map>
#include <memory>
#include <string>

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiReactionManager.h"
#include "host/MessengerRecords.h"

namespace {

// A reaction answer of `chips` emoji, each with its own first time.
ns_kavo_messager::EmojiReactionMap ReactionBenchAnswer(int chips) {
  ns_kavo_messager::EmojiReactionMap answer;
  for (int i = 0; i < chips; ++i) {
    const std::u16string key = u"r" + bench_sim::Number(i);
    ns_kavo_messager::EmojiReactionInfo& info = answer[key];
    info.emoji = key;
    info.count = 1 + i % 7;
    info.firstTime = 1700000000000 + i;
  }
  return answer;
}

// A row whose manager shows `chips` chips, made once per size.
struct ReactionBenchRow {
  std::unique_ptr<CMessageEmojiReactionLayoutUI> layout;
  std::unique_ptr<CEmojiReactionManager> manager;
  ns_kavo_messager::EmojiReactionMap answer;
};

ReactionBenchRow& ReactionBenchRowOf(int chips) {
  // Kept past the client's shutdown on purpose: the rows are never torn down after the
  // module they call into.
  static auto* rows = new std::map<int, ReactionBenchRow>;
  ReactionBenchRow& row = (*rows)[chips];
  if (!row.layout) {
    row.layout = std::make_unique<CMessageEmojiReactionLayoutUI>();
    row.layout->ApplyAttributeList(u"autoheight=\"true\" space=\"2\" linespace=\"2\"");
    row.manager = std::make_unique<CEmojiReactionManager>();
    row.manager->SetReactionLayout(row.layout.get());
    row.answer = ReactionBenchAnswer(chips);
    row.manager->ApplyReactions(row.answer);
  }
  return row;
}

bench_sim::Client& ReactionBenchClient() {
  return bench_sim::ClientWith(1, 0, [](sim::SimHost&) { return std::string(); });
}

void BM_ApplyReactions(benchmark::State& state) {
  if (!bench_sim::Started(state, ReactionBenchClient())) return;
  const int chips = static_cast<int>(state.range(0));
  ReactionBenchRow& row = ReactionBenchRowOf(chips);
  // The middle emoji's count goes up and down by one: one chip changes per answer.
  ns_kavo_messager::EmojiReactionInfo& changed = row.answer[u"r" + bench_sim::Number(chips / 2)];
  for (auto _ : state) {
    changed.count = changed.count == 1 ? 2 : 1;
    row.manager->ApplyReactions(row.answer);
  }
  if (row.manager->GetChipCount() != chips) state.SkipWithError("the chips did not all show");
  state.SetComplexityN(chips);
}
BENCHMARK(BM_ApplyReactions)->Apply(bench_smoke::Sizes<100, 1000>)->Unit(benchmark::kMicrosecond);

void BM_ReactionRowSetPos(benchmark::State& state) {
  if (!bench_sim::Started(state, ReactionBenchClient())) return;
  const int chips = static_cast<int>(state.range(0));
  ReactionBenchRow& row = ReactionBenchRowOf(chips);
  for (auto _ : state) row.layout->SetPos(RECT{0, 0, 600, 100});
  state.SetComplexityN(chips);
}
BENCHMARK(BM_ReactionRowSetPos)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
