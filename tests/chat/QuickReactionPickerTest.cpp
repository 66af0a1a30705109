// The quick reaction picker over the design team's page on the signed-in sim: the six emoji
// it offers from the usual reactions and the recents, the skin tone it hands to its sink, the
// marks of the user's own reactions, its arrow keys, the second the pointer may be away, the
// owner's messages that end it (and still reach the owner) and a catalogue change while it
// is hidden.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "QuickReactionPickerTestApi.h"
#include "chat/services/HexCodePointsToText.h"
#include "duilib/ButtonUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace quick_reaction_picker_test {

constexpr WCHAR kQuickPickerDesign[] = u"design-team@groups.sim.local";

// Records what the picker tells it; the emoji in `mine` count as the user's reactions.
class RecordingReactionSink final : public IEmojiReactionSelectWindowSink {
 public:
  void OnReactionEmojiSelected(const Vrel::CStringW& emoji) override { chosen.push_back(emoji); }
  void OnReactionSelectWndClosed() override { ++closed; }
  // The picker asks this for its items to decide which to mark. The comparison is on the exact
  // text, so a variation selector or a skin tone makes a different entry.
  bool IsReactionEmojiSelected(const Vrel::CStringW& emoji) override {
    return mine.count(std::u16string(emoji.View())) != 0;
  }
  void OnMoreEmojiClicked() override { ++more; }
  void OnReactionSelectWndShown() override {}

  std::vector<Vrel::CStringW> chosen;
  std::set<std::u16string> mine;
  int closed = 0;
  int more = 0;
};

// Counts the owner's messages that a later filter still sees.
class OwnerMessageCounter final : public DuiLib::IMessageFilterUI {
 public:
  LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM, bool& bHandled) override {
    // Leaving the message unhandled lets it travel on, so the counter watches without changing
    // what the owner does.
    bHandled = false;
    if (uMsg == WM_KEYDOWN) ++keys;
    if (uMsg == WM_MOUSEWHEEL) ++wheels;
    if (uMsg == WM_MOVE) ++moves;
    return 0;
  }
  int keys = 0;
  int wheels = 0;
  int moves = 0;
};

// Comparing as UTF-8 strings lets a failed check print the emoji legibly.
std::string Utf8(const Vrel::CStringW& text) {
  return pt::Utf16ToUtf8(std::u16string(text.View()));
}
// Turns hex code points joined by dashes into one text: "2764-fe0f" is the heart followed by its
// variation selector.
std::string TextOf(const char16_t* code) { return Utf8(HexCodePointsToText(code)); }

class QuickReactionPickerTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    // An ASSERT that fails inside the base SetUp only leaves that function, so the failure has to
    // be checked here before the panel is used.
    if (HasFatalFailure()) return;
    panel = Open(kQuickPickerDesign);
    ASSERT_NE(panel, nullptr);
    catalogue = GetChatUIManager()->GetEmojiHelper();
    ASSERT_NE(catalogue, nullptr);
    // The catalogue may still be loading; it gets at most 50 steps of 10 ms, and the ASSERT below
    // stops the test if that was not enough.
    for (int i = 0; i < 50 && !catalogue->IsEmojiLoaded(); ++i) Advance(10);
    ASSERT_TRUE(catalogue->IsEmojiLoaded());
    // Recents and skin tone are cleared so that each test starts from the six usual reactions
    // without a tone.
    EmojiHelperTestApi::SetRecents(*catalogue, {});
    EmojiHelperTestApi::SetSkinTone(*catalogue, u"");
  }
  void TearDown() override {
    // The picker belongs to the window container and not to this fixture, so it must let go of the
    // sink, a member here, before the fixture is destroyed. Dropping it also sends no closing
    // call. The picker is null if no test step has made it yet.
    if (CEmojiReactionSelectWindow* picker = Picker()) picker->DropSink();
    pt::test::MessagePanelFixture::TearDown();
  }
  DuiLib::CPaintManagerUI* Owner() { return panel->GetManager(); }
  HWND OwnerWindow() { return Owner()->GetPaintWindow(); }
  static CEmojiReactionSelectWindow* Picker() {
    return CYLWndContainer::GetInstance()->GetEmojiReactionSelectWindow();
  }
  CEmojiReactionSelectWindow* ShowFor(RecordingReactionSink* for_sink) {
    // The rectangle is given in the owner's client coordinates. Mapping it as two points turns
    // both corners into screen coordinates.
    RECT anchor = {300, 300, 320, 320};
    ::MapWindowPoints(OwnerWindow(), nullptr, reinterpret_cast<POINT*>(&anchor), 2);
    CYLWndContainer::GetInstance()->ShowEmojiReactionSelectWindow(Owner(), for_sink, anchor);
    Pump();
    return Picker();
  }
  // Reads the text an item would hand over, which includes the skin tone where there is one. Items
  // are listed in display order, so tests may compare by position.
  static std::vector<std::string> Texts(CEmojiReactionSelectWindow* picker) {
    std::vector<std::string> texts;
    for (CEmojiReactionSelectItem* item : picker->GetItems())
      texts.push_back(Utf8(item->GetEffectiveText()));
    return texts;
  }
  // Sends the key straight to the picker's window, so the test does not depend on which window has
  // the system's keyboard focus.
  void Key(CEmojiReactionSelectWindow* picker, UINT vk) {
    ::SendMessageW(picker->GetHWND(), WM_KEYDOWN, vk, 0);
    Pump();
  }

  CChatMsgPanel* panel = nullptr;
  CEmojiHelper* catalogue = nullptr;
  RecordingReactionSink sink;
};

