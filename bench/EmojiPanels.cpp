// Benchmarks of the emoji picker's GIF and custom emoji panels and of the emoji rain, on the
// signed-in sim.
//
// The GIF panel: FillList then LoadRemainingItems with 1,000 GIF ids costs at most 12 times
// 100: one map entry per id, kept in key order, and one tile per id.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "SmokeSizes.h"
#include "duilib/OptionUI.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/GiphyPanelUI.h"
#include "emoji/rain/EmojiRainLayer.h"
#include "module/YLWndContainer.h"
#include "support/module/EmojiPanelTestWindow.h"
#include "testing/Desktop.h"
#include "vadorar/StringT.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

// The bench sets the layer's particles and its last step as the frames find them.
class CEmojiRainLayerTestApi {
 public:
  static void SetParticles(CEmojiRainLayer& layer,
                           const std::vector<CEmojiRainLayer::Particle>& particles) {
    layer.m_particles = particles;
  }
  static void SetLastStep(CEmojiRainLayer& layer, int64_t time) { layer.m_lastStepTime = time; }
};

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

// The chat the bench's picker is shown for.
class GifPanelBenchSink final : public IEmojiSelectWndSink {
 public:
  void OnEmojiSelected(IEmojiItem*) override {}
  Vrel::CStringW GetSessionId() const override { return u"alex@sim.local"; }
  Vrel::CStringW GetThreadId() const override { return {}; }
};

// The picker shown for alex over a window of its own, on its GIF tab, for one benchmark.
struct GifPanelBench {
  explicit GifPanelBench(benchmark::State& state) {
    bench_sim::Client& client =
        bench_sim::ClientWith(-106, 0, [](sim::SimHost&) { return std::string(); });
    if (!bench_sim::Started(state, client)) return;
    owner = std::make_unique<pt::test::CPanelTestWindow>();
    if (!owner->Create(nullptr, u"gif bench", WS_POPUP | WS_VISIBLE, 0, {0, 0, 600, 600})) {
      state.SkipWithError("the owner window did not open");
      owner.reset();
      return;
    }
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(&owner->pm, &sink, {400, 500, 420, 520}, 0,
                                                       1, 1);
    pt::testing::PumpUntilIdle();
    CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
    DuiLib::CPaintManagerUI* pm = picker ? picker->GetPaintManager() : nullptr;
    auto* tab = pm ? dynamic_cast<DuiLib::COptionUI*>(pm->FindControl(u"tab_giphy")) : nullptr;
    if (tab) tab->Selected(true);
    pt::testing::PumpUntilIdle();
    panel = pm ? dynamic_cast<CGiphyPanelUI*>(pm->FindControl(u"giphy_panel")) : nullptr;
    if (!panel) state.SkipWithError("the GIF tab did not open");
  }
  ~GifPanelBench() {
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    if (owner) DestroyWindow(owner->GetHWND());
    pt::testing::PumpUntilIdle();
  }
  GifPanelBenchSink sink;
  std::unique_ptr<pt::test::CPanelTestWindow> owner;
  CGiphyPanelUI* panel = nullptr;
};

void BM_GiphyFillListAndLoadRemaining(benchmark::State& state) {
  GifPanelBench bench(state);
  if (!bench.panel) return;
  ns_kavo_messager::IdList ids;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Listed in reverse, so the map's order is not the list's.
    std::string number = std::to_string(state.range(0) - i);
    number.insert(0, number.size() < 6 ? 6 - number.size() : 0, '0');
    ids.push_back(pt::Utf8ToUtf16("bench-gif-" + number));
  }
  for (auto _ : state) {
    bench.panel->FillList(ids);
    bench.panel->LoadRemainingItems();
    state.PauseTiming();
    // The removed tiles go with the next message loop's pass.
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GiphyFillListAndLoadRemaining)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMillisecond);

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

// A window of 900 x 700 whose message area the layer covers.
class RainBenchWindow final : public DuiLib::CWindowWnd {
 public:
  RainBenchWindow() {
    Create(nullptr, u"emoji rain bench", WS_POPUP | WS_VISIBLE, 0, RECT{0, 0, 900, 700});
  }
  ~RainBenchWindow() override {
    if (m_hWnd) DestroyWindow(m_hWnd);
  }
  RainBenchWindow(const RainBenchWindow&) = delete;
  RainBenchWindow& operator=(const RainBenchWindow&) = delete;
  CEmojiRainLayer* Layer() { return m_pLayer; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtEmojiRainBench"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      m_pm.Init(m_hWnd);
      auto* root = new DuiLib::CVerticalLayoutUI;
      auto* area = new DuiLib::CControlUI;
      root->Add(area);
      m_pm.AttachDialog(root);
      m_pLayer = new CEmojiRainLayer;
      m_pLayer->AttachTo(area);
      root->SetPos(RECT{0, 0, 900, 700});
      return 0;
    }
    LRESULT result = 0;
    if (m_pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }

 private:
  DuiLib::CPaintManagerUI m_pm;
  CEmojiRainLayer* m_pLayer = nullptr;
};

// One frame: a movement step of every emoji and their drawing, on a window-sized bitmap.
void BM_EmojiRainFrame(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  const int count = static_cast<int>(state.range(0));
  RainBenchWindow window;
  CEmojiRainLayer* layer = window.Layer();
  if (!layer || !layer->LoadRainImage(kImageHappyBirthday)) {
    state.SkipWithError("the rain picture did not load");
    return;
  }
  // Spread over the area, none near its bottom, so every frame draws them all.
  std::vector<CEmojiRainLayer::Particle> particles;
  for (int i = 0; i < count; ++i) {
    CEmojiRainLayer::Particle p;
    p.x = static_cast<float>((i * 37) % 860);
    p.y = static_cast<float>((i * 53) % 500);
    p.dx = static_cast<float>(i % 5) * 0.3f - 0.6f;
    p.dy = 6.0f + static_cast<float>(i % 7);
    p.image = i % 2;
    p.size = CEmojiRainLayer::kSizes[p.image];
    particles.push_back(p);
  }
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 900, 700);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const RECT all = layer->GetPos();
  for (auto _ : state) {
    state.PauseTiming();
    CEmojiRainLayerTestApi::SetParticles(*layer, particles);
    CEmojiRainLayerTestApi::SetLastStep(
        *layer, static_cast<int64_t>(GetTickCount64()) - CEmojiRainLayer::kStepMs);
    state.ResumeTiming();
    layer->DoPaint(dc, all);
  }
  if (layer->GetParticles().size() != particles.size()) state.SkipWithError("emoji fell out");
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  state.SetComplexityN(count);
}
BENCHMARK(BM_EmojiRainFrame)->Apply(bench_smoke::Sizes<23, 230>)->Unit(benchmark::kMicrosecond);

// The greeting match over a long text without a greeting: "happy" again and again, each
// followed by a word that is not "birthday".
void BM_IsHappyBirthdayText(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  std::u16string text;
  while (static_cast<int>(text.size()) < units) text += u"happy birthdax ";
  text.resize(static_cast<size_t>(units));
  const Vrel::CStringW value(text);
  int found = 0;
  for (auto _ : state) {
    found += CEmojiHelper::IsHappyBirthdayText(value);
    benchmark::DoNotOptimize(found);
  }
  if (found != 0) state.SkipWithError("a greeting was found in none");
  state.SetComplexityN(units);
}
BENCHMARK(BM_IsHappyBirthdayText)->Apply(bench_smoke::Sizes<1000, 100000>);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
