// Benchmarks of the chat info panel's rows, in a list of a test window on the simulated backend.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/items/RowBuilderCallback.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"

namespace {

// The outdated-content tip: its text set and its layout fitted, with short and long labels; the
// empty row's height fitted to a short and a very long text.

// One member row's hover look refreshed among few and many member rows: with 2,000 rows it
// costs at most twice what it costs with 20 (a row refreshes only itself).

struct MemberRowsBench {
  explicit MemberRowsBench(int n) {
    pm.AttachDialog(root);
    root->Add(list);
    for (int i = 0; i < n; ++i) {
      auto* row = new CChatMsgInfoGroupMemberItem(&pm, &callback);
      row->SetSectionId(CChatMsgInfoItemBase::kSectionMembers);
      row->SetItemKind(3);
      row->SetMemberId(i % 2 ? u"alex@sim.local" : u"bo@sim.local");
      row->SetMemberName(u"Member " + bench_sim::Number(i));
      row->ApplyRowStyle();
      list->Add(row);
      if (i == n / 2) middle = row;
    }
    root->SetPos({0, 0, 400, 300}, true);
  }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  CListUIEx* list = new CListUIEx;                                  // owned by root
  CRowBuilderCallback callback{nullptr};
  CChatMsgInfoGroupMemberItem* middle = nullptr;  // owned by the list
};

static void BM_MemberRowHoverRefresh(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  MemberRowsBench bench(static_cast<int>(state.range(0)));
  if (!bench.middle || !bench.middle->FindSubControl(u"btn_chat")) {
    state.SkipWithError("no member row");
    return;
  }
  for (auto _ : state) {
    bench.middle->HoverItem(true);
    bench.middle->HoverItem(false);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MemberRowHoverRefresh)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The contact profile filled with many direct numbers, then filled again with fewer.

// Starred messages added to their row, then one layout.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
