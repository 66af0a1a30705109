// A control's name reads back what was given, whether it sits inline or on the heap, after
// any earlier name, and when it is given a piece of itself.

#include <gtest/gtest.h>

#include <string>

#include "duilib/ControlName.h"
#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

struct NameRow {
  const char* name;
  std::u16string text;
};

const NameRow kNames[] = {
    {"empty", u""},
    {"one character", u"a"},
    {"inline at the limit", std::u16string(CControlName::kInline, u'x')},
    {"one past the limit", std::u16string(CControlName::kInline + 1, u'y')},
    {"long", u"a_name_much_longer_than_any_inline_buffer"},
};

}  // namespace

TEST(ControlName, ReadsBackEveryLengthAfterEveryEarlierName) {
  for (const NameRow& before : kNames) {
    for (const NameRow& after : kNames) {
      SCOPED_TRACE(std::string(before.name) + " then " + after.name);
      CControlName name;
      name.Assign(before.text);
      EXPECT_EQ(name.View(), before.text);
      name.Assign(after.text);
      EXPECT_EQ(name.View(), after.text);
    }
  }
}

TEST(ControlName, TakesAPieceOfItself) {
  for (const NameRow& row : kNames) {
    SCOPED_TRACE(row.name);
    CControlName whole;
    whole.Assign(row.text);
    whole.Assign(whole.View());
    EXPECT_EQ(whole.View(), row.text);
    // The tail of a long name becomes an inline one, the tail of a short one moves forward.
    CControlName tail;
    tail.Assign(row.text);
    const std::u16string_view rest = row.text.empty() ? u"" : tail.View().substr(1);
    const std::u16string expected(rest);
    tail.Assign(rest);
    EXPECT_EQ(tail.View(), expected);
  }
}

TEST(ControlName, AControlIsFoundByANameOfEveryLength) {
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  for (const NameRow& row : kNames) {
    if (row.text.empty()) continue;
    SCOPED_TRACE(row.name);
    auto* label = new CLabelUI;
    label->SetName(row.text.c_str());
    root->Add(label);
    EXPECT_EQ(pm.FindControl(row.text.c_str()), label);
    EXPECT_EQ(label->GetName(), row.text.c_str());
  }
}
