// The screen's information context and the font families the platform reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skarn/Globals.h"
#include "win32/Win32.h"

namespace {

// The LOGFONTW handed to the callback is the start of a larger ENUMLOGFONTEXW, which is why the
// cast can reach the full name. `param` carries the address of the caller's vector, and a nonzero
// result keeps the enumeration going.
int CALLBACK Collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM param) {
  const auto* record = reinterpret_cast<const ENUMLOGFONTEXW*>(font);
  EXPECT_EQ(type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
  EXPECT_EQ(std::u16string_view(record->elfFullName), std::u16string_view(font->lfFaceName));
  reinterpret_cast<std::vector<std::u16string>*>(param)->emplace_back(record->elfFullName);
  return 1;
}

int CALLBACK StopAtFirst(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM param) {
  ++*reinterpret_cast<int*>(param);
  return 0;
}

std::vector<std::u16string> Families(HDC dc, const char16_t* face) {
  LOGFONTW wanted = {};
  // DEFAULT_CHARSET asks for fonts of any character set, so that just the face name selects.
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::u16string_view name(face);
  // No terminator is copied. The zeroed struct supplies it, so the name must be shorter than
  // LF_FACESIZE (32) characters.
  std::copy(name.begin(), name.end(), wanted.lfFaceName);
  std::vector<std::u16string> found;
  EnumFontFamiliesExW(dc, &wanted, &Collect, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

TEST(FontFamilies, TheDisplayContextReportsTheFamiliesByName) {
  HDC dc = CreateICW(u"DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  struct Row {
    const char* name;
    const char16_t* face;
    std::vector<std::u16string> found;
  } rows[] = {
      {"symbol face, mapped", u"Segoe UI Symbol", {u"Segoe UI Symbol"}},
      {"other case", u"segoe ui symbol", {u"Segoe UI Symbol"}},
      {"a font file's own family", u"DejaVu Sans Mono", {u"DejaVu Sans Mono"}},
      {"missing", u"Wingdings 9", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Families(dc, row.face), row.found);
  }
  // An empty face name matches all families instead of one.
  const std::vector<std::u16string> all = Families(dc, u"");
  EXPECT_GT(all.size(), 10u);
  EXPECT_EQ(std::count(all.begin(), all.end(), u"DejaVu Sans"), 1) << "each family once";

  int calls = 0;
  LOGFONTW any = {};
  // EnumFontFamiliesExW returns the last value its callback returned, so the 0 from StopAtFirst
  // comes back here.
  EXPECT_EQ(EnumFontFamiliesExW(dc, &any, &StopAtFirst, reinterpret_cast<LPARAM>(&calls), 0), 0);
  EXPECT_EQ(calls, 1) << "0 stops the enumeration";
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(FontFamilies, OnlyTheDisplayHasAnInformationContext) {
  EXPECT_EQ(CreateICW(u"WINSPOOL", nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateICW(nullptr, nullptr, nullptr, nullptr), nullptr);
  // The device name is matched without regard to case.
  HDC lower = CreateICW(u"display", nullptr, nullptr, nullptr);
  EXPECT_NE(lower, nullptr);
  DeleteDC(lower);
  EXPECT_EQ(Skarn::g_strDefaultFont_Tahoma, u"Tahoma");
}

}  // namespace
