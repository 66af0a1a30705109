/*
 * Writes and reads launch texts so that any value survives the round trip. The reader splits on
 * raw semicolons first and unescapes each value afterwards, so an escaped semicolon never ends a
 * pair.
 */
#include "notifications/toasts/ToastLaunchParams.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

void AppendEscapedValue(std::u16string& out, std::u16string_view value) {
  for (char16_t c : value) {
    // The percent sign is escaped too, so a value that literally holds "%3B" is written as "%253B"
    // and comes back unchanged.
    if (c == u'%') out += u"%25";
    else if (c == u';') out += u"%3B";
    else out += c;
  }
}

bool IsEscapeAt(std::u16string_view text, size_t at, char16_t hi, char16_t lo) {
  if (text.size() < at + 3) return false;
  const char16_t second = text[at + 2];
  // Setting bit 0x20 turns B into b, so "%3b" is accepted too; the digit 5 already has that bit
  // and stays the same.
  return text[at + 1] == hi && (second == lo || second == static_cast<char16_t>(lo | 0x20));
}

// Unknown "%" sequences stay as they are: only the two the writer makes are read back.
std::u16string UnescapeValue(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u'%' && IsEscapeAt(value, i, u'2', u'5')) {
      out += u'%';
      // Together with the loop's own step this passes the whole escape, so "%253B" yields "%3B"
      // and is not decoded twice.
      i += 2;
    } else if (value[i] == u'%' && IsEscapeAt(value, i, u'3', u'B')) {
      out += u';';
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

}  // namespace

Vrel::CStringW JoinLaunchParams(const LaunchParamMap& params) {
  std::u16string out;
  for (const auto& [key, value] : params) {
    if (!out.empty()) out += u';';
    out += key.View();
    out += u'=';
    AppendEscapedValue(out, value.View());
  }
  return Vrel::CStringW(std::move(out));
}

LaunchParamMap ParseLaunchParams(const Vrel::CStringW& text) {
  LaunchParamMap params;
  const std::u16string_view all = text.View();
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = std::min(all.find(u';', start), all.size());
    const std::u16string_view token = all.substr(start, end - start);
    if (token.empty()) break;
    // Moved on before the empty-key check, so skipping a piece cannot repeat it.
    start = end + 1;
    // The first "=" splits: "a=b=c" gives a the value "b=c", and a piece without one is a key with
    // an empty value.
    const size_t eq = token.find(u'=');
    const std::u16string_view key = token.substr(0, eq);
    if (key.empty()) continue;
    const std::u16string_view value =
        eq == std::u16string_view::npos ? std::u16string_view() : token.substr(eq + 1);
    params[Vrel::CStringW(key)] = Vrel::CStringW(UnescapeValue(value));
  }
  return params;
}

Vrel::CStringW LaunchParamValue(const LaunchParamMap& params, const WCHAR* key) {
  auto it = params.find(Vrel::CStringW(key));
  return it == params.end() ? Vrel::CStringW() : it->second;
}
