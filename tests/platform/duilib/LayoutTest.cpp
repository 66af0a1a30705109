// The layout rules, as a table of bare containers with fixed-size children, at 96 and 144
// DPI. Sizes in the table are logical; the expected rectangles are pixels at each DPI.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

// Both rectangles are written out rather than derived from each other, because shares and rounding
// are worked out in pixels: a child that ends at 47 at 96 DPI ends at 71 at 144, where plain
// scaling gives 70.5.
struct ChildRow {
  const char16_t* attrs;
  RECT want96;
  RECT want144;
};

struct LayoutRow {
  const char* name;
  const char16_t* cls;  // builder tag of the container
  const char16_t* attrs;
  RECT rect;  // logical; scaled to the DPI before SetPos
  std::vector<ChildRow> children;
  // A negative value means no selection call is made. Setting it requires the TabLayout tag, since
  // the test casts the root to that class unchecked.
  int selected = -1;  // tab layouts
};

// Doubles as a marker: a row that expects this rectangle also expects the child to be invisible,
// so the table cannot describe a visible child placed at all zeros.
const RECT kNotPlaced = {0, 0, 0, 0};

// In the first row at 144 DPI, height 21 becomes 31.5 and rounds to 32; the 118 left give 39, 39
// and, with the remainder, 40. In the inset row each value is rounded before the sum: the first
// child's right edge is 165 - 11 - 6 = 148, not 99 scaled to 148.5. Vertical gaps add up, so the
// second child starts at 49 + 5 + 4 + 1 = 59. The float child is offset from the container's own
// corner, 10 + 5 = 15, and ignores the inset.
std::vector<LayoutRow> Rows() {
  return {
      {"fixed child and three sharing the rest, the last takes the remainder",
       u"VerticalLayout",
       u"",
       {0, 0, 100, 100},
       {{u"height=\"21\"", {0, 0, 100, 21}, {0, 0, 150, 32}},
        {u"", {0, 21, 100, 47}, {0, 32, 150, 71}},
        {u"", {0, 47, 100, 73}, {0, 71, 150, 110}},
        {u"", {0, 73, 100, 100}, {0, 110, 150, 150}}}},
      {"inset, child padding and each child's own padding",
       u"VerticalLayout",
       u"inset=\"5,6,7,8\" childpadding=\"4\"",
       {10, 10, 110, 210},
       {{u"height=\"30\" padding=\"2,3,4,5\"", {17, 19, 99, 49}, {26, 29, 148, 74}},
        {u"padding=\"1,1,1,1\"", {16, 59, 102, 177}, {25, 90, 152, 265}},
        {u"width=\"40\" height=\"20\"", {15, 182, 55, 202}, {23, 273, 83, 303}},
        {u"float=\"true\" pos=\"5,6,15,16\"", {15, 16, 25, 26}, {23, 24, 38, 39}}}},
      {"min and max clamp; hidden and float children take no space",
       u"VerticalLayout",
       u"",
       {0, 0, 100, 100},
       {{u"height=\"50\" maxheight=\"30\"", {0, 0, 100, 30}, {0, 0, 150, 45}},
        {u"height=\"10\" minheight=\"20\"", {0, 30, 100, 50}, {0, 45, 150, 75}},
        {u"height=\"40\" visible=\"false\"", kNotPlaced, kNotPlaced},
        {u"float=\"true\" pos=\"5,5,25,15\"", {5, 5, 25, 15}, {8, 8, 38, 23}},
        {u"", {0, 50, 100, 100}, {0, 75, 150, 150}}}},
      {"fixed width clamped to min and max, at the left after the padding",
       u"VerticalLayout",
       u"",
       {0, 0, 100, 50},
       {{u"width=\"200\" maxwidth=\"80\" height=\"20\" padding=\"3,0,0,0\"",
         {3, 0, 83, 20},
         {5, 0, 125, 30}},
        {u"width=\"10\" minwidth=\"30\"", {0, 20, 30, 50}, {0, 30, 45, 75}}}},
      {"horizontal: fixed child and three sharing the rest",
       u"HorizontalLayout",
       u"",
       {0, 0, 100, 40},
       {{u"width=\"21\"", {0, 0, 21, 40}, {0, 0, 32, 60}},
        {u"", {21, 0, 47, 40}, {32, 0, 71, 60}},
        {u"", {47, 0, 73, 40}, {71, 0, 110, 60}},
        {u"", {73, 0, 100, 40}, {110, 0, 150, 60}}}},
      {"horizontal: a sharing child stops at its maximum and leaves the rest to the others",
       u"HorizontalLayout",
       u"",
       {0, 0, 100, 40},
       {{u"maxwidth=\"20\"", {0, 0, 20, 40}, {0, 0, 30, 60}},
        {u"", {20, 0, 60, 40}, {30, 0, 90, 60}},
        {u"", {60, 0, 100, 40}, {90, 0, 150, 60}}}},
      {"horizontal: fixed height at the top after the padding, inset",
       u"HorizontalLayout",
       u"inset=\"2,2,2,2\"",
       {0, 0, 100, 50},
       {{u"width=\"30\" height=\"10\" padding=\"1,2,3,4\"", {3, 4, 33, 14}, {5, 6, 50, 21}},
        {u"", {36, 2, 98, 48}, {55, 3, 147, 72}}}},
      {"horizontal: childalign center places fixed children in the middle of the room left",
       u"HorizontalLayout",
       u"childalign=\"center\"",
       {0, 0, 100, 40},
       {{u"width=\"20\"", {30, 0, 50, 40}, {45, 0, 75, 60}},
        {u"width=\"20\"", {50, 0, 70, 40}, {75, 0, 105, 60}}}},
      {"horizontal: childalign right places fixed children at the right end",
       u"HorizontalLayout",
       u"childalign=\"right\" inset=\"0,0,10,0\"",
       {0, 0, 100, 40},
       {{u"width=\"20\"", {50, 0, 70, 40}, {75, 0, 105, 60}},
        {u"width=\"20\"", {70, 0, 90, 40}, {105, 0, 135, 60}}}},
      {"horizontal: childalign has no room to use when a child shares it",
       u"HorizontalLayout",
       u"childalign=\"right\"",
       {0, 0, 100, 40},
       {{u"width=\"20\"", {0, 0, 20, 40}, {0, 0, 30, 60}},
        {u"", {20, 0, 100, 40}, {30, 0, 150, 60}}}},
      {"tab layout shows only the selected child, in the whole area",
       u"TabLayout",
       u"inset=\"4,4,4,4\"",
       {0, 0, 100, 80},
       {{u"height=\"20\"", kNotPlaced, kNotPlaced},
        {u"width=\"10\"", {4, 4, 96, 76}, {6, 6, 144, 114}}},
       1},
  };
}

