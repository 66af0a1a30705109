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
    long selStart, selEnd;
    bool ctrl;
    UINT key;
    long start, end;
  };
  // "abc\r" "defg": the second line starts at 4.
  const Row rows[] = {
      {"End goes to the line's end, before its break", 1, 1, false, VK_END, 3, 3},
      {"End from a selection", 0, 2, false, VK_END, 3, 3},
      {"End on the last line", 5, 5, false, VK_END, 8, 8},
      {"Home goes to the line's start", 6, 6, false, VK_HOME, 4, 4},
      {"Ctrl+End goes to the text's end", 1, 1, true, VK_END, 8, 8},
      {"Ctrl+Home goes to the text's start", 6, 6, true, VK_HOME, 0, 0},
      {"Ctrl+A selects the whole text", 2, 2, true, 'A', 0, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"abc\rdefg");
    edit->SetSel(row.selStart, row.selEnd);
    pt::testing::SetKeyState(VK_CONTROL, row.ctrl);
    SendMessageW(hwnd, WM_KEYDOWN, row.key, 0);
    pt::testing::SetKeyState(VK_CONTROL, false);
    long start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, row.start);
    EXPECT_EQ(end, row.end);
    EXPECT_EQ(edit->GetText().Str(), u"abc\rdefg") << "no key changes the text";
  }
  DestroyWindow(hwnd);
}

}  // namespace
