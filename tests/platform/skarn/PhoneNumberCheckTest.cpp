// Typed texts that may be dialled or joined as a number.
#include <gtest/gtest.h>

#include "skarn/PhoneNumberCheck.h"

namespace {

// Runs typed texts through both forms of the number check and compares the verdicts. The short
// form answers yes or no; the long one also fills in whether the text can be a phone number,
// whether it can be a meeting number, and that number's value. A null text is tried on both forms
// at the end.
TEST(IsPossibleMeetingOrPhoneNumberTest, AcceptsDigitsWithSingleSeparators) {
  struct Row {
    const char* name;
    const char16_t* text;
    bool expected;
  };
  // The limits are tried from both sides: 3 and 20 digits pass, 2 and 21 do not. Only digits count
  // towards them, so "+1 (555) 123-4567" has 11. A bracket may stand next to a blank, but two
  // blanks in a row are refused.
  const Row rows[] = {
      {"digits in groups", u"0123 456", true},
      {"a meeting id", u"123456789", true},
      {"international with brackets", u"+1 (555) 123-4567", true},
      {"dots", u"030.1234.567", true},
      {"blanks at the ends", u"  0123 456  ", true},
      {"three digits", u"112", true},
      {"twenty digits", u"12345678901234567890", true},
      {"two digits", u"12", false},
      {"twenty-one digits", u"123456789012345678901", false},
      {"letters", u"abc", false},
      {"digits and a letter", u"0123 45a", false},
      {"empty", u"", false},
      {"blanks only", u"   ", false},
      {"a plus only", u"+", false},
      {"two separators in a row", u"0123  456", false},
      {"a separator first", u"-0123456", false},
      {"a separator last", u"0123456-", false},
      {"an open bracket", u"(0123 456", false},
      {"an empty bracket", u"() 123456", false},
      {"a plus inside", u"01+23456", false},
      {"a tab", u"0123\t456", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Skarn::IsPossibleMeetingOrPhoneNumber(row.text), row.expected);
  }
  EXPECT_FALSE(Skarn::IsPossibleMeetingOrPhoneNumber(nullptr));
}

TEST(IsPossibleMeetingOrPhoneNumberTest, TellsPhoneNumbersFromMeetingNumbers) {
  struct Row {
    const char* name;
    const char16_t* text;
    bool phone;
    bool meeting;
    LONGLONG number;
  };
  // A meeting number must be long enough, contain digits and blanks only, be above zero and fit a
  // signed 64-bit value. So 9223372036854775807 is accepted, and the next number is still a
  // possible phone number but no meeting, with 0 as its value.
  const Row rows[] = {
      {.name = "a meeting id",
       .text = u"123 456 7890",
       .phone = true,
       .meeting = true,
       .number = 1234567890LL},
      {.name = "the largest 64-bit number",
       .text = u"9223372036854775807",
       .phone = true,
       .meeting = true,
       .number = 9223372036854775807LL},
      {.name = "one past it",
       .text = u"9223372036854775808",
       .phone = true,
       .meeting = false,
       .number = 0},
      {.name = "twenty nines",
       .text = u"99999999999999999999",
       .phone = true,
       .meeting = false,
       .number = 0},
      {.name = "thirty digits",
       .text = u"123456789012345678901234567890",
       .phone = false,
       .meeting = false,
       .number = 0},
      {.name = "too short for a meeting",
       .text = u"0123 456",
       .phone = true,
       .meeting = false,
       .number = 0},
      {.name = "with a country code",
       .text = u"+1 555 123 4567",
       .phone = true,
       .meeting = false,
       .number = 0},
      {.name = "with brackets",
       .text = u"(555) 123-4567",
       .phone = true,
       .meeting = false,
       .number = 0},
      {.name = "all zeros", .text = u"000000000", .phone = true, .meeting = false, .number = 0},
      {.name = "no number", .text = u"abc", .phone = false, .meeting = false, .number = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The outputs start with values a refusal must change, and -1 is expected in no row, so a call
    // that leaves them unwritten fails.
    BOOL phone = TRUE;
    BOOL meeting = TRUE;
    LONGLONG number = -1;
    // The result is true as soon as one of the two readings is possible.
    EXPECT_EQ(Skarn::IsPossibleMeetingOrPhoneNumber(row.text, phone, meeting, number),
              row.phone || row.meeting);
    EXPECT_EQ(phone != FALSE, row.phone);
    EXPECT_EQ(meeting != FALSE, row.meeting);
    EXPECT_EQ(number, row.number);
  }
  BOOL phone = TRUE;
  BOOL meeting = TRUE;
  LONGLONG number = -1;
  EXPECT_FALSE(Skarn::IsPossibleMeetingOrPhoneNumber(nullptr, phone, meeting, number));
  // Even a null text must write the outputs: the -1 set above has to become 0.
  EXPECT_EQ(number, 0);
}

}  // namespace
