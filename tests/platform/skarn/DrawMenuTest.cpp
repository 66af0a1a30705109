// The owner-drawn menu: its set-up, its items, and each showing as its sink hears it, with
// the answer a test scripts or gives while the menu is up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skarn/DrawMenu.h"
#include "support/platform/DesktopFixture.h"
#include "testing/DrawMenus.h"

namespace {

using Skarn::CDrawMenu;
using Skarn::CSafeDrawMenu;
using Skarn::tagPicResData;

// Records what the menu tells, in order; may delete the menu when told of a command.
class SinkLog : public Skarn::IDrawMenuSink {
 public:
  // The line is logged before the menu is deleted. The deletion happens inside the menu's own
  // call, so the menu must not touch its members once this returns.
  void OnMenuCommand(int id) override {
    log.push_back("command " + std::to_string(id));
    if (deleteOnCommand) delete deleteOnCommand;
  }
  void OnBeginPopUpMenu() override { log.push_back("begin"); }
  void OnEndPopUpMenu() override { log.push_back("end"); }
  // Logging the count shows what the menu holds at this moment, as in "pre 4" for the fixture's
  // menu.
  void OnPrePopUpMenu(Skarn::IDrawMenu* menu) override {
    log.push_back("pre " + std::to_string(menu->GetMenuItemCount()));
  }
  void OnPostEndPopUpMenu(Skarn::IDrawMenu*) override { log.push_back("post end"); }
  std::vector<std::string> log;
  // Null leaves the menu alone. When it is set, the menu is deleted outright on its first command,
  // without regard to its reference count.
  CDrawMenu* deleteOnCommand = nullptr;
};

// Records the pointer's comings and goings over a whole menu.
class PointerLog : public Skarn::IDrawEntireMenuMouseSink {
 public:
  void OnEntireMenuMouseEnter() override { log.push_back("enter"); }
  void OnEntireMenuMouseLeave() override { log.push_back("leave"); }
  std::vector<std::string> log;
};

// Makes a picture description with draw mode 1; the corner rectangle holds four sizes and not a
// position.
tagPicResData Pic(const char16_t* name, RECT corner) {
  tagPicResData pic;
  pic.strImageName = name;
  pic.nDrawMode = 1;
  pic.rcCorner = corner;
  return pic;
}

// Each test starts with a filled menu that is not yet shown, and with a sink that logs each call
// as one line, so a whole showing can be compared as a list.
class DrawMenu : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::ResetDrawMenus();
    owner = pt::testing::PlainPopup(RECT{0, 0, 400, 300});
    ASSERT_NE(owner, nullptr);
    Fill(menu);
  }
  void TearDown() override {
    DestroyWindow(owner);
    pt::testing::ResetDrawMenus();
    DesktopFixture::TearDown();
  }
  // The viewer's kind of menu: copy, show in folder, a separator, add to emoji.
  void Fill(CDrawMenu& m) {
    // The two default values stand for pictures that this menu does not have. The numbers after
    // them are the left, top, right and bottom insets.
    ASSERT_TRUE(m.InitDrawMenu(owner, &sink, Pic(u"Menu_bk_default.png", {14, 14, 14, 14}),
                               tagPicResData{}, Pic(u"MENU_ITEM_SELECTED.PNG", {0, 4, 0, 4}),
                               Pic(u"Menu_seperatorbk_default.png", {}), tagPicResData{}, 9, 13, 9,
                               13, TRUE));
    ASSERT_TRUE(m.AddMenuItem(57, u"Copy", u"", 0, 0, FALSE, 0x20, 0));
    ASSERT_TRUE(m.AddMenuItem(54, u"Show in folder", u"", 0, 0, FALSE, 0x20, 0));
    // The separator has id 0, which matters wherever an answer of 0 is given, as it must not count
    // as a command.
    ASSERT_TRUE(m.AddMenuItem(0, u"", u"", 0, 0, TRUE, 9, 0));
    ASSERT_TRUE(m.AddMenuItem(25, u"Add to emoji", u"", 0, 0, FALSE, 0x20, 7, u"data"));
  }
  HWND owner = nullptr;
  // The sink is declared before the menu and so is destroyed after it.
  SinkLog sink;
  CSafeDrawMenu menu;
};

