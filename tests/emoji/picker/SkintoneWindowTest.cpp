// The skin-tone window opened from the panel's skin-tone button: its six pictures with the
// current tone first, a click that sets the tone and hides the window, the half second the
// mouse may spend outside it, and its place on the screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/PanelFixture.h"
#include "emoji/picker/UnicodeEmojiSkintoneSelectWindow.h"
#include "module/NotificationIds.h"
#include "support/module/HubRecorder.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "support/emoji/UnicodeEmojiSkintoneSelectWindowTestApi.h"

namespace skintone_window_test {

using Window = CUnicodeEmojiSkintoneSelectWindow;

// Tests share one path: Open loads the catalogue, sets the tone, opens the panel and clicks its
// button, then hands back the popup. From there the clock, the mouse and the screens are driven by
// the test, so the half second is counted in AdvanceClock steps and not in real time.
class SkintoneWindowTest : public pt::test::PanelFixture {
 protected:
  // The screens set by a test are not part of the fixture object, so they are put back here, which
  // also happens when an ASSERT ends a test early.
  void TearDown() override {
    pt::testing::ResetScreens();
    PanelFixture::TearDown();
  }
  // The panel with its skin-tone button, the window opened from a click on it.
  Window* Open(const char16_t* tone) {
    // The order matters: the catalogue has to be loaded before the panel is built over it, and the
    // tone set before UpdateSkinToneButton and the click that fills the popup. The count of 3 is
    // the thumbs-up and two generated emojis; the tone variants are written on top of it.
    LoadCatalogue({{"people", "Smileys & People", 3}});
    catalogue->SetSkinTone(tone, false);
    OpenPanel();
    button = static_cast<CEmojiGifImageUI*>(window->pm.FindControl(u"btn_emoji_panel_skin_tone"));
    panel->SetSkinToneButton(button);
    panel->UpdateSkinToneButton();
    pt::test::UiClick(window->GetHWND(), u"btn_emoji_panel_skin_tone");
    pt::test::UiPump();
    return UnicodeEmojiPanelTestApi(panel).SkinToneWindow();
  }
  // The tones in button order, "-" for none, read from the pictures' paths.
  static std::vector<std::string> ButtonTones(Window* skin) {
    std::vector<std::string> tones;
    for (int i = 0; i < Window::kToneCount; ++i) {
      // A button carries its tone as user data; an empty string stands for the plain thumbs-up and
      // becomes "-", so that a failed comparison prints something visible.
      const std::u16string tone(
          CUnicodeEmojiSkintoneSelectWindowTestApi::GetButton(*skin, i)->GetUserData().View());
      tones.push_back(tone.empty() ? "-" : pt::Utf16ToUtf8(tone));
    }
    return tones;
  }
  // Null until Open finds it by name. It belongs to the panel's window, so it must not be used
  // once that window is gone; a further Open sets it anew.
  CEmojiGifImageUI* button = nullptr;
};

// The current tone moves to the front and the rest keep their fixed order: with 1f3fd, the plain
// one drops to index 1 and 1f3fb to index 2. "../x" matches none of the tones, so it gives the
// same order as an empty tone.
TEST_F(SkintoneWindowTest, TheCurrentToneComesFirstAndAnUnknownOneShowsThePlainThumbsUp) {
  struct Row {
    const char16_t* tone;
    std::vector<std::string> order;
  } rows[] = {
      {u"1f3fd", {"1f3fd", "-", "1f3fb", "1f3fc", "1f3fe", "1f3ff"}},
      {u"", {"-", "1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff"}},
      {u"../x", {"-", "1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff"}},
  };
  for (const Row& row : rows) {
    Window* skin = Open(row.tone);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->IsShown());
    EXPECT_EQ(ButtonTones(skin), row.order) << pt::Utf16ToUtf8(row.tone);
    for (int i = 0; i < Window::kToneCount; ++i)
      EXPECT_TRUE(CUnicodeEmojiSkintoneSelectWindowTestApi::GetButton(*skin, i)->HasImage()) << i;
    // Every row opens a panel of its own, so the previous window goes first. The reset leaves the
    // pointer null, and TearDown then skips its DestroyWindow after the last row.
    DestroyWindow(window->GetHWND());
    window.reset();
  }
}

