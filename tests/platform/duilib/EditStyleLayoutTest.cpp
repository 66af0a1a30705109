// The wrapping flow layout: children left to right with "space" between them, lines that wrap
// at the content area's right edge with "linespace" between them, a child wider than a line
// on a line of its own, hidden and float children skipped, and "autoheight" growing the
// layout to its lines and below its inset; a kept flow placing only what is in view.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/RectAsserts.h"
#include "win32/WinUser.h"

namespace {

struct EditStyleChild {
  const char16_t* attrs;
  RECT want;
};

struct EditStyleRow {
  const char* name;
  const char16_t* layout;
  std::vector<EditStyleChild> children;
  int height;  // the layout's fixed height afterwards (pixels)
};

TEST(EditStyleLayoutTest, ChildrenFlowInWrappedLines) {
  const RECT none = {0, 0, 0, 0};
  const std::vector<EditStyleRow> rows = {
      {"three fit, the fourth wraps",
       u"space=\"4\" linespace=\"3\"",
       {{u"width=\"30\" height=\"10\"", {0, 0, 30, 10}},
        {u"width=\"30\" height=\"14\"", {34, 0, 64, 14}},
        {u"width=\"30\" height=\"10\"", {68, 0, 98, 10}},
        {u"width=\"30\" height=\"10\"", {0, 17, 30, 27}}},
       0},
      {"a child wider than a line takes its own",
       u"space=\"4\"",
       {{u"width=\"30\" height=\"10\"", {0, 0, 30, 10}},
        {u"width=\"150\" height=\"10\"", {0, 10, 150, 20}},
        {u"width=\"30\" height=\"10\"", {0, 20, 30, 30}}},
       0},
      {"hidden and float children are skipped",
       u"space=\"4\"",
       {{u"width=\"30\" height=\"10\"", {0, 0, 30, 10}},
        {u"width=\"30\" height=\"10\" visible=\"false\"", none},
        {u"width=\"30\" height=\"10\"", {34, 0, 64, 10}}},
       0},
      {"padding is part of a child's place",
       u"space=\"2\"",
       {{u"width=\"20\" height=\"10\" padding=\"5,1,5,1\"", {5, 1, 25, 11}},
        {u"width=\"20\" height=\"10\"", {32, 0, 52, 10}}},
       0},
      {"autoheight follows the lines and the inset",
       u"autoheight=\"true\" linespace=\"2\" inset=\"0,4,0,6\"",
       {{u"width=\"60\" height=\"10\"", {0, 4, 60, 14}},
        {u"width=\"60\" height=\"10\"", {0, 16, 60, 26}}},
       32},
      {"autoheight without children keeps the inset",
       u"autoheight=\"true\" inset=\"0,4,0,6\"",
       {},
       10},
  };
  for (const EditStyleRow& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CEditStyleLayoutUI layout;
    layout.ApplyAttributeList(row.layout);
    std::vector<DuiLib::CControlUI*> children;
    for (const EditStyleChild& child : row.children) {
      auto* c = new DuiLib::CControlUI;
      c->ApplyAttributeList(child.attrs);
      layout.Add(c);
      children.push_back(c);
    }
    layout.SetPos(RECT{0, 0, 100, 200});
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      pt::testing::ExpectRect(children[i]->GetPos(), row.children[i].want);
    }
    EXPECT_EQ(layout.GetFixedHeight(true), row.height);
  }
}

TEST(EditStyleLayoutTest, TheBuilderMakesItByItsTag) {
  DuiLib::CDialogBuilder builder;
  std::unique_ptr<DuiLib::CControlUI> root(builder.Create(
      DuiLib::STRINGorID(u"<EditStyleLayout space=\"3\" linespace=\"5\" autoheight=\"true\"/>")));
  auto* layout = dynamic_cast<DuiLib::CEditStyleLayoutUI*>(root.get());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->GetSpace(), 3);
  EXPECT_EQ(layout->GetLineSpace(), 5);
  EXPECT_TRUE(layout->IsAutoHeight());
  EXPECT_NE(layout->GetInterface(u"EditStyleLayout"), nullptr);
}

// A child that counts its placements.
class CountedFlowChild final : public DuiLib::CControlUI {
 public:
  void SetPos(RECT rc, bool needInvalidate = true) override {
    ++placements;
    DuiLib::CControlUI::SetPos(rc, needInvalidate);
  }
  int placements = 0;
};

