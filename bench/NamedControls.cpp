// Building and destroying a window's tree of N named labels, and the same unnamed for
// comparison. Each control costs the same work however many there are: adding one does not
// look through its siblings, and registering or forgetting its name is one look-up in the
// window's name index.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

// Names of one length at every size ("lb_00042"), so that a larger tree does not also pay
// for names that no longer fit the string's inline buffer.
std::string LabelName(int i) {
  std::string digits = std::to_string(i);
  return "lb_" + std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits;
}

// Freed memory stays in the process, so that each iteration after the first measures the
// tree and not the kernel handing out (and taking back) the pages of 40,000 controls. Each
// benchmark also builds and destroys its tree once before timing: the first pass of a
// process faults in its ~45 MB page by page, which on a virtual machine can cost ten times
// the tree itself, and a lone first iteration that outlasts the minimum time would be
// reported as the result (one run 30 ms, the next 500 ms, depending on the host).
const bool kKeepFreedMemory = [] {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  return true;
}();

// Labels added one by one to the attached root of a window-less manager, then the manager
// deleted with its tree; names empty when `named` is false.
void BuildAndDestroyLabels(benchmark::State& state, bool named) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::u16string> names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) names.push_back(named ? pt::Utf8ToUtf16(LabelName(i)) : u"");
  auto buildAndDestroy = [&names] {
    auto* pm = new CPaintManagerUI;
    auto* root = new CVerticalLayoutUI;
    pm->AttachDialog(root);
    for (const std::u16string& name : names) {
      auto* label = new CLabelUI;
      label->SetName(name.c_str());
      root->Add(label);
    }
    benchmark::DoNotOptimize(pm->FindControl(names.back().c_str()));
    delete pm;  // the tree goes with its manager
  };
  buildAndDestroy();  // untimed: see kKeepFreedMemory
  for (auto _ : state) buildAndDestroy();
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_BuildAndDestroyNamedLabels(benchmark::State& state) { BuildAndDestroyLabels(state, true); }
void BM_BuildAndDestroyUnnamedLabels(benchmark::State& state) {
  BuildAndDestroyLabels(state, false);
}
BENCHMARK(BM_BuildAndDestroyNamedLabels)
    ->Arg(4000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDestroyUnnamedLabels)
    ->Arg(4000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same through the dialog builder, as a window's layout is built: the names are
// registered when the tree is attached.
void BM_BuildAndDestroyNamedLayout(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string xml = "<VerticalLayout name=\"root\">";
  for (int i = 0; i < count; ++i) xml += "<Label name=\"" + LabelName(i) + "\"/>";
  xml += "</VerticalLayout>";
  const std::u16string text = pt::Utf8ToUtf16(xml);
  auto buildAndDestroy = [&text] {
    auto* pm = new CPaintManagerUI;
    CDialogBuilder builder;
    pm->AttachDialog(builder.Create(text.c_str(), nullptr, nullptr, pm));
    benchmark::DoNotOptimize(pm->FindControl(u"lb_00000"));
    delete pm;
  };
  buildAndDestroy();  // untimed: see kKeepFreedMemory
  for (auto _ : state) buildAndDestroy();
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildAndDestroyNamedLayout)
    ->Arg(4000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
