#include "skarn/ConfNumber.h"

#include <string>
#include <vector>

namespace Skarn {

Vrel::CStringW ConfNumberToString(LONGLONG number, const WCHAR* separator) {
  if (number <= 0) return Vrel::CStringW();
  std::u16string digits;
  for (LONGLONG rest = number; rest > 0; rest /= 10)
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
  std::vector<size_t> groups;
  switch (digits.size()) {
    case 9: groups = {3, 3, 3}; break;
    case 10: groups = {3, 3, 4}; break;
    case 11: groups = {3, 4, 4}; break;
    default: groups = {digits.size()}; break;
  }
  const std::u16string sep = separator ? separator : u"";
  std::u16string out;
  size_t at = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) out += sep;
    out += digits.substr(at, groups[i]);
    at += groups[i];
  }
  return Vrel::CStringW(out.c_str());
}

}  // namespace Skarn
