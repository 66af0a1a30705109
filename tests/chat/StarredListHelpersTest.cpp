// The helpers of the lists beside a chat (its starred messages and its pinned history), bound
// to a test list over the design team's chat on the signed-in sim: their bars, and the short
// menus' jump, unstar and pinned-history commands.

#include <gtest/gtest.h>

#include <memory>

#include "MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageHoverPinHistory.h"
#include "chat/threads/MessageHoverStarredMsgsRightPanel.h"
#include "chat/threads/StarredMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "module/ModuleAccessors.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/DrawMenus.h"
#include "win32/WinUser.h"

namespace {

constexpr WCHAR kHelperDesign[] = u"design-team@groups.sim.local";

class StarredListHelpersTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kHelperDesign);
    ASSERT_NE(page, nullptr);
    panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
    Advance(USER_TIMER_MINIMUM);
  }
  // The helper on the test list, with its bar made on the panel's window.
  template <class Helper>
  void Bind(Helper& helper) {
    helper.Attach(kHelperDesign, &list, nullptr);
    helper.SetListKind(Helper::kMode);
    helper.SetPaintManager(panel->GetManager());
    helper.CreateHoverOptionBar();
  }
  // Clicks the bar's more button over the row with the menu's answer scripted.
  static void Pick(DuiLib::CButtonUI* more, UINT answer) {
    pt::testing::ScriptDrawMenuAnswer(answer);
    DuiLib::TNotifyUI click{};
    click.sType = DUI_MSGTYPE_CLICK;
    click.pSender = more;
    more->OnNotify(&click);
  }
  sim::SimMessage* Backend(const WCHAR* id) {
    auto* session =
        dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kHelperDesign));
    return session ? session->Find(id) : nullptr;
  }

  CChatMsgController* page = nullptr;
  CChatMsgPanel* panel = nullptr;
  CListUIEx list;
};

TEST_F(StarredListHelpersTest, TheSidePanelsUnstarDoesNotAskAndItsJumpOpensTheMessage) {
  CStarredMessageListRightPanelHelper helper;
  Bind(helper);
  auto* bar = dynamic_cast<CMessageHoverStarredMsgsRightPanel*>(helper.GetHoverOptionBar());
  ASSERT_NE(bar, nullptr) << "the side panel's own bar";
  EXPECT_EQ(bar->GetMoreMenu().GetSink(), &helper);
  CMessageItemBase* row = panel->FindMessageItem(u"m-5");
  ASSERT_NE(row, nullptr);
  sim::SimMessage* message = Backend(u"m-5");
  ASSERT_NE(message, nullptr);
  GetChatSessionService()->SetMessageStarred(kHelperDesign, u"m-5", true);
  ASSERT_TRUE(Host().Messenger().IsMessageStarred(kHelperDesign, message->serverTime));

  bar->ShowOnItem(row);
  Pick(bar->GetJumpButton(), CMessageHoverStarredMsgsRightPanel::kMenuUnstar);
  EXPECT_FALSE(Host().Messenger().IsMessageStarred(kHelperDesign, message->serverTime))
      << "unstarred at once";

  Pick(bar->GetJumpButton(), CMessageHoverStarredMsgsRightPanel::kMenuJump);
  EXPECT_TRUE(panel->IsHighlightPending()) << "the chat locates the message";
  Advance(CChatMsgPanel::kHighlightDelayMs);
  EXPECT_TRUE(panel->GetHighlightTarget().messageId.IsEmpty());
}

TEST_F(StarredListHelpersTest, ThePinnedHistorysJumpLocatesWithItsOwnMode) {
  CPinHistoryMsgListHelper helper;
  Bind(helper);
  auto* bar = dynamic_cast<CMessageHoverPinHistory*>(helper.GetHoverOptionBar());
  ASSERT_NE(bar, nullptr) << "the pinned history's own bar";
  EXPECT_EQ(bar->GetMoreMenu().GetSink(), &helper);
  CMessageItemBase* row = panel->FindMessageItem(u"m-5");
  ASSERT_NE(row, nullptr);
  bar->ShowOnItem(row);
  ASSERT_NE(bar->GetMoreButton(), nullptr);
  Pick(bar->GetMoreButton(), CMessageHoverPinHistory::kMenuJump);
  EXPECT_EQ(page->GetJumpFlag(), CPinHistoryMsgListHelper::kLocateMode);
  EXPECT_TRUE(panel->IsHighlightPending());
}

TEST_F(StarredListHelpersTest, BeforeTheBarsMenuShowedTheCommandsDoNothing) {
  CPinHistoryMsgListHelper helper;
  Bind(helper);
  // No menu shown yet: the bar names no message.
  const int flag = page->GetJumpFlag();
  helper.OnMenuCommand(static_cast<int>(CMessageHoverPinHistory::kMenuJump));
  EXPECT_EQ(page->GetJumpFlag(), flag);
  EXPECT_FALSE(panel->IsHighlightPending());
}

}  // namespace
