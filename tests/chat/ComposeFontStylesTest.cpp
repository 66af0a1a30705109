// The font styles of an open chat's compose box: what a toggle draws and reports to the input
// handler, italic's pause of typing, the lines a bulleted list covers, the formatting bar over
// a selection and a click on it, a whole style map drawn into the box, and the plain format
// an emptied box goes back to at two DPIs.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "FontStyleWndTestApi.h"
#include "ComposeBoxFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleWnd.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/YLWndContainer.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/Win32.h"

// Named, so that its helpers stay apart from other tests' built into the same unit.
namespace compose_font_styles {

// Each test drives the open chat's real rich edit through the helper and compares two sides that
// must agree: the ranges the input handler stores, read by Styles, and the effects the control
// draws, read by EffectsAt. Stored ranges include their last character while a selection's end is
// exclusive, so selecting 9 to 13 is stored as 9 to 12. Delays pass only when a test calls
// Advance, which makes it possible to look one millisecond before a timer is due. Announcements
// pile up in a shared log, so tests that compare them clear it just before the step they check.
FontStyleRange Range(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

using Bounds = std::vector<std::pair<int32_t, int32_t>>;

// Reduces ranges to plain pairs that can be compared and printed. The order is kept, so an
// expectation also pins the order in which the handler holds them.
Bounds BoundsOf(const std::vector<FontStyleRange>& ranges) {
  Bounds bounds;
  for (const FontStyleRange& r : ranges) bounds.emplace_back(StyleRangeStart(r), StyleRangeEnd(r));
  return bounds;
}

class ComposeFontStylesTest : public pt::test::ComposeBoxFixture {
 protected:
  void SetUp() override {
    ComposeBoxFixture::SetUp();
    if (HasFatalFailure()) return;
    container = CYLWndContainer::GetInstance();
    edit->SetFocus();
    // Set before each test's own steps, as several of them compare what is announced to a screen
    // reader.
    pt::testing::SetScreenReaderRunning(true);
    // The bar's guard against a repeated click measures from any earlier click.
    Advance(1000);
  }
  void Type(const std::u16string& text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  // The ranges the input handler keeps for a kind.
  Bounds Styles(int32_t kind) {
    FontStyleRangeMap map;
    CChatInputBoxHelperTestApi::GetInputHandler(*helper)->GetStyleRanges(map);
    // A kind that is missing and a kind with no ranges left both come back as empty Bounds, so
    // tests need not care which of the two the handler keeps.
    auto it = map.find(kind);
    return it == map.end() ? Bounds{} : BoundsOf(it->second);
  }
  // The effects the rich edit draws character cp with; the selection is kept.
  DWORD EffectsAt(long cp) {
    long start = 0;
    long end = 0;
    edit->GetSel(start, end);
    // The control reports the format of a selection, so the character is selected by itself for a
    // moment and the earlier selection is put back afterwards.
    edit->SetSel(cp, cp + 1);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    edit->SetSel(start, end);
    // Other effect bits, such as automatic colour, are masked out. An expectation of CFE_BOLD
    // alone therefore also says that italic, underline and strikeout are off.
    return cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
  }
  // Copies the log without clearing it; a second call returns the same texts plus any that came
  // since.
  static std::vector<std::u16string> Heard() {
    std::vector<std::u16string> texts;
    for (const auto& a : pt::testing::AccAnnouncements()) texts.push_back(a.text);
    return texts;
  }
  CFontStyleWnd* Bar() const { return container->GetFontStyleWnd(); }

  CYLWndContainer* container = nullptr;
};

TEST_F(ComposeFontStylesTest, TogglingTwiceReportsTheSameRangeOnThenOff) {
  struct Row {
    const char* name;
    void (CChatInputBoxHelper::*toggle)();
    int32_t kind;
    DWORD effect;
  } rows[] = {
      {"bold", &CChatInputBoxHelper::ToggleBold, kFontStyleBold, CFE_BOLD},
      {"strikethrough", &CChatInputBoxHelper::ToggleStrikethrough, kFontStyleStrikethrough,
       CFE_STRIKEOUT},
  };
  Type(u"Ship the beta today");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Selects "beta", characters 9 to 12. The neighbours 8 and 13 are checked below because an end
    // that is off by one would show there first.
    edit->SetSel(9, 13);
    (helper->*row.toggle)();
    EXPECT_EQ(Styles(row.kind), (Bounds{{9, 12}}));
    EXPECT_EQ(EffectsAt(9), row.effect);
    EXPECT_EQ(EffectsAt(12), row.effect);
    EXPECT_EQ(EffectsAt(8), 0u);
    EXPECT_EQ(EffectsAt(13), 0u);
    const CChatInputBoxHelper::SelectionStyleState on = helper->GetSelectionStyleState();
    // Both states are checked in each row, so a toggle that switched on the wrong style, or a
    // second one, fails here. The second toggle also has to clear the style for the next row to
    // start plain.
    EXPECT_EQ(on.bold != FALSE, row.kind == kFontStyleBold);
    EXPECT_EQ(on.strikethrough != FALSE, row.kind == kFontStyleStrikethrough);

    (helper->*row.toggle)();
    EXPECT_EQ(Styles(row.kind), Bounds{});
    EXPECT_EQ(EffectsAt(9), 0u);
    EXPECT_EQ(EffectsAt(12), 0u);
  }
}

TEST_F(ComposeFontStylesTest, AnEmptySelectionReportsTheCaretAndStylesWhatIsTypedThere) {
  Type(u"Ship");
  edit->SetSel(4, 4);
  helper->ToggleBold();
  // With nothing selected the stored range is a marker at the caret, {4, 4}, just past the last
  // character of "Ship". It has the same form as a range of one character, which it becomes once x
  // is typed at position 4.
  EXPECT_EQ(Styles(kFontStyleBold), (Bounds{{4, 4}}));
  EXPECT_TRUE(helper->GetSelectionStyleState().bold);
  Type(u"x");
  EXPECT_EQ(edit->GetText().Str(), u"Shipx");
  EXPECT_EQ(EffectsAt(4), static_cast<DWORD>(CFE_BOLD));
  EXPECT_EQ(EffectsAt(3), 0u);
}

TEST_F(ComposeFontStylesTest, ItalicRefusesTypingForFiftyMilliseconds) {
  Type(u"ab");
  helper->ToggleItalic();
  EXPECT_TRUE(edit->IsReadOnly());
  // This key is lost, not held back: the text is still "ab" now, and after the pause it becomes
  // "abc" with no z.
  Type(u"z");
  EXPECT_EQ(edit->GetText().Str(), u"ab");
  // One millisecond short of the pause the box still refuses input; the single millisecond after
  // it ends the pause.
  Advance(CChatInputBoxHelper::kReadOnlyDelayMs - 1);
  EXPECT_TRUE(edit->IsReadOnly());
  Advance(1);
  EXPECT_FALSE(edit->IsReadOnly());
  Type(u"c");
  EXPECT_EQ(edit->GetText().Str(), u"abc");
  EXPECT_EQ(EffectsAt(2), static_cast<DWORD>(CFE_ITALIC));
  EXPECT_EQ(Styles(kFontStyleItalic), (Bounds{{2, 2}}));
}

// Lines are widened to their full length, including the paragraph mark. In "ab\rcd\ref" a caret at
// 4 gives 3 to 5, where 5 is the mark after "cd". A selection from 1 to 3 ends exactly where the
// second line starts, and that line still counts, giving 0 to 5. An empty box and a box with one
// character both give {0, 0}.
TEST_F(ComposeFontStylesTest, TheBulletedListCoversTheWholeLinesOfTheSelection) {
  struct Row {
    const char* name;
    const char16_t* text;
    long selStart;
    long selEnd;
    std::pair<int32_t, int32_t> range;
  } rows[] = {
      // Lines start at 0, 3 and 6.
      {"the caret on the middle line", u"ab\rcd\ref", 4, 4, {3, 5}},
      {"a selection over two lines", u"ab\rcd\ref", 1, 4, {0, 5}},
      {"the caret on the last line", u"ab\rcd\ref", 7, 7, {6, 7}},
      {"ending where the next line starts", u"ab\rcd\ref", 1, 3, {0, 5}},
      {"one character", u"a", 1, 1, {0, 0}},
      {"an empty box", u"", 0, 0, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text);
    Pump();
    // Drops the ranges kept from the previous row, so that each row sees just its own toggle and
    // does not depend on what SetText does to them.
    CChatInputBoxHelperTestApi::GetInputHandler(*helper)->ClearStyleRanges();
    edit->SetSel(row.selStart, row.selEnd);
    helper->ToggleBulletList();
    EXPECT_EQ(Styles(kFontStyleBulletList), (Bounds{row.range}));
    EXPECT_TRUE(helper->GetSelectionStyleState().bulletedList);
    helper->ToggleBulletList();
    EXPECT_EQ(Styles(kFontStyleBulletList), Bounds{});
    EXPECT_FALSE(helper->GetSelectionStyleState().bulletedList);
  }
}

TEST_F(ComposeFontStylesTest, TheBarStandsAboveASelectionAfterTheDelayAndGoesWhenItCollapses) {
  Type(u"Ship the beta today");
  pt::testing::ClearAccAnnouncements();
  edit->SetSel(9, 13);
  Pump();
  // The delay is tested from both sides: no bar one millisecond early, and the bar with the next
  // one.
  Advance(CChatInputBoxHelper::kFormatBarDelayMs - 1);
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  Advance(1);
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->GetSink(), static_cast<IFontStyleWndSink*>(helper));
  EXPECT_EQ(Bar()->GetOwnerManager(), panel->GetManager());
  EXPECT_EQ(Bar()->GetOwnerText(), u"alex@sim.local");
  // Right of the selection's first character and above it.
  POINT first = edit->PosFromChar(9);
  // PosFromChar answers in the window's client coordinates, while GetWindowRect below gives screen
  // coordinates, so the point is converted before the two are compared.
  ClientToScreen(hwnd, &first);
  RECT rc = {};
  GetWindowRect(Bar()->GetHWND(), &rc);
  EXPECT_EQ(rc.left, first.x + 2);
  EXPECT_EQ(rc.bottom, first.y - 8);
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"beta selected"});

  edit->SetSel(13, 13);
  Pump();
  // The bar is looked at after a full delay here too; the test does not say whether it goes
  // sooner.
  Advance(CChatInputBoxHelper::kFormatBarDelayMs);
  EXPECT_FALSE(container->IsFontStyleWndVisible());

  // A box that goes away takes its bar down with it: nothing is left to report to it.
  edit->SetSel(0, 4);
  Pump();
  Advance(CChatInputBoxHelper::kFormatBarDelayMs);
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  GetChatUIManager()->CloseSession(u"alex@sim.local");
  Pump();
  // The chat is closed, so the pointer is dropped. The edit, the helper and the window handle came
  // from the same panel and must not be used from here on either.
  panel = nullptr;
  EXPECT_FALSE(container->IsFontStyleWndVisible());
}

