// The in-place editor and the link previews of text messages on the simulated host.
//
// The in-place editor.
//
// Loading a message into the editor: a 5,000-unit text with 100 emoji and 100 mentions
// against a 50-unit text with one of each. The emoji parse, the emoji objects, the mention
// records and the style ranges each walk the text or their own list once, so /5000 should
// cost at most 150 times /50.
//
// Link previews.
//
// The list's link claims (ClaimLink): every row of one list claims its four links, each
// distinct, in a hashed map of the list: 10,000 rows should cost at most 3,000 times 10
// rows (n log n; a walk of the claims per claim would cost about a million times).
//
// The meeting link check (IsMeetingLink) of a link from a message: a 20,000-unit link whose
// host is many labels long should cost at most 400 times a 50-unit one (one pass; the
// pattern's backtracking would grow with the square of the labels or overflow the stack).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/items/MeetingLinkSettings.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemListContext.h"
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

namespace {

constexpr int kPreviewBenchLinks = 4;

void BM_ClaimLinks(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  DuiLib::CPaintManagerUI pm;
  auto* list = new CListUIEx;
  pm.AttachDialog(list);
  const int count = int(state.range(0));
  std::vector<CTextMsgItemUI*> rows;
  std::vector<Vrel::CStringW> links;
  for (int i = 0; i < count; ++i) {
    auto* row = new CTextMsgItemUI(&pm, nullptr, nullptr);
    list->Add(row);
    row->SetTimes(1700000000 + i * 60, (1700000000LL + i * 60) * 1000);
    row->SetSecondaryMessageId(u"m-" + bench_sim::Number(i));
    rows.push_back(row);
    for (int k = 0; k < kPreviewBenchLinks; ++k)
      links.emplace_back(u"https://site" + bench_sim::Number(k) + u".example/page/" +
                         bench_sim::Number(i));
  }
  long long claimed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh context: every claim is a first one. The rows let go of the old one first.
    for (CTextMsgItemUI* row : rows) row->ReleaseLinkClaims();
    list->SetNamedObject(CTextMsgItemListContext::kName, new CTextMsgItemListContext);
    state.ResumeTiming();
    for (int i = 0; i < count; ++i)
      for (int k = 0; k < kPreviewBenchLinks; ++k)
        claimed += rows[i]->ClaimLink(links[i * kPreviewBenchLinks + k]) ? 1 : 0;
  }
  if (claimed != (long long)state.iterations() * count * kPreviewBenchLinks)
    state.SkipWithError("a claim was refused");
  state.SetItemsProcessed(state.iterations() * count * kPreviewBenchLinks);
}
BENCHMARK(BM_ClaimLinks)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IsMeetingLink(benchmark::State& state) {
  const size_t units = size_t(state.range(0));
  const std::u16string tail = u"kavo.us/j/1234567890";
  std::u16string link = u"https://";
  while (link.size() + 2 + tail.size() <= units) link += u"a.";
  link += tail;
  link.resize(units, u'x');
  long long meetings = 0;
  for (auto _ : state)
    meetings += meeting_links::IsMeetingAddress(link, meeting_links::kProductionDomains) ? 1 : 0;
  if (meetings != (long long)state.iterations()) state.SkipWithError("not a meeting link");
  state.counters["units"] = double(link.size());
}
BENCHMARK(BM_IsMeetingLink)->Arg(50)->Arg(20000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
