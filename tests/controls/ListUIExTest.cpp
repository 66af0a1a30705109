// The extended list in a real window: positions that follow their items, the anchor,
// docked headers, the visible range and its cache, auto height, attributes, named objects.

#include <gtest/gtest.h>

#include <pthread.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ListUIExTestApi.h"
#include "ListUIExTestWindow.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "controls/ListUIExTestApi.h"

using namespace DuiLib;
using listex_test::CTestItem;
using listex_test::ListExFixture;
using Positions = CListUIExTestApi::Positions;

namespace {

// Turns six numbers into one line of text so that a failed comparison prints the whole state by
// name. A position of -1 means none, as the rows with no range or no hovered item show.
std::string Str(const Positions& p) {
  return "sel " + std::to_string(p.selStart) + ".." + std::to_string(p.selEnd) + ", hover " +
         std::to_string(p.hover) + ", applied " + std::to_string(p.appliedFirst) + ".." +
         std::to_string(p.appliedLast) + ", anchor " + std::to_string(p.anchor);
}

// The items' texts in order, "Item " left out.
std::string Texts(CListUIEx* list) {
  // The cast is unchecked, so the list may hold nothing but CTestItem objects when this is called.
  std::string out;
  for (int i = 0; i < list->GetCount(); ++i) {
    std::string text = pt::Utf16ToUtf8(static_cast<CTestItem*>(list->GetItemAt(i))->Text());
    // Only a prefix at position 0 is cut, so "Item 3" becomes "3" while "new" stays whole and
    // marks an inserted item in the expected order.
    if (text.rfind("Item ", 0) == 0) text.erase(0, 5);
    out += (i ? "," : "") + text;
  }
  return out;
}

// Gives the tests below their suite name. The window, the list pointer and helpers such as Layout,
// AddItems and RelativePos come from the base fixture.
class ListEx : public ListExFixture {};

// ---- stored positions ----------------------------------------------------------------------

struct PositionRow {
  const char* name;
  // Written straight into the list, so a row can start from a state such as a reversed selection
  // without clicking its way there.
  Positions before;
  // Runs exactly one edit. It takes the list as a parameter and captures nothing, so the rows can
  // be built before the items exist.
  std::function<void(CListUIEx*)> change;
  const char* order;  // the items' original numbers afterwards
  // Expected right after the edit, with no layout in between.
  Positions after;
};

// An insertion at or before a position moves it up by one, and a removal before it moves it down.
// Removing the item itself differs by field: the hover becomes -1, a range shrinks to its
// remaining items or to -1..-1, and the anchor steps to the item before but not below 0. With the
// usual 2..5, hover 3 and anchor 3, RemoveAt(3) gives 2..4, -1 and 2.
TEST_F(ListEx, StoredPositionsFollowTheirItems) {
  // The order is selection start and end, hover, applied first and last, then anchor. Hover and
  // anchor both sit on 3, inside the range, so one edit can show how differently they react.
  const Positions usual{2, 5, 3, 2, 5, 3};
  const PositionRow rows[] = {
      {.name = "Add at the end",
       .before = usual,
       .change = [](CListUIEx* l) { l->Add(new CTestItem(20, u"new", nullptr)); },
       .order = "0,1,2,3,4,5,6,7,new",
       .after = usual},
      {.name = "AddAt 0 shifts all",
       .before = usual,
       .change = [](CListUIEx* l) { l->AddAt(new CTestItem(20, u"new", nullptr), 0); },
       .order = "new,0,1,2,3,4,5,6,7",
       .after = {3, 6, 4, 3, 6, 4}},
      {.name = "AddAt 3 shifts 3 and after",
       .before = usual,
       .change = [](CListUIEx* l) { l->AddAt(new CTestItem(20, u"new", nullptr), 3); },
       .order = "0,1,2,new,3,4,5,6,7",
       .after = {2, 6, 4, 2, 6, 4}},
      {.name = "RemoveAt before the range",
       .before = usual,
       .change = [](CListUIEx* l) { l->RemoveAt(1); },
       .order = "0,2,3,4,5,6,7",
       .after = {1, 4, 2, 1, 4, 2}},
      {.name = "RemoveAt inside the range",
       .before = usual,
       .change = [](CListUIEx* l) { l->RemoveAt(4); },
       .order = "0,1,2,3,5,6,7",
       .after = {2, 4, 3, 2, 4, 3}},
      {.name = "RemoveAt the hovered and anchored item",
       .before = usual,
       .change = [](CListUIEx* l) { l->RemoveAt(3); },
       .order = "0,1,2,4,5,6,7",
       .after = {2, 4, -1, 2, 4, 2}},
      {.name = "RemoveAt after the range",
       .before = usual,
       .change = [](CListUIEx* l) { l->RemoveAt(7); },
       .order = "0,1,2,3,4,5,6",
       .after = usual},
      {.name = "Remove the low end",
       .before = usual,
       .change = [](CListUIEx* l) { l->Remove(l->GetItemAt(2)); },
       .order = "0,1,3,4,5,6,7",
       .after = {2, 4, 2, 2, 4, 2}},
      {.name = "Remove keeps a reversed pair's order",
       .before = {5, 2, 3, 5, 2, -1},
       .change = [](CListUIEx* l) { l->Remove(l->GetItemAt(0)); },
       .order = "1,2,3,4,5,6,7",
       .after = {4, 1, 2, 4, 1, -1}},
      {.name = "Remove the only item of the range",
       .before = {4, 4, 6, 4, 4, -1},
       .change = [](CListUIEx* l) { l->RemoveAt(4); },
       .order = "0,1,2,3,5,6,7",
       .after = {-1, -1, 5, -1, -1, -1}},
      {.name = "Remove the last item while it is hovered",
       .before = {-1, -1, 7, -1, -1, -1},
       .change = [](CListUIEx* l) { l->RemoveAt(7); },
       .order = "0,1,2,3,4,5,6",
       .after = {-1, -1, -1, -1, -1, -1}},
      {.name = "Remove anchored item 0 keeps the anchor on 0",
       .before = {-1, -1, -1, -1, -1, 0},
       .change = [](CListUIEx* l) { l->RemoveAt(0); },
       .order = "1,2,3,4,5,6,7",
       .after = {-1, -1, -1, -1, -1, 0}},
      {.name = "SetItemIndex forward 2 to 5",
       .before = {2, 5, 3, 4, 5, 3},
       .change = [](CListUIEx* l) { l->SetItemIndex(l->GetItemAt(2), 5); },
       .order = "0,1,3,4,5,2,6,7",
       .after = {5, 4, 2, 3, 4, 2}},
      {.name = "SetItemIndex back 5 to 2",
       .before = {2, 5, 3, 4, 5, 3},
       .change = [](CListUIEx* l) { l->SetItemIndex(l->GetItemAt(5), 2); },
       .order = "0,1,5,2,3,4,6,7",
       .after = {3, 2, 4, 5, 2, 4}},
      {.name = "SetItemIndex to its own place",
       .before = usual,
       .change = [](CListUIEx* l) { l->SetItemIndex(l->GetItemAt(4), 4); },
       .order = "0,1,2,3,4,5,6,7",
       .after = usual},
      {.name = "RemoveAll",
       .before = usual,
       .change = [](CListUIEx* l) { l->RemoveAll(); },
       .order = "",
       .after = {}},
  };
  // A move is not a removal followed by an insertion: the positions travel with their items.
  // Moving item 2 to place 5 takes selection start 2 to 5, while the old 5 becomes 4 and the hover
  // goes from 3 to 2, which leaves the pair reversed as 5..4.
  for (const PositionRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what the row before left behind, so the eight items start with their original numbers
    // again.
    list->RemoveAll();
    for (int i = 0; i < 8; ++i) {
      std::u16string n = std::u16string(1, static_cast<char16_t>(u'0' + i));
      auto* item = new CTestItem(30, u"Item " + n, nullptr);
      // The name is lower case and the text is upper case, so Texts, which reads the text, cannot
      // match the name by mistake.
      item->SetName((u"item " + n).c_str());
      list->Add(item);
    }
    Layout();
    // Set comes after the items are added and laid out, because adding would already move the
    // positions.
    CListUIExTestApi::Set(*list, row.before);
    row.change(list);
    // The order is checked apart from the positions, so a failure tells whether the edit itself or
    // only the bookkeeping went wrong.
    EXPECT_EQ(Texts(list), row.order);
    EXPECT_EQ(Str(CListUIExTestApi::Get(*list)), Str(row.after));
  }
}

// ---- anchor --------------------------------------------------------------------------------

struct AnchorRow {
  const char* name;
  int index;
  int mode;
  // When false, no distance is passed on purpose and the list measures where the item stands now.
  // When true, offset is used as given, even if it is 0.
  bool offsetGiven;
  // Its meaning depends on the mode. Modes 2 and 3 count up from the bottom edge, mode 5 counts
  // from the top edge with negative values going down, and mode 6 packs two margins, the top one
  // in the high 16 bits and the bottom one in the low 16.
  int offset;
  int top;  // of the anchored item relative to the list, after three items came in above
};

// The expected tops follow from a view of 200 and items of 40. Mode 2 with 30 gives 200 - 30 =
// 170, mode 3 with 10 gives 200 - 10 - 40 = 150, mode 5 with -60 gives 60 - 40 = 20, and mode 7
// gives (200 - 40) / 2 = 80. Mode 6 moves the item just far enough, to 200 - 40 = 160, or 152 with
// a bottom margin of 8. Its top margin of 12 changes nothing when the item comes in from below.
TEST_F(ListEx, AnchorHoldsItsItemAcrossInsertionsAbove) {
  // Twenty items of 40 pixels in a list 200 high; item 10 starts at 400.
  const AnchorRow rows[] = {
      {.name = "mode 1 keeps a visible item where it was",
       .index = 2,
       .mode = 1,
       .offsetGiven = false,
       .offset = 0,
       .top = 80},
      {.name = "mode 2, measured",
       .index = 3,
       .mode = 2,
       .offsetGiven = false,
       .offset = 0,
       .top = 120},
      {.name = "mode 2, top 30 above the bottom",
       .index = 10,
       .mode = 2,
       .offsetGiven = true,
       .offset = 30,
       .top = 170},
      {.name = "mode 3, bottom 10 above the bottom",
       .index = 10,
       .mode = 3,
       .offsetGiven = true,
       .offset = 10,
       .top = 150},
      {.name = "mode 4, top at the top",
       .index = 10,
       .mode = 4,
       .offsetGiven = true,
       .offset = 0,
       .top = 0},
      {.name = "mode 5, bottom 60 below the top",
       .index = 10,
       .mode = 5,
       .offsetGiven = true,
       .offset = -60,
       .top = 20},
      {.name = "mode 6 brings it into view at the bottom",
       .index = 10,
       .mode = 6,
       .offsetGiven = true,
       .offset = 0,
       .top = 160},
      {.name = "mode 6 with a bottom margin of 8",
       .index = 10,
       .mode = 6,
       .offsetGiven = true,
       .offset = (0 << 16) | 8,
       .top = 152},
      {.name = "mode 6 with a top margin, from below",
       .index = 10,
       .mode = 6,
       .offsetGiven = true,
       .offset = (12 << 16) | 0,
       .top = 160},
      {.name = "mode 7 centres it",
       .index = 10,
       .mode = 7,
       .offsetGiven = true,
       .offset = 0,
       .top = 80},
  };
  for (const AnchorRow& row : rows) {
    SCOPED_TRACE(row.name);
    list->RemoveAll();
    // The view must start at 0, because the measured rows expect items 2 and 3 at 80 and 120
    // before anything is inserted.
    list->SetScrollPos({0, 0});
    AddItems(std::vector<int>(20, 40));
    Layout();
    ASSERT_TRUE(list->AnchorToIndex(row.index, row.mode, row.offsetGiven, row.offset));
    // Applies the anchor once before the insertions, so that the next layout has to hold a settled
    // place and not reach it for the first time.
    Layout();
    // Adds 120 pixels above the anchored item. Item 10 moves from 400 to 520 in the content, and
    // the scroll position has to make up the difference.
    for (int i = 0; i < 3; ++i) list->AddAt(new CTestItem(40, u"above", nullptr), 0);
    Layout();
    // The three insertions at 0 raised the item's index by 3, so this is still the item that was
    // anchored.
    EXPECT_EQ(RelativePos(row.index + 3).top, row.top);
    EXPECT_TRUE(list->IsAnchoredTo(list->GetItemAt(row.index + 3)));
  }
}

// Valid modes run from 1 to 7 and valid indexes from 0 to the count minus 1. Mode 1 keeps the item
// where it is and so takes no offset.
TEST_F(ListEx, AnchorRefusesWhatItCannotHold) {
  AddItems({40, 40, 40});
  Layout();
  EXPECT_FALSE(list->AnchorToIndex(1, 1, true, 0)) << "mode 1 with an offset";
  EXPECT_FALSE(list->AnchorToIndex(1, 8, false, 0));
  EXPECT_FALSE(list->AnchorToIndex(1, 0, true, 0));
  EXPECT_FALSE(list->AnchorToIndex(3, 4, true, 0)) << "no item at 3";
  EXPECT_FALSE(list->AnchorToControl(nullptr, 4, true, 0));
  // A refused call leaves no half-set anchor behind.
  EXPECT_FALSE(list->GetAnchor().active);

  // Modes 6 and 7 ask for a layout even without an offset.
  for (int mode : {6, 7}) {
    SCOPED_TRACE(mode);
    // Clears the request for a layout that the pass before left, since otherwise the check after
    // the call would hold without the call doing anything.
    Layout();
    ASSERT_FALSE(list->IsUpdateNeeded());
    EXPECT_TRUE(list->AnchorToIndex(mode == 6 ? 1 : 2, mode, false, 0));
    EXPECT_TRUE(list->IsUpdateNeeded());
  }
}

TEST_F(ListEx, AnchoredControlThatIsDestroyedDropsTheAnchor) {
  AddItems(std::vector<int>(20, 40));
  Layout();
  // The raw pointer is kept because the index alone would name another item once this one is
  // removed.
  CControlUI* target = list->GetItemAt(6);
  ASSERT_TRUE(list->AnchorToControl(target, 4, true, 0));
  Layout();
  // Shows that the anchor really held before the removal, so the inactive anchor below is the
  // result of the removal.
  EXPECT_EQ(RelativePos(6).top, 0);
  EXPECT_TRUE(list->IsAnchoredTo(target));
  list->Remove(target);
  Layout();  // a removed item is destroyed when the window delivers its posted work
  EXPECT_FALSE(list->GetAnchor().active);
  Layout();  // nothing left to apply
}

TEST_F(ListEx, UserScrollDropsTheAnchorUnlessAutoAnchor) {
  AddItems(std::vector<int>(20, 40));
  Layout();
  ASSERT_TRUE(list->AnchorToIndex(5, 4, true, 0));
  Layout();
  // A scroll step counts as the user's own wish. If the anchor stayed, the next layout would pull
  // the view back to item 5.
  list->LineDown();
  pt::test::UiPump();
  EXPECT_FALSE(list->GetAnchor().active);

  // With this switch on, a scroll sets a new anchor where it would otherwise leave none.
  list->SetAttribute(u"autovanchor", u"true");
  list->LineDown();
  pt::test::UiPump();
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  // Asserted and not merely expected, because the index below means something only while an anchor
  // is active.
  ASSERT_TRUE(list->GetAnchor().active);
  EXPECT_EQ(list->GetAnchor().index, last) << "the last visible item holds the view";
}

// ---- docking -------------------------------------------------------------------------------

struct DockRow {
  const char* name;
  // The text goes to the "dockitem" attribute as it is, so a row can name one edge or both,
  // separated by a comma.
  const char* mode;
  // Decides the tie when a header's bottom lies exactly on the bottom edge of the view: it counts
  // as docked only when this is true.
  bool inclusive;
  int scroll;
  // Tops of the headers (items 0, 4, 8, 12, 16) relative to the list, and their flags:
  // 't' docked at the top, 'b' at the bottom, '-' neither.
  std::vector<int> tops;
  // One character for each header, in the same order as tops. A header that is pushed away by its
  // neighbour counts as not docked, although it is not at its natural place either.
  const char* flags;
};

// Headers of 20 at 0, 4, 8, 12 and 16 between items of 40: 700 pixels in a view of 200.
TEST_F(ListEx, DockedHeadersStickToTheirEdges) {
  // Undocked, the headers start at 0, 140, 280, 420 and 560 less the scroll. At 150 the second
  // stands at -10, so top single holds it at 0. At 270 the third stands at 10 and leaves the
  // second only -10. With bottom multi at 0 the last three fill 140 to 200, so the header ending
  // at 160 is covered and docks too, at 120. At 380 the last one spans 180 to 200, exactly at the
  // edge.
  const DockRow rows[] = {
      {.name = "top single: the last header above the top sticks",
       .mode = "top_single",
       .inclusive = false,
       .scroll = 150,
       .tops = {-150, 0, 130, 270, 410},
       .flags = "-t---"},
      {.name = "top single: the next header pushes it up",
       .mode = "top_single",
       .inclusive = false,
       .scroll = 270,
       .tops = {-270, -10, 10, 150, 290},
       .flags = "-----"},
      {.name = "top multi: every header above stacks",
       .mode = "top_multi",
       .inclusive = false,
       .scroll = 150,
       .tops = {0, 20, 130, 270, 410},
       .flags = "tt---"},
      {.name = "bottom single: the first header below sticks",
       .mode = "bottom_single",
       .inclusive = false,
       .scroll = 0,
       .tops = {0, 140, 180, 420, 560},
       .flags = "--b--"},
      {.name = "bottom single: the header coming in pushes it down",
       .mode = "bottom_single",
       .inclusive = false,
       .scroll = 110,
       .tops = {-110, 30, 170, 190, 450},
       .flags = "-----"},
      {.name = "bottom multi: every header below stacks",
       .mode = "bottom_multi",
       .inclusive = false,
       .scroll = 0,
       .tops = {0, 120, 140, 160, 180},
       .flags = "-bbbb"},
      {.name = "bottom multi: a header ending at the edge stays",
       .mode = "bottom_multi",
       .inclusive = false,
       .scroll = 380,
       .tops = {-380, -240, -100, 40, 180},
       .flags = "-----"},
      {.name = "bottom multi, inclusive: a header ending at the edge docks",
       .mode = "bottom_multi",
       .inclusive = true,
       .scroll = 380,
       .tops = {-380, -240, -100, 40, 180},
       .flags = "----b"},
      {.name = "both edges",
       .mode = "top_single,bottom_multi",
       .inclusive = false,
       .scroll = 150,
       .tops = {-150, 0, 130, 160, 180},
       .flags = "-t-bb"},
  };
  for (const DockRow& row : rows) {
    SCOPED_TRACE(row.name);
    list->RemoveAll();
    list->SetScrollPos({0, 0});
    list->SetInclusiveBottomDocking(row.inclusive);
    CListUIExTestApi::SetDockMode(*list, 0);  // "dockitem" only adds bits
    list->SetAttribute(u"dockitem", pt::Utf8ToUtf16(row.mode).c_str());
    for (int i = 0; i < 20; ++i) {
      // One item at a time, so that the header just added can be docked by its index at once.
      AddItems({i % 4 == 0 ? 20 : 40});
      if (i % 4 == 0) list->AddDockItem(list->GetItemAt(i));
    }
    Layout();
    // The scroll comes after the layout, when the content height of 700 is known and positions up
    // to 500 can be reached.
    list->SetScrollPos({0, row.scroll});
    pt::test::UiPump();
    std::vector<int> tops;
    std::string flags;
    for (int h = 0; h < 5; ++h) {
      tops.push_back(RelativePos(h * 4).top);
      CTestItem* header = Item(h * 4);
      // The top edge is asked first, so a header that claimed both edges would show as 't'.
      flags += header->IsDockedAt(true) ? 't' : header->IsDockedAt(false) ? 'b' : '-';
    }
    EXPECT_EQ(tops, row.tops);
    EXPECT_EQ(flags, row.flags);
  }
}

// The list of docked items holds plain pointers. An entry therefore has to go when its item
// leaves, whether the item is removed through the list or destroyed behind its back.
TEST_F(ListEx, DockedItemsLeaveWhollyAndComeOnlyOnce) {
  AddItems({20, 40, 20, 40});
  CControlUI* header = list->GetItemAt(0);
  list->AddDockItem(header);
  // The second call for the same header and the null below must both leave the list of docked
  // items unchanged.
  list->AddDockItem(header);
  list->AddDockItem(list->GetItemAt(2));
  list->AddDockItem(nullptr);
  EXPECT_EQ(CListUIExTestApi::GetDockItems(*list).size(), 2u)
      << "the same item twice is one docked item";

  list->Remove(header);
  // Checked without a layout, so removing through the list drops the entry at once. The header
  // that was at 2 is now at 1.
  EXPECT_EQ(CListUIExTestApi::GetDockItems(*list), std::vector<CControlUI*>{list->GetItemAt(1)});
  // An item destroyed some other way leaves too: the body drops it without the list.
  CControlUI* other = list->GetItemAt(1);
  // Goes to the body directly, past the list's own Remove. The entry goes only when the item is
  // destroyed, which the following Layout brings about.
  list->GetList()->Remove(other);
  Layout();
  EXPECT_TRUE(CListUIExTestApi::GetDockItems(*list).empty());
  list->SetAttribute(u"dockitem", u"top_single");
  // With docking switched on and the view scrolled, this layout would have to touch a stale entry
  // if there were one.
  list->SetScrollPos({0, 10});
  Layout();  // nothing dangling to lay out
}

TEST_F(ListEx, DockedHeaderCoversTheContentAndIsHitFirst) {
  list->SetAttribute(u"dockitem", u"top_single");
  for (int i = 0; i < 12; ++i) {
    AddItems({i % 4 == 0 ? 20 : 40});
    if (i % 4 == 0) {
      list->AddDockItem(list->GetItemAt(i));
      // Opaque blue for headers and opaque green for the other items, so that each drawn rectangle
      // can be told apart by its colour.
      list->GetItemAt(i)->SetBkColor(0xFF0000C0);
    } else {
      list->GetItemAt(i)->SetBkColor(0xFF00C000);
    }
  }
  Layout();
  // Item 0 would stand at -30 and is docked at 0 to 20. Item 1 spans -10 to 30, so its part from
  // 20 to 30 shows below the header.
  list->SetScrollPos({0, 30});
  Layout();
  ASSERT_TRUE(Item(0)->IsDockedAt(true));
  EXPECT_EQ(RelativePos(0).top, 0);

  // The header is drawn after the items under it.
  std::vector<pt::DisplayItem> drawn = pt::test::UiDisplayList(hwnd);
  int lastHeader = -1;
  int lastItem = -1;
  for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
    const pt::DisplayItem& d = drawn[i];
    if (d.kind != pt::DisplayKind::FillRect || d.rect.top > ListTop() + 10 ||
        d.rect.bottom < ListTop() + 10)
      continue;
    // Both byte orders are accepted for the header's blue. Green sits in the middle byte and reads
    // the same either way.
    if (d.color == RGB(0xC0, 0, 0) || d.color == RGB(0, 0, 0xC0)) lastHeader = i;
    if (d.color == RGB(0, 0xC0, 0)) lastItem = i;
  }
  // A later place in the drawing order means on top. Had no header been drawn at all, lastHeader
  // would still be -1 and the check would fail.
  EXPECT_GT(lastHeader, lastItem);