TEST_F(ComposeFontStylesTest, ASelectionScrolledOutAboveHasTheBarOverTheBoxsTopEdge) {
  std::u16string text;
  for (int line = 0; line < 30; ++line) text += u"line\r";
  edit->SetText(text.c_str());
  Pump();
  edit->SetVScrollPos(edit->GetVScrollRange().cx);
  ASSERT_GT(edit->GetVScrollPos(), 0);
  // Thirty lines of five characters make 150, so the selection ends at 149, before the last
  // paragraph mark.
  const long end = static_cast<long>(text.size()) - 1;
  edit->SetSel(0, end);
  // Selecting text can scroll the control, so the box is put back at the bottom; the assertion
  // below confirms that character 0 really lies above the visible edge.
  edit->SetVScrollPos(edit->GetVScrollRange().cx);
  ASSERT_LT(edit->PosFromChar(0).y, edit->GetPos().top);
  helper->UpdateFormatBarForSelection();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  // The horizontal place still comes from the first character, but the vertical one is the box's
  // top edge, since the character itself is out of sight above it.
  POINT top{edit->PosFromChar(0).x, edit->GetPos().top};
  ClientToScreen(hwnd, &top);
  RECT rc = {};
  GetWindowRect(Bar()->GetHWND(), &rc);
  EXPECT_EQ(rc.left, top.x + 2);
  EXPECT_EQ(rc.bottom, top.y - 8);
}