// The caller owns the result. A tag that matches none of the three comparisons yields a tab
// layout, so a misspelt tag in a table shows up as wrong rectangles and not as a failed build.
CControlUI* MakeContainer(const char16_t* cls) {
  std::u16string tag(cls);
  if (tag == u"VerticalLayout") return new CVerticalLayoutUI;
  if (tag == u"HorizontalLayout") return new CHorizontalLayoutUI;
  if (tag == u"Container") return new CContainerUI;
  return new CTabLayoutUI;
}

// A container of the tag's class with the attributes, bound to the manager, holding one
// plain control per child attribute list; the children are returned in order.
template <class ChildList>
std::unique_ptr<CControlUI> BuildTree(CPaintManagerUI& pm, const char16_t* cls,
                                      const char16_t* attrs, const ChildList& children,
                                      std::vector<CControlUI*>* kids) {
  std::unique_ptr<CControlUI> root(MakeContainer(cls));
  // Container and children take their attributes before they are given a manager, so the DPI
  // cannot be applied here: the step from height 21 to 32 pixels has to come later.
  root->ApplyAttributeList(attrs);
  root->SetManager(&pm, nullptr, false);
  auto* container = static_cast<CContainerUI*>(root->GetInterface(u"Container"));
  if (!container) return nullptr;
  for (const auto& c : children) {
    auto* child = new CControlUI;
    child->ApplyAttributeList(c.attrs);
    // A refused child is still ours to delete. An accepted one belongs to the container, and kids
    // merely borrows it.
    if (!container->Add(child)) {
      delete child;
      return nullptr;
    }
    kids->push_back(child);
  }
  // On the failure paths root is destroyed with the children added so far while kids still lists
  // them, so callers check the result before they touch kids.
  return root;
}

