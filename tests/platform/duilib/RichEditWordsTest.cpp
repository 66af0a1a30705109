// What a message body needs of the rich edit beyond its text: word breaks and language
// options through the text services, the link under the pointer, the links Tab walks, and
// the context-menu key on a focused link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;

namespace {

// Checks the rich edit at three levels: word breaks and language options on a bare control, links
// in a window through mouse and key messages, and the link menu event through a delegate. Links
// are character ranges, so every expected position is an index into the text the test has just
// set. The window tests pump the queue before they read what was logged, and send the keys in an
// order where each step starts from the focus the one before left.
class RichEditWords : public pt::testing::DesktopFixture {};

constexpr WPARAM kVkApps = 0x5D;  // the context-menu key

constexpr const char16_t* kTwoLinks =
    u"<RichEdit name=\"re\" height=\"40\"/><Button name=\"next\" height=\"20\"/>";

TEST_F(RichEditWords, WordBreaksClassifyAndFindWordEdgesThroughTheTextServices) {
  CRichEditUI re;
  // 0123456789012 3 4 5
  // "Hi, big  day\r\nx2"
  re.SetText(u"Hi, big  day\r\nx2");
  struct Row {
    const char* name;
    WPARAM code;
    long cp;
    LRESULT answer;
  };
  // Each row gives a break code, a start position and the answer. The comma is at 2, the blanks at
  // 3, 7 and 8, the line break at 12 and 13, and the end is 16. Classifying answers a class number
  // joined with flags, such as 2 with "break after" for the comma. Moving right from 4 passes
  // "big" and both blanks to reach 9, while the left break from 10 goes back over those blanks to
  // 7, where "big" ends.
  const Row rows[] = {
      {"a letter", WB_CLASSIFY, 0, 0},
      {"punctuation, which a line may break after", WB_CLASSIFY, 2, 2 | WBF_BREAKAFTER},
      {"a blank", WB_CLASSIFY, 3, 1 | WBF_ISWHITE},
      {"a line break", WB_CLASSIFY, 12, 3 | WBF_BREAKLINE},
      {"a digit is of the letters", WB_CLASSIFY, 15, 0},
      {"past the end", WB_CLASSIFY, 99, 0},
      {"a blank is a delimiter", WB_ISDELIMITER, 8, 1},
      {"a letter is none", WB_ISDELIMITER, 9, 0},
      {"left from inside a word", WB_LEFT, 6, 4},
      {"left from a word's start skips the blanks", WB_LEFT, 9, 4},
      {"left stops at punctuation", WB_LEFT, 3, 2},
      {"left at the start", WB_LEFT, 0, 0},
      {"left over a break takes the break alone", WB_LEFT, 14, 13},
      {"right break from inside a word", WB_RIGHTBREAK, 5, 7},
      {"right break on a blank stays", WB_RIGHTBREAK, 7, 7},
      {"right break of a break is past it", WB_RIGHTBREAK, 12, 13},
      {"right break past the end is the end", WB_RIGHTBREAK, 40, 16},
      {"right goes to the next word", WB_RIGHT, 4, 9},
      {"left break is the end of the word before", WB_LEFTBREAK, 10, 7},
      {"moving a word right", WB_MOVEWORDRIGHT, 0, 2},
      {"moving a word left", WB_MOVEWORDLEFT, 12, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts at a value no row expects, so a call that leaves the answer alone fails the row.
    LRESULT answer = -1;
    EXPECT_EQ(re.TxSendMessage(EM_FINDWORDBREAK, row.code, row.cp, &answer), S_OK);
    EXPECT_EQ(answer, row.answer);
  }
}

TEST_F(RichEditWords, AnEmbeddedObjectIsAWordOfItsOwnClass) {
  CRichEditUI re;
  re.SetText(u"ab");
  // An empty selection between the two letters puts the object at position 1 and moves "b" to 2.
  re.SetSel(1, 1);
  HBITMAP bitmap = pt::test::SolidBitmap(4, 4, 0xFF336699);
  ASSERT_TRUE(re.InsertBitmapWithID(bitmap, 7));
  DeleteObject(bitmap);
  // The mask drops the flags and leaves the class number. 4 is none of the classes 0 to 3 that
  // letters, blanks, punctuation and line breaks have in the test above.
  EXPECT_EQ(re.FindWordBreak(WB_CLASSIFY, 1) & WBF_CLASS, 4);
  EXPECT_EQ(re.FindWordBreak(WB_RIGHTBREAK, 0), 1) << "the object ends the word before it";
  EXPECT_EQ(re.FindWordBreak(WB_RIGHTBREAK, 1), 2);
}

TEST_F(RichEditWords, LanguageOptionsAreSetAndReadAsMessages) {
  CRichEditUI re;
  LRESULT answer = -1;
  EXPECT_EQ(re.TxSendMessage(EM_GETLANGOPTIONS, 0, 0, &answer), S_OK);
  EXPECT_EQ(answer, 0);
  // The options travel in the last message parameter. Two bits are set, so the reads below show
  // that the whole value is kept and not one known flag.
  EXPECT_EQ(re.TxSendMessage(EM_SETLANGOPTIONS, 0, IMF_UIFONTS | 0x2, &answer), S_OK);
  EXPECT_EQ(re.GetLangOptions(), static_cast<DWORD>(IMF_UIFONTS | 0x2));
  EXPECT_EQ(re.TxSendMessage(EM_GETLANGOPTIONS, 0, 0, &answer), S_OK);
  EXPECT_EQ(answer, IMF_UIFONTS | 0x2);
}

TEST_F(RichEditWords, TheLinkUnderThePointerIsHighlightedUntilThePointerLeavesIt) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(u"<Window><VerticalLayout>" + std::u16string(kTwoLinks) +
                                  u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  re->SetText(u"see a.com now");
  // "a.com" covers positions 4 to 9, the end not included.
  pt::test::SetLinked(re, 4, 9);
  // Position 6 lies inside the link and position 1 in the word "see". The messages add one pixel
  // each way to land within the character and not on its corner.
  const POINT on = re->PosFromChar(6), off = re->PosFromChar(1);
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(on.x + 1, on.y + 1));
  EXPECT_EQ(re->GetHighlightTextPos().cpMin, 4);
  EXPECT_EQ(re->GetHighlightTextPos().cpMax, 9);
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(off.x + 1, off.y + 1));
  EXPECT_EQ(re->GetHighlightTextPos().cpMax, 0) << "plain text is no link";
  // The pointer was last over plain text and nothing is highlighted, so the press has to find the
  // link by its own coordinates, without a move before it.
  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(on.x + 1, on.y + 1));
  SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(on.x + 1, on.y + 1));
  EXPECT_EQ(re->GetHighlightTextPos().cpMax, 9) << "a right press finds the link it is on";
  re->SetText(u"other");
  EXPECT_EQ(re->GetHighlightTextPos().cpMax, 0) << "a new text drops the old positions";
  DestroyWindow(hwnd);
}

