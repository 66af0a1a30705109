// The rich edit keeps its laid-out lines between edits and lays out again only what an edit
// touched: whatever the edits, what it shows and answers is what a fresh layout of the same
// text shows and answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/RichEditTestApi.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"
#include "testing/Drawing.h"
#include "win32/gdi/DisplayList.h"

using namespace DuiLib;

namespace {

// The root's size, the width asked of the fit and the recording surface share these two, so what
// is measured and what is painted belong to the same layout.
constexpr int kKeptWidth = 300;
constexpr int kKeptHeight = 250;

// A multiline rich edit in a manager without a window.
struct KeptEdit {
  // The tree is attached to the manager before the edit is looked up in it by name, and it gets
  // its size here because there is no window to give it one.
  explicit KeptEdit(bool multiline = true) {
    CDialogBuilder builder;
    const std::u16string markup =
        std::u16string(u"<Window><HorizontalLayout><RichEdit name=\"re\" ") +
        (multiline ? u"multiline=\"true\"" : u"") + u"/></HorizontalLayout></Window>";
    root = builder.Create(markup.c_str(), nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    root->SetPos({0, 0, kKeptWidth, kKeptHeight});
    edit = static_cast<CRichEditUI*>(pm.FindControl(u"re")->GetInterface(u"RichEdit"));
  }
  // The first member, so it is made before the manager and destroyed after it.
  pt::testing::ScopedFixedMetrics metrics;
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CRichEditUI* edit = nullptr;
};

// Words between spaces, a break ("\r", or `brk`) about every paragraph's length.
std::u16string LongText(size_t units, size_t paragraph, std::u16string_view brk = u"\r") {
  std::u16string text;
  size_t word = 0;
  // The length is checked only before a word or a break goes in, so the result can run up to eight
  // units past the length asked for.
  while (text.size() < units) {
    // True while the next ten units would cross a multiple of the paragraph length, so breaks
    // repeat until the multiple is reached. With 130 the words first stop at 126; four "\r" then
    // fill 126 to 129, and the next word starts at 130. The text thus holds empty lines as well.
    // With "\r\n" two breaks fill the same gap.
    if (text.size() / paragraph != (text.size() + 10) / paragraph) {
      text += brk;
    } else {
      // Words run from two to eight letters, so wrapped lines end at differing places.
      for (size_t i = 0; i < 2 + word % 7; ++i)
        text += static_cast<char16_t>(u'a' + (word + i) % 26);
      text += u' ';
    }
    ++word;
  }
  return text;
}

// Everything the field shows and answers about where its characters stand.
struct Laid {
  std::vector<long> lineStarts;
  int contentHeight = 0;
  // Pairs stand in for SIZE and POINT, which have no comparison of their own for EXPECT_EQ to use.
  std::pair<LONG, LONG> fit;
  std::vector<std::pair<LONG, LONG>> positions;  // of every character and the end
  std::vector<long> hits;                        // the character just inside each position
  std::vector<std::string> painted;

