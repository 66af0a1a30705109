// Selecting text across the items of an extended list with the mouse and the keyboard, and
// copying it, in a real window with injected input and the manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ListUIExTestApi.h"
#include "ListUIExTestWindow.h"
#include "duilib/UIlib.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinClipboard.h"

using namespace DuiLib;
using listex_test::ContentRequest;
using listex_test::CTestItem;
using listex_test::ListExFixture;

namespace {

// One x for the whole pointer path, so in a part such as "(50,105)-(50,130)" only y tells the two
// ends apart.
constexpr int kX = 50;

// Window y of a point `dy` below the top of item i (items of 40 from the list's top at 20).
int ItemY(int i, int dy = 10) { return 20 + 40 * i + dy; }

// Turns a request into text that can be compared whole, such as "2 whole" or "1 part
// (50,70)-(300,100)". Points are written for parts only, and " word" is added when the request
// asks for a word.
std::string Describe(const ContentRequest& r) {
  std::string s = std::to_string(r.item) + " " + r.kind;
  if (r.kind == "part") {
    s += " (" + std::to_string(r.start.x) + "," + std::to_string(r.start.y) + ")-(" +
         std::to_string(r.end.x) + "," + std::to_string(r.end.y) + ")";
  }
  if (r.word) s += " word";
  return s;
}

class ListExContent : public ListExFixture {
 protected:
  // Ten items of 40 make 400 in a list 200 high, so items 0-4 are in view and 5-9 are not. The
  // right edge can be read only after Layout has placed the items.
  void SetUp() override {
    ListExFixture::SetUp();
    AddItems(std::vector<int>(10, 40));
    Layout();
    right = list->GetItemAt(0)->GetPos().right;
  }
  // The requests since the last call, described.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (const ContentRequest& r : requests) out.push_back(Describe(r));
    // Emptying the record is what lets a test call Take() with no use of the result, to drop the
    // requests of its preparations.
    requests.clear();
    return out;
  }
  // Only the requests other than "clear".
  std::vector<std::string> TakeSelecting() {
    std::vector<std::string> out;
    // Goes through Take(), so the "clear" requests are removed from the record too and a later
    // Take() will not return them.
    for (const std::string& s : Take())
      if (s.find("clear") == std::string::npos) out.push_back(s);
    return out;
  }
  // What item i shows of the selection: "", "whole" or "part".
  std::string Shows(int i) const {
    // Reads what the item itself was last told, not the list's positions, and the two can differ
    // for an item out of view. Any text other than the full one counts as a part.
    const std::u16string& selected = Item(i)->SelectedText();
    return selected.empty() ? "" : selected == Item(i)->Text() ? "whole" : "part";
  }
  // Window y of a point `dy` below the top of item i where it is now.
  int ItemAt(int i, int dy = 10) const { return list->GetItemAt(i)->GetPos().top + dy; }
  void ScrollTo(int y) {
    list->SetScrollPos({0, y});
    // The pump lets the items that came into view be told of the selection before a test looks at
    // them.
    pt::test::UiPump();
  }
  // A press and a release on item i where it is now, a second apart from any other.
  void ClickItem(int i) {
    // Releases up to 500 ms apart make a double click, which would select a word instead of a
    // part.
    pt::testing::AdvanceClock(1000);
    Press(kX, ItemAt(i));
    Release(kX, ItemAt(i));
  }
  void ShiftClickItem(int i) {
    // Shift is held over both the press and the release, and let go at the end so that later
    // clicks are plain ones.
    pt::testing::SetKeyState(VK_SHIFT, true);
    ClickItem(i);
    pt::testing::SetKeyState(VK_SHIFT, false);
  }
  // Other notifications are left out by their prefix, so the result shows how many copies were
  // announced and with what arguments.
  std::vector<std::string> CopyNotes() const {
    std::vector<std::string> out;
    for (const std::string& n : window.notes)
      if (n.rfind("ExtendedListCopied", 0) == 0) out.push_back(n);
    return out;
  }
  int right = 0;
};

// "<i> <kind>" for each item from `from` to `to`.
std::vector<std::string> Each(int from, int to, const std::string& kind) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i) + " " + kind);
  return out;
}

struct DragRow {
  const char* name;
  int from;  // window y of the press
  int to;    // window y of the last move and the release
  std::vector<std::string> requests;
};

