// Inline objects in an open chat's compose box on the simulated messenger.
// - BM_ComposePasteEmojiText: Ctrl+V of a text copied in the application that holds one
//   built-in emoji's text in every 10 units, into the empty box; the paste turns each into
//   an inline emoji. A text of 10,000 units with 1,000 emoji costs at most 150 times one of
//   100 units with 10 (compare /100 with /10000): each emoji is replaced where it stands and
//   its picture is made once per paste, so the work grows with the text and the emoji, not
//   with their product.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/ISessionEditInputHandler.h"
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

constexpr char16_t kObjectsBenchJid[] = u"compose-objects@sim.local";
constexpr int kObjectsBenchKey = -85;
constexpr size_t kObjectsBenchChunk = 10;

// The open chat's compose box, focused; null (with the benchmark skipped) when it did not open.
DuiLib::CRichEditUI* ObjectsComposeBox(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWith(kObjectsBenchKey, 1, [](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kObjectsBenchJid, 1, 0, u"Compose Objects");
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kObjectsBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kObjectsBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  DuiLib::CRichEditUI* edit = panel ? panel->GetInput() : nullptr;
  if (!edit || !edit->GetManager()) {
    state.SkipWithError("the bench session's compose box did not open");
    return nullptr;
  }
  edit->SetFocus();
  return edit;
}

long ObjectCount(DuiLib::CRichEditUI* edit) {
  IRichEditOle* ole = edit->GetRichEditOle();
  const long count = ole ? ole->GetObjectCount() : 0;
  if (ole) ole->Release();
  return count;
}

void BM_ComposePasteEmojiText(benchmark::State& state) {
  const size_t units = static_cast<size_t>(state.range(0));
  DuiLib::CRichEditUI* edit = ObjectsComposeBox(state);
  if (!edit) return;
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
