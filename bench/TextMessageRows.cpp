// Text message rows on the simulated host.
//
// The body's rendering: a 2,000-unit body with 20 emoji, 20 links, 20 mentions and 40 style
// ranges against a 100-unit body with one of each (two style ranges). Every part of the
// rendering walks the text once and each mark costs its own length, so /2000 should cost at
// most 30 times /100.
//
// One scroll step (the list moved by a line, laid out and painted) of a 1280×720 window
// holding 100 and 5,000 text rows: rows out of view are only placed, painting skips them and
// no body is drawn again, so /5000 should cost at most 2 times /100; "renders" counts the
// bodies drawn during the steps and must stay 0.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ListExScene.h"
#include "SimBenchClient.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"

namespace {

constexpr int kRowsBenchChunk = 100;
constexpr int kRowsBenchWidth = 1280;
constexpr int kRowsBenchHeight = 720;

bench_sim::Client& RowsBenchClient() { return bench_sim::ClientWithSessions(1, 1); }

// One chunk of exactly 100 units: an emoji, a mention, an address and words.
std::u16string RowsBenchChunk(int i) {
  const std::u16string n = bench_sim::Number(i);
  std::u16string chunk = u"\U0001F642 @Bulk " + n + u" see https://a.example/p" + n + u" now";
  while (chunk.size() + 5 <= size_t(kRowsBenchChunk)) chunk += u" word";
  chunk.resize(kRowsBenchChunk - 1, u'x');
  chunk += u' ';
  return chunk;
}

struct RowsBenchBody {
  std::u16string text;
  std::vector<Vrel::CStringW> mentionTexts;
  std::vector<Vrel::CStringW> jids;
  std::vector<MentionRangeInfo> mentions;
  FontStyleMaskMap styles;

  explicit RowsBenchBody(int chunks) {
    for (int i = 0; i < chunks; ++i) {
      const int at = static_cast<int>(text.size());
      text += RowsBenchChunk(i);
      const std::u16string name = u"@Bulk " + bench_sim::Number(i);
      mentionTexts.emplace_back(name);
      jids.emplace_back(bench_sim::BulkJid(i));
      mentions.push_back({bench_sim::BulkJid(i), at + 3, at + 3 + int(name.size()) - 1, 0});
      ns_kavo_messager::StyleRange bold;
      bold.rangeStart = at + 60;
      bold.rangeEnd = at + 64;
      styles[1].push_back(bold);
      ns_kavo_messager::StyleRange italic;
      italic.rangeStart = at + 70;
      italic.rangeEnd = at + 74;
      styles[2].push_back(italic);
    }
  }
  void Render(CTextMsgItemUI& row) const {
    row.SetBodyContent(u"bench-body", text, mentionTexts, jids, styles, {}, mentions, false, true);
  }
};

void BM_TextRowSetBodyContent(benchmark::State& state) {
  bench_sim::Client& client = RowsBenchClient();
  if (!bench_sim::Started(state, client)) return;
  DuiLib::CPaintManagerUI pm;
  auto* list = new CListUIEx;
  pm.AttachDialog(list);
  auto* row = new CTextMsgItemUI(&pm, nullptr, nullptr);
  list->Add(row);
  row->SetSessionId(u"bench@groups.sim.local");
  const RowsBenchBody body(int(state.range(0)) / kRowsBenchChunk);
  for (auto _ : state) body.Render(*row);
  state.counters["units"] = double(body.text.size());
}
BENCHMARK(BM_TextRowSetBodyContent)->Arg(100)->Arg(2000);

void BM_TextRowsScrollStep(benchmark::State& state) {
  bench_sim::Client& client = RowsBenchClient();
  if (!bench_sim::Started(state, client)) return;
  listex_bench::RowsWindow scene(kRowsBenchWidth, kRowsBenchHeight);
  if (!scene.list) return state.SkipWithError("no list");
  std::vector<CTextMsgItemUI*> rows;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* row = new CTextMsgItemUI(&scene.window.Manager(), nullptr, nullptr);
    scene.list->Add(row);
    row->SetSenderName(u"Alex Rivera");
    row->SetTimes(1700000000 + i * 60, (1700000000LL + i * 60) * 1000);
    row->SetBodyContent(u"m-" + bench_sim::Number(i),
                        u"A line of a message " + bench_sim::Number(i), {}, {}, {}, {}, {}, false,
                        true);
    rows.push_back(row);
  }
  scene.ScrollToMiddle();
  int before = 0;
  for (CTextMsgItemUI* row : rows) before += row->GetRenderCount();
  scene.ScrollStepLoop(state);
  int after = 0;
  for (CTextMsgItemUI* row : rows) after += row->GetRenderCount();
  state.counters["renders"] = after - before;
}
BENCHMARK(BM_TextRowsScrollStep)->Arg(100)->Arg(5000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
