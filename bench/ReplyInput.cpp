// The reply box of a thread in an open chat on the simulated messenger.
// - BM_ReplySendWithObjects: Return on a reply of 2 or 200 built-in emoji between words and 2
//   pasted pictures; the walk over the edit's objects looks at each object once and every
//   segment is sent where it stands, so 200 emoji cost at most 150 times 2 (compare /2 with
//   /200).
// - BM_ReplyCheckText: the text the content check examines for a reply of 2 or 500 emoji
//   objects; each object's text is appended once, so 500 cost at most 300 times 2 (compare
//   /2 with /500).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/ChatInputBoxHelperTestApi.h"
#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"
#include "win32/WinGdi.h"

namespace {

constexpr char16_t kReplyBenchSession[] = u"design-team@groups.sim.local";
constexpr char16_t kReplyBenchThread[] = u"m-5";
constexpr int kReplyBenchKey = -99;
constexpr int kReplyBenchPosition = 3;

// The reply box of the bench thread, opened with its edit focused; null (the benchmark
// skipped) when it did not open.
CChatCommentInputItem* OpenReplyBox(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kReplyBenchKey, 1, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kReplyBenchSession) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kReplyBenchSession, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CMessageThreadItem* thread = nullptr;
  // The page loads its rows after its first-load delay.
  for (int step = 0; panel && !thread && step < 100; ++step) {
    pt::testing::AdvanceClock(10);
    pt::testing::PumpUntilIdle();
    thread = dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(kReplyBenchThread));
  }
  if (!thread || !thread->OpenReplyInput(false) || !thread->GetReplyInput() ||
      !thread->GetReplyInput()->GetEdit()) {
    state.SkipWithError("the bench thread's reply box did not open");
    return nullptr;
  }
  pt::testing::PumpUntilIdle();
  return thread->GetReplyInput();
}

// Words with a built-in emoji after each, and the pictures at the end.
bool FillReply(CChatCommentInputItem* box, int emoji, int pictures) {
  DuiLib::CRichEditUI* edit = box->GetEdit();
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  IEmojiItem* item = helper ? helper->GetEmojiItem(0, kReplyBenchPosition) : nullptr;
  auto* handler = dynamic_cast<CSessionEditInputHandler*>(
      CChatInputBoxHelperTestApi::GetInputHandler(box->GetInputBoxHelper()));
  if (!item || !handler) return false;
  edit->SetText(u"");
  handler->ResetObjects();
  for (int i = 0; i < emoji; ++i) {
    edit->SetSel(-1, -1);
    edit->ReplaceSel(u"word ", false);
    if (!handler->InsertBuiltinEmoji(item->GetImageName(), kReplyBenchPosition)) return false;
  }
  for (int i = 0; i < pictures; ++i) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    edit->SetSel(-1, -1);
    const bool put = handler->InsertPictureObject(bitmap, Vrel::CStringW(), 0);
    DeleteObject(bitmap);
    if (!put) return false;
  }
  return true;
}

void BM_ReplySendWithObjects(benchmark::State& state) {
  const int emoji = static_cast<int>(state.range(0));
  CChatCommentInputItem* box = OpenReplyBox(state);
  if (!box) return;
  for (auto _ : state) {
    state.PauseTiming();
    const bool filled = FillReply(box, emoji, 2);
    state.ResumeTiming();
    if (!filled) {
      state.SkipWithError("the reply's objects could not be put in");
      break;
    }
    int handled = 1;
    box->SendReply(handled);
    pt::testing::PumpUntilIdle();
    if (!box->GetEdit()->GetText().IsEmpty()) {
      state.SkipWithError("the reply was not sent");
      break;
    }
  }
}
BENCHMARK(BM_ReplySendWithObjects)->Arg(2)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ReplyCheckText(benchmark::State& state) {
  const int emoji = static_cast<int>(state.range(0));
  CChatCommentInputItem* box = OpenReplyBox(state);
  if (!box || !FillReply(box, emoji, 0)) {
    state.SkipWithError("the reply's objects could not be put in");
    return;
  }
  for (auto _ : state) {
    const Vrel::CStringW text = box->GetCheckText();
    benchmark::DoNotOptimize(text);
    if (text.GetLength() <= emoji * 5) {
      state.SkipWithError("the check text lost the emoji");
      break;
    }
  }
  box->GetEdit()->SetText(u"");
}
BENCHMARK(BM_ReplyCheckText)->Arg(2)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
