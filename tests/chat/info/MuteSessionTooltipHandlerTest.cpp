// The mute button's tip, as the notifications row owns it: nothing for a short hover, the
// wording of the chat's kind and state, open while the mouse is over the tip and hidden soon
// after it leaves both, and a link that turns that kind of tip off for good.

#include "controls/MuteSessionTooltipHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InfoRowsFixture.h"
#include "chat/info/items/ChatMsgInfoNotificationsItem.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/platform/UiFind.h"
#include "testing/Desktop.h"
#include "support/chat/ChatMsgInfoNotificationsItemTestApi.h"
#include "support/controls/MuteSessionTooltipHandlerTestApi.h"

namespace {

using info_rows_test::RowsU8;

// Drives the handler through a real notifications row: mouse notifications on its mute button
// start and end a hover, and the test clock moves the timers. The tip is a separate top-level
// window, so it is looked up by its class and not through the row.
class MuteSessionTooltipHandlerTest : public info_rows_test::InfoRowsFixture {
 protected:
  void SetUp() override {
    info_rows_test::InfoRowsFixture::SetUp();
    if (HasFatalFailure()) return;
    row = AddRow<CChatMsgInfoNotificationsItem>(CChatMsgInfoItemBase::kSectionNotifications,
                                                CChatMsgInfoItemBase::kSectionNotifications);
    Layout();
    mute = static_cast<DuiLib::CButtonUI*>(row->FindSubControl(u"btn_mute_session"));
    ASSERT_NE(mute, nullptr);
    // Away from the window and from wherever the tip may show.
    ::SetCursorPos(1000, 800);
  }
  static HWND Tip() { return FindWindowOfClass(u"TKNewTooltipWndClass"); }
  // Gives an empty string both when no tip window exists and when it has no text control, so
  // callers need no null check of their own.
  static std::string TipText() {
    HWND tip = Tip();
    auto* text =
        tip ? static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(tip, u"text")) : nullptr;
    return text ? RowsU8(text->GetText()) : std::string();
  }
  static std::string TextOf(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).View()); }
  // The clock moves first and the pump then delivers the timers that came due; without the pump no
  // tip would appear.
  void Hover(unsigned ms) {
    NotifyFrom(mute, DUI_MSGTYPE_MOUSEENTER);
    Advance(ms);
    Pump();
  }
  // Sends only the notification. The cursor stays where it was and no time passes, so hiding the
  // tip still needs an Advance by the caller.
  void Leave() {
    NotifyFrom(mute, DUI_MSGTYPE_MOUSELEAVE);
    Pump();
  }

  CChatMsgInfoNotificationsItem* row = nullptr;
  DuiLib::CButtonUI* mute = nullptr;
};

}  // namespace

TEST_F(MuteSessionTooltipHandlerTest, AShortHoverShowsNothingALongOneTheWordingOfTheChat) {
  row->SetMuteState(false, false);
  Hover(700);
  Leave();
  // The time goes on after the mouse has left, so a show timer that leaving failed to cancel would
  // fire here.
  Advance(1000);
  Pump();
  EXPECT_EQ(Tip(), nullptr);

  struct Case {
    bool channel, muted;
    UINT text;
  };
  // The wording depends on the kind of chat as well as on the muted state, so the two unmuted
  // cases expect different texts.
  for (const Case& c :
       {Case{false, false, 13931}, Case{true, false, 13457}, Case{true, true, 13458}}) {
    SCOPED_TRACE(std::to_string(c.channel) + std::to_string(c.muted));
    row->SetMuteState(c.channel, c.muted);
    Hover(CMuteSessionTooltipHandler::kShowDelayMs);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Tip()));
    const std::string text = TipText();
    // The last place the wording is found must be 0, so the tip starts with it and does not repeat
    // it. It is escaped first because the label holds markup, where a plain character such as an
    // ampersand is written differently.
    EXPECT_EQ(text.rfind(pt::Utf16ToUtf8(pt::WideView(
                  DuiLib::CRenderEngine::EscapeHtmlText(module_res::Text(c.text)).GetData()))),
              0u)
        << text;
    // The text of the turn-off link may stand anywhere after the wording.
    EXPECT_NE(text.find(TextOf(13459)), std::string::npos) << text;
    Leave();
    Advance(CMuteSessionTooltipHandler::kHideCheckMs);
    Pump();
    // Closing may destroy the tip's window or only hide it, and either counts as gone.
    EXPECT_TRUE(Tip() == nullptr || !IsWindowVisible(Tip()));
  }
}

TEST_F(MuteSessionTooltipHandlerTest, TheTipStaysWhileTheMouseIsOverItAndHidesAfterItLeaves) {
  row->SetMuteState(true, false);
  Hover(CMuteSessionTooltipHandler::kShowDelayMs);
  HWND tip = Tip();
  ASSERT_NE(tip, nullptr);
  // The button is left while the cursor is still far away; no time passes before the cursor is put
  // over the tip, so no hide check can run in between.
  Leave();
  RECT rc{};
  GetWindowRect(tip, &rc);
  ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  // Three periods, to show that the check keeps finding the mouse over the tip and not just the
  // first time.
  Advance(3 * CMuteSessionTooltipHandler::kHideCheckMs);
  Pump();
  EXPECT_TRUE(IsWindowVisible(tip));

  ::SetCursorPos(rc.right + 50, rc.bottom + 50);
  // One period is enough once the cursor is over neither the tip nor the button.
  Advance(CMuteSessionTooltipHandler::kHideCheckMs);
  Pump();
  EXPECT_TRUE(Tip() == nullptr || !IsWindowVisible(Tip()));
}

