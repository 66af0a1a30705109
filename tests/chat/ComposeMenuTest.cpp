// The compose box's context menu and shortcuts, through an open chat's window: the items a
// showing gets from the spelling suggestions and the box's state, what each command does to
// the box and the clipboard, and the keys the box takes before its rich edit (line breaks,
// styles, paste, Tab into the formatting bar) and those it leaves alone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "ComposeBoxFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/ISessionEditInputHandler.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/YLWndContainer.h"
#include "support/platform/UiInput.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/SpellChecker.h"
#include "win32/Win32.h"

namespace compose_menu {

using Helper = CChatInputBoxHelper;

// An item as a showing listed it: its id, its text and whether it could be picked.
struct MenuRow {
  UINT id;
  std::u16string text;
  bool enabled;
  bool operator==(const MenuRow&) const = default;
};

void PrintTo(const MenuRow& row, std::ostream* os) {
  *os << row.id << " \"" << std::string(row.text.begin(), row.text.end()) << "\""
      << (row.enabled ? "" : " disabled");
}

class ComposeMenuTest : public pt::test::ComposeBoxFixture {
 protected:
  void SetUp() override {
    ComposeBoxFixture::SetUp();
    if (HasFatalFailure()) return;
    pt::testing::ResetDrawMenus();
    pt::testing::ResetClipboard();
    edit->SetFocus();
    Pump();
  }
  void TearDown() override {
    pt::testing::AnswerShownDrawMenu(0);
    for (UINT key : {VK_CONTROL, VK_SHIFT, VK_MENU}) pt::testing::SetKeyState(key, false);
    ComposeBoxFixture::TearDown();
  }
  void Type(const std::u16string& text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  // The key as the user presses it, the modifiers held around it, through the window's loop
  // (where the box's filter sees it before the edit).
  void Press(UINT vk, std::initializer_list<UINT> held = {}) {
    for (UINT key : held) pt::testing::SendKey(hwnd, key, true);
    pt::testing::PressKey(hwnd, vk);
    for (UINT key : held) pt::testing::SendKey(hwnd, key, false);
    pt::test::UiPump();
    Pump();
  }
  std::u16string Text() const { return edit->GetText().Str(); }
  // Shows the menu as the input handler asks for it; the items of that showing.
  std::vector<MenuRow> ShowWith(const std::vector<Vrel::CStringW>& suggestions) {
    EditContextMenuInfo info;
    info.suggestions = suggestions;
    const size_t before = pt::testing::DrawMenuShowings().size();
    helper->ShowContextMenu(&info);
    const auto showings = pt::testing::DrawMenuShowings();
    if (showings.size() != before + 1) return {};
    return RowsOf(showings.back());
  }
  static std::vector<MenuRow> RowsOf(const pt::testing::DrawMenuShowing& showing) {
    std::vector<MenuRow> rows;
    for (const Skarn::CDrawMenuItem& item : showing.items)
      rows.push_back({item.nID, item.bSeparator ? u"-" : item.strText.Str(), item.bEnabled});
    return rows;
  }
  // The box's commands as the menu's pick makes them.
  void Pick(UINT id) {
    ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(id));
    Pump();
  }
  bool HasStyle(int32_t kind) {
    FontStyleRangeMap map;
    CChatInputBoxHelperTestApi::GetInputHandler(*helper)->GetStyleRanges(map);
    auto it = map.find(kind);
    return it != map.end() && !it->second.empty();
  }
};

TEST_F(ComposeMenuTest, SuggestionsTakeTheirIdsInOrderThenIgnoreAndASeparator) {
  pt::testing::SetClipboardText(u"clip");
  Type(u"ab");
  std::vector<Vrel::CStringW> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(Vrel::CStringW(std::to_string(i).c_str()));
  const std::vector<MenuRow> edits = {{Helper::kMenuCopy, u"Copy", false},
                                      {Helper::kMenuPaste, u"Paste", true},
                                      {Helper::kMenuCut, u"Cut", false},
                                      {Helper::kMenuSelectAll, u"Select all", true}};
  auto with = [&edits](std::vector<MenuRow> head) {
    head.insert(head.end(), edits.begin(), edits.end());
    return head;
  };
  struct Row {
    const char* name;
    std::vector<Vrel::CStringW> suggestions;
    std::vector<MenuRow> expected;
  };
  const Row rows[] = {
      {"an empty suggestion takes no id",
       {u"a", u"", u"b"},
       with({{8001, u"a", true}, {8002, u"b", true}, {15, u"Ignore", true}, {4001, u"-", true}})},
      {"only empty suggestions still offer ignoring",
       {u""},
       with({{15, u"Ignore", true}, {4001, u"-", true}})},
      {"no suggestions: the edit commands alone", {}, edits},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ShowWith(row.suggestions), row.expected);
    Pick(0);
  }
  // Ids past the last handled one would pick nothing: the hundredth suggestion gets no item.
  const std::vector<MenuRow> many = ShowWith(hundred);
  ASSERT_EQ(many.size(), 99u + 2 + 4);
  EXPECT_EQ(many[98], (MenuRow{8099, u"98", true}));
  EXPECT_EQ(many[99].id, Helper::kMenuIgnore);
}

