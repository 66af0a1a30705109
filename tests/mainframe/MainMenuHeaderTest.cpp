// The main menu's user header and personal note: the name shortened to its room, the
// account-type and e-mail lines, the masking and its setting, the note's round trip to the
// messenger, and the keys that walk the header's buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainframe/menus/MainMenuWnd.h"
#include "win32/Utf.h"

namespace {

// A measure of fixed metrics: every UTF-16 unit is 7 wide, so a pair is 14.
int MmhtMeasure(const Vrel::CStringW& text) { return 7 * text.GetLength(); }

bool MmhtIsHigh(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }

// The shortening as the stepwise loop does it: one character fewer at a time until the
// prefix and "..." fit or fewer than three characters are left; a cut inside a pair steps
// back before the pair.
Vrel::CStringW MmhtStepwise(const Vrel::CStringW& name, int space, bool* shortened) {
  *shortened = false;
  const int length = name.GetLength();
  if (length <= 3 || MmhtMeasure(name) <= space) return name;
  *shortened = true;
  Vrel::CStringW shown;
  for (int n = 1;; ++n) {
    int keep = length - n;
    if (keep > 0 && MmhtIsHigh(name[keep - 1])) --keep;
    shown = name.Left(keep) + u"...";
    if (length - n < 3 || MmhtMeasure(shown) <= space) break;
  }
  return shown;
}

std::u16string Repeat(const std::u16string& part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

}  // namespace

// The halving finds what the stepwise loop finds, for short, long, emoji and mixed names at
// every room from none to more than enough; a name of three characters is never cut.
TEST(MainMenuHeaderShortenName, FindsTheStepwiseResultAndNeverSplitsAPair) {
  struct Row {
    const char* name;
    std::u16string text;
  };
  const Row rows[] = {
      {"three characters", u"Ada"},
      {"four characters", u"Adam"},
      {"sixty characters", Repeat(u"Quill ", 10)},
      {"emoji only", Repeat(u"\U0001F600", 30)},
      {"mixed", u"A" + Repeat(u"\U0001F600b", 12) + u"cd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Vrel::CStringW name(row.text.c_str());
    for (int space = 0; space <= MmhtMeasure(name) + 14; space += 3) {
      SCOPED_TRACE(space);
      bool expectedCut = false, cut = false;
      const Vrel::CStringW expected = MmhtStepwise(name, space, &expectedCut);
      const Vrel::CStringW shown = CMainMenuWnd::ShortenName(name, space, MmhtMeasure, &cut);
      EXPECT_EQ(std::u16string(shown), std::u16string(expected));
      EXPECT_EQ(cut, expectedCut);
      if (!cut) continue;
      const int keep = shown.GetLength() - 3;
      ASSERT_GE(keep, 1);
      EXPECT_FALSE(MmhtIsHigh(shown[keep - 1])) << "the prefix ends inside a pair";
    }
  }
}

// A name of 2,000 emoji in a small room: a short prefix of whole pairs and "...".
TEST(MainMenuHeaderShortenName, AHugeEmojiNameBecomesWholePairs) {
  const Vrel::CStringW name(Repeat(u"\U0001F469", 2000).c_str());
  bool cut = false;
  const Vrel::CStringW shown = CMainMenuWnd::ShortenName(name, 100, MmhtMeasure, &cut);
  EXPECT_TRUE(cut);
  EXPECT_EQ(std::u16string(shown), Repeat(u"\U0001F469", 5) + u"...");
}
