// The chat header's full refresh on a chat page of the simulated messenger. UpdateHeader of a
// buddy whose name has 10,000 UTF-16 units, against one whose name has 10: the name is read,
// measured on one line and laid out once per refresh, each in one pass over the text, so the
// goal is at most 20 times (compare /10 and /10000):
// - BM_UpdateHeader: the header of the buddy's open chat refreshed.
//
// Link clicks in a long chat of the simulated messenger. The clicked text control comes as a
// window message's value; the panel finds its row through the rows' index of their texts and
// checks that the row stands in one of its lists, so a click on the oldest row of 1,600 rows
// with 10 comments each costs at most 12 times one of 160 (compare /1600 with /160):
// - BM_SessionHeaderLinkClick: the oldest row's plain-word link clicked, its message handed
//   to the panel's filter as the window's pre-translate stage hands it.
//
// The emoji download bar's offer of an open chat's panel on a simulated messenger built in
// bulk, the emoji pack missing and the user still to be reminded.
// - BM_OfferEmojiPackForVisibleItems: the look at the rows in view for an emoji only the pack
//   draws, with the list at its bottom (the rows in view counted in "visible"), in lists of 100
//   and 10,000 rows. No row needs the pack, so every row in view is asked; only those are, so
//   /10000 stays within 2 times /100.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/WinUser.h"

namespace {

constexpr int kHeaderBenchKey = -98;

std::u16string HeaderBenchJid(int length) {
  return u"header-" + bench_sim::Number(length) + u"@sim.local";
}

// A name of `length` units: words of nine letters and a blank.
std::u16string HeaderBenchName(int length) {
  std::u16string name;
  name.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i)
    name.push_back(i % 10 == 9 ? u' ' : static_cast<char16_t>(u'a' + i % 9));
  return name;
}

CChatMsgPanel* OpenHeaderPanel(benchmark::State& state, int length) {
  bench_sim::Client& client = bench_sim::ClientWith(kHeaderBenchKey, 1, [](sim::SimHost& host) {
    for (int length : {10, 10000})
      host.Messenger().AddBulkSession(HeaderBenchJid(length), 1, 0, HeaderBenchName(length));
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  const std::u16string jid = HeaderBenchJid(length);
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(jid.c_str()) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(jid.c_str(), 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel) state.SkipWithError("the bench buddy's page did not open");
  return panel;
}

void BM_UpdateHeader(benchmark::State& state) {
  CChatMsgPanel* panel = OpenHeaderPanel(state, static_cast<int>(state.range(0)));
  if (!panel) return;
  for (auto _ : state) panel->UpdateHeader();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateHeader)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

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

constexpr char16_t kEmojiBarBenchJid[] = u"emoji-bar-bulk@sim.local";
constexpr int kEmojiBarBenchKey = -71;

void BM_OfferEmojiPackForVisibleItems(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kEmojiBarBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kEmojiBarBenchJid, rows + 1, 0, u"Emoji Bar Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  ::SetWindowPos(CYLWndContainer::GetInstance()->GetMainFrameHwnd(), nullptr, 0, 0, 1920, 1080,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kEmojiBarBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kEmojiBarBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kEmojiBarBenchJid, 0) : nullptr;
  if (!page || !page->GetPanel() || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return;
  }
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return;
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  state.counters["visible"] = bench_sim::SettleBulkListAtBottom(list);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    panel->OfferEmojiPackForVisibleItems(list);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfferEmojiPackForVisibleItems)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
