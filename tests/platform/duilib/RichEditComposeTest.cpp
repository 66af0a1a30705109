// What a compose box needs of the rich edit: pictures embedded with an id whose data object
// answers the bitmap, the undo and redo stack, character positions from the layout, the
// per-control filter hook, the edit commands through the text services, "selectchanged",
// the older format record, and change notifications told in turn.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/EmbeddedObjects.h"
#include "win32/Win32.h"
#include "win32/WinDataObject.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;

namespace {

// Exercises the rich edit in two ways: embedded objects and the nested change are tested on a bare
// control, while layout, keys and the mouse need one inside a window that receives messages. In
// the window tests the edit is found by its name and typed into through the input helpers, and the
// window logs notifications as lines of text that two of the tests count or compare. A test
// destroys the window it opened and releases the interfaces it was given.
class RichEditCompose : public pt::testing::DesktopFixture {};

// The record starts zeroed, so a handle that GetObjectW refuses gives 0 by 0.
SIZE ComposeBitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectW(bitmap, sizeof(info), &info);
  return {info.bmWidth, info.bmHeight};
}

TEST_F(RichEditCompose, APictureTakesOneCharacterWithItsIdAndItsDataAnswersTheBitmap) {
  CRichEditUI edit;
  edit.SetText(u"ab");
  edit.SetSel(1, 1);
  HBITMAP bitmap = pt::test::SolidBitmap(16, 12, 0xFF336699);
  ASSERT_TRUE(edit.InsertBitmapWithID(bitmap, 0x7001));
  // A null bitmap is refused and must leave no trace: the text and the object count below still
  // show one picture.
  EXPECT_FALSE(edit.InsertBitmapWithID(nullptr, 1));
  // U+FFFC, the object replacement character, holds the picture's place in the text.
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"a\uFFFCb"));
  IRichEditOle* ole = edit.GetRichEditOle();
  ASSERT_EQ(ole->GetObjectCount(), 1);
  REOBJECT r = {};
  r.cbStruct = sizeof(r);
  // The flag asks for the object's interface, which comes with a reference to release below.
  ASSERT_EQ(ole->GetObject(0, &r, REO_GETOBJ_POLEOBJ), S_OK);
  EXPECT_EQ(r.cp, 1);
  EXPECT_EQ(r.dwUser, 0x7001u);
  ASSERT_NE(r.poleobj, nullptr);
  IDataObject* data = nullptr;
  ASSERT_EQ(r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)), S_OK);
  struct Row {
    const char* name;
    CLIPFORMAT format;
    DWORD tymed;
    HRESULT hr;
  };
  // The last two rows fail for different reasons: one asks for a format the object lacks, the
  // other for the right format in the wrong medium, and each has its own error code.
  const Row rows[] = {
      {"the bitmap", CF_BITMAP, TYMED_GDI, S_OK},
      {"text it has not", CF_UNICODETEXT, TYMED_HGLOBAL, DV_E_FORMATETC},
      {"the bitmap in memory", CF_BITMAP, TYMED_HGLOBAL, DV_E_TYMED},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FORMATETC format = {row.format, nullptr, DVASPECT_CONTENT, -1, row.tymed};
    STGMEDIUM medium = {};
    ASSERT_EQ(data->GetData(&format, &medium), row.hr);
    if (row.hr != S_OK) continue;
    EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_GDI));
    const SIZE size = ComposeBitmapSize(medium.hBitmap);
    EXPECT_EQ(size.cx, 16);
    EXPECT_EQ(size.cy, 12);
    EXPECT_NE(medium.hBitmap, bitmap) << "a copy of its own for the caller";
    // This frees the caller's copy only; the bitmap passed in still belongs to the test, which
    // deletes it at the end.
    ReleaseStgMedium(&medium);
  }
  data->Release();
  r.poleobj->Release();
  ole->Release();
  DeleteObject(bitmap);
}

