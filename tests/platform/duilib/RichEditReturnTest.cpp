// The Return key of a rich edit: where no switch lets it break the line, the field's owner hears
// "return" on the key press and the key goes no further; where it breaks the line, the owner
// hears nothing and the character that follows is the line break.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;

namespace {

class RichEditReturn : public pt::testing::DesktopFixture {};

TEST_F(RichEditReturn, ReturnThatBreaksNoLineIsTheOwnersNotification) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"40\"/><RichEdit name=\"other\" "
      u"height=\"40\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  struct Row {
    const char* name;
    bool multiLine, wantReturn, wantCtrlReturn, readOnly, ctrl;
    int notified;  // "return" from the field
    const char16_t* text;
  };
  const Row rows[] = {
      {.name = "a compose box: Return is the owner's",
       .multiLine = true,
       .wantReturn = false,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = false,
       .notified = 1,
       .text = u"ab"},
      {.name = "a compose box: Ctrl+Return breaks the line",
       .multiLine = true,
       .wantReturn = false,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = true,
       .notified = 0,
       .text = u"a\rb"},
      {.name = "a multiline field that takes Return",
       .multiLine = true,
       .wantReturn = true,
       .wantCtrlReturn = false,
       .readOnly = false,
       .ctrl = false,
       .notified = 0,
       .text = u"a\rb"},
      {.name = "Ctrl+Return without its switch",
       .multiLine = true,
       .wantReturn = true,
       .wantCtrlReturn = false,
       .readOnly = false,
       .ctrl = true,
       .notified = 1,
       .text = u"ab"},
      {.name = "a single line never breaks",
       .multiLine = false,
       .wantReturn = true,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = false,
       .notified = 1,
       .text = u"ab"},
      {.name = "a single line with Ctrl held",
       .multiLine = false,
       .wantReturn = true,
       .wantCtrlReturn = true,
       .readOnly = false,
       .ctrl = true,
       .notified = 1,
       .text = u"ab"},
      {.name = "a read-only field still tells its owner",
       .multiLine = true,
       .wantReturn = false,
       .wantCtrlReturn = false,
       .readOnly = true,
       .ctrl = false,
       .notified = 1,
       .text = u"ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    re->SetReadOnly(false);
    re->SetMultiLine(row.multiLine);
    re->SetText(u"ab");
    re->SetSel(1, 1);
    re->SetWantReturn(row.wantReturn);
    re->SetWantCtrlReturn(row.wantCtrlReturn);
    re->SetReadOnly(row.readOnly);
    re->SetFocus();
    w.log.clear();
    pt::testing::SetKeyState(VK_CONTROL, row.ctrl);
    // The key as the loop delivers it: the press, then the character it makes.
    SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(hwnd, WM_CHAR, row.ctrl ? 0x0A : VK_RETURN, 0);
    pt::testing::SetKeyState(VK_CONTROL, false);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "return re 0"), row.notified);
    EXPECT_EQ(re->GetText().Str(), std::u16string(row.text));
  }

  // Only the focused field hears the key, and a disabled one takes none.
  re->SetMultiLine(true);
  re->SetWantReturn(false);
  w.Find<CRichEditUI>(u"other")->SetFocus();
  w.log.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "return re 0"), 0);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "return other 0"), 1);
  re->SetFocus();
  re->SetEnabled(false);
  w.log.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "return re 0"), 0);
  DestroyWindow(hwnd);
}

}  // namespace