// Item 1 spans 60-100 and item 3 spans 140-180. A drag from (50,70) to (50,170) takes item 1 from
// the press to its bottom right corner, item 2 whole, and item 3 from its top left corner to the
// pointer. Dragging up gives the same parts, with the requests starting at the item pressed.
TEST_F(ListExContent, DragAsksTheEndsForPartsAndTheItemsBetweenForAll) {
  // "R" stands for the items' right edge.
  const DragRow rows[] = {
      {"down over three items",
       ItemY(1),
       ItemY(3, 30),
       {"1 part (50,70)-(R,100)", "2 whole", "3 part (0,140)-(50,170)"}},
      {"up over three items",
       ItemY(3, 30),
       ItemY(1),
       {"3 part (0,140)-(50,170)", "2 whole", "1 part (50,70)-(R,100)"}},
      {"within one item", ItemY(2, 5), ItemY(2, 30), {"2 part (50,105)-(50,130)"}},
  };
  for (const DragRow& row : rows) {
    SCOPED_TRACE(row.name);
    Press(kX, row.from);
    MoveTo(kX, row.to);
    // Drops the requests made by the press and the moves. The release asks for the full range once
    // more, and that is what gets compared.
    Take();
    Release(kX, row.to);
    std::vector<std::string> expected;
    for (std::string s : row.requests) {
      // Replaces the first R only; an expected entry holds one at most.
      if (size_t at = s.find('R'); at != std::string::npos) s.replace(at, 1, std::to_string(right));
      expected.push_back(s);
    }
    EXPECT_EQ(TakeSelecting(), expected);
    pt::testing::AdvanceClock(1000);  // the next press is no double click
  }
}

TEST_F(ListExContent, CopyPutsTheGatheredTextOnTheClipboardAndTellsTheWindow) {
  // A known text beforehand makes a copy that did nothing show up as "before".
  pt::testing::SetClipboardText(u"before");
  Press(kX, ItemY(1));
  MoveTo(kX, ItemY(3));
  Release(kX, ItemY(3));
  window.notes.clear();
  CtrlKey('C');
  EXPECT_EQ(pt::testing::ClipboardText(), u"part of Item 1\nItem 2\npart of Item 3");
  EXPECT_EQ(std::u16string(list->GetLastCopiedText().GetString()),
            u"part of Item 1\nItem 2\npart of Item 3");
  // Maps an item's index to the ranges copied from it. The ranges count within that item's piece
  // and not in the joined text, so each begins at 0: "part of Item 1" has 14 characters and "Item
  // 2" has 6.
  CListUIEx::CopiedParts parts = {{1, {{0, 14}}}, {2, {{0, 6}}}, {3, {{0, 14}}}};
  EXPECT_EQ(list->GetLastCopiedParts(), parts);
  EXPECT_EQ(CopyNotes(), std::vector<std::string>{"ExtendedListCopiedTextChanged 0 0"});
  EXPECT_EQ(pt::testing::LiveGlobalBlocks(), 1u)
      << "only the clipboard's text: its narrow forms are made when first asked for";
}

TEST_F(ListExContent, CtrlASelectsEveryItemAndCtrlCCopiesThemAll) {
  // A click gives the list the focus it needs for the keys, and Take() then drops the requests it
  // caused.
  Press(kX, ItemY(0));
  Release(kX, ItemY(0));
  Take();
  CtrlKey('A');
  EXPECT_EQ(Take(), Each(0, 4, "whole")) << "the items in view";
  // The text is gathered from the items themselves, so those not yet told of the selection have to
  // be told before the copy. Items 0-4 already know and are not asked again.
  CtrlKey('C');
  EXPECT_EQ(Take(), Each(5, 9, "whole")) << "the others, before the copy gathers them";
  std::u16string text;
  for (int i = 0; i < 10; ++i)
    text += (i ? u"\nItem " : u"Item ") + pt::Utf8ToUtf16(std::to_string(i));
  EXPECT_EQ(pt::testing::ClipboardText(), text);
}

