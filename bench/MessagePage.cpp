// The message page of an open chat on simulated messengers built in bulk.
// - BM_LoadNewestPage: the newest page of a session with 40 unread messages (80 messages: the
//   thread-data service's page, their records and their rows). The service finds the page by
//   binary search and the handler places each row from the bottom, so 80 of 100,000 messages
//   cost at most 1.5 times 80 of 1,000 (compare /1000 and /100000).
// - BM_ArrivingMessage: one arriving message handed to the page's controller and placed at the
//   bottom of a list that already holds that many rows. The placement probes the end first and
//   its scans are bounded, so a list of 5,000 rows costs at most 3 times one of 50 (compare /50
//   and /5000).
// Only the measured call is timed; the list and the session's unread messages are put back
// between iterations untimed.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kMessagePageBulkJid[] = u"page-bulk@sim.local";
// Twice this many unread messages make the newest page 80 long, its largest size.
constexpr int kMessagePageUnread = 40;
constexpr int kMessagePageNewest = 80;
// The client keys of the two benchmarks, apart from the other clients' sizes.
constexpr int kMessagePageLoadKey = -41;
constexpr int kMessagePageArrivalKey = -42;

// The page of the bulk session, opened through the chat manager on a client whose messenger
// holds it with `messages` messages; null, with the benchmark skipped, when it did not open.
CChatMsgController* OpenBulkPage(benchmark::State& state, int key, int messages) {
  bench_sim::Client& client = bench_sim::ClientWith(key, messages, [messages](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kMessagePageBulkJid, messages, kMessagePageUnread,
                                    u"Bulk Page");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kMessagePageBulkJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kMessagePageBulkJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  if (!page || !page->GetPanel()) {
    state.SkipWithError("the bulk session's page did not open");
    return nullptr;
  }
  return page;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadNewestPage(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  CChatMsgController* page = OpenBulkPage(state, kMessagePageLoadKey, messages);
  if (!page) return;
  CChatMsgPanel* panel = page->GetPanel();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kMessagePageBulkJid, 0) : nullptr;
  // The page's oldest row is the oldest unread message: the peer's newest 40 messages start
  // there, with the user's answers between them.
  ns_kavo_messager::IMessengerMessage* oldestUnread =
      session && session->GetMessageCount() >= kMessagePageNewest
          ? session->GetMessageAt(session->GetMessageCount() - kMessagePageNewest)
          : nullptr;
  if (!oldestUnread) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  const std::u16string oldestUnreadId = oldestUnread->GetMessageId();
  for (auto _ : state) {
    // A page on screen reads its session, so each load finds the session read as far as the
    // last one left it; unread again from the same message, every load is the same page (80
    // unread messages ask for the same page of 80 as 40 do).
    page->ClearMessages();
    if (!session->MarkUnreadFromMessage(oldestUnreadId.c_str())) {
      state.SkipWithError("the session could not be marked unread");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    const int loaded = page->LoadNewestMessages();
    state.SetIterationTime(SecondsSince(start));
    // Every message row at least; the date line and the top link may come with them.
    if (loaded != 1 || panel->GetItemCount() < kMessagePageNewest) {
      const std::string why = "the newest page gave " + std::to_string(panel->GetItemCount()) +
                              " rows, not " + std::to_string(kMessagePageNewest);
      state.SkipWithError(why.c_str());
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessagePageNewest);
}
BENCHMARK(BM_LoadNewestPage)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ArrivingMessage(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  // One message more than the list holds: the newest is the one that arrives.
  CChatMsgController* page = OpenBulkPage(state, kMessagePageArrivalKey, rows + 1);
  if (!page) return;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kMessagePageBulkJid, 0) : nullptr;
  if (!session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  ChatMessageInfo arriving;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, arriving)) return;
  bench_sim::TimeArrivals(state, *page, arriving, [&] { page->AddMessage(arriving); });
}
BENCHMARK(BM_ArrivingMessage)->Arg(50)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