// The getters give back what set-up was given. A second set-up drops the items, even when it
// brings no window, sink or pictures.
TEST_F(DrawMenu, SetUpKeepsThePicturesAndLookAndEmptiesTheItems) {
  menu.SetMenuTextColor(0x000000, 0xFFFFFF);
  menu.SetLeftInnerMargin(24);
  menu.SetRightInnerMargin(24);
  EXPECT_EQ(menu.GetParentWnd(), owner);
  EXPECT_EQ(menu.GetSink(), &sink);
  EXPECT_EQ(menu.GetBackgroundPic().strImageName, u"Menu_bk_default.png");
  EXPECT_EQ(menu.GetBackgroundPic().rcCorner.right, 14);
  EXPECT_EQ(menu.GetSelectedPic().rcCorner.top, 4);
  EXPECT_EQ(menu.GetSeparatorPic().nDrawMode, 1);
  EXPECT_TRUE(menu.GetCheckPic().strImageName.IsEmpty());
  EXPECT_EQ(menu.GetItemInset().top, 13);
  EXPECT_EQ(menu.GetItemInset().right, 9);
  EXPECT_TRUE(menu.IsDpiScaled());
  EXPECT_EQ(menu.GetMenuHotTextColor(), 0xFFFFFFu);
  EXPECT_EQ(menu.GetLeftInnerMargin(), 24);
  EXPECT_EQ(menu.GetMenuItemCount(), 4);
  ASSERT_TRUE(menu.InitDrawMenu(nullptr, nullptr, {}, {}, {}, {}, {}, 0, 0, 0, 0, FALSE));
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

// Ids are unique among real items, while separators may repeat theirs. Setters and removal return
// whether the id was found, and reading the check of an unknown id gives FALSE.
TEST_F(DrawMenu, ItemsKeepTheirOrderAndSettings) {
  EXPECT_FALSE(menu.AddMenuItem(57, u"Copy again", u"", 0, 0, FALSE, 0x20, 0)) << "taken id";
  EXPECT_TRUE(menu.AddMenuItem(0, u"", u"", 0, 0, TRUE, 9, 0)) << "separators share theirs";
  std::vector<UINT> ids;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) ids.push_back(menu.GetMenuItemAt(i)->nID);
  EXPECT_EQ(ids, (std::vector<UINT>{57, 54, 0, 25, 0}));
  // The last item is the separator just added, so its id of 0 comes back.
  EXPECT_EQ(menu.GetLastMenuItemID(), 0u);
  const Skarn::CDrawMenuItem* emoji = menu.GetMenuItem(25);
  ASSERT_NE(emoji, nullptr);
  EXPECT_EQ(emoji->strText, u"Add to emoji");
  EXPECT_EQ(emoji->nHeight, 0x20);
  EXPECT_EQ(emoji->nData, 7u);
  EXPECT_EQ(emoji->strData, u"data");

  EXPECT_TRUE(menu.SetMenuIconVisible(57, FALSE));
  EXPECT_TRUE(menu.SetMenuHasCheckbox(57, FALSE));
  EXPECT_TRUE(menu.SetMenuChecked(54, TRUE));
  EXPECT_TRUE(menu.SetMenuEnabled(25, FALSE));
  EXPECT_FALSE(menu.SetMenuEnabled(99, FALSE));
  EXPECT_FALSE(menu.GetMenuItem(57)->bIconVisible);
  EXPECT_TRUE(menu.GetMenuChecked(54));
  EXPECT_FALSE(menu.GetMenuChecked(99));
  EXPECT_FALSE(menu.GetMenuItem(25)->bEnabled);
  EXPECT_EQ(menu.GetMenuItem(99), nullptr);

  // Removing works once for each id: of the five items four are left, and a second try finds
  // nothing.
  EXPECT_TRUE(menu.RemoveMenuItem(54));
  EXPECT_FALSE(menu.RemoveMenuItem(54));
  EXPECT_EQ(menu.GetMenuItemCount(), 4);
  EXPECT_TRUE(menu.RemoveAllMenus());
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

// An icon is drawn if it is visible and its name has been appended. The index is its place in the
// list of appended names, and -1 means that nothing is drawn.
TEST_F(DrawMenu, AnItemDrawsItsIconOnlyFromTheAppendedPictures) {
  menu.AppendIconResource(u"on.svg");
  menu.AppendIconResource(u"off.svg");
  menu.AppendIconResource(u"on.svg");
  menu.AppendIconResource(u"");
  EXPECT_EQ(menu.GetIconResources(), (std::vector<DuiLib::CDuiString>{u"on.svg", u"off.svg"}))
      << "each kept once, nothing for an empty name";
  menu.SetLeftIconMargin(8);
  EXPECT_TRUE(menu.SetMenuIcon(57, u"off.svg"));
  EXPECT_TRUE(menu.SetMenuIcon(54, u"elsewhere.svg"));
  EXPECT_TRUE(menu.SetMenuIcon(25, u"on.svg"));
  EXPECT_TRUE(menu.SetMenuIconVisible(25, FALSE));
  EXPECT_FALSE(menu.SetMenuIcon(99, u"on.svg"));
  // The second append of on.svg and the empty name added nothing, so on.svg is 0 and off.svg is 1.
  EXPECT_EQ(menu.GetDrawnIconIndex(*menu.GetMenuItem(57)), 1);
  EXPECT_EQ(menu.GetDrawnIconIndex(*menu.GetMenuItem(54)), -1) << "not appended";
  EXPECT_EQ(menu.GetDrawnIconIndex(*menu.GetMenuItem(25)), -1) << "hidden";

  // Without an owner of its own, the showing uses the window given at set-up.
  ASSERT_TRUE(menu.ShowMenu(nullptr, POINT{10, 10}));
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  // One entry for each item in menu order, with an empty name where nothing is drawn: not
  // appended, separator, hidden.
  EXPECT_EQ(showings[0].drawnIcons, (std::vector<DuiLib::CDuiString>{u"off.svg", u"", u"", u""}));
  EXPECT_EQ(showings[0].leftIconMargin, 8);
  // Flipped while up, the item draws the other picture from then on.
  EXPECT_TRUE(menu.SetMenuIcon(57, u"on.svg"));
  EXPECT_EQ(menu.GetDrawnIconIndex(*menu.GetMenuItem(57)), 0);
  menu.HideMenu();
}

// When hot, an item draws its highlight picture. If none was set it keeps its icon, but one that
// was set and not appended draws nothing and does not fall back to the icon.
TEST_F(DrawMenu, AHotItemDrawsItsHighlightPictureWhenAppended) {
  menu.AppendIconResource(u"box.svg", 2);
  menu.AppendIconResource(u"box.svg|*#FFFFFFFF", 2);
  // Appending a name again with another kind changes nothing, and the kind of an unknown name
  // reads as 0.
  menu.AppendIconResource(u"box.svg", 1);
  EXPECT_EQ(menu.GetIconResourceKind(u"box.svg"), 2) << "the first kind stays";
  EXPECT_EQ(menu.GetIconResourceKind(u"other.svg"), 0);
  menu.SetRightIconMargin(8);
  EXPECT_TRUE(menu.SetMenuIcon(57, u"box.svg"));
  EXPECT_TRUE(menu.SetMenuIconHightlight(57, u"box.svg|*#FFFFFFFF"));
  EXPECT_TRUE(menu.SetMenuIcon(54, u"box.svg"));  // no highlight: the icon stays when hot
  EXPECT_TRUE(menu.SetMenuIcon(25, u"box.svg"));
  EXPECT_TRUE(menu.SetMenuIconHightlight(25, u"elsewhere.svg"));
  EXPECT_FALSE(menu.SetMenuIconHightlight(99, u"box.svg"));

  ASSERT_TRUE(menu.ShowMenu(nullptr, POINT{10, 10}));
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].drawnIcons,
            (std::vector<DuiLib::CDuiString>{u"box.svg", u"box.svg", u"", u"box.svg"}));
  // In item order: 57 has its own highlight, 54 falls back to its icon, then come the separator
  // and 25, whose highlight is missing from the list.
  EXPECT_EQ(showings[0].drawnHighlightIcons,
            (std::vector<DuiLib::CDuiString>{u"box.svg|*#FFFFFFFF", u"box.svg", u"", u""}))
      << "a highlight that is not appended draws nothing";
  EXPECT_EQ(showings[0].rightIconMargin, 8);
  menu.HideMenu();
}