TEST_F(ListExContent, CopyWithNothingSelectedEmptiesTheClipboard) {
  pt::testing::SetClipboardText(u"before");
  Press(kX, ItemY(1));
  Release(kX, ItemY(1));
  // Undoes whatever the click selected but leaves the focus, so the key still reaches the list.
  list->ClearContentSelection();
  window.notes.clear();
  CtrlKey('C');
  // Copying an empty selection is still a copy: it replaces the old text with an empty one and
  // sends the notification.
  EXPECT_EQ(pt::testing::ClipboardText(), u"");
  EXPECT_EQ(CopyNotes(), std::vector<std::string>{"ExtendedListCopiedTextChanged 0 0"});
  EXPECT_EQ(list->GetLastCopiedText().GetLength(), 0);
  EXPECT_TRUE(list->GetLastCopiedParts().empty());
}

TEST_F(ListExContent, CopyThatCannotOpenTheClipboardFreesItsBlock) {
  pt::testing::SetClipboardText(u"someone else's");
  const size_t blocks = pt::testing::LiveGlobalBlocks();
  HWND other = pt::testing::PlainPopup({0, 0, 10, 10});
  // While another window has the clipboard open, the list cannot open it, which forces the copy to
  // fail.
  ASSERT_TRUE(OpenClipboard(other));
  list->SelectAllContent();
  list->CopySelectedContent();
  EXPECT_EQ(pt::testing::LiveGlobalBlocks(), blocks);
  // The failed copy must not close a clipboard it did not open.
  EXPECT_EQ(GetOpenClipboardWindow(), other);
  // Closed before the text is read back below.
  CloseClipboard();
  EXPECT_EQ(pt::testing::ClipboardText(), u"someone else's");
  DestroyWindow(other);
}

TEST_F(ListExContent, KeysIgnoredOrNoContentSelectionMeansNoSelectAllAndNoCopy) {
  struct Row {
    const char* name;
    bool ignoreKeys;
    const char16_t* selectContent;
  };
  const Row rows[] = {
      {"keys ignored", true, u"true"},
      {"content selection off", false, u"false"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetClipboardText(u"before");
    // Each row sets both switches, so the second does not inherit the ignored keys of the first.
    list->SetIgnoreKeys(row.ignoreKeys);
    list->SetAttribute(u"selectcontent", row.selectContent);
    // The list has the focus, so the keys do arrive and are turned down by the setting alone.
    list->SetFocus();
    Take();
    CtrlKey('A');
    CtrlKey('C');
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(pt::testing::ClipboardText(), u"before");
  }
}

struct ReleaseRow {
  const char* name;
  // Milliseconds from the first release to the second; the clock moves by nothing else in between.
  ULONGLONG gap;
  bool word;
};

TEST_F(ListExContent, ASecondReleaseWithin500MsSelectsAWord) {
  const ReleaseRow rows[] = {
      {"500 ms apart is a double click", 500, true},
      {"501 ms apart is not", 501, false},
  };
  for (const ReleaseRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Separates the rows, or the first release of the second row could pair with the last one of
    // the first.
    pt::testing::AdvanceClock(1000);
    Press(kX, ItemY(2));
    Release(kX, ItemY(2));
    pt::testing::AdvanceClock(row.gap);
    // Ten pixels lower than the first press but in the same item, which still counts as a double
    // click.
    Press(kX, ItemY(2, 20));
    Take();
    Release(kX, ItemY(2, 20));
    std::vector<std::string> got = TakeSelecting();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].find("word") != std::string::npos, row.word) << got[0];
  }
}

TEST_F(ListExContent, TheFirstReleaseIsNeverADoubleClick) {
  // A list made when the clock is still near zero: its first release comes before 500 ms.
  CListUIEx* fresh = list;
  TEventUI up;
  up.Type = UIEVENT_BUTTONUP;
  up.pSender = fresh->GetItemAt(2);
  up.ptMouse = {kX, ItemY(2)};
  // 200 is less than 500 ms after zero. If "no release yet" were taken as a release at time 0,
  // this first one would select a word.
  up.dwTimestamp = 200;
  // The positions are written directly in place of a press on item 2, and the release goes
  // straight to the list with its own timestamp.
  CListUIExTestApi::Set(*fresh, {2, 2, 2, -1, -1, -1});
  fresh->DoEvent(up);
  std::vector<std::string> got = TakeSelecting();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].find("word"), std::string::npos) << got[0];
}