TEST_F(SkintoneWindowTest, AClickSetsTheToneAndHidesTheCurrentOneOnlyHides) {
  Window* skin = Open(u"1f3fd");
  ASSERT_NE(skin, nullptr);
  // The handle is taken once and used for both clicks, since hiding the popup does not destroy it.
  const HWND hwnd = skin->GetHWND();
  // Created after Open, so the tone set there is not counted.
  pt::test::HubRecorder hub({kNotifySkinToneChanged});
  // Button 0 holds the current tone, 1f3fd, so this click leaves the tone as it is and sends no
  // notification.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_emoji_skintone_select0"));
  pt::test::UiPump();
  EXPECT_FALSE(skin->IsShown());
  EXPECT_EQ(catalogue->GetSkinTone(), Vrel::CStringW(u"1f3fd"));
  EXPECT_EQ(hub.Count(kNotifySkinToneChanged), 0);

  panel->ShowSkinToneWindow();
  ASSERT_TRUE(skin->IsShown());
  // The popup still has the order 1f3fd, "-", 1f3fb, so button 2 stands for 1f3fb.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_emoji_skintone_select2"));
  pt::test::UiPump();
  EXPECT_FALSE(skin->IsShown());
  EXPECT_EQ(catalogue->GetSkinTone(), Vrel::CStringW(u"1f3fb"));
  // The recorder has run since before the first click, so a total of one also shows that the first
  // click added nothing.
  EXPECT_EQ(hub.Count(kNotifySkinToneChanged), 1);
  EXPECT_EQ(ButtonTones(skin)[0], "1f3fb") << "the panel's refresh refills the window";
  // A click never takes the activation from the picker.
  EXPECT_EQ(SendMessageW(hwnd, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

TEST_F(SkintoneWindowTest, TheMouseMayBeAwayForHalfASecond) {
  Window* skin = Open(u"");
  ASSERT_NE(skin, nullptr);
  const HWND hwnd = skin->GetHWND();
  pt::testing::MoveMouse(hwnd, 10, 10);
  // The loop takes messages of the popup alone. A full UiPump here would also dispatch the one
  // posted to the panel's window, and the check below would no longer find it in the queue.
  MSG msg;
  while (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  // The panel's window hosts the picker here: it hears that the mouse is over its popup.
  EXPECT_TRUE(PeekMessageW(&msg, window->GetHWND(), Window::kKeepPickerOpenMessage,
                           Window::kKeepPickerOpenMessage, PM_REMOVE));
  pt::test::UiPump();
  EXPECT_TRUE(CUnicodeEmojiSkintoneSelectWindowTestApi::IsMouseCaptured(*skin));
  EXPECT_FALSE(CUnicodeEmojiSkintoneSelectWindowTestApi::GetHideTimer(*skin).IsRunning());

  // Out and back in time: still shown.
  pt::testing::MoveMouse(hwnd, 400, 400);
  pt::test::UiPump();
  EXPECT_FALSE(CUnicodeEmojiSkintoneSelectWindowTestApi::IsMouseCaptured(*skin));
  EXPECT_TRUE(CUnicodeEmojiSkintoneSelectWindowTestApi::GetHideTimer(*skin).IsRunning());
  // Two steps of 400 ms make 800, more than the half second, but the mouse is outside for just the
  // first 400. Coming back has to stop the timer, or the second step would hide the window.
  pt::testing::AdvanceClock(400);
  pt::testing::MoveMouse(hwnd, 10, 10);
  pt::testing::AdvanceClock(400);
  pt::test::UiPump();
  EXPECT_TRUE(skin->IsShown());

  // The button's leave arms the same timer; staying away hides.
  pt::testing::MoveMouse(hwnd, 400, 400);
  // 600 ms without a return passes the 500 ms limit.
  pt::testing::AdvanceClock(600);
  pt::test::UiPump();
  EXPECT_FALSE(skin->IsShown());
  EXPECT_FALSE(CUnicodeEmojiSkintoneSelectWindowTestApi::IsMouseCaptured(*skin));
}

TEST_F(SkintoneWindowTest, LeavingTheButtonTowardsTheWindowKeepsItWhenTheMouseArrivesInTime) {
  Window* skin = Open(u"");
  ASSERT_NE(skin, nullptr);
  const RECT rc = button->GetPos();
  // The mouse has to be over the button first, as a leave can follow only from an enter; the next
  // move goes 40 pixels past its lower right corner.
  pt::testing::MoveMouse(window->GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  pt::testing::MoveMouse(window->GetHWND(), rc.right + 40, rc.bottom + 40);
  pt::test::UiPump();
  EXPECT_TRUE(CUnicodeEmojiSkintoneSelectWindowTestApi::GetHideTimer(*skin).IsRunning())
      << "the button's leave arms the window's timer";
  // The mouse reaches the popup after 300 ms, within the limit. The later 400 bring the total to
  // 700, so the popup would be hidden by then if its arrival had not stopped the timer.
  pt::testing::AdvanceClock(300);
  pt::testing::MoveMouse(skin->GetHWND(), 10, 10);
  pt::test::UiPump();
  pt::testing::AdvanceClock(400);
  pt::test::UiPump();
  EXPECT_TRUE(skin->IsShown());
  EXPECT_FALSE(CUnicodeEmojiSkintoneSelectWindowTestApi::GetHideTimer(*skin).IsRunning());
}

TEST_F(SkintoneWindowTest, NearAScreenEdgeTheWindowShiftsInside) {
  pt::testing::Screen screen;
  screen.rect = {0, 0, 800, 600};
  // The work area ends 40 pixels above the bottom of the screen, so the third row can tell which
  // of the two limits the window: its bottom edge must stop at 560, not at 600.
  screen.work = {0, 0, 800, 560};
  // Set before Open, so that the popup's first placement already uses this screen.
  pt::testing::SetScreens({screen});
  Window* skin = Open(u"");
  ASSERT_NE(skin, nullptr);
  struct Row {
    POINT at;
    POINT expected;
  } rows[] = {
      {{100, 100}, {100, 100}},
      {{700, 100}, {800 - Window::kWidth, 100}},
      {{100, 540}, {100, 560 - Window::kHeight}},
      {{-50, -20}, {0, 0}},
  };
  for (const Row& row : rows) {
    // The same popup is moved from row to row without being hidden in between, so ShowAt must also
    // place a window that is already shown.
    skin->ShowAt(row.at);
    RECT rc = {};
    GetWindowRect(skin->GetHWND(), &rc);
    EXPECT_EQ(rc.left, row.expected.x) << row.at.x << "," << row.at.y;
    EXPECT_EQ(rc.top, row.expected.y) << row.at.x << "," << row.at.y;
    // The window is shifted and not cut: near the right edge its left side moves to 800 - kWidth
    // while the width stays whole.
    EXPECT_EQ(rc.right - rc.left, Window::kWidth);
  }
}

}  // namespace skintone_window_test
