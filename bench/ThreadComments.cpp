// Threads under messages in the design team's chat of the sample, on the simulated messenger.
// - BM_ThreadExpandLatest: collapsing the review message's thread and expanding it again with
//   ten comments unread, which shows its latest twelve, in a thread of 50 and of 5,000
//   comments. Nothing walks the whole thread on the client's side, so /5000 costs at most
//   three times /50.
// - BM_ThreadRefreshBurst: 10 or 1,000 changes of one pass each arm the thread's refresh; the
//   pass ends with one refresh, so /1000 costs at most twice /10.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageThreadItem.h"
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

// The review message's thread grown to `comments` comments, the newest last.
std::string GrowThread(sim::SimHost& host, int comments) {
  auto* session = dynamic_cast<sim::SimSession*>(host.Messenger().GetSessionById(kThreadBenchChat));
  sim::SimMessage* root = session ? session->Find(kThreadBenchRoot) : nullptr;
  if (!root) return "the sample has no review message";
  sim::SimThreadDataService& threads = host.Messenger().Threads();
  for (int i = 0; i < comments; ++i) {
    const std::u16string id = u"bench-c" + bench_sim::Number(i);
    auto comment = std::make_unique<sim::SimMessage>();
    comment->id = id;
    comment->senderJid = u"kim@sim.local";
    comment->senderName = u"Kim Okafor";
    comment->body = u"comment " + bench_sim::Number(i);
    comment->time = comment->serverTime = root->serverTime + 1000000LL * (i + 1);
    comment->Edit().threadId = kThreadBenchRoot;
    comment->Edit().threadReply = true;
    session->KeepComment(std::move(comment));
    threads.SetMessageThreadTime(kThreadBenchChat, id, root->serverTime);
    threads.AddComment(
        kThreadBenchChat, kThreadBenchRoot,
        {id, u"kim@sim.local", u"comment", root->serverTime + 1000000LL * (i + 1), false});
  }
  root->Edit().commentCount = comments;
  return std::string();
}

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

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
