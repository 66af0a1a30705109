// The emoji picker opened from alex's compose box: how its button opens it, the ways it
// closes (the pointer gone for half a second, the owner clicked or resized, Escape) and the
// ways it stays, its tabs by mode and by what the chat allows, its size, the sink that
// hears of the closing, and the chosen emoji reaching the compose box.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/OptionUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/PanelFixture.h"
#include "emoji/picker/UnicodeEmojiItemUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "skarn/LoadResString.h"
#include "support/emoji/EmojiSelectWndTestApi.h"
#include "support/module/UnicodeEmojiPanelTestApi.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "support/emoji/EmojiButtonHelperTestApi.h"

namespace emoji_select_wnd_test {

// The click's timer of 1 ms fires no sooner than the system's shortest timer.
constexpr unsigned kClickDelayMs = CEmojiButtonHelper::kClickOpenMs < USER_TIMER_MINIMUM
                                       ? USER_TIMER_MINIMUM
                                       : CEmojiButtonHelper::kClickOpenMs;

// A second caller of the picker: it counts what the picker tells it.
class CountingSink final : public IEmojiSelectWndSink {
 public:
  void OnEmojiSelected(IEmojiItem*) override { ++selected; }
  void OnEmojiSelectWndClosed() override { ++closed; }
  // The picker takes the chat from here. The tabs test changes the field between its cases, and an
  // empty string stands for a caller without a chat.
  Vrel::CStringW GetSessionId() const override { return session; }
  Vrel::CStringW GetThreadId() const override { return {}; }

