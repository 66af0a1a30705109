// The message panel's filter of its window's messages, on a chat page of the simulated
// messenger. The filter looks at a pointer move only to let it pass, so 10,000 moves through
// the window with the panel's filter registered cost at most 1.2 times what they cost without
// it (compare /1 and /0):
// - BM_PanelFilterMouseMoves: 10,000 WM_MOUSEMOVE over the message list, each through the
//   window's pre-translate stage and then its window procedure, as the loop delivers them.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kFilterBenchJid[] = u"alex@sim.local";
constexpr int kFilterBenchKey = -51;
constexpr int kFilterBenchMoves = 10000;

void BM_PanelFilterMouseMoves(benchmark::State& state) {
  const bool filtered = state.range(0) != 0;
  bench_sim::Client& client =
      bench_sim::ClientWith(kFilterBenchKey, 1, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kFilterBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kFilterBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  DuiLib::CPaintManagerUI* pm = panel ? panel->GetManager() : nullptr;
  if (!pm || !panel->GetMessageList() || !pm->GetPaintWindow()) {
    state.SkipWithError("the chat's page did not open");
    return;
  }
  if (!filtered) pm->RemovePreMessageFilter(panel);
  const RECT rc = panel->GetMessageList()->GetPos();
  MSG msg = {};
  msg.hwnd = pm->GetPaintWindow();
  msg.message = WM_MOUSEMOVE;
  for (auto _ : state) {
    for (int i = 0; i < kFilterBenchMoves; ++i) {
      // A few pixels back and forth inside the list: the pointer stays over the same row.
      msg.lParam = MAKELPARAM(rc.left + 20 + (i & 7), (rc.top + rc.bottom) / 2);
      if (!DuiLib::CPaintManagerUI::TranslateMessage(&msg)) DispatchMessageW(&msg);
    }
  }
  if (!filtered) pm->AddPreMessageFilter(panel);
  state.SetItemsProcessed(state.iterations() * kFilterBenchMoves);
}
BENCHMARK(BM_PanelFilterMouseMoves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
