// The compose input handler's spelling suggestions after a sign-in: the right click hands
// the delegate up to five suggestions for the word at the caret, from the user's language
// or else English, none on Windows 7, with a selection or for a correct word; the menu's
// callbacks replace or ignore the word the caret stands in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "support/chat/ComposeEditFixture.h"
#include "testing/Process.h"
#include "testing/SpellChecker.h"
#include "win32/Utf.h"

namespace {

// Set as the user's default language; the German rows pair it with words added under "de-DE".
constexpr LANGID kSpellingGerman = 1031;
constexpr LANGID kSpellingEnglish = 1033;

// The compose box's helper as the message controller sees it, keeping the menus it is
// asked to show.
struct SpellingMenuHelper : CChatInputBoxHelper {
  // Copied, so the suggestions can be read after the click has been handled.
  void ShowContextMenu(EditContextMenuInfo* info) override { menus.push_back(*info); }
  std::vector<EditContextMenuInfo> menus;
};

class SessionEditInputSpellingTest : public pt::test::ComposeEditFixture {
 protected:
  SessionEditInputSpellingTest()
      : ComposeEditFixture(&helper, {.followChanges = false, .focus = false}) {}
  void SetUp() override {
    ComposeEditFixture::SetUp();
    // A failed assertion in the base SetUp returns only from that function, so the failure has to
    // be checked here before going on.
    if (HasFatalFailure()) return;
    AddNearWords();
  }
  // Seven English words one edit from "qzx", which no other English word comes near.
  static void AddNearWords() {
    // Seven words, two more than the menu may offer, so the cut at five shows.
    pt::testing::AddSpellingWords(u"en-US",
                                  {u"qzxa", u"qzxb", u"qzxc", u"qzxd", u"qzxe", u"qzxf", u"qzxg"});
  }
  void TearDown() override {
    // The edit is closed first, while the settings of the test still hold; they are put back after
    // it and before the base cleans up.
    CloseEdit();
    // TearDown also runs when a test stops at a failed assertion, so version, language and export
    // do not leak into the next test.
    pt::testing::SetOsVersion(10, 0);
    pt::testing::SetUserDefaultLangID(kSpellingEnglish);
    pt::testing::RestoreBuiltinExport("kernel32.dll", "LCIDToLocaleName");
    ComposeEditFixture::TearDown();
  }
  // A right click on the character at cp: the suggestions the menu was given.
  std::vector<std::string> RightClickOn(long cp) {
    const POINT at = edit->GetCharPos(cp);
    RightClick({at.x + 1, at.y + 1});
    std::vector<std::string> out;
    // The marker keeps a missing menu apart from a menu without suggestions, which is an empty
    // list and the expected result of several checks.
    if (helper.menus.empty()) return {"no menu"};
    // The list also holds the menus of earlier clicks, so the last one is read.
    for (const Vrel::CStringW& s : helper.menus.back().suggestions)
      out.push_back(pt::Utf16ToUtf8(s.View()));
    return out;
  }

