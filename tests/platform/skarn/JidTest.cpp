// Whether two contact ids name the same contact.
#include <gtest/gtest.h>

#include "skarn/Jid.h"

namespace {

TEST(IsSameJidTest, ComparesTheBareIdsWithoutCase) {
  struct Row {
    const char* name;
    const char16_t* a;
    const char16_t* b;
    BOOL expected;
  };
  const Row rows[] = {
      {"equal", u"ada@sim.local", u"ada@sim.local", TRUE},
      {"case differs", u"Ada@Sim.Local", u"ada@sim.LOCAL", TRUE},
      {"one device named", u"ada@sim.local/desktop", u"ada@sim.local", TRUE},
      {"two devices of one contact", u"ada@sim.local/a", u"ADA@sim.local/b", TRUE},
      {"other contact", u"ada@sim.local", u"alex@sim.local", FALSE},
      {"a prefix is not the contact", u"ada@sim.loc", u"ada@sim.local", FALSE},
      {"other domain", u"ada@sim.local", u"ada@sim.other", FALSE},
      {"both empty", u"", u"", FALSE},
      {"one empty", u"", u"ada@sim.local", FALSE},
      {"resources only", u"/a", u"/a", FALSE},
      {"null", nullptr, u"ada@sim.local", FALSE},
      {"both null", nullptr, nullptr, FALSE},
      // Case is folded for ASCII letters only, as the rest of the platform does.
      {"non-ASCII case", u"\u00c9lise@sim.local", u"\u00e9lise@sim.local", FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Skarn::IsSameJid(row.a, row.b), row.expected);
    EXPECT_EQ(Skarn::IsSameJid(row.b, row.a), row.expected) << "either order";
  }
}

}  // namespace
