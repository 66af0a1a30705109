// What the user typed survives the chat manager closing pages on its own: a chat whose page
// closes in the background (idle for half an hour, the page limit, a lost connection) shows
// its text, its bold range and its mention again when it reopens, and the new-chat page keeps
// what was typed on it while another chat shows, until the user closes it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/RichEditUI.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kKeepAlex[] = u"alex@sim.local";
constexpr WCHAR kKeepRui[] = u"rui@sim.local";
constexpr char16_t kKeepText[] = u"hi @Rui see this";

class ChatManagerKeepsInputTest : public pt::test::MessagePanelFixture {
 protected:
  CChatUIManager* Chat() { return GetChatUIManager(); }
  sim::SimScript& Script() { return Host().Script(); }
  // The compose box of the chat holds the text, "hi" in bold and a mention of Rui.
  void Compose(CChatMsgPanel* panel) {
    panel->GetInput()->SetText(kKeepText);
    FontStyleRangeMap bold;
    FontStyleRange range;
    SetStyleRangeBounds(range, 0, 1);
    bold[kFontStyleBold].push_back(range);
    panel->GetInputHandler()->SetStyleRanges(bold);
    panel->GetInputHandler()->SetMentions({{kKeepRui, 3, 6, 1}});
  }
  static std::u16string ComposeText(CChatMsgPanel* panel) {
    return panel->GetInput()->GetText().Str();
  }
  void ExpectComposed(CChatMsgPanel* panel) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ComposeText(panel), kKeepText);
    FontStyleRangeMap styles;
    panel->GetInputHandler()->GetStyleRanges(styles);
    ASSERT_EQ(styles[kFontStyleBold].size(), 1u) << "the bold range";
    EXPECT_EQ(styles[kFontStyleBold][0].rangeStart, 0);
    EXPECT_EQ(styles[kFontStyleBold][0].rangeEnd, 1);
    std::vector<MentionRangeInfo> mentions;
    panel->GetInputHandler()->GetMentions(mentions);
    ASSERT_EQ(mentions.size(), 1u) << "the mention";
    EXPECT_EQ(mentions[0].id, Vrel::CStringW(kKeepRui));
    EXPECT_EQ(mentions[0].start, 3);
    EXPECT_EQ(mentions[0].end, 6);
    EXPECT_EQ(mentions[0].kind, 1);
  }
};

TEST_F(ChatManagerKeepsInputTest, APageClosedInTheBackgroundKeepsItsComposeBox) {
  enum class Close { kIdle, kConnectionLost, kPageLimit };
  struct Row {
    const char* name;
    Close close;
  } rows[] = {
      {"half an hour without a look", Close::kIdle},
      {"the connection drops", Close::kConnectionLost},
      {"the hundredth page", Close::kPageLimit},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = Open(kKeepAlex);
    ASSERT_NE(panel, nullptr);
    Compose(panel);
    Advance(1000);
    ASSERT_NE(Open(kKeepRui), nullptr);
    switch (row.close) {
      case Close::kIdle: Advance(31 * 60 * 1000); break;
      case Close::kConnectionLost:
        // Chat counts as offline until the messenger first reports the connection.
        Script().ConnectionState(0);
        Pump();
        Script().ConnectionState(17);
        Pump();
        Script().ConnectionState(0);
        break;
      case Close::kPageLimit:
        for (int i = 0; i < 99; ++i) {
          Advance(1000);
          Chat()->OpenChatSession(pt::test::NumberedSessionId(i).c_str(), 0, 1);
        }
        break;
    }
    Pump();
    ASSERT_FALSE(Chat()->IsSessionOpen(kKeepAlex)) << "the page closed";

    ExpectComposed(Open(kKeepAlex));
    std::vector<Vrel::CStringW> open;
    Chat()->GetOpenSessionIds(open);
    for (const Vrel::CStringW& id : open) Chat()->CloseSession(id);
    Pump();
  }
}

