// The in-place editor of a text message on the simulated host.
//
// Loading a message into the editor: a 5,000-unit text with 100 emoji and 100 mentions
// against a 50-unit text with one of each. The emoji parse, the emoji objects, the mention
// records and the style ranges each walk the text or their own list once, so /5000 should
// cost at most 150 times /50.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/VerticalLayoutUI.h"

namespace {

constexpr int kEditBenchChunk = 50;

// One chunk of exactly 50 units: an emoji, a mention and words.
std::u16string EditBenchChunk(int i) {
  std::u16string chunk = u"\U0001F642 @Bulk " + bench_sim::Number(i) + u" see";
  while (chunk.size() + 5 <= size_t(kEditBenchChunk)) chunk += u" word";
  chunk.resize(kEditBenchChunk - 1, u'x');
  chunk += u' ';
  return chunk;
}

struct EditBenchBody {
  std::u16string text;
  std::vector<Vrel::CStringW> mentionTexts;
  std::vector<Vrel::CStringW> jids;
  std::vector<MentionRangeInfo> mentions;
  FontStyleMaskMap styles;

  explicit EditBenchBody(int chunks) {
    for (int i = 0; i < chunks; ++i) {
      const int at = static_cast<int>(text.size());
      text += EditBenchChunk(i);
      const std::u16string name = u"@Bulk " + bench_sim::Number(i);
      mentionTexts.emplace_back(name);
      jids.emplace_back(bench_sim::BulkJid(i));
      // Display positions: the emoji before the mention counts one place.
      mentions.push_back({bench_sim::BulkJid(i), at + 2 - i, at + 2 - i + int(name.size()) - 1, 1});
      ns_kavo_messager::StyleRange bold;
      bold.rangeStart = at + 30;
      bold.rangeEnd = at + 34;
      styles[1].push_back(bold);
    }
  }
};

void BM_EditorSetEditContent(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  DuiLib::CPaintManagerUI pm;
  auto* root = new DuiLib::CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* list = new CListUIEx;
  root->Add(list);
  auto* row = new CTextMsgItemUI(&pm, nullptr, nullptr);
  list->Add(row);
  row->SetSessionId(bench_sim::BulkJid(0).c_str());
  auto* editor = new CTextMsgItemEditUI(&pm, row, 1);
  root->Add(editor);
  const EditBenchBody body(int(state.range(0)) / kEditBenchChunk);
  for (auto _ : state)
    editor->SetEditContent(body.text, body.mentionTexts, body.jids, body.styles, {}, body.mentions);
  state.counters["units"] = double(body.text.size());
}
BENCHMARK(BM_EditorSetEditContent)->Arg(50)->Arg(5000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
