// Shortcut menus on the headless desktop: what the owner hears around a tracked menu, which
// scripted picks count, and the menu as it was shown.

#include "support/platform/DesktopFixture.h"
#include "testing/PopupMenus.h"

namespace pt::testing {
namespace {

class PopupMenuTest : public DesktopFixture {
 protected:
  void TearDown() override {
    // Destroying a menu takes its sub-menus with it, so the Language menu needs no call of its
    // own. The handle is null in a test that built no menu.
    if (menu_) DestroyMenu(menu_);
    DesktopFixture::TearDown();
  }
  // Open, a separator, Settings (grayed), Language > {English (checked), Chinese}, Quit.
  HMENU Menu() {
    // Call this once in a test: a second call would replace the handle and TearDown would destroy
    // only the newer menu.
    menu_ = CreatePopupMenu();
    HMENU language = CreatePopupMenu();
    AppendMenuW(language, MF_STRING | MF_CHECKED, 10006, u"English");
    AppendMenuW(language, MF_STRING, 10007, u"Chinese");
    AppendMenuW(menu_, MF_STRING, 10004, u"Open");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING | MF_GRAYED, 10026, u"Settings");
    // With MF_POPUP the id argument carries the sub-menu's handle. The separator counts as a
    // position, so Language is at 3, which the tests rely on.
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(language), u"Language");
    AppendMenuW(menu_, MF_STRING, 10025, u"Quit");
    return menu_;
  }
  HMENU menu_ = nullptr;
};

// The chosen id comes back as the return value and the owner hears nothing, so these calls can be
// checked by their answer alone.
constexpr UINT kTrayFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

// An empty pick leaves the menu without a choice and it is dismissed. The result is the command's
// id with TPM_RETURNCMD, and otherwise just TRUE.
struct FlagsCase {
  const char* name;
  UINT flags;
  std::optional<UINT> pick;
  BOOL result;
  std::vector<Expected> heard;
};

TEST_F(PopupMenuTest, TheOwnerHearsTheMenuLoopAroundThePick) {
  HMENU menu = Menu();
  const WPARAM top = reinterpret_cast<WPARAM>(menu);
  const WPARAM language = reinterpret_cast<WPARAM>(GetSubMenu(menu, 3));
  // Picking 10007 opens the sub-menu first, so its init and uninit messages sit inside those of
  // the top menu; MAKELPARAM(3, FALSE) is its position and says it is not the window menu. The
  // command is posted and so comes after the loop has ended.
  const FlagsCase cases[] = {
      {.name = "return the command, no notifications",
       .flags = kTrayFlags,
       .pick = 10004,
       .result = 10004,
       .heard = {}},
      {.name = "return the command, with notifications",
       .flags = TPM_RETURNCMD,
       .pick = 10025,
       .result = 10025,
       .heard = {{WM_ENTERMENULOOP, sent, TRUE},
                 {WM_INITMENU, sent, top},
                 {WM_INITMENUPOPUP, sent, top, 0},
                 {WM_UNINITMENUPOPUP, sent, top, 0},
                 {WM_EXITMENULOOP, sent, TRUE}}},
      {.name = "the pick posted as a menu command",
       .flags = TPM_RIGHTBUTTON,
       .pick = 10007,
       .result = TRUE,
       .heard = {{WM_ENTERMENULOOP, sent, TRUE},
                 {WM_INITMENU, sent},
                 {WM_INITMENUPOPUP, sent, top},
                 {WM_INITMENUPOPUP, sent, language, MAKELPARAM(3, FALSE)},
                 {WM_UNINITMENUPOPUP, sent, language},
                 {WM_UNINITMENUPOPUP, sent, top},
                 {WM_EXITMENULOOP, sent, TRUE},
                 {WM_COMMAND, posted, MAKEWPARAM(10007, 0), 0}}},
      {.name = "nothing heard or posted without notifications",
       .flags = TPM_NONOTIFY,
       .pick = 10007,
       .result = TRUE,
       .heard = {}},
      {.name = "dismissed",
       .flags = TPM_RETURNCMD,
       .pick = std::nullopt,
       .result = 0,
       .heard = {{WM_ENTERMENULOOP, sent},
                 {WM_INITMENU, sent},
                 {WM_INITMENUPOPUP, sent},
                 {WM_UNINITMENUPOPUP, sent},
                 {WM_EXITMENULOOP, sent}}},
  };
  for (const FlagsCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A new recorder and owner for each row keep one row's messages out of the next.
    Recorder rec;
    HWND owner = rec.Create(WS_POPUP);
    rec.Only({WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP,
              WM_COMMAND});
    // Scripted beforehand, because TrackPopupMenu returns only once the menu is gone.
    if (row.pick) PickNextPopupCommand(*row.pick);
    EXPECT_EQ(TrackPopupMenu(menu, row.flags, 1800, 1000, 0, owner, nullptr), row.result);
    // Delivers the posted WM_COMMAND, which the recorder would otherwise miss.
    PumpUntilIdle();
    EXPECT_MESSAGES(rec, row.heard);
    EXPECT_FALSE(IsPopupMenuShown());
    DestroyWindow(owner);
  }
}