TEST_F(ListExContent, ShiftPressExtendsOnlyAnExistingSelection) {
  pt::testing::SetKeyState(VK_SHIFT, true);
  Press(kX, ItemY(2));
  // Shift with nothing to extend acts as a plain press.
  EXPECT_EQ(CListUIExTestApi::Get(*list).selStart, 2) << "a new selection at the hovered item";
  MoveTo(kX, ItemY(3));
  Release(kX, ItemY(3));
  pt::testing::AdvanceClock(1000);
  Take();
  // The selection still starts at (50,110) in item 2, and the press alone extends it to (50,200):
  // item 2 down to its bottom at 140, item 3 whole, and item 4 from its top at 180.
  Press(kX, ItemY(4, 20));
  EXPECT_EQ(TakeSelecting(),
            (std::vector<std::string>{"2 part (50,110)-(" + std::to_string(right) + ",140)",
                                      "3 whole", "4 part (0,180)-(50,200)"}));
  Release(kX, ItemY(4, 20));
  pt::testing::SetKeyState(VK_SHIFT, false);
}

struct AutoScrollRow {
  const char* name;
  int y;  // window y of the pointer while dragging (the list's bottom is at 220)
  UINT interval;
};

TEST_F(ListExContent, DraggingPastTheBottomScrollsAtTheDistancesPace) {
  // Twenty items make 800 in a view of 200, which leaves room to scroll.
  list->RemoveAll();
  AddItems(std::vector<int>(20, 40));
  Layout();
  const AutoScrollRow rows[] = {
      {"5 pixels below scrolls every 50 ms", 225, 50},
      {"20 pixels below scrolls every 10 ms", 240, 10},
      {"at the bottom edge, every 50 ms", 219, 50},
  };
  for (const AutoScrollRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts again from the top, so the earlier scrolling cannot run into the end.
    list->SetScrollPos({0, 0});
    pt::test::UiPump();
    Press(kX, ItemY(3));
    MoveTo(kX, row.y);
    const int start = list->GetScrollPos().cy;
    // One millisecond short of the interval nothing has moved. The next one completes it and
    // scrolls by 10.
    pt::testing::AdvanceClock(row.interval - 1);
    EXPECT_EQ(list->GetScrollPos().cy, start);
    pt::testing::AdvanceClock(1);
    EXPECT_EQ(list->GetScrollPos().cy, start + 10) << "one line";
    Release(kX, row.y);
    // Long enough for two more ticks at 50 ms or ten at 10 ms, had the timer gone on.
    pt::testing::AdvanceClock(100);
    EXPECT_EQ(list->GetScrollPos().cy, start + 10) << "the release stops it";
    pt::testing::AdvanceClock(1000);
  }
}

TEST_F(ListExContent, TheSelectionEndFollowsTheScrollOneItemPerTick) {
  list->RemoveAll();
  AddItems(std::vector<int>(20, 40));
  Layout();
  Press(kX, ItemY(3));
  MoveTo(kX, 225);
  std::vector<int> ends;
  for (int tick = 0; tick < 5; ++tick) {
    pt::testing::AdvanceClock(50);
    // The end is read after each tick. Each tick scrolls by 10, so item 5's bottom, at 260 to
    // begin with, reaches the list's bottom 220 on the fourth; the fifth moves the end on to item
    // 6.
    ends.push_back(CListUIExTestApi::Get(*list).selEnd);
  }
  // Item 5 spans 190-230 after three lines: it stays the end until its bottom is inside.
  EXPECT_EQ(ends, (std::vector<int>{4, 5, 5, 5, 6}));
  Release(kX, 225);
}

TEST_F(ListExContent, ATickThatFindsTheButtonUpEndsTheDrag) {
  list->RemoveAll();
  AddItems(std::vector<int>(20, 40));
  Layout();
  Press(kX, ItemY(3));
  MoveTo(kX, 240);
  pt::testing::AdvanceClock(10);
  const int scrolled = list->GetScrollPos().cy;
  ASSERT_GT(scrolled, 0);
  // The button came up without the window hearing it (another program took the mouse).
  pt::testing::SetKeyState(VK_LBUTTON, false);
  pt::testing::AdvanceClock(10);
  EXPECT_FALSE(CListUIExTestApi::IsSelecting(*list));
  // A later press elsewhere must not bring the old drag back to life.
  pt::testing::SetKeyState(VK_LBUTTON, true);
  // Ten ticks' worth of time at this distance. An unchanged scroll position shows that the timer
  // has stopped, not just skipped one tick.
  pt::testing::AdvanceClock(100);
  EXPECT_EQ(list->GetScrollPos().cy, scrolled);
  pt::testing::SetKeyState(VK_LBUTTON, false);
}

