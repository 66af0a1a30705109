#pragma once
// The single-sign-on page of a company domain, with the client's identifier: the one builder
// of that link for every caller (the app module's request and the sign-in window's own single
// sign-on).

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The sign-on page is always reached over "https://": a domain given with it keeps it, one
// given with "http://" has it replaced, any other gets it in front. Only the start of the
// text counts, so a scheme further in never passes for the domain's own. Trailing "/" are
// dropped and the identifier is percent-encoded, so it can never end the query. Empty when
// no host is left.
Vrel::CStringW SignOnAddress(const Vrel::CStringW& domain, const WCHAR* clientId);

// What SignOnAddress puts between "https://" and the page: the domain without its leading
// scheme and trailing "/". A caller that must open only a real host checks this text whole,
// since anything after a "/" or "?" in it would still land in the address.
Vrel::CStringW SignOnHost(const Vrel::CStringW& domain);

// True when the domain's host (SignOnHost) is a plain host name, the one check made before
// any browser is sent to a sign-on page: a domain with a path, a query, blanks or an "@"
// ("good.example@evil.example") would send the user to another host.
bool IsValidSignOnDomain(const Vrel::CStringW& domain);
