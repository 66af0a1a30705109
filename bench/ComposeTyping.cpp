// Typing in a long message: an open chat's compose box on the simulated messenger holding a
// message of that many characters (words between spaces, in paragraphs of about 200
// characters, or with /1 all in one paragraph), the caret at its end and the box focused.
// Each step goes through the chat window as the user's key does and ends with the window
// painted again, so it is the whole wait of one key. The laid-out lines are kept and only the
// changed paragraph is laid out again, from the line before the changed one, so a step in a
// box of 10,000 characters costs at most 1.5 times one in a box of 100 (compare /100/0 with
// /10000/0, and /100/1 with /10000/1). Each box of 10,000 follows one of 100: run right
// after another box of 10,000 in the same process, one measured up to twice as slow.
// - BM_ComposeTypeChar: one character typed at the end (taken back untimed).
// - BM_ComposeBackspace: one Backspace at the end (the character put back untimed).
// - BM_ComposeCaretMove: the caret moved one character left or right of the end. The field
//   paints no caret, so nothing is painted again, and the input handler reads the text only
//   after the edit's modified flag says it changed: the step costs the same at any length.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kTypingBenchJid[] = u"compose-typing@sim.local";
constexpr int kTypingBenchKey = -53;
constexpr size_t kTypingBenchParagraph = 200;

// The open chat's compose box, focused; null (with the benchmark skipped) when it did not open.
DuiLib::CRichEditUI* OpenComposeBox(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWith(kTypingBenchKey, 1, [](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kTypingBenchJid, 1, 0, u"Compose Typing");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kTypingBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kTypingBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  DuiLib::CRichEditUI* edit = panel ? panel->GetInput() : nullptr;
  if (!edit || !edit->GetManager()) {
    state.SkipWithError("the bench session's compose box did not open");
    return nullptr;
  }
  return edit;
}

// Words of two to nine letters between spaces, a line break every paragraph's length.
std::u16string LongMessage(size_t units, size_t paragraph) {
  std::u16string text;
  size_t word = 0;
  while (text.size() < units) {
    if (text.size() % paragraph == paragraph - 1) {
      text += u'\r';
      continue;
    }
    const size_t length = 2 + word % 8;
    for (size_t i = 0; i < length && text.size() < units; ++i)
      text += static_cast<char16_t>(u'a' + (word + i) % 26);
    if (text.size() < units) text += u' ';
    ++word;
  }
  text.resize(units);
  return text;
}

// The compose box filled with a message of that many characters, the caret at its end,
// focused and painted; null (with the benchmark skipped) when it could not be.
DuiLib::CRichEditUI* FilledComposeBox(benchmark::State& state, int units) {
  const size_t paragraph = state.range(1) ? static_cast<size_t>(units) + 1 : kTypingBenchParagraph;
  DuiLib::CRichEditUI* edit = OpenComposeBox(state);
  if (!edit) return nullptr;
  edit->SetText(LongMessage(static_cast<size_t>(units), paragraph).c_str());
  edit->SetFocus();
  edit->SetSel(units, units);
  pt::testing::PumpUntilIdle();
  if (edit->GetTextLength() != units || edit->GetManager()->GetFocus() != edit) {
    state.SkipWithError("the compose box was not filled");
    return nullptr;
  }
  return edit;
}

HWND ComposeWindow(DuiLib::CRichEditUI* edit) { return edit->GetManager()->GetPaintWindow(); }

// One key as the chat window gets it, and the paint that follows.
void Type(DuiLib::CRichEditUI* edit, std::u16string_view keys) {
  pt::testing::TypeText(ComposeWindow(edit), keys);
  pt::testing::PumpUntilIdle();
}

// Boxes of 100 and 10,000 characters in paragraphs, then in one paragraph; each large box
// after a small one.
void TypingSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({100, 0})->Args({10000, 0})->Args({100, 1})->Args({10000, 1});
  bench->Unit(benchmark::kMicrosecond);
}

void BM_ComposeTypeChar(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  DuiLib::CRichEditUI* edit = FilledComposeBox(state, units);
  if (!edit) return;
  for (auto _ : state) {
    Type(edit, u"x");
    state.PauseTiming();
    const bool typed = edit->GetTextLength() == units + 1;
    Type(edit, u"\b");
    state.ResumeTiming();
    if (!typed || edit->GetTextLength() != units) {
      state.SkipWithError("the typed character did not reach the box");
      break;
    }
  }
}
BENCHMARK(BM_ComposeTypeChar)->Apply(TypingSizes);

void BM_ComposeBackspace(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  DuiLib::CRichEditUI* edit = FilledComposeBox(state, units);
  if (!edit) return;
  for (auto _ : state) {
    state.PauseTiming();
    Type(edit, u"x");
    const bool typed = edit->GetTextLength() == units + 1;
    state.ResumeTiming();
    Type(edit, u"\b");
    if (!typed || edit->GetTextLength() != units) {
      state.SkipWithError("the Backspace did not reach the box");
      break;
    }
  }
}
BENCHMARK(BM_ComposeBackspace)->Apply(TypingSizes);

void BM_ComposeCaretMove(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  DuiLib::CRichEditUI* edit = FilledComposeBox(state, units);
  if (!edit) return;
  long at = units;
  for (auto _ : state) {
    at = at == units ? units - 1 : units;
    edit->SetSel(at, at);
    pt::testing::PumpUntilIdle();
  }
  long start = 0, end = 0;
  edit->GetSel(start, end);
  if (start != at || end != at) state.SkipWithError("the caret did not move");
}
BENCHMARK(BM_ComposeCaretMove)->Apply(TypingSizes);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
