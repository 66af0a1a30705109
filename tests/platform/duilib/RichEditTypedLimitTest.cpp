// A single-line rich edit with a limit, as the note fields have: typed characters stop at
// the limit, each accepted one tells "textchanged" and a refused one tells nothing, and
// Return is the owner's ("return").

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Types into a rich edit in a real window and reads two results: the length of its text and the
// notifications the window logged. The rows share one control, so each sets its own text and caret
// and clears the log before typing. The Return check after the loop relies on the full field the
// last row leaves.
class RichEditTypedLimit : public pt::testing::DesktopFixture {};

}  // namespace

TEST_F(RichEditTypedLimit, TypingStopsAtTheLimitAndReturnIsTheOwners) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\" multiline=\"false\" "
      u"rich=\"false\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  re->SetLimitText(49);
  // The flag is added to the mask already set, so other notifications stay on.
  re->SetEventMask(re->GetEventMask() | ENM_CHANGE);

  struct Row {
    const char* name;
    std::u16string start;
    std::u16string typed;
    size_t kept;
    long changes;
  };
  // In the last row 48 characters stand and the limit is 49: "a" makes 49 and tells one change,
  // "b" is refused and tells none.
  const Row rows[] = {
      {.name = "60 typed keep 49",
       .start = u"",
       .typed = std::u16string(60, u'n'),
       .kept = 49,
       .changes = 49},
      {.name = "full: nothing goes in",
       .start = std::u16string(49, u'x'),
       .typed = u"abc",
       .kept = 49,
       .changes = 0},
      {.name = "one short: the last fits",
       .start = std::u16string(48, u'x'),
       .typed = u"ab",
       .kept = 49,
       .changes = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    re->SetText(row.start.c_str());
    // An empty selection at the end makes typing append instead of replacing or inserting in
    // front.
    re->SetSel(static_cast<long>(row.start.size()), static_cast<long>(row.start.size()));
    // Cleared after SetText, so the count covers the typed characters alone.
    w.log.clear();
    pt::test::UiType(hwnd, u"re", row.typed.c_str());
    EXPECT_EQ(static_cast<size_t>(re->GetTextLength()), row.kept);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "textchanged re 0"), row.changes);
  }

  w.log.clear();
  pt::test::UiPressKey(hwnd, VK_RETURN);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "return re 0"), 1);
  EXPECT_EQ(re->GetTextLength(), 49) << "no line break goes in";
  DestroyWindow(hwnd);
}
