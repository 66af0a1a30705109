// The what-went-wrong window's answer over a long comment: the comment is trimmed once and
// the map and the feedback text are built once, so a comment of 100,000 characters should
// cost no more than 12 times one of 10,000.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <map>
#include <string>

#include "account/dialogs/BadExperienceWnd.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"

namespace {

void BM_BadExperienceAnswerOfALongComment(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowBadExperienceWnd(0, POINT{40, 40}, u"Weekly sync", nullptr);
  pt::testing::PumpUntilIdle();
  CBadExperienceWnd* window = container->GetBadExperienceWnd();
  DuiLib::CControlUI* comment =
      window ? window->GetPaintManager()->FindControl(u"rich_comment") : nullptr;
  if (!comment) {
    state.SkipWithError("the what-went-wrong window did not show");
    return;
  }
  std::u16string text = u"  ";
  while (text.size() < static_cast<size_t>(state.range(0))) text += u"The audio kept breaking. ";
  text.resize(static_cast<size_t>(state.range(0)));
  comment->SetText(text.c_str());
  for (auto _ : state) {
    Vrel::CStringW answer;
    std::map<std::string, Vrel::CStringW> fields;
    benchmark::DoNotOptimize(window->BuildAnswer(answer, fields));
    benchmark::DoNotOptimize(answer.GetLength());
  }
  container->DestroyAll();
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BadExperienceAnswerOfALongComment)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
