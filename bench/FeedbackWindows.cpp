// The meeting feedback windows on the simulated host.
// - The what-went-wrong window's answer over a long comment: the comment is trimmed once and
//   the map and the feedback text are built once, so a comment of 100,000 characters should
//   cost no more than 12 times one of 10,000.
// - One keystroke in the leave-a-message window's message box: each change trims the message
//   once to decide the send button and lays nothing out unless a visibility changes, so a
//   message ten times as long should cost at most twelve times as much per keystroke (50,000
//   characters against 5,000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <map>
#include <string>

#include "account/dialogs/BadExperienceWnd.h"
#include "account/dialogs/LeaveMsgWnd.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"
#include "support/module/WndContainerTestApi.h"

namespace {

void BM_BadExperienceAnswerOfALongComment(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowBadExperienceWnd(0, POINT{40, 40}, u"Weekly sync", nullptr);
  pt::testing::PumpUntilIdle();
  CBadExperienceWnd* window = CYLWndContainerTestApi::GetBadExperienceWnd(*container);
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

void BM_LeaveMessageKeystroke(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowLeaveMsgWnd(u"Weekly sync");
  pt::testing::PumpUntilIdle();
  CleaveMsgWnd* window = CYLWndContainerTestApi::GetLeaveMsgWnd(*container);
  DuiLib::CControlUI* control =
      window ? window->GetPaintManager()->FindControl(u"rich_comment") : nullptr;
  auto* edit =
      control ? static_cast<DuiLib::CRichEditUI*>(control->GetInterface(u"RichEdit")) : nullptr;
  if (!edit) {
    state.SkipWithError("the leave-a-message window did not show");
    return;
  }
  // Words with spaces at both ends, so the trim has work at each end.
  std::u16string message = u"   ";
  while (static_cast<int64_t>(message.size()) < state.range(0)) message += u"the echo was bad ";
  edit->SetText(message.c_str());
  const long end = static_cast<long>(message.size());
  for (auto _ : state) {
    edit->SetSel(end, end);
    edit->ReplaceSel(u"x");
    edit->SetSel(end, end + 1);
    edit->ReplaceSel(u"");
  }
  container->DestroyAll();
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeaveMessageKeystroke)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