TEST_F(ListExContent, FocusElsewhereClearsTheSelectionFocusInsideKeepsIt) {
  Press(kX, ItemY(1));
  MoveTo(kX, ItemY(2));
  Release(kX, ItemY(2));
  Take();
  // An item is a child of the list, so the focus has not left it, and no item is told anything.
  list->GetItemAt(3)->SetFocus();
  pt::test::UiPump();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(CListUIExTestApi::Get(*list).appliedFirst, 1) << "focus inside the list keeps it";

  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_outside"));
  // All the items in view are told to clear, including 0, 3 and 4, which showed nothing.
  EXPECT_EQ(Take(), Each(0, 4, "clear")) << "the items in view";
  EXPECT_EQ(CListUIExTestApi::Get(*list).appliedFirst, -1);
}

struct RangeRow {
  const char* name;
  // A start and an end of -1 mean no selection. When the start is greater than the end, the
  // selection runs upwards.
  tagContentSelect request;
  int start;
  int end;
  bool all;  // every item in view asked for all of itself
};

// The other fields stay zero, so neither bWhole nor bClear overrides the points.
tagContentSelect Points(int y1, int y2) {
  tagContentSelect r{};
  r.ptStart = {kX, y1};
  r.ptEnd = {kX, y2};
  return r;
}

// The edges themselves are outside: a range ending at 20 is still above the list, and one starting
// at 220 is below it. From 0 to item 2 gives 0 and 2; from 400 up to item 3 keeps its direction as
// 9 and 3. A range across the whole list becomes 0 to 9 in either direction.
TEST_F(ListExContent, ARangeFromOutsideIsClampedToTheList) {
  tagContentSelect whole{};
  whole.bWhole = true;
  tagContentSelect clear{};
  clear.bClear = true;
  // The list spans 20-220; its ten items 20-420, the last five below the view.
  const RangeRow rows[] = {
      {.name = "whole", .request = whole, .start = 0, .end = 9, .all = true},
      {.name = "clear", .request = clear, .start = -1, .end = -1, .all = false},
      {.name = "both above", .request = Points(5, 20), .start = -1, .end = -1, .all = false},
      {.name = "both below", .request = Points(220, 300), .start = -1, .end = -1, .all = false},
      {.name = "from above into item 2",
       .request = Points(0, ItemY(2)),
       .start = 0,
       .end = 2,
       .all = false},
      {.name = "from item 2 to below",
       .request = Points(ItemY(2), 400),
       .start = 2,
       .end = 9,
       .all = false},
      {.name = "from above to below", .request = Points(0, 400), .start = 0, .end = 9, .all = true},
      {.name = "upwards from below to item 3",
       .request = Points(400, ItemY(3)),
       .start = 9,
       .end = 3,
       .all = false},
      {.name = "upwards from item 3 to above",
       .request = Points(ItemY(3), 0),
       .start = 3,
       .end = 0,
       .all = false},
      {.name = "upwards from below to above",
       .request = Points(400, 0),
       .start = 0,
       .end = 9,
       .all = true},
  };
  for (const RangeRow& row : rows) {
    SCOPED_TRACE(row.name);
    list->ClearContentSelection();
    // The "clear" requests of the line above must not be counted with those of the range.
    Take();
    list->SelectContentRange(row.request);
    CListUIExTestApi::Positions p = CListUIExTestApi::Get(*list);
    EXPECT_EQ(p.selStart, row.start);
    EXPECT_EQ(p.selEnd, row.end);
    std::vector<std::string> got = Take();
    int wholes = 0;
    for (const std::string& s : got) wholes += s.find("whole") != std::string::npos;
    // Although ten items are selected, five are in view and can be told at once, so five wholes
    // mean everything.
    EXPECT_EQ(wholes == 5, row.all) << "items 0-4 are in view";
  }
}

// ---- items out of view ---------------------------------------------------------------------
// Twenty items of 40 in a list of 200: five in view at a time; a scroll of 600 shows 15-19.

