#include "vadorar/StringT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "vadorar/Convert.h"

namespace {

using Vrel::CStringA;
using Vrel::CStringW;

TEST(CStringT, SurrogatePairsSurviveEveryConversion) {
  const std::string utf8 = "a\xF0\x9F\x98\x80z\xE4\xB8\xAD";  // a, U+1F600, z, U+4E2D
  const std::u16string wide = u"a\U0001F600z\u4E2D";
  CStringW fromNarrowPtr(utf8.c_str());
  CStringA narrow(utf8.c_str());
  CStringW fromNarrowObj(narrow);
  CStringW assigned;
  assigned = narrow;
  const CStringW viaA2W = Vrel::A2W_UTF8(utf8);
  for (const CStringW* w :
       std::initializer_list<const CStringW*>{&fromNarrowPtr, &fromNarrowObj, &assigned, &viaA2W}) {
    EXPECT_EQ(w->Str(), wide);
    EXPECT_EQ(w->GetLength(), 5);  // the pair is two units
  }
  CStringA back = fromNarrowPtr;
  EXPECT_EQ(back.Str(), utf8);
  EXPECT_EQ(Vrel::W2A_UTF8(wide).Str(), utf8);
  EXPECT_EQ(CStringA(wide.c_str()).Str(), utf8);
  CStringW formatted;
  formatted.Format(u"%hs|%s", utf8.c_str(), fromNarrowPtr);
  EXPECT_EQ(formatted.Str(), wide + u"|" + wide);
}

TEST(CStringT, EmbeddedNulsAreKept) {
  CStringW s(u"a\0b", 3);
  EXPECT_EQ(s.GetLength(), 3);
  s += u'c';
  EXPECT_EQ(s.Str(), std::u16string(u"a\0bc", 4));
  EXPECT_EQ(CStringA(s).GetLength(), 4);
  EXPECT_NE(s, CStringW(u"a"));
}

TEST(CStringT, EditingTable) {
  struct Row {
    const char* name;
    CStringW got;
    const WCHAR* want;
  };
  auto edit = [](const WCHAR* start, auto op) {
    CStringW s(start);
    op(s);
    return s;
  };
  const Row rows[] = {
      {"replace placeholders",
       edit(u"%1 of %2, %1",
            [](CStringW& s) {
              EXPECT_EQ(s.Replace(u"%1", u"x"), 2);
              s.Replace(u"%2", u"@1");
            }),
       u"x of @1, x"},
      {"replace growing into itself",
       edit(u"aa", [](CStringW& s) { EXPECT_EQ(s.Replace(u"a", u"aa"), 2); }), u"aaaa"},
      {"replace empty pattern",
       edit(u"ab", [](CStringW& s) { EXPECT_EQ(s.Replace(u"", u"x"), 0); }), u"ab"},
      {"replace char", edit(u"a/b/c", [](CStringW& s) { EXPECT_EQ(s.Replace(u'/', u'\\'), 2); }),
       u"a\\b\\c"},
      {"trim blanks", edit(u" \t x y \r\n", [](CStringW& s) { s.Trim(); }), u"x y"},
      {"trim all blank", edit(u"   ", [](CStringW& s) { s.Trim(); }), u""},
      {"trim set", edit(u"--=x=--", [](CStringW& s) { s.Trim(u"-="); }), u"x"},
      {"trim left char", edit(u"00120", [](CStringW& s) { s.TrimLeft(u'0'); }), u"120"},
      {"trim right set", edit(u"path\\//", [](CStringW& s) { s.TrimRight(u"\\/"); }), u"path"},
      {"lower", edit(u"HeLLo \u00C9\u0416\u0130", [](CStringW& s) { s.MakeLower(); }),
       u"hello \u00E9\u0436i"},
      {"upper", edit(u"straße \u00E9", [](CStringW& s) { s.MakeUpper(); }), u"STRAßE \u00C9"},
      {"insert and delete",
       edit(u"abcd",
            [](CStringW& s) {
              EXPECT_EQ(s.Insert(2, u"XY"), 6);
              EXPECT_EQ(s.Delete(0, 1), 5);
              EXPECT_EQ(s.Delete(4, 10), 4);
            }),
       u"bXYc"},
      {"insert past end appends", edit(u"ab", [](CStringW& s) { s.Insert(99, u'c'); }), u"abc"},
      {"left right mid clamp",
       edit(u"abcdef",
            [](CStringW& s) { s = s.Left(5).Mid(1, 3) + s.Right(2) + s.Mid(99) + s.Left(-1); }),
       u"bcdef"},
      {"set at and buffer",
       edit(u"abc",
            [](CStringW& s) {
              s.SetAt(0, u'X');
              s.SetAt(9, u'Y');
              WCHAR* p = s.GetBuffer(10);
              p[3] = u'!';
              p[4] = 0;
              s.ReleaseBuffer();
            }),
       u"Xbc!"},
      {"append format", edit(u"n=", [](CStringW& s) { s.AppendFormat(u"%d/%s", 3, s); }),
       u"n=3/n="},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got, r.want);
  }
}

