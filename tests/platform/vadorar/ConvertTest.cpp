// Numbers and switches read from text: what converts, and that a text that does not convert
// leaves the caller's value alone.
#include "vadorar/Convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

constexpr int kUntouchedInt = 12345;

struct IntRow {
  const char* name;
  const WCHAR* text;
  std::optional<int> want;  // empty: refused
};

TEST(StringToInt, ReadsWholeDecimalTextsWithinRangeOnly) {
  const IntRow rows[] = {
      {"zero", u"0", 0},
      {"plain", u"42", 42},
      {"negative", u"-17", -17},
      {"plus sign", u"+8", 8},
      {"leading zeros", u"007", 7},
      {"largest", u"2147483647", 2147483647},
      {"smallest", u"-2147483648", -2147483647 - 1},
      {"one past the largest", u"2147483648", std::nullopt},
      {"one past the smallest", u"-2147483649", std::nullopt},
      {"many digits", u"99999999999999999999999", std::nullopt},
      {"empty", u"", std::nullopt},
      {"sign only", u"-", std::nullopt},
      {"two signs", u"--1", std::nullopt},
      {"trailing text", u"12px", std::nullopt},
      {"leading blank", u" 1", std::nullopt},
      {"trailing blank", u"1 ", std::nullopt},
      {"fraction", u"1.5", std::nullopt},
      {"hexadecimal", u"0x10", std::nullopt},
      {"full-width digit", u"\uFF11", std::nullopt},
      {"word", u"true", std::nullopt},
  };
  for (const IntRow& row : rows) {
    SCOPED_TRACE(row.name);
    int value = kUntouchedInt;
    EXPECT_EQ(Vrel::StringToInt(Vrel::CStringW(row.text), value), row.want.has_value());
    EXPECT_EQ(value, row.want.value_or(kUntouchedInt));
  }
}

struct BoolRow {
  const char* name;
  const WCHAR* text;
  std::optional<bool> want;  // empty: refused
};

TEST(StringToBool, ReadsWordsInAnyCaseAndDecimalNumbers) {
  const BoolRow rows[] = {
      {"true", u"true", true},
      {"false", u"false", false},
      {"capitalised", u"True", true},
      {"upper case", u"FALSE", false},
      {"one", u"1", true},
      {"zero", u"0", false},
      {"other number", u"-3", true},
      {"empty", u"", std::nullopt},
      {"yes", u"yes", std::nullopt},
      {"word with a blank", u"true ", std::nullopt},
      {"prefix of a word", u"tru", std::nullopt},
      {"number out of range", u"4294967296", std::nullopt},
  };
  for (const BoolRow& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool before : {false, true}) {
      bool value = before;
      EXPECT_EQ(Vrel::StringToBool(Vrel::CStringW(row.text), value), row.want.has_value());
      EXPECT_EQ(value, row.want.value_or(before));
    }
  }
}

}  // namespace

namespace {

TEST(Int64ToString, WritesEveryValueInDecimal) {
  struct Row {
    const char* name;
    LONGLONG value;
    const WCHAR* expected;
  };
  const Row rows[] = {
      {"zero", 0, u"0"},
      {"positive", 98765432101LL, u"98765432101"},
      {"negative", -42, u"-42"},
      {"largest", INT64_MAX, u"9223372036854775807"},
      {"smallest: no overflow on the sign", INT64_MIN, u"-9223372036854775808"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Vrel::Int64ToString(row.value), Vrel::CStringW(row.expected));
  }
}

}  // namespace
