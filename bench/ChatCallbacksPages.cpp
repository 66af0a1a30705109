// The session service's page query on a simulated messenger built in bulk: QuerySessionMessages
// for the page of 50 messages just older than an anchor near the newest, each filled into a
// message record (FillMessageRecord). The query finds the anchor by binary search on server
// time, so with 100,000 messages in the session it costs at most 1.5 times what it costs
// with 1,000 (compare BM_OlderPage/1000 and /100000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Number;
using bench_sim::Started;

void BM_OlderPage(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  ns_kavo_messager::IMessengerSession* session = bench_sim::BulkChat(state, messages);
  if (!session) return;
  CChatSessionService* service = GetChatSessionService();
  const std::u16string sessionId = BulkJid(0);
  // The anchor: the server time of the tenth newest message.
  const LONGLONG anchor = session->GetMessageAt(messages - 10)->GetServerTime();
  long long filled = 0;
  for (auto _ : state) {
    ns_kavo_messager::IMessengerMessagePage* page =
        service->QuerySessionMessages(sessionId.c_str(), anchor, 50);
    if (!page || page->GetCount() != 50) {
      state.SkipWithError("the page is not 50 messages");
      return;
    }
    for (int i = 0; i < page->GetCount(); ++i) {
      ChatMessageInfo record;
      service->FillMessageRecord(record, page->GetAt(i));
      filled += record.messageId.GetLength();
    }
  }
  benchmark::DoNotOptimize(filled);
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_OlderPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
