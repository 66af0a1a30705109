// The rich edit: per-character formats over the default read back and painted, the
// selection, typing under the switches, the event mask, the fitted size, the menu and the
// link's posted action; and the focus notifications that name the control gaining the focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/UiInput.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Checks the rich edit at two levels. Tests of formats, selection, measuring and painting use
// BareEdit, which lays a control out without a window and reads results back through its methods
// or a recording DC. Tests of typing, focus and clicks open a CRichEditTestWindow and mostly count
// lines in its notification log, so they clear the log before the action they look at. Formats are
// built here with cbSize filled in; a field counts only if its bit is in the mask, so the colours
// left at 0 by default do no harm.
CHARFORMAT2W Format(DWORD mask, DWORD effects, COLORREF color = 0, COLORREF back = 0) {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = mask;
  cf.dwEffects = effects;
  cf.crTextColor = color;
  cf.crBackColor = back;
  return cf;
}

// A bare rich edit in a manager without a window, laid out at 0, 0, 200, 30.
struct BareEdit {
  // Fixed metrics are switched on before the layout is built and measured, and stay on until the
  // destructor. SetPos stands in for the sizing a window would cause.
  BareEdit() {
    pt::testing::UseFixedMetrics(true);
    CDialogBuilder builder;
    root = builder.Create(
        u"<Window><HorizontalLayout><RichEdit name=\"re\"/></HorizontalLayout>"
        u"</Window>",
        nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    root->SetPos({0, 0, 200, 30});
    edit = static_cast<CRichEditUI*>(pm.FindControl(u"re")->GetInterface(u"RichEdit"));
  }
  ~BareEdit() { pt::testing::UseFixedMetrics(false); }
  // Selects the single character at cp and returns the mask of its format, with the fields in cf.
  // The selection stays there afterwards, so a caller that wants to type or to read the caret's
  // format has to do so first or set the caret again.
  DWORD FormatAt(long cp, CHARFORMAT2W& cf) {
    edit->SetSel(cp, cp + 1);
    return edit->GetSelectionCharFormat(cf);
  }
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CRichEditUI* edit = nullptr;
};

}  // namespace

TEST(RichEdit, CharacterFormatsOverTheDefaultAreKeptPerCharacter) {
  BareEdit b;
  ASSERT_NE(b.edit, nullptr);
  EXPECT_EQ(b.edit->GetInterface(u"Label"), nullptr);
  b.edit->SetText(u"abcdef");
  CHARFORMAT2W blue = Format(CFM_COLOR | CFM_BACKCOLOR, 0, RGB(0, 0, 255), RGB(250, 219, 194));
  b.edit->SetSel(1, 3);
  b.edit->SetSelectionCharFormat(blue);
  CHARFORMAT2W under = Format(CFM_UNDERLINE, CFE_UNDERLINE);
  // This range overlaps the blue one at character 2 only. The mask names just the underline, so
  // the blue and the background already there must survive.
  b.edit->SetSel(2, 4);
  b.edit->SetSelectionCharFormat(under);
  // The default changes every character that did not set the colour itself.
  CHARFORMAT2W red = Format(CFM_COLOR, 0, RGB(255, 0, 0));
  b.edit->SetDefaultCharFormat(red);

  struct Row {
    const char* name;
    long cp;
    COLORREF color;
    bool autoBack;
    bool underline;
  };
  // Blue lies on characters 1 and 2, the underline on 2 and 3. Character 3 never had a colour of
  // its own, so it turns red with the new default although it carries a format.
  const Row rows[] = {
      {.name = "before the ranges",
       .cp = 0,
       .color = RGB(255, 0, 0),
       .autoBack = true,
       .underline = false},
      {.name = "coloured only",
       .cp = 1,
       .color = RGB(0, 0, 255),
       .autoBack = false,
       .underline = false},
      {.name = "coloured and underlined",
       .cp = 2,
       .color = RGB(0, 0, 255),
       .autoBack = false,
       .underline = true},
      {.name = "underlined only",
       .cp = 3,
       .color = RGB(255, 0, 0),
       .autoBack = true,
       .underline = true},
      {.name = "after the ranges",
       .cp = 5,
       .color = RGB(255, 0, 0),
       .autoBack = true,
       .underline = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    DWORD mask = b.FormatAt(row.cp, cf);
    EXPECT_TRUE(mask & CFM_COLOR);
    // The red default is a set colour, so the automatic flag is off even on characters that were
    // never coloured. No default background was set, so that one stays automatic outside the blue
    // range.
    EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR, 0u);
    EXPECT_EQ(cf.crTextColor, row.color);
    EXPECT_EQ((cf.dwEffects & CFE_AUTOBACKCOLOR) != 0, row.autoBack);
    if (!row.autoBack) {
      EXPECT_EQ(cf.crBackColor, RGB(250, 219, 194));
    }
    EXPECT_EQ((cf.dwEffects & CFE_UNDERLINE) != 0, row.underline);
  }

  // Across a mixed selection only the fields that agree stay in the mask.
  CHARFORMAT2W cf = {};
  // Character 0 is red and plain, 1 is blue over a background, 2 is underlined as well: colour,
  // background and underline disagree. None of them is bold, so that bit stays.
  b.edit->SetSel(0, 3);
  DWORD mask = b.edit->GetSelectionCharFormat(cf);
  EXPECT_FALSE(mask & CFM_COLOR);
  EXPECT_FALSE(mask & CFM_BACKCOLOR);
  EXPECT_FALSE(mask & CFM_UNDERLINE);
  EXPECT_TRUE(mask & CFM_BOLD);

  // Automatic background over the whole text removes every colour behind it.
  b.edit->SetSelAll();
  // With CFM_BACKCOLOR in the mask, the effect bit asks for the automatic background and the
  // colour value in the structure does not count.
  CHARFORMAT2W clear = Format(CFM_BACKCOLOR, CFE_AUTOBACKCOLOR);
  b.edit->SetSelectionCharFormat(clear);
  mask = b.edit->GetSelectionCharFormat(cf);
  EXPECT_TRUE(mask & CFM_BACKCOLOR);
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);
}

