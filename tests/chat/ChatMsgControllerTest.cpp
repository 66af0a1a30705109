// The message controller of a chat session's page, on the running module with the real chat
// manager: the session id and the new-chat mode, the activation and view times on the
// manual clock, the first load armed once, and the dock change that brings the chat tab's
// current session back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/messages/ChatMsgController.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "vadorar/Time.h"

namespace {

class ChatMsgControllerTest : public pt::test::SessionPagesFixture {
 protected:
  void SetUp() override {
    SessionPagesFixture::SetUp();
    tree = std::make_unique<DuiLib::CContainerUI>();
  }
  void TearDown() override {
    ClosePages();
    controllers.clear();
    tree.reset();
    SessionPagesFixture::TearDown();
  }

  // A page of the session with its panel in a tree, without a page on the chat page.
  CChatMsgController& NewPage(const WCHAR* sessionId) {
    const UINT id = CChatMsgController::kFirstControllerId + static_cast<UINT>(controllers.size());
    controllers.push_back(std::make_unique<CChatMsgController>(nullptr, id));
    CChatMsgController& page = *controllers.back();
    page.SetSessionId(sessionId);
    DuiLib::CControlUI* panel = page.CreatePanel(&pm);
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<CPTUIViewBase*>(panel), page.GetView());
    tree->Add(panel);
    return page;
  }
  // The same, open on the chat page under `key` (the session id unless given).
  CChatMsgController& OpenPage(const WCHAR* sessionId, const WCHAR* key = nullptr) {
    CChatMsgController& page = NewPage(sessionId);
    ChatPageControllerTestApi::AddPage(*pages, key ? key : sessionId, &page);
    return page;
  }
  static LONGLONG Now() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

  DuiLib::CPaintManagerUI pm;
  std::unique_ptr<DuiLib::CContainerUI> tree;  // owns the panels
  std::vector<std::unique_ptr<CChatMsgController>> controllers;
};

}  // namespace

TEST_F(ChatMsgControllerTest, ASessionIdEndsTheNewChatMode) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool newChat;
  };
  const Row rows[] = {
      {"an empty id keeps it", u"", true},
      {"no id keeps it", nullptr, true},
      {"a session id ends it", u"pat@sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController page(nullptr, CChatMsgController::kLastControllerId);
    EXPECT_FALSE(page.IsNewChatMode());
    page.SetNewChatMode(true);
    page.SetSessionId(row.id);
    EXPECT_EQ(page.IsNewChatMode(), row.newChat);
    EXPECT_EQ(page.GetSessionId(), Vrel::CStringW(row.id ? row.id : u""));
  }
}

TEST_F(ChatMsgControllerTest, OnlyAShownSessionPageWithItsPanelTakesAnActivationTime) {
  CChatMsgController bare(nullptr, CChatMsgController::kFirstControllerId);
  bare.SetSessionId(u"pat@sim.local");
  CChatMsgController& newChat = NewPage(u"");
  newChat.SetNewChatMode(true);
  CChatMsgController& page = NewPage(u"quinn@sim.local");
  struct Row {
    const char* name;
    CChatMsgController* page;
    bool timed;
  };
  const Row rows[] = {
      {"no panel yet", &bare, false},
      {"the new-chat page", &newChat, false},
      {"a session's page", &page, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.page->GetActivateTime(), -1);
    EXPECT_EQ(row.page->GetLastViewTime(), -1);
    row.page->OnActivate();
    EXPECT_EQ(row.page->GetActivateTime(), row.timed ? Now() : -1);
    EXPECT_EQ(row.page->IsFirstLoadTimerArmed(), row.timed);
  }
}

TEST_F(ChatMsgControllerTest, TheCurrentSessionIsViewedNowAndAHiddenOneWhenItWasHidden) {
  CChatMsgController& pat = OpenPage(u"pat@sim.local");
  CChatMsgController& quinn = OpenPage(u"quinn@sim.local");
  ASSERT_EQ(chat->OpenChatSession(u"pat@sim.local", 0, 0), &pat);
  pat.OnActivate();
  const LONGLONG shown = Now();
  EXPECT_EQ(pat.GetActivateTime(), shown);
  EXPECT_EQ(pat.GetLastViewTime(), shown);
  Advance(5000);
  EXPECT_EQ(pat.GetLastViewTime(), shown + 5);
  EXPECT_EQ(pat.GetActivateTime(), shown);

  pat.OnDeactivate();
  const LONGLONG hidden = Now();
  ASSERT_EQ(chat->OpenChatSession(u"quinn@sim.local", 0, 0), &quinn);
  quinn.OnActivate();
  Advance(7000);
  EXPECT_EQ(pat.GetLastViewTime(), hidden);
  EXPECT_EQ(quinn.GetLastViewTime(), hidden + 7);

  // The chat manager's session id counts whatever its case.
  ChatUIManagerTestApi::SetCurrentSessionId(*chat, u"PAT@SIM.LOCAL");
  EXPECT_EQ(pat.GetLastViewTime(), Now());
  EXPECT_EQ(quinn.GetLastViewTime(), -1) << "quinn was never hidden";
}

TEST_F(ChatMsgControllerTest, TheFirstActivationArmsTheFirstLoadOnce) {
  CChatMsgController& page = OpenPage(u"pat@sim.local");
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
  page.OnActivate();
  EXPECT_TRUE(page.IsFirstLoadTimerArmed());
  // Hidden and shown again before the load: the load keeps its time.
  Advance(60);
  page.OnDeactivate();
  page.OnActivate();
  Advance(CChatMsgController::kFirstLoadDelayMs - 60);
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
  // Later activations load nothing by themselves.
  page.OnDeactivate();
  page.OnActivate();
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());

  page.ArmFirstLoadTimer(CChatMsgController::kFirstLoadDelayMs);
  EXPECT_TRUE(page.IsFirstLoadTimerArmed());
  Advance(CChatMsgController::kFirstLoadDelayMs);
  EXPECT_FALSE(page.IsFirstLoadTimerArmed());
}

TEST_F(ChatMsgControllerTest, ADockChangeBringsBackTheChatTabsOtherSessionAndActivates) {
  pt::test::SessionHostDouble quinn;
  ChatPageControllerTestApi::AddPage(*pages, u"quinn@sim.local", &quinn);
  // Its own id differs in case from the page's key, as the chat manager's may.
  CChatMsgController& pat = OpenPage(u"PAT@SIM.LOCAL", u"pat@sim.local");

  // The chat tab's session is quinn's while pat's page is shown: quinn's comes back.
  ASSERT_EQ(chat->OpenChatSession(u"quinn@sim.local", 0, 0), &quinn);
  ASSERT_EQ(pages->ShowSessionPage(u"pat@sim.local")->host, &pat);
  pat.OnDockStateChanged();
  EXPECT_EQ(pages->GetCurrentSessionHost(), &quinn);
  EXPECT_EQ(pat.GetActivateTime(), Now());

  // The chat tab's session is pat's own: nothing is opened.
  Advance(3000);
  ASSERT_EQ(chat->OpenChatSession(u"pat@sim.local", 0, 0), &pat);
  ASSERT_EQ(pages->ShowSessionPage(u"quinn@sim.local")->host, &quinn);
  pat.OnDockStateChanged();
  EXPECT_EQ(pages->GetCurrentSessionHost(), &pat) << "still the chat manager's session";
  EXPECT_EQ(pat.GetActivateTime(), Now());
}
