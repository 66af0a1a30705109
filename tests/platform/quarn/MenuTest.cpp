/*
 * Checks menus built by hand and a menu loaded from the resource library. The first test covers
 * lookup by position and by command, and the lifetime of sub-menus; the second loads a menu after
 * a language has been chosen and compares its texts.
 */
#include "win32/WinMenu.h"

#include <string>

#include <gtest/gtest.h>

#include "support/platform/ResourceLibrary.h"
#include "quarn/Quarn.h"

namespace {

// The flags decide whether item is a position or a command id.
std::u16string ItemText(HMENU menu, UINT item, UINT flags) {
  WCHAR text[128];
  GetMenuStringW(menu, item, text, 128, flags);
  return text;
}

TEST(Menus, ModelKeepsItemsAndDestroysSubMenusWithTheirParent) {
  HMENU top = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuW(top, MF_STRING, 101, u"Open"));
  ASSERT_TRUE(AppendMenuW(top, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenuW(sub, MF_STRING | MF_CHECKED, 201, u"Inner"));
  // With MF_POPUP the id argument carries the sub-menu's handle, and from here on top owns sub.
  ASSERT_TRUE(AppendMenuW(top, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"More"));
  EXPECT_EQ(GetMenuItemCount(top), 3);
  EXPECT_EQ(GetMenuItemID(top, 0), 101u);
  EXPECT_EQ(GetMenuItemID(top, 1), 0u);
  // An item that opens a sub-menu has no command id and answers -1, the same as position 3, which
  // is past the end.
  EXPECT_EQ(GetMenuItemID(top, 2), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuItemID(top, 3), static_cast<UINT>(-1));
  EXPECT_EQ(GetSubMenu(top, 2), sub);
  EXPECT_EQ(ItemText(top, 2, MF_BYPOSITION), u"More");
  EXPECT_EQ(ItemText(top, 201, MF_BYCOMMAND), u"Inner");  // by command reaches sub-menus
  // Without a buffer the call only measures: "Open" is 4 characters, terminator not counted.
  EXPECT_EQ(GetMenuStringW(top, 101, nullptr, 0, MF_BYCOMMAND), 4);
  EXPECT_EQ(GetMenuState(top, 201, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(top, 999, MF_BYCOMMAND), static_cast<UINT>(-1));

  ASSERT_TRUE(DestroyMenu(top));
  EXPECT_FALSE(IsMenu(top));
  EXPECT_FALSE(IsMenu(sub));
  // A dead handle counts as -1, which keeps it apart from an empty menu with 0 items.
  EXPECT_EQ(GetMenuItemCount(top), -1);
  EXPECT_FALSE(DestroyMenu(top));
  HMENU next = CreatePopupMenu();
  EXPECT_NE(next, top);  // handles are not reused
  EXPECT_NE(next, sub);
  DestroyMenu(next);
}

TEST(Menus, TrayMenuResourceInTheChosenLanguage) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_TRUE(QuarnStartup(lib, 0));
  // Chosen before the menu is loaded, as the texts expected below are those of this table.
  ASSERT_TRUE(LoadResXml(4102));
  HMENU menu = LoadMenuW(lib, MAKEINTRESOURCEW(10000));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  HMENU main = GetSubMenu(menu, 0);
  HMENU signIn = GetSubMenu(menu, 1);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(signIn, nullptr);
  // A lower bound leaves room for more items, but positions 7 here and 6 in the other menu must
  // still hold sub-menus.
  EXPECT_GE(GetMenuItemCount(main), 16);
  EXPECT_NE(GetSubMenu(main, 7), nullptr);  // the language sub-menu
  EXPECT_NE(GetSubMenu(signIn, 6), nullptr);
  EXPECT_EQ(ItemText(main, 10025, MF_BYCOMMAND),
            u"\u9000\u51FA Ostrel \u4F1A\u8BAE");                   // translated
  EXPECT_EQ(ItemText(main, 10005, MF_BYCOMMAND), u"Settings");      // English fallback
  EXPECT_EQ(ItemText(main, 10002, MF_BYCOMMAND), u"Share screen");  // literal
  // An absent id answers -1, so any other state proves the item is there, wherever it sits in the
  // menu.
  for (UINT id : {10001u, 10002u, 10003u, 10020u, 10021u, 10022u, 10023u})
    EXPECT_NE(GetMenuState(main, id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
  for (UINT id : {10026u, 10030u, 10031u})
    EXPECT_NE(GetMenuState(signIn, id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(main));

  // 10001 is the id of an item inside the menu, not of a menu resource.
  EXPECT_EQ(LoadMenuW(lib, MAKEINTRESOURCEW(10001)), nullptr);
  QuarnShutdown();
}

}  // namespace
