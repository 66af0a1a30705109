// Link clicks in a long chat of the simulated messenger. The clicked text control comes as a
// window message's value, found among the text rows of the chat's lists and the comments
// their threads show, from the newest row up: the search costs what the rows are, so a click
// on the oldest row of 1,600 rows with 10 comments each costs at most 12 times one of 160
// (compare /1600 with /160):
// - BM_SessionHeaderLinkClick: the oldest row's plain-word link released, its message taken
//   off the queue and handed to the window as the loop does.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kLinksBenchChat[] = u"design-team@groups.sim.local";
constexpr int kLinksBenchComments = 10;
constexpr int64_t kLinksBenchTimeUs = 1700100000000000;

ChatMessageInfo LinksBenchRecord(const std::u16string& id, int64_t timeUs) {
  ChatMessageInfo record;
  record.sessionId = kLinksBenchChat;
  record.messageId = Vrel::CStringW(id.c_str());
  record.senderJid = u"bo@sim.local";
  record.senderName = u"Bo Chen";
  record.bodyText = u"the palette notes";
  record.kind = ChatKind_Text;
  record.serverTime = timeUs;
  record.sortTime = timeUs / 1000;
  record.sendTime = timeUs / 1000000;
  return record;
}

// The chat's page holding `rows` text rows, each with 10 comments shown; the oldest row's
// text, or null.
CTextLinkUIRichEdit* LinksBenchOldestText(benchmark::State& state, int rows) {
  bench_sim::Client& client =
      bench_sim::ClientWith(-90 - rows, rows, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  auto* page =
      chats ? dynamic_cast<CChatMsgController*>(chats->OpenChatSession(kLinksBenchChat, 1, 1))
            : nullptr;
  pt::testing::PumpUntilIdle();
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel || !panel->GetMessageList()) {
    state.SkipWithError("the chat's page did not open");
    return nullptr;
  }
  CListUIEx* list = panel->GetMessageList();
  if (list->GetCount() < rows) {
    page->ClearMessages();
    for (int i = 0; i < rows; ++i) {
      const int64_t rootTime = kLinksBenchTimeUs + int64_t(i) * 100000000;
      const std::u16string rootId = u"lk-" + bench_sim::Number(i);
      auto* root = dynamic_cast<CMessageThreadItem*>(
          panel->AddMessageToList(LinksBenchRecord(rootId, rootTime)));
      for (int c = 0; root && c < kLinksBenchComments; ++c) {
        ChatMessageInfo comment =
            LinksBenchRecord(rootId + u"-" + bench_sim::Number(c), rootTime + (c + 1) * 1000000);
        comment.threadId = Vrel::CStringW(rootId.c_str());
        comment.threadTime = rootTime * 1000;
        comment.threadReply = 1;
        root->AddComment(comment);
      }
    }
    pt::testing::PumpUntilIdle();
  }
  CTextMsgItemUI* oldest = nullptr;
  for (int i = 0; i < list->GetCount() && !oldest; ++i)
    oldest = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(i));
  auto* thread = dynamic_cast<CMessageThreadItem*>(oldest);
  if (!oldest || !oldest->GetBodyEdit() || !thread ||
      thread->GetCommentItemCount() != kLinksBenchComments) {
    state.SkipWithError("the rows and their comments were not built");
    return nullptr;
  }
  return oldest->GetBodyEdit();
}

void BM_SessionHeaderLinkClick(benchmark::State& state) {
  CTextLinkUIRichEdit* edit = LinksBenchOldestText(state, int(state.range(0)));
  if (!edit) return;
  HWND hwnd = edit->GetManager()->GetPaintWindow();
  ENLINK link = {};
  link.msg = WM_LBUTTONUP;
  link.chrg = CHARRANGE{4, 11};  // "palette"
  for (auto _ : state) {
    edit->OnTxNotify(EN_LINK, &link);
    MSG msg = {};
    while (PeekMessageW(&msg, hwnd, CTextLinkUIRichEdit::kMsgOpenLink,
                        CTextLinkUIRichEdit::kMsgOpenLink, PM_REMOVE))
      if (!DuiLib::CPaintManagerUI::TranslateMessage(&msg)) DispatchMessageW(&msg);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SessionHeaderLinkClick)->Arg(160)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
