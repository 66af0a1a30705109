// Benchmarks of the emoji picker's GIF and custom emoji panels and of the emoji rain, on the
// signed-in sim.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/picker/CustomEmojiPanelUI.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "host/PrivateSticker.h"
#include "module/YLWndContainer.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimFileContentMgr.h"
#include "testing/Desktop.h"

namespace {

// The GIF panel.

// The custom emoji panel and the sticker service.

// The client's service holds n stickers, each of its own downloaded file in the store (their
// ordering values descending, so the sort has work); the picker is shown over alex's chat.
class StickerBenchSink final : public IEmojiSelectWndSink {
 public:
  void OnEmojiSelected(IEmojiItem*) override {}
  Vrel::CStringW GetSessionId() const override { return u"alex@sim.local"; }
  Vrel::CStringW GetThreadId() const override { return {}; }
};

CCustomEmojiPanelUI* OpenStickerBenchPanel(benchmark::State& state, int n) {
  bench_sim::Client& client = bench_sim::ClientWith(-106, n, [n](sim::SimHost& host) {
    const std::u16string picture = sim::StageDataFile(u"badge.png");
    if (picture.empty()) return std::string("badge.png was not staged");
    std::vector<sim::SimFileData> files;
    std::vector<PrivateStickerInfo> stickers;
    for (int i = 0; i < n; ++i) {
      sim::SimFileData file;
      file.id = u"bench-sticker-" + bench_sim::Number(i);
      file.name = file.id + u".png";
      file.localPath = picture;
      file.onDisk = true;
      file.dataFile = u"badge.png";
      file.time = static_cast<long long>(n - i);
      PrivateStickerInfo sticker;
      sticker.fileId = file.id;
      stickers.push_back(std::move(sticker));
      files.push_back(std::move(file));
    }
    host.App().Stickers().SetStickers(std::move(stickers));
    return host.App().FileContent().AddFiles(std::move(files)) ? std::string()
                                                               : std::string("files were lent");
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatUIManager* chats = GetChatUIManager();
  auto* page =
      chats ? dynamic_cast<CChatMsgController*>(chats->OpenChatSession(u"alex@sim.local", 1, 1))
            : nullptr;
  pt::testing::AdvanceClock(CChatMsgController::kFirstLoadDelayMs);
  pt::testing::PumpUntilIdle();
  CChatMsgPanel* chat = page ? page->GetPanel() : nullptr;
  static StickerBenchSink sink;
  if (chat)
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), &sink,
                                                       RECT{400, 500, 420, 520}, 0, 1, 1);
  pt::testing::PumpUntilIdle();
  CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
  CCustomEmojiPanelUI* panel = picker ? picker->GetCustomPanel() : nullptr;
  if (!panel || panel->GetItemCount() != n) {
    state.SkipWithError("the custom emoji panel did not load the stickers");
    return nullptr;
  }
  return panel;
}

// One reload: the list read, ordered by values fetched once each, and a tile per sticker.
void BM_CustomEmojiReload(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CCustomEmojiPanelUI* panel = OpenStickerBenchPanel(state, n);
  if (!panel) return;
  for (auto _ : state) {
    panel->Reload();
    benchmark::DoNotOptimize(panel->GetItemCount());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
}
BENCHMARK(BM_CustomEmojiReload)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

// The emoji rain.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