TEST_F(MuteSessionTooltipHandlerTest, ItsLinkTurnsThatKindOfTipOffAndTheOtherStillShows) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  // The flag is stored data that outlives a hover, so the test first makes sure it starts out
  // clear.
  ASSERT_EQ(data->GetMuteSessionTipNeverShow(), 0u);
  row->SetMuteState(true, false);
  Hover(CMuteSessionTooltipHandler::kShowDelayMs);
  HWND tip = Tip();
  ASSERT_NE(tip, nullptr);
  // The link by the keyboard: Tab in the owner reaches it, Return follows it.
  SendMessageW(Hwnd(), WM_KEYDOWN, VK_TAB, 0);
  pt::testing::PressKey(tip, VK_RETURN);
  Pump();
  EXPECT_EQ(data->GetMuteSessionTipNeverShow(), 1u);
  // Muting and unmuting each have their own flag, and following the link in one tip must leave the
  // other's alone.
  EXPECT_EQ(data->GetUnmuteSessionTipNeverShow(), 0u);
  EXPECT_TRUE(Tip() == nullptr || !IsWindowVisible(Tip()));
  Leave();

  Hover(2 * CMuteSessionTooltipHandler::kShowDelayMs);
  // Checks that no timer was even started, which is stronger than seeing no tip after twice the
  // delay.
  EXPECT_FALSE(CMuteSessionTooltipHandlerTestApi::IsShowPending(
      ChatMsgInfoNotificationsItemTestApi::GetMuteTooltip(*row)));
  EXPECT_TRUE(Tip() == nullptr || !IsWindowVisible(Tip()));
  Leave();

  // The chat is now muted, so the button's tip is of the other kind, whose flag is still 0.
  row->SetMuteState(true, true);
  Hover(CMuteSessionTooltipHandler::kShowDelayMs);
  ASSERT_NE(Tip(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Tip()));
  Leave();
}

TEST_F(MuteSessionTooltipHandlerTest, ARowRemovedWhileItsTipShowsTakesTheTipAlong) {
  row->SetMuteState(false, true);
  Hover(CMuteSessionTooltipHandler::kShowDelayMs);
  ASSERT_NE(Tip(), nullptr);
  ASSERT_TRUE(IsWindowVisible(Tip()));
  // The controller rebuilds the section: the tip must not point at the button that went.
  list->RemoveAll();
  // The row was deleted with the list's contents, and the mute button inside it too, so from here
  // on neither pointer may be used and no Leave is sent.
  row = nullptr;
  Pump();
  EXPECT_TRUE(Tip() == nullptr || !IsWindowVisible(Tip()));
  // Runs past two hide checks, so that a timer left behind by the deleted row's handler would show
  // itself here.
  Advance(2 * CMuteSessionTooltipHandler::kHideCheckMs);
  Pump();
}

// Uses handlers of its own instead of the row's, so the test decides when each one is destroyed.
TEST_F(MuteSessionTooltipHandlerTest, AHandlerGoingStopsItsTimersAndClosesOnlyItsOwnTip) {
  auto visible = [] { return Tip() != nullptr && IsWindowVisible(Tip()); };
  auto handler = std::make_unique<CMuteSessionTooltipHandler>();
  handler->Request(mute, 0, 0);
  Advance(CMuteSessionTooltipHandler::kShowDelayMs);
  Pump();
  ASSERT_TRUE(visible());
  // Both timers run: its hide check, and a new request's show timer.
  handler->Request(mute, 0, 0);
  // Makes sure that a show is really waiting; otherwise the silence after the reset would prove
  // nothing.
  ASSERT_TRUE(CMuteSessionTooltipHandlerTestApi::IsShowPending(*handler));
  handler.reset();
  EXPECT_FALSE(visible());
  // Twice the show delay, so the request pending at destruction would have brought the tip back by
  // now.
  Advance(2 * CMuteSessionTooltipHandler::kShowDelayMs);
  Pump();
  EXPECT_FALSE(visible());

  // Another owner's tip in the shared window since: not this handler's to close.
  handler = std::make_unique<CMuteSessionTooltipHandler>();
  handler->Request(mute, 0, 0);
  Advance(CMuteSessionTooltipHandler::kShowDelayMs);
  Pump();
  // Replaces the text in the one tip window that all owners share, while the handler still
  // believes its own tip is up.
  CYLWndContainer::GetInstance()->ShowNewTooltip(mute, u"another owner", 200, 0, false, u"",
                                                 nullptr, false);
  Pump();
  ASSERT_TRUE(visible());
  Advance(2 * CMuteSessionTooltipHandler::kHideCheckMs);
  Pump();
  // The hide checks have run with the mouse away from the tip, and still the other owner's tip is
  // left open.
  EXPECT_TRUE(visible());
  handler.reset();
  EXPECT_TRUE(visible());
  // No handler owns this tip, so the test closes it itself and leaves the shared window hidden.
  CYLWndContainer::GetInstance()->HideNewTooltip();
}
