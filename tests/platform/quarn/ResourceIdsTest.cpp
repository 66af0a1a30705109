// Every resource id the module names exists in the built library.
//
// Convention for src/<subsystem>/ResourceIds.h: one constant per line,
//   constexpr UINT kLayout<Name> = <id>;          a layout (type "XML")
//   constexpr UINT kString<Name> = <id>;          a string (English table)
//   constexpr UINT kMenu<Name> = <id>;            a menu
//   constexpr UINT kIcon<Name> = <id>;            an icon
//   constexpr UINT kCursor<Name> = <id>;          a cursor
//   constexpr const WCHAR* kImage<Name> = u"<name>";  an image (type "TKIMGRES")
// Constants without one of these prefixes are not resource ids and are not checked.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/ResourceLibrary.h"
#include "win32/Utf.h"
#include "win32/WinRes.h"
#include "win32/res/ModuleResources.h"
#include "support/platform/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

struct ResourceId {
  std::string where;  // file:line
  std::string constant;
  std::string kind;
  std::string value;  // a number, or an image name
};

const char* const kKinds[] = {"Layout", "String", "Menu", "Icon", "Cursor", "Image"};

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// "constexpr <type> k<Kind><Name> = <number>;" or "... = u\"<name>\";", else nothing.
std::optional<ResourceId> ParseLine(std::string_view text) {
  size_t at = text.find("constexpr ");
  size_t eq = text.find('=');
  size_t semi = text.find(';');
  if (at == std::string_view::npos || eq == std::string_view::npos ||
      semi == std::string_view::npos || eq < at || semi < eq ||
      Trim(text.substr(0, at)).find_first_not_of("inlinestatic ") != std::string::npos)
    return std::nullopt;
  std::string left = Trim(text.substr(at, eq - at));
  size_t nameAt = left.find_last_of(" *&");
  std::string constant = nameAt == std::string::npos ? left : left.substr(nameAt + 1);
  std::string value = Trim(text.substr(eq + 1, semi - eq - 1));
  for (const char* kind : kKinds) {
    std::string prefix = std::string("k") + kind;
    if (constant.compare(0, prefix.size(), prefix) != 0 || constant.size() == prefix.size())
      continue;
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
      return ResourceId{"", constant, kind, value};
    if (value.size() >= 3 && value[0] == 'u' && value[1] == '"' && value.back() == '"')
      return ResourceId{"", constant, kind, value.substr(2, value.size() - 3)};
  }
  return std::nullopt;
}

std::vector<ResourceId> ScanResourceIds(const fs::path& root) {
  std::vector<ResourceId> ids;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return ids;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() != "ResourceIds.h") continue;
    std::ifstream in(it->path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      if (std::optional<ResourceId> id = ParseLine(text)) {
        id->where = it->path().string() + ":" + std::to_string(n);
        ids.push_back(*id);
      }
    }
  }
  return ids;
}

// The constants whose resource the library lacks, as "file:line constant".
std::vector<std::string> MissingResources(const std::vector<ResourceId>& ids) {
  HMODULE lib = pt::test::ResourceLibrary();
  const PtStringTable* english = pt::res::StringTableByLanguage(pt::res::TableOf(lib), 1033);
  std::vector<std::string> missing;
  for (const ResourceId& id : ids) {
    bool found = false;
    if (id.kind == "Image") {
      found = FindResourceW(lib, pt::Utf8ToUtf16(id.value).c_str(), u"TKIMGRES") != nullptr;
    } else {
      unsigned long number = std::stoul(id.value);
      if (id.kind == "String") {
        found = pt::res::FindString(english, static_cast<uint32_t>(number)) != nullptr;
      } else if (number <= 0xFFFF) {
        LPCWSTR type = id.kind == "Layout"   ? u"XML"
                       : id.kind == "Menu"   ? RT_MENU
                       : id.kind == "Cursor" ? RT_GROUP_CURSOR
                                             : RT_GROUP_ICON;
        found = FindResourceW(lib, MAKEINTRESOURCEW(number), type) != nullptr;
      }
    }
    if (!found) missing.push_back(id.where + " " + id.constant);
  }
  return missing;
}

TEST(ResourceIds, EveryConstantOfTheModuleIsInTheLibrary) {
  ASSERT_NE(pt::test::ResourceLibrary(), nullptr);
  std::vector<ResourceId> ids = ScanResourceIds(fs::path(pt::test::SourceDir()) / "src");
  std::vector<std::string> missing = MissingResources(ids);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(ResourceIds, CheckFindsEachKindAndNamesWhatIsMissing) {
  fs::path fixtures = fs::path(pt::test::SourceDir()) / "tests/platform/quarn/fixtures";
  std::vector<ResourceId> good = ScanResourceIds(fixtures / "good");
  ASSERT_EQ(good.size(), 8u);  // the unmarked constant is left out
  EXPECT_TRUE(MissingResources(good).empty()) << ::testing::PrintToString(MissingResources(good));

  std::vector<std::string> missing = MissingResources(ScanResourceIds(fixtures / "bad"));
  ASSERT_EQ(missing.size(), 4u);
  EXPECT_NE(missing[0].find("ResourceIds.h:8 kLayoutMissing"), std::string::npos);
  EXPECT_NE(missing[1].find("kStringMissing"), std::string::npos);
  EXPECT_NE(missing[2].find("kImageMissing"), std::string::npos);
  // An icon's id is no cursor: the kinds are told apart by type.
  EXPECT_NE(missing[3].find("kCursorIsAnIcon"), std::string::npos);
}

}  // namespace
