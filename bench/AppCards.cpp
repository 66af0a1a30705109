// Benchmarks of app cards, signed in on the simulated host so the helpers reach the
// messenger and the phone plug-in as the cards do.
//
// Styled card text: 5,000 backend pieces written into one edit (plain words, bold words, a
// link every tenth piece, a mention every 25th, an address written in the text every 50th)
// against 100 of the same mix. The text is
// built once and handed to the edit whole, and each range is formatted at its own cost, so
// the goal is at most 60 times the time of 100 pieces (50 times the work).
//
// Phone numbers in card text: a run of 100,000 digits against 100, with calling available so
// both number patterns run. The matcher keeps what it worked out at each position, so the
// goal is at most 1,500 times, where a backtracking search would cost the square.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/richtext/RichText.h"
#include "support/module/SipcallPluginManagerDouble.h"

namespace {

bench_sim::Client& CardBenchClient() { return bench_sim::ClientWithSessions(10, 1); }

std::vector<ns_kavo_messager::TemplateStyledSegment> CardPieces(int count) {
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::TemplateStyledSegment& piece = pieces[size_t(i)];
    const std::u16string n = bench_sim::Number(i);
    piece.text =
        Vrel::CStringW(i % 50 == 20 ? u"see https://b.example/q" + n + u". " : u"word" + n + u" ");
    if (i % 3 == 1) piece.bold = 1;
    if (i % 10 == 5) piece.linkUrl = Vrel::CStringW(u"https://a.example/p" + n);
    if (i % 25 == 7) piece.mentionJid = Vrel::CStringW(u"bulk" + n + u"@sim.local");
  }
  return pieces;
}

void BM_AppendStyledSegments(benchmark::State& state) {
  bench_sim::Client& client = CardBenchClient();
  if (!bench_sim::Started(state, client)) return;
  const std::vector<ns_kavo_messager::TemplateStyledSegment> pieces =
      CardPieces(int(state.range(0)));
  CTextMsgEmojiParser parser;
  for (auto _ : state) {
    CMarkdownUIRichEdit edit;
    std::vector<RichTextSegment> images;
    Vrel::CStringW plain;
    richtext::AppendStyledSegments(&edit, pieces, &parser, images, plain);
    benchmark::DoNotOptimize(edit.GetSegments().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendStyledSegments)->Arg(100)->Arg(5000);

void BM_DetectPhoneNumbersDigitRun(benchmark::State& state) {
  bench_sim::Client& client = CardBenchClient();
  if (!bench_sim::Started(state, client)) return;
  auto* calling = new pt::test::CSipcallPluginManagerDouble;
  calling->sipCallAvailable = 1;
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  ptui_sipcall_plugin_manager* old =
      PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, calling);
  const std::u16string digits(size_t(state.range(0)), u'7');
  CMarkdownUIRichEdit edit;
  for (auto _ : state) {
    edit.SetText(digits.c_str());
    edit.ClearSegments();
    richtext::DetectPhoneNumbers(&edit);
    benchmark::DoNotOptimize(edit.GetSegments().size());
  }
  PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, old);
  delete calling;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DetectPhoneNumbersDigitRun)->Arg(100)->Arg(100000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
