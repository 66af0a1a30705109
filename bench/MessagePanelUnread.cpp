// The unread marks and arrows of an open chat's panel on a simulated messenger built in bulk.
// - BM_VisibleRangeChanged: the follow-ups once the list has stopped scrolling (the rows'
//   marks, the senders' refresh, the read check, the separator's place) with the list at its
//   bottom, the rows in view counted in "visible", in lists of 100 and 10,000 rows. Only the rows
//   in view are walked, so /10000 stays within 1.5 times /100.
// - BM_UnreadJumpButtons: the arrows' texts with 20 and 2,000 pending mentions below a list
//   of 20 rows; each target is looked at once, so /2000 stays within 150 times /20.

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
#include "controls/ListUIEx.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr char16_t kUnreadBenchJid[] = u"unread-bulk@sim.local";
constexpr int kUnreadBenchRangeKey = -61;
constexpr int kUnreadBenchTargetsKey = -62;
constexpr int kUnreadBenchListRows = 20;

// The bulk chat's page opened; null, with the benchmark skipped, when it did not open.
CChatMsgController* UnreadBenchPage(benchmark::State& state, int messages) {
  // A window of the screen's size, so the list shows as many rows as it can.
  ::SetWindowPos(CYLWndContainer::GetInstance()->GetMainFrameHwnd(), nullptr, 0, 0, 1920, 1080,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kUnreadBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kUnreadBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kUnreadBenchJid, 0) : nullptr;
  if (!page || !page->GetPanel() || !session || session->GetMessageCount() != messages) {
    state.SkipWithError("the bulk session's page did not open");
    return nullptr;
  }
  return page;
}

// Times `call` once per iteration.
template <typename Call>
void UnreadBenchTime(benchmark::State& state, Call call) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    call();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_VisibleRangeChanged(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kUnreadBenchRangeKey, rows + 1, [rows](sim::SimHost& host) {
        sim::SimSession& session =
            host.Messenger().AddBulkSession(kUnreadBenchJid, rows + 1, 0, u"Unread Bulk");
        // A mark on the oldest message: the arrow has a time to point at.
        session.Messages().front()->Edit().linkedId = u"unread-bench-mark";
        if (!session.MarkMessageUnread(u"unread-bench-mark")) return std::string("no mark");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  CChatMsgController* page = UnreadBenchPage(state, rows + 1);
  if (!page) return;
  ns_kavo_messager::IMessengerSession* session =
      GetChatSessionService()->GetSession(kUnreadBenchJid, 0);
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return;
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  state.counters["visible"] = bench_sim::SettleBulkListAtBottom(list);
  UnreadBenchTime(state, [&] { panel->OnListVisibleRangeChanged(); });
}
BENCHMARK(BM_VisibleRangeChanged)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_UnreadJumpButtons(benchmark::State& state) {
  const int targets = static_cast<int>(state.range(0));
  const int messages = targets + kUnreadBenchListRows + 1;
  bench_sim::Client& client = bench_sim::ClientWith(
      kUnreadBenchTargetsKey, targets, [targets, messages](sim::SimHost& host) {
        sim::SimSession& session =
            host.Messenger().AddBulkSession(kUnreadBenchJid, messages, 0, u"Unread Bulk");
        // The newest messages are unread mentions of the user, below the rows the list holds,
        // a second apart: targets of one second are one.
        const LONGLONG newest = session.Messages().back()->serverTime;
        for (int k = 0; k < targets; ++k) {
          sim::SimMessage& message =
              *session.Messages()[static_cast<size_t>(messages - targets + k)];
          message.time = message.serverTime = newest + (k + 1) * 1000000LL;
          message.Edit().mentions.push_back({session.SelfJid(), 0, 1, 1});
          message.SetUnread(true);
        }
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  CChatMsgController* page = UnreadBenchPage(state, messages);
  if (!page) return;
  ns_kavo_messager::IMessengerSession* session =
      GetChatSessionService()->GetSession(kUnreadBenchJid, 0);
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, kUnreadBenchListRows, next)) return;
  CChatMsgPanel* panel = page->GetPanel();
  panel->LoadPendingJumpTargets();
  panel->UpdateUnreadJumpButtons();
  if (static_cast<int>(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size()) != targets) {
    const std::string why =
        std::to_string(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size()) + " pending";
    state.SkipWithError(why.c_str());
    return;
  }
  UnreadBenchTime(state, [&] { panel->UpdateUnreadJumpButtons(); });
}
BENCHMARK(BM_UnreadJumpButtons)->Arg(20)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