TEST(RichEdit, TheInsertionPointKeepsItsFormatUntilTheCaretMoves) {
  BareEdit b;
  b.edit->SetText(u"ab");
  // An empty selection covers no character, so the format set next belongs to the insertion point
  // and shows only on what is typed there.
  b.edit->SetSel(2, 2);
  CHARFORMAT2W back = Format(CFM_BACKCOLOR, 0, 0, RGB(1, 2, 3));
  b.edit->SetSelectionCharFormat(back);
  b.edit->ReplaceSel(u"c");
  CHARFORMAT2W cf = {};
  b.FormatAt(2, cf);
  EXPECT_EQ(cf.dwEffects & CFE_AUTOBACKCOLOR, 0u);
  EXPECT_EQ(cf.crBackColor, RGB(1, 2, 3));
  // "b" in front of the caret stays automatic: the format went to the new "c" and did not spread
  // backwards.
  b.FormatAt(1, cf);
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);

  // Set at the caret, then the caret moves away and back: typed text is plain again.
  b.edit->SetSel(0, 0);
  b.edit->SetSelectionCharFormat(back);
  // The caret ends where it began, so a format remembered by position alone would wrongly colour
  // the "x".
  b.edit->SetSel(1, 1);
  b.edit->SetSel(0, 0);
  b.edit->ReplaceSel(u"x");
  b.FormatAt(0, cf);
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);
  EXPECT_EQ(b.edit->GetText(), u"xabc");
}