class ListExContentOutOfView : public ListExContent {
 protected:
  void SetUp() override {
    // The base class fills the list with ten items first; Refill replaces them with the twenty
    // used here.
    ListExContent::SetUp();
    Refill();
  }
  // Fresh items at the top, a second after any earlier release (so no gesture of a row is
  // half of a double click).
  void Refill() {
    list->RemoveAll();
    AddItems(std::vector<int>(20, 40));
    Layout();
    ScrollTo(0);
    pt::testing::AdvanceClock(1000);
    // Comes last, so that requests caused by removing, placing or scrolling the items do not reach
    // the test.
    Take();
  }
  // What the items in view show, "i kind" for each that shows something.
  std::vector<std::string> ShownInView() const {
    int first = -1;
    int last = -1;
    // Both ends stay -1 if the list reports no range, and the loop then does not run.
    list->GetVisibleItemsRange(first, last);
    std::vector<std::string> out;
    for (int i = first; i >= 0 && i <= last; ++i)
      if (!Shows(i).empty()) out.push_back(std::to_string(i) + " " + Shows(i));
    return out;
  }
  void SelectAllFromItem(int i) {
    // The click gives the list the focus, without which Ctrl+A would not reach it.
    ClickItem(i);
    CtrlKey('A');
  }
};

struct GestureRow {
  const char* name;
  // Run after Refill, so the item positions inside it are worked out against the fresh list.
  std::function<void()> select;
  std::vector<std::string> expected;
};

// `expected` stays empty here, because both gestures lead to the same result: items 10-14 lie
// strictly inside the selection either way.
TEST_F(ListExContentOutOfView, AnItemScrolledIntoViewShowsTheSelectionItFallsIn) {
  const GestureRow rows[] = {
      {"select all", [this] { SelectAllFromItem(0); }, {}},
      {"a click, and a shift-click below the view",
       [this] {
         ClickItem(1);
         ScrollTo(600);
         ShiftClickItem(18);
       },
       {}},
  };
  for (const GestureRow& row : rows) {
    SCOPED_TRACE(row.name);
    Refill();
    row.select();
    ScrollTo(0);
    Take();
    // A scroll of 400 puts item 10 at the top, since 400 / 40 = 10. The jump passes over items 5-9
    // without bringing them into view, so they have not been told of a selection they belong to.
    ScrollTo(400);
    EXPECT_EQ(ShownInView(), Each(10, 14, "whole"));
    EXPECT_EQ(Take(), Each(10, 14, "whole")) << "told as they came into view";
    for (int i = 5; i < 10; ++i) EXPECT_EQ(Shows(i), "") << i << " was never in view";
  }
}

TEST_F(ListExContentOutOfView, WhatAnItemShowedIsClearedWhenItComesBackAfterAClickElsewhere) {
  const GestureRow rows[] = {
      {"select all", [this] { SelectAllFromItem(0); }, Each(0, 4, "clear")},
      {"a drag over items 1-3",
       [this] {
         Press(kX, ItemY(1));
         MoveTo(kX, ItemY(3));
         Release(kX, ItemY(3));
       },
       Each(1, 3, "clear")},
  };
  for (const GestureRow& row : rows) {
    SCOPED_TRACE(row.name);
    Refill();
    row.select();
    ScrollTo(600);
    // Replaces the selection while the items that showed the old one are out of view. They keep
    // showing it until they come back, and are cleared then.
    ClickItem(17);
    EXPECT_EQ(ShownInView(), std::vector<std::string>{"17 part"});
    Take();
    ScrollTo(0);
    // After the drag only items 1-3 get a "clear": 0 and 4 come back as well but had shown
    // nothing.
    EXPECT_EQ(Take(), row.expected) << "what they showed, as they come back";
    EXPECT_TRUE(ShownInView().empty());
  }
}

struct AboveRow {
  const char* name;
  std::function<void()> change;
  // Item 2 moves to 5 when three are inserted above it, and to 0 when two are removed.
  int clicked;  // where the clicked item is afterwards
};