  Vrel::CStringW session = u"alex@sim.local";
  int selected = 0;
  int closed = 0;
};

// A helper configured as the reactions' one: the picker stays open and is not activated.
class StayingOpenHelper final : public CEmojiButtonHelper {
 public:
  // The mode and the two flags are set before a button is attached, so they already hold when the
  // first hover or click arrives.
  StayingOpenHelper() {
    m_nPickerMode = kPickerModeReaction;
    m_bStaysOpen = 1;
    m_bActivate = 0;
  }
};

// Opens alex's chat and works the picker through the compose box's own helper and button. The
// pointer helpers send real mouse moves and clicks, and timers run only as far as a test advances
// the clock. closedCount goes up whenever that helper is told its picker has closed, so a test can
// check that one closing is reported exactly once.
class EmojiSelectWndTest : public pt::test::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    if (HasFatalFailure()) return;
    LoadCatalogue({{"people", "Smileys & People", 3}});
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    auto* page = dynamic_cast<CChatMsgController*>(
        GetChatUIManager()->OpenChatSession(u"alex@sim.local", 1, 1));
    ASSERT_NE(page, nullptr);
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    chat = page->GetPanel();
    ASSERT_NE(chat, nullptr);
    helper = &chat->GetInputBoxHelper();
    button = helper->GetEmojiButton();
    ASSERT_NE(button, nullptr);
    owner = chat->GetManager()->GetPaintWindow();
    // A lambda without captures converts to a plain function pointer, so the counter travels
    // separately as a void pointer. It points into this fixture, which is why TearDown takes the
    // callback away again.
    CEmojiButtonHelperTestApi::SetClosedCallback(
        *helper, [](void* count) { ++*static_cast<int*>(count); }, &closedCount);
  }
  void TearDown() override {
    // The helper belongs to the chat panel and not to the fixture, so it must not keep a pointer
    // to closedCount. Clearing it before the hide also keeps this last closing from being counted.
    // The helper is null when SetUp stopped early.
    if (helper) CEmojiButtonHelperTestApi::SetClosedCallback(*helper, nullptr, nullptr);
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    PanelFixture::TearDown();
  }
  CEmojiSelectWnd* Picker() const { return CYLWndContainer::GetInstance()->GetEmojiSelectWnd(); }
  // The picker object can exist without a window, and its window can exist while hidden, so all
  // three conditions are needed.
  bool PickerShown() const {
    CEmojiSelectWnd* picker = Picker();
    return picker && picker->GetHWND() && IsWindowVisible(picker->GetHWND());
  }
  POINT ButtonCentre() const {
    RECT rc = button->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // Leaves the picker still closed: the click merely starts a timer, and the caller has to advance
  // the clock by kClickDelayMs.
  void ClickButton() {
    const POINT pt = ButtonCentre();
    pt::testing::MoveMouse(owner, pt.x, pt.y);
    Pump();
    pt::testing::Click(owner, pt.x, pt.y);
    Pump();
  }
  // Opens the picker as the click on the emoji button does.
  void Open() {
    ClickButton();
    Advance(kClickDelayMs);
    Pump();
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(PickerShown());
  }
  // The pointer onto the middle of the picker, then away onto the chat's list.
  void PointerIntoPicker() {
    RECT rc;
    GetClientRect(Picker()->GetHWND(), &rc);
    pt::testing::MoveMouse(Picker()->GetHWND(), rc.right / 2, rc.bottom / 2);
    Pump();
  }
  // The middle of the compose box.
  POINT InOwner() const {
    RECT rc = chat->GetInput()->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // Leaves the picker for the compose box and not for the emoji button, where a resting pointer
  // would count as a hover and could open the picker again.
  void PointerOntoOwner() {
    const POINT pt = InOwner();
    pt::testing::MoveMouse(owner, pt.x, pt.y);
    Pump();
  }

  CChatMsgPanel* chat = nullptr;
  CChatInputBoxHelper* helper = nullptr;
  DuiLib::CControlUI* button = nullptr;
  HWND owner = nullptr;
  int closedCount = 0;
};

TEST_F(EmojiSelectWndTest, TheButtonOpensThePickerAMomentAfterAClickOrAfterAHoverOf200Ms) {
  EXPECT_TRUE(button->IsEnabled());
  // No time passes in here, so the picker must still be hidden afterwards.
  ClickButton();
  EXPECT_FALSE(PickerShown()) << "the click opens it from a timer";
  Advance(kClickDelayMs);
  Pump();
  ASSERT_TRUE(PickerShown());
  EXPECT_TRUE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(*helper));
  // The cast yields the address of the sink part of the helper, which can differ from the address
  // of the helper itself.
  EXPECT_EQ(Picker()->GetSink(), static_cast<IEmojiSelectWndSink*>(helper));
  EXPECT_EQ(Picker()->GetSinkSessionId(), Vrel::CStringW(u"alex@sim.local"));
  // Above the button, arrow and all.
  RECT picker, anchor = button->GetPos();
  GetWindowRect(Picker()->GetHWND(), &picker);
  // Brings the button's rectangle to screen coordinates, as GetWindowRect uses. The check below
  // allows an overlap of up to 5 pixels.
  MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&anchor), 2);
  EXPECT_LE(picker.bottom, anchor.top + 5);

  // Hiding through the container must reach the helper too: it forgets that its picker is shown
  // and reports one closing.
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  Pump();
  EXPECT_FALSE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(*helper));
  EXPECT_EQ(closedCount, 1);

  // A short pass over the button opens nothing; resting on it does.
  const POINT pt = ButtonCentre();
  pt::testing::MoveMouse(owner, pt.x, pt.y);
  Pump();
  // With a delay of 200 ms the pointer rests for 150 ms, leaves, and 100 ms more go by. That makes
  // 250 ms in total, so a hover timer left running after the pointer went away would have opened
  // the picker by now.
  Advance(CEmojiButtonHelper::kHoverOpenMs - 50);
  Pump();
  PointerOntoOwner();
  Advance(100);
  Pump();
  EXPECT_FALSE(PickerShown());
  pt::testing::MoveMouse(owner, pt.x, pt.y);
  Pump();
  // The second hover gets the whole delay, since the time of the first one must not count towards
  // it.
  Advance(CEmojiButtonHelper::kHoverOpenMs);
  Pump();
  EXPECT_TRUE(PickerShown());
}

TEST_F(EmojiSelectWndTest, ThePickerClosesHalfASecondAfterThePointerLeavesUnlessItComesBack) {
  Open();
  // The pointer has to be inside first, because it is the leaving that starts the closing timer.
  PointerIntoPicker();
  PointerOntoOwner();
  // With half a second as the delay, this stops at 400 ms, when the picker must still be there.
  Advance(CEmojiSelectWnd::kAutoCloseMs - 100);
  Pump();
  EXPECT_TRUE(PickerShown());
  // Back in time: the first move inside stops the timer.
  PointerIntoPicker();
  // A full delay after the return. Had the first timer kept running, it would have fired 100 ms
  // into this step.
  Advance(CEmojiSelectWnd::kAutoCloseMs);
  Pump();
  EXPECT_TRUE(PickerShown());

  // Another window posting the keep-open message only keeps it open.
  PostMessageW(Picker()->GetHWND(), CEmojiSelectWnd::kKeepOpenMessage, 0, 0);
  Pump();
  EXPECT_TRUE(PickerShown());

  // Leaving again starts a new full delay, and this time nothing interrupts it.
  PointerOntoOwner();
  Advance(CEmojiSelectWnd::kAutoCloseMs);
  Pump();
  EXPECT_FALSE(PickerShown());
  // The departure that was called off must not have been reported as a closing.
  EXPECT_EQ(closedCount, 1);
}

