#include "win32/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "vadorar/StringT.h"
#include "win32/WinCore.h"

namespace {

enum Color { kRed, kGreen };

// A string object of another library: only data() and size() are known.
struct ForeignString {
  std::u16string s;
  const WCHAR* data() const { return s.data(); }
  size_t size() const { return s.size(); }
};

struct Row {
  const char* name;
  std::u16string got;
  std::u16string want;
};

TEST(Format, NumbersWidthsAndPrecision) {
  const int64_t big = INT64_C(-9007199254740993);
  const Row rows[] = {
      {"int", pt::FormatWide(u"%d|%i", 42, -7), u"42|-7"},
      {"64-bit under %d prints whole", pt::FormatWide(u"%d", big), u"-9007199254740993"},
      {"64-bit with I64", pt::FormatWide(u"%I64d %I64u", big, UINT64_MAX),
       u"-9007199254740993 18446744073709551615"},
      {"lld and llx", pt::FormatWide(u"%lld %llx", LLONG_MIN, uint64_t(0xDEADBEEFCAFEull)),
       u"-9223372036854775808 deadbeefcafe"},
      {"unsigned of a negative int is 32-bit", pt::FormatWide(u"%u %x", -1, -1),
       u"4294967295 ffffffff"},
      {"h truncates", pt::FormatWide(u"%hd %hu", 70000, -1), u"4464 65535"},
      {"zero pad", pt::FormatWide(u"%02d:%02d", 7, 5), u"07:05"},
      {"flags", pt::FormatWide(u"[%-5d][%+d][% d][%#x][%#o]", 3, 3, 3, 255, 8),
       u"[3    ][+3][ 3][0xff][010]"},
      {"star width and precision", pt::FormatWide(u"[%*d][%-*d][%.*f]", 4, 1, 3, 2, 2, 3.14159),
       u"[   1][2  ][3.14]"},
      {"negative star width means left", pt::FormatWide(u"[%*d]", -3, 9), u"[9  ]"},
      {"floats", pt::FormatWide(u"%f %.2e %g %G", 1.5, 12345.678, 0.0001, 1e20),
       u"1.500000 1.23e+04 0.0001 1E+20"},
      {"size_t with z and I", pt::FormatWide(u"%zu %Iu", size_t(5), size_t(6)), u"5 6"},
      {"char", pt::FormatWide(u"%c%c|%3c", u'\u00E9', 'A', u'x'), u"\u00E9A|  x"},
      {"percent", pt::FormatWide(u"100%%"), u"100%"},
      {"pointer", pt::FormatWide(u"%p", reinterpret_cast<void*>(uintptr_t(0xABC))),
       u"0000000000000ABC"},
      {"enum and bool", pt::FormatWide(u"%d %d", kRed, true), u"0 1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got, r.want);
  }
}

TEST(Format, TextArgumentsWideAndNarrow) {
  Vrel::CStringW cs(u"obj");
  const WCHAR* nullText = nullptr;
  const Row rows[] = {
      {"wide pointer and string object", pt::FormatWide(u"%s-%ls-%s", u"a", u"b", cs), u"a-b-obj"},
      {"std strings", pt::FormatWide(u"%s %S", std::u16string(u"w"), std::string("n")), u"w n"},
      {"foreign object", pt::FormatWide(u"%s", ForeignString{u"f"}), u"f"},
      {"narrow is UTF-8", pt::FormatWide(u"%hs", "caf\xC3\xA9"), u"caf\u00E9"},
      {"surrogates kept", pt::FormatWide(u"<%s>", u"\U0001F600"), u"<\U0001F600>"},
      {"precision cuts, never a pair", pt::FormatWide(u"%.3s|%.1s", u"abcdef", u"\U0001F600"),
       u"abc|"},
      {"width pads", pt::FormatWide(u"[%5s][%-5s]", u"ab", u"cd"), u"[   ab][cd   ]"},
      {"null text", pt::FormatWide(u"%s", nullText), u"(null)"},
      {"buffer array",
       [] {
         WCHAR buf[8] = {u'h', u'i', 0, u'x'};
         return pt::FormatWide(u"%s", buf);
       }(),
       u"hi"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got, r.want);
  }
  EXPECT_EQ(pt::FormatNarrow("%s=%d %S %ls", "k", 5, u"\u00E9", cs), "k=5 \xC3\xA9 obj");
}

TEST(Format, MismatchIsMarkedAndReported) {
  struct Bad {
    const char* name;
    pt::FormatResult<std::u16string> r;
    std::u16string want;
  };
  const Bad rows[] = {
      {"int for %s", pt::TryFormatWide(u"[%s]", 5), u"[<?>]"},
      {"string for %d", pt::TryFormatWide(u"[%d]", u"x"), u"[<?>]"},
      {"narrow for wide %s", pt::TryFormatWide(u"[%s]", "x"), u"[<?>]"},
      {"wide for %S", pt::TryFormatWide(u"[%S]", u"x"), u"[<?>]"},
      {"int for %f", pt::TryFormatWide(u"[%f]", 1), u"[<?>]"},
      {"double for %d", pt::TryFormatWide(u"[%d]", 1.0), u"[<?>]"},
      {"int for %p", pt::TryFormatWide(u"[%p]", 1), u"[<?>]"},
      {"too few", pt::TryFormatWide(u"%d and %s", 1), u"1 and <?>"},
      {"too many", pt::TryFormatWide(u"%d", 1, 2), u"1"},
      {"string for *", pt::TryFormatWide(u"[%*d]", u"w", 4), u"[<?>4]"},
      {"%n refused", pt::TryFormatWide(u"a%n", nullptr), u"a<?>"},
      {"unknown conversion", pt::TryFormatWide(u"[%y]"), u"[<?>]"},
      {"dangling percent", pt::TryFormatWide(u"50%"), u"50<?>"},
  };
  for (const auto& b : rows) {
    SCOPED_TRACE(b.name);
    EXPECT_FALSE(b.r.ok);
    EXPECT_EQ(b.r.text, b.want);
  }

  pt::ClearDebugLog();
  EXPECT_FALSE(pt::TryFormatWide(u"id %d", u"oops").ok);
  auto log = pt::DebugLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("%d"), std::string::npos) << log[0];

  Vrel::CStringW s;
  EXPECT_FALSE(s.Format(u"%s:%d", 3, u"x"));
  EXPECT_EQ(s, u"<?>:<?>");
  EXPECT_TRUE(s.Format(u"%s:%d", u"x", 3));
}

TEST(Format, BufferFormattersTerminateAndReportCuts) {
  WCHAR buf[6];
  EXPECT_EQ(swprintf(buf, 6, u"%d", 12345), 5);
  EXPECT_EQ(std::u16string(buf), u"12345");
  EXPECT_EQ(swprintf(buf, 6, u"%d", 123456), -1);
  EXPECT_EQ(std::u16string(buf), u"12345");
  EXPECT_EQ(swprintf(buf, 6, u"%s", 1), -1);  // mismatch
  EXPECT_EQ(swprintf_s(buf, u"%s", u"toolong"), -1);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(_snwprintf_s(buf, 6, _TRUNCATE, u"%s", u"toolong"), -1);
  EXPECT_EQ(std::u16string(buf), u"toolo");
  EXPECT_EQ(_snwprintf_s(buf, _TRUNCATE, u"%d", 42), 2);
  EXPECT_EQ(std::u16string(buf), u"42");
}

}  // namespace