  SpellingMenuHelper helper;
};

TEST_F(SessionEditInputSpellingTest, ARightClickOffersUpToFiveSuggestionsForTheWordAtTheCaret) {
  // The first five of the seven added words, in the order they were added.
  const std::vector<std::string> english = {"qzxa", "qzxb", "qzxc", "qzxd", "qzxe"};
  struct Row {
    const char* name;
    LANGID language;
    bool germanWords;   // the spell checker knows German, with one word
    bool noConversion;  // the kernel lacks the locale-name conversion
    DWORD osMajor, osMinor;
    long selStart, selEnd;  // before the click; the click is on the "z" of "qzx"
    std::vector<std::string> suggestions;
  };
  const Row rows[] = {
      {.name = "more than five: the first five",
       .language = kSpellingEnglish,
       .germanWords = false,
       .noConversion = false,
       .osMajor = 10,
       .osMinor = 0,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = english},
      {.name = "the user's language when supported",
       .language = kSpellingGerman,
       .germanWords = true,
       .noConversion = false,
       .osMajor = 10,
       .osMinor = 0,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = {"qzxz"}},
      {.name = "an unsupported language falls back to English",
       .language = kSpellingGerman,
       .germanWords = false,
       .noConversion = false,
       .osMajor = 10,
       .osMinor = 0,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = english},
      {.name = "no locale-name conversion: English",
       .language = kSpellingGerman,
       .germanWords = true,
       .noConversion = true,
       .osMajor = 10,
       .osMinor = 0,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = english},
      {.name = "Windows 8",
       .language = kSpellingEnglish,
       .germanWords = false,
       .noConversion = false,
       .osMajor = 6,
       .osMinor = 2,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = english},
      {.name = "Windows 7: none",
       .language = kSpellingEnglish,
       .germanWords = false,
       .noConversion = false,
       .osMajor = 6,
       .osMinor = 1,
       .selStart = 0,
       .selEnd = 0,
       .suggestions = {}},
      {.name = "a selection: none",
       .language = kSpellingEnglish,
       .germanWords = false,
       .noConversion = false,
       .osMajor = 10,
       .osMinor = 0,
       .selStart = 4,
       .selEnd = 7,
       .suggestions = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The reset clears words added by earlier rows, such as the German one, so the English words
    // have to be added again after it.
    pt::testing::ResetSpellChecker();
    AddNearWords();
    // "qzxz" is not among the English words, so a result shows which language was asked.
    if (row.germanWords) pt::testing::AddSpellingWords(u"de-DE", {u"qzxz"});
    pt::testing::SetUserDefaultLangID(row.language);
    // Each row either removes or restores the export, so the removal in one row does not reach the
    // next.
    if (row.noConversion) pt::testing::RemoveBuiltinExport("kernel32.dll", "LCIDToLocaleName");
    else pt::testing::RestoreBuiltinExport("kernel32.dll", "LCIDToLocaleName");
    pt::testing::SetOsVersion(row.osMajor, row.osMinor);
    edit->SetText(u"see qzx now");
    // With an empty selection the click itself moves the caret to the word. The last row selects 4
    // to 7, which is "qzx", and the click falls inside it.
    edit->SetSel(row.selStart, row.selEnd);
    // In "see qzx now" the word starts at 4, so position 5 is its "z".
    EXPECT_EQ(RightClickOn(5), row.suggestions);
  }
}

TEST_F(SessionEditInputSpellingTest, ACorrectWordOrAPunctuationMarkGetsNoSuggestions) {
  edit->SetText(u"see qzx now, ok");
  EXPECT_EQ(RightClickOn(9), std::vector<std::string>{}) << "\"now\" is spelt right";
  EXPECT_EQ(RightClickOn(11), std::vector<std::string>{}) << "a comma is no word";
  // The misspelt word in the same text still gets five, so the empty lists above are not caused by
  // a checker that is switched off.
  EXPECT_EQ(RightClickOn(5).size(), 5u);
}

// The word is found from the caret, not from a click. In "a,.b" the caret at 2 stands between the
// comma and the full stop, and the character after it, the full stop, is replaced. A selection, an
// empty text or an empty replacement leaves the text as it was.
TEST_F(SessionEditInputSpellingTest, AChosenSuggestionReplacesTheWordAtTheCaret) {
  struct Row {
    const char* name;
    const char16_t* text;
    long selStart, selEnd;
    const char16_t* replacement;
    const char16_t* after;
  };
  const Row rows[] = {
      {.name = "the caret inside a word",
       .text = u"see qzx now",
       .selStart = 5,
       .selEnd = 5,
       .replacement = u"qzxa",
       .after = u"see qzxa now"},
      {.name = "the caret at a word's start",
       .text = u"see qzx now",
       .selStart = 4,
       .selEnd = 4,
       .replacement = u"qzxa",
       .after = u"see qzxa now"},
      {.name = "the caret at the text's end",
       .text = u"see qzx",
       .selStart = 7,
       .selEnd = 7,
       .replacement = u"qzxb",
       .after = u"see qzxb"},
      {.name = "between two punctuation marks: the one after the caret",
       .text = u"a,.b",
       .selStart = 2,
       .selEnd = 2,
       .replacement = u"!",
       .after = u"a,!b"},
      {.name = "a selection: nothing",
       .text = u"see qzx now",
       .selStart = 4,
       .selEnd = 7,
       .replacement = u"qzxa",
       .after = u"see qzx now"},
      {.name = "an empty text: nothing",
       .text = u"",
       .selStart = 0,
       .selEnd = 0,
       .replacement = u"qzxa",
       .after = u""},
      {.name = "an empty replacement: nothing",
       .text = u"see qzx now",
       .selStart = 5,
       .selEnd = 5,
       .replacement = u"",
       .after = u"see qzx now"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text);
    edit->SetSel(row.selStart, row.selEnd);
    handler->ReplaceWordAtCaret(row.replacement);
    EXPECT_EQ(Text(), std::u16string(row.after));
  }
  // The replacement is one step the user can undo.
  edit->SetText(u"see qzx now");
  // With the buffer emptied, the replacement is the only thing Undo can take back. One call must
  // restore "qzx"; if removing and inserting were separate steps, the old word would still be
  // missing after it.
  edit->EmptyUndoBuffer();
  edit->SetSel(5, 5);
  handler->ReplaceWordAtCaret(u"qzxc");
  ASSERT_EQ(Text(), u"see qzxc now");
  edit->Undo();
  EXPECT_EQ(Text(), u"see qzx now");
}

TEST_F(SessionEditInputSpellingTest, AnIgnoredWordIsCheckedAgainAndGetsNoMoreSuggestions) {
  edit->SetText(u"see Qzx now");
  edit->SetSel(5, 5);
  // Version 6.1 is Windows 7; the call returns without adding a word to the ignored list.
  pt::testing::SetOsVersion(6, 1);
  handler->IgnoreWordAtCaret();
  EXPECT_TRUE(pt::testing::IgnoredSpellingWords().empty()) << "no checker on Windows 7";
  pt::testing::SetOsVersion(10, 0);
  handler->IgnoreWordAtCaret();
  // The text has "Qzx" and the list holds "qzx": the word is ignored in lower case.
  EXPECT_EQ(pt::testing::IgnoredSpellingWords(), std::vector<std::u16string>{u"qzx"});
  EXPECT_EQ(Text(), u"see Qzx now") << "the word is put back as it was";
  long start = 0, end = 0;
  edit->GetSel(start, end);
  // The word spans 4 to 7, and the caret, which was at 5, ends up behind it.
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(RightClickOn(5), std::vector<std::string>{});
}

TEST_F(SessionEditInputSpellingTest, AComposeBoxAsksForSpellingMarksFromWindows8On) {
  struct Row {
    const char* name;
    DWORD major, minor;
    bool marks;
  };
  const Row rows[] = {{"Windows 7", 6, 1, false}, {"Windows 8", 6, 2, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor);
    // Set to the opposite of the expected value, so Init has to write it in both rows: on for 6.2,
    // off for 6.1.
    edit->SetSpellCheck(!row.marks);
    CChatInputBoxHelper box;
    box.Init(edit, handler.get(), nullptr);
    EXPECT_EQ(edit->IsSpellCheck(), row.marks);
  }
}

}  // namespace