// A format whose mask names only the background, as a find highlight sets it: the selected
// characters' colour and effects stay, and the caret's own format reads back before typing.
TEST(RichEdit, ABackgroundOnlyFormatTouchesNothingElse) {
  BareEdit b;
  b.edit->SetText(u"abcd");
  CHARFORMAT2W boldRed = Format(CFM_BOLD | CFM_COLOR, CFE_BOLD, RGB(255, 0, 0));
  b.edit->SetSel(0, 2);
  b.edit->SetSelectionCharFormat(boldRed);
  CHARFORMAT2W back = Format(CFM_BACKCOLOR, 0, 0, 0x00FFC388);
  // The highlight overlaps the bold red range at character 1, the one place where a background
  // meets formatting set before.
  b.edit->SetSel(1, 3);
  b.edit->SetSelectionCharFormat(back);

  struct Row {
    const char* name;
    long cp;
    bool bold;
    COLORREF color;  // 0: the automatic colour
    COLORREF back;   // 0: the automatic background
  };
  const Row rows[] = {
      {.name = "formatted before, outside the highlight",
       .cp = 0,
       .bold = true,
       .color = RGB(255, 0, 0),
       .back = 0},
      {.name = "formatted before, inside it",
       .cp = 1,
       .bold = true,
       .color = RGB(255, 0, 0),
       .back = 0x00FFC388},
      {.name = "plain, inside it", .cp = 2, .bold = false, .color = 0, .back = 0x00FFC388},
      {.name = "plain, after it", .cp = 3, .bold = false, .color = 0, .back = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    b.FormatAt(row.cp, cf);
    EXPECT_EQ((cf.dwEffects & CFE_BOLD) != 0, row.bold);
    // An automatic colour is turned into 0 to match the table. Black set on purpose would look the
    // same, so no row uses black.
    EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR ? 0 : cf.crTextColor, row.color);
    EXPECT_EQ(cf.dwEffects & CFE_AUTOBACKCOLOR ? 0 : cf.crBackColor, row.back);
  }

  // After highlighted text the caret types highlighted until its own format says otherwise.
  b.edit->SetSel(3, 3);
  CHARFORMAT2W caret = {};
  b.edit->GetSelectionCharFormat(caret);
  EXPECT_EQ(caret.dwEffects & CFE_AUTOBACKCOLOR, 0u);
  EXPECT_EQ(caret.crBackColor, 0x00FFC388u);
  CHARFORMAT2W automatic = Format(CFM_BACKCOLOR, CFE_AUTOBACKCOLOR);
  b.edit->SetSelectionCharFormat(automatic);
  // Read through the selection directly, because FormatAt would move the caret and lose the format
  // just set on it.
  b.edit->GetSelectionCharFormat(caret);
  EXPECT_TRUE(caret.dwEffects & CFE_AUTOBACKCOLOR);
  b.edit->ReplaceSel(u"x");
  CHARFORMAT2W typed = {};
  // The "x" went in at position 3 and pushed "d" to 4, so this reads the typed character.
  b.FormatAt(3, typed);
  EXPECT_TRUE(typed.dwEffects & CFE_AUTOBACKCOLOR);
  EXPECT_EQ(b.edit->GetText(), u"abcxd");
}

// A height set over the whole text reads back from every part of it and from the caret;
// a selection of two heights leaves the size out of the mask.
TEST(RichEdit, ACharacterHeightIsKeptLikeTheOtherFields) {
  BareEdit b;
  b.edit->SetText(u"abcd");
  CHARFORMAT2W size = Format(CFM_SIZE, 0);
  // Heights are in twips, twentieths of a point: 210 is 10.5 points and the 300 used further down
  // is 15.
  size.yHeight = 210;
  b.edit->SetSelAll();
  b.edit->SetSelectionCharFormat(size);
  CHARFORMAT2W cf = {};
  EXPECT_TRUE(b.edit->GetSelectionCharFormat(cf) & CFM_SIZE);
  EXPECT_EQ(cf.yHeight, 210);
  b.edit->SetSel(4, 4);
  b.edit->GetSelectionCharFormat(cf);
  EXPECT_EQ(cf.yHeight, 210);

  size.yHeight = 300;
  b.edit->SetSel(0, 1);
  b.edit->SetSelectionCharFormat(size);
  // The two characters now have heights 300 and 210, so no single size can be reported for them.
  b.edit->SetSel(0, 2);
  EXPECT_FALSE(b.edit->GetSelectionCharFormat(cf) & CFM_SIZE);
  EXPECT_EQ(b.FormatAt(1, cf) & CFM_SIZE, static_cast<DWORD>(CFM_SIZE));
  EXPECT_EQ(cf.yHeight, 210);
}

