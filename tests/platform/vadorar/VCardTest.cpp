#include "vadorar/VCard.h"

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

class VCardTest : public pt::test::FreshDataRoot {
 protected:
  // Writes a cached card under the data folder, as the library's card fetch leaves it.
  Vrel::CStringW WriteCard(int type, const WCHAR* fileName) {
    const Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(5, true);
    Vrel::CStringW path;
    path = folder + u"\\vcard";
    ::CreateDirectoryW(path.GetString(), nullptr);
    Vrel::CStringW typeFolder;
    typeFolder.Format(u"%s\\%d", path.GetString(), type);
    path = typeFolder;
    ::CreateDirectoryW(path.GetString(), nullptr);
    path += u"\\";
    path += fileName;
    HANDLE file = ::CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
    return path;
  }
};

TEST_F(VCardTest, TheCachedCardOfAContactAndAccountType) {
  const Vrel::CStringW card = WriteCard(1, u"bo@sim.local.png");
  EXPECT_EQ(Vrel::GetVCardFileName(1, u"Bo@Sim.Local"), card) << "the JID in lower case";
  EXPECT_EQ(Vrel::GetVCardFileName(0, u"bo@sim.local"), u"") << "another account type";
  EXPECT_EQ(Vrel::GetVCardFileName(1, u"kim@sim.local"), u"") << "nothing cached";
  EXPECT_EQ(Vrel::GetVCardFileName(1, u""), u"");
  EXPECT_EQ(Vrel::GetVCardFileName(1, nullptr), u"");
}

TEST_F(VCardTest, AJidCannotLeaveTheCardFolder) {
  const Vrel::CStringW card = WriteCard(2, u".._.._x.png");
  EXPECT_EQ(Vrel::GetVCardFileName(2, u"..\\..\\x"), card);
  EXPECT_EQ(Vrel::GetVCardFileName(2, u"../../x"), card);
}

}  // namespace
