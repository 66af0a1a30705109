// Benchmarks of bot card rows, signed in on the simulated host so the cards reach the chat
// services as they do in a chat.
//
// A card's document of 2,000 runs (bold and plain labels, links and line breaks spread over
// the summary and the body) decoded from its envelope and built into a row, against one of
// 50 runs: every element is visited once and the budgets cap the text each label holds, so
// the goal is at most 25 times.
//
// 200 cards sized again at the width they were last sized at, against the same 200 sized at
// a new width each time: a label whose width stays keeps the height it measured, so no text
// is measured again and the goal is at most 1.5 times a tenth of the first sizing.
//
// A list of 2,000 bot rows laid out while scrolled to its middle, against one of 200: the
// list places only the rows in its view, so the goal is at most 2 times.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/items/bot/RobotMsgSubItem.h"
#include "duilib/UIlib.h"
#include "sim/SimAppUtility.h"
#include "support/chat/RobotMsgItemTestApi.h"
#include "win32/Utf.h"

namespace {

bench_sim::Client& BotBenchClient() { return bench_sim::ClientWithSessions(10, 1); }

std::string BotDocument(int runs) {
  std::string summary, body;
  for (int i = 0; i < runs; ++i) {
    const std::string n = std::to_string(i);
    std::string& section = i % 2 ? body : summary;
    if (i % 10 == 3)
      section += "<a href=\"https://board.example.com/" + n + "\">item " + n + "</a>";
    else if (i % 7 == 1) section += "<br/>";
    else if (i % 3 == 0) section += "<label style=\"font-weight:bold;\">w" + n + " </label>";
    else section += "<label>w" + n + " </label>";
  }
  return "<templateId>{E8FB8897-5E18-424f-954C-A950E8C7FFE2}</templateId><title><label>Bench"
         "</label></title><summary>" +
         summary + "</summary><body>" + body +
         "<footer>f</footer></body><actions><button>A</button><button>B</button>"
         "<button>C</button></actions>";
}

Vrel::CStringW BotEnvelope(int runs) {
  return Vrel::CStringW(
      pt::Utf8ToUtf16("<robot>" + sim::EncodeBase64(BotDocument(runs)) + "</robot>"));
}

void BM_BotCardDecodeAndBuild(benchmark::State& state) {
  bench_sim::Client& client = BotBenchClient();
  if (!bench_sim::Started(state, client)) return;
  const Vrel::CStringW envelope = BotEnvelope(static_cast<int>(state.range(0)));
  auto pm = std::make_unique<DuiLib::CPaintManagerUI>();
  auto* root = new DuiLib::CVerticalLayoutUI;
  pm->AttachDialog(root);
  for (auto _ : state) {
    Vrel::CStringW document;
    int kind = 0;
    DecodeRobotMessageBody(envelope, document, kind);
    auto* row = new CRobotMsgItemUI(pm.get(), nullptr);
    root->Add(row);
    benchmark::DoNotOptimize(row->CreateSubItem(document));
    state.PauseTiming();
    root->RemoveAll();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BotCardDecodeAndBuild)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);

// 200 cards of a short document in rows of one window.
struct BotCardSet {
  BotCardSet() : pm(std::make_unique<DuiLib::CPaintManagerUI>()) {
    auto* root = new DuiLib::CVerticalLayoutUI;
    pm->AttachDialog(root);
    Vrel::CStringW document;
    int kind = 0;
    DecodeRobotMessageBody(BotEnvelope(40), document, kind);
    for (int i = 0; i < 200; ++i) {
      auto* row = new CRobotMsgItemUI(pm.get(), nullptr);
      root->Add(row);
      row->CreateSubItem(document);
      if (RobotMsgItemTestApi::GetCard(*row)) cards.push_back(RobotMsgItemTestApi::GetCard(*row));
    }
  }
  std::unique_ptr<DuiLib::CPaintManagerUI> pm;
  std::vector<CRobotMsgSubItem*> cards;
};

// Arg 0: a new width each pass (every label measured); 1: the width of the last pass.
void BM_BotCardSizing(benchmark::State& state) {
  bench_sim::Client& client = BotBenchClient();
  if (!bench_sim::Started(state, client)) return;
  BotCardSet set;
  const bool unchanged = state.range(0) == 1;
  int width = 500;
  for (CRobotMsgSubItem* card : set.cards) card->EstimateCardSize(SIZE{width, 0}, true);
  for (auto _ : state) {
    if (!unchanged) width = width == 500 ? 501 : 500;
    int total = 0;
    for (CRobotMsgSubItem* card : set.cards)
      total += card->EstimateCardSize(SIZE{width, 0}, true).cy;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BotCardSizing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BotRowListAtItsMiddle(benchmark::State& state) {
  bench_sim::Client& client = BotBenchClient();
  if (!bench_sim::Started(state, client)) return;
  auto pm = std::make_unique<DuiLib::CPaintManagerUI>();
  auto* list = new DuiLib::CListUI;
  pm->AttachDialog(list);
  Vrel::CStringW document;
  int kind = 0;
  DecodeRobotMessageBody(BotEnvelope(20), document, kind);
  for (int i = 0; i < state.range(0); ++i) {
    auto* row = new CRobotMsgItemUI(pm.get(), nullptr);
    list->Add(row);
    row->CreateSubItem(document);
    row->SetFixedHeight(200);
  }
  list->SetPos(RECT{0, 0, 800, 600});
  const int middle = list->GetScrollRange().cy / 2;
  int shift = 0;
  for (auto _ : state) {
    // A line further and back: the rows in the view are placed again at an unchanged width.
    shift = 1 - shift;
    list->SetScrollPos(SIZE{0, middle + shift});
    list->SetPos(RECT{0, 0, 800, 600});
    benchmark::DoNotOptimize(list->GetScrollPos().cy);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BotRowListAtItsMiddle)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
