/*
 * Finds telephone numbers in UTF-16 text with two hand-written backtracking patterns. Pattern A is
 * a chain in which Country1 tries its prefixes and hands over to Area2, which hands over to
 * Digits3, and each returns the end of the whole number or kNoMatch. The answers depend only on
 * the position and are kept in per-position tables, so repeated attempts do not multiply the work.
 * Pattern B is stricter and needs only the table of digit runs. The static functions build a
 * matcher for a text, scan it from left to right with one or both patterns, and return (start, one
 * past the end) pairs.
 */
#include "chat/items/TextFormatterPhoneMatch.h"

#include <algorithm>

namespace {

// Marks a position not worked out yet, as distinct from one worked out without a match. Keeping
// the two apart lets failures be remembered too.
constexpr int kUnknown = -2;
constexpr int kNoMatch = -1;

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The patterns' word characters: ASCII letters, digits and "_".
bool IsWordUnit(char16_t c) {
  return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

}  // namespace

CPhoneNumberMatcher::CPhoneNumberMatcher(std::u16string_view text, Separators separators)
    : m_text(text),
      m_separators(separators),
      m_digitRun(text.size() + 2, 0),
      m_digits3(text.size() + 2, kUnknown),
      m_area2(text.size() + 2, kUnknown),
      m_country1(text.size() + 2, kUnknown) {
  // Filled from the right, so each entry extends the one after it: "12a3" gives 2, 1, 0, 1. The
  // entry at Length() stays 0 and serves the first step.
  for (int i = Length() - 1; i >= 0; --i)
    m_digitRun[size_t(i)] = IsAsciiDigit(m_text[size_t(i)]) ? m_digitRun[size_t(i) + 1] + 1 : 0;
}

bool CPhoneNumberMatcher::IsDigitAt(int at) const {
  return at >= 0 && at < Length() && IsAsciiDigit(m_text[size_t(at)]);
}

bool CPhoneNumberMatcher::IsSeparatorAt(int at) const {
  if (at < 0 || at >= Length()) return false;
  const char16_t c = m_text[size_t(at)];
  return c == u'-' || c == u'\t' || (c == u' ' && m_separators == Separators::DashSpaceTab);
}

bool CPhoneNumberMatcher::IsAt(int at, char16_t unit) const {
  return at >= 0 && at < Length() && m_text[size_t(at)] == unit;
}

// Gives the length of the digit run that starts at `at`, and 0 outside the text, so the patterns
// can probe past the end without checking first.
int CPhoneNumberMatcher::DigitsAt(int at) const {
  return at >= 0 && at <= Length() ? m_digitRun[size_t(at)] : 0;
}

// A number may not run on into an ASCII word character or a "/", so "123456789/" does not end at
// 9. The end of the text is always accepted.
bool CPhoneNumberMatcher::EndsAt(int at) const {
  if (at >= Length()) return true;
  const char16_t c = m_text[size_t(at)];
  return !IsWordUnit(c) && c != u'/';
}

// Lists the ends of one "optional separator, then lo to hi digits" step, in the order a greedy
// pattern would try them. For "-12345" with 3 to 5 digits these are at + 6, at + 5 and at + 4. A
// separator is not a digit, so only one of the two loops can add anything, and `ends` needs room
// for hi - lo + 1 values.
int CPhoneNumberMatcher::StepEnds(int at, int lo, int hi, int* ends) const {
  int count = 0;
  if (IsSeparatorAt(at))
    for (int k = hi; k >= lo; --k)
      if (DigitsAt(at + 1) >= k) ends[count++] = at + 1 + k;
  for (int k = hi; k >= lo; --k)
    if (DigitsAt(at) >= k) ends[count++] = at + k;
  return count;
}

// The subscriber part and what must follow it: "\d{3,4}(?:[- \t]?\d{3,5}){1,2}", then
// "\d{2,3}(?:[- \t]?\d{2,3}){2,3}", then "\d{6,12}", each tried with its greedy counts first
// and the optional last repetition before going without it.
int CPhoneNumberMatcher::Digits3Uncached(int at) const {
  int first[6], second[6], third[6];
  for (int lead = 4; lead >= 3; --lead) {
    if (DigitsAt(at) < lead) continue;
    // For "555-1234" a lead of 4 fails and a lead of 3 gives the ends 8 and 7. No further group
    // follows 8, but the number may end there, so 8 is returned.
    const int n1 = StepEnds(at + lead, 3, 5, first);
    for (int i = 0; i < n1; ++i) {
      const int n2 = StepEnds(first[i], 3, 5, second);
      for (int j = 0; j < n2; ++j)
        if (EndsAt(second[j])) return second[j];
      if (EndsAt(first[i])) return first[i];
    }
  }
  for (int lead = 3; lead >= 2; --lead) {
    if (DigitsAt(at) < lead) continue;
    const int n1 = StepEnds(at + lead, 2, 3, first);
    for (int i = 0; i < n1; ++i) {
      const int n2 = StepEnds(first[i], 2, 3, second);
      for (int j = 0; j < n2; ++j) {
        const int n3 = StepEnds(second[j], 2, 3, third);
        for (int k = 0; k < n3; ++k)
          if (EndsAt(third[k])) return third[k];
        if (EndsAt(second[j])) return second[j];
      }
    }
  }
  for (int count = 12; count >= 6; --count)
    if (DigitsAt(at) >= count && EndsAt(at + count)) return at + count;
  return kNoMatch;
}

// The optional area code before the subscriber part: "(0)" with its digits, a parenthesised
// code, or bare digits, each with an optional separator after it.
int CPhoneNumberMatcher::Area2Uncached(int at) {
  int ends[12];
  int count = 0;
  if (IsAt(at, u'(') && IsAt(at + 1, u'0') && IsAt(at + 2, u')'))
    count += StepEnds(at + 3, 1, 4, ends + count);
  if (IsAt(at, u'('))
    for (int k = std::min(DigitsAt(at + 1), 5); k >= 1; --k)
      if (IsAt(at + 1 + k, u')')) ends[count++] = at + 2 + k;
  for (int k = std::min(DigitsAt(at), 5); k >= 1; --k) ends[count++] = at + k;
  // Candidates are tried longest first, each past its separator before without skipping it. In
  // "(0)20-5551234" the first end is 5, the separator there is skipped, and Digits3(6) returns 13.
  for (int i = 0; i < count; ++i) {
    if (IsSeparatorAt(ends[i])) {
      const int end = Digits3(ends[i] + 1);
      if (end >= 0) return end;
    }
    const int end = Digits3(ends[i]);
    if (end >= 0) return end;
  }
  // The area code is optional, so the last attempt starts the subscriber part right here.
  return Digits3(at);
}

// The optional country code: parenthesised or not, with or without "+", and an optional
// separator after it.
int CPhoneNumberMatcher::Country1Uncached(int at) {
  int ends[8];
  int count = 0;
  if (IsAt(at, u'(')) {
    const int digitsAt = IsAt(at + 1, u'+') ? at + 2 : at + 1;
    for (int k = std::min(DigitsAt(digitsAt), 4); k >= 1; --k)
      if (IsAt(digitsAt + k, u')')) ends[count++] = digitsAt + k + 1;
  } else {
    const int digitsAt = IsAt(at, u'+') ? at + 1 : at;
    for (int k = std::min(DigitsAt(digitsAt), 4); k >= 1; --k) ends[count++] = digitsAt + k;
  }
  // In "+44-20-5551234" the first candidate ends at 3, so Area2 is asked at 4 and returns 14 for
  // the whole number. A shorter country code is tried only when the longer one leads nowhere.
  for (int i = 0; i < count; ++i) {
    if (IsSeparatorAt(ends[i])) {
      const int end = Area2(ends[i] + 1);
      if (end >= 0) return end;
    }
    const int end = Area2(ends[i]);
    if (end >= 0) return end;
  }
  return Area2(at);
}

int CPhoneNumberMatcher::Digits3(int at) {
  if (at < 0 || at > Length()) return kNoMatch;
  // Each position is worked out at most once. `at` may equal Length(), which the tables have room
  // for.
  int& kept = m_digits3[size_t(at)];
  if (kept == kUnknown) kept = Digits3Uncached(at);
  return kept;
}

int CPhoneNumberMatcher::Area2(int at) {
  if (at < 0 || at > Length()) return kNoMatch;
  if (m_area2[size_t(at)] == kUnknown) m_area2[size_t(at)] = Area2Uncached(at);
  return m_area2[size_t(at)];
}

int CPhoneNumberMatcher::Country1(int at) {
  if (at < 0 || at > Length()) return kNoMatch;
  if (m_country1[size_t(at)] == kUnknown) m_country1[size_t(at)] = Country1Uncached(at);
  return m_country1[size_t(at)];
}

// Returns the leftmost start with a match. It does not look at the unit before the start; AllA
// does that.
std::pair<int, int> CPhoneNumberMatcher::FindA(int from) {
  for (int at = std::max(from, 0); at < Length(); ++at) {
    const int end = Country1(at);
    if (end >= 0) return {at, end};
  }
  return {-1, -1};
}

// "(?:\b\d{9,11}|\d{3}[- \t]\d{3,4}[- \t]\d{3,4})" and what must follow a number; the word
// boundary at `from` sees no character before it.
bool CPhoneNumberMatcher::MatchesBAt(int at, int from, int& end) const {
  // The unit before `from` is deliberately not seen, so a search resumed there treats it as the
  // start of the text. Further on, "x123456789" gives no match at 1, because "x" and "1" are both
  // word characters.
  const bool wordBefore = at > from && IsWordUnit(m_text[size_t(at) - 1]);
  const bool wordHere = at < Length() && IsWordUnit(m_text[size_t(at)]);
  if (wordBefore != wordHere)
    for (int count = 11; count >= 9; --count)
      if (DigitsAt(at) >= count && EndsAt(at + count)) {
        end = at + count;
        return true;
      }
  // This form needs no word boundary, so it can begin inside a longer run of digits. In
  // "555-123-4567" the middle group has 3 digits, the last group starts at 8, and the end is 12.
  if (DigitsAt(at) < 3 || !IsSeparatorAt(at + 3)) return false;
  for (int middle = 4; middle >= 3; --middle) {
    if (DigitsAt(at + 4) < middle || !IsSeparatorAt(at + 4 + middle)) continue;
    const int last = at + 5 + middle;
    for (int count = 4; count >= 3; --count)
      if (DigitsAt(last) >= count && EndsAt(last + count)) {
        end = last + count;
        return true;
      }
  }
  return false;
}

std::pair<int, int> CPhoneNumberMatcher::FindB(int from) const {
  for (int at = std::max(from, 0); at < Length(); ++at) {
    int end = 0;
    if (MatchesBAt(at, from, end)) return {at, end};
  }
  return {-1, -1};
}

std::vector<std::pair<int, int>> CPhoneNumberMatcher::AllA() {
  std::vector<std::pair<int, int>> found;
  const int last = Length() - 1;
  for (int from = 0; from < last;) {
    const auto match = FindA(from);
    if (match.first < 0) break;
    // A match that begins in the middle of a digit run is dropped, yet the scan still goes on from
    // its end. Pattern A covers at most 23 bare digits, so a run of 24 matches from 1 to 24 and is
    // discarded here.
    if (!IsDigitAt(match.first - 1)) found.push_back(match);
    from = match.second;
  }
  return found;
}

std::vector<std::pair<int, int>> CPhoneNumberMatcher::FindNumbers(std::u16string_view text,
                                                                  bool withA) {
  CPhoneNumberMatcher matcher(text);
  std::vector<std::pair<int, int>> found;
  if (withA) found = matcher.AllA();
  const int last = matcher.Length() - 1;
  for (int from = 0; from < last;) {
    const auto match = matcher.FindB(from);
    if (match.first < 0) break;
    found.push_back(match);
    from = match.second;
  }
  // Both patterns can find the same pair, and sorting brings equal pairs together for unique.
  // Pairs that overlap without being equal all stay in the result.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<std::pair<int, int>> CPhoneNumberMatcher::FindWholeNumbers(std::u16string_view text) {
  std::vector<std::pair<int, int>> found = FindNumbers(text, false);
  CPhoneNumberMatcher matcher(text);
  const std::vector<std::pair<int, int>> whole = matcher.AllA();
  // Both lists run left to right; a match of A holds the matches of B that lie inside it.
  size_t a = 0;
  for (std::pair<int, int>& number : found) {
    while (a < whole.size() && whole[a].second < number.second) ++a;
    // In "+1-555-123-4567" pattern B finds (3, 15) and pattern A (0, 15), so the number is widened
    // to include its country code. A number that no match of A contains stays as B found it.
    if (a < whole.size() && whole[a].first <= number.first && number.second <= whole[a].second)
      number = whole[a];
  }
  // Two numbers inside one match of A have both become that match. They are neighbours in the
  // list, so no sorting is needed before this.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<std::pair<int, int>> CPhoneNumberMatcher::FindEachMatch(std::u16string_view text,
                                                                    bool withA,
                                                                    Separators separators) {
  CPhoneNumberMatcher matcher(text, separators);
  std::vector<std::pair<int, int>> found;
  const int last = matcher.Length() - 1;
  // The raw matches are returned, those of A before those of B, without sorting or removing
  // repeats, and including matches of A that begin after a digit.
  for (int pass = withA ? 0 : 1; pass < 2; ++pass) {
    for (int from = 0; from < last;) {
      const auto match = pass == 0 ? matcher.FindA(from) : matcher.FindB(from);
      if (match.first < 0) break;
      found.push_back(match);
      from = match.second;
    }
  }
  return found;
}