TEST_F(ChatManagerKeepsInputTest, APageThatNeverShowedLeavesTheSessionsDraftAlone) {
  ASSERT_TRUE(Script().SetDraft(kKeepAlex, u"kept for later"));
  ASSERT_NE(Open(kKeepRui), nullptr);
  // Readied in the background, never shown: its box never took the draft.
  Chat()->PrepareSessionPage(kKeepAlex);
  ASSERT_TRUE(Chat()->IsSessionOpen(kKeepAlex));
  Chat()->CloseSession(kKeepAlex);
  CChatMsgPanel* panel = Open(kKeepAlex);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ComposeText(panel), u"kept for later");
}

TEST_F(ChatManagerKeepsInputTest, TheNewChatPageKeepsItsTextWhileAnotherChatShows) {
  ASSERT_TRUE(Chat()->OpenNewChatPage(1));
  Pump();
  auto* page = dynamic_cast<CChatMsgController*>(Chat()->GetCurrentSessionHost());
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* newChat = page->GetPanel();
  ASSERT_NE(newChat, nullptr);
  newChat->GetInput()->SetText(u"lunch on friday?");
  Pump();

  ASSERT_NE(Open(kKeepAlex), nullptr);
  EXPECT_EQ(Chat()->GetCurrentSessionId(), Vrel::CStringW(kKeepAlex));
  ASSERT_TRUE(Chat()->OpenNewChatPage(1));
  Pump();
  EXPECT_EQ(Chat()->GetCurrentSessionHost(), static_cast<ISessionHost*>(page)) << "the same page";
  EXPECT_EQ(ComposeText(newChat), u"lunch on friday?");

  // An empty new-chat page goes when another chat opens; a closed one comes back empty.
  ASSERT_TRUE(Chat()->CloseNewChatPage());
  Pump();
  ASSERT_TRUE(Chat()->OpenNewChatPage(1));
  Pump();
  auto* fresh = dynamic_cast<CChatMsgController*>(Chat()->GetCurrentSessionHost());
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh->GetPanel(), nullptr);
  EXPECT_EQ(ComposeText(fresh->GetPanel()), u"");
  ASSERT_NE(Open(kKeepAlex), nullptr);
  EXPECT_EQ(GetChatPageController()->FindSessionPage(u""), nullptr) << "nothing typed: it went";
}

TEST_F(ChatManagerKeepsInputTest, TheNewChatPageThatBecomesAChatKeepsWhatWasTypedOnIt) {
  CChatMsgPanel* older = Open(kKeepAlex);
  ASSERT_NE(older, nullptr);
  older->GetInput()->SetText(u"older words");
  ASSERT_TRUE(Chat()->OpenNewChatPage(1));
  Pump();
  auto* page = dynamic_cast<CChatMsgController*>(Chat()->GetCurrentSessionHost());
  ASSERT_NE(page, nullptr);
  page->GetPanel()->GetInput()->SetText(u"fresh words");
  Pump();
  // The chat started on the page is Alex's, whose own page closes for it.
  ASSERT_EQ(GetChatPageController()->BindNewChatToSession(kKeepAlex), page);
  Pump();
  EXPECT_EQ(ComposeText(page->GetPanel()), u"fresh words");
  ns_kavo_messager::ChatDraftRecord draft;
  ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kKeepAlex);
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(session->GetDraft(draft));
  EXPECT_EQ(draft.text, u"older words") << "the closed page's text stays with the session";
}

TEST_F(ChatManagerKeepsInputTest, StoppingChatForgetsTheUsersCachedFlags) {
  auto* data = dynamic_cast<CChatDataManager*>(Chat()->GetChatDataManager());
  ASSERT_NE(data, nullptr);
  data->SetMuteSessionTipNeverShow();
  data->SetUnmuteSessionTipNeverShow();
  data->MarkMixedMessageNoticeShown();
  ASSERT_EQ(data->GetMuteSessionTipNeverShow(), 1u);
  Chat()->Stop();
  EXPECT_EQ(data->GetMuteSessionTipNeverShow(), 0u);
  EXPECT_EQ(data->GetUnmuteSessionTipNeverShow(), 0u);
  Chat()->Start();
}

}  // namespace
