// What the module builds at load: the language table behind the edition's meeting time
// texts (category 3, event 75), the registered taskbar message and the screen DPI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/EditionHook.h"
#include "module/LoadTimeGlobals.h"
#include "module/YLPTUI.h"
#include "support/module/ModuleFixture.h"
#include "support/module/YLPTUITestApi.h"

namespace {

// Wednesday 15 July 2026, 12:00 UTC: the same date in every time zone from -11 to +11.
constexpr __time64_t kNoonUtc = 1784116800;

struct TimeRow {
  const char* name;
  LCID language;
  const char16_t* expected;
};

class MeetingTimeTextTest : public pt::test::ModuleFixture {
 protected:
  std::u16string Format(LCID language, const char16_t* format, INT_PTR size = 128) {
    CYLPTUITestApi::SetLanguageId(GetYLPTUI(), language);
    std::vector<WCHAR> buffer(256, u'#');
    const __time64_t seconds = kNoonUtc;
    InvokeEditionHook(3, 75, 4, &seconds, buffer.data(), size, format);
    return std::u16string(buffer.data());
  }
};

TEST_F(MeetingTimeTextTest, FormatsInTheLocaleOfTheInterfaceLanguage) {
  const TimeRow rows[] = {
      {"English", 1033, u"Wednesday 15 July 2026"},
      {"ChineseSimplified", 2052, u"星期三 15 七月 2026"},
      {"ChineseTraditional", 3076, u"星期三 15 七月 2026"},
      {"Italian", 1040, u"mercoledì 15 luglio 2026"},
      {"French", 1036, u"mercredi 15 juillet 2026"},
      {"German", 1031, u"Mittwoch 15 Juli 2026"},
      {"Spanish", 3082, u"miércoles 15 julio 2026"},
      {"Polish", 1045, u"środa 15 lipiec 2026"},
      {"FrenchCanadian", 3084, u"mercredi 15 juillet 2026"},
      {"JapaneseIsPlain", 1041, u"Wednesday 15 July 2026"},
  };
  for (const TimeRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Format(row.language, u"%A %#d %B %Y"), row.expected);
  }
  // The long date form takes the locale's names too.
  EXPECT_EQ(Format(1031, u"%#x"), u"Mittwoch, Juli 15, 2026");
  EXPECT_EQ(Format(1041, u"%a %b"), u"Wed Jul");
}

TEST_F(MeetingTimeTextTest, WritesNothingWithoutItsArgumentsOrRoom) {
  CYLPTUITestApi::SetLanguageId(GetYLPTUI(), 1036);
  std::vector<WCHAR> buffer(64, u'#');
  buffer.back() = 0;
  const __time64_t seconds = kNoonUtc;
  InvokeEditionHook(3, 75, 4, &seconds, buffer.data(), 64, nullptr);
  EXPECT_EQ(buffer[0], u'#') << "no format: the buffer is left alone";
  InvokeEditionHook(3, 75, 4, nullptr, buffer.data(), 64, u"%B");
  EXPECT_EQ(buffer[0], u'#') << "no time";
  InvokeEditionHook(3, 75, 3, &seconds, buffer.data(), 64);
  EXPECT_EQ(buffer[0], u'#') << "a wrong count";
  // Too small a buffer for "juillet" is emptied, never overrun.
  EXPECT_EQ(Format(1036, u"%B", 4), u"");
}

TEST(LoadTimeGlobals, LanguageTableIsOrderedByLanguageId) {
  const auto& names = GetLanguageLocaleNames();
  std::vector<std::pair<LCID, std::string>> got;
  for (const auto& [id, name] : names) got.emplace_back(id, name);
  const std::vector<std::pair<LCID, std::string>> expected = {
      {1031, "german"},
      {1033, "english"},
      {1036, "french"},
      {1040, "italian"},
      {1045, "polish"},
      {2052, "chinese-simplified"},
      {3076, "chinese-traditional"},
      {3082, "spanish"},
      {3084, "french-canadian"},
  };
  EXPECT_EQ(got, expected);
}

TEST(LoadTimeGlobals, TaskbarMessageIsTheRegisteredOne) {
  EXPECT_NE(GetTaskbarCreatedMessage(), 0u);
  EXPECT_EQ(GetTaskbarCreatedMessage(), RegisterWindowMessageW(u"TaskbarCreated"));
  EXPECT_EQ(GetLoadTimeScreenDpi(), 96);
}

}  // namespace
