// Formatting on the rich edit's undo stack: bold, italic and strikethrough of a selection and
// the bullet of the paragraphs it touches are each a step of their own, taken back and done
// again with the formatted stretch selected, apart from the typing before them. And the
// format that typed text takes from the text around it.
#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"

using DuiLib::CRichEditUI;

namespace {

class RichEditFormatSteps : public pt::testing::DesktopFixture {};

// The effects of character cp in terms of the mask: a field the mask leaves out is mixed.
DWORD FormatStepEffectsAt(CRichEditUI& edit, long cp) {
  edit.SetSel(cp, cp + 1);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  edit.GetSelectionCharFormat(cf);
  return cf.dwMask & cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_STRIKEOUT);
}

WORD FormatStepNumberingAt(CRichEditUI& edit, long cp) {
  edit.SetSel(cp, cp);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  edit.GetParaFormat(pf);
  return pf.wNumbering;
}

TEST_F(RichEditFormatSteps, EachCharacterStyleIsAStepOfItsOwnWithItsStretchSelected) {
  struct Row {
    const char* name;
    DWORD effect;
  } rows[] = {{"bold", CFE_BOLD}, {"italic", CFE_ITALIC}, {"strikethrough", CFE_STRIKEOUT}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRichEditUI edit;
    edit.SetText(u"Ship the beta");
    edit.SetSel(9, 13);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = row.effect;
    cf.dwEffects = row.effect;
    ASSERT_TRUE(edit.SetSelectionCharFormat(cf));
    edit.SetSel(0, 0);
    ASSERT_TRUE(edit.CanUndo()) << "formatting can be taken back";

    ASSERT_TRUE(edit.Undo());
    long s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(e, 13) << "the stretch the step formatted";
    EXPECT_EQ(edit.GetText().Str(), std::u16string(u"Ship the beta")) << "no text changed";
    EXPECT_EQ(FormatStepEffectsAt(edit, 9), 0u);
    EXPECT_FALSE(edit.CanUndo()) << "setting the text left nothing before the step";

    ASSERT_TRUE(edit.Redo());
    edit.GetSel(s, e);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(e, 13);
    EXPECT_EQ(FormatStepEffectsAt(edit, 9), row.effect);
    EXPECT_EQ(FormatStepEffectsAt(edit, 12), row.effect);
    EXPECT_EQ(FormatStepEffectsAt(edit, 8), 0u);
  }
}

TEST_F(RichEditFormatSteps, TypingAndFormattingAreTakenBackOneAfterTheOther) {
  CRichEditUI edit;
  edit.SetMultiLine(true);
  edit.SetText(u"one\r\ntwo");
  edit.SetSel(8, 8);
  edit.ReplaceSel(u"!", true);
  edit.SetSel(0, 2);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  pf.dwMask = PFM_NUMBERING;
  pf.wNumbering = PFN_BULLET;
  ASSERT_TRUE(edit.SetParaFormat(pf));
  EXPECT_EQ(FormatStepNumberingAt(edit, 1), PFN_BULLET);
  EXPECT_EQ(FormatStepNumberingAt(edit, 6), 0) << "only the paragraph the selection touches";
  edit.SetSel(0, 3);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_BOLD;
  cf.dwEffects = CFE_BOLD;
  edit.SetSelectionCharFormat(cf);
  // Formatting that changes nothing is no step.
  edit.SetSelectionCharFormat(cf);

  ASSERT_TRUE(edit.Undo());
  EXPECT_EQ(FormatStepEffectsAt(edit, 0), 0u);
  EXPECT_EQ(FormatStepNumberingAt(edit, 0), PFN_BULLET);
  ASSERT_TRUE(edit.Undo());
  EXPECT_EQ(FormatStepNumberingAt(edit, 0), 0);
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"one\r\ntwo!"));
  ASSERT_TRUE(edit.Undo());
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"one\r\ntwo"));
  EXPECT_FALSE(edit.Undo());

  ASSERT_TRUE(edit.Redo());
  ASSERT_TRUE(edit.Redo());
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"one\r\ntwo!"));
  EXPECT_EQ(FormatStepNumberingAt(edit, 0), PFN_BULLET);
  // The last paragraph keeps its own format apart from every break: it comes back too.
  edit.SetSel(6, 6);
  ASSERT_TRUE(edit.SetParaFormat(pf));
  EXPECT_EQ(FormatStepNumberingAt(edit, 7), PFN_BULLET);
  ASSERT_TRUE(edit.Undo());
  EXPECT_EQ(FormatStepNumberingAt(edit, 7), 0);
  ASSERT_TRUE(edit.Redo());
  EXPECT_EQ(FormatStepNumberingAt(edit, 7), PFN_BULLET);
  EXPECT_FALSE(edit.Redo()) << "the new step dropped the bold one still to be done again";
}