// The tiles' buttons stay in reach: the bar never covers the attachments above the text,
// whether they came while the bar was shown or were there before it.
TEST_F(ComposeFontStylesTest, TheBarStaysClearOfTheAttachmentTiles) {
  // Makes the window lay out and paint at once: UpdateWindow sends the paint message directly for
  // the invalidated area. Without it the tiles' positions could still be those from before they
  // were added.
  auto layOut = [this] {
    Pump();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Pump();
  };
  // Tells whether the bar and the tile row overlap on screen. The RECT is converted in place as
  // two points, left with top and right with bottom. The height check matters because an empty
  // rectangle intersects nothing, and the test would then pass without testing anything.
  auto barMeetsTiles = [this] {
    DuiLib::CContainerUI* files = helper->GetFilesContainer();
    RECT tiles = files->GetPos();
    EXPECT_GT(tiles.bottom, tiles.top);
    ClientToScreen(hwnd, reinterpret_cast<POINT*>(&tiles.left));
    ClientToScreen(hwnd, reinterpret_cast<POINT*>(&tiles.right));
    RECT bar = {};
    GetWindowRect(Bar()->GetHWND(), &bar);
    RECT both = {};
    return IntersectRect(&both, &bar, &tiles) != FALSE;
  };
  Type(u"Ship the beta today");
  edit->SetSel(9, 13);
  helper->UpdateFormatBarForSelection();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  int round = 0;
  for (const char* name : {"report.pdf", "notes.txt"}) {
    const std::string native = DataRootPath() + "/" + name;
    std::ofstream(native, std::ios::binary) << "xxxx";
    helper->AddFileItem(Vrel::CStringW(pt::FromNativePath(native)), u"alex@sim.local", u"", u"", 0,
                        0, 0, 1);
    ++round;
  }
  ASSERT_EQ(helper->GetFilesContainer()->GetCount(), round);
  layOut();
  {
    SCOPED_TRACE("tiles added while the bar is shown");
    ASSERT_TRUE(container->IsFontStyleWndVisible());
    EXPECT_FALSE(barMeetsTiles());
  }
  {
    SCOPED_TRACE("the bar shown over tiles already there");
    // Hiding the bar first forces it to be placed afresh with the tiles present, a different path
    // from moving a bar that is already shown.
    container->HideFontStyleWnd();
    helper->UpdateFormatBarForSelection();
    ASSERT_TRUE(container->IsFontStyleWndVisible());
    EXPECT_FALSE(barMeetsTiles());
  }
}

