#pragma once
// The chat list panel of a started bench client, on the shown chat tab with every bulk session
// listed.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace bench_sim {

// Null, with the benchmark skipped, when the client did not start, the chat tab is not shown
// or the last of its `sessions` bulk sessions is not listed.
inline CChatListPanel* ShownChatListPanel(benchmark::State& state, Client& client, int sessions) {
  if (!Started(state, client)) return nullptr;
  CChatListController* list = GetChatListController();
  CChatListPanel* panel = list ? list->GetPanel() : nullptr;
  DuiLib::CPaintManagerUI* pm = panel ? ChatListPanelTestApi::GetPaintManager(*panel) : nullptr;
  if (!pm) {
    state.SkipWithError("no chat list");
    return nullptr;
  }
  if (DuiLib::CControlUI* tab = pm->FindControl(u"tbtn_chats"); tab && !panel->IsVisible()) {
    const RECT rc = tab->GetPos();
    pt::testing::Click(pm->GetPaintWindow(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  }
  // Loaded once per client: each repetition of a benchmark comes here again, and reloading
  // would build every row anew before it, the heap and the caches churned by as many rows as
  // the list holds, so the repetitions of the long list would measure the churn.
  if (!list->IsSessionListed(BulkJid(sessions - 1).c_str())) {
    list->ScheduleReload(1, 1);
    pt::testing::PumpUntilIdle();
  }
  if (!list->IsSessionListed(BulkJid(sessions - 1).c_str())) {
    state.SkipWithError("the bulk sessions are not listed");
    return nullptr;
  }
  if (!panel->IsVisible() || !panel->GetList()) {
    state.SkipWithError("the chat tab is not shown");
    return nullptr;
  }
  return panel;
}

}  // namespace bench_sim
