// Benchmarks of the text row's formatter, signed in on the simulated host so mentions
// resolve through the session service.
//
// The three passes (mentions found by text, web addresses, phone numbers) over a text with
// one of each in every 100 units: each pass walks the text once and each mark costs its own
// length, so 10,000 units with 100 of each should cost about 100 times 100 units with one
// (at most 150 times), not the 10,000 times a search of the whole text per mention or per
// address would cost.
//
// The passes over a run of digits, with calling available so both number patterns run: the
// matcher keeps what it worked out at each position, so 50,000 digits should cost at most
// 600 times 100, where a backtracking engine's tries at every start would cost the square.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/TextFormatter.h"
#include "support/module/SipcallPluginManagerDouble.h"

namespace {

constexpr int kFormatterBenchChunk = 100;

bench_sim::Client& FormatterBenchClient() { return bench_sim::ClientWithSessions(100, 1); }

// One chunk of exactly 100 units holding a mention, an address and a number.
std::u16string FormatterBenchChunk(int i) {
  const std::u16string n = bench_sim::Number(i);
  std::u16string chunk = u"@Bulk " + n + u" see https://a.example/p" + n + u". Call 555 010 " +
                         bench_sim::Number(1000 + i % 9000) + u" today";
  while (chunk.size() + 5 <= size_t(kFormatterBenchChunk)) chunk += u" word";
  chunk.resize(kFormatterBenchChunk - 1, u'x');
  chunk += u' ';
  return chunk;
}

struct FormatterBenchRun {
  CTextLinkUIRichEdit edit;
  CTextMsgEmojiParser parser;
  std::vector<Vrel::CStringW> texts;
  std::vector<MentionRangeInfo> mentions;
  std::u16string text;

  bool Run() {
    edit.SetText(text.c_str());
    edit.ClearSegments();
    CMarkedRangeSet marked;
    MentionPositionSet rowMentions;
    LinkTextSet links;
    tagTextFormatParam param;
    param.richEdit = &edit;
    param.parser = &parser;
    param.markedRanges = &marked;
    param.mentionTexts = &texts;
    param.mentionRanges = &mentions;
    param.rowMentionRanges = &rowMentions;
    param.linksFound = &links;
    param.displayedText = Vrel::CStringW(text);
    param.sessionId = u"bench@groups.sim.local";
    bool any = FormatterMarkMentions(param);
    any |= FormatterMarkLinks(param);
    any |= FormatterMarkPhoneNumbers(param);
    return any;
  }
};

void BM_TextFormatterPasses(benchmark::State& state) {
  bench_sim::Client& client = FormatterBenchClient();
  if (!bench_sim::Started(state, client)) return;
  const int chunks = int(state.range(0)) / kFormatterBenchChunk;
  FormatterBenchRun run;
  // Longer names first, so "@Bulk 10" is marked before "@Bulk 1" could take its start.
  for (int i = chunks - 1; i >= 0; --i) {
    run.text = FormatterBenchChunk(i) + run.text;
    run.texts.emplace_back(u"@Bulk " + bench_sim::Number(i));
    run.mentions.push_back({Vrel::CStringW(bench_sim::BulkJid(i)), 0, 0, 0});
  }
  if (!run.Run() || int(run.edit.GetLinks().size()) < 3 * chunks) {
    state.SkipWithError("the passes did not mark a mention, an address and a number per chunk");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(run.Run());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextFormatterPasses)->Arg(100)->Arg(10000);

void BM_TextFormatterDigitRun(benchmark::State& state) {
  bench_sim::Client& client = FormatterBenchClient();
  if (!bench_sim::Started(state, client)) return;
  auto* calling = new pt::test::CSipcallPluginManagerDouble;
  calling->sipCallAvailable = 1;
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  ptui_sipcall_plugin_manager* old =
      PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, calling);
  FormatterBenchRun run;
  run.text.assign(size_t(state.range(0)), u'7');
  for (auto _ : state) benchmark::DoNotOptimize(run.Run());
  PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, old);
  delete calling;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextFormatterDigitRun)->Arg(100)->Arg(50000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
