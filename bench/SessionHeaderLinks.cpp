// Link clicks in a long chat of the simulated messenger. The clicked text control comes as a
// window message's value; the panel finds its row through the rows' index of their texts and
// checks that the row stands in one of its lists, so a click on the oldest row of 1,600 rows
// with 10 comments each costs at most 12 times one of 160 (compare /1600 with /160):
// - BM_SessionHeaderLinkClick: the oldest row's plain-word link clicked, its message handed
//   to the panel's filter as the window's pre-translate stage hands it. (The window's own
//   dispatch of any message also passes every link text's message watch, one per row, which
//   is no part of the click.)

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>
#include <vector>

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
// text and the page's panel, or null.
CTextLinkUIRichEdit* LinksBenchOldestText(benchmark::State& state, int rows,
                                          CChatMsgPanel** shown) {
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
  *shown = panel;
  CListUIEx* list = panel->GetMessageList();
  if (list->GetCount() < rows) {
    page->ClearMessages();
    // The rows first, then the comments: a new row folds away the comments of the threads
    // out of view.
    std::vector<CMessageThreadItem*> roots;
    for (int i = 0; i < rows; ++i) {
      const std::u16string rootId = u"lk-" + bench_sim::Number(i);
      roots.push_back(dynamic_cast<CMessageThreadItem*>(panel->AddMessageToList(
          LinksBenchRecord(rootId, kLinksBenchTimeUs + int64_t(i) * 100000000))));
    }
    for (int i = 0; i < rows; ++i) {
      const std::u16string rootId = u"lk-" + bench_sim::Number(i);
      for (int c = 0; roots[i] && c < kLinksBenchComments; ++c) {
        ChatMessageInfo comment = LinksBenchRecord(rootId + u"-" + bench_sim::Number(c),
                                                   roots[i]->GetServerTime() + (c + 1) * 1000000);
        comment.threadId = Vrel::CStringW(rootId.c_str());
        comment.threadReply = 1;
        // The user's own reply: the thread takes it without asking its root's time.
        comment.isOwn = 1;
        roots[i]->AddComment(comment);
      }
    }
    // The loop is not run from here on: the threads would ask the messenger for their
    // comments, which it does not hold, and show none.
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
  CChatMsgPanel* panel = nullptr;
  CTextLinkUIRichEdit* edit = LinksBenchOldestText(state, int(state.range(0)), &panel);
  if (!edit) return;
  HWND hwnd = edit->GetManager()->GetPaintWindow();
  ENLINK link = {};
  link.msg = WM_LBUTTONUP;
  link.chrg = CHARRANGE{4, 11};  // "palette"
  // The release over the link once: the edit keeps the link's text for the clicks after.
  edit->OnTxNotify(EN_LINK, &link);
  MSG msg = {};
  while (PeekMessageW(&msg, hwnd, CTextLinkUIRichEdit::kMsgOpenLink,
                      CTextLinkUIRichEdit::kMsgOpenLink, PM_REMOVE)) {}
  if (!panel->FindItemOfTextControl(edit)) {
    state.SkipWithError("the panel does not find the row of its text");
    return;
  }
  for (auto _ : state) {
    bool handled = false;
    panel->MessageHandler(CTextLinkUIRichEdit::kMsgOpenLink, reinterpret_cast<WPARAM>(edit), 0,
                          handled);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SessionHeaderLinkClick)->Arg(160)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