// Release closes the menu first, while the sink is still attached, so the sink hears the end
// before it is dropped with the items and icons. Margins are part of the look and remain.
TEST_F(DrawMenu, ReleasingHidesTheMenuAndDropsWhatItHolds) {
  menu.AppendIconResource(u"on.svg");
  menu.SetLeftInnerMargin(18);
  ASSERT_TRUE(menu.ShowMenu(nullptr, POINT{10, 10}));
  // Emptied here so that the comparison below sees only what the release causes.
  sink.log.clear();
  menu.ReleaseMenu();
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_EQ(sink.log, (std::vector<std::string>{"end", "post end"})) << "dismissed, no command";
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
  EXPECT_TRUE(menu.GetIconResources().empty());
  EXPECT_EQ(menu.GetSink(), nullptr);
  EXPECT_EQ(menu.GetLeftInnerMargin(), 18) << "the look stays";
  menu.ReleaseMenu();  // again: nothing left to do
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

// A negative width is taken as 0, which means no cap. The width survives a new set-up, unlike the
// items.
TEST_F(DrawMenu, TheWidestWidthIsKeptAndRecordedWithEachShowing) {
  EXPECT_EQ(menu.GetMenuMaxWidth(), 0) << "fitted to the items by default";
  menu.SetMenuMaxWidth(-5);
  EXPECT_EQ(menu.GetMenuMaxWidth(), 0);
  menu.SetMenuMaxWidth(200);
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  menu.HideMenu();
  ASSERT_TRUE(menu.InitDrawMenu(owner, &sink, {}, {}, {}, {}, {}, 0, 0, 0, 0, FALSE));
  EXPECT_EQ(menu.GetMenuMaxWidth(), 200) << "part of the look, which set-up keeps";
  // The record was made when the menu was shown, so it still has the items that the later set-up
  // removed.
  const std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].maxWidth, 200);
  EXPECT_EQ(shown[0].items[0].nHeight, 0x20) << "each item's look value as appended";
  EXPECT_EQ(shown[0].items[2].nHeight, 9);
}

