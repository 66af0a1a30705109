#pragma once
// The two phone-number patterns of message text, searched in time linear in the text.
//
// Every unit of a match is a digit, "+", "(", ")", "-", a space or a tab, and no match holds
// two separators (space, tab, "-") side by side. A search therefore looks only at runs of
// such units that two separators do not break, with one unit on each side for the word
// boundary and the look-ahead, which gives exactly what the patterns give on the whole text.
// A run longer than kMaxPhoneRun units holds no number: no phone number is that long, and
// the patterns stay away from unbounded input.

#include <cstddef>
#include <string_view>

enum class PhonePattern {
  // Country code, area code and number in their written forms; it may start right after a
  // digit, which callers refuse.
  Grouped,
  // Nine to eleven digits, or three groups of digits.
  Plain,
};

constexpr size_t kMaxPhoneRun = 64;

// The leftmost match at or after from, the text from there searched as a text of its own;
// false when there is none.
bool FindPhoneNumber(std::u16string_view text, size_t from, PhonePattern pattern, size_t& start,
                     size_t& end);
