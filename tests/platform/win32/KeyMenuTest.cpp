// F10 and the system menu: a press and release of F10 that reaches the default procedure
// asks the top-level window for its menu (WM_SYSCOMMAND SC_KEYMENU), and the default answer
// to that opens the system menu; a window that keeps the press to itself opens none.

#include <functional>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class KeyMenuTest : public DesktopFixture {};

struct KeyMenuCase {
  const char* name;
  DWORD style;
  bool inChild;            // the focus is on a child of the window
  bool swallowShiftF10;    // the window keeps Shift+F10 from the default procedure
  std::vector<UINT> held;  // held while F10 is pressed
  bool opens;              // the window's system menu opens
  bool contextMenu;        // Shift+F10 asks for the context menu
};

TEST_F(KeyMenuTest, F10OpensTheSystemMenuUnlessTheWindowKeepsIt) {
  const KeyMenuCase cases[] = {
      {.name = "F10",
       .style = WS_OVERLAPPEDWINDOW,
       .inChild = false,
       .swallowShiftF10 = false,
       .held = {},
       .opens = true,
       .contextMenu = false},
      {.name = "Shift+F10 in a plain window",
       .style = WS_OVERLAPPEDWINDOW,
       .inChild = false,
       .swallowShiftF10 = false,
       .held = {VK_SHIFT},
       .opens = true,
       .contextMenu = true},
      {.name = "Shift+F10 kept by the window",
       .style = WS_OVERLAPPEDWINDOW,
       .inChild = false,
       .swallowShiftF10 = true,
       .held = {VK_SHIFT},
       .opens = false,
       .contextMenu = false},
      {.name = "F10 in a child",
       .style = WS_OVERLAPPEDWINDOW,
       .inChild = true,
       .swallowShiftF10 = false,
       .held = {},
       .opens = true,
       .contextMenu = false},
      {.name = "F10 with Alt held",
       .style = WS_OVERLAPPEDWINDOW,
       .inChild = false,
       .swallowShiftF10 = false,
       .held = {VK_MENU},
       .opens = false,
       .contextMenu = false},
      {.name = "a window without a system menu",
       .style = WS_POPUP,
       .inChild = false,
       .swallowShiftF10 = false,
       .held = {},
       .opens = false,
       .contextMenu = false},
  };
  for (const KeyMenuCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND top = rec.Create(row.style | WS_VISIBLE);
    HWND child = row.inChild ? rec.Create(WS_CHILD | WS_VISIBLE, 0, top, RECT{5, 5, 50, 50}) : top;
    SetFocus(child);
    if (row.swallowShiftF10)
      rec.OnMessage([](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_SYSKEYDOWN && wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) return 0;
        return std::nullopt;
      });
    rec.Only({WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCOMMAND, WM_CONTEXTMENU, WM_ENTERMENULOOP,
              WM_INITMENU, WM_MENUSELECT, WM_EXITMENULOOP});
    for (UINT k : row.held) SendKey(nullptr, k, true);
    PressKey(nullptr, VK_F10);
    for (UINT k : row.held) SendKey(nullptr, k, false);
    PumpUntilIdle();

    std::vector<Expected> expected;
    const bool alt = std::find(row.held.begin(), row.held.end(), UINT(VK_MENU)) != row.held.end();
    if (alt) expected.push_back({WM_SYSKEYDOWN, posted, VK_MENU, std::nullopt, child});
    expected.push_back({WM_SYSKEYDOWN, posted, VK_F10, std::nullopt, child});
    if (row.contextMenu)
      expected.push_back({WM_CONTEXTMENU, sent, WPARAM(child), MAKELPARAM(-1, -1), child});
    expected.push_back({WM_SYSKEYUP, posted, VK_F10, std::nullopt, child});
    if (!row.swallowShiftF10 && !alt) expected.push_back({WM_SYSCOMMAND, sent, SC_KEYMENU, 0, top});
    if (row.opens) {
      expected.push_back({WM_ENTERMENULOOP, sent, FALSE, 0, top});
      expected.push_back({WM_INITMENU, sent, WPARAM(GetSystemMenu(top, FALSE)), 0, top});
      expected.push_back({WM_MENUSELECT, sent, MAKEWPARAM(0, 0xFFFF), 0, top});
      expected.push_back({WM_EXITMENULOOP, sent, FALSE, 0, top});
    }
    if (alt) expected.push_back({WM_SYSKEYUP, posted, VK_MENU, std::nullopt, child});
    EXPECT_MESSAGES(rec, expected);
    EXPECT_EQ(SystemMenuOpenCount(top), row.opens ? 1 : 0);
    rec.OnMessage(nullptr);
    DestroyWindow(top);
  }
}