  // Item 1 lies under the header now; the header takes the click.
  CPaintManagerUI* pm = pt::test::UiManagerOf(hwnd);
  // At 10 the header and item 1 overlap. At 25 only item 1 is left, so the header takes clicks no
  // further than its own height of 20.
  EXPECT_EQ(pm->FindControl(POINT{50, ListTop() + 10}), list->GetItemAt(0));
  EXPECT_EQ(pm->FindControl(POINT{50, ListTop() + 25}), list->GetItemAt(1));
}

TEST_F(ListEx, VisibleRangeIsCachedUntilTheListScrollsOrIsLaidOut) {
  // 7 and 8 are no answer the call could give for an empty list, so finding them unchanged proves
  // that nothing was written.
  int first = 7;
  int last = 8;
  list->GetVisibleItemRange(first, last);
  EXPECT_EQ(first, 7) << "an empty list leaves the outputs";
  EXPECT_EQ(last, 8);
  EXPECT_EQ(CListUIExTestApi::VisibleCache(*list), std::make_pair(-1, -1));

  // The uneven heights put the tops at 0, 40, 70, 120, 160, 220, 260, 290 and 330, so a range
  // worked out from a single item height would come out wrong.
  AddItems({40, 30, 50, 40, 60, 40, 30, 40, 50, 40, 40, 40});
  Layout();
  list->GetVisibleItemRange(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 4) << "items up to 220 of a view of 200";
  EXPECT_EQ(CListUIExTestApi::VisibleCache(*list), std::make_pair(0, 4));

  list->LineDown();  // "listscroll"
  // Checked straight after the scroll, before anything asks for the range again, because asking
  // would fill the cache anew.
  EXPECT_EQ(CListUIExTestApi::VisibleCache(*list), std::make_pair(-1, -1));
  list->SetScrollPos({0, 100});
  // The view now covers 100 to 300. Items that are only partly inside count at both ends. The call
  // also fills the cache, which the next check needs in order to see it emptied.
  list->GetVisibleItemRange(first, last);
  EXPECT_EQ(first, 2) << "70-120";
  EXPECT_EQ(last, 7) << "290-330";
  // A layout empties the cache even when no item has changed, because the places it was worked out
  // from may be different.
  list->NeedUpdate();
  Layout();  // "listupdated"
  EXPECT_EQ(CListUIExTestApi::VisibleCache(*list), std::make_pair(-1, -1));

  // Docked headers narrow the band.
  list->SetAttribute(u"dockitem", u"top_single");
  // Item 2 starts at 70 and is 50 high. With the scroll at 90 it would stand at -20, so it docks
  // and covers 0 to 50.
  list->AddDockItem(list->GetItemAt(2));
  list->SetScrollPos({0, 90});
  Layout();
  int bottom = 0;
  int top = 0;
  // The bottom comes first in the argument list and the top second. Swapping them would still
  // compile, since both are plain int references.
  list->GetVisibleBounds(bottom, top);
  EXPECT_EQ(top, ListTop() + 50) << "below the docked header";
  EXPECT_EQ(bottom, ListTop() + 200);
  list->GetVisibleItemRange(first, last);
  EXPECT_EQ(first, 3) << "item 3 spans 30-70 from the top, under and below the header";
}

