// The numbered rich edit after a sign-in: the gutter grows with the paragraph count one
// change late, paragraph starts follow line feeds and lone carriage returns, a wrapped
// paragraph gets one number, and painting numbers only the lines that show.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/input/RichEditUIEx.h"
#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/RichEditUIExTestApi.h"
#include "support/module/ModuleFixture.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace rich_edit_ex_test {

// Lets the window's markup name the control under test: the tag RichEditEx, in any case of
// letters, creates a CRichEditUIEx. Null for other names leaves them to the dialog builder.
class RichEditExBuilder : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
    if (DuiLib::CompareNoCase(pt::WideView(name), u"RichEditEx") == 0) return new CRichEditUIEx;
    return nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

// The return goes between paragraphs and not after the last, because a trailing one would start
// another paragraph: a count of 3 gives "line\rline\rline". A count of 0 gives an empty text.
std::u16string Paragraphs(int count, std::u16string_view each = u"line") {
  std::u16string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += u"\r";
    text += each;
  }
  return text;
}

// The numbers painted, top to bottom: the texts of digits only.
std::vector<std::u16string> PaintedNumbers(CRichEditUIEx& edit) {
  // Painting goes into a DC that records what is drawn, and the texts must be read from it before
  // it is deleted.
  HDC dc = pt::CreateRecordingDC(400, 400, 96);
  edit.DoPaint(dc, edit.GetPos());
  std::vector<std::u16string> numbers;
  // The edit's own text passes through the same DC. It is told apart only by not being all digits,
  // so tests that use this must fill the edit with words.
  for (const std::u16string& text : pt::testing::Texts(dc))
    if (!text.empty() &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
      numbers.push_back(text);
  DeleteDC(dc);
  return numbers;
}

// Opens the edit in a real window from markup, with the attributes under test pasted in. The
// sign-in comes first, in SetUp.
class RichEditUIExTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  // The native window is destroyed while its window object still exists, and the module is torn
  // down last. A null hwnd means that the test closed the window itself or never got one.
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    ModuleFixture::TearDown();
  }
  // Replaces the window of an earlier call, so a test that opens several must destroy the previous
  // hwnd first. Null if the window could not be created or has no such control.
  CRichEditUIEx* Open(std::u16string attributes) {
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><RichEditEx name=\"re\" " + attributes +
            u"/></VerticalLayout></Window>",
        &builder);
    hwnd = window->Open();
    if (!hwnd) return nullptr;
    Pump();
    return window->Find<CRichEditUIEx>(u"re");
  }
  // The width of n digits and the padding, as the gutter should be.
  int GutterFor(CRichEditUIEx& edit, int digits) {
    // Measured in the edit's own font, so the expectation follows the font. With a zero 7 pixels
    // wide, two digits give 2 * 7 + 8 = 22.
    const SIZE zero = DuiLib::CRenderEngine::GetTextSize(window->pm.GetPaintDC(), &window->pm, u"0",
                                                         edit.GetFont(), DT_SINGLELINE);
    return digits * static_cast<int>(zero.cx) + 8;
  }

  // Declared before `window`, which is given its address: members are destroyed in reverse order,
  // so the builder outlives it.
  RichEditExBuilder builder;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
};

