// The e-mail address shape the sign-in button waits for.
#include <gtest/gtest.h>

#include <string>

#include "account/signin/EmailAddress.h"
#include "win32/Utf.h"

namespace {

TEST(EmailAddress, MatchesTheWholeTextOnly) {
  struct Row {
    const char* name;
    std::u16string text;
    bool valid;
  };
  const Row rows[] = {
      {"plain", u"ada.quill@example.com", true},
      {"every atom symbol", u"!#$%&'*+/=?^_`{|}~-@a.b", true},
      {"hyphens in labels", u"a@my-host.co-op.example", true},
      {"domain without a dot", u"ada@localhost", false},
      {"empty", u"", false},
      {"no at sign", u"ada.example.com", false},
      {"two at signs", u"a@b@c.d", false},
      {"leading dot", u".ada@example.com", false},
      {"double dot in local part", u"a..b@example.com", false},
      {"dot before at", u"ada.@example.com", false},
      {"trailing dot", u"ada@example.com.", false},
      {"empty label", u"ada@example..com", false},
      {"label underscore", u"ada@ex_ample.com", false},
      {"blank inside", u"ada quill@example.com", false},
      {"leading blank (callers trim)", u" ada@example.com", false},
      {"non-ASCII letter", u"\u00e4da@example.com", false},
      {"near miss of many atoms", std::u16string(u"a.a.a.a.a.a.a.a@"), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsValidEmailAddress(row.text), row.valid) << pt::Utf16ToUtf8(row.text);
  }
}

}  // namespace