// Listeners restart their follow-up work on each change, so a layout that leaves the same
// items at the same places, as another part of the window growing would, tells nothing.
TEST_F(ListEx, TheVisibleRangeIsToldOnlyWhenWhatShowsChanged) {
  AddItems({40, 30, 50, 40, 60, 40, 30, 40, 50, 40, 40, 40});
  Layout();
  // Counts the notes and empties the log in one go, so each call reports only what came since the
  // call before.
  auto told = [this] {
    int n = 0;
    for (const std::string& note : window.notes)
      if (note.rfind("ExtendedListVisibleRangeChanged", 0) == 0) ++n;
    window.notes.clear();
    return n;
  };
  // At least one, because adding items and laying them out may tell more than once. The call also
  // clears the log for the rows.
  EXPECT_GE(told(), 1) << "the first layout";
  struct Row {
    const char* name;
    std::function<void()> change;
    int told;
  };
  // The rows build on each other and must keep this order. The third sets the scroll of 100 that
  // the second has already set, and the last removes item 3, which spans 120 to 160 and so is in
  // view at that scroll.
  const Row rows[] = {
      {"laid out again unchanged", [this] { list->NeedUpdate(); }, 0},
      {"scrolled",
       [this] {
         list->SetScrollPos({0, 100});
       },
       1},
      {"the same scroll again",
       [this] {
         list->SetScrollPos({0, 100});
       },
       0},
      {"an item in view removed", [this] { list->RemoveAt(3); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    Layout();
    EXPECT_EQ(told(), row.told);
  }
}

TEST_F(ListEx, HiddenItemsBeforeAnItemCostNoStack) {
  // Added and laid out while visible, then hidden one after another, so the last item is left as
  // the only visible one.
  AddItems(std::vector<int>(3000, 10));
  Layout();
  for (int i = 0; i < 2999; ++i) list->GetItemAt(i)->SetVisible(false);
  Layout();
  // On a thread with a small stack: one frame per hidden item would not fit.
  struct Call {
    CListUIEx* list;
    // Starts at a value that is not the expected -1, so a thread that never stored its result
    // cannot pass.
    int place = 99;
  } call{list};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // 64 KB over almost 3000 hidden items leaves about 21 bytes for each, less than a stack frame
  // needs. A walk that recursed would run off the stack, and only a loop gets through.
  pthread_attr_setstacksize(&attr, 64 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* p) -> void* {
                  auto* c = static_cast<Call*>(p);
                  // Item 2998 is hidden and so are all the items before it. The search finds no
                  // visible item to place it by and gives -1.
                  c->place = CListUIExTestApi::ItemPlace(*c->list, 2998);
                  return nullptr;
                },
                &call),
            0);
  // The join has to come before call.place is read, and before call, which lives on this
  // function's stack, goes away.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(call.place, -1);
}

