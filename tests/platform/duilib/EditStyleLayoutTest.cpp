// The wrapping flow layout: children left to right with "space" between them, lines that wrap
// at the content area's right edge with "linespace" between them, a child wider than a line
// on a line of its own, hidden and float children skipped, and "autoheight" growing the
// layout to its lines and below its inset.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/RectAsserts.h"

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

}  // namespace