TEST(RichEdit, SelectionPositionsAreCutToTheText) {
  BareEdit b;
  b.edit->SetText(u"hello");
  struct Row {
    const char* name;
    long start, end;
    long wantStart, wantEnd;
    const char16_t* text;
  };
  // An end of -1 means the end of the text, so 0 to -1 becomes 0 to 5, and a backwards pair comes
  // back in order. The last row depends on the one before it: start -1 collapses the current
  // selection, 1 to 4, onto its end at 4, so these two rows must keep their order.
  const Row rows[] = {
      {.name = "a range", .start = 1, .end = 3, .wantStart = 1, .wantEnd = 3, .text = u"el"},
      {.name = "everything", .start = 0, .end = -1, .wantStart = 0, .wantEnd = 5, .text = u"hello"},
      {.name = "past the end", .start = 3, .end = 99, .wantStart = 3, .wantEnd = 5, .text = u"lo"},
      {.name = "backwards", .start = 4, .end = 1, .wantStart = 1, .wantEnd = 4, .text = u"ell"},
      {.name = "start -1 removes it at its end",
       .start = -1,
       .end = 0,
       .wantStart = 4,
       .wantEnd = 4,
       .text = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    b.edit->SetSel(row.start, row.end);
    // No row expects -9, so an output that GetSel leaves unwritten fails.
    long s = -9, e = -9;
    b.edit->GetSel(s, e);
    EXPECT_EQ(s, row.wantStart);
    EXPECT_EQ(e, row.wantEnd);
    EXPECT_EQ(b.edit->GetSelText(), row.text);
  }
  // Selecting, even out of range, has left the five characters as they were.
  EXPECT_EQ(b.edit->GetTextLength(), 5);
}

TEST(RichEdit, PaintsEachRunsBackgroundColourAndUnderline) {
  BareEdit b;
  b.edit->SetText(u"abcdef");
  b.edit->SetSel(2, 4);
  CHARFORMAT2W cf = Format(CFM_BACKCOLOR | CFM_COLOR | CFM_UNDERLINE, CFE_UNDERLINE,
                           RGB(0x11, 0x22, 0x33), RGB(0xFA, 0xDB, 0xC2));
  b.edit->SetSelectionCharFormat(cf);
  HDC dc = pt::CreateRecordingDC(200, 30, 96);
  RECT all = {0, 0, 200, 30};
  b.root->DoPaint(dc, all);
  auto items = pt::testing::DisplayList(dc);
  // Matches the whole string of an item, so finding "cd" also proves that the text was split into
  // runs where the format changes.
  auto text = [&](const char16_t* s) {
    return std::find_if(items.begin(), items.end(), [&](const pt::DisplayItem& i) {
      return i.kind == pt::DisplayKind::Text && i.text == s;
    });
  };
  auto mid = text(u"cd");
  ASSERT_NE(mid, items.end());
  EXPECT_EQ(mid->color, RGB(0x11, 0x22, 0x33));
  EXPECT_TRUE(mid->font.underline);
  auto head = text(u"ab");
  ASSERT_NE(head, items.end());
  EXPECT_FALSE(head->font.underline);
  // The background lies under the coloured run only, painted before its text.
  auto fill = std::find_if(items.begin(), items.end(), [&](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::FillRect && i.color == RGB(0xFA, 0xDB, 0xC2);
  });
  ASSERT_NE(fill, items.end());
  EXPECT_LT(fill - items.begin(), mid - items.begin());
  // The run's extent comes from the text items themselves: the fill starts where "ab" ends and is
  // exactly as wide as "cd".
  EXPECT_EQ(fill->rect.left, head->rect.right);
  EXPECT_EQ(fill->rect.right - fill->rect.left, mid->rect.right - mid->rect.left);
  DeleteDC(dc);
}

TEST(RichEdit, FitContentSizeWrapsMultilineTextAndClampsItsHeight) {
  BareEdit b;
  b.edit->SetText(u"aaaa bbbb cccc dddd");
  b.edit->SetMultiLine(true);
  // The same text is measured at two widths; at 60 it has to wrap into more lines, which makes it
  // taller.
  SIZE wide = b.edit->GetFitContentSize(1000);
  SIZE narrow = b.edit->GetFitContentSize(60);
  EXPECT_GT(narrow.cy, wide.cy);
  EXPECT_LE(narrow.cx, 60);
  // The limit is set to the height at the wide width, which is below what the text needs at 60, so
  // the answer is cut to it.
  b.edit->SetMaxHeight(wide.cy);
  EXPECT_EQ(b.edit->GetFitContentSize(60).cy, wide.cy);
  // The maximum is raised out of the way first; left at the earlier, lower value it would conflict
  // with the minimum of 200.
  b.edit->SetMaxHeight(9999);
  b.edit->SetMinHeight(200);
  EXPECT_EQ(b.edit->GetFitContentSize(60).cy, 200);
}

// The text alone, as painting lays it out in a text area that wide: no padding added and
// no minimum height, whatever the edit's own sizes are.
TEST(RichEdit, TextSizeIsWhatATextAreaThatWidePaints) {
  BareEdit b;
  b.edit->SetMultiLine(true);
  // Left and right padding add up to 24. The loop therefore lays the control out at width + 24,
  // for example 64 for a text area of 40.
  b.edit->SetTextPadding({12, 8, 12, 8});
  b.edit->SetMinHeight(200);
  b.edit->SetText(u"aaaa bbbb cccc dddd");
  for (const int width : {40, 60, 100, 1000}) {
    SCOPED_TRACE(width);
    b.root->SetPos({0, 0, width + 24, 300});
    const SIZE text = b.edit->GetTextSize(width);
    // The content height belongs to the current layout, so SetPos has to run before this
    // comparison.
    EXPECT_EQ(text.cy, b.edit->GetContentHeight());
    EXPECT_LE(text.cx, width);
    // The fitted size is asked for the whole control, padding included, and the minimum of 200
    // still applies to it, unlike the text size above.
    EXPECT_EQ(b.edit->GetFitContentSize(width + 24).cy, 200) << "the fit keeps its clamp";
  }
  // Guards against a height that ignores the width, which could still agree with the content
  // height on each pass.
  EXPECT_GT(b.edit->GetTextSize(40).cy, b.edit->GetTextSize(1000).cy);
}

// A line ends at a wrap or after its break, which it keeps; CR LF is one break.
TEST(RichEdit, LinesEndAtWrapsAndAfterTheirBreaks) {
  BareEdit b;
  b.edit->SetMultiLine(true);
  struct Row {
    const char16_t* text;
    int width;
    std::vector<std::u16string> lines;
  };
  // A break at the very end opens one more, empty line, so "one\r\n\ntwo\n" has four. Empty text
  // still has one line, which is why its row lists one empty string; a row with no lines at all
  // marks text that wraps.
  const Row rows[] = {
      {u"", 200, {u""}},
      {u"one", 200, {u"one"}},
      {u"one\ntwo", 200, {u"one\n", u"two"}},
      {u"one\r\n\ntwo\n", 200, {u"one\r\n", u"\n", u"two\n", u""}},
      {u"aaaa bbbb cccc", 60, {}},
  };
  for (const Row& row : rows) {
    // The width is set before the text, since it decides where the lines wrap.
    b.root->SetPos({0, 0, row.width, 30});
    b.edit->SetText(row.text);
    if (row.lines.empty()) {
      // Wrapped: more than one line, and the lines put together are the text.
      EXPECT_GT(b.edit->GetLineCount(), 1);
      // Where exactly the text wraps is left open; joining the lines proves that no character, the
      // spaces at the wraps included, is lost or repeated.
      std::u16string joined;
      for (int i = 0; i < b.edit->GetLineCount(); ++i)
        joined += std::u16string(b.edit->GetLine(i, 9999).View());
      EXPECT_EQ(joined, std::u16string(row.text));
      continue;
    }
    ASSERT_EQ(b.edit->GetLineCount(), static_cast<int>(row.lines.size()));
    for (size_t i = 0; i < row.lines.size(); ++i)
      EXPECT_EQ(std::u16string(b.edit->GetLine(static_cast<int>(i), 9999).View()), row.lines[i]);
  }
  b.edit->SetText(u"abcdef");
  // The second argument caps the characters returned, here 3 of 6; the 9999 used elsewhere is
  // simply longer than any line.
  EXPECT_EQ(std::u16string(b.edit->GetLine(0, 3).View()), u"abc");
  // The edit is still 60 wide from the last row and "abcdef" fits on one line there, so both 1 and
  // -1 name no line and give an empty string.
  EXPECT_TRUE(b.edit->GetLine(1, 9999).IsEmpty());
  EXPECT_TRUE(b.edit->GetLine(-1, 9999).IsEmpty());
}

// The search box moves its text between two insets while it gains and loses the focus; the
// inset is the text padding, whichever attribute or setter gave it, and the prompt and the
// text are drawn inside it.
TEST(RichEdit, TheInsetIsTheTextPaddingAndTheTextAndPromptKeepInsideIt) {
  BareEdit b;
  b.edit->SetAttribute(u"inset", u"28,6,10,0");
  pt::testing::ExpectRect(b.edit->GetInset(), {28, 6, 10, 0});
  pt::testing::ExpectRect(b.edit->GetTextPadding(), {28, 6, 10, 0});
  b.edit->SetAttribute(u"textpadding", u"1,2,3,4");
  pt::testing::ExpectRect(b.edit->GetInset(), {1, 2, 3, 4});
  // This third way of setting the padding also fixes the bounds for the painting below: 28 on the
  // left and 25 on the right.
  b.edit->SetInset({28, 6, 25, 0});
  pt::testing::ExpectRect(b.edit->GetTextPadding(), {28, 6, 25, 0});

  b.edit->SetPromptText(u"Search");
  EXPECT_EQ(b.edit->GetPromptText(), u"Search");
  for (const char16_t* text : {u"", u"query"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    b.edit->SetText(text);
    HDC dc = pt::CreateRecordingDC(200, 30, 96);
    b.edit->DoPaint(dc, {0, 0, 200, 30});
    auto texts = pt::testing::TextItems(dc);
    // Exactly one text item per paint: the prompt shows for the empty text and has to vanish, not
    // lie underneath, once there is a query.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, *text ? text : u"Search");
    EXPECT_GE(texts[0].rect.left, 28);
    // The right edge of the text area is 200 - 25 = 175.
    EXPECT_LE(texts[0].rect.right, 200 - 25);
    DeleteDC(dc);
  }
}

// A suite name of its own is needed because GoogleTest does not let TEST and TEST_F share one, and
// the name RichEdit is taken by the tests without a fixture.
class RichEditWindow : public pt::testing::DesktopFixture {};

TEST_F(RichEditWindow, TypingFollowsTheSwitchesAndTheEventMaskSendsTextChanged) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\" multiline=\"true\"/>"
      u"<Button name=\"other\" height=\"20\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);

  struct Row {
    const char* name;
    bool readOnly, wantReturn, wantTab;
    const char16_t* typed;
    const char16_t* text;
  };
  // A character whose switch is off is dropped without a trace, so "a\rb\tc" becomes "abc" with
  // both off. The read-only row turns both switches on, so only read-only can be what keeps its
  // text empty.
  const Row rows[] = {
      {.name = "plain",
       .readOnly = false,
       .wantReturn = false,
       .wantTab = false,
       .typed = u"a\rb\tc",
       .text = u"abc"},
      {.name = "want return",
       .readOnly = false,
       .wantReturn = true,
       .wantTab = false,
       .typed = u"a\rb",
       .text = u"a\rb"},
      {.name = "want tab",
       .readOnly = false,
       .wantReturn = false,
       .wantTab = true,
       .typed = u"a\tb",
       .text = u"a\tb"},
      {.name = "read-only",
       .readOnly = true,
       .wantReturn = true,
       .wantTab = true,
       .typed = u"a\rb",
       .text = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    re->SetText(u"");
    re->SetReadOnly(row.readOnly);
    re->SetWantReturn(row.wantReturn);
    re->SetWantTab(row.wantTab);
    // Typing reports success for the read-only row too, so the refusal shows only in the text
    // compared next.
    EXPECT_TRUE(pt::test::UiType(hwnd, u"re", row.typed));
    EXPECT_EQ(re->GetText(), row.text);
  }

  // The last row left the edit read-only, which would stop the typing below.
  re->SetReadOnly(false);
  re->SetText(u"");
  w.log.clear();
  pt::test::UiType(hwnd, u"re", u"x");
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "textchanged re 0"), 0);
  // Returns the mask that was set before; 0 explains why typing "x" sent no notification.
  EXPECT_EQ(re->SetEventMask(ENM_CHANGE), 0u);
  pt::test::UiType(hwnd, u"re", u"y");
  // The log is not cleared between "x" and "y", so a count of 1 covers both and belongs to "y"
  // alone.
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "textchanged re 0"), 1);
  DestroyWindow(hwnd);
}

