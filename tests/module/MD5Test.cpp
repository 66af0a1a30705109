// The MD5 digest against RFC 1321's test suite, however the bytes are split between calls,
// its length and once-only rules, and the checksum taken from a download address.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/FileValidateCheckSumThread.h"
#include "module/MD5.h"
#include "support/module/Md5Digest.h"
#include "support/platform/StringPrinters.h"

namespace {

using pt::test::DigestOf;

struct RfcRow {
  const char* name;
  std::string input;
  const char* digest;
};

const std::vector<RfcRow>& RfcSuite() {
  static const std::vector<RfcRow> rows = {
      {"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message_digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"alphanumerics", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"eighty_digits",
       "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  return rows;
}

TEST(MD5Test, MatchesTheRfcSuiteWholeAndInPieces) {
  for (const RfcRow& row : RfcSuite()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DigestOf(row.input), row.digest);

    // Pieces of 1, 7 and 63 bytes cross the 64-byte blocks at every offset.
    for (size_t piece : {size_t(1), size_t(7), size_t(63)}) {
      Tarvik::MD5 md5;
      for (size_t at = 0; at < row.input.size(); at += piece) {
        std::string part = row.input.substr(at, piece);
        md5.Update(part.data(), static_cast<uint32_t>(part.size()));
      }
      EXPECT_EQ(md5.HexDigest(), row.digest) << "pieces of " << piece;
    }
  }
}

TEST(MD5Test, LengthsThatAreNotPositiveAsSigned32BitAddNothing) {
  const char bytes[] = "abc";
  struct Row {
    const char* name;
    uint32_t length;
  } rows[] = {
      {"zero", 0},
      {"sign_bit", 0x80000000u},
      {"minus_one", 0xFFFFFFFFu},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Tarvik::MD5 md5;
    md5.Update(bytes, row.length);
    md5.Update(bytes, 3);
    EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
  }
}

TEST(MD5Test, IsFinalOnceAndTakesNothingAfter) {
  Tarvik::MD5 md5;
  md5.Update("abc", 3);
  md5.Final();
  md5.Final();
  md5.Update("def", 3);
  EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, ChecksumOfAnAddress) {
  struct Row {
    const char* name;
    std::u16string address;
    std::string checkSum;
  } rows[] = {
      {"followed_by_a_parameter", u"https://d.example/f.zip?checkSum=0a1b&size=10", "0a1b"},
      {"last_parameter", u"https://d.example/f.zip?a=1&checkSum=0a1b", "0a1b"},
      {"last_parameter_takes_the_rest", u"https://d.example/?checkSum=0a#frag", "0a#frag"},
      {"absent", u"https://d.example/f.zip?size=10", ""},
      {"other_case_is_absent", u"https://d.example/f.zip?checksum=0a1b", ""},
      {"empty_address", u"", ""},
      {"empty_value", u"https://d.example/?checkSum=&a=1", ""},
      {"first_of_two", u"https://d.example/?checkSum=11&checkSum=22", "11"},
      {"up_to_the_nearest_ampersand", u"https://d.example/?checkSum=ab&c&d", "ab"},
      // Each character counts by its low byte: U+0161 is 0x61, "a".
      {"wide_character_low_byte", u"https://d.example/?checkSum=\u0161b", "ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ExtractCheckSumFromUrl(Vrel::CStringW(row.address)), row.checkSum);
  }
}

// An address of outside length must not exhaust the stack of the expression engine, with or
// without a parameter after the checksum.
TEST(MD5Test, ChecksumOfAHugeAddressEndsSafely) {
  std::u16string value(1 << 20, u'f');
  EXPECT_EQ(ExtractCheckSumFromUrl(Vrel::CStringW(u"https://d/?checkSum=" + value)),
            std::string(4096 - 9, 'f'));
  EXPECT_EQ(ExtractCheckSumFromUrl(Vrel::CStringW(u"https://d/?checkSum=ab&" + value)), "ab");
  EXPECT_EQ(ExtractCheckSumFromUrl(Vrel::CStringW(u"https://d/?" + value)), "");
}

}  // namespace
