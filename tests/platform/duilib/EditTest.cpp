// The single-line edit: the prompt's place and colour with the text inset, and the unit limit
// with surrogate pairs, typed and set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Types one UTF-16 unit as the window's WM_CHAR would bring it.
void TypeUnit(CEditUI& edit, char16_t unit) {
  TEventUI e;
  e.Type = UIEVENT_CHAR;
  e.chKey = unit;
  edit.Event(e);
}

void TypeText(CEditUI& edit, std::u16string_view text) {
  for (char16_t unit : text) TypeUnit(edit, unit);
}

}  // namespace

TEST(Edit, ThePromptStandsWhereItsAlignSaysInsideTheInsetInItsColour) {
  pt::testing::ScopedFixedMetrics fixed;
  struct Row {
    const char* name;
    const char16_t* align;
    UINT format;
  } rows[] = {
      {"left", u"left", DT_LEFT},
      {"centre", u"center", DT_CENTER},
      {"right", u"right", DT_RIGHT},
      {"anything else is left", u"middle", DT_LEFT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    auto* edit = new CEditUI;
    pm.AttachDialog(edit);
    edit->SetAttribute(u"align", u"center");
    edit->SetAttribute(u"prompttext", u"Search");
    edit->SetAttribute(u"promptalign", row.align);
    edit->SetPromptTextColor(0xFF747487);
    edit->SetTextPadding({10, 4, 24, 0});
    edit->SetPos({0, 0, 200, 32});
    HDC dc = pt::CreateRecordingDC(200, 32, 96);
    edit->DoPaint(dc, {0, 0, 200, 32});
    const std::vector<pt::DisplayItem> texts = pt::testing::TextItems(dc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"Search");
    EXPECT_EQ(texts[0].format & (DT_CENTER | DT_RIGHT), row.format);
    EXPECT_EQ(texts[0].color, RGB(0x74, 0x74, 0x87));
    EXPECT_GE(texts[0].rect.left, 10);
    EXPECT_LE(texts[0].rect.right, 200 - 24);
    EXPECT_GE(texts[0].rect.top, 4);
    DeleteDC(dc);
    // The typed text keeps the field's own alignment.
    edit->SetText(u"ale");
    HDC typed = pt::CreateRecordingDC(200, 32, 96);
    edit->DoPaint(typed, {0, 0, 200, 32});
    const std::vector<pt::DisplayItem> shown = pt::testing::TextItems(typed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"ale");
    EXPECT_EQ(shown[0].format & (DT_CENTER | DT_RIGHT), static_cast<UINT>(DT_CENTER));
    DeleteDC(typed);
  }
}

TEST(Edit, TheUnitLimitNeverSplitsASurrogatePair) {
  const std::u16string pair = u"\U0001F600";  // two units
  const std::u16string sixtyOne(61, u'a');
  const std::u16string sixtyTwo(62, u'a');
  struct Row {
    const char* name;
    std::u16string before;
    std::u16string typed;
    std::u16string expected;
  } rows[] = {
      {"a pair fits in the last two units", sixtyOne, pair, sixtyOne + pair},
      {"a pair with one unit left is refused whole", sixtyTwo, pair, sixtyTwo},
      {"after the refused pair a letter still fits", sixtyTwo, pair + u"b", sixtyTwo + u"b"},
      {"a lone second half is refused", u"x", std::u16string(1, pair[1]), u"x"},
      {"a full field takes nothing", std::u16string(63, u'a'), u"b", std::u16string(63, u'a')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    CEditUI edit;
    edit.SetManager(&pm, nullptr, false);
    edit.SetAttribute(u"maxchar", u"63");
    edit.SetText(row.before.c_str());
    TypeText(edit, row.typed);
    EXPECT_EQ(std::u16string(edit.GetText().GetData()), row.expected);
  }
}

TEST(Edit, SetTextCutsAtTheLimitBeforeAPairItWouldSplit) {
  const std::u16string pair = u"\U0001F600";
  struct Row {
    const char* name;
    std::u16string text;
    size_t length;
  } rows[] = {
      {"a pair on the limit stays", std::u16string(61, u'a') + pair + u"z", 63},
      {"a pair across the limit goes", std::u16string(62, u'a') + pair, 62},
      {"a short text stays", u"ale", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CEditUI edit;
    edit.SetMaxChar(63);
    edit.SetText(row.text.c_str());
    EXPECT_EQ(static_cast<size_t>(edit.GetText().GetLength()), row.length);
    EXPECT_EQ(std::u16string(edit.GetText().GetData()), row.text.substr(0, row.length));
  }
}
