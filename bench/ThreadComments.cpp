// Threads under messages in the design team's chat of the sample, on the simulated messenger.
// - BM_ThreadExpandLatest: collapsing the review message's thread and expanding it again with
//   ten comments unread, which shows its latest twelve, in a thread of 50 and of 5,000
//   comments. Nothing walks the whole thread on the client's side, so /5000 costs at most
//   three times /50.
// - BM_ThreadRefreshBurst: 10 or 1,000 changes of one pass each arm the thread's refresh; the
//   pass ends with one refresh, so /1000 costs at most twice /10.
// - BM_ThreadListPaint: the chat's window painted again with twenty expanded threads of 50
//   comments each at the bottom of its list, the list padded above them to 20 or 1,000 rows.
//   Painting and the hint lines reach only the rows in view, so /1000 costs at most twice /20.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "testing/Desktop.h"
#include "win32/WinUser.h"

namespace {

constexpr char16_t kThreadBenchChat[] = u"design-team@groups.sim.local";
constexpr char16_t kThreadBenchRoot[] = u"m-4";
constexpr int kThreadBenchKey = -83;

constexpr int kThreadListKey = -84;
constexpr int kThreadListThreads = 20;
constexpr int kThreadListComments = 50;

// The thread of `root` in `session` grown to `comments` comments, the newest last; their ids
// start with `prefix`.
void GrowComments(sim::SimHost& host, sim::SimSession* session, sim::SimMessage* root,
                  const std::u16string& prefix, int comments) {
  sim::SimThreadDataService& threads = host.Messenger().Threads();
  const std::u16string rootId = root->id;
  for (int i = 0; i < comments; ++i) {
    const std::u16string id = prefix + bench_sim::Number(i);
    auto comment = std::make_unique<sim::SimMessage>();
    comment->id = id;
    comment->senderJid = u"kim@sim.local";
    comment->senderName = u"Kim Okafor";
    comment->body = u"comment " + bench_sim::Number(i);
    comment->time = comment->serverTime = root->serverTime + 1000000LL * (i + 1);
    comment->Edit().threadId = rootId;
    comment->Edit().threadReply = true;
    session->KeepComment(std::move(comment));
    threads.SetMessageThreadTime(kThreadBenchChat, id, root->serverTime);
    threads.AddComment(
        kThreadBenchChat, rootId,
        {id, u"kim@sim.local", u"comment", root->serverTime + 1000000LL * (i + 1), false});
  }
  root->Edit().commentCount = comments;
}

// The review message's thread grown to `comments` comments, the newest last.
std::string GrowThread(sim::SimHost& host, int comments) {
  auto* session = dynamic_cast<sim::SimSession*>(host.Messenger().GetSessionById(kThreadBenchChat));
  sim::SimMessage* root = session ? session->Find(kThreadBenchRoot) : nullptr;
  if (!root) return "the sample has no review message";
  GrowComments(host, session, root, u"bench-c", comments);
  return std::string();
}

// The id of the k-th thread root the list benchmark adds.
std::u16string ListRootId(int k) { return u"bench-r" + bench_sim::Number(k); }

// Twenty new messages after the chat's newest, each with a thread of 50 comments.
std::string GrowThreadRoots(sim::SimHost& host) {
  auto* session = dynamic_cast<sim::SimSession*>(host.Messenger().GetSessionById(kThreadBenchChat));
  if (!session || !session->GetLastMessage()) return "the sample has no design team chat";
  const LONGLONG last = session->Messages().back()->serverTime;
  for (int k = 0; k < kThreadListThreads; ++k) {
    auto message = std::make_unique<sim::SimMessage>();
    message->id = ListRootId(k);
    message->senderJid = u"kim@sim.local";
    message->senderName = u"Kim Okafor";
    message->body = u"thread " + bench_sim::Number(k);
    message->time = message->serverTime = last + 1000000000LL * (k + 1);
    sim::SimMessage& root = session->Append(std::move(message));
    GrowComments(host, session, &root, ListRootId(k) + u"-c", kThreadListComments);
  }
  return std::string();
}

// A plain row the list is padded with above the threads.
class CThreadListPadRow : public CMessageItemBase {
 public:
  CThreadListPadRow() { SetFixedHeight(40); }
  int GetItemType() const override { return kItemText; }
};

// The review message's thread item in the open chat; null, the benchmark skipped, without.
CMessageThreadItem* OpenThread(benchmark::State& state, int comments, CChatMsgController** page) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kThreadBenchKey, comments,
                            [comments](sim::SimHost& host) { return GrowThread(host, comments); });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kThreadBenchChat) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kThreadBenchChat, 1, 1);
  pt::testing::AdvanceClock(CChatMsgController::kFirstLoadDelayMs);
  pt::testing::PumpUntilIdle();
  *page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = *page ? (*page)->GetPanel() : nullptr;
  auto* thread =
      panel ? dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(kThreadBenchRoot)) : nullptr;
  if (!thread) state.SkipWithError("the review message's row did not open");
  return thread;
}

