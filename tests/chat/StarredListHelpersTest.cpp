// The helpers of the lists beside a chat (its starred messages and its pinned history), bound
// to a test list over the design team's chat on the signed-in sim: their bars, and the short
// menus' jump, unstar and pinned-history commands.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/PanelMenuCommands.h"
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
#include "skarn/DrawMenu.h"
#include "testing/DrawMenus.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/ChatMessageListHelperTestApi.h"
#include "support/chat/MessageHoverPinHistoryTestApi.h"

namespace {

constexpr WCHAR kHelperDesign[] = u"design-team@groups.sim.local";

// Opens the team's chat as a page and keeps a separate, empty list. The helpers are bound to that
// list, while the message rows the bars are shown on come from the chat's own panel.
class StarredListHelpersTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kHelperDesign);
    ASSERT_NE(page, nullptr);
    panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
    // USER_TIMER_MINIMUM is the shortest period a Windows timer can have, so this lets such timers
    // started by opening the page fire before the test begins.
    Advance(USER_TIMER_MINIMUM);
  }
  // The helper on the test list, with its bar made on the panel's window.
  template <class Helper>
  void Bind(Helper& helper) {
    // The bar is created last, after the list kind and the paint manager it is made with are
    // known. Each helper type supplies its own kMode.
    helper.Attach(kHelperDesign, &list, nullptr);
    helper.SetListKind(Helper::kMode);
    helper.SetPaintManager(panel->GetManager());
    helper.CreateHoverOptionBar();
  }
  // Clicks the bar's more button over the row with the menu's answer scripted.
  static void Pick(DuiLib::CButtonUI* more, UINT answer) {
    // The answer has to be in place before the click, because the menu opens and returns its
    // choice inside OnNotify. The click is built by hand and given straight to the button, so no
    // mouse position is involved.
    pt::testing::ScriptDrawMenuAnswer(answer);
    DuiLib::TNotifyUI click{};
    click.sType = DUI_MSGTYPE_CLICK;
    click.pSender = more;
    more->OnNotify(&click);
  }
  sim::SimMessage* Backend(const WCHAR* id) {
    // Gives the sim's own record of a message, to check the effect on the service's side. The cast
    // yields null when the session is not a sim one, and callers assert the result.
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
  // The menu reports to the helper, so a choice made in the bar ends up in the helper's command
  // handler.
  EXPECT_EQ(bar->GetMoreMenu().GetSink(), &helper);
  CMessageItemBase* row = panel->FindMessageItem(u"m-5");
  ASSERT_NE(row, nullptr);
  sim::SimMessage* message = Backend(u"m-5");
  ASSERT_NE(message, nullptr);
  // Starred first and asserted, so that the later check sees a real change and not a message that
  // was never starred.
  GetChatSessionService()->SetMessageStarred(kHelperDesign, u"m-5", true);
  ASSERT_TRUE(Host().Messenger().IsMessageStarred(kHelperDesign, message->serverTime));

  // Ties the bar to the row; the commands picked below act on that row's message.
  bar->ShowOnItem(row);
  // No confirmation is scripted, so the star must be gone as soon as the pick returns. This bar
  // opens its menu from the jump button, which is why that button is passed as the more button.
  Pick(bar->GetJumpButton(), CMessageHoverStarredMsgsRightPanel::kMenuUnstar);
  EXPECT_FALSE(Host().Messenger().IsMessageStarred(kHelperDesign, message->serverTime))
      << "unstarred at once";

  Pick(bar->GetJumpButton(), CMessageHoverStarredMsgsRightPanel::kMenuJump);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsHighlightPending(*panel)) << "the chat locates the message";
  // Once the delay has passed, the pending highlight is carried out and its target cleared, which
  // the empty id shows.
  Advance(CChatMsgPanel::kHighlightDelayMs);
  EXPECT_TRUE(ChatMsgPanelTestApi::GetHighlightTarget(*panel).messageId.IsEmpty());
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
  // Checked first because Pick uses the button without a test for null.
  ASSERT_NE(MessageHoverPinHistoryTestApi::GetMoreButton(*bar), nullptr);
  Pick(MessageHoverPinHistoryTestApi::GetMoreButton(*bar), CMessageHoverPinHistory::kMenuJump);
  // The jump passes the helper's own mode to the page, which can thus tell where the jump came
  // from.
  EXPECT_EQ(page->GetJumpFlag(), CPinHistoryMsgListHelper::kLocateMode);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsHighlightPending(*panel));
}