// Exact on all four edges, with no tolerance, so rounding that is off by one pixel fails a row.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Prints edges, not sizes: (0,21,100,47) is a child 26 pixels high.
std::string ShowLayoutRect(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

}  // namespace

TEST(LayoutRules, TableAt96And144Dpi) {
  for (int dpi : {96, 144}) {
    for (const LayoutRow& row : Rows()) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(dpi) + " DPI");
      CPaintManagerUI pm;  // no window: it only carries the DPI
      // Has to come before ToPixel below, which converts by this manager's DPI: {10, 10, 110, 210}
      // stays as it is at 96 and becomes {15, 15, 165, 315} at 144.
      pm.SetDPI(dpi);
      std::vector<CControlUI*> kids;
      // Declared after pm, so the tree is destroyed first and its manager pointer stays valid for
      // as long as the tree exists.
      std::unique_ptr<CControlUI> root = BuildTree(pm, row.cls, row.attrs, row.children, &kids);
      ASSERT_NE(root, nullptr);
      // Selecting before the placement matters: a child that was laid out first and hidden
      // afterwards could keep its old rectangle and miss the expected zeros.
      if (row.selected >= 0) static_cast<CTabLayoutUI*>(root.get())->SelectItem(row.selected);
      root->SetPos(pm.GetDPIObj()->ToPixel(row.rect));
      for (size_t i = 0; i < kids.size(); ++i) {
        const RECT& want = dpi == 96 ? row.children[i].want96 : row.children[i].want144;
        EXPECT_TRUE(SameRect(kids[i]->GetPos(), want))
            << "child " << i << ": got " << ShowLayoutRect(kids[i]->GetPos()) << ", want "
            << ShowLayoutRect(want);
        // Zeros alone could also be an empty rectangle given to a visible child, so the hidden
        // state is checked as well.
        if (SameRect(want, kNotPlaced)) {
          EXPECT_FALSE(kids[i]->IsVisible()) << "child " << i;
        }
      }
    }
  }
}

TEST(LayoutRules, ScrollPositionMovesContentWithinItsRange) {
  CPaintManagerUI pm;
  CVerticalLayoutUI layout;
  layout.SetManager(&pm, nullptr, false);
  auto* a = new CControlUI;
  auto* b = new CControlUI;
  a->SetFixedHeight(80);
  b->SetFixedHeight(80);
  layout.Add(a);
  layout.Add(b);
  layout.SetPos({0, 0, 50, 100});
  // Two children of 80 make 160 of content in a view of 100, which leaves 60 to scroll, though no
  // scroll bar was enabled.
  EXPECT_EQ(layout.GetScrollRange().cy, 60);
  layout.SetScrollPos({0, 500}, false);  // clamped to the range
  EXPECT_EQ(layout.GetScrollPos().cy, 60);
  // Scrolling moves the children themselves: the first goes from 0 to -60 and the second from 80
  // to 20, so its bottom meets the view's bottom at 100.
  EXPECT_EQ(a->GetPos().top, -60);
  EXPECT_EQ(b->GetPos().top, 20);
  EXPECT_EQ(b->GetPos().bottom, 100);
}