TEST_F(RichEditCompose, TypingAtTheCaretIsOneStepAndEveryOtherChangeAStepOfItsOwn) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_TRUE(pt::test::UiType(hwnd, u"re", u"abc"));
  re->SetSel(1, 1);
  pt::test::UiType(hwnd, u"re", u"X");   // moved caret: a new step
  re->ReplaceSel(u"-", true);            // programmatic: a step of its own
  pt::test::UiType(hwnd, u"re", u"\b");  // a deletion
  // The typed Z replaces the selected a, and removal and insertion together make one step: a
  // single undo gives aXbc again.
  re->SetSel(0, 1);
  pt::test::UiType(hwnd, u"re", u"Z");  // a replacement
  ASSERT_EQ(re->GetText().Str(), std::u16string(u"ZXbc"));
  // Each undo takes back one step, newest first; redo does them again in order.
  const char16_t* undone[] = {u"aXbc", u"aX-bc", u"aXbc", u"abc", u""};
  for (const char16_t* text : undone) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    EXPECT_TRUE(re->Undo());
    EXPECT_EQ(re->GetText().Str(), std::u16string(text));
  }
  EXPECT_FALSE(re->Undo());
  // The two redos bring back abc and then the X.
  EXPECT_TRUE(re->Redo());
  EXPECT_TRUE(re->Redo());
  EXPECT_EQ(re->GetText().Str(), std::u16string(u"aXbc"));
  long s = 0, e = 0;
  re->GetSel(s, e);
  EXPECT_EQ(s, 2) << "the caret after what was done again";
  // A new step drops what could be done again; an untracked change or new text drops all.
  re->ReplaceSel(u"!", true);
  // Three undone steps were still waiting here: the dash, its deletion and the Z.
  EXPECT_FALSE(re->Redo());
  EXPECT_TRUE(re->CanUndo());
  // Without the second argument the change is not recorded. The older steps no longer fit the text
  // after it, so they are dropped.
  re->ReplaceSel(u"?");
  EXPECT_FALSE(re->CanUndo());
  re->SetText(u"new");
  EXPECT_FALSE(re->Undo());
  EXPECT_EQ(re->GetText().Str(), std::u16string(u"new"));
  DestroyWindow(hwnd);
}

TEST_F(RichEditCompose, UndoingADeletionPutsTheObjectBackWithItsId) {
  pt::testing::EmbeddedObject object;  // outlives the field, which lets its objects go last
  CRichEditUI edit;
  edit.SetText(u"ab");
  IRichEditOle* ole = edit.GetRichEditOle();
  REOBJECT record = object.Record(42, 1);
  ASSERT_EQ(ole->InsertObject(&record), S_OK);
  // The object's character stands at 1, between a and b, so this selects the object alone.
  edit.SetSel(1, 2);
  edit.Clear();
  EXPECT_EQ(ole->GetObjectCount(), 0);
  EXPECT_EQ(object.object.References(), 1) << "the undo step keeps the object";
  ASSERT_TRUE(edit.Undo());
  ASSERT_EQ(ole->GetObjectCount(), 1);
  REOBJECT back = {};
  back.cbStruct = sizeof(back);
  // With no interface asked for, there is no reference to release and the count checked below is
  // not disturbed.
  ASSERT_EQ(ole->GetObject(0, &back, 0), S_OK);
  EXPECT_EQ(back.cp, 1);
  EXPECT_EQ(back.dwUser, 42u);
  // InsertObject was recorded as a step too, so a second undo removes the object again.
  ASSERT_TRUE(edit.Undo()) << "the insertion";
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"ab"));
  edit.SetText(u"");
  EXPECT_EQ(object.object.References(), 0) << "new text lets the steps' objects go";
  ole->Release();
}

TEST_F(RichEditCompose, CharacterPositionsComeFromTheLayout) {
  // Declared before the window, so equal character widths hold from its first layout until it is
  // gone.
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\" multiline=\"true\" "
      u"textpadding=\"4,2,4,2\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  // Positions: abcd at 0 to 3, the break at 4, xy at 5 and 6, and 7 for the end of the text.
  re->SetText(u"abcd\rxy");
  const POINT a = re->GetCharPos(0), b = re->GetCharPos(1), d = re->GetCharPos(3);
  const POINT x = re->GetCharPos(5), end = re->GetCharPos(7);
  EXPECT_GT(b.x, a.x);
  EXPECT_EQ(d.x - a.x, 3 * (b.x - a.x)) << "fixed metrics: equal widths";
  EXPECT_EQ(a.y, b.y);
  EXPECT_GT(x.y, a.y) << "the second paragraph on a line below";
  EXPECT_EQ(x.x, a.x);
  EXPECT_EQ(end.x, x.x + 2 * (b.x - a.x));
  struct Row {
    const char* name;
    POINT pt;
    long cp;
  };
  // The extra pixel puts each point inside a character and not on its edge. Points outside the
  // text go to the nearest character: far right of the first line gives 3, the d, and not the
  // break at 4, while a point below everything is taken on the last line, where x is 5.
  const Row rows[] = {
      {"on the first character", {a.x + 1, a.y + 1}, 0},
      {"inside the third", {a.x + 2 * (b.x - a.x) + 1, a.y + 1}, 2},
      {"on the second line", {x.x + (b.x - a.x) + 1, x.y + 1}, 6},
      {"left of the text", {0, a.y + 1}, 0},
      {"far right of the first line", {a.x + 500, a.y + 1}, 3},
      {"below everything", {x.x + 1, x.y + 500}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(re->CharFromPos(row.pt), row.cp);
  }
  DestroyWindow(hwnd);
}

// A paragraph mark stands on its own line: after the paragraph's text, or at the start of
// an empty paragraph's line, never where the next paragraph begins (a line-number gutter
// asks these positions line by line).
TEST_F(RichEditCompose, AParagraphMarkStandsOnItsOwnLine) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"90\" multiline=\"true\" "
      u"textpadding=\"4,2,4,2\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  // Positions: ab at 0 and 1, its mark at 2, the empty paragraph's mark at 3, cd at 4 and 5, the
  // last mark at 6 and the end at 7.
  re->SetText(u"ab\r\rcd\r");
  const POINT a = re->GetCharPos(0), b = re->GetCharPos(1), c = re->GetCharPos(4);
  const POINT afterAb = re->GetCharPos(2), empty = re->GetCharPos(3), end = re->GetCharPos(7);
  EXPECT_EQ(afterAb.y, a.y) << "the first mark ends the first line";
  EXPECT_EQ(afterAb.x, a.x + 2 * (b.x - a.x));
  EXPECT_GT(empty.y, a.y) << "the empty paragraph's line";
  EXPECT_LT(empty.y, c.y) << "above the next paragraph";
  EXPECT_EQ(empty.x, a.x);
  EXPECT_EQ(re->GetCharPos(6).y, c.y) << "the last mark ends the third line";
  // Not a strict comparison: the test leaves open whether the end gets a line of its own.
  EXPECT_GE(end.y, c.y) << "the end after the final break is not above the last text";
  DestroyWindow(hwnd);
}