// A step over a stretch of mixed formats gives each character back its own: the stretch's
// bold and plain parts, and the bullet its break carries.
TEST_F(RichEditFormatSteps, AStepOverMixedFormatsGivesEachCharacterItsOwnBack) {
  CRichEditUI edit;
  edit.SetMultiLine(true);
  edit.SetText(u"ab\r\ncd ef");
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_BOLD;
  cf.dwEffects = CFE_BOLD;
  for (long start : {0L, 7L}) {
    edit.SetSel(start, start + 1);
    edit.SetSelectionCharFormat(cf);
  }
  edit.SetSel(0, 1);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  pf.dwMask = PFM_NUMBERING;
  pf.wNumbering = PFN_BULLET;
  ASSERT_TRUE(edit.SetParaFormat(pf));
  edit.SetSel(0, -1);
  cf.dwMask = CFM_ITALIC;
  cf.dwEffects = CFE_ITALIC;
  ASSERT_TRUE(edit.SetSelectionCharFormat(cf));

  ASSERT_TRUE(edit.Undo());
  const DWORD before[] = {CFE_BOLD, 0, 0, 0, 0, 0, 0, CFE_BOLD, 0};
  for (long cp = 0; cp < 9; ++cp) EXPECT_EQ(FormatStepEffectsAt(edit, cp), before[cp]) << cp;
  EXPECT_EQ(FormatStepNumberingAt(edit, 1), PFN_BULLET) << "the break keeps its bullet";
  EXPECT_EQ(FormatStepNumberingAt(edit, 5), 0);

  ASSERT_TRUE(edit.Redo());
  for (long cp = 0; cp < 9; ++cp)
    EXPECT_EQ(FormatStepEffectsAt(edit, cp), before[cp] | CFE_ITALIC) << cp;
  EXPECT_EQ(FormatStepNumberingAt(edit, 1), PFN_BULLET);
}

TEST_F(RichEditFormatSteps, TypedTextTakesTheFormatOfTheTextItJoins) {
  struct Row {
    const char* name;
    long start, end;  // the selection typed at
    DWORD effects;
  } rows[] = {
      {"after a bold character", 3, 3, CFE_BOLD},
      {"after a plain character, before a bold one", 4, 4, 0},
      {"at the start, before a bold character", 0, 0, CFE_BOLD},
      {"over a selection that starts bold after a plain character", 4, 6, CFE_BOLD},
      {"over a selection that starts plain after a bold character", 3, 6, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRichEditUI edit;
    edit.SetText(u"abc def");
    // "abc" bold, " " plain, "def" bold.
    for (long start : {0L, 4L}) {
      edit.SetSel(start, start + 3);
      CHARFORMAT2W cf = {};
      cf.cbSize = sizeof(cf);
      cf.dwMask = CFM_BOLD;
      cf.dwEffects = CFE_BOLD;
      edit.SetSelectionCharFormat(cf);
    }
    edit.SetSel(row.start, row.end);
    edit.ReplaceSel(u"x", true);
    EXPECT_EQ(FormatStepEffectsAt(edit, row.start), row.effects);
  }
}

}  // namespace