TEST_F(StarredListHelpersTest, BeforeTheBarsMenuShowedTheCommandsDoNothing) {
  CPinHistoryMsgListHelper helper;
  Bind(helper);
  // No menu shown yet: the bar names no message.
  const int flag = page->GetJumpFlag();
  // Sent directly to the helper, since a pick through the bar would show the menu and so supply a
  // message. The jump flag must keep its earlier value.
  helper.OnMenuCommand(static_cast<int>(CMessageHoverPinHistory::kMenuJump));
  EXPECT_EQ(page->GetJumpFlag(), flag);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsHighlightPending(*panel));
}

// The ids of pin, unpin and the thread command that a helper's menus offer over every row of
// the chat's first page.
std::set<UINT> HelperOwnerEntries(CChatMessageListHelper& helper, CListUIEx& rows) {
  // A set, so a command offered over several rows counts once and the caller need only ask whether
  // it is empty.
  std::set<UINT> found;
  for (int i = 0; i < rows.GetCount(); ++i) {
    auto* row = dynamic_cast<CMessageItemBase*>(rows.GetItemAt(i));
    // Skips rows that are no messages or have no id, and rows for which the menu cannot be reset.
    // If every row were skipped the set would be empty too, which is why the test first requires
    // entries from the chat's own helper.
    if (!row || row->GetMessageId().IsEmpty() || !helper.ResetContextMenu()) continue;
    helper.ShowContextMenu(kHelperDesign, row->GetMessageId(), row->GetItemType(), row,
                           Vrel::CStringW(), 0, row, 0, POINT{-1, -1});
    Skarn::CSafeDrawMenu* menu = ChatMessageListHelperTestApi::GetMessageMenu(helper);
    for (int k = 0; k < menu->GetMenuItemCount(); ++k) {
      const UINT id = menu->GetMenuItemAt(k)->nID;
      if (id == panel_menu::kPinMessage || id == panel_menu::kUnpinMessage ||
          id == panel_menu::kMarkUnread)
        found.insert(id);
    }
    // Closes the menu so that the next row starts without one on screen.
    if (menu->IsMenuShown()) menu->HideMenu();
  }
  return found;
}

TEST_F(StarredListHelpersTest, TheThreeListsOfferNoPinUnpinOrThreadCommand) {
  auto* rows = dynamic_cast<CListUIEx*>(panel->GetListHelper().GetList());
  ASSERT_NE(rows, nullptr);
  // The chat offers them over the same rows, so their absence below is the lists' own.
  EXPECT_FALSE(HelperOwnerEntries(panel->GetListHelper(), *rows).empty());

  // Declared before the helpers, so it is destroyed after them; they are given its address in
  // Attach. All three share it, one after another.
  Skarn::CSafeDrawMenu menu;
  CStarredMessageListHelper page;
  CStarredMessageListRightPanelHelper side;
  CPinHistoryMsgListHelper pins;
  const std::pair<const char*, CChatMessageListHelper*> helpers[] = {
      {"starred page", &page}, {"starred side", &side}, {"pinned history", &pins}};
  for (const auto& [name, helper] : helpers) {
    SCOPED_TRACE(name);
    // No list kind is set and no bar is made here, because this test looks at the context menus
    // alone.
    helper->Attach(kHelperDesign, &list, &menu);
    helper->SetPaintManager(panel->GetManager());
    EXPECT_TRUE(HelperOwnerEntries(*helper, *rows).empty());
  }
}

}  // namespace