TEST_F(RichEditWords, TabWalksTheLinksInTextOrderThenMovesOnToTheNextControl) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(u"<Window><VerticalLayout>" + std::u16string(kTwoLinks) +
                                  u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  auto* re = w.Find<CRichEditUI>(u"re");
  // A listed range, and a linked stretch after it that no listed range covers.
  re->SetText(u"b.org and a.com");
  // The later link is marked first, so the order of the calls differs from the order in the text
  // that Tab must follow.
  pt::test::SetLinked(re, 10, 15);
  pt::test::SetLinked(re, 0, 5);
  // "b.org" is both linked and listed, yet the steps below stop on it once. "a.com" is linked but
  // not listed and is still a stop.
  re->AddLinkRange(0, 5);
  // Called once the text, the linked stretches and the listed range are in place, since the focus
  // stops are made from them.
  re->RebuildFocusItems();
  re->SetFocus();
  EXPECT_FALSE(re->HasFocusedLink());
  EXPECT_EQ(re->GetCurrentFocusRange().cpMax, 0);

  SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(w.pm.GetFocus(), w.pm.FindControl(u"next")) << "navigation is off: Tab moves on";
  re->SetFocus();
  re->SetURLTabKeyNavigate(true);
  struct Step {
    bool shift;
    LONG cpMin, cpMax;
    const char16_t* focus;
  };
  // Forward to the first link, forward to the second, back to the first, forward again, then out.
  // Past the last link the range falls back to 0, 0 and the next control has the focus.
  const Step steps[] = {
      {false, 0, 5, u"re"},   {false, 10, 15, u"re"}, {true, 0, 5, u"re"},
      {false, 10, 15, u"re"}, {false, 0, 0, u"next"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.cpMin);
    // Shift is a key state beside the message and not part of it, so it is set before the Tab is
    // sent. The reset below runs after every step, so a Shift step cannot turn the next one
    // around.
    if (step.shift) pt::testing::SetKeyState(VK_SHIFT, true);
    SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
    pt::testing::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(re->GetCurrentFocusRange().cpMin, step.cpMin);
    EXPECT_EQ(re->GetCurrentFocusRange().cpMax, step.cpMax);
    EXPECT_EQ(w.pm.GetFocus(), w.pm.FindControl(step.focus));
  }

  // Back on the second link: the pointer is in it there and nowhere else, and Return acts on
  // it as a click does.
  re->SetFocus();
  // The first Tab lands on 0 to 5 again, not on the link where the earlier walk ended; the second
  // reaches 10 to 15.
  SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
  SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
  const POINT in = re->PosFromChar(11), out = re->PosFromChar(2);
  EXPECT_TRUE(re->PtInTabbedLink({in.x + 1, in.y + 1}));
  EXPECT_FALSE(re->PtInTabbedLink({out.x + 1, out.y + 1}));
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  // The link notification is looked for in the log after the queue has run.
  pt::test::UiPump();
  EXPECT_EQ(re->GetActionLinkerURL().Str(), u"a.com");
  EXPECT_EQ(w.log.back(), "richedit_link re 0");

  re->SetURLTabKeyNavigate(false);
  EXPECT_FALSE(re->HasFocusedLink()) << "turning navigation off leaves the links";
  DestroyWindow(hwnd);
}