TEST_F(EmojiSelectWndTest, AClickOrAResizeOfTheOwnerClosesItTypingInsideDoesNot) {
  Open();
  HWND pickerWindow = Picker()->GetHWND();
  // The keys go to the picker's own window, so typing there must not be taken for activity in the
  // owner.
  pt::testing::TypeText(pickerWindow, u"thu");
  Pump();
  EXPECT_TRUE(PickerShown());

  const POINT inOwner = InOwner();
  // The click lands in the compose box, well away from the emoji button, so it cannot ask for the
  // picker again.
  pt::testing::Click(owner, inOwner.x, inOwner.y);
  Pump();
  EXPECT_FALSE(PickerShown());

  Open();
  RECT rc;
  GetWindowRect(owner, &rc);
  // SWP_NOMOVE makes the two zeros meaningless, and SWP_NOACTIVATE keeps the activation out of it,
  // so the 20 extra pixels of width are what closes the picker.
  SetWindowPos(owner, nullptr, 0, 0, rc.right - rc.left + 20, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  EXPECT_FALSE(PickerShown());
  // One for the click and one for the resize.
  EXPECT_EQ(closedCount, 2);
}

TEST_F(EmojiSelectWndTest, EscapeClosesThePickerOnceAndIsConsumed) {
  Open();
  // Kept in a variable because the second Escape goes to the same window after the picker has
  // closed.
  HWND pickerWindow = Picker()->GetHWND();
  // SendMessageW returns what the window procedure answers: 1 says the key was used up, 0 that it
  // was left alone.
  EXPECT_EQ(SendMessageW(pickerWindow, WM_KEYDOWN, VK_ESCAPE, 0), 1);
  Pump();
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(closedCount, 1);
  EXPECT_FALSE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(*helper));
  // A hidden picker leaves Escape alone, and its sink hears nothing more.
  EXPECT_EQ(SendMessageW(pickerWindow, WM_KEYDOWN, VK_ESCAPE, 0), 0);
  EXPECT_EQ(closedCount, 1);
}

TEST_F(EmojiSelectWndTest, WhileTheFileDialogIsOpenNeitherDeactivationNorTheLeavingPointerClose) {
  Open();
  // Sets the state alone; no dialog is opened, so the test does not depend on a modal loop.
  CEmojiSelectWndTestApi::SetFileDialogOpen(*Picker(), true);
  // Tells the picker that it loses the activation to the owner, which would close it at any other
  // time.
  SendMessageW(Picker()->GetHWND(), WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(owner));
  PointerIntoPicker();
  PointerOntoOwner();
  // Twice the delay, so a timer that was merely started late would show up as well.
  Advance(CEmojiSelectWnd::kAutoCloseMs * 2);
  Pump();
  EXPECT_TRUE(PickerShown());
  CEmojiSelectWndTestApi::SetFileDialogOpen(*Picker(), false);
  // The same message as before now closes the picker, which shows that it was the dialog's state
  // that held it open.
  SendMessageW(Picker()->GetHWND(), WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(owner));
  Pump();
  EXPECT_FALSE(PickerShown());
}

