// The loading row and the new-message hint of the message lists, built from their layouts on
// the running module: the loading row shows its text or its animation and plays the
// animation only while it is shown; the hint's label carries the hint text, fits it, reads
// out its own name, and the divider line takes the high-contrast colour in high contrast.

#include <gtest/gtest.h>

#include <string>

#include "chat/ResourceIds.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/messages/NewMessageHintItem.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "support/module/ModuleFixture.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

// Each test gets a list attached to a paint manager as its root, so that an item added to the list
// counts as being in a window. Items created but not yet added do not.
class MsgHelperItemsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure has to be
    // asked for here before building on it.
    if (HasFatalFailure()) return;
    list = new DuiLib::CListUI;
    pm.AttachDialog(list);
  }
  void TearDown() override {
    // The contrast setting lives outside the fixture. Resetting it here covers a test that stops
    // halfway with it switched on.
    pt::testing::SetHighContrast(false);
    ModuleFixture::TearDown();
  }

  // Hands the item back with its concrete type, so a test can create, add and keep it in one
  // expression. A refused Add is reported, but the test goes on.
  template <class Item>
  Item* AddToList(Item* item) {
    EXPECT_TRUE(list->Add(item));
    return item;
  }

  DuiLib::CPaintManagerUI pm;
  DuiLib::CListUI* list = nullptr;  // owned by pm
};

