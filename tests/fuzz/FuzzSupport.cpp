#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace pt::fuzz {

namespace {

std::string MakeRoot() {
  std::error_code error;
  // A run that crashes never gets to remove its root; tools/fuzz.sh gives such runs a
  // folder of their own (PTUI_FUZZ_TMPDIR) and empties it afterwards.
  const char* chosen = getenv("PTUI_FUZZ_TMPDIR");
  std::string base = chosen && *chosen ? chosen : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
  if (base.empty()) base = std::filesystem::temp_directory_path(error).string();
  if (base.empty()) base = "/tmp";
  std::string pattern = base + "/ptui-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "fuzz: cannot make a data root under %s\n", base.c_str());
    std::abort();
  }
  setenv("PTUI_HOME", pattern.c_str(), 1);
  return pattern;
}

}  // namespace

const std::string& DataRoot() {
  // Never destroyed: the clean-up at exit runs after the destructors of statics made later.
  static const std::string* root = [] {
    auto* made = new std::string(MakeRoot());
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(DataRoot(), error);
    });
    return made;
  }();
  return *root;
}

std::u16string WideInput(const uint8_t* data, size_t size) {
  std::u16string text;
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
    for (size_t i = 2; i + 1 < size; i += 2)
      text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  } else {
    text = pt::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  }
  return text;
}

bool WriteFile(const std::string& nativePath, std::string_view bytes) {
  std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool ReadFile(const std::string& nativePath, std::string* bytes) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  *bytes = text.str();
  return true;
}

void Fail(const char* file, int line, const char* check, const std::string& detail) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n  %s\n", file, line, check, detail.c_str());
  std::fflush(stderr);
  std::error_code error;
  std::filesystem::remove_all(DataRoot(), error);
  std::abort();
}

void EndInput() {
  pt::ClearDebugLog();
  SetLastError(0);
}

std::string PathsOutside(const std::string& root, const std::string& folder) {
  std::string out;
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    const std::string path = it->path().string();
    if (path == folder || path.rfind(folder + "/", 0) == 0) continue;
    out += path + "\n";
  }
  return out;
}

}  // namespace pt::fuzz
