/*
 * Splits an address at its single "@" and tests each side by its own ASCII-only rules. Nothing is
 * trimmed or decoded, so a blank at either end fails, and so does a quoted local part.
 */
#include "skarn/EmailCheck.h"

#include <string_view>

namespace Skarn {

namespace {

bool EmailCheckAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool EmailCheckLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool EmailCheckLocalPart(std::u16string_view local) {
  constexpr std::u16string_view kMarks = u"!#$%&'*+/=?^_`{|}~-";
  if (local.empty() || local.size() > 64 || local.front() == u'.' || local.back() == u'.')
    return false;
  // Zero means no character yet; a leading dot was already refused above.
  char16_t prev = 0;
  for (char16_t c : local) {
    if (c == u'.' && prev == u'.') return false;
    if (c != u'.' && !EmailCheckAlnum(c) && kMarks.find(c) == std::u16string_view::npos)
      return false;
    prev = c;
  }
  return true;
}

bool EmailCheckDomain(std::u16string_view domain) {
  if (domain.empty() || domain.size() > 255) return false;
  size_t labels = 0;
  std::u16string_view last;
  // Each pass takes one label off the front: "mail.example.com" gives "mail", "example", "com". A
  // trailing dot leaves an empty label, which is refused.
  while (true) {
    const size_t dot = domain.find(u'.');
    const std::u16string_view label = domain.substr(0, dot);
    if (label.empty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
      return false;
    for (char16_t c : label)
      if (!EmailCheckAlnum(c) && c != u'-') return false;
    ++labels;
    last = label;
    if (dot == std::u16string_view::npos) break;
    domain.remove_prefix(dot + 1);
  }
  // "localhost" fails for having one label, "b.c" for its one-letter last label.
  if (labels < 2 || last.size() < 2) return false;
  for (char16_t c : last)
    if (!EmailCheckLetter(c)) return false;
  return true;
}

}  // namespace

bool IsValidEmail(LPCWSTR text) {
  if (!text) return false;
  const std::u16string_view view(text);
  const size_t at = view.find(u'@');
  if (at == std::u16string_view::npos || view.find(u'@', at + 1) != std::u16string_view::npos)
    return false;
  return EmailCheckLocalPart(view.substr(0, at)) && EmailCheckDomain(view.substr(at + 1));
}

}  // namespace Skarn
