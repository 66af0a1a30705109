// Inline objects and style ranges in an open chat's compose box on the simulated messenger.
// - BM_ComposePasteEmojiText: Ctrl+V of a text copied in the application that holds one
//   built-in emoji's text in every 10 units, into the empty box; the paste turns each into
//   an inline emoji. A text of 10,000 units with 1,000 emoji costs at most 150 times one of
//   100 units with 10 (compare /100 with /10000): each emoji is replaced where it stands and
//   its picture is made once per paste, so the work grows with the text and the emoji, not
//   with their product.
// - BM_ComposeStyledTypeChar: one character typed at the start of a box of 5,000 characters
//   (a Backspace takes it back untimed) while the box's input handler keeps 5 or 50 bold
//   ranges spread over the text, with the window painted again. Every range moves with the
//   text and the move is one pass over them, so 50 ranges cost at most 20 times 5 (compare
//   /5 with /50).
// - BM_ComposeSyncStyleRanges: the check of a style map against what the box draws before a
//   send, for a box of 1,000 bold characters and a bold range [0, 999] or [0, 2,000,000,000]
//   (as a damaged draft may carry it). The range is fitted to the text before the edit is
//   asked about each character, so the second costs at most 3 times the first (compare
//   /999 with /2000000000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/ISessionEditInputHandler.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kStylesBenchJid[] = u"compose-objects@sim.local";
constexpr int kStylesBenchKey = -85;

