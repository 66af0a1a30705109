/*
 * Decides by the part of the name before its first dot, compared without regard to ASCII case
 * against fixed device names and the numbered COM and LPT ports.
 */
#include "module/DeviceFileName.h"

namespace {

char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

bool SameAsciiNoCase(std::u16string_view text, std::u16string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (UpperAscii(text[i]) != upper[i]) return false;
  return true;
}

// The platform numbers its serial and parallel ports with superscript digits too.
bool IsAsciiDigitOrSuperscript(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
}

}  // namespace

bool IsDeviceFileName(std::u16string_view name) {
  // Without a dot the whole name is the stem; "nul .txt" gives "nul ", then "nul".
  std::u16string_view stem = name.substr(0, name.find(u'.'));
  while (!stem.empty() && stem.back() == u' ') stem.remove_suffix(1);
  for (std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"})
    if (SameAsciiNoCase(stem, device)) return true;
  // Exactly one digit counts, so "COM10" is an ordinary name.
  return stem.size() == 4 && IsAsciiDigitOrSuperscript(stem[3]) &&
         (SameAsciiNoCase(stem.substr(0, 3), u"COM") || SameAsciiNoCase(stem.substr(0, 3), u"LPT"));
}