TEST_F(ComposeFontStylesTest, AStruckThroughSelectionIsAnnouncedAsSuch) {
  Type(u"Ship the beta");
  edit->SetSel(9, 13);
  helper->ToggleStrikethrough();
  pt::testing::ClearAccAnnouncements();
  helper->UpdateFormatBarForSelection();
  // Two announcements in this order: the selected text first, then the same text wrapped in its
  // strikethrough description.
  EXPECT_EQ(Heard(), (std::vector<std::u16string>{u"beta selected",
                                                  u"Begin strikethrough beta end strikethrough"}));
}

TEST_F(ComposeFontStylesTest, AClickOnBoldWhileOnTakesBoldAway) {
  Type(u"Ship the beta today");
  edit->SetSel(9, 13);
  helper->ToggleBold();
  Pump();
  Advance(CChatInputBoxHelper::kFormatBarDelayMs);
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  DuiLib::COptionUI* bold = CFontStyleWndTestApi::Button(Bar(), 0);
  ASSERT_NE(bold, nullptr);
  EXPECT_NE(std::u16string(bold->GetNormalImage()).find(u"bold_select.svg"), std::u16string::npos);
  pt::testing::ClearAccAnnouncements();

  // The click goes through the bar's own window and not through the helper, so it covers the whole
  // way round: button, sink, helper, stored range, drawn effect and back to the button's image.
  ASSERT_TRUE(pt::test::UiClick(Bar()->GetHWND(), u"btn_bold"));
  Pump();
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"Text made not bold"});
  EXPECT_EQ(Styles(kFontStyleBold), Bounds{});
  EXPECT_EQ(EffectsAt(9), 0u);
  EXPECT_NE(std::u16string(bold->GetNormalImage()).find(u"bold_normal.svg"), std::u16string::npos)
      << "the box tells the bar the new states";
  // Bits the bar never reports change nothing.
  helper->OnFontStyleClicked(16);
  EXPECT_EQ(EffectsAt(9), 0u);
}