TEST_F(QuickReactionPickerTest, TheUsualReactionsComeFirstAndTheRecentsFillTheRest) {
  const std::vector<std::string> defaults = {TextOf(u"1f44d"), TextOf(u"2764-fe0f"),
                                             TextOf(u"1f389"), TextOf(u"1f602"),
                                             TextOf(u"1f44f"), TextOf(u"1f60e")};
  struct Row {
    const char* name;
    std::vector<Vrel::CStringW> recents;  // most recent first
    // With fewer than six recents the usual ones keep their places and recents replace them from
    // the end. In the second row the thumbs up is already among the usual six, so only the rocket
    // is new, and it takes the last place from 1f60e.
    std::vector<std::string> texts;
  } rows[] = {
      {"no recents", {}, defaults},
      {"a recent and a default among the recents",
       {u":rocket:", u":thumbsup:"},
       {TextOf(u"1f44d"), TextOf(u"2764-fe0f"), TextOf(u"1f389"), TextOf(u"1f602"),
        TextOf(u"1f44f"), TextOf(u"1f680")}},
      {"six recents fill the row alone",
       {u":rocket:", u":star:", u":coffee:", u":pizza:", u":cat:", u":dog:"},
       {TextOf(u"1f680"), TextOf(u"2b50"), TextOf(u"2615"), TextOf(u"1f355"), TextOf(u"1f431"),
        TextOf(u"1f436")}},
      {"a name the catalogue lacks is no recent", {u":no_such_emoji:"}, defaults},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EmojiHelperTestApi::SetRecents(*catalogue, row.recents);
    CEmojiReactionSelectWindow* picker = ShowFor(&sink);
    ASSERT_NE(picker, nullptr);
    // SetRecents changes the list without sending a notification, and from the second row on the
    // picker is already up, so the refill is asked for directly.
    picker->FillItems();
    EXPECT_EQ(Texts(picker), row.texts);
    for (CEmojiReactionSelectItem* item : picker->GetItems())
      EXPECT_TRUE(item->HasImage()) << Utf8(item->GetEffectiveText());
  }
  CEmojiReactionSelectWindow* picker = Picker();
  EXPECT_TRUE(picker->IsShown());
  ASSERT_NE(QuickReactionPickerTestApi::GetMoreButton(*picker), nullptr);
  EXPECT_EQ(QuickReactionPickerTestApi::GetMoreButton(*picker)->GetName(),
            DuiLib::CDuiString(u"btn_emoji_reaction_more"));
  // All emoji items carry this one name, which is what lets the next test click "the first item"
  // by name.
  EXPECT_EQ(picker->GetItems().front()->GetName(), DuiLib::CDuiString(u"emoji_reaction_item"));
  EXPECT_EQ(picker->GetSink(), &sink);
}