TEST_F(EmojiSelectWndTest, TheTabsFollowTheModeAndWhatTheChatAllows) {
  // The sink lives on the stack of this test, so the picker is hidden at the end of each case,
  // before the sink can go out of scope.
  CountingSink sink;
  const RECT anchor = {400, 500, 420, 520};
  // The last three fields are the expected visibility of tabs 0, 1 and 2. In the second case, for
  // example, mode 0 with alex's chat and restricted stickers keeps the emoji and GIF tabs and
  // loses the middle one.
  struct Case {
    const char* what;
    int mode;
    const char16_t* session;
    bool restrictStickers;
    int giphyState;
    bool unicode, custom, giphy;
  } cases[] = {
      {"the full picker", 0, u"alex@sim.local", false, 1, true, true, true},
      {"stickers restricted", 0, u"alex@sim.local", true, 1, true, false, true},
      {"no GIF search", 0, u"alex@sim.local", false, 0, true, true, false},
      {"a sink without a chat", 0, u"", false, 1, true, false, false},
      {"another mode", 1, u"alex@sim.local", false, 1, true, false, false},
      {"the reactions' mode", 2, u"alex@sim.local", false, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink.session = c.session;
    // Both settings have to be in place before the show whose tabs are checked.
    Host().App().SetPrivateStickerRestricted(c.restrictStickers);
    Host().Messenger().SetGiphyState(c.giphyState);
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), &sink, anchor, c.mode, 0,
                                                       1);
    Pump();
    CEmojiSelectWnd& picker = *Picker();
    EXPECT_EQ(CEmojiSelectWndTestApi::Tab(picker, 0)->IsVisible(), c.unicode);
    EXPECT_EQ(CEmojiSelectWndTestApi::Tab(picker, 1)->IsVisible(), c.custom);
    EXPECT_EQ(CEmojiSelectWndTestApi::Tab(picker, 2)->IsVisible(), c.giphy);
    // Both of the other panels are part of the picker: their tabs take clicks.
    EXPECT_TRUE(CEmojiSelectWndTestApi::Tab(picker, 1)->IsEnabled());
    EXPECT_TRUE(CEmojiSelectWndTestApi::Tab(picker, 2)->IsEnabled());
    // This holds in mode 2 as well, where no tab is visible: the first one is still selected and
    // its panel is what the user sees.
    EXPECT_TRUE(CEmojiSelectWndTestApi::Tab(picker, 0)->IsSelected());
    EXPECT_TRUE(CEmojiSelectWndTestApi::GetUnicodePanel(picker)->IsVisible());
    // The reactions' mode has this button in place of the tabs.
    EXPECT_EQ(CEmojiSelectWndTestApi::CollapseButton(picker)->IsVisible(), c.mode == 2);
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  }
  // Back to the values of the first case, so that nothing restricted is left behind.
  Host().App().SetPrivateStickerRestricted(false);
  Host().Messenger().SetGiphyState(1);
}

TEST_F(EmojiSelectWndTest, ShowingForASecondCallerFirstTellsTheFirstOne) {
  Open();
  CountingSink second;
  // There is no hide in between: the picker passes directly from the helper to the second sink.
  // The helper must hear of exactly one closing although the window stays visible.
  CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), &second,
                                                     RECT{300, 300, 320, 320}, 0, 0, 1);
  Pump();
  EXPECT_EQ(closedCount, 1);
  EXPECT_FALSE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(*helper));
  EXPECT_EQ(Picker()->GetSink(), &second);
  EXPECT_TRUE(PickerShown());
  // The same caller again is no new caller.
  CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(chat->GetManager(), &second,
                                                     RECT{300, 300, 320, 320}, 0, 0, 1);
  Pump();
  // Showing again for the sink that already has the picker must not report a closing to it.
  EXPECT_EQ(second.closed, 0);
  // Done while the local sink still lives, since the picker calls it during the hide.
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
  EXPECT_EQ(second.closed, 1);
}

TEST_F(EmojiSelectWndTest, TheDeleteButtonCountsTheSelectedStickers) {
  Open();
  DuiLib::CControlUI* confirm = CEmojiSelectWndTestApi::DeleteConfirm(*Picker());
  ASSERT_NE(confirm, nullptr);
  // The expected texts are built from the loaded string, so the test does not depend on its
  // wording.
  const Vrel::CStringW base = Skarn::LoadResStringEx(12560);
  // With nothing selected the label carries no count and the button is disabled; with 3 selected,
  // " (3)" is appended and it is enabled.
  Picker()->UpdateDeleteButton(0);
  EXPECT_EQ(Vrel::CStringW(confirm->GetText()), base);
  EXPECT_FALSE(confirm->IsEnabled());
  Picker()->UpdateDeleteButton(3);
  EXPECT_EQ(Vrel::CStringW(confirm->GetText()), base + u" (3)");
  EXPECT_TRUE(confirm->IsEnabled());
}

TEST_F(EmojiSelectWndTest, ThePickerIs275By360LogicalPixelsAtItsScale) {
  Open();
  const struct {
    int dpi;
    SIZE size;
  } cases[] = {{96, {275, 360}}, {144, {413, 540}}};
  // At 144 dpi the scale is 144 / 96 = 1.5. The height becomes 360 * 1.5 = 540 exactly, while the
  // width of 275 * 1.5 = 412.5 has to round up to 413.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    Picker()->GetPaintManager()->SetDPI(c.dpi);
    const SIZE size = Picker()->GetContentSize();
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
  }
  // Puts the scale back before the fixture hides the picker.
  Picker()->GetPaintManager()->SetDPI(96);
}

