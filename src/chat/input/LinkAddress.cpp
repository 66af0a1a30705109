/*
 * Judges a link address by its scheme and turns a mail address into a mailto link. Both are plain
 * functions without shared state.
 */
#include "chat/input/LinkAddress.h"

#include <string>

#include "duilib/UIlib.h"
#include "vadorar/Convert.h"

namespace {

bool IsSchemeChar(char16_t c, bool first) {
  const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (first) return letter;
  return letter || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

}  // namespace

bool IsOpenableLinkAddress(std::u16string_view address) {
  // Blanks before the scheme would hide it from the test but not from the shell.
  while (!address.empty() && (address.front() == u' ' || address.front() == u'\t'))
    address.remove_prefix(1);
  // An address that is empty or only blanks is refused.
  if (address.empty()) return false;
  size_t i = 0;
  while (i < address.size() && IsSchemeChar(address[i], i == 0)) ++i;
  // "file:x" stops at the colon with i = 4 and goes on to the list; "host/path" stops at the slash
  // and passes as having no scheme.
  if (i == 0 || i >= address.size() || address[i] != u':') return true;  // no scheme
  const std::u16string_view scheme = address.substr(0, i);
  for (std::u16string_view allowed : {u"http", u"https", u"mailto"})
    if (DuiLib::CompareNoCase(scheme, allowed) == 0) return true;
  return false;
}

Vrel::CStringW MailtoLinkOfAddress(const Vrel::CStringW& address) {
  std::u16string encoded = Vrel::A2W_UTF8(Vrel::A2URL(Vrel::W2A_UTF8(address).Str())).Str();
  // The encoder's "a+b" becomes "a%20b". The inserted text holds no plus sign, so the search can
  // resume at the same place and still ends.
  for (size_t at = encoded.find(u'+'); at != std::u16string::npos; at = encoded.find(u'+', at))
    encoded.replace(at, 1, u"%20");
  return Vrel::CStringW(u"mailto:") + Vrel::CStringW(encoded.c_str());
}