TEST(CStringT, FindAndCompare) {
  CStringW s(u"a.b.c");
  EXPECT_EQ(s.Find(u'.'), 1);
  EXPECT_EQ(s.Find(u'.', 2), 3);
  EXPECT_EQ(s.Find(u"b.c"), 2);
  EXPECT_EQ(s.Find(u"zz"), -1);
  EXPECT_EQ(s.Find(u'.', 99), -1);
  EXPECT_EQ(s.ReverseFind(u'.'), 3);
  EXPECT_EQ(s.ReverseFind(u'z'), -1);
  EXPECT_EQ(s.GetAt(99), 0);

  EXPECT_EQ(CStringW(u"Abc").CompareNoCase(u"aBC"), 0);
  EXPECT_LT(CStringW(u"abc").Compare(u"abd"), 0);
  EXPECT_GT(CStringW(u"\u00E9").Compare(u"z"), 0);
  EXPECT_TRUE(CStringW(u"a") < CStringW(u"b"));
  EXPECT_TRUE(CStringW(u"x") == u"x");
  std::map<CStringW, int, Vrel::CNoCaseString> m;
  m[u"Key"] = 1;
  m[u"KEY"] = 2;
  EXPECT_EQ(m.size(), 1u);
}

// Numbers read like _wtoi and _wtoi64: a value beyond the range saturates at the limit of
// the type, never wraps, whatever the number of digits.
TEST(CStringT, NumbersSaturateAtTheLimitsOfTheirType) {
  struct Row {
    const char* name;
    const char16_t* text;
    int asInt;
    int64_t asInt64;
  };
  const Row rows[] = {
      {"blanks, sign and a tail", u"  -42x", -42, -42},
      {"no digits", u"abc", 0, 0},
      {"a sign alone", u"-", 0, 0},
      {"53 bits and one", u"9007199254740993", INT32_MAX, INT64_C(9007199254740993)},
      {"int maximum", u"2147483647", INT32_MAX, INT64_C(2147483647)},
      {"int maximum and one", u"2147483648", INT32_MAX, INT64_C(2147483648)},
      {"int minimum", u"-2147483648", INT32_MIN, INT64_C(-2147483648)},
      {"int minimum less one", u"-2147483649", INT32_MIN, INT64_C(-2147483649)},
      {"64-bit maximum", u"9223372036854775807", INT32_MAX, INT64_MAX},
      {"64-bit maximum and one", u"9223372036854775808", INT32_MAX, INT64_MAX},
      {"64-bit minimum", u"-9223372036854775808", INT32_MIN, INT64_MIN},
      {"64-bit minimum less one", u"-9223372036854775809", INT32_MIN, INT64_MIN},
      {"2^64 exactly", u"18446744073709551616", INT32_MAX, INT64_MAX},
      {"2^64 and one", u"18446744073709551617", INT32_MAX, INT64_MAX},
      {"minus 2^64 and one", u"-18446744073709551617", INT32_MIN, INT64_MIN},
      {"ten times 2^64 and seven", u"184467440737095516177", INT32_MAX, INT64_MAX},
      {"forty digits", u"1234567890123456789012345678901234567890", INT32_MAX, INT64_MAX},
      {"leading zeros", u"000000000000000000000000000012", 12, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CStringW(row.text).ToInt(), row.asInt);
    EXPECT_EQ(CStringW(row.text).ToInt64(), row.asInt64);
    const CStringA narrow(row.text);
    EXPECT_EQ(narrow.ToInt(), row.asInt);
    EXPECT_EQ(narrow.ToInt64(), row.asInt64);
  }
}

}  // namespace
