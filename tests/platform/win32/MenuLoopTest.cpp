// The modal loop of a shortcut menu: input queued for it works the menu, the owner hears each
// selection and each menu open and close in order, and other messages go on being dispatched.

#include "support/platform/DesktopFixture.h"
#include "testing/PopupMenus.h"

namespace pt::testing {
namespace {

// &Open, a separator, &Settings (grayed), &Language > {&English (checked), &Chinese}, &Quit.
class MenuLoopTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    menu_ = CreatePopupMenu();
    language_ = CreatePopupMenu();
    AppendMenuW(language_, MF_STRING | MF_CHECKED, 10006, u"&English");
    AppendMenuW(language_, MF_STRING, 10007, u"&Chinese");
    AppendMenuW(menu_, MF_STRING, 10004, u"&Open");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING | MF_GRAYED, 10026, u"&Settings");
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(language_), u"&Language");
    AppendMenuW(menu_, MF_STRING, 10025, u"&Quit");
  }
  void TearDown() override {
    DestroyMenu(menu_);
    DesktopFixture::TearDown();
  }
  WPARAM Menu() const { return reinterpret_cast<WPARAM>(menu_); }
  WPARAM Language() const { return reinterpret_cast<WPARAM>(language_); }
  LPARAM MenuL() const { return reinterpret_cast<LPARAM>(menu_); }
  LPARAM LanguageL() const { return reinterpret_cast<LPARAM>(language_); }
  HMENU menu_ = nullptr;
  HMENU language_ = nullptr;
};

constexpr WPARAM kClosed = MAKEWPARAM(0, 0xFFFF);
constexpr WPARAM Selected(UINT code, UINT state = 0) { return MAKEWPARAM(code, state | MF_HILITE); }
void RecordTheLoop(Recorder& rec) {
  rec.Only({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_UNINITMENUPOPUP,
            WM_EXITMENULOOP, WM_COMMAND, WM_TIMER, WM_APP, WM_CANCELMODE});
}

struct KeysCase {
  const char* name;
  std::vector<UINT> keys;  // virtual keys pressed, or characters typed when above 0xFF
  UINT flags;
  BOOL result;
  std::vector<Expected> heard;
};

constexpr UINT Char(char16_t ch) { return 0x10000u | ch; }