// The control losing the focus is told who gains it in both parameters.
TEST_F(RichEditWindow, KillFocusNamesTheControlGainingTheFocusInWParam) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/>"
      u"<Edit name=\"other\" height=\"20\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  CControlUI* other = w.pm.FindControl(u"other");
  struct Recorder {
    bool Record(void* p) {
      auto* msg = static_cast<TNotifyUI*>(p);
      // OnNotify brings the control's other notifications as well, and without this test a later
      // one could overwrite the recorded parameters.
      if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
        wParam = msg->wParam;
        lParam = msg->lParam;
      }
      return true;
    }
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  } rec;
  CControlUI* re = w.pm.FindControl(u"re");
  re->OnNotify += MakeDelegate(&rec, &Recorder::Record);
  // The edit must hold the focus first, or moving it to the other control would take nothing away
  // from the edit.
  re->SetFocus();
  other->SetFocus();
  EXPECT_EQ(rec.wParam, reinterpret_cast<WPARAM>(other));
  EXPECT_EQ(rec.lParam, reinterpret_cast<LPARAM>(other));
  // The recorder is a local declared after the window object and dies before it, so its delegate
  // is taken off while both still exist.
  re->OnNotify -= MakeDelegate(&rec, &Recorder::Record);
  DestroyWindow(hwnd);
}

