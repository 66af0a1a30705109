// Checking, greying and deleting menu items by command (searching sub-menus) and by
// position (counting the items left at that moment).

#include <gtest/gtest.h>

#include <functional>

#include "testing/PopupMenus.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

// 0 One, 1 separator, 2 Sub > {21 Inner, 22 Deep > {221 Deepest}}, 3 Two.
struct Tree {
  Tree() {
    root = CreatePopupMenu();
    sub = CreatePopupMenu();
    deep = CreatePopupMenu();
    AppendMenuW(deep, MF_STRING, 221, u"Deepest");
    AppendMenuW(sub, MF_STRING, 21, u"Inner");
    AppendMenuW(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(deep), u"Deep");
    AppendMenuW(root, MF_STRING, 1, u"One");
    AppendMenuW(root, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(root, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"Sub");
    AppendMenuW(root, MF_STRING, 2, u"Two");
  }
  ~Tree() { DestroyMenu(root); }
  std::string Shown() const {
    // The same rendering a tracked menu gets, read through the menu functions.
    ShownMenu menu;
    menu.items = Items(root);
    return FormatShownMenu(menu);
  }
  static std::vector<ShownMenuItem> Items(HMENU m) {
    std::vector<ShownMenuItem> out;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      ShownMenuItem item;
      UINT state = GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION);
      item.separator = (state & MF_SEPARATOR) != 0;
      item.popup = (state & MF_POPUP) != 0;
      item.id = item.popup ? 0 : GetMenuItemID(m, i);
      item.grayed = (state & (MF_GRAYED | MF_DISABLED)) != 0;
      item.checked = (state & MF_CHECKED) != 0;
      WCHAR text[64] = {};
      GetMenuStringW(m, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
      item.text = text;
      if (item.popup) item.sub = Items(GetSubMenu(m, i));
      out.push_back(item);
    }
    return out;
  }
  HMENU root, sub, deep;
};

struct EditCase {
  const char* name;
  std::function<UINT(const Tree&)> edit;
  UINT answer;
  std::string after;
};

const char kUntouchedMenu[] =
    "1 One\n--------\n> Sub\n  21 Inner\n  > Deep\n    221 Deepest\n2 Two\n";

TEST(MenuEditTest, EditsFindTheirItem) {
  const EditCase cases[] = {
      {"check by command in a sub-menu",
       [](const Tree& t) { return CheckMenuItem(t.root, 221, MF_BYCOMMAND | MF_CHECKED); },
       MF_UNCHECKED, "1 One\n--------\n> Sub\n  21 Inner\n  > Deep\n    221 [x] Deepest\n2 Two\n"},
      {"check by position",
       [](const Tree& t) { return CheckMenuItem(t.root, 3, MF_BYPOSITION | MF_CHECKED); },
       MF_UNCHECKED, "1 One\n--------\n> Sub\n  21 Inner\n  > Deep\n    221 Deepest\n2 [x] Two\n"},
      {"uncheck answers the checked state",
       [](const Tree& t) {
         CheckMenuItem(t.root, 1, MF_CHECKED);
         return CheckMenuItem(t.root, 1, MF_UNCHECKED);
       },
       MF_CHECKED, kUntouchedMenu},
      {"check of no such item", [](const Tree& t) { return CheckMenuItem(t.root, 99, MF_CHECKED); },
       UINT(-1), kUntouchedMenu},
      {"gray by command in a sub-menu",
       [](const Tree& t) { return EnableMenuItem(t.root, 21, MF_GRAYED | MF_DISABLED); },
       MF_ENABLED,
       "1 One\n--------\n> Sub\n  21 Inner (grayed)\n  > Deep\n    221 Deepest\n2 Two\n"},
      {"gray by position",
       [](const Tree& t) { return EnableMenuItem(t.root, 0, MF_BYPOSITION | MF_GRAYED); },
       MF_ENABLED,
       "1 One (grayed)\n--------\n> Sub\n  21 Inner\n  > Deep\n    221 Deepest\n2 Two\n"},
      {"delete by command in a sub-sub-menu",
       [](const Tree& t) { return UINT(DeleteMenu(t.root, 221, MF_BYCOMMAND)); }, TRUE,
       "1 One\n--------\n> Sub\n  21 Inner\n  > Deep\n2 Two\n"},
      {"delete by position counts the items left",
       [](const Tree& t) {
         DeleteMenu(t.root, 1, MF_BYPOSITION);
         return UINT(DeleteMenu(t.root, 1, MF_BYPOSITION));
       },
       TRUE, "1 One\n2 Two\n"},
      {"delete of no such item", [](const Tree& t) { return UINT(DeleteMenu(t.root, 99, 0)); },
       FALSE, kUntouchedMenu},
      {"delete past the end",
       [](const Tree& t) { return UINT(DeleteMenu(t.root, 4, MF_BYPOSITION)); }, FALSE,
       kUntouchedMenu},
  };
  for (const EditCase& row : cases) {
    SCOPED_TRACE(row.name);
    Tree tree;
    EXPECT_EQ(row.edit(tree), row.answer);
    EXPECT_EQ(tree.Shown(), row.after);
  }
}

TEST(MenuEditTest, DeletingASubMenuItemDestroysTheSubMenu) {
  Tree tree;
  EXPECT_TRUE(DeleteMenu(tree.root, 2, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(tree.sub));
  EXPECT_FALSE(IsMenu(tree.deep));
  SetLastError(0);
  EXPECT_FALSE(DeleteMenu(tree.root, 21, MF_BYCOMMAND)) << "its items went with it";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MENU_ITEM_NOT_FOUND));
}

}  // namespace
}  // namespace pt::testing