TEST_F(ComposeMenuTest, TheEditCommandsFollowTheSelectionTheTextAndTheClipboard) {
  struct Row {
    const char* name;
    std::u16string text;
    bool select;
    std::u16string clipboard;  // empty: nothing on the clipboard
    bool copy, paste, cut, all;
  };
  const Row rows[] = {
      {.name = "an empty box and clipboard",
       .text = u"",
       .select = false,
       .clipboard = u"",
       .copy = false,
       .paste = false,
       .cut = false,
       .all = false},
      {.name = "text, no selection, a text to paste",
       .text = u"hi",
       .select = false,
       .clipboard = u"x",
       .copy = false,
       .paste = true,
       .cut = false,
       .all = true},
      {.name = "a selection",
       .text = u"hi",
       .select = true,
       .clipboard = u"",
       .copy = true,
       .paste = false,
       .cut = true,
       .all = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text.c_str());
    edit->SetSel(row.select ? 0 : long(row.text.size()), long(row.text.size()));
    pt::testing::ResetClipboard();
    if (!row.clipboard.empty()) pt::testing::SetClipboardText(row.clipboard);
    const std::vector<MenuRow> items = ShowWith({});
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].enabled, row.copy);
    EXPECT_EQ(items[1].enabled, row.paste);
    EXPECT_EQ(items[2].enabled, row.cut);
    EXPECT_EQ(items[3].enabled, row.all);
    Pick(0);
  }
}

TEST_F(ComposeMenuTest, ARightClickOnAMisspelledWordOffersItsFixAndThePickReplacesIt) {
  pt::testing::AddSpellingWords(u"en-US", {u"hello"});
  Type(u"helo");
  ASSERT_TRUE(pt::test::UiRightClick(hwnd, edit));
  Pump();
  Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetParentWnd(), helper->GetHostWindow());
  const Skarn::CDrawMenuItem* first = menu->GetMenuItem(Helper::kMenuFirstSuggestion);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->strText.Str(), u"hello");
  Pick(Helper::kMenuFirstSuggestion);
  EXPECT_EQ(Text(), u"hello");
  // A menu already up is not refilled by a second request.
  ASSERT_TRUE(pt::test::UiRightClick(hwnd, edit));
  const size_t shown = pt::testing::DrawMenuShowings().size();
  ShowWith({u"x"});
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), shown);
}

TEST_F(ComposeMenuTest, IgnoringTheWordTellsTheSpellChecker) {
  pt::testing::AddSpellingWords(u"en-US", {u"hello"});
  Type(u"helo");
  ASSERT_TRUE(pt::test::UiRightClick(hwnd, edit));
  Pump();
  Pick(Helper::kMenuIgnore);
  EXPECT_EQ(pt::testing::IgnoredSpellingWords(), std::vector<std::u16string>{u"helo"});
  EXPECT_EQ(Text(), u"helo");
}