// Receives the link menu event. It keeps a copy of each link text, so the test can compare it
// after the event is over, and writes its choice into the event: with "take" true the key counts
// as handled, with false the field goes on to open its own menu.
struct LinkMenuSink {
  bool OnLinkMenu(void* param) {
    auto* menu = static_cast<DuiLib::TRichEditLinkMenu*>(param);
    texts.push_back(menu->sText.Str());
    menu->bHandled = take;
    return true;
  }
  std::vector<std::u16string> texts;
  bool take = true;
};

TEST_F(RichEditWords, TheMenuKeyOnAFocusedLinkRaisesTheLinkMenuEventFirst) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"40\" menu=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  // Drops what opening the window logged, so the checks below see the menu key's effects.
  w.log.clear();
  auto* re = w.Find<CRichEditUI>(u"re");
  LinkMenuSink sink;
  // The delegate is given the address of the local sink, so the sink has to exist for as long as
  // keys are sent.
  re->OnLinkMenu += DuiLib::MakeDelegate(&sink, &LinkMenuSink::OnLinkMenu);
  re->SetText(u"go a.com");
  // In "go a.com" the link covers 3 to 8. The range is added after SetText because it counts
  // positions in that text.
  re->AddLinkRange(3, 8);
  re->RebuildFocusItems();
  re->SetURLTabKeyNavigate(true);
  re->SetFocus();

  SendMessageW(hwnd, WM_KEYDOWN, kVkApps, 0);
  pt::test::UiPump();
  EXPECT_TRUE(sink.texts.empty()) << "no link has the focus yet";
  ASSERT_FALSE(w.log.empty());
  EXPECT_EQ(w.log.back(), "menu re 2");
  // Without this the "menu re 2" entry just checked would still be there when the handled key is
  // expected to add none.
  w.log.clear();

  SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
  SendMessageW(hwnd, WM_KEYDOWN, kVkApps, 0);
  pt::test::UiPump();
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], u"a.com");
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "menu re 2"), 0) << "the handler took the key";

  // The link keeps the focus from the Tab above, so the same key raises the event a second time.
  // This time the handler declines it.
  sink.take = false;
  SendMessageW(hwnd, WM_KEYDOWN, kVkApps, 0);
  pt::test::UiPump();
  EXPECT_EQ(sink.texts.size(), 2u);
  ASSERT_FALSE(w.log.empty());
  EXPECT_EQ(w.log.back(), "menu re 2") << "left to the field, the key opens its menu";
  DestroyWindow(hwnd);
}

}  // namespace
