// What a message-text field needs of the rich edit: link ranges its owner keeps, EN_LINK
// for pointer messages over linked characters, text put in at a position, the character
// formats kept per character, and positions through the text services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;

namespace {

// The tests here split in two. Pointer messages and positions are checked on a field laid out in
// an open window under fixed metrics, while link ranges and character formats are checked on a
// bare CRichEditUI that belongs to no manager.
class RichEditLink : public pt::testing::DesktopFixture {};

// Records what the text services tell of links.
class CLinkProbeUI : public CRichEditUI {
 public:
  // One EN_LINK flattened by value, so the test can compare the records after the SendMessageW
  // calls that caused them have returned.
  struct Told {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LONG cpMin;
    LONG cpMax;
    bool operator==(const Told&) const = default;
  };
  void OnTxNotify(DWORD code, void* data) override {
    // The data is read as an ENLINK for this code alone, so the check has to stay ahead of the
    // cast.
    if (code != EN_LINK) return;
    const auto* link = static_cast<const ENLINK*>(data);
    EXPECT_EQ(link->nmhdr.code, static_cast<UINT>(EN_LINK));
    EXPECT_EQ(link->nmhdr.hwndFrom, GetManager()->GetPaintWindow());
    told.push_back({link->msg, link->wParam, link->lParam, link->chrg.cpMin, link->chrg.cpMax});
  }
  std::vector<Told> told;
};

// Claims the tag LinkProbe and answers nullptr for other names. The name is compared by content
// through a string view, not by pointer.
struct ProbeBuilder : DuiLib::IDialogBuilderCallback {
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
    return std::u16string_view(name) == u"LinkProbe" ? new CLinkProbeUI : nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

TEST_F(RichEditLink, PointerMessagesOverLinkedTextRaiseEnLinkUnderItsMask) {
  // Declared ahead of the window, so the metrics are in force during layout and are taken back
  // after the window object has gone.
  pt::testing::ScopedFixedMetrics fixed;
  ProbeBuilder builder;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><LinkProbe name=\"re\" height=\"40\"/></VerticalLayout></Window>",
      &builder);
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CLinkProbeUI>(u"re");
  ASSERT_NE(re, nullptr);
  re->SetText(u"ab link cd");
  // In "ab link cd" the word "link" is characters 3 to 6; the range's end, 7, is the space after
  // it and is not part of the link.
  pt::test::SetLinked(re, 3, 7);
  // Character 4 is the "i" of "link"; character 1 is the "b" before it.
  const POINT onLink = re->PosFromChar(4), offLink = re->PosFromChar(1);
  // One pixel right and down from the character's corner, so the point falls within the character
  // and not on its edge.
  const LPARAM at = MAKELPARAM(onLink.x + 1, onLink.y + 1);
  const LPARAM away = MAKELPARAM(offLink.x + 1, offLink.y + 1);
  // WM_SETCURSOR carries a hit-test code and the mouse message where other messages carry a point.
  // Nothing in it says where the pointer is, which is why it is sent right after the move onto the
  // link.
  const LPARAM cursor = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

  SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
  EXPECT_TRUE(re->told.empty()) << "nothing without ENM_LINK";

  // Added to the mask already set, so the field's other notifications stay as they were.
  re->SetEventMask(re->GetEventMask() | ENM_LINK);
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, away);
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
  SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), cursor);
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, at);
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, away);
  // Six messages went out and four are told: the moves to `away`, before and after, leave no
  // record. wParam and lParam arrive as they were sent, and the range is the whole link, 3 to 7,
  // not the one character hit.
  const std::vector<CLinkProbeUI::Told> expected = {
      {WM_MOUSEMOVE, 0, at, 3, 7},
      {WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), cursor, 3, 7},
      {WM_LBUTTONDOWN, MK_LBUTTON, at, 3, 7},
      {WM_LBUTTONUP, 0, at, 3, 7},
  };
  // Stops the test on a wrong count, because the loop below indexes `told` by the expected size.
  ASSERT_EQ(re->told.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(re->told[i].msg, expected[i].msg);
    EXPECT_EQ(re->told[i].wParam, expected[i].wParam);
    EXPECT_EQ(re->told[i].lParam, expected[i].lParam);
    EXPECT_EQ(re->told[i].cpMin, expected[i].cpMin);
    EXPECT_EQ(re->told[i].cpMax, expected[i].cpMax);
  }
  DestroyWindow(hwnd);
}