TEST_F(RichEditWindow, MenuAndLinkClicksNotifyAndTheLinkActionArrivesOnALaterPump) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\" readonly=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  auto* re = w.Find<CRichEditUI>(u"re");
  // Read-only holds back typing, not text set from code.
  re->SetText(u"abc");
  w.log.clear();
  // The same click is sent twice, before and after the menu attribute is set, so the attribute
  // alone accounts for the difference in the log.
  SendMessageW(hwnd, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 10));
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "menu re 0"), 0) << "the menu is off";
  re->SetAttribute(u"menu", u"true");
  SendMessageW(hwnd, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 10));
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "menu re 0"), 1);

  // The whole text a link: a click posts the action, which arrives with the next pump.
  re->SetSelAll();
  CHARFORMAT2W link = Format(CFM_LINK, CFE_LINK);
  re->SetSelectionCharFormat(link);
  w.log.clear();
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 15));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(3, 15));
  // Both mouse messages have been handled by now, so a count of 0 shows that the action was posted
  // and not sent from inside the click.
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "richedit_link re 0"), 0);
  pt::test::UiPump();
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "richedit_link re 0"), 1);
  // The address handed to the listener is the linked text itself.
  EXPECT_EQ(re->GetActionLinkerURL(), u"abc");
  // A click past the text is no link.
  w.log.clear();
  // At x = 300 the click is still inside the 320 wide window but far to the right of the three
  // letters.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 15));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 15));
  pt::test::UiPump();
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "richedit_link re 0"), 0);
  DestroyWindow(hwnd);
}