// "Ship it" has characters 0 to 6. The last argument of ApplyStyleRange adds the range when 1 and
// takes it away when 0. A negative start drops the whole range, while an end past the text is cut,
// so 5 to 40 becomes 5 to 6.
TEST_F(ComposeFontStylesTest, TheHandlerCutsAReportedRangeToTheText) {
  edit->SetText(u"Ship it");
  Pump();
  ISessionEditInputHandler* handler = CChatInputBoxHelperTestApi::GetInputHandler(*helper);
  handler->ApplyStyleRange(kFontStyleBold, Range(-1, 3), 1);
  handler->ApplyStyleRange(kFontStyleItalic, Range(2, 5), 0);
  EXPECT_EQ(Styles(kFontStyleBold), Bounds{}) << "a negative start";
  EXPECT_EQ(Styles(kFontStyleItalic), Bounds{}) << "taken away where there was none";
  handler->ApplyStyleRange(kFontStyleBold, Range(5, 40), 1);
  EXPECT_EQ(Styles(kFontStyleBold), (Bounds{{5, 6}}));
  // Added second but expected first: the stored ranges come back ordered by start, not by the time
  // they were added.
  handler->ApplyStyleRange(kFontStyleBold, Range(0, 2), 1);
  EXPECT_EQ(Styles(kFontStyleBold), (Bounds{{0, 2}, {5, 6}}));
  // A marker past the text stands where the next character will be typed.
  handler->ApplyStyleRange(kFontStyleItalic, Range(7, 7), 1);
  EXPECT_EQ(Styles(kFontStyleItalic), (Bounds{{7, 7}}));
}

TEST_F(ComposeFontStylesTest, AStyleMapIsDrawnKindByKindAndOnlyTheKnownKinds) {
  edit->SetText(u"Ship the beta today");
  Pump();
  // An inner caret position, so that drawing, which has to work on other characters, can be seen
  // to leave the caret where it was.
  edit->SetSel(2, 2);
  const FontStyleRangeMap styles = {
      {kFontStyleBold, {Range(0, 3)}}, {19, {Range(5, 7)}}, {kFontStyleBulletList, {Range(0, 18)}}};
  // With true the map is stored in the handler as well as drawn; the call with false at the end of
  // the test only draws.
  helper->ApplyFontStyles(styles, true);
  EXPECT_EQ(EffectsAt(0), static_cast<DWORD>(CFE_BOLD));
  EXPECT_EQ(EffectsAt(3), static_cast<DWORD>(CFE_BOLD)) << "a range ends on its last character";
  EXPECT_EQ(EffectsAt(4), 0u);
  for (long cp = 5; cp <= 7; ++cp) EXPECT_EQ(EffectsAt(cp), 0u) << cp;
  long start = 0;
  long end = 0;
  edit->GetSel(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 2);
  EXPECT_TRUE(helper->GetSelectionStyleState().bulletedList);
  // The handler keeps the map as given, the kind it does not draw too.
  EXPECT_EQ(Styles(19), (Bounds{{5, 7}}));
  EXPECT_EQ(Styles(kFontStyleBold), (Bounds{{0, 3}}));

  // Pasted styles join the handler's and are drawn; nothing is replaced.
  helper->OnPastedStyles({{kFontStyleBold, {Range(14, 18)}}, {kFontStyleItalic, {Range(9, 12)}}});
  EXPECT_EQ(Styles(kFontStyleBold), (Bounds{{0, 3}, {14, 18}}));
  EXPECT_EQ(Styles(kFontStyleItalic), (Bounds{{9, 12}}));
  EXPECT_EQ(EffectsAt(10), static_cast<DWORD>(CFE_ITALIC));
  EXPECT_EQ(EffectsAt(18), static_cast<DWORD>(CFE_BOLD));
  EXPECT_EQ(EffectsAt(0), static_cast<DWORD>(CFE_BOLD));

  // Drawn without storing: the handler's map stays.
  helper->ApplyFontStyles({{kFontStyleStrikethrough, {Range(5, 7)}}}, false);
  EXPECT_EQ(EffectsAt(6), static_cast<DWORD>(CFE_STRIKEOUT));
  EXPECT_EQ(Styles(kFontStyleStrikethrough), Bounds{});
}