TEST_F(EmojiSelectWndTest, AChosenEmojiGoesIntoTheComposeBoxAndClosesThePicker) {
  Open();
  UnicodeEmojiPanelTestApi api(CEmojiSelectWndTestApi::GetUnicodePanel(*Picker()));
  CUnicodeEmojiItemUI* cell = api.Cell(api.VisibleList(), 3, 0);
  ASSERT_NE(cell, nullptr);
  // The item is needed again after the picker has closed, for the text that should have been sent.
  IEmojiItem* emoji = cell->GetEmojiItem();
  ASSERT_NE(emoji, nullptr);
  // Calls the panel directly, so the result does not depend on where the cell is scrolled to or
  // laid out.
  CEmojiSelectWndTestApi::GetUnicodePanel(*Picker())->SelectEmoji(cell);
  Pump();
  // In the box the emoji is an embedded object, not characters. The sent body at the end must
  // nevertheless contain its text.
  EXPECT_TRUE(helper->HasEmbeddedObjects());
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(closedCount, 1);
  // Return sends the emoji as its text.
  const size_t before = Host().Messenger().Requests().size();
  chat->GetInput()->SetFocus();
  pt::testing::PressKey(owner, VK_RETURN);
  Pump();
  // Compares with the count taken before the key, so that one Return is seen to send one message.
  ASSERT_EQ(Host().Messenger().Requests().size(), before + 1);
  EXPECT_EQ(Host().Messenger().Requests().back().bodyText, std::u16string(emoji->GetText().View()));
}

TEST_F(EmojiSelectWndTest, AHelperDestroyedWhileItsPickerShowsIsNotToldOfTheClosing) {
  // A second helper on the compose box's button, held by pointer so that the test decides when it
  // dies.
  auto other = std::make_unique<CEmojiButtonHelper>();
  other->SetEmojiButton(button);
  int closes = 0;
  CEmojiButtonHelperTestApi::SetClosedCallback(
      *other, [](void* count) { ++*static_cast<int*>(count); }, &closes);
  // Shows the picker at once, without the click and its timer.
  other->ShowEmojiSelectWnd(true);
  Pump();
  ASSERT_TRUE(PickerShown());
  ASSERT_EQ(Picker()->GetSink(), static_cast<IEmojiSelectWndSink*>(other.get()));
  // The picker still holds this helper as its sink. Destroying it has to close the picker and
  // clear that pointer, or the next notice would go to a dead object.
  other.reset();
  Pump();
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(Picker()->GetSink(), nullptr);
  // The callback must stay silent during the destruction, even though the picker did close.
  EXPECT_EQ(closes, 0);
  // The compose box's own helper still opens it from the button it shares.
  helper->SetEmojiButton(button);
  Open();
}

TEST_F(EmojiSelectWndTest, AHelperThatKeepsThePickerOpenIgnoresHoverAndThePointerLeaving) {
  StayingOpenHelper reactions;
  // The compose box's helper has to let go of the button first. Otherwise its own hover would open
  // the picker and spoil the check that hovering does nothing.
  helper->SetEmojiButton(nullptr);
  reactions.SetEmojiButton(button);
  const POINT pt = ButtonCentre();
  pt::testing::MoveMouse(owner, pt.x, pt.y);
  Pump();
  // Twice the hover delay, so that a slow timer cannot pass for none.
  Advance(CEmojiButtonHelper::kHoverOpenMs * 2);
  Pump();
  EXPECT_FALSE(PickerShown()) << "hovering opens nothing";
  pt::testing::Click(owner, pt.x, pt.y);
  Pump();
  Advance(kClickDelayMs);
  Pump();
  ASSERT_TRUE(PickerShown());
  EXPECT_EQ(CEmojiSelectWndTestApi::GetMode(*Picker()), CEmojiSelectWnd::kModeReaction);
  PointerIntoPicker();
  PointerOntoOwner();
  // The pointer has been inside and left, which for the compose box's helper would have closed the
  // picker after half of this time.
  Advance(CEmojiSelectWnd::kAutoCloseMs * 2);
  Pump();
  EXPECT_TRUE(PickerShown()) << "opened to stay";
  // Since the pointer does not close this picker, the helper is asked to do it.
  reactions.ShowEmojiSelectWnd(false);
  Pump();
  EXPECT_FALSE(CEmojiButtonHelperTestApi::IsEmojiSelectWndShown(reactions));
  // The helper is a local object, so it is detached before it goes out of scope, and the button
  // returns to the compose box's helper.
  reactions.SetEmojiButton(nullptr);
  helper->SetEmojiButton(button);
}

}  // namespace emoji_select_wnd_test
