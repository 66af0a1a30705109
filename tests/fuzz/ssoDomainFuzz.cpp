// Any address against any base domain, and any typed mobile number: the host the address
// splits into lies inside the address, a yes of the host test has a host of letters, digits,
// "-" and "." that ends with the base, and a valid number has eleven digits once blanks go.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "account/signin/SsoDomain.h"
#include "win32/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4 * 1024) return 0;
  const std::u16string input =
      pt::Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
  // The first line is the base domain, the rest the address.
  const size_t cut = input.find(u'\n');
  const std::u16string base = cut == std::u16string::npos ? u"gov.sim.local" : input.substr(0, cut);
  const std::u16string address = cut == std::u16string::npos ? input : input.substr(cut + 1);

  const SplitUrlParts parts = SplitUrl(address);
  PTUI_FUZZ_CHECK(parts.host.size() + parts.scheme.size() + parts.rest.size() <= address.size(),
                  "the parts lie inside the address");
  const int in = IsHostInDomain(address, base);
  PTUI_FUZZ_CHECK(in == 0 || in == 1, "a yes or a no");
  PTUI_FUZZ_CHECK(IsHostInDomain(address, base) == in, "the same answer each time");
  if (in) {
    std::u16string full = address;
    if (full.find(u"https://") == std::u16string::npos) full = u"https://" + full;
    const std::u16string host(SplitUrl(full).host);
    PTUI_FUZZ_CHECK(IsValidHostName(host), "a host name");
    PTUI_FUZZ_CHECK(host.size() >= base.size() &&
                        host.compare(host.size() - base.size(), base.size(), base) == 0,
                    "the host ends with the base");
  }

  const bool mobile = IsValidMobileNumber(address);
  const auto digits = std::count_if(address.begin(), address.end(),
                                    [](char16_t c) { return c >= u'0' && c <= u'9'; });
  PTUI_FUZZ_CHECK(!mobile || digits == 11, "eleven digits");
  PTUI_FUZZ_CHECK(IsValidMobileNumber(u" " + address + u" ") == mobile,
                  "blanks around the text change nothing");
  return 0;
}
