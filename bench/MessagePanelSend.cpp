// Sending an open chat's compose content on the simulated messenger. The text is cut once at
// its embedded objects and each emoji object is looked up once, so the send grows with the
// objects and no faster: a text holding 200 built-in emoji objects costs at most 150 times
// one holding 2 (compare /2 and /200):
// - BM_SendComposeEmoji: SendComposeContent of "a", emoji, "a", emoji, ... with that many
//   emoji objects; the box is filled again (untimed) before each send.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kSendBenchJid[] = u"panel-send@sim.local";
constexpr int kSendBenchKey = -51;
constexpr UINT kSendBenchBuiltinEmoji = 2;

CChatMsgPanel* OpenSendPanel(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWith(kSendBenchKey, 1, [](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kSendBenchJid, 1, 0, u"Panel Send");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kSendBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kSendBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel || !panel->GetInput() || !panel->GetInputHandler()) {
    state.SkipWithError("the bench session's page did not open");
    return nullptr;
  }
  return panel;
}

// "a", then an emoji object, as many times as asked; each object is its own bitmap and has
// its record with the input handler, as the emoji panel leaves them.
void FillWithEmoji(CChatMsgPanel& panel, int objects, HBITMAP picture) {
  DuiLib::CRichEditUI* edit = panel.GetInput();
  edit->SetText(u"");
  CSessionEditInputHandler* handler = panel.GetInputHandler();
  handler->ResetObjects();
  for (int i = 0; i < objects; ++i) {
    edit->ReplaceSel(u"a", false);
    const UINT id = static_cast<UINT>(i + 1);
    edit->InsertBitmapWithID(picture, id);
    handler->AddEmojiObject(id, static_cast<UINT_PTR>(i % 20), kSendBenchBuiltinEmoji);
  }
  edit->ReplaceSel(u"a", false);
}

void BM_SendComposeEmoji(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CChatMsgPanel* panel = OpenSendPanel(state);
  if (!panel) return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 20;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  for (auto _ : state) {
    state.PauseTiming();
    panel->ResetMessageList();
    FillWithEmoji(*panel, objects, picture);
    state.ResumeTiming();
    int result = 1;
    panel->SendComposeContent(result, 1);
    state.PauseTiming();
    const bool sent = panel->GetInputObjectCount() == 0 && result == 1;
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
    if (!sent) {
      state.SkipWithError("the compose content was not sent");
      break;
    }
  }
  DeleteObject(picture);
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_SendComposeEmoji)->Arg(2)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