// Sizes and offsets at the 32-bit limits: every edge lands where the rules put it, saturated
// at the limits of the coordinate space, never wrapped round to the other side.
TEST(LayoutRules, HostileSizesSaturateInsteadOfWrapping) {
  // One expected rectangle is enough here, because each row names its own DPI.
  struct Child {
    const char16_t* attrs;
    RECT want;
  };
  struct Row {
    const char* name;
    const char16_t* cls;
    const char16_t* attrs;
    int dpi;
    RECT rect;  // logical
    std::vector<Child> children;
    SIZE wantScrollRange;
  };
  // A left edge of 10 + INT_MAX stops at INT_MAX, and the right edge, which would be 90, is raised
  // to meet it, giving width 0; the next child still gets its normal place. The float child comes
  // out 100 wide, as wide as its container, although its pos spans 2^32 - 1. A right padding of
  // -2^31 puts the edge at 100 + 2^31, which stops at INT_MAX.
  const Row rows[] = {
      {.name = "a padding of 2^31-1 inside an inset",
       .cls = u"VerticalLayout",
       .attrs = u"inset=\"10,10,10,10\"",
       .dpi = 96,
       .rect = {0, 0, 100, 100},
       .children = {{u"padding=\"2147483647,0,0,0\" height=\"20\"", {INT_MAX, 10, INT_MAX, 30}},
                    {u"", {10, 30, 90, 90}}},
       .wantScrollRange = {0, 0}},
      {.name = "the same padding at 144 DPI stays at the limit",
       .cls = u"VerticalLayout",
       .attrs = u"",
       .dpi = 144,
       .rect = {0, 0, 100, 100},
       .children = {{u"padding=\"2147483647,0,0,0\" height=\"20\"", {INT_MAX, 0, INT_MAX, 30}}},
       .wantScrollRange = {0, 0}},
      {.name = "an inset of 2^31-1 on a control away from the origin",
       .cls = u"VerticalLayout",
       .attrs = u"inset=\"2147483647,2147483647,2147483647,2147483647\"",
       .dpi = 96,
       .rect = {10, 10, 110, 110},
       .children = {{u"", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}}},
       .wantScrollRange = {0, 0}},
      {.name = "a float pos spanning the whole 32-bit range",
       .cls = u"VerticalLayout",
       .attrs = u"",
       .dpi = 96,
       .rect = {0, 0, 100, 100},
       .children = {{u"float=\"true\" pos=\"-2147483648,0,2147483647,0\"",
                     {INT_MIN, 0, 100 + INT_MIN, 0}}},
       .wantScrollRange = {0, 0}},
      {.name = "a padding of -2^31 on the right in a plain container",
       .cls = u"Container",
       .attrs = u"",
       .dpi = 96,
       .rect = {0, 0, 100, 100},
       .children = {{u"padding=\"0,0,-2147483648,0\"", {0, 0, INT_MAX, 100}}},
       .wantScrollRange = {0, 0}},
      {.name = "fixed widths and child padding beyond 32 bits in a row",
       .cls = u"HorizontalLayout",
       .attrs = u"childpadding=\"2147483647\"",
       .dpi = 96,
       .rect = {0, 0, 100, 40},
       .children = {{u"width=\"2147483647\" maxwidth=\"2147483647\" padding=\"5,0,5,0\"",
                     {5, 0, INT_MAX, 40}},
                    {u"width=\"10\"", {INT_MAX, 0, INT_MAX, 40}}},
       .wantScrollRange = {INT_MAX, 0}},
      {.name = "content of three times 2^31-1 saturates the scroll range",
       .cls = u"VerticalLayout",
       .attrs = u"",
       .dpi = 96,
       .rect = {0, 0, 50, 100},
       .children = {{u"height=\"2147483647\" maxheight=\"2147483647\"", {0, 0, 50, INT_MAX}},
                    {u"height=\"2147483647\" maxheight=\"2147483647\"", {0, INT_MAX, 50, INT_MAX}},
                    {u"height=\"2147483647\" maxheight=\"2147483647\"", {0, INT_MAX, 50, INT_MAX}}},
       .wantScrollRange = {0, INT_MAX}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;  // no window: it only carries the DPI
    pm.SetDPI(row.dpi);
    std::vector<CControlUI*> kids;
    std::unique_ptr<CControlUI> root = BuildTree(pm, row.cls, row.attrs, row.children, &kids);
    ASSERT_NE(root, nullptr);
    // Not null here: BuildTree returns no tree when the root lacks this interface.
    auto* container = static_cast<CContainerUI*>(root->GetInterface(u"Container"));
    root->SetPos(pm.GetDPIObj()->ToPixel(row.rect));
    for (size_t i = 0; i < kids.size(); ++i) {
      EXPECT_TRUE(SameRect(kids[i]->GetPos(), row.children[i].want))
          << "child " << i << ": got " << ShowLayoutRect(kids[i]->GetPos()) << ", want "
          << ShowLayoutRect(row.children[i].want);
      // A wrapped right edge would lie left of the left edge and make the width negative. Zero is
      // allowed, as for a child squeezed to INT_MAX on both sides.
      EXPECT_GE(kids[i]->GetWidth(), 0) << "child " << i;
    }
    EXPECT_EQ(container->GetScrollRange().cx, row.wantScrollRange.cx);
    EXPECT_EQ(container->GetScrollRange().cy, row.wantScrollRange.cy);
  }
}