// The open chat's compose panel, its box focused; null (with the benchmark skipped) when it
// did not open.
CChatMsgPanel* OpenComposePanel(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWith(kStylesBenchKey, 1, [](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kStylesBenchJid, 1, 0, u"Compose Objects");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kStylesBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kStylesBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  DuiLib::CRichEditUI* edit = panel ? panel->GetInput() : nullptr;
  if (!edit || !edit->GetManager() || !panel->GetInputHandler()) {
    state.SkipWithError("the bench session's compose box did not open");
    return nullptr;
  }
  edit->SetFocus();
  return panel;
}

// Words between spaces, a line break every 200 characters.
std::u16string StyledMessage(size_t units) {
  std::u16string text;
  for (size_t i = 0; i < units; ++i)
    text += i % 200 == 199 ? u'\r' : (i % 7 == 6 ? u' ' : static_cast<char16_t>(u'a' + i % 26));
  return text;
}

FontStyleRange StylesBenchRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

void BM_ComposeStyledTypeChar(benchmark::State& state) {
  constexpr int kUnits = 5000;
  const int count = static_cast<int>(state.range(0));
  CChatMsgPanel* panel = OpenComposePanel(state);
  if (!panel) return;
  DuiLib::CRichEditUI* edit = panel->GetInput();
  CSessionEditInputHandler* handler = panel->GetInputHandler();
  edit->SetText(StyledMessage(kUnits).c_str());
  FontStyleRangeMap styles;
  const int32_t step = kUnits / count;
  for (int32_t i = 0; i < count; ++i)
    styles[kFontStyleBold].push_back(StylesBenchRange(i * step, i * step + 4));
  handler->SetStyleRanges(styles);
  edit->SetSel(0, 0);
  pt::testing::PumpUntilIdle();
  const HWND window = edit->GetManager()->GetPaintWindow();
  for (auto _ : state) {
    pt::testing::TypeText(window, u"x");
    pt::testing::PumpUntilIdle();
    state.PauseTiming();
    const bool typed = edit->GetTextLength() == kUnits + 1;
    pt::testing::TypeText(window, u"\b");
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
    if (!typed || edit->GetTextLength() != kUnits) {
      state.SkipWithError("the typed character did not reach the box");
      break;
    }
  }
  FontStyleRangeMap after;
  handler->GetStyleRanges(after);
  if (after[kFontStyleBold].size() != static_cast<size_t>(count))
    state.SkipWithError("the ranges did not follow the text");
}
BENCHMARK(BM_ComposeStyledTypeChar)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_ComposeSyncStyleRanges(benchmark::State& state) {
  constexpr int kUnits = 1000;
  const int32_t end = static_cast<int32_t>(state.range(0));
  CChatMsgPanel* panel = OpenComposePanel(state);
  if (!panel) return;
  DuiLib::CRichEditUI* edit = panel->GetInput();
  CSessionEditInputHandler* handler = panel->GetInputHandler();
  edit->SetText(StyledMessage(kUnits).c_str());
  edit->SetSel(0, -1);
  CHARFORMAT2W bold = {};
  bold.cbSize = sizeof(bold);
  bold.dwMask = CFM_BOLD;
  bold.dwEffects = CFE_BOLD;
  edit->SetSelectionCharFormat(bold);
  edit->SetSelNone();
  pt::testing::PumpUntilIdle();
  const FontStyleRangeMap draft = {{kFontStyleBold, {StylesBenchRange(0, end)}}};
  for (auto _ : state) {
    FontStyleRangeMap map = draft;
    handler->SyncStyleRanges(map);
    benchmark::DoNotOptimize(map);
    if (map[kFontStyleBold].size() != 1 || map[kFontStyleBold][0].rangeEnd != kUnits - 1) {
      state.SkipWithError("the map was not fitted to the bold text");
      break;
    }
  }
}
BENCHMARK(BM_ComposeSyncStyleRanges)->Arg(999)->Arg(2000000000)->Unit(benchmark::kMicrosecond);

constexpr size_t kObjectsBenchChunk = 10;

long ObjectCount(DuiLib::CRichEditUI* edit) {
  IRichEditOle* ole = edit->GetRichEditOle();
  const long count = ole ? ole->GetObjectCount() : 0;
  if (ole) ole->Release();
  return count;
}

void BM_ComposePasteEmojiText(benchmark::State& state) {
  const size_t units = static_cast<size_t>(state.range(0));
  CChatMsgPanel* panel = OpenComposePanel(state);
  if (!panel) return;
  DuiLib::CRichEditUI* edit = panel->GetInput();
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* emoji = chat ? chat->GetEmojiHelper() : nullptr;
  auto* copyPaste =
      chat ? dynamic_cast<ISessionEditInputHandler::CopyPasteDelegate*>(chat->GetChatDataManager())
           : nullptr;
  IEmojiItem* item = emoji ? emoji->GetEmojiItem(0, 3) : nullptr;
  Vrel::CStringW emojiText;
  if (!copyPaste || !item || !emoji->GetBuiltinEmojiText(3, emojiText) ||
      emojiText.GetLength() >= int(kObjectsBenchChunk)) {
    state.SkipWithError("no built-in emoji to paste");
    return;
  }
  // Each chunk of ten: the emoji's text, then letters.
  std::u16string text;
  for (size_t chunk = 0; text.size() < units; ++chunk) {
    text += emojiText.View();
    while (text.size() % kObjectsBenchChunk != 0) text += char16_t(u'a' + chunk % 26);
  }
  const long expected = long(units / kObjectsBenchChunk);
  HWND window = edit->GetManager()->GetPaintWindow();
  for (auto _ : state) {
    state.PauseTiming();
    // Emptied as the user empties it, so the box follows the selection as it does then.
    edit->SetSelAll();
    edit->Clear();
    pt::testing::PumpUntilIdle();
    pt::testing::SetClipboardText(text);
    copyPaste->SetCopyRecord({item});
    state.ResumeTiming();
    pt::testing::SetKeyState(VK_CONTROL, true);
    SendMessageW(window, WM_KEYDOWN, 'V', 0);
    pt::testing::SetKeyState(VK_CONTROL, false);
    pt::testing::PumpUntilIdle();
    if (ObjectCount(edit) != expected) {
      state.SkipWithError("the pasted emoji texts did not become inline emoji");
      break;
    }
  }
}
BENCHMARK(BM_ComposePasteEmojiText)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