// Only a change is told: entering twice gives one line. Each showing starts with the pointer
// outside, so the log has a second "enter" after the menu was hidden with the pointer on it.
TEST_F(DrawMenu, TheWholeMenuSinkHearsThePointerOnlyWhileTheMenuIsUp) {
  PointerLog pointer;
  menu.SetEntireMenuMouseSink(&pointer);
  EXPECT_EQ(menu.GetEntireMenuMouseSink(), &pointer);
  // The helper returns false when there is no menu to move over.
  EXPECT_FALSE(pt::testing::MovePointerOverShownDrawMenu(true)) << "nothing is up";
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  EXPECT_TRUE(pt::testing::MovePointerOverShownDrawMenu(true));
  EXPECT_TRUE(pt::testing::MovePointerOverShownDrawMenu(true)) << "no change, nothing heard";
  EXPECT_TRUE(pt::testing::MovePointerOverShownDrawMenu(false));
  EXPECT_TRUE(pt::testing::MovePointerOverShownDrawMenu(true));
  menu.HideMenu();  // closed with the pointer on it: its window is gone, nobody is told
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  EXPECT_TRUE(pt::testing::MovePointerOverShownDrawMenu(true));
  EXPECT_EQ(pointer.log, (std::vector<std::string>{"enter", "leave", "enter", "enter"}));
  EXPECT_EQ(sink.log.back(), "begin") << "the item sink hears none of it";
  menu.ReleaseMenu();
  EXPECT_EQ(menu.GetEntireMenuMouseSink(), nullptr);
}

// The description is kept apart from the text, and a null description clears it.
TEST_F(DrawMenu, AnItemsDescriptionStaysBesideItsText) {
  Skarn::CDrawMenuItem* item = menu.GetMenuItem(57);
  ASSERT_NE(item, nullptr);
  item->SetDescription(u"copies the picture");
  EXPECT_EQ(item->strText, u"Copy");
  EXPECT_EQ(item->strDescription, u"copies the picture");
  item->SetDescription(nullptr);
  EXPECT_TRUE(item->strDescription.IsEmpty());
}

// One showing and its answer, with the calls that the sink should hear and the command that the
// record should keep.
struct AnswerRow {
  const char* name;
  UINT disable;  // an item disabled before showing (0: none)
  UINT answer;
  std::vector<std::string> heard;
  // Zero when the showing ended without a pick.
  UINT recorded;
};

