// The add-reaction button's helper over the design team's page on the signed-in sim: the
// half second the pointer rests before the quick picker opens, a click that opens it at
// once, the swap to the reactions' emoji picker and back, a helper that goes while its
// popup shows, and the compose emoji button's shorter hover.

#include <gtest/gtest.h>

#include <memory>

#include "MessagePanelFixture.h"
#include "QuickReactionPickerTestApi.h"
#include "chat/items/MessageItemBase.h"
#include "chat/threads/MessageHoverOptionSession.h"
#include "duilib/ControlUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/UIDefine.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiReactionButtonHelper.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/YLWndContainer.h"
#include "support/chat/HoverOptionBarTestApi.h"
#include "support/emoji/EmojiSelectWndTestApi.h"
#include "support/emoji/EmojiReactionButtonHelperTestApi.h"
#include "support/emoji/EmojiButtonHelperTestApi.h"

namespace reaction_button_helper_test {

constexpr WCHAR kHelperDesign[] = u"design-team@groups.sim.local";

class ReactionButtonHelperTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kHelperDesign);
    ASSERT_NE(panel, nullptr);
    // Lets the shortest timers run once before the hover bar is looked up.
    Advance(USER_TIMER_MINIMUM);
    // The list helper hands out the bar as a more general type. The cast gives null if it is not
    // this class, and the check below then stops the test.
    bar = dynamic_cast<CMessageHoverOptionSession*>(panel->GetListHelper().GetHoverOptionBar());
    ASSERT_NE(bar, nullptr);
    row = panel->FindMessageItem(u"dt-follow-up");
    ASSERT_NE(row, nullptr);
    // The bar has to be on a message for its reaction button to be visible, which the last check
    // here requires.
    panel->GetListHelper().ShowHoverOptions(row);
    button = bar->FindSubControl(u"btn_emojireaction");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsNativeVisible());
  }
  void TearDown() override {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    // Both popups belong to the container and may have this panel's bar as their sink, so they are
    // closed before the base class takes the panel down.
    container->HideEmojiSelectWnd();
    if (CEmojiReactionSelectWindow* picker = QuickPicker()) picker->HidePopup();
    pt::test::MessagePanelFixture::TearDown();
  }
  // Hands the notification straight to the control, as if the paint manager had sent it. No
  // pointer moves and no hit test takes place, so tests control exactly when the button is
  // entered, left or clicked.
  static void Tell(DuiLib::CControlUI* to, const WCHAR* type) {
    DuiLib::TNotifyUI msg{};
    msg.sType = type;
    msg.pSender = to;
    to->OnNotify(&msg);
  }
  static CEmojiReactionSelectWindow* QuickPicker() {
    return CYLWndContainer::GetInstance()->GetEmojiReactionSelectWindow();
  }
  // A picker that shows for another sink does not count. The comparison is between interface
  // pointers, so a bar or helper passed in is converted to its sink base first.
  static bool QuickPickerShownFor(IEmojiReactionSelectWindowSink* sink) {
    CEmojiReactionSelectWindow* picker = QuickPicker();
    return picker && picker->IsShown() && picker->GetSink() == sink;
  }
  static CEmojiSelectWnd* EmojiPicker() {
    return CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
  }
  // The emoji picker does not exist until something has opened it, hence the null test.
  static bool EmojiPickerShown() { return EmojiPicker() && EmojiPicker()->IsVisible(); }

  CChatMsgPanel* panel = nullptr;
  CMessageHoverOptionSession* bar = nullptr;
  CMessageItemBase* row = nullptr;
  DuiLib::CControlUI* button = nullptr;
};

