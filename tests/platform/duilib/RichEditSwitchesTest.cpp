// What a compose box needs of the rich edit's switches: Return and Ctrl+Return, read-only,
// spelling and rich mode from the markup, the background colour, and line starts through
// the text services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/DisplayList.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;

namespace {

// Exercises the rich edit through three doors: characters sent to a real window, edit messages
// handed to its text services, and a paint into a recording DC. The two tests with a window run a
// table of rows against one control, so whatever a row depends on is either set inside the loop or
// holds for the whole table. The colour test opens no window and reads the painted result from the
// display list.
class RichEditSwitches : public pt::testing::DesktopFixture {};

TEST_F(RichEditSwitches, ReturnAndCtrlReturnBreakTheLineOnlyWhereTheSwitchesSay) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"40\" multiline=\"true\" "
      u"wantctrlreturn=\"true\" spellcheck=\"true\" rich=\"false\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  EXPECT_TRUE(re->IsWantCtrlReturn());
  EXPECT_TRUE(re->IsSpellCheck());
  EXPECT_FALSE(re->IsRich());
  re->SetFocus();
  struct Row {
    const char* name;
    bool wantReturn, wantCtrlReturn, readOnly, ctrl;
    WPARAM ch;
    const char16_t* text;
  };
  // Windows delivers Ctrl+Return as the character 0x0A, yet the third row sends VK_RETURN with
  // Ctrl down, so the key state has to count as well as the character. A break reads back as a
  // single "\r" in either case.
  const Row rows[] = {
      {.name = "Return is the owner's",
       .wantReturn = false,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = false,
       .ch = VK_RETURN,
       .text = u"ab"},
      {.name = "Ctrl+Return breaks the line",
       .wantReturn = false,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = true,
       .ch = 0x0A,
       .text = u"a\rb"},
      {.name = "Ctrl+Return as Return with Ctrl held",
       .wantReturn = false,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = true,
       .ch = VK_RETURN,
       .text = u"a\rb"},
      {.name = "Ctrl+Return without its switch",
       .wantReturn = true,
       .wantCtrlReturn = false,
       .readOnly = false,
       .ctrl = true,
       .ch = 0x0A,
       .text = u"ab"},
      {.name = "Return with its switch",
       .wantReturn = true,
       .wantCtrlReturn = false,
       .readOnly = false,
       .ctrl = false,
       .ch = VK_RETURN,
       .text = u"a\rb"},
      {.name = "read-only refuses a letter",
       .wantReturn = true,
       .wantCtrlReturn = true,
       .readOnly = true,
       .ctrl = false,
       .ch = 'x',
       .text = u"ab"},
      {.name = "read-only refuses a break",
       .wantReturn = true,
       .wantCtrlReturn = true,
       .readOnly = true,
       .ctrl = true,
       .ch = 0x0A,
       .text = u"ab"},
      {.name = "a letter",
       .wantReturn = false,
       .wantCtrlReturn = false,
       .readOnly = false,
       .ctrl = false,
       .ch = 'x',
       .text = u"axb"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Read-only is lifted before the text is reset, so no row is set up under the switch left by
    // the row before; the row's own value follows once text and caret stand.
    re->SetReadOnly(false);
    re->SetText(u"ab");
    // The caret sits between the two letters, so a break gives "a\rb", a letter gives "axb" and a
    // refused key leaves "ab".
    re->SetSel(1, 1);
    re->SetWantReturn(row.wantReturn);
    re->SetWantCtrlReturn(row.wantCtrlReturn);
    re->SetReadOnly(row.readOnly);
    // SendMessageW returns only after the character is handled, so Ctrl is down exactly for that
    // time and does not leak into the next row.
    pt::testing::SetKeyState(VK_CONTROL, row.ctrl);
    SendMessageW(hwnd, WM_CHAR, row.ch, 0);
    pt::testing::SetKeyState(VK_CONTROL, false);
    EXPECT_EQ(re->GetText().Str(), std::u16string(row.text));
  }
  DestroyWindow(hwnd);
}

TEST_F(RichEditSwitches, LineStartsAndLinesOfPositionsThroughTheTextServices) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\" multiline=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  // 01 2 3 45 6 78
  re->SetText(u"ab\r\ncd\nef");
  re->SetSel(5, 5);
  struct Row {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LRESULT answer;
  };
  // "\r\n" takes positions 2 and 3, so the second line starts at 4 and the third at 7. A line that
  // does not exist answers -1, while a position past the end is counted to the last line.
  const Row rows[] = {
      {"the first line starts at 0", EM_LINEINDEX, 0, 0},
      {"after \"\\r\\n\"", EM_LINEINDEX, 1, 4},
      {"after \"\\n\"", EM_LINEINDEX, 2, 7},
      {"no fourth line", EM_LINEINDEX, 3, -1},
      {"the caret's line", EM_LINEINDEX, static_cast<WPARAM>(-1), 4},
      {"a position on the first line", EM_LINEFROMCHAR, 1, 0},
      {"the break ends its line", EM_LINEFROMCHAR, 2, 0},
      {"the last line", EM_LINEFROMCHAR, 8, 2},
      {"past the end", EM_LINEFROMCHAR, 40, 2},
      {"the caret's", EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No row expects -2, so a call that leaves the answer unwritten fails, even where -1 is
    // wanted.
    LRESULT answer = -2;
    EXPECT_EQ(re->TxSendMessage(row.msg, row.wParam, 0, &answer), S_OK);
    EXPECT_EQ(answer, row.answer);
  }
  DestroyWindow(hwnd);
}

TEST_F(RichEditSwitches, TheBackgroundColourIsPaintedUnderTheText) {
  pt::testing::ScopedFixedMetrics fixed;
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(
      u"<Window><HorizontalLayout><RichEdit name=\"re\" bkcolor=\"#FFF5F7FA\"/>"
      u"</HorizontalLayout></Window>",
      nullptr, nullptr, &pm);
  pm.AttachDialog(root);
  // Without a window the layout is run by hand, at the same 120 by 30 as the DC painted below.
  root->SetPos({0, 0, 120, 30});
  auto* re = static_cast<CRichEditUI*>(pm.FindControl(u"re"));
  re->SetText(u"hi");
  EXPECT_EQ(re->GetBkColor(), 0xFFF5F7FAu);
  HDC dc = pt::CreateRecordingDC(120, 30, 96);
  RECT all = {0, 0, 120, 30};
  root->DoPaint(dc, all);
  const auto items = pt::testing::DisplayList(dc);
  DeleteDC(dc);
  // The markup colour carries an alpha byte, FF, in front; the display item holds a COLORREF, so
  // only F5, F7 and FA are compared.
  auto fill = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::FillRect && i.color == RGB(0xF5, 0xF7, 0xFA);
  });
  auto text = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Text && i.text == u"hi";
  });
  ASSERT_NE(fill, items.end());
  ASSERT_NE(text, items.end());
  // Items stand in painting order, so the smaller index is the one underneath.
  EXPECT_LT(fill - items.begin(), text - items.begin());
  // The fill spans the whole control, not just the width of "hi".
  EXPECT_EQ(fill->rect.right - fill->rect.left, 120);
}

}  // namespace
