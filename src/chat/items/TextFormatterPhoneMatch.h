#pragma once
// Finds telephone numbers in message text the way the two number patterns of the text row
// describe them: pattern A (an optional country code, an optional area code, then groups of
// digits) and the stricter pattern B (nine to eleven digits, or three groups). Both are
// matched by hand with the patterns' own leftmost, first-alternative results, in time linear
// in the text and without recursion, because the text comes from other clients and a
// backtracking engine would take quadratic time and deep recursion on long digit runs.

#include <string_view>
#include <utility>
#include <vector>

class CPhoneNumberMatcher {
 public:
  // What may stand between the groups of a number: the text row's patterns allow "-", a
  // space and a tab; the card text's allow "-" and a tab only.
  enum class Separators { DashSpaceTab, DashTab };

  // The text must outlive the matcher.
  explicit CPhoneNumberMatcher(std::u16string_view text,
                               Separators separators = Separators::DashSpaceTab);

  // The first match of a pattern in the text from `from` on, searched as if the text began at
  // `from`: its [start, end) in the whole text, or (-1, -1).
  std::pair<int, int> FindA(int from);
  std::pair<int, int> FindB(int from) const;

  // The pairs the number pass marks: every match of B, and with `withA` every match of A
  // that does not directly follow a digit; sorted by start, then end, without repeats.
  // Searching goes on from each match's end while it is before the text's last unit.
  static std::vector<std::pair<int, int>> FindNumbers(std::u16string_view text, bool withA);
  // The numbers of B, each widened to the match of A that holds it (a country code or area
  // code before it, which B alone leaves out), so that a link never dials part of a number.
  static std::vector<std::pair<int, int>> FindWholeNumbers(std::u16string_view text);
  // The card text's pass: with `withA` every match of A, then every match of B, each pattern
  // searched from 0 and on from each match's end while that is before the text's last unit;
  // a match of A may follow a digit. In that order, repeats kept (the caller skips ranges it
  // already marked).
  static std::vector<std::pair<int, int>> FindEachMatch(std::u16string_view text, bool withA,
                                                        Separators separators);

 private:
  // Every match of A that does not directly follow a digit, left to right.
  std::vector<std::pair<int, int>> AllA();
  int Length() const { return static_cast<int>(m_text.size()); }
  bool IsDigitAt(int at) const;
  bool IsSeparatorAt(int at) const;
  bool IsAt(int at, char16_t unit) const;
  int DigitsAt(int at) const;
  // What follows a number's last digit: a word boundary and neither a digit nor "/".
  bool EndsAt(int at) const;
  // The ends of one "[- \t]?\d{lo,hi}" step from `at`, in the order the pattern tries them.
  int StepEnds(int at, int lo, int hi, int* ends) const;
  // Where the pattern matches on from each part, -1 when it does not; worked out once per
  // position and kept, which is what makes the search linear.
  int Digits3(int at);
  int Area2(int at);
  int Country1(int at);
  int Digits3Uncached(int at) const;
  int Area2Uncached(int at);
  int Country1Uncached(int at);
  bool MatchesBAt(int at, int from, int& end) const;

  std::u16string_view m_text;
  Separators m_separators;
  std::vector<int> m_digitRun;  // consecutive digits from each position
  std::vector<int> m_digits3, m_area2, m_country1;
};