// The modified flag follows changes of the text only: a listener that clears it after each
// look knows, at the next, whether it must read the text again.
TEST(RichEdit, TheModifiedFlagTellsOfEveryChangeOfTheTextAndOfNothingElse) {
  BareEdit b;
  EXPECT_FALSE(b.edit->GetModify());
  struct Step {
    const char* name;
    std::function<void(CRichEditUI&)> run;
    bool modifies;
  };
  // The steps run in order on one edit and build on each other: the selection of 0 to 5 is what
  // "HELLO" replaces, the true passed there makes that replacement undoable, and redo needs the
  // undo before it. The replacement keeps the length, so a flag derived from the text length would
  // miss it.
  const std::vector<Step> steps = {
      {"set text", [](CRichEditUI& e) { e.SetText(u"hello world"); }, true},
      {"a caret move to the start", [](CRichEditUI& e) { e.SetSel(0, 0); }, false},
      {"a caret move", [](CRichEditUI& e) { e.SetSel(3, 3); }, false},
      {"a selection", [](CRichEditUI& e) { e.SetSel(0, 5); }, false},
      {"a replacement of the same length", [](CRichEditUI& e) { e.ReplaceSel(u"HELLO", true); },
       true},
      {"undo", [](CRichEditUI& e) { e.Undo(); }, true},
      {"redo", [](CRichEditUI& e) { e.Redo(); }, true},
      {"a deletion",
       [](CRichEditUI& e) {
         // Clear deletes the selection, so one character is selected first; the selection step
         // above shows that this alone does not set the flag.
         e.SetSel(0, 1);
         e.Clear();
       },
       true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Cleared before each step, so a flag left by an earlier step cannot pass for this one's.
    b.edit->SetModify(false);
    step.run(*b.edit);
    EXPECT_EQ(b.edit->GetModify(), step.modifies);
  }
  // Without an argument the call sets the flag, although the text has not changed.
  b.edit->SetModify();
  EXPECT_TRUE(b.edit->GetModify());
}
