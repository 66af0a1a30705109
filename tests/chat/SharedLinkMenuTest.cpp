// The app cards' shared link menu: one menu for every card, closed by any card that goes and
// destroyed by the last; its items drawn in the symbol font, each on one line.

#include <gtest/gtest.h>

#include <string>

#include "chat/items/cards/MarkdownSafeDrawMenu.h"
#include "chat/items/cards/SharedLinkMenu.h"
#include "chat/items/richtext/RichText.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/DibCanvas.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

class SharedLinkMenuTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    HMODULE resources = pt::test::ResourceLibrary();
    ASSERT_TRUE(resources && QuarnStartup(resources, 0));
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(resources));
    first = pt::testing::PlainPopup(RECT{0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
    second = pt::testing::PlainPopup(RECT{400, 0, 800, 300}, WS_POPUP | WS_VISIBLE);
  }
  void TearDown() override {
    // A test that stopped half-way must not leave the menu to the next one.
    ReleaseSharedLinkMenu(firstHolder);
    ReleaseSharedLinkMenu(secondHolder);
    DestroyWindow(first);
    DestroyWindow(second);
    DesktopFixture::TearDown();
  }
  // Opens the menu for a card, as a link's right click does.
  static void Open(HWND parent) {
    CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
    ASSERT_NE(menu, nullptr);
    menu->RemoveAllMenus();
    menu->AddMenuItem(5, u"Open link", u"", 0, 0, FALSE, 22, 0);
    menu->ChangeParentWnd(parent);
    ASSERT_TRUE(menu->ShowMenu(parent, POINT{20, 20}));
  }
  HWND first = nullptr;
  HWND second = nullptr;
  int firstHolder = 0;
  int secondHolder = 0;
};

TEST_F(SharedLinkMenuTest, TwoCardsShareOneMenuThatTheLastReleaseDestroys) {
  AcquireSharedLinkMenu(firstHolder, first);
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetParentWnd(), first) << "made for the first card's window";
  EXPECT_EQ(menu->GetLeftInnerMargin(), 12);
  EXPECT_EQ(menu->GetRightInnerMargin(), 12);
  AcquireSharedLinkMenu(secondHolder, second);
  EXPECT_EQ(GetSharedLinkMenu(), menu);
  EXPECT_EQ(firstHolder, 1);
  EXPECT_EQ(secondHolder, 1);

  // The first card goes while the menu is open for it: the menu closes, forgets its sink
  // and window, and stays for the second card.
  Open(first);
  ReleaseSharedLinkMenu(firstHolder);
  EXPECT_EQ(firstHolder, 0);
  ASSERT_EQ(GetSharedLinkMenu(), menu);
  EXPECT_FALSE(menu->IsMenuShown());
  EXPECT_EQ(menu->GetSink(), nullptr);
  EXPECT_EQ(menu->GetParentWnd(), nullptr);
  // Releasing again with a cleared holder counts nothing.
  ReleaseSharedLinkMenu(firstHolder);
  ASSERT_EQ(GetSharedLinkMenu(), menu);

  Open(second);
  ReleaseSharedLinkMenu(secondHolder);
  EXPECT_EQ(GetSharedLinkMenu(), nullptr);
}

TEST_F(SharedLinkMenuTest, AcquiringTwiceWithOneHolderCountsOnce) {
  AcquireSharedLinkMenu(firstHolder, first);
  AcquireSharedLinkMenu(firstHolder, first);
  ASSERT_NE(GetSharedLinkMenu(), nullptr);
  ReleaseSharedLinkMenu(firstHolder);
  EXPECT_EQ(GetSharedLinkMenu(), nullptr);
  // A new user after the last one gets a new menu.
  AcquireSharedLinkMenu(secondHolder, second);
  ASSERT_NE(GetSharedLinkMenu(), nullptr);
  EXPECT_EQ(GetSharedLinkMenu()->GetParentWnd(), second);
}

TEST_F(SharedLinkMenuTest, ItemTextsAreDrawnOnOneLineInTheSymbolFont) {
  pt::testing::ScopedFixedMetrics fixed;
  AcquireSharedLinkMenu(firstHolder, first);
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  ASSERT_NE(menu, nullptr);
  menu->SetMenuMaxWidth(160);
  menu->AddMenuItem(2, u"\u2605 Copy link", u"", 0, 0, FALSE, 22, 0);
  menu->AddMenuItem(5, u"Open the meeting notes of the quarterly planning review", u"", 0, 0, FALSE,
                    22, 0);
  pt::test::DibCanvas canvas(400, 120, false);
  menu->PaintMenu(canvas.Dc());

  const std::u16string face(richtext::GetSymbolFontName().GetString());
  EXPECT_EQ(face, u"Segoe UI Symbol") << "the screen has the symbol face";
  std::vector<pt::DisplayItem> texts;
  for (const pt::DisplayItem& item : pt::testing::TextItems(canvas.Dc()))
    if (item.font.face == face) texts.push_back(item);
  ASSERT_EQ(texts.size(), 2u) << "both item texts in the symbol font";
  EXPECT_EQ(texts[0].text, u"\u2605 Copy link");
  const std::u16string& cut = texts[1].text;
  EXPECT_LT(cut.size(),
            std::u16string(u"Open the meeting notes of the quarterly planning review").size());
  EXPECT_EQ(cut.substr(0, 5), u"Open ");
  EXPECT_EQ(cut.substr(cut.size() - 3), u"...") << "cut at a word with an ellipsis";
  EXPECT_EQ(cut.find(u'\n'), std::u16string::npos) << "one line";
  // Inside the item, after its left margin.
  const RECT item = menu->GetMenuItemRect(5);
  EXPECT_GE(texts[1].rect.left, item.left + 12);
  EXPECT_LE(texts[1].rect.right, item.right - 12);
  EXPECT_EQ(texts[1].shape.argb, 0xFF000000u) << "black, opaque";
}

}  // namespace