TEST_F(QuickReactionPickerTest, AChoiceHandsTheSinkTheTonedEmojiAndMakesTheBaseRecent) {
  // The tone is set before the picker is filled, because the toned text is worked out for the
  // items then on show.
  EmojiHelperTestApi::SetSkinTone(*catalogue, u"1f3fd");
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  picker->FillItems();
  CEmojiReactionSelectItem* thumbs = picker->GetItems().front();
  // The item keeps two texts: the plain emoji and the one with the tone's code point attached.
  // Only the second goes to the sink.
  EXPECT_EQ(Utf8(thumbs->GetEmojiText()), TextOf(u"1f44d"));
  EXPECT_EQ(Utf8(thumbs->GetEffectiveText()), TextOf(u"1f44d-1f3fd"));
  // An emoji without tones keeps its own text.
  EXPECT_TRUE(QuickReactionPickerTestApi::GetSkinTonedText(*picker->GetItems()[3]).IsEmpty());

  // The name is shared by all items and the click lands on the first, the thumbs up.
  ASSERT_TRUE(pt::test::UiClick(picker->GetHWND(), u"emoji_reaction_item"));
  ASSERT_EQ(sink.chosen.size(), 1u);
  EXPECT_EQ(Utf8(sink.chosen[0]), TextOf(u"1f44d-1f3fd"));
  ASSERT_FALSE(catalogue->GetRecentEmojis().empty());
  // The list of recents holds the short name of the base emoji, without the tone, with the latest
  // choice in front.
  EXPECT_EQ(catalogue->GetRecentEmojis().front(), Vrel::CStringW(u":thumbsup:"));
}

TEST_F(QuickReactionPickerTest, TheUsersOwnReactionsAreMarkedAtEveryShow) {
  sink.mine = {std::u16string(HexCodePointsToText(u"1f389").View())};
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  std::vector<bool> marks;
  for (CEmojiReactionSelectItem* item : picker->GetItems())
    marks.push_back(QuickReactionPickerTestApi::IsSelected(*item));
  // 1f389 is the third of the usual reactions, so only the mark at index 2 is set.
  EXPECT_EQ(marks, (std::vector<bool>{false, false, true, false, false, false}));

  // Another sink takes the picker: the first hears it closed, the marks follow the second.
  RecordingReactionSink other;
  other.mine = {std::u16string(HexCodePointsToText(u"1f44d").View())};
  // The picker is still showing for the first sink at this point; the change of sink alone has to
  // close it for that one and ask the second about its marks.
  ShowFor(&other);
  EXPECT_EQ(sink.closed, 1);
  EXPECT_TRUE(QuickReactionPickerTestApi::IsSelected(*picker->GetItems()[0]));
  EXPECT_FALSE(QuickReactionPickerTestApi::IsSelected(*picker->GetItems()[2]));
  // A disabled item keeps its mark.
  picker->GetItems()[0]->SetEnabled(false);
  // On an enabled item this call would clear the mark. The item is enabled again afterwards,
  // because the picker outlives this test.
  picker->GetItems()[0]->SetSelected(false);
  EXPECT_TRUE(QuickReactionPickerTestApi::IsSelected(*picker->GetItems()[0]));
  picker->GetItems()[0]->SetEnabled(true);
  // The second sink is a local variable and is gone before TearDown runs, so it has to be released
  // here and not there.
  picker->DropSink();
  EXPECT_EQ(other.closed, 0) << "a sink dropped hears nothing";
}

TEST_F(QuickReactionPickerTest, ArrowKeysWalkTheEmojiAndTheMoreButton) {
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  // The pointers are copied once and used to the end of the test, which works only because nothing
  // refills the picker in between.
  const std::vector<CEmojiReactionSelectItem*> items = picker->GetItems();
  ASSERT_EQ(items.size(), 6u);
  DuiLib::CButtonUI* more = QuickReactionPickerTestApi::GetMoreButton(*picker);
  // Nothing focused: the first is the current item.
  Key(picker, VK_RIGHT);
  EXPECT_TRUE(items[1]->IsFocused());
  EXPECT_EQ(QuickReactionPickerTestApi::GetImageInset(*items[1]), 0)
      << "the focused picture fills its cell";
  EXPECT_EQ(QuickReactionPickerTestApi::GetImageInset(*items[0]),
            CEmojiReactionSelectItem::kRestingInset);
  items[5]->SetFocus();
  // Down and Right step forward through the six emoji to the more button, and from there back to
  // the first. Left and Up step back, but stop at the first item instead of going round to the
  // button.
  Key(picker, VK_DOWN);
  EXPECT_TRUE(more->IsFocused());
  Key(picker, VK_RIGHT);
  EXPECT_TRUE(items[0]->IsFocused());
  Key(picker, VK_LEFT);
  EXPECT_TRUE(items[0]->IsFocused()) << "the first keeps the focus";
  more->SetFocus();
  Key(picker, VK_UP);
  EXPECT_TRUE(items[5]->IsFocused());
  Key(picker, VK_LEFT);
  EXPECT_TRUE(items[4]->IsFocused());
  // The focused item's tooltip timer runs once.
  EXPECT_TRUE(QuickReactionPickerTestApi::GetTooltipTimer(*items[4]).IsRunning());
  // Focus reached this item with the last key, which started its timer. After the delay it has
  // fired and stopped itself, so a focused item does not keep a timer running.
  Advance(CEmojiReactionSelectItem::kTooltipDelayMs);
  EXPECT_FALSE(QuickReactionPickerTestApi::GetTooltipTimer(*items[4]).IsRunning());
}

