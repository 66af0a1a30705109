// Building and laying out a layout of 2,000 controls.

#include <benchmark/benchmark.h>

#include <string>

#include "duilib/UIlib.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

// 200 rows of a horizontal layout with a label, two buttons, an option and an edit in
// each, plus padding controls: 2,000 controls below the root.
std::u16string MakeLayout() {
  std::string xml =
      "<Window size=\"800,600\"><VerticalLayout name=\"root\" inset=\"4,4,4,4\" "
      "childpadding=\"2\">";
  for (int row = 0; row < 200; ++row) {
    std::string r = std::to_string(row);
    xml += "<HorizontalLayout height=\"24\" childpadding=\"4\" name=\"row_" + r + "\">";
    xml += "<Label name=\"lb_" + r + "\" text=\"Row " + r + "\" width=\"120\"/>";
    xml += "<Control width=\"8\"/>";
    xml += "<Button name=\"btn_a" + r + "\" text=\"A\" width=\"60\"/>";
    xml += "<Button name=\"btn_b" + r + "\" text=\"B\" width=\"60\"/>";
    xml +=
        "<Option name=\"opt_" + r + "\" group=\"g" + std::to_string(row % 10) + "\" width=\"40\"/>";
    xml += "<Control/>";
    xml += "<Edit name=\"edit_" + r + "\" width=\"160\"/>";
    xml += "<Control width=\"4\"/>";
    xml += "<Label float=\"true\" pos=\"0,0,10,10\"/>";
    xml += "</HorizontalLayout>";
  }
  xml += "</VerticalLayout></Window>";
  return pt::Utf8ToUtf16(xml);
}

void BM_BuildAndLayout2000(benchmark::State& state) {
  const std::u16string xml = MakeLayout();
  for (auto _ : state) {
    CPaintManagerUI pm;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    root->SetPos({0, 0, 800, 6000});
    benchmark::DoNotOptimize(root->GetPos());
  }
}
BENCHMARK(BM_BuildAndLayout2000)->Unit(benchmark::kMillisecond);

void BM_Relayout2000(benchmark::State& state) {
  const std::u16string xml = MakeLayout();
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &pm);
  pm.AttachDialog(root);
  int width = 800;
  for (auto _ : state) {
    width = width == 800 ? 801 : 800;
    root->SetPos({0, 0, width, 6000});
    benchmark::DoNotOptimize(root->GetPos());
  }
}
BENCHMARK(BM_Relayout2000)->Unit(benchmark::kMicrosecond);

}  // namespace
