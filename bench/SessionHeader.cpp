// The chat header's full refresh on a chat page of the simulated messenger. UpdateHeader of a
// buddy whose name has 10,000 UTF-16 units, against one whose name has 10: the name is read,
// measured on one line and laid out once per refresh, each in one pass over the text, so the
// goal is at most 20 times (compare /10 and /10000):
// - BM_UpdateHeader: the header of the buddy's open chat refreshed.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr int kHeaderBenchKey = -98;

std::u16string HeaderBenchJid(int length) {
  return u"header-" + bench_sim::Number(length) + u"@sim.local";
}

// A name of `length` units: words of nine letters and a blank.
std::u16string HeaderBenchName(int length) {
  std::u16string name;
  name.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i)
    name.push_back(i % 10 == 9 ? u' ' : static_cast<char16_t>(u'a' + i % 9));
  return name;
}

CChatMsgPanel* OpenHeaderPanel(benchmark::State& state, int length) {
  bench_sim::Client& client = bench_sim::ClientWith(kHeaderBenchKey, 1, [](sim::SimHost& host) {
    for (int length : {10, 10000})
      host.Messenger().AddBulkSession(HeaderBenchJid(length), 1, 0, HeaderBenchName(length));
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  const std::u16string jid = HeaderBenchJid(length);
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(jid.c_str()) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(jid.c_str(), 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel) state.SkipWithError("the bench buddy's page did not open");
  return panel;
}

void BM_UpdateHeader(benchmark::State& state) {
  CChatMsgPanel* panel = OpenHeaderPanel(state, static_cast<int>(state.range(0)));
  if (!panel) return;
  for (auto _ : state) panel->UpdateHeader();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateHeader)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
