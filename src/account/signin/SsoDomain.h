#pragma once
// Domain kinds of the single-sign-on suffixes and the input checks of the sign-in pages: the
// government-domain test of an address, and the shape of a mobile number. Each check runs on
// every key typed, so each is one pass over its text.

#include <string_view>

// The kinds a domain suffix belongs to; kDomainKindEmpty stands for an empty text and is never
// offered as an item.
constexpr int kDomainKindNormal = 0;
constexpr int kDomainKindGovernment = 2;
constexpr int kDomainKindEmpty = 100;

// The parts of an address: the scheme before "://", the host after it up to the first "?" or
// "/", and the rest (path and query). Without "://" everything is the rest.
struct SplitUrlParts {
  std::u16string_view scheme;
  std::u16string_view host;
  std::u16string_view rest;
};
SplitUrlParts SplitUrl(std::u16string_view address);

// Only ASCII letters, digits, "-" and "."; an empty host is no host name.
bool IsValidHostName(std::u16string_view host);

// 1 when the address's host is the base domain or ends with "." and it (containing it only
// once), else 0; an address without "https://" is read as if it had it.
int IsHostInDomain(std::u16string_view address, std::u16string_view baseDomain);

// The government base domain the client is configured with; empty when none is.
std::u16string GetGovernmentBaseDomain();
int IsGovernmentDomain(std::u16string_view text);
int GetDomainKind(std::u16string_view text);

// Eleven digits, the first a 1, once the blanks anywhere in the text are removed.
bool IsValidMobileNumber(std::u16string_view text);
