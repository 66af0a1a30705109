// Keyboard accelerator tables: which keyboard messages a table turns into WM_COMMAND, and
// the life of the table handles.

#include "support/platform/DesktopFixture.h"
#include "testing/Keyboard.h"

namespace pt::testing {
namespace {

class AcceleratorTest : public DesktopFixture {};

// The records of a shortcut table: Ctrl+W, Ctrl+Shift+A, Alt+1, Ctrl++ on the main
// keyboard, and two character records.
const ACCEL kTable[] = {
    {FVIRTKEY | FCONTROL, 'W', 49280},
    {FVIRTKEY | FCONTROL | FSHIFT, 'A', 49281},
    {FVIRTKEY | FALT, '1', 49282},
    {FVIRTKEY | FCONTROL, VK_OEM_PLUS, 49283},
    {0, u'q', 49284},
    {FALT, u'x', 49285},
};

struct TranslateCase {
  const char* name;
  std::vector<UINT> held;  // down while the message is read
  UINT message;
  WPARAM wParam;
  std::optional<WORD> command;  // nullopt: not translated
};

TEST_F(AcceleratorTest, AMessageMatchingARecordBecomesItsCommand) {
  const TranslateCase cases[] = {
      {.name = "Ctrl+W",
       .held = {VK_CONTROL},
       .message = WM_KEYDOWN,
       .wParam = 'W',
       .command = 49280},
      {.name = "right Ctrl+W",
       .held = {VK_RCONTROL},
       .message = WM_KEYDOWN,
       .wParam = 'W',
       .command = 49280},
      {.name = "Ctrl+Shift+A",
       .held = {VK_CONTROL, VK_SHIFT},
       .message = WM_KEYDOWN,
       .wParam = 'A',
       .command = 49281},
      {.name = "Alt+1 as a system key",
       .held = {VK_MENU},
       .message = WM_SYSKEYDOWN,
       .wParam = '1',
       .command = 49282},
      {.name = "Ctrl++",
       .held = {VK_CONTROL},
       .message = WM_KEYDOWN,
       .wParam = VK_OEM_PLUS,
       .command = 49283},
      {.name = "character q", .held = {}, .message = WM_CHAR, .wParam = u'q', .command = 49284},
      {.name = "character q with Shift held",
       .held = {VK_SHIFT},
       .message = WM_CHAR,
       .wParam = u'q',
       .command = 49284},
      {.name = "Alt+x as a system character",
       .held = {VK_MENU},
       .message = WM_SYSCHAR,
       .wParam = u'x',
       .command = 49285},
      {.name = "W without Ctrl",
       .held = {},
       .message = WM_KEYDOWN,
       .wParam = 'W',
       .command = std::nullopt},
      {.name = "Ctrl+Shift+W: Shift is one too many",
       .held = {VK_CONTROL, VK_SHIFT},
       .message = WM_KEYDOWN,
       .wParam = 'W',
       .command = std::nullopt},
      {.name = "Ctrl+A: Shift missing",
       .held = {VK_CONTROL},
       .message = WM_KEYDOWN,
       .wParam = 'A',
       .command = std::nullopt},
      {.name = "Ctrl+W released",
       .held = {VK_CONTROL},
       .message = WM_KEYUP,
       .wParam = 'W',
       .command = std::nullopt},
      {.name = "x without Alt",
       .held = {},
       .message = WM_CHAR,
       .wParam = u'x',
       .command = std::nullopt},
      {.name = "q as a system character",
       .held = {VK_MENU},
       .message = WM_SYSCHAR,
       .wParam = u'q',
       .command = std::nullopt},
      {.name = "the virtual key of q is no character",
       .held = {},
       .message = WM_KEYDOWN,
       .wParam = 'Q',
       .command = std::nullopt},
  };
  HACCEL table = CreateAcceleratorTableW(const_cast<LPACCEL>(kTable), 6);
  ASSERT_NE(table, nullptr);
  for (const TranslateCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP);
    rec.Only({WM_COMMAND});
    for (UINT k : row.held) SetKeyState(k, true);
    MSG msg{w, row.message, row.wParam, 1, 0, {0, 0}};
    int translated = TranslateAcceleratorW(w, table, &msg);
    for (UINT k : row.held) SetKeyState(k, false);
    if (row.command) {
      EXPECT_NE(translated, 0);
      EXPECT_MESSAGES(rec, {{WM_COMMAND, sent, MAKEWPARAM(*row.command, 1), 0, w}});
    } else {
      EXPECT_EQ(translated, 0);
      EXPECT_TRUE(rec.Messages().empty());
    }
    DestroyWindow(w);
  }
  EXPECT_TRUE(DestroyAcceleratorTable(table));
}

TEST_F(AcceleratorTest, TheFirstMatchingRecordWins) {
  const ACCEL twice[] = {{FVIRTKEY | FCONTROL, 'W', 1}, {FVIRTKEY | FCONTROL, 'W', 2}};
  HACCEL table = CreateAcceleratorTableW(const_cast<LPACCEL>(twice), 2);
  Recorder rec;
  HWND w = rec.Create(WS_POPUP);
  rec.Only({WM_COMMAND});
  SetKeyState(VK_CONTROL, true);
  MSG msg{w, WM_KEYDOWN, 'W', 1, 0, {0, 0}};
  EXPECT_NE(TranslateAcceleratorW(w, table, &msg), 0);
  SetKeyState(VK_CONTROL, false);
  EXPECT_MESSAGES(rec, {{WM_COMMAND, sent, MAKEWPARAM(1, 1), 0}});
  DestroyWindow(w);
  DestroyAcceleratorTable(table);
}

TEST_F(AcceleratorTest, TablesLiveUntilDestroyedAndAHookFailsTheNextCreation) {
  const int before = LiveAcceleratorTables();
  HACCEL big = nullptr;
  {
    std::vector<ACCEL> many(40, ACCEL{FVIRTKEY | FALT, 'K', 7});
    big = CreateAcceleratorTableW(many.data(), static_cast<int>(many.size()));
  }
  ASSERT_NE(big, nullptr) << "any number of records, copied at creation";
  EXPECT_EQ(LiveAcceleratorTables(), before + 1);

  FailNextAcceleratorTables(1);
  SetLastError(0);
  EXPECT_EQ(CreateAcceleratorTableW(const_cast<LPACCEL>(kTable), 6), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
  HACCEL next = CreateAcceleratorTableW(const_cast<LPACCEL>(kTable), 6);
  EXPECT_NE(next, nullptr) << "only the next one fails";
  EXPECT_NE(next, big);

  EXPECT_TRUE(DestroyAcceleratorTable(big));
  SetLastError(0);
  EXPECT_FALSE(DestroyAcceleratorTable(big)) << "once only";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_ACCEL_HANDLE));

  HWND w = PlainPopup({0, 0, 10, 10});
  SetKeyState(VK_MENU, true);
  MSG msg{w, WM_SYSKEYDOWN, 'K', 1, 0, {0, 0}};
  EXPECT_EQ(TranslateAcceleratorW(w, big, &msg), 0) << "a destroyed table translates nothing";
  SetKeyState(VK_MENU, false);
  EXPECT_TRUE(DestroyAcceleratorTable(next));
  EXPECT_EQ(LiveAcceleratorTables(), before);

  SetLastError(0);
  EXPECT_EQ(CreateAcceleratorTableW(const_cast<LPACCEL>(kTable), 0), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  DestroyWindow(w);
}

TEST_F(AcceleratorTest, AMatchForADeadWindowIsNotHandled) {
  HACCEL table = CreateAcceleratorTableW(const_cast<LPACCEL>(kTable), 6);
  HWND gone = PlainPopup({0, 0, 10, 10});
  DestroyWindow(gone);
  MSG msg{gone, WM_CHAR, u'q', 1, 0, {0, 0}};
  SetLastError(0);
  EXPECT_EQ(TranslateAcceleratorW(gone, table, &msg), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  DestroyAcceleratorTable(table);
}

}  // namespace
}  // namespace pt::testing
