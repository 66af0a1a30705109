// Benchmarks of the reaction windows on the simulated backend.
//
// The who-reacted tooltip for 10,000 reactors, a fifth of them repeated, costs at most 150
// times the tooltip for 100: one sort of the entries and one pass that keeps each JID once,
// then twelve labels however long the list (a label per reactor, or a search of the kept
// JIDs per entry, would not stay within it). A refill of the full list with 9,000 JIDs
// after 10,000 costs at most 15 times a fill with 1,000: the rows of the first fill are
// reused in order, none made again.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// A plain window whose paint manager owns the reaction windows, as a chat window does.
class ReactionListsOwner final : public DuiLib::CWindowWnd {
 public:
  ReactionListsOwner() {
    Create(nullptr, u"reaction lists bench", WS_POPUP | WS_VISIBLE, 0, RECT{100, 100, 700, 600});
  }
  ~ReactionListsOwner() override {
    if (m_hWnd) DestroyWindow(m_hWnd);
  }
  ReactionListsOwner(const ReactionListsOwner&) = delete;
  ReactionListsOwner& operator=(const ReactionListsOwner&) = delete;
  DuiLib::CPaintManagerUI* Manager() { return &m_pm; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtReactionListsBench"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      m_pm.Init(m_hWnd);
      m_pm.AttachDialog(new DuiLib::CVerticalLayoutUI);
      return 0;
    }
    LRESULT result = 0;
    if (m_pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }

 private:
  DuiLib::CPaintManagerUI m_pm;
};

Vrel::CStringW ReactorJid(int i) {
  return Vrel::CStringW(pt::Utf8ToUtf16("reactor" + std::to_string(i) + "@sim.local"));
}

// `count` entries of one emoji, every fifth repeating an earlier JID, in no time order.
ns_kavo_messager::EmojiReactorMap ReactorMapOf(const Vrel::CStringW& emoji, int count) {
  ns_kavo_messager::EmojiReactorMap map;
  auto& entries = map[std::u16string(emoji.View())];
  for (int i = 0; i < count; ++i) {
    const int who = i % 5 == 4 ? i / 2 : i;
    entries.emplace_back(ReactorJid(who).GetString(), 1700000000000LL + (i * 7919LL) % count);
  }
  return map;
}

void BM_ShowBuddyListTooltip(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  ReactionListsOwner owner;
  CEmojiReactionManager manager;
  const Vrel::CStringW emoji(u"\U0001F44D");
  const ns_kavo_messager::EmojiReactorMap reactors = ReactorMapOf(emoji, count);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Vrel::CStringW> jids;
    CEmojiReactionManager::CollectReactionBuddies(reactors, emoji, jids);
    container->ShowEmojiReactionBuddyListTooltip(owner.Manager(), RECT{200, 200, 240, 225}, jids,
                                                 &manager, emoji);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  CEmojiReactionBuddyListTooltipWnd* tooltip = container->GetEmojiReactionBuddyListTooltip();
  if (!tooltip || !tooltip->IsShown()) state.SkipWithError("the tooltip did not show");
  if (tooltip) tooltip->HidePopup();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ShowBuddyListTooltip)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Arg 1,000: a fill of 1,000 rows into an empty list. Arg 10,000: the refill with 9,000
// after a fill with 10,000 (untimed).
void BM_SetBuddies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  ReactionListsOwner owner;
  CEmojiReactionManager manager;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowEmojiReactionFullBuddyListWnd(owner.Manager(), &manager, u"a");
  CEmojiReactionFullBuddyListWnd* list = container->GetEmojiReactionFullBuddyListWnd();
  if (!list || !list->IsShown()) {
    state.SkipWithError("the full list did not show");
    return;
  }
  list->AddTab(u"a", count, 0);
  list->GetTabBar()->SelectItem(0, false);
  std::vector<Vrel::CStringW> first;
  for (int i = 0; i < count; ++i) first.push_back(ReactorJid(i));
  const std::vector<Vrel::CStringW> refill(first.begin(), first.begin() + count * 9 / 10);
  const bool isRefill = count > 1000;
  for (auto _ : state) {
    state.PauseTiming();
    list->SetBuddies(u"a", isRefill ? first : std::vector<Vrel::CStringW>{});
    if (!isRefill) list->GetList()->RemoveAll();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    list->SetBuddies(u"a", isRefill ? refill : first);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  list->HidePopup();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SetBuddies)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
