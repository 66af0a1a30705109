// The attention the chat manager gives an arriving message, and the taskbar overlays of
// docked-out chat windows, on simulated messengers built in bulk:
//  - BM_AttentionAmongSessions: one message's attention (its toast, the main window shown
//    without activation, the sound test) with 20,000 sessions at most 2 times what it costs
//    with 200 (compare /200 and /20000): nothing of it walks the sessions.
//  - BM_DockedOverlays: the overlays of 10 docked-out windows after one unread-count
//    notification at most 2 times that of one window (compare /1 and /10): the totals are
//    walked once per notification, whatever the number of windows.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Client;
using bench_sim::Started;

constexpr int kOverlaySessions = 2000;

void BM_AttentionAmongSessions(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(sessions, 1);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  CChatUIManager* chat = GetChatUIManager();
  const std::u16string id = BulkJid(sessions / 2);
  ns_kavo_messager::IMessengerSession* session = service->GetSession(id.c_str(), 0);
  ns_kavo_messager::IMessengerMessage* message = session ? session->GetLastMessage() : nullptr;
  if (!chat || !message) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  for (auto _ : state) {
    benchmark::DoNotOptimize(chat->ShowMessageAttention(message, record));
    state.PauseTiming();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AttentionAmongSessions)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_DockedOverlays(benchmark::State& state) {
  const int windows = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(kOverlaySessions, 1);
  if (!Started(state, client)) return;
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) {
    state.SkipWithError("no chat manager");
    return;
  }
  // Chats dock out of the main window's chat tab.
  CYLWndContainer::GetInstance()->OpenMainFrame();
  SetMainFramePage(2);
  pt::testing::PumpUntilIdle();
  // The chats an earlier run docked out are closed first, as the user closes their windows.
  for (int i = 0; i < kOverlaySessions; ++i) {
    const std::u16string id = BulkJid(i);
    if (!chat->IsSessionDockedOut(id.c_str())) break;
    chat->CloseSession(id.c_str());
  }
  pt::testing::PumpUntilIdle();
  for (int i = 0; i < windows; ++i) {
    const std::u16string id = BulkJid(i);
    chat->OpenChatSession(id.c_str(), 1, 1);
    pt::testing::PumpUntilIdle();
    chat->DockOutSession(id.c_str(), 0);
    pt::testing::PumpUntilIdle();
    if (!chat->IsSessionDockedOut(id.c_str())) {
      state.SkipWithError("a chat did not dock out");
      return;
    }
  }
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (auto _ : state) {
    hub->SendNotification(kNotifyUnreadCountsChanged, 0, 0);
    state.PauseTiming();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DockedOverlays)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