TEST_F(RichEditUIExTest, TheGutterHoldsTheDigitsOfTheParagraphCountAfterTheNextChange) {
  struct Row {
    const char* name;
    int paragraphs;
    int digits;
  };
  const Row rows[] = {
      {"one paragraph: two digits at least", 1, 2},
      {"nine paragraphs", 9, 2},
      {"a hundred paragraphs", 100, 3},
      {"a thousand paragraphs", 1000, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRichEditUIEx* edit = Open(u"showlinenumber=\"true\" multiline=\"true\" height=\"100\"");
    ASSERT_NE(edit, nullptr);
    // A rich edit reports text changes only with ENM_CHANGE in its mask, and the gutter's width
    // depends on those reports.
    EXPECT_NE(edit->GetEventMask() & ENM_CHANGE, 0u);
    edit->SetText(Paragraphs(row.paragraphs).c_str());
    EXPECT_EQ(CRichEditUIExTestApi::LineCount(*edit), row.paragraphs);
    // The gutter follows the count from before a change: the next one catches up.
    edit->SetSel(0, 0);
    // The inserted letter brings no break, so the paragraph count, and with it the expected width,
    // stays that of the row.
    edit->ReplaceSel(u"x");
    EXPECT_EQ(CRichEditUIExTestApi::GutterWidth(*edit), GutterFor(*edit, row.digits));
    // The gutter's room is made by the left inset, so both must agree or text would run under the
    // numbers.
    EXPECT_EQ(edit->GetInset().left, GutterFor(*edit, row.digits));
    // Each row gets a fresh window. Clearing hwnd keeps TearDown from destroying the last one
    // twice.
    DestroyWindow(hwnd);
    hwnd = nullptr;
  }
}

TEST_F(RichEditUIExTest, ParagraphsStartAfterLineFeedsAndLoneReturns) {
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<long> starts;
  };
  // Starts are character offsets. In "ab\ncd\n" the breaks stand at 2 and 5, so paragraphs start
  // at 3 and 6, the latter being the end of the text. In "ab\r\ncd" the return at 2 adds nothing
  // and the line feed at 3 gives the start 4.
  const Row rows[] = {
      {"no break", u"abc", {0}},
      {"a trailing line feed adds a start at the end", u"ab\ncd\n", {0, 3, 6}},
      {"return and line feed are one break", u"ab\r\ncd", {0, 4}},
      {"a lone return breaks", u"ab\rcd\r", {0, 3, 6}},
      {"empty text", u"", {0}},
  };
  CRichEditUIEx* edit = Open(u"showlinenumber=\"true\" multiline=\"true\" height=\"100\"");
  ASSERT_NE(edit, nullptr);
  // One edit takes all the texts in turn, so starts left over from the row before would show up.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text.c_str());
    EXPECT_EQ(CRichEditUIExTestApi::ParagraphStarts(*edit), row.starts);
  }
}

TEST_F(RichEditUIExTest, AWrappedParagraphIsNumberedOnceOnItsFirstLine) {
  CRichEditUIEx* edit =
      Open(u"showlinenumber=\"true\" multiline=\"true\" width=\"120\" height=\"300\"");
  ASSERT_NE(edit, nullptr);
  edit->SetText(u"one two three four five six seven eight nine ten eleven twelve\rlast");
  Pump();
  // Makes sure the narrow width really wraps: the first paragraph has to fill at least three
  // lines, with "last" on one more.
  ASSERT_GE(edit->GetLineCount(), 4) << "the first paragraph wraps";
  EXPECT_EQ(PaintedNumbers(*edit), (std::vector<std::u16string>{u"1", u"2"}));
  // A wrapping edit sizes its gutter by its display lines when laid out.
  edit->SetPos(edit->GetPos());
  EXPECT_EQ(CRichEditUIExTestApi::LineCount(*edit), edit->GetLineCount());
}

TEST_F(RichEditUIExTest, PaintingNumbersTheLinesThatShowFromTheFirstVisibleOne) {
  CRichEditUIEx* edit = Open(
      u"showlinenumber=\"true\" multiline=\"true\" height=\"100\" linenumberbkcolor=\"#FF102030\" "
      u"linenumbercolor=\"FF405060\"");
  ASSERT_NE(edit, nullptr);
  edit->SetText(Paragraphs(1000).c_str());
  Pump();
  // The count at the top of the text serves as the measure for the scrolled view below.
  const int lines = static_cast<int>(PaintedNumbers(*edit).size());
  ASSERT_GT(lines, 1);
  ASSERT_LT(lines, 20) << "only the lines that show";
  // Half the range is far enough down that numbering which restarted at 1 would be noticed.
  edit->SetVScrollPos(edit->GetVScrollRange().cx / 2);
  LRESULT first = -1;
  edit->TxSendMessage(EM_GETFIRSTVISIBLELINE, 0, 0, &first);
  ASSERT_GT(first, 0);
  const std::vector<std::u16string> numbers = PaintedNumbers(*edit);
  ASSERT_FALSE(numbers.empty());
  // The message returns a zero-based line, so a first line of 499 is painted as 500. None of the
  // paragraphs wraps here, so lines and paragraphs count alike.
  EXPECT_EQ(numbers.front(), pt::Utf8ToUtf16(std::to_string(first + 1)));
  // One more than at the top is allowed, because a position between two lines can show a part of
  // one at either end.
  EXPECT_LE(static_cast<int>(numbers.size()), lines + 1);
  EXPECT_EQ(CRichEditUIExTestApi::GutterColor(*edit), 0xFF102030u);
  // This color was written without the leading #, the gutter's with it; both forms are accepted.
  EXPECT_EQ(CRichEditUIExTestApi::NumberColor(*edit), 0xFF405060u);
}

