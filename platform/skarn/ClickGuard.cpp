#include "skarn/ClickGuard.h"

#include <string>
#include <vector>

#include "vadorar/Convert.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace Skarn {

namespace {
bool g_clicked = false;
ULONGLONG g_lastClick = 0;
}  // namespace

bool ButtonJustClicked() {
  const ULONGLONG now = GetTickCount64();
  if (g_clicked && now - g_lastClick < kButtonRepeatIntervalMs) return true;
  g_clicked = true;
  g_lastClick = now;
  return false;
}

Vrel::CStringW ConfNumberToString(LONGLONG number, const WCHAR* separator) {
  const Vrel::CStringW plain = Vrel::Int64ToString(number);
  const std::u16string digits(plain.View());
  const size_t length = digits.size();
  if (number <= 0 || length <= 5) return plain;
  // Groups of three; a remainder of one widens the last group, of two the last two (six
  // digits and more always give at least two groups).
  std::vector<size_t> groups(length / 3, 3);
  if (length % 3 >= 1) ++groups.back();
  if (length % 3 == 2) ++groups[groups.size() - 2];
  std::u16string out;
  size_t at = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i) out += pt::WideView(separator);
    out += digits.substr(at, groups[i]);
    at += groups[i];
  }
  return Vrel::CStringW(out);
}

}  // namespace Skarn
