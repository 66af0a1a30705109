#include "vadorar/Version.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "win32/Utf.h"

namespace Vrel {

namespace {

std::vector<uint64_t> Numbers(std::u16string_view text) {
  std::vector<uint64_t> numbers;
  uint64_t number = 0;
  bool digits = true;
  for (char16_t c : text) {
    if (c == u'.') {
      numbers.push_back(digits ? number : 0);
      number = 0;
      digits = true;
    } else if (c >= u'0' && c <= u'9' && digits) {
      // Saturates instead of wrapping, so a long number stays large.
      const uint64_t digit = static_cast<uint64_t>(c - u'0');
      number = number > (UINT64_MAX - digit) / 10 ? UINT64_MAX : number * 10 + digit;
    } else {
      digits = false;
    }
  }
  numbers.push_back(digits ? number : 0);
  return numbers;
}

}  // namespace

bool IsNewerVersion(const WCHAR* version, const WCHAR* than) {
  const std::u16string_view a = pt::WideView(version);
  const std::u16string_view b = pt::WideView(than);
  if (a.empty()) return false;
  if (b.empty()) return true;
  const std::vector<uint64_t> x = Numbers(a);
  const std::vector<uint64_t> y = Numbers(b);
  for (size_t i = 0; i < x.size() || i < y.size(); ++i) {
    const uint64_t p = i < x.size() ? x[i] : 0;
    const uint64_t q = i < y.size() ? y[i] : 0;
    if (p != q) return p > q;
  }
  return false;
}

namespace {
std::mutex g_displayVersionLock;
std::u16string& DisplayVersionText() {
  static std::u16string* text = new std::u16string(u"6.0.0 (1)");
  return *text;
}
}  // namespace

const WCHAR* GetDisplayVersion() {
  std::lock_guard<std::mutex> guard(g_displayVersionLock);
  return DisplayVersionText().c_str();
}

void SetDisplayVersion(const WCHAR* version) {
  std::lock_guard<std::mutex> guard(g_displayVersionLock);
  DisplayVersionText() = version ? version : u"";
}

}  // namespace Vrel