TEST_F(ComposeFontStylesTest, TheDefaultFormatIsPlainInTheBoxsFontAtEitherDpi) {
  struct Row {
    const char* name;
    UINT dpi;
    bool posted;
  } rows[] = {{"96 DPI, called", 96, false}, {"144 DPI, posted", 144, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetScreenDpi(0, row.dpi);
    Pump();
    ASSERT_EQ(panel->GetManager()->GetDPI(), static_cast<int>(row.dpi));
    edit->SetText(u"ab\rcd");
    Pump();
    // Everything is styled and bulleted first, so that the reset has something to undo in each
    // part of the text.
    edit->SetSelAll();
    CHARFORMAT2W styled = {};
    styled.cbSize = sizeof(styled);
    styled.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    styled.dwEffects = styled.dwMask;
    edit->SetSelectionCharFormat(styled);
    helper->ToggleBulletList();
    edit->SetSel(5, 5);
    if (row.posted) {
      helper->PostResetCharFormat();
      EXPECT_EQ(EffectsAt(0) & CFE_BOLD, static_cast<DWORD>(CFE_BOLD)) << "not before the timer";
      // A timer of 1 ms fires no sooner than the system's shortest timer.
      Advance(USER_TIMER_MINIMUM);
    } else {
      helper->ResetDefaultCharFormat();
    }
    // The new character lands at position 5. Checking 0, 4 and 5 covers the existing text in both
    // lines as well as the format that later typing takes on.
    Type(u"x");
    ASSERT_EQ(edit->GetText().Str(), u"ab\rcdx");
    for (long cp : {0L, 4L, 5L}) EXPECT_EQ(EffectsAt(cp), 0u) << cp;
    edit->SetSel(5, 6);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    // The returned mask holds CFM_SIZE when the selection has one size, so yHeight is read only
    // once it is known to mean something.
    ASSERT_TRUE(edit->GetSelectionCharFormat(cf) & CFM_SIZE);
    // The box's font at 15 twips to a logical pixel, whatever the window's DPI.
    const DuiLib::TFontInfo* font = panel->GetManager()->GetFontInfo(edit->GetFont());
    // A twip is 1/1440 inch and a logical pixel 1/96 inch, so one pixel is 1440 / 96 = 15 twips.
    // The product is the same in both rows because neither factor depends on the DPI.
    EXPECT_EQ(cf.yHeight, font->iSize * 15);
    EXPECT_EQ(cf.bUnderlineType, CFU_UNDERLINENONE);
    for (long cp : {0L, 5L}) {
      edit->SetSel(cp, cp);
      EXPECT_FALSE(helper->GetSelectionStyleState().bulletedList) << cp;
    }
  }
  // The screen's DPI belongs to the desktop and not to this fixture, so it is set back for the
  // tests that follow.
  pt::testing::SetScreenDpi(0, 96);
  Pump();
}

}  // namespace compose_font_styles
