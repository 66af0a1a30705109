/*
 * Tests typed sign-in text: whether an address lies in the configured government domain, and
 * whether a text is a mobile number. GetDomainKind relies on IsGovernmentDomain, which reads the
 * configured domain on each call and hands it to IsHostInDomain, where SplitUrl cuts out the host.
 */
#include "account/signin/SsoDomain.h"

#include <string>

#include "vadorar/AppPropData.h"
#include "vadorar/StringT.h"

namespace {

constexpr char16_t kSdSecureScheme[] = u"https://";
constexpr char16_t kSdGovernmentDomainKey[] = u"com.kavo.client.governmentDomain";
constexpr char16_t kSdGovernmentDomainSection[] = u"KavoChat";

bool SdIsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

SplitUrlParts SplitUrl(std::u16string_view address) {
  SplitUrlParts parts;
  const size_t mark = address.find(u"://");
  if (mark == std::u16string_view::npos) {
    parts.rest = address;
    return parts;
  }
  parts.scheme = address.substr(0, mark);
  const std::u16string_view after = address.substr(mark + 3);
  const size_t end = after.find_first_of(u"?/");
  parts.host = after.substr(0, end);
  if (end != std::u16string_view::npos) parts.rest = after.substr(end);
  return parts;
}

bool IsValidHostName(std::u16string_view host) {
  if (host.empty()) return false;
  for (char16_t c : host) {
    const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                    (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    if (!ok) return false;
  }
  return true;
}

int IsHostInDomain(std::u16string_view address, std::u16string_view baseDomain) {
  if (address.empty() || baseDomain.empty()) return 0;
  std::u16string prefixed;
  if (address.find(kSdSecureScheme) == std::u16string_view::npos) {
    prefixed.reserve(address.size() + 8);
    prefixed.append(kSdSecureScheme).append(address);
    address = prefixed;
  }
  const std::u16string_view host = SplitUrl(address).host;
  if (!IsValidHostName(host)) return 0;
  if (host == baseDomain) return 1;
  std::u16string dotted;
  dotted.reserve(baseDomain.size() + 1);
  dotted.append(u".").append(baseDomain);
  // The first match has to reach the end of the host. With base "b.c", "a.b.c" gives 1, while
  // "ab.c" and "a.b.c.b.c" give 0. Letter case counts.
  const size_t at = host.find(dotted);
  return at != std::u16string_view::npos && host.substr(at) == dotted ? 1 : 0;
}

std::u16string GetGovernmentBaseDomain() {
  Vrel::CStringW domain;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
    props->GetProperty(kSdGovernmentDomainKey, domain, kSdGovernmentDomainSection, 0, 0);
  return std::u16string(domain.GetString(), domain.GetLength());
}

int IsGovernmentDomain(std::u16string_view text) {
  if (text.empty()) return 0;
  return IsHostInDomain(text, GetGovernmentBaseDomain());
}

int GetDomainKind(std::u16string_view text) {
  if (text.empty()) return kDomainKindEmpty;
  return IsGovernmentDomain(text) > 0 ? kDomainKindGovernment : kDomainKindNormal;
}

bool IsValidMobileNumber(std::u16string_view text) {
  int digits = 0;
  bool firstIsOne = false;
  for (char16_t c : text) {
    if (SdIsBlank(c)) continue;
    if (c < u'0' || c > u'9') return false;
    if (digits == 0) firstIsOne = c == u'1';
    // Stops at the twelfth digit. "12 345 678 901" passes, as its blanks are not counted.
    if (++digits > 11) return false;
  }
  return digits == 11 && firstIsOne;
}