void BM_ThreadExpandLatest(benchmark::State& state) {
  CChatMsgController* page = nullptr;
  CMessageThreadItem* thread = OpenThread(state, static_cast<int>(state.range(0)), &page);
  if (!thread) return;
  ThreadUnreadTracker* tracker = page->GetThreadUnreadTracker();
  auto* session = dynamic_cast<sim::SimSession*>(
      GetKavoMessenger() ? GetKavoMessenger()->GetSessionById(kThreadBenchChat) : nullptr);
  if (!tracker || !session) {
    state.SkipWithError("no tracker");
    return;
  }
  const int64_t key = session->Find(kThreadBenchRoot)->serverTime;
  for (auto _ : state) {
    thread->Collapse();
    tracker->commentHints[key] = ThreadCommentHint{0, 10};
    thread->Expand();
    benchmark::DoNotOptimize(thread->GetCommentItemCount());
  }
  if (thread->GetCommentItemCount() != 12) state.SkipWithError("the latest page is not twelve");
}
BENCHMARK(BM_ThreadExpandLatest)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ThreadRefreshBurst(benchmark::State& state) {
  CChatMsgController* page = nullptr;
  CMessageThreadItem* thread = OpenThread(state, 50, &page);
  if (!thread) return;
  const int64_t calls = state.range(0);
  for (auto _ : state) {
    for (int64_t k = 0; k < calls; ++k) thread->ScheduleThreadRefresh();
    pt::testing::AdvanceClock(USER_TIMER_MINIMUM);
  }
}
BENCHMARK(BM_ThreadRefreshBurst)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ThreadListPaint(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWith(kThreadListKey, rows, GrowThreadRoots);
  if (!bench_sim::Started(state, client)) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kThreadBenchChat) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kThreadBenchChat, 1, 1);
  pt::testing::AdvanceClock(CChatMsgController::kFirstLoadDelayMs);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CListUIEx* list = panel ? panel->GetMessageList() : nullptr;
  ThreadUnreadTracker* tracker = page ? page->GetThreadUnreadTracker() : nullptr;
  auto* session = dynamic_cast<sim::SimSession*>(
      GetKavoMessenger() ? GetKavoMessenger()->GetSessionById(kThreadBenchChat) : nullptr);
  if (!list || !tracker || !session) return state.SkipWithError("the chat did not open");
  int expanded = 0;
  for (int k = 0; k < kThreadListThreads; ++k) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(ListRootId(k)));
    sim::SimMessage* root = session->Find(ListRootId(k));
    if (!thread || !root) continue;
    thread->Collapse();
    tracker->commentHints[root->serverTime] = ThreadCommentHint{0, 10};
    thread->Expand();
    pt::testing::PumpUntilIdle();
    if (thread->IsExpanded() && thread->GetCommentItemCount() > 0) ++expanded;
  }
  if (expanded != kThreadListThreads) return state.SkipWithError("a thread did not expand");
  while (list->GetCount() < rows) list->AddAt(new CThreadListPadRow, 0);
  DuiLib::CPaintManagerUI* pm = list->GetManager();
  HWND hwnd = pm ? pm->GetPaintWindow() : nullptr;
  if (!hwnd) return state.SkipWithError("no window");
  pm->NeedUpdate();
  pt::testing::PumpUntilIdle();
  list->EndDown();
  pt::testing::PumpUntilIdle();
  for (auto _ : state) {
    pm->NeedUpdate();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  state.counters["rows"] = list->GetCount();
  state.counters["rows_in_view"] = last - first + 1;
}
BENCHMARK(BM_ThreadListPaint)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
