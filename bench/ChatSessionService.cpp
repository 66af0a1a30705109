// The chat session service on simulated messengers built in bulk. Its lookups go by index
// and its counts are kept, so they hardly grow with the messenger:
//  - BM_Lookups (GetSession, GetMessage, GetBuddyByJid, GetGroupById and a session's two
//    unread counters for 100 ids): with 20,000 sessions at most 2 times what it costs with
//    200 (compare BM_Lookups/200 and /20000).
//  - BM_MessagePage (GetMessageRecordByIndex for the newest 50 messages, each record filled
//    whole): with 100,000 messages in the session at most 1.5 times what it costs with 1,000.
//  - BM_ChatListIds (GetChatListSessionIds over 200, 2,000 and 20,000 sessions, every one of
//    them listed, so each passes the filter; nothing changes between calls, so after the first
//    a call copies the kept answer): over 20,000 sessions at most 150 times what it costs over
//    200, and about 100 times (the copy alone) aimed at; a quadratic walk would cost 10,000.
//  - BM_ResetExceptions (ResetSessionExceptions: one removal, then one unmute and one hub
//    send per session): with 2,000 exceptions at most 150 times what it costs with 20.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerSession.h"
#include "host/INotificationSettingMgr.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Client;
using bench_sim::Number;
using bench_sim::Started;

void BM_Lookups(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(sessions, 1);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  // 100 ids spread over the whole messenger, and the sample's first group.
  std::vector<std::u16string> ids;
  for (int i = 0; i < 100; ++i) ids.push_back(BulkJid(i * sessions / 100));
  std::u16string groupId;
  for (const auto& session : client.Host().Data().Messenger().sessions)
    if (session.group && groupId.empty()) groupId = session.id;
  ns_kavo_messager::IMessengerSession* first = service->GetSession(ids[0].c_str(), 0);
  if (!first || first->GetMessageCount() != 1 || groupId.empty()) {
    state.SkipWithError("the bulk sessions are not there");
    return;
  }
  const std::u16string messageId = first->GetMessageAt(0)->GetMessageId();
  long long found = 0;
  for (auto _ : state) {
    for (const std::u16string& id : ids) {
      ns_kavo_messager::IMessengerSession* session = service->GetSession(id.c_str(), 0);
      found += session ? session->GetUnreadCount() + session->GetSecondUnreadCount() + 1 : 0;
      found += service->GetBuddyByJid(id.c_str()) ? 1 : 0;
      found += service->GetMessage(id.c_str(), messageId.c_str()) ? 1 : 0;
      found += service->GetGroupById(groupId.c_str()) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
}
BENCHMARK(BM_Lookups)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_MessagePage(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  ns_kavo_messager::IMessengerSession* session = bench_sim::BulkChat(state, messages);
  if (!session) return;
  CChatSessionService* service = GetChatSessionService();
  const std::u16string sessionId = BulkJid(0);
  long long filled = 0;
  for (auto _ : state) {
    for (int index = messages - 50; index < messages; ++index) {
      ChatMessageInfo record;
      if (service->GetMessageRecordByIndex(sessionId.c_str(), index, record, 0))
        filled += record.messageId.GetLength();
    }
  }
  benchmark::DoNotOptimize(filled);
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_MessagePage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The notification kind "everything" of the per-session lists.
constexpr int kNotifyEverything = 2;

// The second key of a client whose bulk sessions (one message each) are all in the chat list.
constexpr int kListedSessions = -1;

void BM_ChatListIds(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWith(sessions, kListedSessions, [sessions](sim::SimHost& host) {
    host.Script().BuildSessions(sessions, 1);
    for (int i = 0; i < sessions; ++i) host.Messenger().SetInChatList(BulkJid(i).c_str(), true);
    return std::string();
  });
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  size_t listed = 0;
  for (auto _ : state) {
    SessionIdList ids;
    service->GetChatListSessionIds(ids, 0);
    listed = ids.size();
  }
  // Every bulk session passes the filter, besides what the sample data lists.
  if (listed < static_cast<size_t>(sessions)) state.SkipWithError("not every session is listed");
  state.counters["listed"] = static_cast<double>(listed);
  state.SetItemsProcessed(state.iterations() * sessions);
}
BENCHMARK(BM_ChatListIds)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_ResetExceptions(benchmark::State& state) {
  const int exceptions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(exceptions, 0);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  INotificationSettingMgr* settings = client.Host().App().GetNotificationSettingMgr();
  // The exceptions come back in one batch, as a server's sync hands them over: added one by
  // one, each session would cost the untimed part a copy of the whole list, and the heap that
  // churn leaves would weigh on the timed part. The state is the one the adding leaves: every
  // session an exception of the kind everything, none of them muted.
  NotifySessionList everything;
  for (int i = 0; i < exceptions; ++i) everything.push_back({BulkJid(i), kNotifyEverything});
  bool added = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (!settings->ApplyGroupLevels(everything)) {
      state.SkipWithError("the exceptions were not added");
      added = false;
      break;
    }
    pt::testing::PumpUntilIdle();
    // The simulated backend logs every write; a real one keeps nothing of them.
    client.Host().App().ClearCalls();
    state.ResumeTiming();
    service->ResetSessionExceptions();
  }
  if (added && service->IsSessionInNotifyExceptions(BulkJid(0).c_str()))
    state.SkipWithError("the exceptions were not reset");
  state.SetItemsProcessed(state.iterations() * exceptions);
}
BENCHMARK(BM_ResetExceptions)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