TEST_F(MsgHelperItemsTest, LoadingRowPlaysItsAnimationOnlyWhileItShows) {
  auto* item = AddToList(new CMsgLoadingItem(&pm, nullptr));
  auto* text = static_cast<DuiLib::CLabelUI*>(item->FindSubControl(u"lb_state_text"));
  auto* waiting = static_cast<DuiLib::CGifImageUI*>(item->FindSubControl(u"gif_waiting"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(waiting, nullptr);
  // In a window the animation waits for its state: the layout does not start it.
  EXPECT_FALSE(waiting->IsPlaying());

  struct Row {
    const char* name;
    bool showText;
    bool showAnimation;
    int height;
  };
  // The rows run on one item, so their order matters: the animation goes from stopped to playing,
  // keeps playing when the text joins it, and stops once it is hidden again.
  const Row rows[] = {
      {"text only", true, false, 30},
      {"animation", false, true, 25},
      {"both", true, true, 40},
      {"animation hidden again", true, false, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    item->SetLoadingState(row.showText, row.showAnimation, row.height);
    EXPECT_EQ(text->IsVisible(), row.showText);
    EXPECT_EQ(waiting->IsVisible(), row.showAnimation);
    EXPECT_EQ(waiting->IsPlaying(), row.showAnimation);
    EXPECT_EQ(item->GetFixedHeight(), row.height);
  }
}

TEST_F(MsgHelperItemsTest, LoadingRowReadsOutItsTextOnlyWhileShown) {
  auto* item = AddToList(new CMsgLoadingItem(&pm, nullptr));
  item->SetLoadingText(u"Loading messages");
  item->UpdateTextColor();
  auto* text = static_cast<DuiLib::CLabelUI*>(item->FindSubControl(u"lb_state_text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetTextColor(), 0xFF232333u);
  item->SetLoadingState(true, false, 30);
  // The spoken text is the loading text plus a line break, so an exact comparison has to include
  // it.
  EXPECT_EQ(std::u16string(item->GetAccText().GetData()), u"Loading messages\r\n");
  // The loading text is still set at this point. Hiding the label alone is enough to empty what is
  // read out.
  item->SetLoadingState(false, true, 30);
  EXPECT_TRUE(item->GetAccText().IsEmpty());
}

TEST_F(MsgHelperItemsTest, LoadingRowAskedToPlayBeforeItHasAWindowPlaysOnceItIsIn) {
  auto* item = new CMsgLoadingItem(&pm, nullptr);
  // The state is set while the item is still outside the list, so the request to play has to be
  // remembered until the item is added.
  item->SetLoadingState(false, true, 25);
  AddToList(item);
  auto* waiting = static_cast<DuiLib::CGifImageUI*>(item->FindSubControl(u"gif_waiting"));
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(waiting->IsPlaying());
}

TEST_F(MsgHelperItemsTest, HintShowsItsTextFittedAndReadsOutItsOwnName) {
  auto* item = AddToList(new CNewMessageHintItem(&pm, nullptr));
  EXPECT_EQ(item->GetItemType(), 16);
  EXPECT_TRUE(item->GetDisplayText().IsEmpty());
  // The sender name does not feed the display text, which stays empty before and after this call.
  item->SetSenderName(u"Alex");
  EXPECT_TRUE(item->GetDisplayText().IsEmpty());
  EXPECT_EQ(item->GetFixedHeight(), 40);
  const RECT padding = item->GetPadding();
  EXPECT_EQ(padding.left, 15);
  EXPECT_EQ(padding.top, 5);
  EXPECT_EQ(padding.right, 15);
  EXPECT_EQ(padding.bottom, 0);

  auto* label = static_cast<DuiLib::CLabelUI*>(item->FindSubControl(u"lb_new_message"));
  ASSERT_NE(label, nullptr);
  const Vrel::CStringW hint = module_res::Text(chat_res::kStringNewMessagesHint);
  ASSERT_FALSE(hint.IsEmpty());
  // The label holds the hint wrapped in font markup, so the expected text is built with the same
  // tags around the resource string.
  EXPECT_EQ(std::u16string(label->GetText().GetData()),
            u"<f 4>" + std::u16string(hint.GetString()) + u"</f>");
  EXPECT_EQ(label->GetBkColor(), 0xFFFFFFFFu);
  // Just as large as its text: more than nothing, less than a whole list width.
  EXPECT_GT(label->GetFixedWidth(), 0);
  EXPECT_LT(label->GetFixedWidth(), 400);
  EXPECT_GT(label->GetFixedHeight(), 0);

  const Vrel::CStringW name = module_res::Text(chat_res::kStringNewMessagesHintAccName);
  ASSERT_FALSE(name.IsEmpty());
  EXPECT_EQ(std::u16string(item->GetAccText().GetData()), std::u16string(name.GetString()));
  // Overwriting the label and asking again shows that the spoken name is independent of what the
  // label displays.
  label->SetText(u"something else");
  EXPECT_EQ(std::u16string(item->GetAccText().GetData()), std::u16string(name.GetString()));
}

TEST_F(MsgHelperItemsTest, HintLineRunsAcrossAtHalfHeightInItsColourOrTheContrastOne) {
  struct Row {
    const char* name;
    bool highContrast;
  };
  const Row rows[] = {{"normal", false}, {"high contrast", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The contrast is switched before the item is built, so the item meets the same setting when
    // it is created and when it paints.
    pt::testing::SetHighContrast(row.highContrast);
    auto* item = AddToList(new CNewMessageHintItem(&pm, nullptr));
    item->SetPos({0, 0, 300, 40});
    const DWORD argb =
        row.highContrast ? DuiLib::HighContrastGetColor(5) : static_cast<DWORD>(0xFFF6BFBF);
    // The item's colour is ARGB while a COLORREF keeps red in its lowest byte, so the channels are
    // taken apart and put together again: 0xFFF6BFBF gives red F6, green BF and blue BF, which is
    // 0x00BFBFF6.
    const COLORREF expected = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    HDC dc = pt::CreateRecordingDC(300, 40, 96);
    item->PaintStatusImage(dc);
    bool found = false;
    // Fills are the only drawing checked. In an item 300 wide and 40 high the line starts at 40 /
    // 2 = 20, is one pixel thick and spans the full width. The found flag keeps an empty drawing
    // from passing unnoticed.
    for (const auto& it : pt::testing::DisplayList(dc)) {
      if (it.kind != pt::DisplayKind::FillRect) continue;
      found = true;
      EXPECT_EQ(it.rect.left, 0);
      EXPECT_EQ(it.rect.right, 300);
      EXPECT_EQ(it.rect.top, 20);
      EXPECT_EQ(it.rect.bottom, 21);
      EXPECT_EQ(it.color, expected);
    }
    EXPECT_TRUE(found);
    DeleteDC(dc);
    // Taking the item out lets the next row start with an empty list, so its item is not laid out
    // after this one.
    list->Remove(item);
  }
}

}  // namespace