TEST_F(RichEditUIExTest, AFixedWidthSetsTheGutterAndHiddenNumbersPaintNone) {
  CRichEditUIEx* edit =
      Open(u"showlinenumber=\"yes\" fixedlinenumberwidth=\"30\" multiline=\"true\" height=\"100\"");
  ASSERT_NE(edit, nullptr);
  // The fixed width applies even though "yes" does not switch the numbers on.
  EXPECT_EQ(CRichEditUIExTestApi::GutterWidth(*edit), 30);
  EXPECT_EQ(edit->GetInset().left, 30);
  edit->SetText(u"a\rb");
  EXPECT_TRUE(PaintedNumbers(*edit).empty()) << "only \"true\" shows numbers";
  // The interface name and the class name differ, and each is checked with its own spelling.
  EXPECT_EQ(edit->GetInterface(u"RichEditEx"), edit);
  EXPECT_EQ(std::u16string(edit->GetClass()), u"RichEditUIEx");
}

}  // namespace rich_edit_ex_test

namespace rich_edit_ex_test {

// As a member, the fixed metrics are in place before SetUp runs and last until after TearDown, so
// they cover the whole life of the window.
class RichEditUIExScrollTest : public RichEditUIExTest {
 protected:
  pt::testing::ScopedFixedMetrics metrics;
};

TEST_F(RichEditUIExScrollTest, PositionsPastSixteenBitsAreReachedByPageSteps) {
  CRichEditUIEx* edit = Open(u"multiline=\"true\" vscrollbar=\"true\" height=\"100\"");
  ASSERT_NE(edit, nullptr);
  edit->SetText(Paragraphs(80000, u"x").c_str());
  Pump();
  LONG min = 0, max = 0, pos = 0, page = 0;
  edit->TxGetVScroll(&min, &max, &pos, &page);
  // Each paragraph is a single "x" on one line, so the content height divided by their number is
  // the height of a line.
  const int lineHeight = edit->GetContentHeight() / 80000;
  ASSERT_GT(lineHeight, 0);
  // The page serves as the tolerance below, and with a page of 0 the steps would not move at all.
  ASSERT_GT(page, 0);
  struct Row {
    const char* name;
    int line;
  };
  const Row rows[] = {
      {"within sixteen bits: one thumb message", 100},
      {"70,000 lines' worth: page steps down", 70000},
      {"back up by pages", 40000},
      {"and back within sixteen bits", 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int target = row.line * lineHeight;
    // Read before the scroll, which moves the bar and would change the answer.
    const bool down = target > edit->GetVScrollBarPos();
    edit->SetScrollPos({0, target}, true, true);
    edit->TxGetVScroll(nullptr, nullptr, &pos, &page);
    EXPECT_LE(std::abs(pos - target), page) << "the text within a page of it";
    EXPECT_EQ(pos, edit->GetVScrollPos());
    // Down, the bar keeps the position asked for; up, it follows the text.
    EXPECT_EQ(edit->GetVScrollBarPos(), down ? target : static_cast<int>(pos));
  }
}

TEST_F(RichEditUIExScrollTest, TheWalkEndsWhenAPageStepDoesNotMove) {
  // The padding leaves the text no height: a page is nothing, and a step never moves.
  CRichEditUIEx* edit =
      Open(u"multiline=\"true\" vscrollbar=\"true\" height=\"100\" inset=\"0,50,0,50\"");
  ASSERT_NE(edit, nullptr);
  edit->SetText(Paragraphs(20000, u"x").c_str());
  Pump();
  LONG page = -1;
  edit->TxGetVScroll(nullptr, nullptr, nullptr, &page);
  // 50 above and 50 below use up the whole height of 100. Were the page not 0, the test would not
  // reach the case it is about.
  ASSERT_EQ(page, 0);
  // Beyond 65,535, so the position cannot go in one thumb message and the page steps are tried.
  // Returning from this call at all is part of what is tested.
  edit->SetScrollPos({0, 100000}, true, true);
  EXPECT_EQ(edit->GetVScrollBarPos(), 100000);
  EXPECT_EQ(edit->GetVScrollPos(), 0) << "the text stayed where the steps left it";
}

}  // namespace rich_edit_ex_test
