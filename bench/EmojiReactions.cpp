// Benchmarks of a message's reaction row on the signed-in sim.
//
// ApplyReactions of an answer with one count changed onto as many chips: both maps are
// walked once in key order and only the changed chip is touched, so 1,000 chips cost about
// 10 times 100 (at most 15 times).
//
// SetPos of a row of chips: one pass over the items and one over the last line, so 1,000
// chips cost about 10 times 100 (at most 15 times).
//
// The who-reacted tooltip for 10,000 reactors, a fifth of them repeated, costs at most 150
// times the tooltip for 100: one sort of the entries and one pass that keeps each JID once,
// then twelve labels however long the list (a label per reactor, or a search of the kept
// JIDs per entry, would not stay within it). A refill of the full list with 9,000 JIDs
// after 10,000 costs at most 15 times a fill with 1,000: the rows of the first fill are
// reused in order, none made again.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "host/MessengerRecords.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"
#include "support/emoji/EmojiReactionFullBuddyListWndTestApi.h"

namespace {

// The emoji key of the bench's i-th reaction ("r" and the number), appended in place: GCC's
// -O3 warns falsely on the concatenation of a literal and a temporary here.
std::u16string ReactionBenchKey(int i) {
  std::u16string key(1, u'r');
  for (char c : std::to_string(i)) key.push_back(static_cast<char16_t>(c));
  return key;
}

// A reaction answer of `chips` emoji, each with its own first time.
ns_kavo_messager::EmojiReactionMap ReactionBenchAnswer(int chips) {
  ns_kavo_messager::EmojiReactionMap answer;
  for (int i = 0; i < chips; ++i) {
    const std::u16string key = ReactionBenchKey(i);
    ns_kavo_messager::EmojiReactionInfo& info = answer[key];
    info.emoji = key;
    info.count = 1 + i % 7;
    info.firstTime = 1700000000000 + i;
  }
  return answer;
}

// A row whose manager shows `chips` chips, made once per size.
struct ReactionBenchRow {
  std::unique_ptr<CMessageEmojiReactionLayoutUI> layout;
  std::unique_ptr<CEmojiReactionManager> manager;
  ns_kavo_messager::EmojiReactionMap answer;
};

ReactionBenchRow& ReactionBenchRowOf(int chips) {
  // Kept past the client's shutdown on purpose: the rows are never torn down after the
  // module they call into.
  static auto* rows = new std::map<int, ReactionBenchRow>;
  ReactionBenchRow& row = (*rows)[chips];
  if (!row.layout) {
    row.layout = std::make_unique<CMessageEmojiReactionLayoutUI>();
    row.layout->ApplyAttributeList(u"autoheight=\"true\" space=\"2\" linespace=\"2\"");
    row.manager = std::make_unique<CEmojiReactionManager>();
    row.manager->SetReactionLayout(row.layout.get());
    row.answer = ReactionBenchAnswer(chips);
    row.manager->ApplyReactions(row.answer);
  }
  return row;
}

bench_sim::Client& ReactionBenchClient() {
  return bench_sim::ClientWith(1, 0, [](sim::SimHost&) { return std::string(); });
}

void BM_ApplyReactions(benchmark::State& state) {
  if (!bench_sim::Started(state, ReactionBenchClient())) return;
  const int chips = static_cast<int>(state.range(0));
  ReactionBenchRow& row = ReactionBenchRowOf(chips);
  // The middle emoji's count goes up and down by one: one chip changes per answer.
  ns_kavo_messager::EmojiReactionInfo& changed = row.answer[ReactionBenchKey(chips / 2)];
  for (auto _ : state) {
    changed.count = changed.count == 1 ? 2 : 1;
    row.manager->ApplyReactions(row.answer);
  }
  if (row.manager->GetChipCount() != chips) state.SkipWithError("the chips did not all show");
  state.SetComplexityN(chips);
}
BENCHMARK(BM_ApplyReactions)->Apply(bench_smoke::Sizes<100, 1000>)->Unit(benchmark::kMicrosecond);

void BM_ReactionRowSetPos(benchmark::State& state) {
  if (!bench_sim::Started(state, ReactionBenchClient())) return;
  const int chips = static_cast<int>(state.range(0));
  ReactionBenchRow& row = ReactionBenchRowOf(chips);
  for (auto _ : state) row.layout->SetPos(RECT{0, 0, 600, 100});
  state.SetComplexityN(chips);
}
BENCHMARK(BM_ReactionRowSetPos)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMicrosecond);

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
  CEmojiReactionFullBuddyListWnd* list =
      CYLWndContainerTestApi::GetEmojiReactionFullBuddyListWnd(*container);
  if (!list || !list->IsShown()) {
    state.SkipWithError("the full list did not show");
    return;
  }
  list->AddTab(u"a", count, 0);
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(0, false);
  std::vector<Vrel::CStringW> first;
  for (int i = 0; i < count; ++i) first.push_back(ReactorJid(i));
  const std::vector<Vrel::CStringW> refill(first.begin(), first.begin() + count * 9 / 10);
  const bool isRefill = count > 1000;
  for (auto _ : state) {
    state.PauseTiming();
    list->SetBuddies(u"a", isRefill ? first : std::vector<Vrel::CStringW>{});
    if (!isRefill) CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->RemoveAll();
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
