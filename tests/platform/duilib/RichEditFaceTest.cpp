// A face and a size per character, drawn with that font and answered by the getters; the
// paragraph alignment kept and answered; the manager's tooltip tracking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "testing/Drawing.h"
#include "win32/gdi/DisplayList.h"

using namespace DuiLib;

namespace {

// Sets up a rich edit and a plain button under a paint manager without a window, for tests that
// format a range, read the format back and inspect the painted text runs. The tooltip test uses a
// real window instead, because it depends on mouse messages.
struct FaceEdit {
  FaceEdit() {
    CDialogBuilder builder;
    root = builder.Create(
        u"<Window><HorizontalLayout><RichEdit name=\"re\" multiline=\"true\" tooltip=\"tip\"/>"
        u"<Button name=\"plain\"/></HorizontalLayout></Window>",
        nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    root->SetPos({0, 0, 300, 90});
    edit = static_cast<CRichEditUI*>(pm.FindControl(u"re")->GetInterface(u"RichEdit"));
  }
  // Formats the characters from start up to end and leaves no selection behind. The name must be
  // shorter than szFaceName: the zeroed record supplies the terminator that the copy leaves out.
  void SetFace(long start, long end, const char16_t* face, LONG twips) {
    edit->SetSel(start, end);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_FACE | CFM_SIZE;
    std::u16string_view name(face);
    std::copy(name.begin(), name.end(), cf.szFaceName);
    cf.yHeight = twips;
    edit->SetSelectionCharFormat(cf);
    edit->SetSelNone();
  }
  // Reads a range's format by selecting it, and the range stays selected afterwards.
  CHARFORMAT2W FormatOf(long start, long end) {
    edit->SetSel(start, end);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    return cf;
  }
  // The first member, so the fixed metrics are in force before the manager exists and until after
  // it is destroyed.
  pt::testing::ScopedFixedMetrics metrics;
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CRichEditUI* edit = nullptr;
};

TEST(RichEditFace, AFaceAndSizePerCharacterAreAnsweredAndDrawn) {
  FaceEdit e;
  e.edit->SetText(u"say make all now");
  e.SetFace(4, 12, u"Consolas", 210);  // 14 px at 96 DPI
  struct Row {
    const char* name;
    long start, end;
    bool sameFace;
    const char16_t* face;
  } rows[] = {
      {"inside", 4, 12, true, u"Consolas"},
      {"before", 0, 3, true, u""},
      {"across", 2, 6, false, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CHARFORMAT2W cf = e.FormatOf(row.start, row.end);
    // A cleared CFM_FACE bit means that the range mixes faces, and the name is then not looked at:
    // 2 to 6 covers both plain text and the start of "make all".
    EXPECT_EQ((cf.dwMask & CFM_FACE) != 0, row.sameFace);
    if (row.sameFace) {
      EXPECT_EQ(std::u16string_view(cf.szFaceName), row.face);
    }
  }
  EXPECT_EQ(e.FormatOf(4, 12).yHeight, 210);

  HDC dc = pt::CreateRecordingDC(300, 90, 96);
  RECT all = {0, 0, 300, 90};
  e.root->DoPaint(dc, all);
  const auto items = pt::testing::DisplayList(dc);
  DeleteDC(dc);
  // The formatted stretch must be painted as one run of its own, apart from the text on either
  // side.
  auto code = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Text && i.text == u"make all";
  });
  ASSERT_NE(code, items.end());
  EXPECT_EQ(code->font.face, u"Consolas");
  // 210 twips are 210 / 1440 inch, which at 96 pixels to the inch makes 14.
  EXPECT_DOUBLE_EQ(code->font.pixelSize, 14);
}

TEST(RichEditFace, TheAlignmentIsKeptPerParagraph) {
  FaceEdit e;
  e.edit->SetText(u"one\rtwo");
  // A caret is enough to choose the paragraph: 5 lies in "two", which starts at 4.
  e.edit->SetSel(5, 5);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  pf.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT;
  pf.wAlignment = PFA_LEFT;
  pf.dxStartIndent = 180;
  ASSERT_TRUE(e.edit->SetParaFormat(pf));
  PARAFORMAT2 got = {};
  e.edit->SetSel(5, 5);
  EXPECT_TRUE(e.edit->GetParaFormat(got) & PFM_ALIGNMENT);
  EXPECT_EQ(got.wAlignment, PFA_LEFT);
  EXPECT_EQ(got.dxStartIndent, 180);
  e.edit->SetSel(1, 1);
  // The record still holds 180 from the second paragraph, so the 0 below must have been written by
  // this call.
  e.edit->GetParaFormat(got);
  EXPECT_EQ(got.dxStartIndent, 0) << "the first paragraph is its own";
}

TEST(PaintManagerToolTip, TracksWhileAControlWithATipIsHoveredUntilTurnedOff) {
  pt::test::CRichEditTestWindow window(
      u"<Window><HorizontalLayout><RichEdit name=\"re\" width=\"100\" tooltip=\"tip\"/>"
      u"<Button name=\"plain\"/></HorizontalLayout></Window>");
  HWND hwnd = window.Open();
  ASSERT_NE(hwnd, nullptr);
  auto move = [&](int x) { SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5)); };
  move(5);
  EXPECT_TRUE(window.pm.IsToolTipTracking());
  window.pm.DeactivateToolTip();
  EXPECT_FALSE(window.pm.IsToolTipTracking());
  // The edit is 100 wide, so 200 lies past it, over the button.
  move(200);
  EXPECT_FALSE(window.pm.IsToolTipTracking()) << "no tooltip there";
  // Tracking starts again on return, so the call above ended only the current tip.
  move(6);
  EXPECT_TRUE(window.pm.IsToolTipTracking());
  DestroyWindow(hwnd);
}

}  // namespace