// Takes the whole fixture over and adds a row as the parameter, so each row runs with a fresh menu
// and an empty log.
class DrawMenuAnswer : public DrawMenu, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(DrawMenuAnswer, TheSinkHearsTheShowingAndThePick) {
  const AnswerRow& row = GetParam();
  if (row.disable) menu.SetMenuEnabled(row.disable, FALSE);
  // The answer has to be scripted before the showing, because it is given inside ShowMenu: when
  // that returns, the menu is already closed and the log complete.
  pt::testing::ScriptDrawMenuAnswer(row.answer);
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{120, 80}));
  EXPECT_EQ(sink.log, row.heard);
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].number, menu.GetShowingNumber());
  EXPECT_EQ(shown[0].owner, owner);
  EXPECT_EQ(shown[0].point.x, 120);
  EXPECT_EQ(shown[0].point.y, 80);
  EXPECT_TRUE(shown[0].logicalPoint);
  // The record holds all four items, the separator included.
  ASSERT_EQ(shown[0].items.size(), 4u);
  EXPECT_EQ(shown[0].items[1].strText, u"Show in folder");
  EXPECT_TRUE(shown[0].closed);
  EXPECT_EQ(shown[0].command, row.recorded);
}

// A pick is told after "end" and before "post end". An answer that names a disabled or unknown
// item ends the menu like a dismissal, with no command and a recorded 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawMenuAnswer,
    ::testing::Values(
        AnswerRow{"PickedItem", 0, 54, {"pre 4", "begin", "end", "command 54", "post end"}, 54},
        AnswerRow{"Dismissed", 0, 0, {"pre 4", "begin", "end", "post end"}, 0},
        AnswerRow{"DisabledItemIsNoPick", 57, 57, {"pre 4", "begin", "end", "post end"}, 0},
        AnswerRow{"CommandOfNoItem", 0, 999, {"pre 4", "begin", "end", "post end"}, 0}),
    [](const ::testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

// Without a scripted answer ShowMenu returns with the menu still up. Until it closes, its items
// cannot be changed, nor can it be set up or shown again; such calls return FALSE and leave it as
// it is.
TEST_F(DrawMenu, UnansweredItStaysUpAndInUseUntilPicked) {
  ASSERT_TRUE(menu.ShowMenu(nullptr, POINT{5, 6}, 0, FALSE));
  EXPECT_TRUE(menu.IsMenuShown());
  EXPECT_EQ(pt::testing::ShownDrawMenu(), &menu);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pre 4", "begin"}));
  // In use: neither refilled nor shown again.
  EXPECT_FALSE(menu.RemoveAllMenus());
  EXPECT_FALSE(menu.AddMenuItem(60, u"More", u"", 0, 0, FALSE, 0x20, 0));
  EXPECT_FALSE(menu.InitDrawMenu(owner, &sink, {}, {}, {}, {}, {}, 0, 0, 0, 0, FALSE));
  EXPECT_FALSE(menu.ShowMenu(owner, POINT{0, 0}));
  EXPECT_EQ(menu.GetMenuItemCount(), 4);

  // The pick reaches the sink that is current when it is made.
  SinkLog later;
  // The sink may be exchanged while the menu is up: the first one heard the beginning, and this
  // one hears everything from the end on.
  menu.SetSink(&later);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(57));
  EXPECT_EQ(later.log, (std::vector<std::string>{"end", "command 57", "post end"}));
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_FALSE(pt::testing::AnswerShownDrawMenu(57)) << "nothing is up";
  std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].owner, owner) << "the owner given before";
  EXPECT_FALSE(shown[0].logicalPoint);
  EXPECT_EQ(shown[0].command, 57u);
}

// An id of 0 can mean an item or no pick at all, so there are two helpers: answering with 0
// dismisses, while picking command 0 chooses the item that has this id.
TEST_F(DrawMenu, AMenuWhoseIdsStartAt0HasItsFirstItemPickedAnswer0StillDismisses) {
  CDrawMenu zero;
  SinkLog zeroSink;
  ASSERT_TRUE(zero.InitDrawMenu(owner, &zeroSink, {}, {}, {}, {}, {}, 0, 0, 0, 0, FALSE));
  ASSERT_TRUE(zero.AddMenuItem(0, u"Add", u"", 0, 0, FALSE, 0x20, 0));
  ASSERT_TRUE(zero.AddMenuItem(1, u"Delete", u"", 0, 0, FALSE, 0x20, 0));
  ASSERT_TRUE(zero.ShowMenu(owner, POINT{2, 2}));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  ASSERT_TRUE(zero.ShowMenu(owner, POINT{2, 2}));
  ASSERT_TRUE(pt::testing::PickShownDrawMenuCommand(0));
  EXPECT_EQ(zeroSink.log, (std::vector<std::string>{"pre 2", "begin", "end", "post end", "pre 2",
                                                    "begin", "end", "command 0", "post end"}));
  // The separator of the viewer's menu has id 0 too: it is no command.
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  sink.log.clear();
  // Here the id 0 belongs to a separator, so even the explicit pick ends as a dismissal.
  ASSERT_TRUE(pt::testing::PickShownDrawMenuCommand(0));
  EXPECT_EQ(sink.log, (std::vector<std::string>{"end", "post end"}));
}

