#include "module/SignOnAddress.h"

#include <string>
#include <string_view>

#include "account/signin/SsoDomain.h"
#include "win32/Utf.h"

namespace {

bool SaStartsWithLowercasePrefix(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Every byte of the UTF-8 form but the unreserved characters as %XX, so an identifier can
// never end the query or add a parameter of its own.
Vrel::CStringW SaPercentEncoded(std::u16string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::u16string out;
  for (unsigned char byte : pt::Utf16ToUtf8(text)) {
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      out += static_cast<char16_t>(byte);
    } else {
      out += u'%';
      out += static_cast<char16_t>(kHex[byte >> 4]);
      out += static_cast<char16_t>(kHex[byte & 15]);
    }
  }
  return Vrel::CStringW(out);
}

}  // namespace

Vrel::CStringW SignOnHost(const Vrel::CStringW& domain) {
  std::u16string_view host = domain.View();
  if (SaStartsWithLowercasePrefix(host, u"https://")) host.remove_prefix(8);
  else if (SaStartsWithLowercasePrefix(host, u"http://")) host.remove_prefix(7);
  while (!host.empty() && host.back() == u'/') host.remove_suffix(1);
  return Vrel::CStringW(std::u16string(host));
}

bool IsValidSignOnDomain(const Vrel::CStringW& domain) {
  return IsValidHostName(SignOnHost(domain).View());
}

Vrel::CStringW SignOnAddress(const Vrel::CStringW& domain, const WCHAR* clientId) {
  const Vrel::CStringW host = SignOnHost(domain);
  if (host.IsEmpty()) return Vrel::CStringW();
  Vrel::CStringW address(u"https://");
  address += host;
  address += u"/saml/login?from=desktop";
  if (clientId && *clientId) {
    address += u"&km-cid=";
    address += SaPercentEncoded(pt::WideView(clientId));
  }
  return address;
}