TEST_F(QuickReactionPickerTest, ThePointerMayBeAwayForASecond) {
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  const HWND hwnd = picker->GetHWND();
  struct Step {
    const char* name;
    // The wait is split as awayMs - 1 before a possible return and the rest after it. Step one
    // returns at 998 ms and must still show 2000 ms later; step two is still waiting one
    // millisecond short of the delay and hides on the last one.
    unsigned awayMs;
    bool back;
    bool shown;
  } steps[] = {
      {"back within the second", 999, true, true},
      {"away a second", CEmojiReactionSelectWindow::kHideDelayMs, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Shown anew for each step, so no step depends on how the one before it ended.
    ShowFor(&sink);
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Pump();
    ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(QuickReactionPickerTestApi::IsHideTimerRunning(*picker));
    Advance(step.awayMs - 1);
    if (step.back) {
      ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
      Pump();
      EXPECT_FALSE(QuickReactionPickerTestApi::IsHideTimerRunning(*picker));
    }
    Advance(step.back ? 2000 : 1);
    EXPECT_EQ(picker->IsShown(), step.shown);
  }
  // Running out of time ends the picker's tie to the sink as well as hiding the window.
  EXPECT_EQ(picker->GetSink(), nullptr);
  EXPECT_GE(sink.closed, 1);
  // A stray pointer-back message while hidden changes nothing.
  ::SendMessageW(hwnd, CEmojiReactionSelectWindow::kPointerBackMessage, 0, 0);
  EXPECT_FALSE(picker->IsShown());
}

TEST_F(QuickReactionPickerTest, TheOwnersKeysMovesAndWheelEndItAndStillReachTheOwner) {
  OwnerMessageCounter counter;
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    // Selects the counter that belongs to the case, so one loop body can check all three messages.
    // The wheel case carries 120 in the high word, which is one notch.
    int OwnerMessageCounter::*count;
  } cases[] = {
      {"a key", WM_KEYDOWN, 'A', &OwnerMessageCounter::keys},
      {"the wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), &OwnerMessageCounter::wheels},
      {"a move", WM_MOVE, 0, &OwnerMessageCounter::moves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEmojiReactionSelectWindow* picker = ShowFor(&sink);
    ASSERT_TRUE(picker->IsShown());
    // Added after the picker's filters: it sees what they let through.
    Owner()->AddMessageFilter(&counter);
    ::SendMessageW(OwnerWindow(), c.message, c.wParam, 0);
    Pump();
    // Removed in every round, so that the next round again adds it behind the filters the picker
    // installs when it is shown.
    Owner()->RemoveMessageFilter(&counter);
    EXPECT_FALSE(picker->IsShown());
    // Exactly one means the picker closed itself but did not mark the message as handled; a
    // swallowed message would leave the count at 0.
    EXPECT_EQ(counter.*(c.count), 1);
  }
}

TEST_F(QuickReactionPickerTest, ACatalogueChangeWhileHiddenRefillsAtTheNextShow) {
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  picker->HidePopup();
  EmojiHelperTestApi::SetRecents(*catalogue, {u":rocket:"});
  // SetRecents alone is silent; this is the message the picker reacts to. While hidden it only
  // notes that a refill is due.
  SendHub<kNotifyRecentEmojiAdded>(nullptr, 0);
  EXPECT_TRUE(QuickReactionPickerTestApi::IsRefreshPending(*picker));
  EXPECT_EQ(Texts(picker).back(), TextOf(u"1f60e")) << "nothing changes while hidden";
  ShowFor(&sink);
  EXPECT_FALSE(QuickReactionPickerTestApi::IsRefreshPending(*picker));
  // The single recent takes the last place, so looking at the back of the list is enough to tell
  // the old content from the new.
  EXPECT_EQ(Texts(picker).back(), TextOf(u"1f680"));
  // Shown, a change refills at once.
  EmojiHelperTestApi::SetRecents(*catalogue, {u":star:"});
  // The skin tone message brings a complete refill, not just new tones: the star set just before
  // appears, and the rocket, no longer a recent, is gone.
  SendHub<kNotifySkinToneChanged>(nullptr, 0);
  EXPECT_EQ(Texts(picker).back(), TextOf(u"2b50"));
}

TEST_F(QuickReactionPickerTest, TheMoreButtonAsksTheSinkToSwap) {
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(pt::test::UiClick(picker->GetHWND(), u"btn_emoji_reaction_more"));
  // The picker only reports the click and does no swapping itself; that is left to the sink.
  EXPECT_EQ(sink.more, 1);
  EXPECT_TRUE(sink.chosen.empty());
}

TEST_F(QuickReactionPickerTest, AnotherOwnerWindowGetsTheWindowMadeAgainUnderIt) {
  CEmojiReactionSelectWindow* picker = ShowFor(&sink);
  ASSERT_NE(picker, nullptr);
  // Kept because the picker object stays the same while its window is replaced; later calls to
  // GetHWND return the new handle.
  const HWND first = picker->GetHWND();
  // For a top-level popup GetParent returns the owner window.
  EXPECT_EQ(::GetParent(first), OwnerWindow());
  pt::test::CLayoutTestWindow* other =
      pt::test::CLayoutTestWindow::Open(u"<Window><VerticalLayout/></Window>", {0, 0, 400, 300});
  ASSERT_NE(other, nullptr);
  const HWND otherWindow = other->GetHWND();
  RecordingReactionSink second;
  CYLWndContainer::GetInstance()->ShowEmojiReactionSelectWindow(&other->pm, &second,
                                                                {50, 50, 70, 70});
  Pump();
  EXPECT_FALSE(::IsWindow(first));
  ASSERT_TRUE(picker->IsShown());
  EXPECT_EQ(::GetParent(picker->GetHWND()), otherWindow);
  // The picker follows the new owner's paint manager too, since it is through that manager's
  // filters that it hears the owner's keys.
  EXPECT_EQ(QuickReactionPickerTestApi::GetOwnerPaintManager(*picker), &other->pm);
  EXPECT_EQ(sink.closed, 1) << "the first sink heard it closed";
  EXPECT_EQ(picker->GetItems().size(), 6u) << "the new window has its controls";
  // The first owner's keys no longer reach it; the new owner's do.
  ::SendMessageW(OwnerWindow(), WM_KEYDOWN, 'A', 0);
  EXPECT_TRUE(picker->IsShown());
  ::SendMessageW(otherWindow, WM_KEYDOWN, 'A', 0);
  EXPECT_FALSE(picker->IsShown());
  // Without an owner nothing shows.
  CYLWndContainer::GetInstance()->ShowEmojiReactionSelectWindow(nullptr, &second, {0, 0, 1, 1});
  EXPECT_FALSE(picker->IsShown());
  // Also releases the local sink before it goes out of scope; the steps below then deal only with
  // the window.
  picker->DropSink();
  // The owner that goes takes the picker's window with it, and the filters on its manager.
  const HWND owned = picker->GetHWND();
  ::DestroyWindow(otherWindow);
  Pump();
  // Windows destroys owned windows together with their owner. The picker object survives this and
  // must forget the manager, or the next show would use one that no longer exists.
  EXPECT_FALSE(::IsWindow(owned));
  EXPECT_EQ(QuickReactionPickerTestApi::GetOwnerPaintManager(*picker), nullptr);
  // A picker that lost its window this way can be shown again and gets a new one under the first
  // owner.
  EXPECT_NE(ShowFor(&sink), nullptr);
  EXPECT_TRUE(picker->IsShown());
}

}  // namespace quick_reaction_picker_test
