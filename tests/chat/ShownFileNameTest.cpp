// A backend file name as a card shows it: no bidirectional control mark of any kind stays,
// a name left with only its extension is none, and a path gives its last component.

#include <gtest/gtest.h>

#include <string>

#include "chat/services/ShownFileName.h"

namespace {

TEST(ShownFileName, DropsEveryBidiControlMark) {
  struct Row {
    const char* name;
    std::u16string given;
    std::u16string shown;
  } rows[] = {
      {"plain", u"report.pdf", u"report.pdf"},
      {"right-to-left override", u"invoice\u202Efdp.exe", u"invoicefdp.exe"},
      {"embeddings and pop", u"a\u202A\u202B\u202Cb\u202D.txt", u"ab.txt"},
      {"isolates", u"\u2066x\u2067y\u2068z\u2069.png", u"xyz.png"},
      {"only marks and an extension", u"\u202E\u2066.pdf", u""},
      {"only marks", u"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069", u""},
      {"a path's last component", u"C:\\docs\\\u202Ebrief.pdf", u"brief.pdf"},
      {"neighbours of the ranges stay", u"a\u2029b\u202Fc\u2065d\u206A.txt",
       u"a\u2029b\u202Fc\u2065d\u206A.txt"},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ShownFileName(row.given.c_str()).View(), row.shown);
  }
  EXPECT_TRUE(ShownFileName(nullptr).IsEmpty());
}

}  // namespace
