// The code editor component: its window class, text model, notifications to the parent,
// simple lexer, recorded view settings and the version record its file carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"
#include "testing/CodeEditor.h"
#include "testing/ComponentVersion.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/Scintilla.h"
#include "win32/Win32.h"

namespace {

// Drives the editor component from outside and checks its text, lines, styles, painting and
// notifications. The SciLexerTest fixture loads the library, creates a parent window and puts the
// editor in it; Call goes through the editor's direct function, while typing, keys and paste
// arrive as window messages. Notifications reach ParentProc, which appends them to the list behind
// g_heard and, when g_keepBytes is set, shortens an insertion before the editor carries it out.
// The ComponentVersionTest cases need no window and work on the component's file and copies of it.
std::u16string BuiltComponent() { return pt::FromNativePath(pt::test::BinDir() + "/SciLexer.dll"); }

// One notification as the parent heard it.
struct Heard {
  UINT code;
  int type;  // SCN_MODIFIED: modification flags; SCN_CHARADDED: the character
  // The bytes inserted or deleted for SCN_MODIFIED, empty for other codes.
  std::string text;
};

// Points at the running fixture's heard_ and is null outside a test, when ParentProc records
// nothing.
std::vector<Heard>* g_heard = nullptr;
// While set, an insertion check cuts the insertion to this many bytes.
int g_keepBytes = -1;

// Copies each notification into a Heard while the sender is still waiting, so nothing kept points
// into the sender's structure. Messages other than WM_NOTIFY get the default handling.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && g_heard) {
    auto* scn = reinterpret_cast<SCNotification*>(lParam);
    Heard heard{scn->nmhdr.code, 0, {}};
    if (scn->nmhdr.code == SCN_MODIFIED) {
      // The user flag is masked out, so an edit that was typed and one made by a call compare
      // equal to the same bare flag.
      heard.type = scn->modificationType & ~SC_PERFORMED_USER;
      // Taken by length, so no terminating zero is needed. It happens before any cut below, so the
      // entry for a check holds the whole proposed text.
      heard.text.assign(scn->text, static_cast<size_t>(scn->length));
      // The reply is sent from inside the notification, while the insertion is still pending. With
      // a limit of 2, "abcdef" becomes "ab"; with 0 nothing is inserted; an insertion within the
      // limit is left alone.
      if ((scn->modificationType & SC_MOD_INSERTCHECK) && g_keepBytes >= 0 &&
          scn->length > g_keepBytes)
        SendMessageW(scn->nmhdr.hwndFrom, SCI_CHANGEINSERTION, static_cast<WPARAM>(g_keepBytes),
                     reinterpret_cast<LPARAM>(scn->text));
    } else if (scn->nmhdr.code == SCN_CHARADDED) {
      heard.type = scn->ch;
    }
    g_heard->push_back(heard);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class SciLexerTest : public pt::test::FreshDataRoot {
 protected:
  // The library comes first because it supplies the "Scintilla" window class. g_heard is set last,
  // so notifications raised during creation are not recorded.
  void SetUp() override {
    library_ = LoadLibraryW(BuiltComponent().c_str());
    ASSERT_NE(library_, nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"SciLexerTestParent";
    RegisterClassExW(&wc);
    parent_ = CreateWindowExW(0, u"SciLexerTestParent", u"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                              nullptr, nullptr, nullptr, nullptr);
    editor_ = CreateWindowExW(0, u"Scintilla", u"", WS_CHILD, 0, 0, 300, 200, parent_, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(editor_, nullptr);
    // The function and its pointer are fetched once by message; Call then reaches this editor
    // without going through its window procedure.
    direct_ = reinterpret_cast<SciFnDirect>(SendMessageW(editor_, SCI_GETDIRECTFUNCTION, 0, 0));
    pointer_ = static_cast<sptr_t>(SendMessageW(editor_, SCI_GETDIRECTPOINTER, 0, 0));
    g_heard = &heard_;
  }
  // Runs even when an assertion stopped SetUp, hence the null checks. Recording ends first, then
  // the parent takes the editor down with it, and only then is the library freed, since the
  // editor's window code lives there.
  void TearDown() override {
    g_heard = nullptr;
    g_keepBytes = -1;
    if (parent_) DestroyWindow(parent_);
    if (library_) FreeLibrary(library_);
  }
  sptr_t Call(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) {
    return direct_(pointer_, message, wParam, lParam);
  }
  sptr_t CallText(unsigned int message, uptr_t wParam, const char* text) {
    return Call(message, wParam, reinterpret_cast<sptr_t>(text));
  }
  // SCI_GETLENGTH leaves out the terminating zero, so the buffer is one byte longer and that byte
  // is dropped again: a text of 2 bytes is read into 3.
  std::string Text() {
    std::string out(static_cast<size_t>(Call(SCI_GETLENGTH)) + 1, '\0');
    Call(SCI_GETTEXT, out.size(), reinterpret_cast<sptr_t>(out.data()));
    out.pop_back();
    return out;
  }
  // Sends each UTF-16 unit as its own WM_CHAR, the way keyboard input arrives, so SCN_CHARADDED is
  // raised as well.
  void Type(const std::u16string& chars) {
    for (char16_t c : chars) SendMessageW(editor_, WM_CHAR, c, 0);
  }

  HMODULE library_ = nullptr;
  HWND parent_ = nullptr;
  HWND editor_ = nullptr;
  SciFnDirect direct_ = nullptr;
  sptr_t pointer_ = 0;
  std::vector<Heard> heard_;
};

TEST_F(SciLexerTest, DirectCallsAndMessagesShareOneTextModel) {
  ASSERT_NE(direct_, nullptr);
  EXPECT_EQ(Call(SCI_GETCODEPAGE), SC_CP_UTF8);
  CallText(SCI_SETTEXT, 0, "int a;\r\n  b = 1;\r\n\xC3\xA9");
  EXPECT_EQ(SendMessageW(editor_, SCI_GETTEXTLENGTH, 0, 0), 20);
  EXPECT_EQ(Call(SCI_GETLINECOUNT), 3);
  EXPECT_EQ(Call(SCI_POSITIONFROMLINE, 2), 18);
  EXPECT_EQ(Call(SCI_LINEFROMPOSITION, 10), 1);
  EXPECT_EQ(Call(SCI_GETLINEINDENTATION, 1), 2);
  EXPECT_EQ(Call(SCI_POSITIONAFTER, 18), 20);  // one character of two bytes
  EXPECT_EQ(Call(SCI_POSITIONAFTER, 6), 8);    // a CR LF pair is one step

  Call(SCI_SETTARGETRANGE, 10, 11);
  char target[8] = {};
  EXPECT_EQ(Call(SCI_GETTARGETTEXT, 0, reinterpret_cast<sptr_t>(target)), 1);
  EXPECT_STREQ(target, "b");

  Call(SCI_SETUSETABS, 0);
  // With tabs off, going from 2 to 4 columns adds two blanks; the length of 22 checked below is 20
  // plus these.
  Call(SCI_SETLINEINDENTATION, 1, 4);
  EXPECT_EQ(Text(), "int a;\r\n    b = 1;\r\n\xC3\xA9");
  // A read-only editor ignores the new text, and the modified mark seen below comes from the
  // earlier edits.
  Call(SCI_SETREADONLY, 1);
  CallText(SCI_SETTEXT, 0, "gone");
  EXPECT_EQ(Call(SCI_GETLENGTH), 22);
  EXPECT_EQ(Call(SCI_GETMODIFY), 1);
  Call(SCI_SETSAVEPOINT);
  EXPECT_EQ(Call(SCI_GETMODIFY), 0);
}

TEST_F(SciLexerTest, LinesEndAtCrLfAtALoneCrAndAtALoneLf) {
  CallText(SCI_SETTEXT, 0, "a\rb\nc\r\nd");
  // The CR is at 1, the LF at 3 and the pair at 5 and 6, so the lines start at 0, 2, 4 and 7.
  EXPECT_EQ(Call(SCI_GETLINECOUNT), 4);
  EXPECT_EQ(Call(SCI_POSITIONFROMLINE, 1), 2);
  EXPECT_EQ(Call(SCI_GETLINEENDPOSITION, 0), 1);
  // Each row edits the text the row before left.
  struct Row {
    const char* name;
    unsigned int message;
    uptr_t at;
    const char* bytes;  // inserted; null: one byte deleted at `at`
    sptr_t lines;
    // Shows whether the first line end is one byte or two: with a lone CR the second line starts
    // at 2, with a pair at 3.
    sptr_t secondLineStart;
  } rows[] = {
      {"an LF after the lone CR makes a pair", SCI_INSERTTEXT, 2, "\n", 4, 3},
      {"a byte inside the pair splits it again", SCI_INSERTTEXT, 2, "x", 5, 2},
      {"taking it away joins them", SCI_CLEAR, 2, nullptr, 4, 3},
      {"taking the LF leaves a lone CR", SCI_CLEAR, 2, nullptr, 4, 2},
      {"a CR at the end starts an empty last line", SCI_INSERTTEXT, 8, "\r", 5, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.bytes) {
      CallText(SCI_INSERTTEXT, row.at, row.bytes);
    } else {
      // The selection is taken in bytes, so it can remove the LF of a pair and leave the CR, which
      // a backspace would not do.
      Call(SCI_SETSEL, row.at, static_cast<sptr_t>(row.at) + 1);
      Call(SCI_CLEAR);
    }
    EXPECT_EQ(Call(SCI_GETLINECOUNT), row.lines);
    EXPECT_EQ(Call(SCI_POSITIONFROMLINE, 1), row.secondLineStart);
  }
  EXPECT_EQ(Text(), "a\rb\nc\r\nd\r");
  // The text is 9 bytes long, so the empty last line starts exactly at its end.
  EXPECT_EQ(Call(SCI_POSITIONFROMLINE, 4), 9);
}

TEST_F(SciLexerTest, StepsOverWholeCharactersAndOneByteOfABrokenOne) {
  struct Row {
    const char* name;
    std::string text;
    uptr_t from;
    sptr_t after;
    sptr_t before;  // from the position `after` answered
  } rows[] = {
      {"two bytes", "\xC3\xA9x", 0, 2, 0},
      {"three bytes", "\xE2\x82\xACx", 0, 3, 0},
      {"four bytes", "\xF0\x9F\x98\x80x", 0, 4, 0},
      {"from inside a character to its end", "\xF0\x9F\x98\x80x", 2, 4, 0},
      {"a CR LF pair", "\r\nx", 0, 2, 0},
      {"a lead byte cut off by the end", "x\xE2\x82", 1, 2, 1},
      {"a lead byte before a plain one", "\xE2\x82x", 0, 1, 0},
      {"a lone continuation byte", "\x80\x80x", 0, 1, 0},
      {"a long form", "\xC0\x80x", 0, 1, 0},
      {"a surrogate", "\xED\xA0\x80x", 0, 1, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80x", 0, 1, 0},
      {"a byte that is never a lead", "\xFFx", 0, 1, 0},
      {"the end", "ab", 2, 2, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CallText(SCI_SETTEXT, 0, row.text.c_str());
    // The answer of the step forward is where the step back begins. From 2, inside a four-byte
    // character, it goes forward to 4 and then back to 0, not to 2. At the end of "ab" the step
    // forward stays at 2.
    EXPECT_EQ(Call(SCI_POSITIONAFTER, row.from), row.after);
    EXPECT_EQ(Call(SCI_POSITIONBEFORE, static_cast<uptr_t>(row.after)), row.before);
  }
  // Without UTF-8 every byte is a character.
  CallText(SCI_SETTEXT, 0, "\xC3\xA9x");
  // The same bytes that were one character under UTF-8 now take two steps, so the first ends at 1.
  Call(SCI_SETCODEPAGE, 0);
  EXPECT_EQ(Call(SCI_POSITIONAFTER, 0), 1);
}

TEST_F(SciLexerTest, TextTargetStylesAndTheSavePointAsTheExportersReadThem) {
  CallText(SCI_SETTEXT, 0, "k \xF0\x9F\x98\x80;");
  EXPECT_EQ(Call(SCI_GETTEXTLENGTH), 7);
  char cut[4] = {'x', 'x', 'x', 'x'};
  // The size given includes the zero, so 4 leaves room for 3 bytes, and the cut may fall inside a
  // character.
  EXPECT_EQ(Call(SCI_GETTEXT, sizeof(cut), reinterpret_cast<sptr_t>(cut)), 3);
  EXPECT_STREQ(cut, "k \xF0") << "cut to the buffer, with its zero";

  // A target is copied as its bytes alone: a buffer of exactly their size is enough.
  Call(SCI_SETTARGETRANGE, 2, static_cast<sptr_t>(Call(SCI_POSITIONAFTER, 2)));
  // Filled with 'x' so that a write past the four bytes of the character would show in the fifth.
  char character[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(Call(SCI_TARGETASUTF8, 0, reinterpret_cast<sptr_t>(character)), 4);
  EXPECT_EQ(std::string(character, 5), "\xF0\x9F\x98\x80x");
  EXPECT_EQ(Call(SCI_TARGETASUTF8), 4) << "the size without a buffer";
  Call(SCI_SETTARGETRANGE, 0, 1);
  EXPECT_EQ(Call(SCI_GETTARGETTEXT, 0, reinterpret_cast<sptr_t>(character)), 1);
  // Only the first byte was replaced by the "k"; the second is still left from the character
  // copied before.
  EXPECT_EQ(character[1], '\x9F');

  Call(SCI_STARTSTYLING, 0);
  Call(SCI_SETSTYLING, 1, 200);
  // Read as a signed byte, 200 would come back as -56.
  EXPECT_EQ(Call(SCI_GETSTYLEAT, 0), 200) << "a style number above 127 stays positive";
  EXPECT_EQ(Call(SCI_GETSTYLEAT, 7), 0) << "past the end";
  EXPECT_EQ(Call(SCI_ANNOTATIONCLEARALL), 0);
  Call(SCI_SETTEXT, 0, 0);
  EXPECT_EQ(Call(SCI_GETLENGTH), 7) << "no text: nothing changes";

  // Dropped here so that the list below starts with the save point being reached. A deletion
  // raises no insertion check, hence a single SCN_MODIFIED where typing raises two.
  heard_.clear();
  Call(SCI_SETSAVEPOINT);
  EXPECT_EQ(Call(SCI_GETMODIFY), 0);
  Call(SCI_SETSEL, 0, 1);
  Call(SCI_CLEAR);
  EXPECT_EQ(Call(SCI_GETMODIFY), 1);
  std::vector<UINT> codes;
  for (const Heard& heard : heard_) codes.push_back(heard.code);
  EXPECT_EQ(codes, (std::vector<UINT>{SCN_SAVEPOINTREACHED, SCN_MODIFIED, SCN_SAVEPOINTLEFT}))
      << "a deletion leaves the save point as an insertion does";
}

TEST_F(SciLexerTest, AFailedCallLeavesItsStatusUntilCleared) {
  // Arms one failure for the next SCI_SETTEXT. The first call uses it up and leaves the text
  // empty; the second goes in with its 4 bytes while the status still reports the failure.
  ASSERT_TRUE(pt::testing::FailNextCodeEditorCall(editor_, SCI_SETTEXT, SC_STATUS_FAILURE));
  CallText(SCI_SETTEXT, 0, "lost");
  EXPECT_EQ(Call(SCI_GETLENGTH), 0);
  EXPECT_EQ(Call(SCI_GETSTATUS), SC_STATUS_FAILURE);
  // Later calls succeed but the status stays until someone clears it.
  CallText(SCI_SETTEXT, 0, "kept");
  EXPECT_EQ(Call(SCI_GETLENGTH), 4);
  EXPECT_EQ(Call(SCI_GETSTATUS), SC_STATUS_FAILURE);
  Call(SCI_SETSTATUS, SC_STATUS_OK);
  EXPECT_EQ(Call(SCI_GETSTATUS), SC_STATUS_OK);
}

TEST_F(SciLexerTest, EditsRaiseTheirNotificationsInOrder) {
  // The "return" case depends on this: a typed CR is inserted, checked and reported as a single
  // LF.
  Call(SCI_SETEOLMODE, SC_EOL_LF);
  struct Case {
    const char* name;
    std::u16string typed;
    // Handed to g_keepBytes: -1 leaves the insertion as it is, 0 refuses all of it.
    int keepBytes;
    std::string text;
    // The full expected sequence. A refused insertion stops after its check: the save point is not
    // left and no character is reported.
    std::vector<Heard> heard;
  };
  const Case cases[] = {
      {.name = "typed character",
       .typed = u"a",
       .keepBytes = -1,
       .text = "a",
       .heard = {{SCN_MODIFIED, SC_MOD_INSERTCHECK, "a"},
                 {SCN_MODIFIED, SC_MOD_INSERTTEXT, "a"},
                 {SCN_SAVEPOINTLEFT, 0, ""},
                 {SCN_CHARADDED, 'a', ""}}},
      {.name = "insertion refused by the parent",
       .typed = u"a",
       .keepBytes = 0,
       .text = "",
       .heard = {{SCN_MODIFIED, SC_MOD_INSERTCHECK, "a"}}},
      {.name = "two-byte character",
       .typed = u"\u00e9",
       .keepBytes = -1,
       .text = "\xC3\xA9",
       .heard = {{SCN_MODIFIED, SC_MOD_INSERTCHECK, "\xC3\xA9"},
                 {SCN_MODIFIED, SC_MOD_INSERTTEXT, "\xC3\xA9"},
                 {SCN_SAVEPOINTLEFT, 0, ""},
                 {SCN_CHARADDED, 0xE9, ""}}},
      {.name = "return",
       .typed = u"\r",
       .keepBytes = -1,
       .text = "\n",
       .heard = {{SCN_MODIFIED, SC_MOD_INSERTCHECK, "\n"},
                 {SCN_MODIFIED, SC_MOD_INSERTTEXT, "\n"},
                 {SCN_SAVEPOINTLEFT, 0, ""},
                 {SCN_CHARADDED, '\n', ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty text at its save point, so its first real edit leaves that
    // point. heard_ is cleared last because these two calls can raise notifications themselves.
    Call(SCI_CLEARALL);
    Call(SCI_SETSAVEPOINT);
    heard_.clear();
    g_keepBytes = c.keepBytes;
    Type(c.typed);
    g_keepBytes = -1;
    EXPECT_EQ(Text(), c.text);
    // Stops the test on a different count, since the loop indexes both lists by the same number.
    ASSERT_EQ(heard_.size(), c.heard.size());
    for (size_t i = 0; i < heard_.size(); ++i) {
      EXPECT_EQ(heard_[i].code, c.heard[i].code) << i;
      EXPECT_EQ(heard_[i].type, c.heard[i].type) << i;
      EXPECT_EQ(heard_[i].text, c.heard[i].text) << i;
    }
  }
}

TEST_F(SciLexerTest, DeletionsKeepLinesAndRemoveWholeCharacters) {
  CallText(SCI_SETTEXT, 0, "one\r\ntwo\r\nthree\xC3\xA9");
  // A selection across a line end goes in one deletion.
  Call(SCI_SETSEL, 2, 8);
  // Cleared after the text is set, so only the deletion is counted. The selection from 2 to 8
  // covers "e", the CR LF and "two", six bytes in all.
  heard_.clear();
  Call(SCI_CLEAR);
  EXPECT_EQ(Text(), "on\r\nthree\xC3\xA9");
  EXPECT_EQ(Call(SCI_GETLINECOUNT), 2);
  // What is left of the first line is "on" with the second pair, so the next line starts at 4.
  EXPECT_EQ(Call(SCI_POSITIONFROMLINE, 1), 4);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].type, SC_MOD_DELETETEXT);
  EXPECT_EQ(heard_[0].text, "e\r\ntwo");

  // Backspace takes a whole character, and a line end pair at once; each row works on the
  // text the row before left.
  struct Case {
    const char* name;
    size_t caret;
    std::string text;
    sptr_t lines;
  };
  const Case cases[] = {{"two-byte character", 11, "on\r\nthree", 2},
                        {"line end pair", 4, "onthree", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first row the text is 11 bytes long and the character at 9 and 10 goes; in the second
    // the caret stands right after the pair at 2 and 3, and the two lines join.
    Call(SCI_GOTOPOS, c.caret);
    SendMessageW(editor_, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Call(SCI_GETLINECOUNT), c.lines);
  }
}

TEST_F(SciLexerTest, CutTextIsPastedBackShrunkByTheInsertionCheck) {
  const std::u16string pasted = u"abcdef";
  // What is cut is on the clipboard before it leaves the text.
  CallText(SCI_SETTEXT, 0, "12345678abcdef");
  // The six letters lie at 8 up to 14, after the eight digits.
  Call(SCI_SETSEL, 8, 14);
  Call(SCI_CUT);
  EXPECT_EQ(Text(), "12345678");
  ASSERT_TRUE(OpenClipboard(parent_));
  // The memory stays the clipboard's own, so it is only locked, compared and unlocked before the
  // clipboard is closed, not freed.
  auto* onClipboard = static_cast<const WCHAR*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
  ASSERT_NE(onClipboard, nullptr);
  EXPECT_EQ(std::u16string(onClipboard), pasted);
  GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
  CloseClipboard();

  Call(SCI_GOTOPOS, 8);
  heard_.clear();
  // The paste offers six bytes and the parent keeps two, so the caret ends at 8 + 2 = 10. TearDown
  // sets the limit back.
  g_keepBytes = 2;
  SendMessageW(editor_, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(), "12345678ab");
  EXPECT_EQ(Call(SCI_GETCURRENTPOS), 10);
  ASSERT_GE(heard_.size(), 2u);
  // The first entry is the check with the full text, the second the insertion as it was really
  // made.
  EXPECT_EQ(heard_[0].text, "abcdef");
  EXPECT_EQ(heard_[1].type, SC_MOD_INSERTTEXT);
  EXPECT_EQ(heard_[1].text, "ab");
}

TEST_F(SciLexerTest, MagnificationChangesAreNotifiedOnce) {
  Call(SCI_SETMAGNIFICATION, 2);
  Call(SCI_SETMAGNIFICATION, 2);
  SendMessageW(editor_, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), 0);
  // Setting 2 notifies, setting 2 again does not, and the wheel step with Ctrl goes to 3 and
  // notifies: two in all.
  ASSERT_EQ(heard_.size(), 2u);
  EXPECT_EQ(heard_[0].code, static_cast<UINT>(SCN_MAGNIFIED));
  EXPECT_EQ(Call(SCI_GETMAGNIFICATION), 3);
}

TEST_F(SciLexerTest, SimpleLexerStylesDigitsKeywordsAndOperators) {
  CallText(SCI_SETLEXERLANGUAGE, 0, "cpp");
  // List 0 gives SCE_WORD and list 1 SCE_WORD2. A name in neither list, such as the "x" at 4,
  // becomes an identifier.
  CallText(SCI_SETKEYWORDS, 0, "int return");
  CallText(SCI_SETKEYWORDS, 1, "size_t");
  CallText(SCI_SETTEXT, 0, "int x = 42; size_t y;");
  // An end of -1 means up to the end of the text.
  Call(SCI_COLOURISE, 0, -1);
  const std::vector<std::pair<int, int>> expected = {
      {0, SCE_WORD},   {4, SCE_IDENTIFIER}, {5, SCE_DEFAULT}, {6, SCE_OPERATOR},
      {8, SCE_NUMBER}, {10, SCE_OPERATOR},  {12, SCE_WORD2},  {20, SCE_OPERATOR}};
  for (auto [at, style] : expected) {
    SCOPED_TRACE(at);
    EXPECT_EQ(Call(SCI_GETSTYLEAT, static_cast<uptr_t>(at)), style);
  }
  // Typing restyles the line it changes.
  Call(SCI_GOTOPOS, 0);
  Type(u"return ");
  // No SCI_COLOURISE is sent after the typing, so the new word's style comes from the edit itself.
  EXPECT_EQ(Call(SCI_GETSTYLEAT, 0), SCE_WORD);

  // The null lexer overwrites the styles already there, so the keyword at 0 falls back to the
  // default.
  Call(SCI_SETLEXER, SCLEX_NULL);
  Call(SCI_COLOURISE, 0, -1);
  EXPECT_EQ(Call(SCI_GETSTYLEAT, 0), SCE_DEFAULT);
}

TEST_F(SciLexerTest, ViewSettingsAreKeptForInspection) {
  Call(SCI_SETMARGINWIDTHN, 0, 42);
  Call(SCI_SETWRAPMODE, SC_WRAP_WORD);
  Call(SCI_STYLESETFORE, STYLE_DEFAULT, 0x112233);
  // Copies the default style to the others, so it has to follow the colour set on STYLE_DEFAULT.
  // Style 7 is read below with that colour although nothing set it directly.
  Call(SCI_STYLECLEARALL);
  intptr_t value = 0;
  EXPECT_TRUE(pt::testing::CodeEditorSetting(editor_, SCI_SETMARGINWIDTHN, 0, &value));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(Call(SCI_GETMARGINWIDTHN, 0), 42);
  EXPECT_EQ(Call(SCI_GETWRAPMODE), SC_WRAP_WORD);
  EXPECT_TRUE(pt::testing::CodeEditorSetting(editor_, SCI_STYLESETFORE, 7, &value));
  EXPECT_EQ(value, 0x112233);
  // A setting that was not made answers false instead of some default value.
  EXPECT_FALSE(pt::testing::CodeEditorSetting(editor_, SCI_SETEDGECOLOUR, 0, &value));
  // Text width grows with the text, measured by the text engine.
  EXPECT_GT(CallText(SCI_TEXTWIDTH, STYLE_LINENUMBER, "99999"),
            CallText(SCI_TEXTWIDTH, STYLE_LINENUMBER, "9"));
}

TEST_F(SciLexerTest, StyleCallsAreCountedPerStyleAlsoPastTheLast) {
  Call(SCI_STYLESETCHARACTERSET, 40, 1);
  Call(SCI_STYLESETCHARACTERSET, 40, 1);
  Call(SCI_STYLESETCHARACTERSET, STYLE_MAX + 1, 1);
  // A repeated call with the same value counts again. Counts are kept per message too, so the
  // foreground count of the same style stays 0.
  EXPECT_EQ(pt::testing::CodeEditorStyleCalls(editor_, SCI_STYLESETCHARACTERSET, 40), 2);
  EXPECT_EQ(pt::testing::CodeEditorStyleCalls(editor_, SCI_STYLESETCHARACTERSET, STYLE_MAX + 1), 1);
  EXPECT_EQ(pt::testing::CodeEditorStyleCalls(editor_, SCI_STYLESETFORE, 40), 0);
  intptr_t value = 0;
  EXPECT_FALSE(
      pt::testing::CodeEditorSetting(editor_, SCI_STYLESETCHARACTERSET, STYLE_MAX + 1, &value))
      << "a style past the last changes nothing";
}

class ComponentVersionTest : public pt::test::FreshDataRoot {};

TEST_F(ComponentVersionTest, CopiesCarryTheVersionTheyWereGiven) {
  struct Case {
    const char* name;
    WORD a, b, c, d;
  };
  const Case cases[] = {{.name = "4.4.2.9", .a = 4, .b = 4, .c = 2, .d = 9},
                        {.name = "4.4.3.0", .a = 4, .b = 4, .c = 3, .d = 0},
                        {.name = "4.5.0.0", .a = 4, .b = 5, .c = 0, .d = 0}};
  CreateDirectoryW(u"C:\\copies", nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The path is the same in every case, so each copy has to replace the one before, record
    // included.
    std::u16string copy = u"C:\\copies\\SciLexer.dll";
    ASSERT_TRUE(pt::testing::CopyWithFileVersion(BuiltComponent(), copy, c.a, c.b, c.c, c.d));
    // Starts at 1, so that the 0 expected below must have been written by the call.
    DWORD handle = 1;
    DWORD size = GetFileVersionInfoSizeW(copy.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(copy.c_str(), 0, size, block.data()));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    // The answer points into block, which therefore has to outlive every use of info.
    ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", reinterpret_cast<void**>(&info), &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(info->dwFileVersionMS, (DWORD(c.a) << 16) | c.b);
    EXPECT_EQ(info->dwFileVersionLS, (DWORD(c.c) << 16) | c.d);
  }
  // A buffer shorter than the block gets its start, and no fixed information is read
  // past what it holds.
  BYTE start[20] = {};
  ASSERT_TRUE(GetFileVersionInfoW(BuiltComponent().c_str(), 0, sizeof(start), start));
  void* info = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueW(start, u"\\", &info, &length));
}

TEST_F(ComponentVersionTest, FilesWithoutARecordAnswerNone) {
  CreateDirectoryW(u"C:\\copies", nullptr);
  ASSERT_TRUE(pt::testing::CopyWithoutVersionRecord(BuiltComponent(), u"C:\\copies\\bare.dll"));
  struct Case {
    const char* name;
    std::u16string path;
    DWORD error;
  };
  const Case cases[] = {{"no record", u"C:\\copies\\bare.dll", ERROR_RESOURCE_TYPE_NOT_FOUND},
                        {"missing file", u"C:\\copies\\none.dll", ERROR_FILE_NOT_FOUND}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSizeW(c.path.c_str(), &handle), 0u);
    // Both cases answer a size of 0, so only the last error tells a file without a record from a
    // missing one.
    EXPECT_EQ(GetLastError(), c.error);
  }
  // The built component's own record is read without loading it.
  EXPECT_GT(GetFileVersionInfoSizeW(BuiltComponent().c_str(), nullptr), 0u);
  // Also relies on the SciLexerTest fixtures having released the library they loaded.
  EXPECT_EQ(GetModuleHandleW(u"SciLexer.dll"), nullptr);
  BYTE junk[8] = {};
  void* info = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueW(junk, u"\\", &info, &length));
}

}  // namespace

TEST_F(SciLexerTest, PaintsEachLineInItsStylesColoursOverTheDefaultBackground) {
  using pt::DisplayItem;
  using pt::DisplayKind;
  Call(SCI_STYLESETBACK, STYLE_DEFAULT, RGB(250, 250, 250));
  // No SCI_STYLECLEARALL follows, so the expected colour of style 0 shows that a style left unset
  // takes the default's.
  Call(SCI_STYLESETFORE, STYLE_DEFAULT, RGB(20, 20, 20));
  Call(SCI_STYLESETFORE, 5, RGB(200, 0, 0));
  CallText(SCI_SETTEXT, 0, "def f():\n\treturn 1");
  // Styling marks bytes already in the text, so it comes after SCI_SETTEXT.
  Call(SCI_STARTSTYLING, 0);
  Call(SCI_SETSTYLING, 3, 5);  // "def" in style 5, the rest in style 0
  // The editor is created hidden inside a hidden parent, and both must be shown before it can
  // paint. UpdateWindow then paints at once, so the display list is filled before it is read.
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(editor_, SW_SHOW);
  UpdateWindow(editor_);
  HDC dc = GetDC(editor_);
  const std::vector<DisplayItem> items = pt::testing::DisplayList(dc);
  ReleaseDC(editor_, dc);
  // The first filled rectangle is taken as the background, under the text.
  const auto fill = std::find_if(items.begin(), items.end(), [](const DisplayItem& item) {
    return item.kind == DisplayKind::FillRect;
  });
  ASSERT_NE(fill, items.end());
  EXPECT_EQ(fill->color, RGB(250, 250, 250));
  std::vector<std::pair<std::u16string, COLORREF>> runs;
  for (const DisplayItem& item : items)
    if (item.kind == DisplayKind::Text) runs.emplace_back(item.text, item.color);
  // The first line splits where style 5 ends, after three bytes. The second is a single run, with
  // its tab turned into the leading blank.
  const std::vector<std::pair<std::u16string, COLORREF>> expected = {
      {u"def", RGB(200, 0, 0)}, {u" f():", RGB(20, 20, 20)}, {u" return 1", RGB(20, 20, 20)}};
  EXPECT_EQ(runs, expected) << "a tab shows as a blank";
}
