// The rich edit's lines, exact line spacing, resize requests, mouse notifications and the
// vertical scroll that keeps the caret in view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

// A rich edit that records the text services' notifications.
class CProbeEdit : public CRichEditUI {
 public:
  void OnTxNotify(DWORD code, void* data) override {
    codes.push_back(code);
    if (code == EN_MSGFILTER) filtered.push_back(static_cast<MSGFILTER*>(data)->msg);
    CRichEditUI::OnTxNotify(code, data);
  }
  std::vector<DWORD> codes;
  std::vector<UINT> filtered;
};

// The probe in a manager without a window, laid out 200 wide and 30 tall; the manager's
// notifications are recorded with their rectangle for "richeditreqsize".
struct LinesEdit : INotifyUI {
  LinesEdit() {
    CDialogBuilder builder;
    root = static_cast<CContainerUI*>(
        builder.Create(u"<Window><HorizontalLayout/></Window>", nullptr, nullptr, &pm));
    pm.AttachDialog(root);
    edit = new CProbeEdit;
    edit->SetName(u"re");
    root->Add(edit);
    root->SetPos({0, 0, 200, 30});
    edit->SetMultiLine(true);
    pm.AddNotifier(this);
  }
  ~LinesEdit() { pm.RemoveNotifier(this); }
  void Notify(TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_RICHEDITREQSIZE)
      requests.push_back(*reinterpret_cast<RECT*>(msg.lParam));
  }
  void SetExactSpacing(LONG twips) {
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof(pf);
    pf.dwMask = PFM_LINESPACING;
    pf.bLineSpacingRule = 4;
    pf.dyLineSpacing = twips;
    ASSERT_TRUE(edit->SetParaFormat(pf));
  }
  pt::testing::ScopedFixedMetrics metrics;
  CPaintManagerUI pm;
  CContainerUI* root = nullptr;
  CProbeEdit* edit = nullptr;
  std::vector<RECT> requests;
};

std::vector<std::string> AllLines(CRichEditUI* edit) {
  std::vector<std::string> lines;
  for (int i = 0; i < edit->GetLineCount(); ++i)
    lines.push_back(pt::Utf16ToUtf8(edit->GetLine(i).View()));
  return lines;
}

}  // namespace

TEST(RichEditLines, BreaksEndLinesAndAnEmptyOrTrailingLineCounts) {
  struct Row {
    const char16_t* text;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {u"", {""}},
      {u"ab", {"ab"}},
      // A line keeps the break that ends it.
      {u"ab\r\ncd", {"ab\r\n", "cd"}},
      {u"ab\n\ncd", {"ab\n", "\n", "cd"}},
      {u"ab\r", {"ab\r", ""}},
  };
  LinesEdit e;
  for (const Row& row : rows) {
    e.edit->SetText(row.text);
    EXPECT_EQ(AllLines(e.edit), row.lines) << pt::Utf16ToUtf8(row.text);
  }
  EXPECT_TRUE(e.edit->GetLine(5).IsEmpty());
  EXPECT_TRUE(e.edit->GetLine(-1).IsEmpty());
}

TEST(RichEditLines, WrappedTextSplitsIntoLinesThatTogetherAreTheText) {
  LinesEdit e;
  const std::u16string text = u"alpha beta gamma delta epsilon zeta eta theta iota kappa";
  e.edit->SetText(text.c_str());
  ASSERT_GT(e.edit->GetLineCount(), 1);
  std::string joined;
  for (const std::string& line : AllLines(e.edit)) joined += line;
  EXPECT_EQ(joined, pt::Utf16ToUtf8(text));
}

TEST(RichEditLines, GetLineCopiesAtMostTheAskedUnitsAndNeverMoreThan9999) {
  LinesEdit e;
  e.edit->SetMultiLine(false);
  e.edit->SetText(std::u16string(12000, u'x').c_str());
  EXPECT_EQ(e.edit->GetLine(0, 5).GetLength(), 5);
  EXPECT_EQ(e.edit->GetLine(0, 20000).GetLength(), 9999);
  EXPECT_TRUE(e.edit->GetLine(0, 0).IsEmpty());
}

