// Voice message, call record and notice rows on the simulated host.
//
// One scroll step (the list moved by a line, laid out and painted) of a 1280×720 window
// holding 200 and 20,000 mixed rows (a notice, a call, a voice message, in turn), scrolled to
// its middle: rows out of view are only placed and painting skips them, and a notice measures
// its text only when its width changes, so /20000 should cost at most 2 times /200.
//
// The copied text of a link-mode notice of 1,000 and 100,000 units, a third of them markup:
// the markup goes in one pass, so /100000 should cost at most 120 times /1000.
//
// The app card's field grid placing 2,000 fields (column items and whole-line fields in turn)
// against 100: each field is asked its size once and placed once, so the goal is at most 25
// times (20 times the work).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ListExScene.h"
#include "SimBenchClient.h"
#include "chat/ResourceIds.h"
#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/VoiceMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "duilib/DialogBuilder.h"
#include "support/chat/SystemMsgItemTestApi.h"

namespace {

// The grid comes first: it needs no simulated client, so it is measured before one starts
// and keeps the heap and caches to itself.
//
// A grid of `count` fields 20 high: two column items, then a whole-line field, over and over.
std::unique_ptr<CAppTemplateContentUI> MakeFieldGridForBench(int count) {
  auto grid = std::make_unique<CAppTemplateContentUI>();
  grid->SetAttribute(u"max_column", u"2");
  grid->SetAttribute(u"columnspace", u"8");
  grid->SetAttribute(u"linespace", u"4");
  for (int i = 0; i < count; ++i) {
    auto* field = new CAppTemplateContentElementUI;
    field->m_bShort = i % 3 != 2;
    field->SetFixedHeight(20);
    grid->Add(field);
  }
  return grid;
}

void BM_AppCardFieldGridSetPos(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<CAppTemplateContentUI> grid = MakeFieldGridForBench(count);
  const LONG height = grid->EstimateSize(SIZE{600, 0}).cy;
  // Two widths in turn, so each placement moves every field.
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    grid->SetPos(RECT{0, 0, wide ? 600 : 560, height}, false);
    benchmark::DoNotOptimize(grid->GetItemAt(count - 1)->GetPos());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppCardFieldGridSetPos)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

constexpr int kServiceBenchWidth = 1280;
constexpr int kServiceBenchHeight = 720;

bench_sim::Client& ServiceBenchClient() { return bench_sim::ClientWithSessions(1, 1); }

// The message page's builder knows the notice row's class.
class ServiceBenchCallback : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
    return Vrel::CStringW(name) == u"SystemMsgItem" ? new CSystemMsgItemUI : nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR name, DuiLib::CPaintManagerUI*) override {
    return CreateControl(name);
  }
};

CSystemMsgItemUI* ServiceBenchNotice(DuiLib::CPaintManagerUI& pm, ServiceBenchCallback& callback,
                                     const std::u16string& text) {
  DuiLib::CDialogBuilder builder;
  auto* row = dynamic_cast<CSystemMsgItemUI*>(
      builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSystemMsgItem), u"XML", &callback, &pm));
  if (!row) return nullptr;
  row->ApplyNoticeStyle(CSystemMsgItemUI::kTypePinNotice, 1);
  row->SetText(text.c_str());
  return row;
}

void BM_ServiceRowsScrollStep(benchmark::State& state) {
  bench_sim::Client& client = ServiceBenchClient();
  if (!bench_sim::Started(state, client)) return;
  listex_bench::RowsWindow scene(kServiceBenchWidth, kServiceBenchHeight);
  if (!scene.list) return state.SkipWithError("no list");
  DuiLib::CPaintManagerUI& pm = scene.window.Manager();
  ServiceBenchCallback callback;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    const std::u16string n = bench_sim::Number(i);
    const int64_t time = 1700000000 + int64_t(i) * 60;
    switch (i % 3) {
      case 0:
        if (CSystemMsgItemUI* notice = ServiceBenchNotice(
                pm, callback, u"Alex pinned {a pin_msg " + n + u"}a message{/a}.")) {
          scene.list->Add(notice);
          notice->SetTimes(time, time * 1000);
        }
        break;
      case 1: {
        auto* call = new CIncomingCallMsgItemUI(&pm, nullptr);
        scene.list->Add(call);
        call->SetSenderName(u"Alex Rivera");
        call->SetTimes(time, time * 1000);
        call->SetCallType(50);
        call->SetText(u"Missed call");
        break;
      }
      default: {
        auto* voice = new CVoiceMsgItemUI(&pm, nullptr, nullptr);
        scene.list->Add(voice);
        voice->SetSenderName(u"Alex Rivera");
        voice->SetTimes(time, time * 1000);
        voice->SetVoiceData(u"v-" + n, u"", i % 600);
        break;
      }
    }
  }
  if (scene.list->GetCount() != count) return state.SkipWithError("a row was not built");
  scene.ScrollToMiddle();
  scene.ScrollStepLoop(state);
  state.counters["rows"] = count;
}
BENCHMARK(BM_ServiceRowsScrollStep)->Arg(200)->Arg(20000);

void BM_LinkNoticeGetText(benchmark::State& state) {
  bench_sim::Client& client = ServiceBenchClient();
  if (!bench_sim::Started(state, client)) return;
  DuiLib::CPaintManagerUI pm;
  ServiceBenchCallback callback;
  // Pieces of 30 units, a third of them the markup of a link.
  const std::u16string piece = u"{a pin_msg 1}words{/a} text. ";
  std::u16string text;
  while (text.size() + piece.size() <= size_t(state.range(0))) text += piece;
  text.resize(size_t(state.range(0)), u'x');
  CSystemMsgItemUI* row = ServiceBenchNotice(pm, callback, text);
  if (!row || !SystemMsgItemTestApi::IsLinkMode(*row))
    return state.SkipWithError("no link-mode notice");
  size_t copied = 0;
  for (auto _ : state) {
    DuiLib::CDuiString shown = row->GetText();
    copied = shown.GetLength();
    benchmark::DoNotOptimize(copied);
  }
  state.counters["copied"] = double(copied);
  delete row;
}
BENCHMARK(BM_LinkNoticeGetText)->Arg(1000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
