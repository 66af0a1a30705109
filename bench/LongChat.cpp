// A chat of many messages on the simulated messenger: opened, and a message arriving in it.
// The messenger answers the session's unread counts from the counts it keeps, and the page
// reads only its newest messages, so neither grows with the chat:
// - BM_OpenLongChat: the chat's page opened and pumped until it settled (its ten unread
//   messages unread again and the page closed before each opening, untimed):
//   a chat of 100,000 messages costs at most 1.3 times one of 1,000 (compare /1000 and
//   /100000).
// - BM_ArrivalInLongChat: the buddy's message arriving in the open chat, pumped until the
//   page, its chat list row and the badges took it: at most 1.5 times.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <algorithm>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kLongChatJid[] = u"long-chat@sim.local";
constexpr int kLongChatKey = -71;
constexpr int kLongChatUnread = 10;

// The host of a client whose one long chat holds `messages` messages, the newest ten unread;
// null, with the benchmark skipped, when the client did not start.
sim::SimHost* LongChatHost(benchmark::State& state, int messages) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kLongChatKey, messages, [messages](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kLongChatJid, messages, kLongChatUnread, u"Long Chat");
        host.Messenger().SetInChatList(kLongChatJid, true);
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return nullptr;
  return &client.Host();
}

// The chat unread again from its tenth newest message on, as if those had just come.
void MarkNewestUnread(sim::SimSession& session) {
  const auto& messages = session.Messages();
  const size_t from = messages.size() - std::min<size_t>(messages.size(), kLongChatUnread);
  session.MarkUnreadFromMessage(messages[from]->id.c_str());
}

void BM_OpenLongChat(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  sim::SimHost* host = LongChatHost(state, messages);
  if (!host) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  auto* session = static_cast<sim::SimSession*>(host->Messenger().GetSessionById(kLongChatJid));
  if (!chats || !session) {
    state.SkipWithError("the long chat is not there");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    chats->CloseSession(kLongChatJid);
    MarkNewestUnread(*session);
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
    chats->OpenChatSession(kLongChatJid, 1, 1);
    pt::testing::PumpUntilIdle();
  }
  if (!chats->GetSessionHost(kLongChatJid)) state.SkipWithError("the long chat did not open");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenLongChat)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ArrivalInLongChat(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  sim::SimHost* host = LongChatHost(state, messages);
  if (!host) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  if (!chats || !chats->OpenChatSession(kLongChatJid, 1, 1)) {
    state.SkipWithError("the long chat did not open");
    return;
  }
  pt::testing::PumpUntilIdle();
  for (auto _ : state) {
    if (host->Script().DeliverMessage(kLongChatJid, u"one more").empty()) {
      state.SkipWithError("the message was not delivered");
      break;
    }
    pt::testing::PumpUntilIdle();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArrivalInLongChat)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
