// The signed-in user's "client.config" from outside: the user id the backend gives (the
// input's first line) names the folder of the file, and the rest of the input is the file.
// An id is refused or names one folder directly below the client's data folder, kept as
// written; every value reads whole, and its number list survives being written again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "module/FakeHost.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "vadorar/FileName.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kSection[] = u"kavo_new_im";

// One large answer buffer for every read: filling a fresh one each time would cost more than
// the reads themselves.
constexpr DWORD kLarge = 1 << 16;
char16_t* Large() {
  static std::vector<char16_t> buffer(kLarge);
  return buffer.data();
}

bool IsDeviceName(std::u16string_view id) {
  std::u16string stem(id.substr(0, id.find(u'.')));
  while (!stem.empty() && stem.back() == u' ') stem.pop_back();
  for (char16_t& c : stem)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  for (const char16_t* name : {u"CON", u"PRN", u"AUX", u"NUL"})
    if (stem == name) return true;
  return stem.size() == 4 && (stem.starts_with(u"COM") || stem.starts_with(u"LPT")) &&
         stem[3] >= u'1' && stem[3] <= u'9';
}

void CheckFolder(const std::u16string& id, const Vrel::CStringW& path) {
  std::string detail =
      "id \"" + pt::Utf16ToUtf8(id) + "\" gives \"" + pt::Utf16ToUtf8(path.View()) + "\"";
  Vrel::CStringW dir = Vrel::CFileName::GetSpecialDirectory(5, true);
  std::string folder = pt::ToNativePath(dir.View());
  std::filesystem::path native =
      std::filesystem::path(pt::ToNativePath(path.View())).lexically_normal();
  PTUI_FUZZ_CHECK(
      native == std::filesystem::path(folder + "/" + pt::Utf16ToUtf8(id) + "/client.config")
                    .lexically_normal() &&
          native.parent_path().parent_path() == std::filesystem::path(folder).lexically_normal(),
      detail + ": not one folder below " + folder);
  PTUI_FUZZ_CHECK(id.back() != u'.' && id.back() != u' ',
                  detail + ": Windows drops a trailing dot or blank");
  PTUI_FUZZ_CHECK(id.find_first_of(u"*?<>|\"") == std::u16string::npos,
                  detail + ": a wildcard or redirection");
  PTUI_FUZZ_CHECK(!IsDeviceName(id), detail + ": a device name");
}

std::vector<std::u16string> KeysOf(const std::u16string& file) {
  DWORD got = GetPrivateProfileStringW(kSection, nullptr, u"", Large(), kLarge, file.c_str());
  std::u16string buffer(Large(), got);
  std::vector<std::u16string> keys;
  for (size_t start = 0; start < got;) {
    size_t end = buffer.find(u'\0', start);
    keys.push_back(buffer.substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

void CheckValue(const std::u16string& file, const std::u16string& key) {
  DWORD length =
      GetPrivateProfileStringW(kSection, key.c_str(), u"", Large(), kLarge, file.c_str());
  std::u16string whole(Large(), length);
  Vrel::CStringW value;
  BOOL read = ReadClientConfigString(key.c_str(), value);
  PTUI_FUZZ_CHECK(read == !whole.empty(), "a value is read when the key holds text");
  if (read)
    PTUI_FUZZ_CHECK(value.View() == whole, "\"" + pt::Utf16ToUtf8(key) + "\" reads whole (" +
                                               std::to_string(value.GetLength()) + " of " +
                                               std::to_string(whole.size()) + " units)");
  int number = 0;
  ReadClientConfigInt(key.c_str(), number);
  std::vector<int> list;
  if (read && ParseIntList(value, list)) {
    Vrel::CStringW joined;
    JoinIntList(joined, list);
    std::vector<int> again;
    PTUI_FUZZ_CHECK(ParseIntList(joined, again) && again == list,
                    "a number list survives being written");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  static const std::string root = pt::fuzz::DataRoot();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t newline = input.find('\n');
  std::u16string id = pt::Utf8ToUtf16(input.substr(0, newline));
  id = id.substr(0, id.find(u'\0'));
  std::string_view content =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  CreatePTUIManagerIfNeeded();
  ptui_test::FakeUserProfile profile(id);
  ptui_test::FakeAppAPI app;
  app.profile = &profile;
  GetPTUIManager()->SetPTAppAPI(&app);

  Vrel::CStringW path;
  GetClientConfigPath(path);
  if (!path.IsEmpty()) {
    CheckFolder(id, path);
    std::filesystem::path native(pt::ToNativePath(path.View()));
    PTUI_FUZZ_CHECK(pt::fuzz::WriteFile(native.string(), content), native.string());
    std::u16string file(path.View());
    std::vector<std::u16string> keys = KeysOf(file);
    keys.insert(keys.end(), {u"fuzz", u"", u" "});
    for (size_t i = 0; i < keys.size() && i < 100; ++i) CheckValue(file, keys[i]);
    PTUI_FUZZ_CHECK(WriteClientConfigInt(u"fuzz number", -15), "a number is written");
    int number = 0;
    PTUI_FUZZ_CHECK(ReadClientConfigInt(u"fuzz number", number) && number == -15,
                    "a number reads back");
    std::error_code error;
    std::filesystem::remove_all(native.parent_path(), error);
  }
  GetPTUIManager()->SetPTAppAPI(nullptr);
  DeletePTUIManager();
  pt::fuzz::EndInput();
  return 0;
}