TEST_F(MenuLoopTest, KeysQueuedBeforeTheMenuWorkIt) {
  const std::vector<Expected> opened = {{WM_ENTERMENULOOP, sent, TRUE, 0},
                                        {WM_INITMENU, sent, Menu()},
                                        {WM_INITMENUPOPUP, sent, Menu(), MAKELPARAM(0, FALSE)}};
  const std::vector<Expected> closed = {{WM_MENUSELECT, sent, kClosed, 0},
                                        {WM_UNINITMENUPOPUP, sent, Menu(), 0},
                                        {WM_EXITMENULOOP, sent, TRUE, 0}};
  auto loop = [&](std::vector<Expected> middle, std::vector<Expected> after = {}) {
    std::vector<Expected> all = opened;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), after.empty() ? closed.begin() : after.begin(),
               after.empty() ? closed.end() : after.end());
    return all;
  };
  const std::vector<Expected> closedFromLanguage = {{WM_MENUSELECT, sent, kClosed, 0},
                                                    {WM_UNINITMENUPOPUP, sent, Language(), 0},
                                                    {WM_UNINITMENUPOPUP, sent, Menu(), 0},
                                                    {WM_EXITMENULOOP, sent, TRUE, 0}};
  const KeysCase cases[] = {
      {.name = "down and enter choose the first item",
       .keys = {VK_DOWN, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 10004,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10004), MenuL()}})},
      {.name = "down passes the separator; enter on a grayed item chooses nothing",
       .keys = {VK_DOWN, VK_DOWN, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 0,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10004), MenuL()},
                      {WM_MENUSELECT, sent, Selected(10026, MF_GRAYED), MenuL()}})},
      {.name = "up from nothing wraps to the last item",
       .keys = {VK_UP, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 10025,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10025), MenuL()}})},
      {.name = "right opens the sub-menu at its first item",
       .keys = {VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 10007,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10025), MenuL()},
                      {WM_MENUSELECT, sent, Selected(3, MF_POPUP), MenuL()},
                      {WM_INITMENUPOPUP, sent, Language(), MAKELPARAM(3, FALSE)},
                      {WM_MENUSELECT, sent, Selected(10006, MF_CHECKED), LanguageL()},
                      {WM_MENUSELECT, sent, Selected(10007), LanguageL()}},
                     closedFromLanguage)},
      {.name = "left closes the sub-menu again",
       .keys = {VK_UP, VK_UP, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 10025,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10025), MenuL()},
                      {WM_MENUSELECT, sent, Selected(3, MF_POPUP), MenuL()},
                      {WM_INITMENUPOPUP, sent, Language(), MAKELPARAM(3, FALSE)},
                      {WM_MENUSELECT, sent, Selected(10006, MF_CHECKED), LanguageL()},
                      {WM_UNINITMENUPOPUP, sent, Language(), 0},
                      {WM_MENUSELECT, sent, Selected(10025), MenuL()}})},
      {.name = "escape dismisses",
       .keys = {VK_DOWN, VK_ESCAPE, VK_RETURN},
       .flags = TPM_RETURNCMD,
       .result = 0,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10004), MenuL()}})},
      {.name = "a mnemonic chooses its item",
       .keys = {Char(u'q')},
       .flags = TPM_RETURNCMD,
       .result = 10025,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10025), MenuL()}})},
      {.name = "a mnemonic of a sub-menu opens it, one of its items chooses",
       .keys = {Char(u'L'), Char(u'c')},
       .flags = TPM_RETURNCMD,
       .result = 10007,
       .heard = loop({{WM_MENUSELECT, sent, Selected(3, MF_POPUP), MenuL()},
                      {WM_INITMENUPOPUP, sent, Language(), MAKELPARAM(3, FALSE)},
                      {WM_MENUSELECT, sent, Selected(10006, MF_CHECKED), LanguageL()},
                      {WM_MENUSELECT, sent, Selected(10007), LanguageL()}},
                     closedFromLanguage)},
      {.name = "without TPM_RETURNCMD the choice is posted after the loop",
       .keys = {VK_DOWN, VK_RETURN},
       .flags = TPM_RIGHTBUTTON,
       .result = TRUE,
       .heard = loop({{WM_MENUSELECT, sent, Selected(10004), MenuL()}},
                     {{WM_MENUSELECT, sent, kClosed, 0},
                      {WM_UNINITMENUPOPUP, sent, Menu(), 0},
                      {WM_EXITMENULOOP, sent, TRUE, 0},
                      {WM_COMMAND, posted, MAKEWPARAM(10004, 0), 0}})},
      {.name = "TPM_NONOTIFY: the owner hears nothing and is posted nothing",
       .keys = {VK_DOWN, VK_RETURN},
       .flags = TPM_NONOTIFY,
       .result = TRUE,
       .heard = {}},
      {.name = "TPM_NONOTIFY with TPM_RETURNCMD still answers the command",
       .keys = {VK_DOWN, VK_RETURN},
       .flags = TPM_NONOTIFY | TPM_RETURNCMD,
       .result = 10004,
       .heard = {}},
  };
  for (const KeysCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND owner = rec.Create(WS_POPUP | WS_VISIBLE);
    SetFocus(owner);
    PumpUntilIdle();
    RecordTheLoop(rec);
    for (UINT key : row.keys) {
      if (key > 0xFF) TypeText(owner, std::u16string(1, static_cast<char16_t>(key & 0xFFFF)));
      else PressKey(owner, key);
    }
    EXPECT_EQ(TrackPopupMenu(menu_, row.flags, 100, 100, 0, owner, nullptr), row.result);
    PumpUntilIdle();
    EXPECT_MESSAGES(rec, row.heard);
    DestroyWindow(owner);
  }
}

TEST_F(MenuLoopTest, AScriptedPickWalksToItsItemThroughItsSubMenu) {
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP);
  RecordTheLoop(rec);
  PickNextPopupCommand(10007);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 10007);
  EXPECT_MESSAGES(rec, {{WM_ENTERMENULOOP, sent},
                        {WM_INITMENU, sent},
                        {WM_INITMENUPOPUP, sent, Menu()},
                        {WM_MENUSELECT, sent, Selected(3, MF_POPUP | MF_MOUSESELECT), MenuL()},
                        {WM_INITMENUPOPUP, sent, Language(), MAKELPARAM(3, FALSE)},
                        {WM_MENUSELECT, sent, Selected(10007, MF_MOUSESELECT), LanguageL()},
                        {WM_MENUSELECT, sent, kClosed, 0},
                        {WM_UNINITMENUPOPUP, sent, Language()},
                        {WM_UNINITMENUPOPUP, sent, Menu()},
                        {WM_EXITMENULOOP, sent}});
}