// Records each message it is offered but claims only the typed k, which lets a test tell a key
// that was merely seen from one that was swallowed.
struct ComposeHookRecorder : DuiLib::IMessageFilterUI {
  LRESULT MessageHandler(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
    seen.push_back({msg, wParam, lParam});
    // Written for every message, so the answer does not depend on what the caller put there.
    handled = msg == WM_CHAR && wParam == u'k';
    return 0;
  }
  struct Seen {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Seen> seen;
};

TEST_F(RichEditCompose, TheHookSeesKeysAndTheMenuFirstAndWhatItTakesIsNotTyped) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ComposeHookRecorder hook;
  re->SetMessageFilterHook(&hook);
  EXPECT_EQ(re->GetMessageFilterHook(), &hook);
  pt::test::UiType(hwnd, u"re", u"oko");
  EXPECT_EQ(re->GetText().Str(), std::u16string(u"oo"));
  pt::test::UiPressKey(hwnd, VK_UP);
  // An arrow key types nothing, yet the hook has to see it.
  EXPECT_TRUE(std::any_of(hook.seen.begin(), hook.seen.end(),
                          [](const auto& s) { return s.msg == WM_KEYDOWN && s.wParam == VK_UP; }));
  hook.seen.clear();
  // The button message takes client coordinates but the menu message takes screen ones, so the
  // same point is needed in both forms.
  POINT screen = {5, 10};
  ClientToScreen(hwnd, &screen);
  SendMessageW(hwnd, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 10));
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(screen.x, screen.y));
  // Exactly one entry: the button press itself is not offered to the hook.
  ASSERT_EQ(hook.seen.size(), 1u);
  EXPECT_EQ(hook.seen[0].msg, static_cast<UINT>(WM_CONTEXTMENU));
  EXPECT_EQ(hook.seen[0].lParam, MAKELPARAM(screen.x, screen.y));
  re->SetMessageFilterHook(nullptr);
  hook.seen.clear();
  pt::test::UiType(hwnd, u"re", u"k");
  EXPECT_TRUE(hook.seen.empty());
  // With the hook removed, the k is typed at the caret, after the two o's.
  EXPECT_EQ(re->GetText().Str(), std::u16string(u"ook"));
  DestroyWindow(hwnd);
}

TEST_F(RichEditCompose, CtrlKeysThroughTheTextServicesRunTheEditCommands) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  re->SetText(u"hello");
  LRESULT answer = -1;
  // E_NOTIMPL tells the caller that the key was not used.
  EXPECT_EQ(re->TxSendMessage(WM_KEYDOWN, 'C', 0, &answer), E_NOTIMPL) << "without Ctrl";
  pt::testing::SetKeyState(VK_CONTROL, true);
  struct Row {
    const char* name;
    long selStart, selEnd;
    WPARAM key;
    const char16_t* text;
  };
  // The rows build on each other through the text and the clipboard, so their order matters.
  // Copying "he" and pasting it over "lo" makes helhe; cutting the h leaves elhe and puts h on the
  // clipboard; after an undo and a redo, pasting at 4 makes elheh.
  const Row rows[] = {
      {.name = "copy", .selStart = 0, .selEnd = 2, .key = 'C', .text = u"hello"},
      {.name = "paste over", .selStart = 3, .selEnd = 5, .key = 'V', .text = u"helhe"},
      {.name = "cut", .selStart = 0, .selEnd = 1, .key = 'X', .text = u"elhe"},
      {.name = "undo the cut", .selStart = 0, .selEnd = 0, .key = 'Z', .text = u"helhe"},
      {.name = "redo the cut", .selStart = 0, .selEnd = 0, .key = 'Y', .text = u"elhe"},
      {.name = "paste the cut", .selStart = 4, .selEnd = 4, .key = 'V', .text = u"elheh"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    re->SetSel(row.selStart, row.selEnd);
    EXPECT_EQ(re->TxSendMessage(WM_KEYDOWN, row.key, 0, &answer), S_OK);
    EXPECT_EQ(re->GetText().Str(), std::u16string(row.text));
  }
  // Ctrl alone is not enough: a letter without a command is handed back too.
  EXPECT_EQ(re->TxSendMessage(WM_KEYDOWN, 'Q', 0, &answer), E_NOTIMPL);
  pt::testing::SetKeyState(VK_CONTROL, false);
  DestroyWindow(hwnd);
}