TEST(RichEditLines, ExactLineSpacingSetsEveryLinesHeight) {
  LinesEdit e;
  e.edit->SetText(u"a\nb\nc");
  e.SetExactSpacing(300);  // 20 pixels
  EXPECT_EQ(e.edit->GetContentHeight(), 60);
  e.edit->SetInset({0, 2, 0, 3});
  EXPECT_EQ(e.edit->GetFitContentSize(200).cy, 65);
  PARAFORMAT2 pf = {};
  EXPECT_TRUE(e.edit->GetParaFormat(pf) & PFM_LINESPACING);
  EXPECT_EQ(pf.bLineSpacingRule, 4);
  EXPECT_EQ(pf.dyLineSpacing, 300);
  // A record of another size, or a rule Windows does not know, changes nothing.
  PARAFORMAT2 bad = pf;
  bad.cbSize = 4;
  EXPECT_FALSE(e.edit->SetParaFormat(bad));
  bad = pf;
  bad.bLineSpacingRule = 9;
  EXPECT_FALSE(e.edit->SetParaFormat(bad));
  EXPECT_EQ(e.edit->GetContentHeight(), 60);
}

TEST(RichEditLines, ResizeRequestsComeUnderTheirMaskWhenTheNeededHeightChanges) {
  LinesEdit e;
  e.SetExactSpacing(300);
  e.edit->SetText(u"a");
  EXPECT_TRUE(e.requests.empty());
  e.edit->SetEventMask(ENM_REQUESTRESIZE);
  e.edit->SetText(u"a\nb");
  ASSERT_EQ(e.requests.size(), 1u);
  EXPECT_EQ(e.requests[0].bottom - e.requests[0].top, 40);
  // The same height asks nothing; a forced request asks whatever the size.
  e.edit->SetText(u"c\nd");
  EXPECT_EQ(e.requests.size(), 1u);
  e.edit->RequestResize();
  EXPECT_EQ(e.requests.size(), 2u);
  EXPECT_EQ(std::count(e.edit->codes.begin(), e.edit->codes.end(), EN_REQUESTRESIZE), 2);
}

TEST(RichEditLines, MouseMessagesAreToldOnlyUnderTheMouseMask) {
  LinesEdit e;
  TEventUI down;
  down.Type = UIEVENT_BUTTONDOWN;
  down.ptMouse = {5, 5};
  e.edit->DoEvent(down);
  EXPECT_TRUE(e.edit->filtered.empty());
  e.edit->SetEventMask(ENM_MOUSEEVENTS);
  e.edit->DoEvent(down);
  TEventUI move = down;
  move.Type = UIEVENT_MOUSEMOVE;
  e.edit->DoEvent(move);
  EXPECT_EQ(e.edit->filtered, (std::vector<UINT>{WM_LBUTTONDOWN, WM_MOUSEMOVE}));
}

TEST(RichEditLines, TheScrollStaysInItsRangeAndFollowsTheCaret) {
  LinesEdit e;
  e.SetExactSpacing(300);
  e.edit->SetText(u"1\n2\n3\n4\n5");  // 100 pixels in a 30-pixel edit
  EXPECT_EQ(e.edit->GetVScrollRange().cx, 70);
  EXPECT_EQ(e.edit->GetVScrollRange().cy, 100);
  e.edit->SetVScrollPos(1000);
  EXPECT_EQ(e.edit->GetVScrollPos(), 70);
  e.edit->SetVScrollPos(-5);
  EXPECT_EQ(e.edit->GetVScrollPos(), 0);
  // Positions and hits follow the scroll.
  const POINT third = e.edit->GetCharPos(4);
  e.edit->SetVScrollPos(30);
  EXPECT_EQ(e.edit->GetCharPos(4).y, third.y - 30);
  EXPECT_EQ(e.edit->CharFromPos({third.x, third.y - 30}), 4);
  e.edit->SetVScrollPos(0);
  e.edit->SetSel(-1, e.edit->GetTextLength());
  e.edit->SetSel(e.edit->GetTextLength(), e.edit->GetTextLength());
  e.edit->ScrollCaretIntoView();
  EXPECT_EQ(e.edit->GetVScrollPos(), 70);
  // The third line (40 to 60) moves into view from above by the least.
  e.edit->SetSel(4, 4);
  e.edit->ScrollCaretIntoView();
  EXPECT_EQ(e.edit->GetVScrollPos(), 40);
  // A text that all fits leaves nothing to scroll.
  e.edit->SetText(u"1");
  EXPECT_EQ(e.edit->GetVScrollRange().cx, 0);
  EXPECT_EQ(e.edit->GetVScrollPos(), 0);
}