  bool operator==(const Laid&) const = default;
};

// Flattens a painted item into one string, so that a mismatch prints its kind, edges, colour and
// text in readable form.
std::string Describe(const pt::DisplayItem& item) {
  std::string text(item.text.begin(), item.text.end());
  return std::to_string(static_cast<int>(item.kind)) + " " + std::to_string(item.rect.left) + "," +
         std::to_string(item.rect.top) + "," + std::to_string(item.rect.right) + "," +
         std::to_string(item.rect.bottom) + " " + std::to_string(item.color) + " " + text;
}

// Asks for lines, heights and positions before painting, and changes neither text nor selection,
// so it can be run twice on one field and the results compared.
Laid Read(KeptEdit& e) {
  Laid laid;
  CRichEditUI* edit = e.edit;
  for (int line = 0; line < edit->GetLineCount(); ++line)
    laid.lineStarts.push_back(edit->LineIndex(line));
  laid.contentHeight = edit->GetContentHeight();
  const SIZE fit = edit->GetFitContentSize(kKeptWidth);
  laid.fit = {fit.cx, fit.cy};
  // Runs up to and including the text length, because the caret can stand behind the last
  // character; an empty text still gives one position.
  for (long cp = 0; cp <= edit->GetTextLength(); ++cp) {
    const POINT at = edit->GetCharPos(cp);
    laid.positions.emplace_back(at.x, at.y);
    // Only each third character is hit-tested, so entry i of the hits belongs to character 3 * i.
    // The extra pixel puts the point inside the character and off its edge.
    if (cp % 3 == 0) laid.hits.push_back(edit->CharFromPos({at.x + 1, at.y + 1}));
  }
  HDC dc = pt::CreateRecordingDC(kKeptWidth, kKeptHeight, 96);
  RECT all = {0, 0, kKeptWidth, kKeptHeight};
  e.root->DoPaint(dc, all);
  // What lies wholly outside the field shows nothing, however it was asked for.
  for (const pt::DisplayItem& item : pt::testing::DisplayList(dc))
    if (item.rect.bottom > 0 && item.rect.top < kKeptHeight) laid.painted.push_back(Describe(item));
  // The items have been turned into strings by now, so nothing in the result depends on the device
  // context.
  DeleteDC(dc);
  return laid;
}

// The kept layout has to be read first: once it is forgotten, there is nothing left to compare
// with the fresh one. Both readings come from the same field, so text and formats are equal and
// only the way the lines came about differs. Comparing part by part shows which answer went wrong.
void ExpectSameAsFresh(KeptEdit& e) {
  const Laid kept = Read(e);
  CRichEditTestApi::ForgetLayout(*e.edit);
  const Laid fresh = Read(e);
  EXPECT_EQ(kept.lineStarts, fresh.lineStarts);
  EXPECT_EQ(kept.contentHeight, fresh.contentHeight);
  EXPECT_EQ(kept.fit, fresh.fit);
  EXPECT_EQ(kept.positions, fresh.positions);
  EXPECT_EQ(kept.hits, fresh.hits);
  EXPECT_EQ(kept.painted, fresh.painted);
}

void Type(CRichEditUI* edit, long at, std::u16string_view text) {
  // The caret is set only once; each replacement leaves it behind the new character, so "ab" typed
  // at 5 lands at 5 and 6.
  edit->SetSel(at, at);
  for (char16_t ch : text) {
    edit->ReplaceSel(std::u16string(1, ch).c_str(), true);
    edit->GetContentHeight();  // each key is laid out, as the compose box sizes itself
  }
}

// The end is exclusive: 0 and 10 delete characters 0 to 9. No layout is asked for here, so callers
// that want one after each step ask themselves.
void Erase(CRichEditUI* edit, long start, long end) {
  edit->SetSel(start, end);
  edit->Clear();
}

// With start equal to end nothing is selected and the text is only inserted; otherwise it replaces
// the selection. The clipboard's former text is lost.
void PasteAt(CRichEditUI* edit, long start, long end, std::u16string_view text) {
  pt::testing::SetClipboardText(text);
  edit->SetSel(start, end);
  edit->Paste();
}

void Emoji(CRichEditUI* edit, long at, int size) {
  HBITMAP picture = pt::test::SolidBitmap(size, size, 0xFF3366CC);
  edit->SetSel(at, at);
  // The picture takes one character position in the text. Its handle is deleted right after the
  // insertion, so later painting cannot draw from it.
  edit->InsertBitmapWithID(picture, 7);
  DeleteObject(picture);
}

RECT TextRect(CRichEditUI* edit) {
  const RECT pos = edit->GetPos();
  const RECT pad = edit->GetTextPadding();
  return {pos.left + pad.left, pos.top + pad.top, pos.right - pad.right, pos.bottom - pad.bottom};
}

long AfterFirstBreak(CRichEditUI* edit) {
  // Searches the text as it is now, so the answer moves with earlier edits. For the 130-unit
  // paragraphs it is 127 at first, and in the CR LF text it falls between the CR and its LF.
  // Without a CR it is 0.
  return static_cast<long>(edit->GetText().Str().find(u'\r')) + 1;
}

TEST(RichEditKeptLayout, EditedTextIsLaidOutAsAFreshLayoutOfTheSameText) {
  struct Row {
    const char* name;
    std::u16string text;
    std::function<void(CRichEditUI*, long)> edit;  // the text's length given
  };
  const std::u16string text = LongText(900, 130);
  const std::u16string crlf = LongText(900, 130, u"\r\n");
  const std::u16string lf = LongText(900, 130, u"\n");
  // No multiple of 100000 comes near, so no break is put in and each line end is a wrapped one.
  const std::u16string one = LongText(900, 100000);  // a single paragraph
  // Nine-letter words: four to a line, with room for two more characters at each line's end.
  std::u16string nines;
  for (int i = 0; i < 80; ++i) nines += u"abcdefghi ";
  const Row rows[] = {
      {"a character typed at the start", text, [](CRichEditUI* e, long) { Type(e, 0, u"x"); }},
      {"a word typed in the middle", text,
       [](CRichEditUI* e, long n) { Type(e, n / 2, u"wordy "); }},
      {"a word typed at the end", text, [](CRichEditUI* e, long n) { Type(e, n, u" the end"); }},
      {"long words typed until a line wraps", text,
       [](CRichEditUI* e, long n) {
         // Forty-two letters without a blank, laid out after each key, so the wrapping around them
         // is worked out again many times.
         Type(e, n / 3, u"unbreakablewordsthatgoonandonuntiltheywrap");
       }},
      {"the first characters deleted", text, [](CRichEditUI* e, long) { Erase(e, 0, 10); }},
      {"a stretch over two paragraphs deleted", text,
       [](CRichEditUI* e, long n) { Erase(e, n / 2 - 80, n / 2 + 80); }},
      {"the last characters deleted", text, [](CRichEditUI* e, long n) { Erase(e, n - 30, n); }},
      {"a break deleted: two paragraphs join", text,
       [](CRichEditUI* e, long) { Erase(e, AfterFirstBreak(e) - 1, AfterFirstBreak(e)); }},
      {"everything deleted", text, [](CRichEditUI* e, long n) { Erase(e, 0, n); }},
      {"lines pasted in the middle", text,
       [](CRichEditUI* e, long n) { PasteAt(e, n / 2, n / 2, u"first\rsecond line\r\nthird\r"); }},
      {"a paste over the selected start", text,
       [](CRichEditUI* e, long) { PasteAt(e, 0, 40, u"pasted\rover"); }},
      {"a paste over the selected end", text,
       [](CRichEditUI* e, long n) { PasteAt(e, n - 40, n, u"a new\rending\r"); }},
      {"emoji at the start, in the middle and at the end", text,
       [](CRichEditUI* e, long n) {
         Emoji(e, 0, 20);
         Emoji(e, n / 2, 30);
         // Asks for the length anew, since the two pictures before have made the text two longer
         // than n.
         Emoji(e, e->GetTextLength(), 12);
       }},
      {"an emoji deleted with the break after it", text,
       [](CRichEditUI* e, long) {
         // The picture goes in at 126 and pushes the break to 127. The position after the break is
         // then 128, so the deletion from 126 to 128 takes exactly the picture and the break.
         Emoji(e, AfterFirstBreak(e) - 1, 24);
         Erase(e, AfterFirstBreak(e) - 2, AfterFirstBreak(e));
       }},
      {"a break typed at the start", text, [](CRichEditUI* e, long) { Type(e, 0, u"\r"); }},
      {"a break typed in the middle of a word", text,
       [](CRichEditUI* e, long n) { Type(e, n / 2 + 1, u"\r"); }},
      {"breaks typed at the end", text, [](CRichEditUI* e, long n) { Type(e, n, u"\r\r"); }},
      {"a character typed inside a CR LF break", crlf,
       [](CRichEditUI* e, long) { Type(e, AfterFirstBreak(e), u"x"); }},
      {"a CR typed before an LF: one break", lf,
       [](CRichEditUI* e, long) {
         // The typed CR and the LF to its right become one break, so the text after the typed
         // character has to be looked at again too.
         const long at = static_cast<long>(e->GetText().Str().find(u'\n'));
         Type(e, at, u"\r");
       }},
      {"an LF typed after a CR: one break", text,
       [](CRichEditUI* e, long) { Type(e, AfterFirstBreak(e), u"\n"); }},
      {"bold over two paragraphs", text,
       [](CRichEditUI* e, long n) {
         e->SetSel(n / 2 - 60, n / 2 + 60);
         CHARFORMAT2W cf = {};
         cf.cbSize = sizeof(cf);
         // Only the bold attribute is named in the mask. The text stays the same, so the layout
         // has to notice a change of format alone.
         cf.dwMask = CFM_BOLD;
         cf.dwEffects = CFE_BOLD;
         e->SetSelectionCharFormat(cf);
       }},
      {"a paste undone and done again", text,
       [](CRichEditUI* e, long n) {
         PasteAt(e, n / 3, n / 3 + 5, u"one\rtwo");
         // Laying out between the steps makes the undo, and then the redo, work on a kept layout
         // of its own.
         e->GetContentHeight();
         e->Undo();
         e->GetContentHeight();
         e->Redo();
       }},
      {"typed key by key at the end of one long paragraph", one,
       [](CRichEditUI* e, long n) { Type(e, n, u"more words typed at the end of it all"); }},
      {"typed at the start of one long paragraph", one,
       [](CRichEditUI* e, long) { Type(e, 0, u"first "); }},
      {"the first word of a wrapped line shortened", one,
       [](CRichEditUI* e, long) {
         // The first character of the fifth line, as lines count from 0. A shorter first word may
         // fit on the line above, so laying out from the edited line onwards would not be enough.
         const long at = e->LineIndex(4);
         Erase(e, at, at + 3);
       }},
      {"a space typed into the first word of a wrapped line", one,
       [](CRichEditUI* e, long) { Type(e, e->LineIndex(5) + 1, u" "); }},
      {"a space typed into a line's first word: its first letter moves up", nines,
       [](CRichEditUI* e, long) { Type(e, e->LineIndex(5) + 1, u" "); }},
      {"a line's first word cut to two letters: it moves up", nines,
       [](CRichEditUI* e, long) { Erase(e, e->LineIndex(6) + 2, e->LineIndex(6) + 9); }},
      {"typed at the end, then a space typed into the first word of a typed line", nines,
       [](CRichEditUI* e, long n) {
         // Eighty words fill 20 lines and six more make 22, so the last line but one is the first
         // typed one. The blank cuts off a single letter, which fits into the room left on the
         // line above.
         Type(e, n, u"abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi ");
         Type(e, e->LineIndex(e->GetLineCount() - 2) + 1, u" ");
       }},
      {"a long word typed before a wrapped line", one,
       [](CRichEditUI* e, long) { Type(e, e->LineIndex(6) - 1, u"averyveryverylongword"); }},
      {"Backspace key by key at the end of one long paragraph", one,
       [](CRichEditUI* e, long) {
         // The length is read again for each key because the text shrinks, and each step is laid
         // out before the next.
         for (int i = 0; i < 40; ++i) {
           Erase(e, e->GetTextLength() - 1, e->GetTextLength());
           e->GetContentHeight();
         }
       }},
      {"typed at the end, then a stretch over the typed parts deleted", one,
       [](CRichEditUI* e, long n) {
         // Types 48 characters, then deletes the 100 before them and the first 20 of them, so the
         // cut runs from old text into lines laid out while typing.
         Type(e, n, u"one two three four five six seven eight nine ten");
         Erase(e, n - 100, n + 20);
       }},
      {"typed key by key at the end of a paragraph, then a break before it", text,
       [](CRichEditUI* e, long) {
         // Taken before the typing: the end of the first paragraph, in front of its break. The
         // later break at 5 then shifts all that was typed there.
         const long at = AfterFirstBreak(e) - 1;
         Type(e, at, u" words typed at the end of the first paragraph");
         Type(e, 5, u"\r");
       }},
      {"typing into an empty box", u"", [](CRichEditUI* e, long) { Type(e, 0, u"ab\rc d"); }},
      {"scrolled to the middle, then typed in", text,
       [](CRichEditUI* e, long n) {
         // Half of the farthest scroll position, so the edit happens while lines above the view
         // are scrolled out of sight.
         e->SetVScrollPos(e->GetVScrollRange().cx / 2);
         Type(e, n / 2, u"seen ");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new field for each row, so no layout or undo step carries over from the row before.
    KeptEdit e;
    e.edit->SetText(row.text.c_str());
    // Laid out before the edit, so the edit changes a kept layout.
    const int before = e.edit->GetLineCount();
    // The empty text is exempt. The others must give more than 15 lines, or there would be too
    // little kept layout for an edit to leave alone.
    if (!row.text.empty()) {
      EXPECT_GT(before, 15);
    }
    row.edit(e.edit, static_cast<long>(row.text.size()));
    ExpectSameAsFresh(e);
  }
}

TEST(RichEditKeptLayout, ASingleLineFieldIsLaidOutAfreshAfterEachEdit) {
  KeptEdit e(false);
  e.edit->SetText(u"a single line that runs on past the right edge of the field");
  e.edit->GetContentHeight();
  // Position 9 follows "a single ", so the text becomes "a single typed line" and so on; the
  // deletion then takes "a " from the front. Each edit meets a field that has been laid out
  // before.
  Type(e.edit, 9, u"typed ");
  Erase(e.edit, 0, 2);
  ExpectSameAsFresh(e);
  EXPECT_EQ(e.edit->GetLineCount(), 1);
}

// Character positions follow the lines the text is painted on: a text that starts with an
// empty line, or whose first line holds a picture taller than its text, has its characters
// where they are drawn.
TEST(RichEditKeptLayout, CharactersStandOnTheLinesTheyAreDrawnOn) {
  {
    SCOPED_TRACE("a text that starts with an empty line");
    KeptEdit e;
    // The break is character 0, so a is 1 and b is 2, and both belong on the second line.
    e.edit->SetText(u"\rabc");
    const RECT rc = TextRect(e.edit);
    // Half of the spare height lies above the content: 40 pixels of content in a 250-pixel area
    // would start 105 down.
    const LONG top = rc.top + (rc.bottom - rc.top - e.edit->GetContentHeight()) / 2;
    const POINT first = e.edit->GetCharPos(1);
    const POINT second = e.edit->GetCharPos(2);
    EXPECT_GT(first.y, top);
    EXPECT_GT(second.x, first.x);
    EXPECT_EQ(e.edit->CharFromPos({second.x + 1, second.y + 1}), 2);
  }
  {
    SCOPED_TRACE("a first line with a tall picture");
    KeptEdit e;
    e.edit->SetText(u"ab");
    // Between a and b, so the picture is character 1 and b moves to 2. Both a and the picture must
    // report the top of the line they share.
    Emoji(e.edit, 1, 60);
    const RECT rc = TextRect(e.edit);
    // The field centres its content: the first line's top is the content's.
    const LONG top = rc.top + (rc.bottom - rc.top - e.edit->GetContentHeight()) / 2;
    EXPECT_EQ(e.edit->GetCharPos(0).y, top);
    EXPECT_EQ(e.edit->GetCharPos(1).y, top);
    // Fifty pixels down is still inside a line that holds a 60-pixel picture, so the hit has to
    // find a there.
    EXPECT_EQ(e.edit->CharFromPos({e.edit->GetCharPos(0).x + 1, top + 50}), 0);
  }
}

}  // namespace