TEST_F(ReactionButtonHelperTest, TheQuickPickerOpensAfterHalfASecondOrAtOnceOnAClick) {
  IEmojiReactionSelectWindowSink* sink = bar;
  struct Case {
    const char* name;
    const WCHAR* event;
    // The first two cases lie on either side of the half second: 499 ms is not enough and 500 ms
    // is. A click needs only the shortest timer the system offers.
    unsigned waitMs;
    bool opens;
  } cases[] = {
      {"passing over", DUI_MSGTYPE_MOUSEENTER, 499, false},
      {"resting", DUI_MSGTYPE_MOUSEENTER, 500, true},
      // A 1 ms timer fires after the system's least period.
      {"a click", DUI_MSGTYPE_CLICK, USER_TIMER_MINIMUM, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tell(button, c.event);
    Advance(c.waitMs);
    EXPECT_EQ(QuickPickerShownFor(sink), c.opens);
    EXPECT_EQ(CEmojiReactionButtonHelperTestApi::IsReactionSelectWndShown(*bar), c.opens);
    EXPECT_EQ(HoverOptionBarTestApi::IsPickerOpen(*bar), c.opens)
        << "the bar stays on its message while it shows";
    Tell(button, DUI_MSGTYPE_MOUSELEAVE);
    if (CEmojiReactionSelectWindow* picker = QuickPicker()) picker->HidePopup();
    // Hiding the popup has to reach the helper through its sink, or it would go on believing its
    // popup was open.
    EXPECT_FALSE(CEmojiReactionButtonHelperTestApi::IsReactionSelectWndShown(*bar));
  }
  // The button's leave arms the picker's hide timer and its return stops it.
  Tell(button, DUI_MSGTYPE_CLICK);
  Advance(USER_TIMER_MINIMUM);
  ASSERT_TRUE(QuickPickerShownFor(sink));
  Tell(button, DUI_MSGTYPE_MOUSELEAVE);
  EXPECT_TRUE(QuickReactionPickerTestApi::IsHideTimerRunning(*QuickPicker()));
  Advance(999);
  Tell(button, DUI_MSGTYPE_MOUSEENTER);
  EXPECT_FALSE(QuickReactionPickerTestApi::IsHideTimerRunning(*QuickPicker()));
  // By now 999 + 200 = 1199 ms have passed since the pointer left, more than the second after
  // which the picker hides, so it can only still show because the timer was stopped.
  Advance(200);
  EXPECT_TRUE(QuickPickerShownFor(sink));
}

TEST_F(ReactionButtonHelperTest, MoreSwapsToTheReactionsEmojiPickerAndItsCloseSwapsBack) {
  Tell(button, DUI_MSGTYPE_CLICK);
  Advance(USER_TIMER_MINIMUM);
  ASSERT_TRUE(QuickPickerShownFor(bar));
  // Calls the sink method directly, which is what the picker's more button leads to.
  bar->OnMoreEmojiClicked();
  EXPECT_FALSE(QuickPicker()->IsShown());
  ASSERT_TRUE(EmojiPickerShown());
  EXPECT_EQ(CEmojiSelectWndTestApi::GetMode(*EmojiPicker()),
            CEmojiButtonHelper::kPickerModeReaction);
  // The bar implements several sink interfaces, and the cast picks the one this picker keeps, so
  // that the two pointers are comparable.
  EXPECT_EQ(EmojiPicker()->GetSink(), static_cast<IEmojiSelectWndSink*>(bar));
  // One button, one popup: it belongs to the emoji picker now.
  EXPECT_EQ(bar->GetEmojiButton(), button);
  // The button is registered on one side at a time. If both sides kept it, a single hover would
  // start both popups.
  EXPECT_EQ(CEmojiReactionButtonHelperTestApi::GetReactionButton(*bar), nullptr);
  EXPECT_TRUE(HoverOptionBarTestApi::IsPickerOpen(*bar));
  EXPECT_FALSE(bar->IsSwitching());
  // Staying open, the emoji picker neither opens again nor starts to hide on a hover.
  Tell(button, DUI_MSGTYPE_MOUSELEAVE);
  // This is as long as the quick picker would wait before hiding. The emoji picker ignores the
  // pointer leaving the button and stays.
  Advance(1000);
  EXPECT_TRUE(EmojiPickerShown());

  // A plain close gives the button back to the quick picker's side but opens nothing; the hover
  // below has to wait the full half second again.
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  EXPECT_FALSE(EmojiPickerShown());
  EXPECT_EQ(CEmojiReactionButtonHelperTestApi::GetReactionButton(*bar), button);
  EXPECT_EQ(bar->GetEmojiButton(), nullptr);
  EXPECT_FALSE(HoverOptionBarTestApi::IsPickerOpen(*bar));
  Tell(button, DUI_MSGTYPE_MOUSEENTER);
  Advance(500);
  EXPECT_TRUE(QuickPickerShownFor(bar));
  EXPECT_FALSE(EmojiPickerShown());

  // The emoji picker's collapse swaps back to the quick picker.
  bar->OnMoreEmojiClicked();
  ASSERT_TRUE(EmojiPickerShown());
  // Unlike the plain close above, a collapse brings the quick picker up at once, with no hover and
  // no wait.
  bar->OnCollapse();
  EXPECT_FALSE(EmojiPickerShown());
  EXPECT_TRUE(QuickPickerShownFor(bar));
  EXPECT_EQ(CEmojiReactionButtonHelperTestApi::GetReactionButton(*bar), button);
}

TEST_F(ReactionButtonHelperTest, AHelperThatGoesTakesItsPopupsWithIt) {
  struct Case {
    const char* name;
    bool swapToEmojiPicker;
    // Here the helper is only the sink and has never been given the button, so its cleanup cannot
    // rely on having opened the popup itself.
    bool openedByAnother;
  } cases[] = {
      {"its quick picker", false, false},
      {"its emoji picker", true, false},
      {"a quick picker another opened for it", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by pointer so that the test can destroy it at a chosen moment, while its popup is still
    // showing.
    auto helper = std::make_unique<CEmojiReactionButtonHelper>();
    if (c.openedByAnother) {
      RECT anchor = button->GetPos();
      CYLWndContainer::GetInstance()->ShowEmojiReactionSelectWindow(button->GetManager(),
                                                                    helper.get(), anchor);
    } else {
      helper->SetReactionButton(button);
      // Opens the picker within the call, without the hover timer, as the check right after it
      // needs.
      helper->ShowReactionSelectWnd(true);
    }
    ASSERT_TRUE(QuickPickerShownFor(helper.get()));
    if (c.swapToEmojiPicker) {
      helper->OnMoreEmojiClicked();
      ASSERT_TRUE(EmojiPickerShown());
    }
    helper.reset();
    EXPECT_FALSE(QuickPicker()->IsShown());
    // Both sinks must be null once the helper is gone; a popup that kept the pointer would call
    // into a destroyed object at its next event.
    EXPECT_EQ(QuickPicker()->GetSink(), nullptr);
    EXPECT_FALSE(EmojiPickerShown());
    // In a case that never swaps, the emoji picker may not have been made at all.
    if (EmojiPicker()) {
      EXPECT_EQ(EmojiPicker()->GetSink(), nullptr);
    }
    // The bar's own button still works.
    Tell(button, DUI_MSGTYPE_CLICK);
    // The bar's own helper listens to the same button, and the temporary helper's end must not
    // have cut that link.
    Advance(USER_TIMER_MINIMUM);
    EXPECT_TRUE(QuickPickerShownFor(bar));
    QuickPicker()->HidePopup();
  }
}

TEST_F(ReactionButtonHelperTest, TheComposeEmojiButtonOpensTheFullPickerAfter200Ms) {
  // A helper separate from the bar, set on the bar's reaction button. The bar's quick picker needs
  // 500 ms of hovering, so it stays out of the way in the time this test waits.
  CEmojiButtonHelper compose;
  compose.SetEmojiButton(button);
  Tell(button, DUI_MSGTYPE_MOUSEENTER);
  Advance(CEmojiButtonHelper::kHoverOpenMs - 1);
  EXPECT_FALSE(EmojiPickerShown());
  // The one millisecond completes kHoverOpenMs, so the picker opens at that moment and not before.
  Advance(1);
  ASSERT_TRUE(EmojiPickerShown());
  EXPECT_EQ(CEmojiSelectWndTestApi::GetMode(*EmojiPicker()), CEmojiButtonHelper::kPickerModeFull);
  EXPECT_TRUE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(compose));
  // Takes the helper off the button before the local helper is destroyed. It is still told when
  // the picker closes, as the last check shows, so that message does not depend on having a
  // button.
  compose.SetEmojiButton(nullptr);
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  EXPECT_FALSE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(compose));
}

}  // namespace reaction_button_helper_test
