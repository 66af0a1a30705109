#pragma once
// The list of a bulk session's page filled for a benchmark of arriving messages.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "chat/IPTUIChatManager.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace bench_sim {

// Longer than any run: a page armed with it stays in its first load.
inline constexpr UINT kBulkPageLoadingMs = 24 * 60 * 60 * 1000;

// The session's first `rows` messages become the page's rows straight through the panel,
// and `next` the record of the message after them. The page counts as still loading, so no
// trim of an arrival thins the list. False, with the benchmark skipped, when the list fell
// short.
inline bool FillBulkRows(benchmark::State& state, CChatMsgController& page,
                         ns_kavo_messager::IMessengerSession& session, int rows,
                         ChatMessageInfo& next) {
  CChatMsgPanel* panel = page.GetPanel();
  CChatSessionService* service = GetChatSessionService();
  if (!panel || !service || session.GetMessageCount() < rows + 1) {
    state.SkipWithError("the bulk messages are not there");
    return false;
  }
  page.ClearMessages();
  page.ArmFirstLoadTimer(kBulkPageLoadingMs);
  for (int i = 0; i < rows && panel->GetItemCount() < rows; ++i) {
    ChatMessageInfo record;
    service->FillMessageRecord(record, session.GetMessageAt(i));
    panel->AddMessageToList(record);
  }
  if (panel->GetItemCount() < rows) {
    const std::string why = "the list holds " + std::to_string(panel->GetItemCount()) +
                            " rows, not " + std::to_string(rows);
    state.SkipWithError(why.c_str());
    return false;
  }
  service->FillMessageRecord(next, session.GetMessageAt(rows));
  return true;
}

// A client (by `key`) whose messenger holds one bulk session `jid` ("name") of `rows` + 1
// messages, its chat page opened and filled with the first `rows` rows (FillBulkRows); the
// client's simulated host in `simHost` when asked. Null, with the benchmark skipped, when
// the page did not open or fill.
inline CChatMsgController* OpenFilledBulkPage(benchmark::State& state, int key, const char16_t* jid,
                                              const char16_t* name, int rows,
                                              sim::SimHost** simHost = nullptr) {
  const std::u16string sessionJid = jid;
  const std::u16string sessionName = name;
  Client& client = ClientWith(key, rows + 1, [rows, sessionJid, sessionName](sim::SimHost& host) {
    host.Messenger().AddBulkSession(sessionJid, rows + 1, 0, sessionName);
    return std::string();
  });
  if (!Started(state, client)) return nullptr;
  if (simHost) *simHost = &client.Host();
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(jid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(jid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session = service ? service->GetSession(jid, 0) : nullptr;
  if (!page || !page->GetPanel() || !session || session->GetMessageCount() < rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return nullptr;
  }
  ChatMessageInfo next;
  return FillBulkRows(state, *page, *session, rows, next) ? page : nullptr;
}

// The filled list laid out at its bottom, as a user who scrolled down last sees it; the
// number of rows in view, which the caller reports as its "visible" counter.
inline int SettleBulkListAtBottom(CListUIEx* list) {
  pt::testing::PumpUntilIdle();
  list->SetPos(list->GetPos());
  list->SetScrollPos({0, list->GetScrollRange().cy});
  list->SetPos(list->GetPos());
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  return last - first + 1;
}

// Times `arrive` (the message's arrival through the call under test) once per iteration; the
// arrival's row leaves the list again untimed. Skips the benchmark when no row came or the
// list did not keep its rows.
template <typename Arrive>
void TimeArrivals(benchmark::State& state, CChatMsgController& page,
                  const ChatMessageInfo& arriving, Arrive arrive) {
  CChatMsgPanel* panel = page.GetPanel();
  const int before = panel->GetItemCount();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    arrive();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (panel->GetItemCount() <= before) {
      state.SkipWithError("the arriving message took no row in the list");
      return;
    }
    page.RemoveMessage(arriving.messageId);
    if (panel->GetItemCount() != before) {
      state.SkipWithError("the list did not keep its rows");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace bench_sim