// A kept flow of 30 children 20 x 10, five a line, inside a 100 x 50 view: the lines that
// meet the view are placed where the flow puts them, every other child lies outside it.
class KeptFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout = new DuiLib::CEditStyleLayoutUI;
    layout->SetKeepFlow(true);
    view.Add(layout);
    view.SetPos(kView);
    for (int i = 0; i < 30; ++i) {
      auto* child = new CountedFlowChild;
      child->SetFixedWidth(20);
      child->SetFixedHeight(10);
      layout->Add(child);
      children.push_back(child);
    }
    layout->SetPos(RECT{0, 0, 100, 60});
  }
  // Every child stands where the flow says, or outside the view.
  void ExpectSound(const char* when) {
    SCOPED_TRACE(when);
    for (int i = 0; i < 30; ++i) {
      SCOPED_TRACE(i);
      RECT flowed;
      ASSERT_TRUE(layout->GetFlowedRect(i, layout->GetPos(), flowed));
      const RECT want = {(i % 5) * 20, layout->GetPos().top + (i / 5) * 10, (i % 5) * 20 + 20,
                         layout->GetPos().top + (i / 5) * 10 + 10};
      pt::testing::ExpectRect(flowed, want);
      RECT meet;
      if (!::EqualRect(&children[i]->GetPos(), &flowed)) {
        EXPECT_FALSE(::IntersectRect(&meet, &children[i]->GetPos(), &kView));
      }
    }
  }
  int Placements() {
    int total = 0;
    for (CountedFlowChild* child : children) total += std::exchange(child->placements, 0);
    return total;
  }
  static constexpr RECT kView = {0, 0, 100, 50};
  DuiLib::CContainerUI view;
  DuiLib::CEditStyleLayoutUI* layout = nullptr;
  std::vector<CountedFlowChild*> children;
};

TEST_F(KeptFlowTest, AMovePlacesOnlyTheLinesInViewAndKeepsTheRestOutOfIt) {
  EXPECT_EQ(Placements(), 30);
  ExpectSound("flowed");
  // Up by two lines: the five lines that met the view and the one coming in, each once.
  layout->SetPos(RECT{0, -20, 100, 40});
  EXPECT_EQ(Placements(), 30);
  ExpectSound("up two lines");
  // Up by one more: the lines 2 to 5 before, 3 to 5 now.
  layout->SetPos(RECT{0, -30, 100, 30});
  EXPECT_EQ(Placements(), 20);
  ExpectSound("up three lines");
  // Standing still places nothing.
  layout->SetPos(RECT{0, -30, 100, 30});
  EXPECT_EQ(Placements(), 0);
  // Back to the top, far from where it was: lines 3 to 5 leave, 0 to 4 come.
  layout->SetPos(RECT{0, 0, 100, 60});
  EXPECT_EQ(Placements(), 30);
  ExpectSound("back at the top");
}

TEST_F(KeptFlowTest, ChangedChildrenOrAnotherViewFlowEverythingAgain) {
  Placements();
  // A child of another width moves the ones after it: all flowed again.
  children[0]->SetFixedWidth(40);
  layout->SetPos(RECT{0, -10, 100, 50});
  EXPECT_EQ(Placements(), 30);
  EXPECT_EQ(children[1]->GetPos().left, 40);
  children[0]->SetFixedWidth(20);
  layout->SetPos(RECT{0, 0, 100, 60});
  Placements();
  // A change that keeps the size keeps the flow.
  children[3]->SetFixedHeight(10);
  children[3]->SetPadding(RECT{0, 0, 0, 0});
  layout->SetPos(RECT{0, 10, 100, 70});
  EXPECT_EQ(Placements(), 25);
  ExpectSound("same sizes");
  // A hidden child, a removed one, a moved one: the flow is made again.
  children[2]->SetVisible(false);
  layout->SetPos(RECT{0, 0, 100, 60});
  EXPECT_EQ(children[3]->GetPos().left, 40);
  RECT unused;
  EXPECT_FALSE(layout->GetFlowedRect(2, layout->GetPos(), unused));
  children[2]->SetVisible(true);
  layout->SetItemIndex(children[29], 0);
  layout->SetPos(RECT{0, 0, 100, 60});
  EXPECT_EQ(children[29]->GetPos().left, 0);
  EXPECT_EQ(children[0]->GetPos().left, 20);
  // A view of another size: every child placed again.
  layout->SetItemIndex(children[29], 29);
  layout->SetPos(RECT{0, 0, 100, 60});
  Placements();
  view.SetPos(RECT{0, 0, 100, 30});
  EXPECT_EQ(Placements(), 30);
}

}  // namespace