struct ClickCase {
  const char* name;
  std::vector<POINT> clicks;  // screen points; the menu is shown at (100, 100)
  UINT flags;
  UINT result;
};

TEST_F(MenuLoopTest, ClicksChooseTheItemUnderThem) {
  // Rows are 20 pixels high, a separator 8; a sub-menu opens beside its item.
  const ClickCase cases[] = {
      {"an item", {{150, 175}}, TPM_RETURNCMD, 10025},
      {"an item of the sub-menu", {{150, 155}, {350, 175}}, TPM_RETURNCMD, 10007},
      {"the separator chooses nothing", {{150, 123}}, TPM_RETURNCMD, 0},
      {"a grayed item chooses nothing", {{150, 135}}, TPM_RETURNCMD, 0},
      {"a click away dismisses, the next click is not read",
       {{700, 700}, {150, 105}},
       TPM_RETURNCMD,
       0},
  };
  for (const ClickCase& row : cases) {
    SCOPED_TRACE(row.name);
    HWND owner = PlainPopup({0, 0, 800, 800}, WS_POPUP | WS_VISIBLE);
    PumpUntilIdle();
    for (POINT at : row.clicks) {
      ScreenToClient(owner, &at);
      Click(owner, at.x, at.y);
    }
    EXPECT_EQ(UINT(TrackPopupMenu(menu_, row.flags, 100, 100, 0, owner, nullptr)), row.result);
    DestroyWindow(owner);
    PumpUntilIdle();
  }
}

TEST_F(MenuLoopTest, TimersAndPostedMessagesAreDispatchedWhileTheMenuIsOpen) {
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP);
  RecordTheLoop(rec);
  WhileNextPopupShown([&](const ShownMenu&) {
    PostMessageW(owner, WM_APP, 1, 0);
    SetTimer(owner, 7, 10, nullptr);
    ElapseBusy(10);
  });
  rec.OnMessage([](HWND hwnd, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_TIMER) KillTimer(hwnd, wp);
    return std::nullopt;
  });
  PickNextPopupCommand(10004);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 10004);
  EXPECT_MESSAGES(rec, {{WM_ENTERMENULOOP, sent},
                        {WM_INITMENU, sent},
                        {WM_INITMENUPOPUP, sent},
                        {WM_APP, posted, 1},
                        {WM_TIMER, posted, 7},
                        {WM_MENUSELECT, sent, Selected(10004, MF_MOUSESELECT), MenuL()},
                        {WM_MENUSELECT, sent, kClosed, 0},
                        {WM_UNINITMENUPOPUP, sent, Menu()},
                        {WM_EXITMENULOOP, sent}});
}

TEST_F(MenuLoopTest, CancelModeSentWhileTheMenuIsOpenEndsIt) {
  // A timer of the owner's fires while the menu is up and hands the mode to someone else.
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP);
  RecordTheLoop(rec);
  WhileNextPopupShown([&](const ShownMenu&) {
    SetTimer(owner, 3, 10, nullptr);
    ElapseBusy(10);
  });
  rec.OnMessage([](HWND hwnd, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    KillTimer(hwnd, wp);
    SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
    return 0;
  });
  PickNextPopupCommand(10004);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 0);
  EXPECT_MESSAGES(rec, {{WM_ENTERMENULOOP, sent},
                        {WM_INITMENU, sent},
                        {WM_INITMENUPOPUP, sent},
                        {WM_TIMER, posted, 3},
                        {WM_CANCELMODE, sent},
                        {WM_MENUSELECT, sent, kClosed, 0},
                        {WM_UNINITMENUPOPUP, sent, Menu()},
                        {WM_EXITMENULOOP, sent}});
  EXPECT_TRUE(LastShownPopupMenu()->cancelled);
  ResetPopupMenus();  // the pick the cancelled menu never took
}

}  // namespace
}  // namespace pt::testing