TEST_F(ComposeMenuTest, CopyCutPasteAndSelectAllActOnTheBox) {
  Type(u"one two");
  edit->SetSel(0, 3);
  ShowWith({});
  Pick(Helper::kMenuCopy);
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u"one");
  EXPECT_EQ(Text(), u"one two");

  edit->SetSel(3, 7);
  ShowWith({});
  Pick(Helper::kMenuCut);
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u" two");
  EXPECT_EQ(Text(), u"one");

  // The text goes in once, although both of the handler's paste steps run.
  pt::testing::SetClipboardText(u"!");
  edit->SetSel(3, 3);
  ShowWith({});
  Pick(Helper::kMenuPaste);
  EXPECT_EQ(Text(), u"one!");

  ShowWith({});
  Pick(Helper::kMenuSelectAll);
  long start = -1;
  long end = -1;
  edit->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4);
}

TEST_F(ComposeMenuTest, ReturnWithShiftOrCtrlBreaksTheLineAndReturnAloneIsLeftToTheBox) {
  struct Row {
    const char* name;
    std::initializer_list<UINT> held;
    std::u16string expected;
  };
  const Row rows[] = {
      {"Shift+Return", {VK_SHIFT}, u"ab\r\n"},
      {"Ctrl+Return", {VK_CONTROL}, u"ab\r\n"},
      // The box sends its text on Return, which empties it.
      {"Return alone", {}, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    Type(u"ab");
    Press(VK_RETURN, row.held);
    EXPECT_EQ(Text(), row.expected);
  }
}

TEST_F(ComposeMenuTest, CtrlShortcutsToggleTheStylesAndAltGrIsNoShortcut) {
  struct Row {
    const char* name;
    UINT key;
    std::initializer_list<UINT> held;
    int32_t kind;
    bool toggles;
  };
  const Row rows[] = {
      {.name = "Ctrl+B", .key = 'B', .held = {VK_CONTROL}, .kind = kFontStyleBold, .toggles = true},
      {.name = "Ctrl+I",
       .key = 'I',
       .held = {VK_CONTROL},
       .kind = kFontStyleItalic,
       .toggles = true},
      {.name = "Ctrl+Shift+X",
       .key = 'X',
       .held = {VK_CONTROL, VK_SHIFT},
       .kind = kFontStyleStrikethrough,
       .toggles = true},
      {.name = "Ctrl+Shift+8",
       .key = '8',
       .held = {VK_CONTROL, VK_SHIFT},
       .kind = kFontStyleBulletList,
       .toggles = true},
      {.name = "Ctrl+8 is no list",
       .key = '8',
       .held = {VK_CONTROL},
       .kind = kFontStyleBulletList,
       .toggles = false},
      {.name = "AltGr+B types, it styles nothing",
       .key = 'B',
       .held = {VK_CONTROL, VK_MENU},
       .kind = kFontStyleBold,
       .toggles = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    CChatInputBoxHelperTestApi::GetInputHandler(*helper)->ClearStyleRanges();
    Type(u"word");
    edit->SetSel(0, 4);
    Press(row.key, row.held);
    Advance(Helper::kReadOnlyDelayMs);
    Pump();
    EXPECT_EQ(HasStyle(row.kind), row.toggles);
    // A shortcut is no typing: the selected word stays.
    if (row.toggles) {
      EXPECT_EQ(Text(), u"word");
    }
  }
}

TEST_F(ComposeMenuTest, CtrlVPastesOnceAndCtrlAltVIsNoPaste) {
  pt::testing::SetClipboardText(u"pasted");
  Press('V', {VK_CONTROL});
  EXPECT_EQ(Text(), u"pasted");
  edit->SetText(u"");
  // AltGr with the key types what the layout gives it.
  Press('V', {VK_CONTROL, VK_MENU});
  EXPECT_EQ(Text().find(u"pasted"), std::u16string::npos) << "got " << Text().size() << " units";
}

TEST_F(ComposeMenuTest, TabGoesIntoAShownFormattingBarOnly) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  Type(u"word");
  edit->SetSel(0, 4);
  ASSERT_FALSE(container->IsFontStyleWndVisible());
  Press(VK_TAB);
  EXPECT_EQ(GetActiveWindow(), hwnd) << "with the bar hidden Tab is the window's";

  Advance(Helper::kFormatBarDelayMs);
  Pump();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  edit->SetFocus();
  Press(VK_TAB);
  HWND bar = FindWindowW(u"TKFontSizeWndClass", nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetActiveWindow(), bar);
}

}  // namespace compose_menu