// One main menu is up at a time: showing another closes the first as dismissed, and its sink hears
// the end without a command.
TEST_F(DrawMenu, HideMenuAndANewMenuCloseItAsDismissed) {
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  menu.HideMenu();
  EXPECT_FALSE(menu.IsMenuShown());
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{1, 1}));
  CDrawMenu other;
  SinkLog otherSink;
  ASSERT_TRUE(other.InitDrawMenu(owner, &otherSink, {}, {}, {}, {}, {}, 0, 0, 0, 0, FALSE));
  ASSERT_TRUE(other.AddMenuItem(1, u"One", u"", 0, 0, FALSE, 0x20, 0));
  ASSERT_TRUE(other.ShowMenu(owner, POINT{2, 2}));
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_EQ(pt::testing::ShownDrawMenu(), &other);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pre 4", "begin", "end", "post end", "pre 4",
                                                "begin", "end", "post end"}));
  other.HideMenu();
  std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  // Two showings of the first menu and one of the other, each recorded on its own.
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& s : shown) EXPECT_TRUE(s.closed);
}

// The owner is checked before anything else is done, so a destroyed window leaves neither a record
// nor a line in the log.
TEST_F(DrawMenu, ShowingIsRefusedWithAGoneOwner) {
  HWND gone = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  DestroyWindow(gone);
  EXPECT_FALSE(menu.ShowMenu(gone, POINT{0, 0}));
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
  EXPECT_TRUE(sink.log.empty());
}

// A menu without set-up or items can still be shown, and it stays up until it is hidden.
TEST_F(DrawMenu, AnEmptyMenuShowsAsItsBareFrame) {
  CDrawMenu empty;
  empty.SetSink(&sink);
  ASSERT_TRUE(empty.ShowMenu(owner, POINT{0, 0}));
  EXPECT_TRUE(empty.IsMenuShown());
  const std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].items.empty());
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pre 0", "begin"}));
  empty.HideMenu();
  EXPECT_FALSE(empty.IsMenuShown());
}

// The pick is answered inside ShowMenu and the sink deletes the menu there, so the log stops at
// the command with no "post end". ShowMenu still returns TRUE, and the record keeps the command.
TEST_F(DrawMenu, TheSinkMayDeleteTheMenuWhenToldOfThePick) {
  auto* shared = new CSafeDrawMenu;
  // Fill makes the fixture's sink the menu's sink, which is the one told below what to delete.
  Fill(*shared);
  sink.deleteOnCommand = shared;
  pt::testing::ScriptDrawMenuAnswer(25);
  ASSERT_TRUE(shared->ShowMenu(owner, POINT{0, 0}));  // answered and deleted inside
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pre 4", "begin", "end", "command 25"}));
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_EQ(pt::testing::DrawMenuShowings().back().command, 25u);
}

// A new menu counts one reference, so AddRef() gives 2. The first Release() leaves it up; the
// second deletes it, which closes the showing and marks its record as closed.
TEST_F(DrawMenu, TheSharedMenuGoesWithItsLastReferenceEvenWhileUp) {
  auto* shared = new CSafeDrawMenu;
  Fill(*shared);
  EXPECT_EQ(shared->AddRef(), 2u);
  ASSERT_TRUE(shared->ShowMenu(owner, POINT{0, 0}));
  EXPECT_EQ(shared->Release(), 1u);
  EXPECT_EQ(pt::testing::ShownDrawMenu(), shared);
  EXPECT_EQ(shared->Release(), 0u);
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_TRUE(pt::testing::DrawMenuShowings().back().closed);
}

}  // namespace
