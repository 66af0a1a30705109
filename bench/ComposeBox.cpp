// Benchmarks of the compose box's helper.
//
// One keystroke at the end of a filled box (TypeInFilledBox, the whole "textchanged" handling
// of the helper and its input handler): the text is read and trimmed once and the embedded
// objects are counted once, so 20,000 units holding 200 embedded objects should cost at most
// 120 times 200 units holding 2.
//
// Ranges moved back once a part of the text went out (ShiftStyleRanges, ShiftMentions): each
// range is looked at once and the removed ones leave in the same pass, so 2,000 ranges
// should cost at most 150 times 20, not the square an erase per removed range would cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// Where the sent part ends and how long it was, in the range benchmarks.
constexpr int kComposeBenchShift = 3;
// Every range (and mention) starts ten units after the one before it.
constexpr int kComposeBenchStep = 10;

// A compose box in a window of its own: a rich edit with the real input handler and the
// helper attached to both.
class ComposeBenchBox {
 public:
  ComposeBenchBox() : m_window(u"<Window size=\"600,400\"><RichEdit name=\"re\"/></Window>") {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CreatePTUIManagerIfNeeded();
    if (!m_window.Open()) return;
    m_edit = m_window.Find<DuiLib::CRichEditUI>(u"re");
    if (!m_edit) return;
    m_handler = std::make_unique<CSessionEditInputHandler>(&m_helper, m_edit, nullptr);
    m_helper.Init(m_edit, m_handler.get(), nullptr);
  }
  ~ComposeBenchBox() {
    m_helper.SetPaintManager(nullptr);
    if (HWND hwnd = m_window.GetHWND()) DestroyWindow(hwnd);
  }
  ComposeBenchBox(const ComposeBenchBox&) = delete;
  ComposeBenchBox& operator=(const ComposeBenchBox&) = delete;

  bool Ready() const { return m_edit && m_helper.IsAttached(); }
  DuiLib::CRichEditUI* Edit() const { return m_edit; }
  ISessionEditInputHandler* Handler() const { return m_handler.get(); }
  CChatInputBoxHelper& Helper() { return m_helper; }

 private:
  pt::test::CRichEditTestWindow m_window;
  DuiLib::CRichEditUI* m_edit = nullptr;
  // Declared before the helper, so the helper lets go of it first.
  std::unique_ptr<CSessionEditInputHandler> m_handler;
  CChatInputBoxHelper m_helper;
};

void BM_TypeInFilledBox(benchmark::State& state) {
  const int units = int(state.range(0));
  const int objects = units / 100;
  ComposeBenchBox box;
  if (!box.Ready()) {
    state.SkipWithError("no compose box");
    return;
  }
  DuiLib::CRichEditUI* edit = box.Edit();
  // 100 units per object: 99 of text, then the object.
  HBITMAP picture = pt::test::SolidBitmap(16, 16, 0xFF3366CC);
  const std::u16string chunk(99, u'a');
  for (int i = 0; i < objects; ++i) {
    const long end = edit->GetTextLength();
    edit->SetSel(end, end);
    edit->ReplaceSel(chunk.c_str());
    edit->InsertBitmapWithID(picture, DWORD(i + 1));
  }
  DeleteObject(picture);
  const long length = edit->GetTextLength();
  if (length != units || !box.Helper().HasEmbeddedObjects()) {
    state.SkipWithError("the box was not filled");
    return;
  }
  for (auto _ : state) {
    edit->SetSel(length, length);
    edit->ReplaceSel(u"x");
    state.PauseTiming();
    edit->SetSel(length, length + 1);
    edit->ReplaceSel(u"");
    state.ResumeTiming();
  }
  if (edit->GetTextLength() != length) state.SkipWithError("the typed unit stayed");
  state.SetItemsProcessed(int64_t(state.iterations()) * units);
}
BENCHMARK(BM_TypeInFilledBox)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

// `count` style ranges, the second half behind the sent part, every tenth of them a single
// character that goes when it moves.
FontStyleRangeMap ComposeBenchStyles(int count) {
  FontStyleRangeMap map;
  for (int i = 0; i < count; ++i) {
    FontStyleRange range;
    const int start = i * kComposeBenchStep;
    SetStyleRangeBounds(range, start, i % 10 == 9 ? start : start + 5);
    map[kFontStyleBold].push_back(range);
  }
  return map;
}

// The same for mentions.
std::vector<MentionRangeInfo> ComposeBenchMentions(int count) {
  std::vector<MentionRangeInfo> mentions;
  for (int i = 0; i < count; ++i) {
    const int start = i * kComposeBenchStep;
    mentions.push_back({u"member@sim.local", start, i % 10 == 9 ? start : start + 5, 1});
  }
  return mentions;
}

void BM_ShiftStyleRanges(benchmark::State& state) {
  const int count = int(state.range(0));
  const FontStyleRangeMap styles = ComposeBenchStyles(count);
  const int position = count / 2 * kComposeBenchStep;
  FontStyleRangeMap moved;
  for (auto _ : state) {
    state.PauseTiming();
    moved = styles;
    state.ResumeTiming();
    CChatInputBoxHelper::ShiftFontStyleRanges(moved, kComposeBenchShift, position);
  }
  if (moved[kFontStyleBold].size() != size_t(count - count / 20))
    state.SkipWithError("the wrong ranges went");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ShiftStyleRanges)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ShiftMentions(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::vector<MentionRangeInfo> mentions = ComposeBenchMentions(count);
  const int position = count / 2 * kComposeBenchStep;
  std::vector<MentionRangeInfo> moved;
  for (auto _ : state) {
    state.PauseTiming();
    moved = mentions;
    state.ResumeTiming();
    CChatInputBoxHelper::ShiftMentionRanges(moved, kComposeBenchShift, position);
  }
  if (moved.size() != size_t(count - count / 20)) state.SkipWithError("the wrong mentions went");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ShiftMentions)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