TEST_F(RichEditCompose, SelectionChangesNotifyUnderTheirMaskAndTheOlderFormatIsTaken) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  re->SetText(u"abc");
  re->SetSel(1, 1);
  auto count = [&] { return std::count(w.log.begin(), w.log.end(), "selectchanged re 0"); };
  EXPECT_EQ(count(), 0) << "not asked for";
  re->SetEventMask(ENM_SELCHANGE);
  re->SetSel(1, 1);
  EXPECT_EQ(count(), 0) << "the same selection";
  re->SetSel(0, 2);
  pt::test::UiType(hwnd, u"re", u"x");
  // The x replaces the selected ab, which moves the selection once more.
  EXPECT_EQ(count(), 2) << "a move and the typing";

  CHARFORMATW older = {};
  // The size tells the edit which version of the record it was given; this one is shorter than
  // CHARFORMAT2W.
  older.cbSize = sizeof(older);
  older.dwMask = CFM_COLOR;
  older.crTextColor = RGB(1, 2, 3);
  re->SetSel(0, 1);
  EXPECT_TRUE(re->SetSelectionCharFormat(older));
  CHARFORMAT2W read = {};
  read.cbSize = sizeof(read);
  re->GetSelectionCharFormat(read);
  EXPECT_EQ(read.crTextColor, RGB(1, 2, 3));
  older.cbSize = sizeof(older) - 4;
  EXPECT_FALSE(re->SetSelectionCharFormat(older)) << "a record of the wrong size";
  DestroyWindow(hwnd);
}

// An edit tells of its selection before its change, also when the caret stays (a forward
// delete), so a listener of the change has the selection it follows already.
TEST_F(RichEditCompose, AnEditTellsItsSelectionBeforeItsChange) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"30\"/></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  re->SetText(u"abc");
  re->SetEventMask(ENM_SELCHANGE | ENM_CHANGE);
  const struct {
    const char* name;
    std::function<void()> edit;
  } rows[] = {
      {"typing moves the caret", [&] { pt::test::UiType(hwnd, u"re", u"x"); }},
      {"a forward delete keeps it",
       [&] {
         re->SetSel(0, 0);
         // SetSel may itself tell of a selection change, so the log is cleared again to leave only
         // what the delete tells.
         w.log.clear();
         pt::test::UiPressKey(hwnd, VK_DELETE);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    w.log.clear();
    row.edit();
    // Other notifications are filtered out with their order kept, so the comparison demands each
    // of the two exactly once and the selection first.
    std::vector<std::string> told;
    for (const std::string& line : w.log)
      if (line == "selectchanged re 0" || line == "textchanged re 0") told.push_back(line);
    EXPECT_EQ(told, (std::vector<std::string>{"selectchanged re 0", "textchanged re 0"}));
  }
  DestroyWindow(hwnd);
}

TEST_F(RichEditCompose, AChangeMadeWhileOneIsToldIsToldAfterIt) {
  struct Changer : CRichEditUI {
    void OnTxNotify(DWORD code, void*) override {
      if (code != EN_CHANGE) return;
      seen.push_back(GetText().Str());
      // Only the first change is answered with another; by the second the text is ab, so the
      // listener does not go on forever.
      if (GetText().Str() == u"a") {
        SetSel(-1, 0);
        ReplaceSel(u"b", true);
        // Told after this listener returns, not inside it.
        seen.push_back(u"back in the first");
      }
    }
    std::vector<std::u16string> seen;
  } edit;
  edit.ReplaceSel(u"a", true);
  // Were the inner change told at once, "ab" would come before "back in the first".
  const std::vector<std::u16string> want = {u"a", u"back in the first", u"ab"};
  EXPECT_EQ(edit.seen, want);
}

}  // namespace
