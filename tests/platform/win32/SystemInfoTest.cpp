/*
 * Exercises the Win32 calls that answer questions about the system: version comparison, code page
 * conversion, command line, UI language, region, locale names and computer name. Hooks in
 * pt::testing set what several of these calls report, so a test arranges a machine, calls the
 * plain API and compares the answer. That state belongs to the process, so defaults are checked
 * before a hook changes them or after ResetProcessHooks. Failure cases read GetLastError straight
 * after the call, before another call can replace it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "win32/Win32.h"

namespace {

using SystemInfoTest = pt::test::FreshDataRoot;

// The check the module's loader makes: at least major.minor with service pack spMajor.
BOOL AtLeast(DWORD major, DWORD minor, WORD spMajor) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wServicePackMajor = spMajor;
  // VerSetConditionMask returns a new mask instead of changing its argument, so each result feeds
  // the next call. Every field named in the type mask of VerifyVersionInfoW needs its condition in
  // here.
  ULONGLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                            mask);
}

TEST_F(SystemInfoTest, VerifyVersionInfoComparesTheWholeVersion) {
  // The os fields describe the pretended system, the others what is asked of it. A higher major
  // settles the matter before the minor is looked at: 10.0 against 6.1 passes although 0 is below
  // 1. The service pack counts once major and minor are equal.
  struct Row {
    const char* name;
    DWORD osMajor, osMinor;
    WORD osSp;
    DWORD major, minor;
    WORD sp;
    bool passes;
  } rows[] = {
      {"Windows 10 is Vista or later", 10, 0, 0, 6, 0, 0, true},
      {"Windows 10 is 7 or later although its minor is lower", 10, 0, 0, 6, 1, 0, true},
      {"Windows 10 is 10 or later", 10, 0, 0, 10, 0, 0, true},
      {"Windows 10 is not 10.1", 10, 0, 0, 10, 1, 0, false},
      {"Vista is Vista", 6, 0, 0, 6, 0, 0, true},
      {"Vista is not 7", 6, 0, 0, 6, 1, 0, false},
      {"XP SP3 is older than Vista", 5, 1, 3, 6, 0, 0, false},
      {"7 SP1 is 7 SP0 or later", 6, 1, 1, 6, 1, 0, true},
      {"7 SP0 is not 7 SP1", 6, 1, 0, 6, 1, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.osMajor, row.osMinor, row.osSp);
    // A passing row expects the error to be still 0, which holds only if the code left by an
    // earlier failing row is cleared first.
    SetLastError(0);
    EXPECT_EQ(AtLeast(row.major, row.minor, row.sp) != FALSE, row.passes);
    EXPECT_EQ(GetLastError(), row.passes ? DWORD(0) : DWORD(ERROR_OLD_WIN_VERSION));
  }
  // The last row leaves the system at 6.1 without a service pack, so the default can be checked
  // only after this reset.
  pt::testing::ResetProcessHooks();
  EXPECT_TRUE(AtLeast(10, 0, 0));  // the default is Windows 10
  OSVERSIONINFOEXW info = {};
  // The field is named but the condition mask is 0, so there is nothing to compare by: the error
  // is about the arguments, not about an old version.
  EXPECT_FALSE(VerifyVersionInfoW(&info, VER_MAJORVERSION, 0));
  EXPECT_EQ(GetLastError(), ERROR_BAD_ARGUMENTS);
  info.dwMajorVersion = 10;
  EXPECT_TRUE(VerifyVersionInfoW(&info, VER_MAJORVERSION,
                                 VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL)));
  // 10 is not below 10, so a strict comparison fails on the same value that passed for equality.
  EXPECT_FALSE(VerifyVersionInfoW(&info, VER_MAJORVERSION,
                                  VerSetConditionMask(0, VER_MAJORVERSION, VER_LESS)));
}

TEST_F(SystemInfoTest, SurrogatePairsSurviveTheCodePageConversions) {
  // In UTF-8 the three characters take 1 + 4 + 3 = 8 bytes, in UTF-16 1 + 2 + 1 = 4 units. The
  // counts below follow from this, with one more wherever a length of -1 takes in the NUL.
  const std::string utf8 = "a\xF0\x9F\x98\x80\xE4\xB8\xAD";  // a, U+1F600, U+4E2D
  const std::u16string utf16 = u"a\U0001F600\u4E2D";
  for (UINT page : {UINT(CP_UTF8), UINT(CP_ACP)}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(MultiByteToWideChar(page, 0, utf8.c_str(), -1, nullptr, 0), 5);  // with the NUL
    WCHAR wide[8];
    // With an explicit length no terminator is written, so the result is 4 and the string below is
    // built by count.
    EXPECT_EQ(MultiByteToWideChar(page, 0, utf8.c_str(), static_cast<int>(utf8.size()), wide, 8),
              4);
    EXPECT_EQ(std::u16string(wide, 4), utf16);
    EXPECT_EQ(WideCharToMultiByte(page, 0, utf16.c_str(), -1, nullptr, 0, nullptr, nullptr), 9);
    char narrow[16];
    EXPECT_EQ(WideCharToMultiByte(page, 0, utf16.c_str(), 4, narrow, 16, nullptr, nullptr), 8);
    EXPECT_EQ(std::string(narrow, 8), utf8);
  }
  WCHAR tiny[2];
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, tiny, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Two units would be room enough here, so the failure comes from the byte 0xFF, which no UTF-8
  // text contains, and from the flag that forbids replacing it.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, tiny, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  // The first half of a surrogate pair with no second half; only that one unit is passed on.
  const char16_t lone[] = {0xD83D, 0};
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 1, out, 8, nullptr, nullptr),
            0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_EQ(MultiByteToWideChar(1251, 0, "a", 1, tiny, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(SystemInfoTest, CommandLineLanguageGeoAndComputerName) {
  // This has to come before SetCommandLine, while the process still reports the command line it
  // was started with.
  EXPECT_NE(std::u16string(GetCommandLineW()).find(u"test_platform_win32"), std::u16string::npos);
  pt::testing::SetCommandLine(u"host.exe --action=uploadCrashDump");
  EXPECT_EQ(std::u16string(GetCommandLineW()), u"host.exe --action=uploadCrashDump");

  EXPECT_EQ(GetUserDefaultUILanguage(), 1033);
  EXPECT_EQ(GetUserGeoID(GEOCLASS_NATION), 244);
  pt::testing::SetUserDefaultUILanguage(2052);
  pt::testing::SetUserGeo(45, u"CN");
  EXPECT_EQ(GetUserDefaultUILanguage(), 2052);
  EXPECT_EQ(GetUserGeoID(GEOCLASS_NATION), 45);
  // Two letters and the NUL make 3, which is why the buffer of 2 below is too small.
  EXPECT_EQ(GetUserDefaultGeoName(nullptr, 0), 3);
  WCHAR geo[2];
  EXPECT_EQ(GetUserDefaultGeoName(geo, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

  WCHAR locale[LOCALE_NAME_MAX_LENGTH];
  EXPECT_EQ(LCIDToLocaleName(3076, locale, LOCALE_NAME_MAX_LENGTH, 0), 6);
  EXPECT_EQ(std::u16string(locale), u"zh-HK");
  EXPECT_EQ(LCIDToLocaleName(0x7777, locale, LOCALE_NAME_MAX_LENGTH, 0), 0);  // callers fall back

  // The size goes in as the room available and comes back changed. The failing call raises it to
  // what is needed, the second call passes that on, and after success it counts the characters
  // without the NUL.
  DWORD size = 1;
  WCHAR name[MAX_COMPUTERNAME_LENGTH + 1];
  EXPECT_FALSE(GetComputerNameW(name, &size));
  EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
  EXPECT_GT(size, 1u);
  EXPECT_TRUE(GetComputerNameW(name, &size));
  EXPECT_EQ(std::u16string(name).size(), size);
}

}  // namespace