TEST_F(RichEditLink, LinkRangesAreTheOwnersListUntilTheTextIsSet) {
  CRichEditUI edit;
  // Thirteen characters: 0 to 3 is "one" and 8 to 13 is "three", so the second range ends exactly
  // at the end of the text.
  edit.SetText(u"one two three");
  edit.AddLinkRange(0, 3);
  edit.AddLinkRange(8, 13);
  edit.AddLinkRange(5, 2);  // turned: refused
  ASSERT_EQ(edit.GetLinks().size(), 2u);
  EXPECT_EQ(edit.GetLinks()[1].cpMin, 8);
  EXPECT_EQ(edit.GetLinks()[1].cpMax, 13);
  struct Row {
    const char* name;
    long start, end;
    bool exists;
  };
  // Ranges are half open and must share a character to match. 3 to 4 begins where "one" has ended,
  // and 4 to 8 stops just before "three"; 7 to 9 covers character 8 and so hits it.
  const Row rows[] = {
      {"inside the first", 1, 2, true},
      {"touching its end", 3, 4, false},
      {"between", 4, 8, false},
      {"over the second's start", 7, 9, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(edit.IsExistLink(row.start, row.end), row.exists);
  }
  edit.ClearLinks();
  EXPECT_TRUE(edit.GetLinks().empty());
  // The list was just emptied, so a range is put back to show that SetText itself drops it.
  edit.AddLinkRange(0, 3);
  edit.SetText(u"other");
  EXPECT_TRUE(edit.GetLinks().empty()) << "new text, no stale ranges";
}

TEST_F(RichEditLink, FormatsAreKeptPerCharacterAndInsertedTextTakesTheFormatBefore) {
  CRichEditUI edit;
  edit.SetText(u"abcdef");
  edit.SetSel(1, 3);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  // The mask names the fields that count; the selection "bc" takes these four and keeps the rest
  // of its format.
  cf.dwMask = CFM_LINK | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_COLOR;
  cf.dwEffects = CFE_LINK;
  cf.crBackColor = RGB(1, 2, 3);
  cf.bUnderlineType = 2;
  cf.crTextColor = RGB(12, 99, 206);
  ASSERT_TRUE(edit.SetSelectionCharFormat(cf));

  struct Row {
    const char* name;
    long start, end;
    DWORD sameMask;  // of the fields set above
    bool link;
  };
  // A mask bit comes back when the whole selection agrees on that field. 2 to 4 holds the
  // formatted "c" and the plain "d", which differ in all four fields, so none of the bits is left.
  // 4 to 6 is plain throughout: all four bits are set, with the link effect off.
  const Row rows[] = {
      {.name = "the formatted pair",
       .start = 1,
       .end = 3,
       .sameMask = CFM_LINK | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_COLOR,
       .link = true},
      {.name = "one of them",
       .start = 2,
       .end = 3,
       .sameMask = CFM_LINK | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_COLOR,
       .link = true},
      {.name = "across the edge", .start = 2, .end = 4, .sameMask = 0, .link = false},
      {.name = "plain text",
       .start = 4,
       .end = 6,
       .sameMask = CFM_LINK | CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_COLOR,
       .link = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit.SetSel(row.start, row.end);
    CHARFORMAT2W got = {};
    got.cbSize = sizeof(got);
    const DWORD mask = edit.GetSelectionCharFormat(got);
    // Cut down to the four bits under test, since the answer may also speak for fields this test
    // never set.
    EXPECT_EQ(mask & cf.dwMask, row.sameMask);
    // With no common bits the selection is mixed, and the values in `got` stand for neither part.
    if (row.sameMask) {
      EXPECT_EQ((got.dwEffects & CFE_LINK) != 0, row.link);
    }
    if (row.link) {
      EXPECT_EQ(got.crBackColor, RGB(1, 2, 3));
      EXPECT_EQ(got.bUnderlineType, 2);
      EXPECT_EQ(got.crTextColor, RGB(12, 99, 206));
    }
  }

  // After the linked pair, typed text carries its format; -1 puts it at the end.
  EXPECT_EQ(edit.InsertText(3, u"XY"), 5);
  // The answer is the position after the inserted text: "abcXYdef" has 8 characters, so one more
  // at the end gives 9.
  EXPECT_EQ(edit.InsertText(-1, u"!"), 9);
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"abcXYdef!"));
  // Selects "XY", put in between the linked "c" and the plain "d". Finding the link here shows
  // that the format came from the character before, not the one after.
  edit.SetSel(3, 5);
  CHARFORMAT2W got = {};
  got.cbSize = sizeof(got);
  edit.GetSelectionCharFormat(got);
  EXPECT_TRUE(got.dwEffects & CFE_LINK);
  EXPECT_EQ(got.crBackColor, RGB(1, 2, 3));
}

TEST_F(RichEditLink, TheTextServicesAnswerPositionsBothWays) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"40\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  re->SetText(u"abcdef");
  // The start, the middle and the end of a six-character text.
  for (long cp : {0L, 3L, 6L}) {
    SCOPED_TRACE(cp);
    // No expected position is negative, so a point left unwritten would show up in the comparison
    // below.
    POINTL pt = {-1, -1};
    LRESULT r = -1;
    // The point comes back through wParam and the character goes in as lParam; the HRESULT tells
    // only whether the message was taken.
    ASSERT_EQ(re->TxSendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), cp, &r), S_OK);
    const POINT direct = re->PosFromChar(cp);
    EXPECT_EQ(pt.x, direct.x);
    EXPECT_EQ(pt.y, direct.y);
    if (cp == 6) continue;  // past the last character: no character there
    POINTL inside = {pt.x + 1, pt.y + 1};
    ASSERT_EQ(re->TxSendMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&inside), &r), S_OK);
    // Here the answer is in the LRESULT: the character under the point, which closes the round
    // trip from `cp`.
    EXPECT_EQ(r, cp);
  }
  LRESULT r = 0;
  // Both messages need a point to write to or read from, so a null one is refused.
  EXPECT_EQ(re->TxSendMessage(EM_POSFROMCHAR, 0, 1, &r), E_INVALIDARG);
  EXPECT_EQ(re->TxSendMessage(EM_CHARFROMPOS, 0, 0, &r), E_INVALIDARG);
  DestroyWindow(hwnd);
}

}  // namespace