TEST_F(ListExContentOutOfView, ItemsComingAndGoingAboveKeepWhatEachShows) {
  const AboveRow rows[] = {
      {"three inserted above",
       [this] {
         // The new items write to the same record as the others. Each goes in at index 0 and
         // pushes all the rest down by one.
         for (int i = 0; i < 3; ++i) list->AddAt(new CTestItem(40, u"new", &requests), 0);
       },
       5},
      {"two removed above",
       [this] {
         list->RemoveAt(0);
         list->RemoveAt(0);
       },
       0},
  };
  for (const AboveRow& row : rows) {
    SCOPED_TRACE(row.name);
    Refill();
    // The last five show all of themselves and scroll out; then item 2 is clicked.
    ScrollTo(600);
    // With the scroll at 600 this marks items 15-19. They leave the view still showing it, so what
    // they have to clear must follow them when their indexes change.
    SelectAllFromItem(17);
    ScrollTo(0);
    ClickItem(2);
    row.change();
    Layout();
    // The range depends on the row: 23 items give 920 - 200 = 720 and 18 give 520, so a fixed 600
    // would miss the last five.
    ScrollTo(list->GetScrollRange().cy);
    EXPECT_TRUE(ShownInView().empty()) << "what the last five showed is cleared";
    ScrollTo(0);
    for (int i = 0; i < list->GetCount(); ++i)
      EXPECT_EQ(Shows(i), i == row.clicked ? "part" : "") << i;
  }
}

TEST_F(ListExContentOutOfView, AHeaderDockedOverTheViewIsToldAsAnItemInView) {
  list->RemoveAll();
  ShowDockedHeaderOverRows();
  ScrollTo(220);  // rows 6-11 in view, header 4 docked at the top above them
  // The rest makes sense only if the header really is docked at the top.
  ASSERT_TRUE(Item(4)->IsDockedAt(true));
  SelectAllFromItem(10);
  // Item 4 lies outside the rows 6-11 scrolled into view, yet the user sees it, so both the
  // selection and its clearing have to reach it at once.
  EXPECT_EQ(Shows(4), "whole");
  ClickItem(9);
  EXPECT_EQ(Shows(4), "");
}

struct CopyRow {
  const char* name;
  std::function<void()> select;
  int first;  // the items copied, the ends as parts unless all is selected
  int last;
  // When set, the first and last items are copied whole as well.
  bool all;
};

TEST_F(ListExContentOutOfView, CopyGathersWhatTheSelectionReachedOutOfView) {
  const CopyRow rows[] = {
      {.name = "a click, and a shift-click below the view",
       .select =
           [this] {
             ClickItem(1);
             ScrollTo(600);
             // Items 5-14 are selected here without having been in view, so the copy has to tell
             // them before it can gather their text.
             ShiftClickItem(18);
           },
       .first = 1,
       .last = 18,
       .all = false},
      {.name = "select all again after a copy and a click elsewhere",
       .select =
           [this] {
             SelectAllFromItem(0);
             CtrlKey('C');
             ScrollTo(600);
             ClickItem(17);  // the last five let go of the selection
             ScrollTo(0);
             // The first copy had told all the items, and the click on 17 then took the selection
             // back from those in view. The second Ctrl+A must not rely on what was told before,
             // or 15-19 would be missing from the text.
             CtrlKey('A');
           },
       .first = 0,
       .last = 19,
       .all = true},
  };
  for (const CopyRow& row : rows) {
    SCOPED_TRACE(row.name);
    Refill();
    row.select();
    CtrlKey('C');
    std::u16string text;
    for (int i = row.first; i <= row.last; ++i) {
      // For the first row this gives "part of Item 1", then "Item 2" to "Item 17", then "part of
      // Item 18", joined by line breaks.
      const bool part = !row.all && (i == row.first || i == row.last);
      text += (text.empty() ? u"" : u"\n") + std::u16string(part ? u"part of " : u"") + u"Item " +
              pt::Utf8ToUtf16(std::to_string(i));
    }
    EXPECT_EQ(pt::testing::ClipboardText(), text);
  }
}

// Goes by the items' positions and not by the view: 420 is far below the list's bottom at 220 and
// still finds item 9. A shared edge belongs to the lower item, so 60 gives 1, while the last item
// keeps its bottom edge and 421 gives -1.
TEST_F(ListExContent, ItemAtPointByItsBand) {
  struct Row {
    const char* name;
    int y;
    int index;
  };
  const Row rows[] = {
      {"above the first", 19, -1}, {"first item's top", 20, 0},    {"inside item 4", 190, 4},
      {"a shared edge", 60, 1},    {"last item's bottom", 420, 9}, {"below the last", 421, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(list->GetItemIndexAtPoint({kX, row.y}), row.index);
  }
}

}  // namespace
