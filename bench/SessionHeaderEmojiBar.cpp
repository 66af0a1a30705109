// The emoji download bar's offer of an open chat's panel on a simulated messenger built in
// bulk, the emoji pack missing and the user still to be reminded.
// - BM_OfferEmojiPackForVisibleItems: the look at the rows in view for an emoji only the pack
//   draws, with the list at its bottom (the rows in view counted in "visible"), in lists of 100
//   and 10,000 rows. No row needs the pack, so every row in view is asked; only those are, so
//   /10000 stays within 2 times /100.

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

namespace {

constexpr char16_t kEmojiBarBenchJid[] = u"emoji-bar-bulk@sim.local";
constexpr int kEmojiBarBenchKey = -71;

void BM_OfferEmojiPackForVisibleItems(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kEmojiBarBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kEmojiBarBenchJid, rows + 1, 0, u"Emoji Bar Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  ::SetWindowPos(CYLWndContainer::GetInstance()->GetMainFrameHwnd(), nullptr, 0, 0, 1920, 1080,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kEmojiBarBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kEmojiBarBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kEmojiBarBenchJid, 0) : nullptr;
  if (!page || !page->GetPanel() || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return;
  }
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return;
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  state.counters["visible"] = bench_sim::SettleBulkListAtBottom(list);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    panel->OfferEmojiPackForVisibleItems(list);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfferEmojiPackForVisibleItems)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