// The true size is 2^32 - 1, which would wrap to -1 in a signed 32-bit subtraction. It is read
// straight from the attribute, with no manager and no layout pass.
TEST(LayoutRules, FloatPosAcrossTheWholeRangeGivesTheWidestSize) {
  CControlUI c;
  c.ApplyAttributeList(u"float=\"true\" pos=\"-2147483648,-2147483648,2147483647,2147483647\"");
  EXPECT_EQ(c.GetFixedWidth(), INT_MAX);
  EXPECT_EQ(c.GetFixedHeight(), INT_MAX);
}

TEST(LayoutRules, ScrollingToTheEndOfHugeContent) {
  CPaintManagerUI pm;
  CVerticalLayoutUI layout;
  layout.SetManager(&pm, nullptr, false);
  std::vector<CControlUI*> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(new CControlUI);
    kids.back()->SetFixedHeight(INT_MAX);
    // The maximum is raised too, so that no lower one can clamp the height, as maxheight 30 cuts a
    // height of 50 in the first table.
    kids.back()->SetMaxHeight(INT_MAX);
    layout.Add(kids.back());
  }
  layout.SetPos({0, 0, 50, 100});
  layout.SetScrollPos({0, INT_MAX}, false);
  // The range itself is saturated, so this is the furthest position there is, although the content
  // is three times as long.
  EXPECT_EQ(layout.GetScrollPos().cy, INT_MAX);
  EXPECT_TRUE(SameRect(kids[0]->GetPos(), {0, -INT_MAX, 50, 0}))
      << ShowLayoutRect(kids[0]->GetPos());
  // This child really runs from INT_MAX to twice INT_MAX, so after scrolling it covers 0 to
  // INT_MAX. Its bottom comes out right only if the scroll offset is subtracted before saturating;
  // limiting the sum to INT_MAX first would leave 0.
  EXPECT_TRUE(SameRect(kids[1]->GetPos(), {0, 0, 50, INT_MAX}))
      << ShowLayoutRect(kids[1]->GetPos());
  // The top is twice INT_MAX less the scroll offset, which just fits; the bottom would be twice
  // INT_MAX and is held at the limit, so the rectangle is empty.
  EXPECT_TRUE(SameRect(kids[2]->GetPos(), {0, INT_MAX, 50, INT_MAX}))
      << ShowLayoutRect(kids[2]->GetPos());
}