struct PickCase {
  const char* name;
  UINT pick;
  UINT answer;
};

// A pick that is grayed or not in the menu answers 0, just as a dismissal does.
TEST_F(PopupMenuTest, OnlyAnEnabledCommandOfTheMenuCanBePicked) {
  const PickCase cases[] = {
      {"an item", 10025, 10025},   {"an item of a sub-menu", 10007, 10007},
      {"a grayed item", 10026, 0}, {"no item of this menu", 10080, 0},
      {"0 dismisses", 0, 0},
  };
  HMENU menu = Menu();
  HWND owner = PlainPopup({0, 0, 10, 10});
  for (const PickCase& row : cases) {
    SCOPED_TRACE(row.name);
    PickNextPopupCommand(row.pick);
    EXPECT_EQ(UINT(TrackPopupMenu(menu, kTrayFlags, 0, 0, 0, owner, nullptr)), row.answer);
  }
  // Every row's pick was used up, even the refused ones, so this menu finds none and is dismissed.
  EXPECT_EQ(TrackPopupMenu(menu, kTrayFlags, 0, 0, 0, owner, nullptr), 0) << "none left";
  DestroyWindow(owner);
}

TEST_F(PopupMenuTest, CancelModeWhileTheMenuIsUpDismissesIt) {
  HMENU menu = Menu();
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP);
  rec.Only({WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_CANCELMODE});
  bool shownWhileUp = false;
  // Runs inside TrackPopupMenu while the menu is up; the flag proves afterwards that it ran at
  // all.
  WhileNextPopupShown([&](const ShownMenu&) {
    shownWhileUp = IsPopupMenuShown();
    EXPECT_TRUE(CancelPopupMenu());
  });
  PickNextPopupCommand(10004);
  // The cancel comes before the scripted pick is taken, so the answer is 0 and not 10004.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
  EXPECT_TRUE(shownWhileUp);
  EXPECT_MESSAGES(rec, {{WM_ENTERMENULOOP, sent}, {WM_CANCELMODE, sent}, {WM_EXITMENULOOP, sent}});
  std::optional<ShownMenu> last = LastShownPopupMenu();
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(last->cancelled);
  // Left in place, that pick would answer the next menu shown.
  ResetPopupMenus();  // the pick the cancelled menu never took
  EXPECT_FALSE(CancelPopupMenu()) << "no menu is up any more";

  // A window that keeps WM_CANCELMODE from its default procedure keeps the menu too.
  rec.OnMessage([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Returning a value ends the handling here, while an empty optional passes the message on to
    // the default procedure.
    if (msg == WM_CANCELMODE) return 0;
    return std::nullopt;
  });
  WhileNextPopupShown([](const ShownMenu&) { CancelPopupMenu(); });
  PickNextPopupCommand(10004);
  // The menu outlives the cancel and goes on to take its pick.
  EXPECT_EQ(TrackPopupMenu(menu, kTrayFlags, 0, 0, 0, owner, nullptr), 10004);
  DestroyWindow(owner);
}

