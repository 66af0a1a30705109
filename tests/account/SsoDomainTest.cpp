// Domain kinds, the government-host test and the mobile-number shape.
#include <gtest/gtest.h>

#include <string>

#include "account/signin/SsoDomain.h"
#include "support/module/ModuleFixture.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"

namespace {

TEST(SsoDomain, SplitUrlCutsAtTheFirstSlashOrQuery) {
  struct Row {
    const char* name;
    std::u16string address, scheme, host, rest;
  };
  const Row rows[] = {
      {.name = "path",
       .address = u"https://a.b/c?d",
       .scheme = u"https",
       .host = u"a.b",
       .rest = u"/c?d"},
      {.name = "query first",
       .address = u"http://a.b?x=/y",
       .scheme = u"http",
       .host = u"a.b",
       .rest = u"?x=/y"},
      {.name = "host only",
       .address = u"https://a.b",
       .scheme = u"https",
       .host = u"a.b",
       .rest = u""},
      {.name = "no scheme", .address = u"a.b/c", .scheme = u"", .host = u"", .rest = u"a.b/c"},
      {.name = "two schemes",
       .address = u"https://HTTPS://a.b",
       .scheme = u"https",
       .host = u"HTTPS:",
       .rest = u"//a.b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SplitUrlParts parts = SplitUrl(row.address);
    EXPECT_EQ(std::u16string(parts.scheme), row.scheme);
    EXPECT_EQ(std::u16string(parts.host), row.host);
    EXPECT_EQ(std::u16string(parts.rest), row.rest);
  }
}

TEST(SsoDomain, IsHostInDomainTakesOnlyTheBaseOrASubdomainOfIt) {
  struct Row {
    const char* name;
    std::u16string address;
    int expected;
  };
  const std::u16string base = u"gov.sim.local";
  const Row rows[] = {
      {"equal", u"gov.sim.local", 1},
      {"subdomain", u"acme.gov.sim.local", 1},
      {"with scheme and path", u"https://acme.gov.sim.local/saml?x", 1},
      {"in the middle", u"acme.gov.sim.local.evil", 0},
      {"base then more", u"gov.sim.local.evil", 0},
      {"twice", u"a.gov.sim.local.gov.sim.local", 0},
      {"suffix without dot", u"evilgov.sim.local", 0},
      {"underscore", u"ac_me.gov.sim.local", 0},
      {"blank", u"ac me.gov.sim.local", 0},
      {"at sign", u"x@acme.gov.sim.local", 0},
      {"case differs", u"ACME.GOV.SIM.LOCAL", 0},
      {"empty", u"", 0},
      {"plain scheme is read as a host", u"http://acme.gov.sim.local", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsHostInDomain(row.address, base), row.expected);
  }
  EXPECT_EQ(IsHostInDomain(u"acme.gov.sim.local", u""), 0);
}

TEST(SsoDomain, MobileNumbersAreElevenDigitsStartingWithOne) {
  struct Row {
    const char* name;
    std::u16string text;
    bool valid;
  };
  const Row rows[] = {
      {"plain", u"13800138000", true},
      {"grouped with blanks", u" 1 3800 138 000 ", true},
      {"tab", u"138\t00138000", true},
      {"starts with 2", u"23800138000", false},
      {"ten digits", u"1380013800", false},
      {"twelve digits", u"138001380001", false},
      {"hyphen", u"138-0013-8000", false},
      {"plus", u"+13800138000", false},
      {"empty", u"", false},
      {"blanks only", u"   ", false},
      {"full-width digit", u"1380013800\uFF10", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsValidMobileNumber(row.text), row.valid);
  }
}

// The kinds read the configured government domain, which the module's data set provides.
class SsoDomainKindTest : public pt::test::ModuleFixture {};

TEST_F(SsoDomainKindTest, KindsFollowTheConfiguredGovernmentDomain) {
  ASSERT_EQ(GetGovernmentBaseDomain(), u"gov.sim.local");
  struct Row {
    const char* name;
    std::u16string text;
    int kind;
  };
  const Row rows[] = {
      {"empty", u"", kDomainKindEmpty},
      {"government suffix", u".sso.gov.sim.local", kDomainKindGovernment},
      {"normal suffix", u".sso.sim.local", kDomainKindNormal},
      {"government lookalike", u"gov.sim.local.evil", kDomainKindNormal},
      {"underscore host", u"a_b.gov.sim.local", kDomainKindNormal},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetDomainKind(row.text), row.kind);
  }
}

}  // namespace
