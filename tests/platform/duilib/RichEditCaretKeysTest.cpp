// The rich edit's caret keys as the user presses them in a window: Home and End go to the
// edges of the caret's line, with Ctrl to those of the text, and Ctrl+A selects the whole
// text.
#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

#include "RichEditTestWindow.h"

namespace {

// Runs a table of key presses against one window: a row resets the text and the selection, sends a
// single WM_KEYDOWN and compares the selection the edit then reports. The key goes to the window
// and not to the edit, so the edit is given the focus once before the loop.
class RichEditCaretKeys : public pt::testing::DesktopFixture {};

TEST_F(RichEditCaretKeys, HomeEndAndCtrlAMoveTheCaretOrSelectAll) {
  pt::test::CRichEditTestWindow window(
      u"<Window><RichEdit name=\"re\" height=\"80\" multiline=\"true\"/></Window>");
  HWND hwnd = window.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* edit = window.Find<DuiLib::CRichEditUI>(u"re");
  ASSERT_NE(edit, nullptr);
  edit->SetFocus();
  struct Row {
    const char* name;
    // The first pair is the selection before the key, the second pair the one expected after it;
    // equal ends mean a bare caret.
    long selStart, selEnd;
    bool ctrl;
    UINT key;
    long start, end;
  };
  // "abc\r" "defg": the second line starts at 4.
  const Row rows[] = {
      {.name = "End goes to the line's end, before its break",
       .selStart = 1,
       .selEnd = 1,
       .ctrl = false,
       .key = VK_END,
       .start = 3,
       .end = 3},
      {.name = "End from a selection",
       .selStart = 0,
       .selEnd = 2,
       .ctrl = false,
       .key = VK_END,
       .start = 3,
       .end = 3},
      {.name = "End on the last line",
       .selStart = 5,
       .selEnd = 5,
       .ctrl = false,
       .key = VK_END,
       .start = 8,
       .end = 8},
      {.name = "Home goes to the line's start",
       .selStart = 6,
       .selEnd = 6,
       .ctrl = false,
       .key = VK_HOME,
       .start = 4,
       .end = 4},
      {.name = "Ctrl+End goes to the text's end",
       .selStart = 1,
       .selEnd = 1,
       .ctrl = true,
       .key = VK_END,
       .start = 8,
       .end = 8},
      {.name = "Ctrl+Home goes to the text's start",
       .selStart = 6,
       .selEnd = 6,
       .ctrl = true,
       .key = VK_HOME,
       .start = 0,
       .end = 0},
      {.name = "Ctrl+A selects the whole text",
       .selStart = 2,
       .selEnd = 2,
       .ctrl = true,
       .key = 'A',
       .start = 0,
       .end = 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"abc\rdefg");
    edit->SetSel(row.selStart, row.selEnd);
    // WM_KEYDOWN does not carry the state of Ctrl, so it is set before the message and released
    // after it, or it would leak into the next row.
    pt::testing::SetKeyState(VK_CONTROL, row.ctrl);
    SendMessageW(hwnd, WM_KEYDOWN, row.key, 0);
    pt::testing::SetKeyState(VK_CONTROL, false);
    // No row expects -1, so a GetSel that wrote nothing would fail here.
    long start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, row.start);
    EXPECT_EQ(end, row.end);
    EXPECT_EQ(edit->GetText().Str(), u"abc\rdefg") << "no key changes the text";
  }
  DestroyWindow(hwnd);
}

}  // namespace