TEST_F(ListEx, AnItemPartlyAboveTheListAsksToRepaintOnlyItsPartInside) {
  AddItems(std::vector<int>(10, 40));
  Layout();
  list->SetScrollPos({0, 30});  // item 0 now reaches 10 pixels above the list, over the button
  Layout();
  // Makes sure that the item really sticks out above the list. Without that, the check of the
  // update rectangle's top would prove nothing.
  ASSERT_LT(list->GetItemAt(0)->GetPos().top, ListTop());
  // Empties the update region first, so that what is read back comes from the Invalidate call
  // alone.
  ASSERT_TRUE(ValidateRect(hwnd, nullptr));
  list->GetItemAt(0)->Invalidate();
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  // The item spans -30 to 10 relative to the list, and only 0 to 10 may be marked. The controls
  // above would otherwise be painted again with each change of a half-hidden item.
  EXPECT_EQ(update.top, ListTop()) << "the button above is not repainted";
  EXPECT_EQ(update.bottom, list->GetItemAt(0)->GetPos().bottom);
}

TEST_F(ListEx, AutoHeightFollowsTheItems) {
  auto* grown = dynamic_cast<CListUIEx*>(pt::test::UiFindControl(hwnd, u"list_attrs"));
  ASSERT_TRUE(grown);
  ASSERT_TRUE(grown->IsAutoHeight());
  for (int h : {30, 50, 20}) grown->Add(new CTestItem(h, u"grown", nullptr));
  // Padding above and below an item adds to the height, here 4 + 6 on top of the item's own 50.
  grown->GetItemAt(1)->SetPadding({0, 4, 0, 6});
  auto* floating = new CTestItem(500, u"float", nullptr);
  // A floating item takes no room in the flow, so its 500 must not show up in the sum.
  floating->SetFloat(true);
  grown->Add(floating);
  Layout();
  // The sum is 110. Hiding the item of 20 further down takes it to 90, so hidden items do not
  // count either.
  EXPECT_EQ(grown->GetFixedHeight(true), 30 + 4 + 50 + 6 + 20);
  // Measuring the same height again must not ask for one more pass of the whole window
  // (that pass would measure again and ask again, on every paint).
  CPaintManagerUI* pm = pt::test::UiManagerOf(hwnd);
  ASSERT_TRUE(pm);
  pm->UpdateLayout();
  // The manager and the root keep separate flags, and either one left set would start another
  // pass.
  EXPECT_FALSE(pm->IsUpdateNeeded());
  EXPECT_FALSE(pm->GetRoot()->IsUpdateNeeded());
  grown->GetItemAt(2)->SetVisible(false);
  Layout();
  EXPECT_EQ(grown->GetFixedHeight(true), 30 + 4 + 50 + 6);
}