TEST_F(PopupMenuTest, AMenuWhoseOwnerIsDestroyedWhileUpAnswersNothing) {
  HMENU menu = Menu();
  HWND owner = PlainPopup({0, 0, 10, 10});
  WhileNextPopupShown([&](const ShownMenu&) { DestroyWindow(owner); });
  PickNextPopupCommand(10004);
  // Without TPM_RETURNCMD the answer is TRUE though nothing was chosen; only the record's picked
  // value of 0 shows that.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr), TRUE);
  EXPECT_EQ(LastShownPopupMenu()->picked, 0u);
  PumpUntilIdle();
}

TEST_F(PopupMenuTest, TheRecordShowsTheMenuAsTheOwnerLeftItAfterItsInitMessages) {
  HMENU menu = Menu();
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP);
  rec.OnMessage([](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    // The message carries the menu about to open, and the id is looked up as a command because
    // MF_BYCOMMAND is zero.
    if (msg == WM_INITMENUPOPUP) CheckMenuItem(reinterpret_cast<HMENU>(wp), 10025, MF_CHECKED);
    return std::nullopt;
  });
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 640, 480, 0, owner, nullptr), 0);
  std::optional<ShownMenu> shown = LastShownPopupMenu();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->owner, owner);
  EXPECT_EQ(shown->at.x, 640);
  EXPECT_EQ(shown->at.y, 480);
  // Quit is checked only by the handler above, so the record must be taken after the init
  // messages; the mark on English was there from the start.
  EXPECT_EQ(FormatShownMenu(*shown),
            "10004 Open\n"
            "--------\n"
            "10026 Settings (grayed)\n"
            "> Language\n"
            "  10006 [x] English\n"
            "  10007 Chinese\n"
            "10025 [x] Quit\n");
  // The separator counts as an item and the two languages do not, as they belong to the fourth
  // item's own list.
  ASSERT_EQ(shown->items.size(), 5u);
  EXPECT_TRUE(shown->items[3].popup);
  EXPECT_EQ(shown->items[3].sub.size(), 2u);
  DestroyWindow(owner);
}

TEST_F(PopupMenuTest, RefusedCallsSayWhy) {
  HMENU menu = Menu();
  HWND owner = PlainPopup({0, 0, 10, 10});
  // Created and then destroyed, so the handle was once valid but no longer names a window.
  HWND gone = PlainPopup({0, 0, 10, 10});
  DestroyWindow(gone);
  HMENU destroyed = CreatePopupMenu();
  DestroyMenu(destroyed);
  const struct {
    const char* name;
    HMENU menu;
    HWND owner;
    DWORD error;
  } cases[] = {
      {"destroyed menu", destroyed, owner, ERROR_INVALID_MENU_HANDLE},
      {"dead owner", menu, gone, ERROR_INVALID_WINDOW_HANDLE},
      {"no owner", menu, nullptr, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_EQ(TrackPopupMenu(row.menu, kTrayFlags, 0, 0, 0, row.owner, nullptr), FALSE);
    // With these flags a refusal and a dismissal both answer 0, and only the error tells them
    // apart.
    EXPECT_EQ(GetLastError(), row.error);
  }
  // Starts as TRUE so that the check below also fails if the callback never runs.
  BOOL nested = TRUE;
  DWORD nestedError = 0;
  WhileNextPopupShown([&](const ShownMenu&) {
    nested = TrackPopupMenu(menu, kTrayFlags, 0, 0, 0, owner, nullptr);
    // Read at once, before the outer menu's own calls can change it.
    nestedError = GetLastError();
  });
  TrackPopupMenu(menu, kTrayFlags, 0, 0, 0, owner, nullptr);
  EXPECT_EQ(nested, FALSE) << "one menu at a time";
  EXPECT_EQ(nestedError, DWORD(ERROR_POPUP_ALREADY_ACTIVE));
  // Five calls were made: three with bad handles, the nested one and the outer one. Only the outer
  // one left a record.
  EXPECT_EQ(ShownPopupMenus().size(), 1u) << "refused calls show nothing";
  DestroyWindow(owner);
}

}  // namespace
}  // namespace pt::testing