TEST_F(KeyMenuTest, TheKeyMenuCommandAloneOpensTheMenu) {
  HWND w = PlainPopup({0, 0, 200, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  SendMessageW(w, WM_SYSCOMMAND, SC_KEYMENU, 0);
  SendMessageW(w, WM_SYSCOMMAND, SC_KEYMENU, u' ');  // Alt+Space drops it down
  SendMessageW(w, WM_SYSCOMMAND, SC_KEYMENU, u'f');  // a mnemonic finds no menu bar here
  EXPECT_EQ(SystemMenuOpenCount(w), 2);
  // A release of F10 that did not go down through the default procedure asks for nothing.
  SendMessageW(w, WM_SYSKEYUP, VK_F10, LPARAM(0xC0000001u));
  EXPECT_EQ(SystemMenuOpenCount(w), 2);
  DestroyWindow(w);
}

struct AltKeyCase {
  const char* name;
  UINT key;                       // pressed with Alt held
  bool inChild;                   // the focus is on a child of the window
  std::optional<LPARAM> keyMenu;  // the SC_KEYMENU the top-level window is asked for
  bool opens;
};

TEST_F(KeyMenuTest, AltWithAKeyAsksForTheMenuThroughTheDefaultProcedure) {
  const AltKeyCase cases[] = {
      {.name = "Alt+Space drops the system menu down",
       .key = VK_SPACE,
       .inChild = false,
       .keyMenu = u' ',
       .opens = true},
      {.name = "Alt+Space in a child goes to its parent",
       .key = VK_SPACE,
       .inChild = true,
       .keyMenu = u' ',
       .opens = true},
      {.name = "Alt+F names a menu bar item; these windows have none",
       .key = 'F',
       .inChild = false,
       .keyMenu = u'f',
       .opens = false},
      {.name = "Alt+Tab belongs to the task switcher",
       .key = VK_TAB,
       .inChild = false,
       .keyMenu = std::nullopt,
       .opens = false},
  };
  for (const AltKeyCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND top = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = row.inChild ? rec.Create(WS_CHILD | WS_VISIBLE, 0, top, RECT{5, 5, 50, 50}) : top;
    SetFocus(child);
    PumpUntilIdle();
    rec.Only({WM_SYSCHAR, WM_SYSCOMMAND, WM_ENTERMENULOOP, WM_EXITMENULOOP});
    SendKey(nullptr, VK_MENU, true);
    PressKey(nullptr, row.key);
    SendKey(nullptr, VK_MENU, false);
    PumpUntilIdle();
    std::vector<Expected> expected;
    const WPARAM ch = row.key == 'F' ? u'f' : row.key == VK_TAB ? u'\t' : u' ';
    expected.push_back({WM_SYSCHAR, posted, ch, std::nullopt, child});
    if (row.inChild) expected.push_back({WM_SYSCHAR, sent, ch, std::nullopt, top});
    if (row.keyMenu) expected.push_back({WM_SYSCOMMAND, sent, SC_KEYMENU, *row.keyMenu, top});
    if (row.opens) {
      expected.push_back({WM_ENTERMENULOOP, sent, FALSE, 0, top});
      expected.push_back({WM_EXITMENULOOP, sent, FALSE, 0, top});
    }
    EXPECT_MESSAGES(rec, expected);
    EXPECT_EQ(SystemMenuOpenCount(top), row.opens ? 1 : 0);
    DestroyWindow(top);
  }
}

}  // namespace
}  // namespace pt::testing
