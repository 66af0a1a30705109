// Global atoms: one number per name whatever its case, counted by reference, and numbers
// handed out again once freed.

#include <gtest/gtest.h>

#include "testing/Keyboard.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

class GlobalAtomTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearAtoms(); }
  void TearDown() override { ClearAtoms(); }
};

TEST_F(GlobalAtomTest, OneAtomPerNameCountedByReference) {
  ATOM a = GlobalAddAtomW(u"phone_acceptphonecall");
  ASSERT_GE(a, 0xC000);
  EXPECT_EQ(GlobalAddAtomW(u"Phone_AcceptPhoneCall"), a) << "names compare without case";
  EXPECT_EQ(GlobalFindAtomW(u"PHONE_ACCEPTPHONECALL"), a);
  ATOM b = GlobalAddAtomW(u"im_globaleschotkey");
  EXPECT_NE(b, a);
  ASSERT_EQ(LiveAtoms().size(), 2u);
  EXPECT_EQ(LiveAtoms()[0].references, 2);
  EXPECT_EQ(LiveAtoms()[0].name, u"phone_acceptphonecall") << "kept as first added";

  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalFindAtomW(u"phone_acceptphonecall"), a) << "one reference left";
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  SetLastError(0);
  EXPECT_EQ(GlobalFindAtomW(u"phone_acceptphonecall"), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  SetLastError(0);
  EXPECT_EQ(GlobalDeleteAtom(a), a) << "a freed atom cannot be deleted again";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));

  EXPECT_EQ(GlobalAddAtomW(u"another_name"), a) << "the freed number is given out again";
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalDeleteAtom(b), 0);
  EXPECT_TRUE(LiveAtoms().empty());
}

TEST_F(GlobalAtomTest, NamesAndIntegerAtoms) {
  WCHAR buffer[64];
  ATOM a = GlobalAddAtomW(u"Screenshot");
  EXPECT_EQ(GlobalGetAtomNameW(a, buffer, 64), 10u);
  EXPECT_EQ(std::u16string(buffer), u"Screenshot");
  EXPECT_EQ(GlobalGetAtomNameW(a, buffer, 5), 4u) << "cut to the buffer";
  EXPECT_EQ(std::u16string(buffer), u"Scre");

  const struct {
    const char* name;
    LPCWSTR text;
    ATOM atom;
  } integers[] = {
      {"decimal form", u"#1234", 1234},
      {"integer atom", MAKEINTATOM(77), 77},
  };
  for (const auto& row : integers) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GlobalAddAtomW(row.text), row.atom);
    EXPECT_EQ(GlobalFindAtomW(row.text), row.atom);
    EXPECT_EQ(GlobalDeleteAtom(row.atom), 0);
  }
  EXPECT_EQ(GlobalGetAtomNameW(1234, buffer, 64), 5u);
  EXPECT_EQ(std::u16string(buffer), u"#1234");
  EXPECT_EQ(LiveAtoms().size(), 1u) << "integer atoms take no entry";

  const struct {
    const char* name;
    std::u16string text;
  } refused[] = {{"empty", u""}, {"longer than 255", std::u16string(256, u'x')}};
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_EQ(GlobalAddAtomW(row.text.c_str()), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
}

}  // namespace
}  // namespace pt::testing
