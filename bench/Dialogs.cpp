// The simple message dialog shown again and again, each showing replacing the last: per
// dialog, 1,000 showings should cost no more than 1.2 times what 100 cost, so nothing of a
// replaced dialog (its window, its queued messages, its record) stays behind.

#include <benchmark/benchmark.h>

#include "account/dialogs/SimpleDlgParams.h"
#include "duilib/UIlib.h"
#include "module/DialogRecords.h"
#include "module/YLWndContainer.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"

namespace {

bool UseResources() {
  static const bool ready = [] {
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return false;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    return true;
  }();
  return ready;
}

void BM_SimpleMessageDialogReplaced(benchmark::State& state) {
  if (!UseResources()) {
    state.SkipWithError("the resource library is missing");
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams params;
  params.caption = u"Caption";
  params.title = u"Delete this file?";
  params.description = u"The file will be removed from every chat it was shared in.";
  params.okText = u"Delete";
  params.cancelText = u"Cancel";
  params.okCode = 64;
  params.okStyle = 1;
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      container->ShowSimpleMessageDialog(params, std::make_unique<tagDeferredNoticeRecord>());
      pt::testing::PumpUntilIdle();
    }
  }
  container->DestroyAll();
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimpleMessageDialogReplaced)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