TEST_F(ListEx, AttributesOfTheLayoutAndBadValues) {
  auto* attrs = dynamic_cast<CListUIEx*>(pt::test::UiFindControl(hwnd, u"list_attrs"));
  ASSERT_TRUE(attrs);
  // These values come from the layout the window was built from, where list_attrs sets the
  // attributes. The fixture's own list shows a height of 10 beside it.
  EXPECT_FALSE(CListUIExTestApi::IsSelectContent(*attrs));
  EXPECT_EQ(CListUIExTestApi::GetDockMode(*attrs),
            CListUIEx::kDockTopMulti | CListUIEx::kDockBottomSingle);
  EXPECT_TRUE(CListUIExTestApi::IsAutoAnchor(*attrs));
  EXPECT_TRUE(CListUIExTestApi::IsSelectInvisibleItems(*attrs));
  EXPECT_FALSE(CListUIExTestApi::IsEnsureSelectedItemVisible(*attrs));
  EXPECT_EQ(attrs->GetItemHeight(), 24);
  EXPECT_EQ(list->GetItemHeight(), 10);

  struct Row {
    const char* name;
    const char16_t* attr;
    const char16_t* value;
    // The dock mode is a set of bits. For one edge, multi takes the place of single, so
    // "top_single|top_multi" leaves 16 alone. The two edges combine, which makes 33, or 32 + 1.
    // Words can be separated by a bar, a space or a comma.
    int dockMode;
    bool selectInvisible;
    int itemHeight;
    // Only values that are not a plain number of 0 or more are logged. An unknown word for
    // "dockitem" is passed over without a line about the scroll speed.
    bool logged;
  };
  const Row rows[] = {
      {.name = "one edge's multi replaces its single",
       .attr = u"dockitem",
       .value = u"top_single|top_multi",
       .dockMode = 16,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = false},
      {.name = "both edges",
       .attr = u"dockitem",
       .value = u"bottom_multi top_single",
       .dockMode = 33,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = false},
      {.name = "unknown words",
       .attr = u"dockitem",
       .value = u"sideways",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = false},
      {.name = "select invisible",
       .attr = u"can_select_when_not_visble",
       .value = u"true",
       .dockMode = 0,
       .selectInvisible = true,
       .itemHeight = 10,
       .logged = false},
      {.name = "scroll speed",
       .attr = u"scrollspeed",
       .value = u"16",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 16,
       .logged = false},
      {.name = "a scroll speed that is no number",
       .attr = u"scrollspeed",
       .value = u"fast",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = true},
      {.name = "a scroll speed with a unit",
       .attr = u"scrollspeed",
       .value = u"12px",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = true},
      {.name = "a negative scroll speed",
       .attr = u"scrollspeed",
       .value = u"-3",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = true},
      {.name = "an empty scroll speed",
       .attr = u"scrollspeed",
       .value = u"",
       .dockMode = 0,
       .selectInvisible = false,
       .itemHeight = 10,
       .logged = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new control for each row, because dock bits add up and the select switch stays on, so a
    // shared one would carry them into the next row.
    auto* fresh = static_cast<CListUIEx*>(CreateCommonControl(u"ListEx"));
    ASSERT_TRUE(fresh);
    // A known height to start from. A refused value such as "12px" must leave this 10 in place and
    // not read the 12 in front of the unit.
    fresh->SetItemHeight(10);
    // The log is shared, so lines from earlier rows would otherwise count for this one.
    pt::ClearDebugLog();
    fresh->SetAttribute(row.attr, row.value);
    EXPECT_EQ(CListUIExTestApi::GetDockMode(*fresh), row.dockMode);
    EXPECT_EQ(CListUIExTestApi::IsSelectInvisibleItems(*fresh), row.selectInvisible);
    EXPECT_EQ(fresh->GetItemHeight(), row.itemHeight);
    bool logged = false;
    for (const std::string& line : pt::DebugLog())
      logged |= line.find("scrollspeed") != std::string::npos;
    EXPECT_EQ(logged, row.logged);
    // "false" never takes the switch back.
    fresh->SetAttribute(u"can_select_when_not_visble", u"false");
    EXPECT_EQ(CListUIExTestApi::IsSelectInvisibleItems(*fresh), row.selectInvisible);
    // The control was never added to a container, so nobody else deletes it.
    delete fresh;
  }
}

TEST_F(ListEx, LayoutClassNamesMapToNewControls) {
  // Class names match without regard to case, at least for these two spellings.
  for (const char16_t* name : {u"ListEx", u"listex"}) {
    CControlUI* made = CreateCommonControl(name);
    EXPECT_TRUE(dynamic_cast<CListUIEx*>(made)) << pt::Utf16ToUtf8(name);
    delete made;
  }
  // The factory answers only for its own classes. Null stands for a name it does not know and for
  // a null name alike.
  EXPECT_EQ(CreateCommonControl(u"List"), nullptr) << "the library's own class";
  EXPECT_EQ(CreateCommonControl(u"Nope"), nullptr);
  EXPECT_EQ(CreateCommonControl(nullptr), nullptr);
}

// Writes its name into a log when it is deleted, which makes the moment and the order of deletion
// visible. The log is borrowed and has to outlive the object.
class CountedObject : public CListUIEx::NamedObject {
 public:
  CountedObject(std::vector<std::string>* log, std::string name)
      : m_log(log), m_name(std::move(name)) {}
  ~CountedObject() override { m_log->push_back(m_name); }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

TEST_F(ListEx, NamedObjectsAreKeptReplacedAndDeletedAfterTheItems) {
  AddItems({20, 20});
  auto* first = new CountedObject(&destroyed, "first");
  list->SetNamedObject(u"CTestItem", first);
  // Setting the object that is already there must not delete it first, or the list would be left
  // holding a dead pointer.
  list->SetNamedObject(u"CTestItem", first);
  EXPECT_TRUE(destroyed.empty()) << "the same object again is kept";
  EXPECT_EQ(list->GetNamedObject(u"CTestItem"), first);
  list->SetNamedObject(u"CTestItem", new CountedObject(&destroyed, "second"));
  // The replaced object is deleted at once, without waiting for a layout, so a caller must not use
  // the old pointer after setting a new object.
  EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
  EXPECT_EQ(list->GetNamedObject(u"Other"), nullptr);

  destroyed.clear();
  auto* root = static_cast<CContainerUI*>(pt::test::UiFindControl(hwnd, u"root"));
  ASSERT_TRUE(root->Remove(list));
  // The pointer is about to dangle, so the fixture's member is cleared before the Layout call that
  // destroys the list.
  list = nullptr;
  EXPECT_TRUE(destroyed.empty()) << "destroyed only when the window delivers its posted work";
  Layout();
  // The items log into the same vector as the objects. They go before the named object, so an item
  // can still reach it while it is being destroyed.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Item 0", "Item 1", "second"}));
}

TEST_F(ListEx, HoverIsToldEvenForTheSameItem) {
  AddItems({40, 40, 40});
  Layout();
  // The layout and the adding leave notes of their own, and the exact comparison below allows none
  // of them.
  window.notes.clear();
  list->OnHoverItemChanged(1);
  list->OnHoverItemChanged(1);
  list->OnHoverItemChanged(2);
  // The first number is the new item and the second the old one, with -1 for none. The repeated 1
  // is told as "1 1" and not swallowed.
  EXPECT_EQ(window.notes, (std::vector<std::string>{"ExtendedListHoverItemChanged 1 -1",
                                                    "ExtendedListHoverItemChanged 1 1",
                                                    "ExtendedListHoverItemChanged 2 1"}));
  // Telling the window about the hover does not by itself mark the item as hot.
  EXPECT_FALSE(Item(1)->IsHot());
}

TEST_F(ListEx, SelectingByKeyboardBringsTheItemIntoView) {
  AddItems(std::vector<int>(20, 40));
  Layout();
  window.notes.clear();
  // The third argument marks the selection as made by keyboard, which IsLatestSelectByKeyboard
  // reports afterwards.
  ASSERT_TRUE(list->SelectItemEx(12, false, true, false));
  Layout();
  // Item 12 spans 480 to 520, so the view scrolls to 320, just far enough to show all of it.
  EXPECT_EQ(RelativePos(12).bottom, 200) << "scrolled into view at the bottom";
  EXPECT_TRUE(Item(12)->IsSelected());
  EXPECT_TRUE(Item(12)->IsHot());
  EXPECT_TRUE(list->IsLatestSelectByKeyboard());
  EXPECT_EQ(window.notes.front(), "itemselect 12 -1");

  EXPECT_TRUE(list->SelectItemEx(12, false, false, false)) << "already selected";
  list->GetItemAt(3)->SetEnabled(false);
  EXPECT_FALSE(list->SelectItemEx(3, false, false, false));
  // A failed selection is not without effect: item 3 is disabled and refused, yet item 12 has
  // already lost its selection.
  EXPECT_EQ(list->GetCurSel(), -1) << "the old selection went first";
  EXPECT_FALSE(Item(12)->IsSelected());
  list->GetItemAt(4)->SetVisible(false);
  EXPECT_FALSE(list->SelectItemEx(4, false, false, false));
  // The same hidden item that was refused above is now accepted, so only this switch made the
  // difference.
  list->SetAttribute(u"can_select_when_not_visble", u"true");
  EXPECT_TRUE(list->SelectItemEx(4, false, false, false));
}

TEST_F(ListEx, WheelScrollsTheListOrItsParent) {
  // Two items of 40 fit into the view of 200.
  AddItems({40, 40});  // nothing to scroll: the bar is hidden
  Layout();
  window.notes.clear();
  pt::testing::MouseWheel(hwnd, 50, 60, -120);
  pt::test::UiPump();
  // Only the start of the note is compared: 1 for down and 0 for up. What follows the number is
  // left open.
  EXPECT_EQ(window.notes.back().rfind("ExtendedListScrollWheel 1 ", 0), 0u) << "a step down";
  pt::testing::MouseWheel(hwnd, 50, 60, 120);
  pt::test::UiPump();
  EXPECT_EQ(window.notes.back().rfind("ExtendedListScrollWheel 0 ", 0), 0u) << "a step up";
  // The wheel is reported even though the list has nowhere to scroll, and the position stays at 0.
  EXPECT_EQ(list->GetScrollPos().cy, 0);

  AddItems(std::vector<int>(20, 40));
  Layout();
  pt::testing::MouseWheel(hwnd, 50, 60, -120);
  pt::test::UiPump();
  EXPECT_GT(list->GetScrollPos().cy, 0);
  const int scrolled = list->GetScrollPos().cy;
  // With this set, the same wheel step that scrolled the list a moment ago leaves its position
  // alone.
  list->SetIgnoreKeys(true);
  pt::testing::MouseWheel(hwnd, 50, 60, -120);
  pt::test::UiPump();
  EXPECT_EQ(list->GetScrollPos().cy, scrolled) << "the starred list passes the wheel on";
}

TEST_F(ListEx, ScrollingTellsTheVisibleItemsFirst) {
  AddItems(std::vector<int>(20, 40));
  Layout();
  // Not followed by a layout or a pump, so the items have to be told within the call itself.
  list->SetScrollPos({0, 40});
  EXPECT_EQ(Item(0)->StartScrollCount(), 1);
  EXPECT_EQ(Item(4)->StartScrollCount(), 1);
  // Item 5 spans 200 to 240 and only touches the bottom edge, so it was not visible. It comes into
  // view through this scroll, but the call goes to what showed before.
  EXPECT_EQ(Item(5)->StartScrollCount(), 0) << "out of view before the scroll";
}

TEST_F(ListEx, ThePointerEnteringAndLeavingTheListIsTold) {
  AddItems({40});
  Layout();
  window.notes.clear();
  // The only item ends at 40, so at 100 the pointer is over the list's bare area and no item can
  // take the event in its place.
  pt::testing::MoveMouse(hwnd, 50, ListTop() + 100);  // below the item, over the list
  pt::test::UiPump();
  // Moves the pointer to a control outside the list, which is what brings the leave note.
  ASSERT_TRUE(pt::test::UiHover(hwnd, u"btn_outside"));
  auto pointerNotes = [this] {
    std::vector<std::string> out;
    for (const std::string& n : window.notes)
      if (n.rfind("mouse", 0) == 0) out.push_back(n);
    return out;
  };
  EXPECT_EQ(pointerNotes(), (std::vector<std::string>{"mouseenter 0 0", "mouseleave 0 0"}));

  // A disabled list stays silent even though the pointer reaches the same spot.
  list->SetEnabled(false);
  window.notes.clear();
  pt::testing::MoveMouse(hwnd, 50, ListTop() + 100);
  pt::test::UiPump();
  EXPECT_TRUE(pointerNotes().empty());
}

TEST_F(ListEx, ASnapshotShowsTheDockedHeaderOverTheContent) {
  pt::test::DataRootScope root;
  ShowDockedHeaderOverRows();
  const std::string path = root.root() + "/list-with-docked-header.png";
  ASSERT_TRUE(pt::test::UiWritePng(hwnd, path));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  pt::Image picture = pt::DecodeImage(bytes);
  // Guards the pixel reads at 50 across and up to 40 below the list's top, which would be outside
  // a picture that is too small.
  ASSERT_GT(picture.Width(), 60);
  ASSERT_GT(picture.Height(), ListTop() + 60);
  auto blue = [](uint32_t argb) { return argb & 0xFF; };
  auto green = [](uint32_t argb) { return (argb >> 8) & 0xFF; };
  // 10 below the top lies in the docked header, and 40 below lies in the rows under it.
  const uint32_t header = picture.Pixel(50, ListTop() + 10);
  const uint32_t content = picture.Pixel(50, ListTop() + 40);
  // Compares against limits and not exact colours. The header has to be mostly blue with little
  // green, so a row showing through in its place would fail.
  EXPECT_GT(blue(header), 0x80u) << std::hex << header;
  EXPECT_LT(green(header), 0x40u) << std::hex << header;
  EXPECT_GT(green(content), 0x80u) << std::hex << content;
}

}  // namespace
